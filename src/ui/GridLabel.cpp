#include "ui/GridLabel.h"
#include "app/GuardedSlot.h"

#include <QCoreApplication>
#include <QFont>
#include <QHashFunctions>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <unordered_map>

QTextLayout *NewSingleLineLayout(const QString &text, const QFont &font,
                                 const QPaintDevice *device) {
  auto *layout = new QTextLayout(text, font, device);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  QTextLine line = layout->createLine();
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  layout->endLayout();
  return layout;
}

namespace {

struct TLayoutKey {
  QString Text;
  QFont Font;
  int Dpi = 0;
  bool operator==(const TLayoutKey &other) const {
    return Dpi == other.Dpi && Text == other.Text && Font == other.Font;
  }
};

struct TLayoutKeyHash {
  std::size_t operator()(const TLayoutKey &key) const {
    return qHashMulti(0, key.Text, key.Font, key.Dpi);
  }
};

// The laid-out texts of all grid labels: a grid shows a few dozen distinct
// numbers in a font or two, so the store stays small; it is emptied should
// fonts change often enough to fill it.
constexpr std::size_t kMostLayouts = 1024;

using TLayouts = std::unordered_map<TLayoutKey, std::unique_ptr<QTextLayout>, TLayoutKeyHash>;

// Made at the first use and let go while the application is ended, before the
// fonts the layouts hold go.
TLayouts &Layouts() {
  static TLayouts *layouts = nullptr;
  if (!layouts) {
    layouts = new TLayouts;
    qAddPostRoutine([] {
      delete layouts;
      layouts = nullptr;
    });
  }
  return *layouts;
}

const QTextLayout &LaidOut(const QString &text, const QWidget *label) {
  TLayouts &layouts = Layouts();
  TLayoutKey key{text, label->font(), label->logicalDpiY()};
  const auto found = layouts.find(key);
  if (found != layouts.end())
    return *found->second;
  if (layouts.size() >= kMostLayouts)
    layouts.clear();
  std::unique_ptr<QTextLayout> layout(NewSingleLineLayout(text, label->font(), label));
  return *layouts.emplace(std::move(key), std::move(layout)).first->second;
}

} // namespace

bool TGridLabel::DrawsFromLayout() const {
  // What QLabel draws through the Fusion style's drawItemText as one plain line;
  // anything else is left to QLabel.
  const QString &shown = text();
  if (shown.isEmpty() || !pixmap().isNull() || shown.isRightToLeft())
    return false;
  const Qt::TextFormat format = textFormat();
  if (format != Qt::PlainText && (format != Qt::AutoText || Qt::mightBeRichText(shown)))
    return false;
  for (const QChar c : shown)
    if (c == u'&' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x9c) ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return false;
  const QFont &f = font();
  return !f.underline() && !f.overline() && !f.strikeOut() && !wordWrap() && !buddy() &&
         margin() == 0 && (indent() == 0 || (indent() < 0 && frameWidth() == 0)) &&
         !(alignment() & Qt::AlignJustify) &&
         (textInteractionFlags() &
          (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable)) == 0 &&
         qstrcmp(style()->metaObject()->className(), "QFusionStyle") == 0;
}

void TGridLabel::paintEvent(QPaintEvent *event) {
  GuardedHandlerCall([&] {
    if (!DrawsFromLayout()) {
      QLabel::paintEvent(event);
      return;
    }
    const QTextLayout &layout = LaidOut(text(), this);
    // As QLabel draws: the frame, then the text in the palette's foreground of the
    // widget's state, placed and clipped in the contents as QPainter::drawText
    // places and clips a single line.
    QPainter painter(this);
    if (frameShape() != QFrame::NoFrame)
      drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const QRectF area = contentsRect();
    const int align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    const QTextLine line = layout.lineAt(0);
    const qreal width = line.naturalTextWidth();
    const qreal height = line.ascent() + qMax(line.descent(), qreal(0));
    qreal top = 0, left = 0;
    if (align & Qt::AlignBottom)
      top = area.height() - height;
    else if (align & Qt::AlignVCenter)
      top = (area.height() - height) / 2;
    if (align & Qt::AlignRight)
      left = area.width() - width;
    else if (align & Qt::AlignHCenter)
      left = (area.width() - width) / 2;
    const bool clip = !area.contains(QRectF(area.x() + left, area.y() + top, width, height));
    if (clip) {
      painter.save();
      painter.setClipRect(area, Qt::IntersectClip);
    }
    // The line is placed by its advance, as drawText places it.
    const qreal advance = line.horizontalAdvance();
    left = 0;
    if (align & Qt::AlignRight)
      left = area.width() - advance;
    else if (align & Qt::AlignHCenter)
      left = (area.width() - advance) / 2;
    line.draw(&painter, QPointF(area.x() + left, area.y() + top));
    if (clip)
      painter.restore();
  });
}
