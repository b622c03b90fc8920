#include "calendar/DayViewControls.h"

#include "app/GuardedSlot.h"
#include "ui/GridLabel.h"
#include "ui/components/DatePartClick.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

TUserDateEdit::TUserDateEdit(QWidget *parent) : QDateEdit(parent) {
  SelectPartOnClick(this);
  ConnectGuarded(this, &QDateEdit::dateChanged, this, [this](const QDate &date) {
    const bool allowed = !AllowedFirst.isValid() || (date >= AllowedFirst && date <= AllowedLast);
    // Only the user's typing brings such a date: code sets the picker's dates
    // within the range.
    if (!allowed) {
      // The picker shows its last date again before the message takes the focus.
      {
        const QSignalBlocker block(this);
        setDate(LastGoodDate);
      }
      if (OnRefused)
        OnRefused();
      return;
    }
    if (allowed)
      LastGoodDate = date;
    if (UserEditing > 0 && OnUserChange)
      OnUserChange();
  });
}

void TUserDateEdit::stepBy(int steps) {
  GuardedHandlerCall([&] {
    RememberDate();
    ++UserEditing;
    QDateEdit::stepBy(steps);
    --UserEditing;
  });
}

namespace {
bool IsEnter(const QKeyEvent *event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
} // namespace

void TUserDateEdit::SetAllowedRange(const QDate &first, const QDate &last) {
  AllowedFirst = first;
  AllowedLast = last;
  // The picker itself takes any year, so that a date typed outside the range is
  // seen and refused with a word rather than the keys doing nothing; a typed
  // date counts once Enter is pressed or the box is left.
  setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
  setKeyboardTracking(false);
  if (date() < first || date() > last)
    setDate(first);
  LastGoodDate = date();
}

void TUserDateEdit::RememberDate() {
  // Set by code since the last change (signals blocked): the date to go back to.
  if (UserEditing == 0 &&
      (!AllowedFirst.isValid() || (date() >= AllowedFirst && date() <= AllowedLast)))
    LastGoodDate = date();
}

void TUserDateEdit::keyPressEvent(QKeyEvent *event) {
  GuardedHandlerCall([&] {
    RememberDate();
    ++UserEditing;
    QDateEdit::keyPressEvent(event);
    --UserEditing;
  });
}

void TUserDateEdit::focusInEvent(QFocusEvent *event) {
  GuardedHandlerCall([&] {
    RememberDate();
    QDateEdit::focusInEvent(event);
  });
}

void TUserDateEdit::mousePressEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    RememberDate();
    QDateEdit::mousePressEvent(event);
  });
}

void TUserDateEdit::focusOutEvent(QFocusEvent *event) {
  GuardedHandlerCall([&] {
    RememberDate();
    // Leaving the box completes a date typed only in part.
    ++UserEditing;
    QDateEdit::focusOutEvent(event);
    --UserEditing;
  });
}

TUserSpinBox::TUserSpinBox(QWidget *parent) : QSpinBox(parent) {
  lineEdit()->setReadOnly(true);
}

void TUserSpinBox::AllowTyping(TParse parse, int minimum, int maximum,
                               std::function<void()> onRefused) {
  Parse = std::move(parse);
  TypedMinimum = minimum;
  TypedMaximum = maximum;
  OnRefused = std::move(onRefused);
  setKeyboardTracking(false);
  lineEdit()->setReadOnly(false);
}

// Qt asks these two as the user types, from its event delivery: the reading of
// the text runs inside the guard, and a text it failed on is refused.
QValidator::State TUserSpinBox::validate(QString &input, int &pos) const {
  if (!Parse)
    return QSpinBox::validate(input, pos);
  QValidator::State state = QValidator::Invalid;
  GuardedHandlerCall([&] {
    const std::optional<int> value = Parse(input.trimmed());
    if (value && *value >= TypedMinimum && *value <= TypedMaximum) {
      state = QValidator::Acceptable;
      return;
    }
    // Anything a value could be typed as may stand until it is taken.
    if (input.size() > 12)
      return;
    for (const QChar c : input)
      if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('-'))
        return;
    state = QValidator::Intermediate;
  });
  return state;
}

int TUserSpinBox::valueFromText(const QString &text) const {
  if (!Parse)
    return QSpinBox::valueFromText(text);
  int result = value();
  GuardedHandlerCall([&] {
    if (const std::optional<int> typed = Parse(text.trimmed()))
      result = *typed;
    else
      result = QSpinBox::valueFromText(text);
  });
  return result;
}

void TUserSpinBox::TakeTyped() {
  if (!Parse || lineEdit()->isReadOnly())
    return;
  const QString typed = lineEdit()->text().trimmed();
  if (typed == textFromValue(value()))
    return;
  const std::optional<int> typedValue = Parse(typed);
  if (!typedValue || *typedValue < TypedMinimum || *typedValue > TypedMaximum) {
    // The box shows its value again before the message, which takes the focus.
    lineEdit()->setText(textFromValue(value()));
    if (OnRefused)
      OnRefused();
    return;
  }
  if (*typedValue == value())
    return;
  setValue(*typedValue);
  if (OnUserChange)
    OnUserChange();
}

void TUserSpinBox::keyPressEvent(QKeyEvent *event) {
  GuardedHandlerCall([&] {
    if (IsEnter(event))
      TakeTyped();
    QSpinBox::keyPressEvent(event);
  });
}

void TUserSpinBox::focusOutEvent(QFocusEvent *event) {
  GuardedHandlerCall([&] {
    TakeTyped();
    QSpinBox::focusOutEvent(event);
  });
}

std::optional<int> MonthFromText(const QString &text) {
  bool number = false;
  const int month = text.toInt(&number);
  if (number)
    return month;
  if (text.size() < 3)
    return std::nullopt;
  const QLocale english(QLocale::English), local;
  for (int m = 1; m <= 12; ++m)
    for (const QLocale &locale : {english, local})
      for (const QString &name :
           {locale.monthName(m, QLocale::LongFormat), locale.monthName(m, QLocale::ShortFormat)})
        if (name.startsWith(text, Qt::CaseInsensitive))
          return m;
  return std::nullopt;
}

void TUserSpinBox::stepBy(int steps) {
  GuardedHandlerCall([&] {
    const int before = value();
    QSpinBox::stepBy(steps);
    if (value() != before && OnUserChange)
      OnUserChange();
  });
}

TMouseDownFilter::TMouseDownFilter(QWidget *watched, THandler onPress, bool onlyBare)
    : QObject(watched), OnPress(std::move(onPress)), OnlyBare(onlyBare) {
  watched->installEventFilter(this);
  // An up-down's text part takes the presses on most of its face.
  if (auto *spin = qobject_cast<QAbstractSpinBox *>(watched))
    if (QLineEdit *text = spin->findChild<QLineEdit *>())
      text->installEventFilter(this);
}

bool TMouseDownFilter::eventFilter(QObject *watched, QEvent *event) {
  // What the handler throws stops here, and the press it failed on goes no further.
  return GuardedFilterCall([&] {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
      auto *press = static_cast<QMouseEvent *>(event);
      if (OnlyBare) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->childAt(press->position().toPoint()))
          return false;
      }
      return OnPress && OnPress(press);
    }
    // The right button belongs to the handlers here, not to a context menu.
    if (type == QEvent::ContextMenu && !OnlyBare)
      return true;
    return QObject::eventFilter(watched, event);
  });
}

TRepaintArea::TRepaintArea(QWidget *parent, const QRect &area) : QWidget(parent) {
  setGeometry(area);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void TRepaintArea::Mark() {
  // Showing or hiding a widget makes its area invalid in the window's backing
  // store as a whole, which is what the labels' updates are then checked against.
  if (!parentWidget() || !parentWidget()->isVisible())
    return;
  show();
  hide();
}

TFittingLabel::~TFittingLabel() = default;

void TFittingLabel::TLineDeleter::operator()(QTextLayout *line) const {
  delete line;
}

bool TFittingLabel::DrawsItsOwnLine() const {
  // The label's own drawing of a plain, unwrapped, left-to-right line in the
  // Fusion style, which the line laid out below reproduces; anything else is left
  // to QLabel.
  const Qt::TextFormat format = textFormat();
  const bool plain =
      format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text()));
  // Underlines and the like are drawn after the text there, so they stay with QLabel.
  const bool decorated = font().underline() || font().overline() || font().strikeOut();
  return plain && !decorated && !wordWrap() && !text().isEmpty() && !text().isRightToLeft() &&
         !buddy() && margin() == 0 && (indent() == 0 || (indent() < 0 && frameWidth() == 0)) &&
         (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft &&
         (textInteractionFlags() &
          (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable)) == 0 &&
         qstrcmp(style()->metaObject()->className(), "QFusionStyle") == 0 &&
         !text().contains(QLatin1Char('&')) && !text().contains(QLatin1Char('\t')) &&
         !text().contains(QLatin1Char('\n')) && !text().contains(QLatin1Char('\r')) &&
         !text().contains(QChar(ushort(0x9c)));
}

void TFittingLabel::Fit(int width) {
  QFont font = this->font();
  // The smallest size that still reads comfortably on the page: 7 points, or a
  // little below a size that starts smaller.
  const bool pixels = font.pixelSize() > 0;
  const qreal start = pixels ? font.pixelSize() : font.pointSizeF();
  const qreal floor = std::min(pixels ? 9.0 : 7.0, start * 0.85);
  const qreal step = pixels ? 1.0 : 0.5;
  const auto size = [pixels](const QFont &f) { return pixels ? f.pixelSize() : f.pointSizeF(); };
  // Measuring shapes the whole line, so each size is measured once; in the label's
  // own font the line is laid out once, measured and kept for drawing.
  Line.reset();
  qreal advance = 0;
  if (DrawsItsOwnLine()) {
    Line.reset(NewSingleLineLayout(text(), font, this));
    // The advance, as the smaller sizes below are measured: the natural width also
    // takes in a last glyph reaching past its advance (a hinted "W"), which a plain
    // label clips at its edge rather than counting as too wide.
    advance = Line->lineAt(0).horizontalAdvance();
  } else {
    advance = QFontMetricsF(font).horizontalAdvance(text());
  }
  while (advance > width && size(font) - step >= floor) {
    Line.reset();
    if (pixels)
      font.setPixelSize(font.pixelSize() - 1);
    else
      font.setPointSizeF(font.pointSizeF() - step);
    advance = QFontMetricsF(font).horizontalAdvance(text());
  }
  Cut = advance > width;
  FittedText = text();
  FittedBase = this->font();
  FittedWidth = width;
  FittedFont = font;
}

void TFittingLabel::DrawOwnLine() {
  // As QLabel draws a plain line in the Fusion style: the frame, then the text in
  // the palette's foreground of the widget's state, vertically placed and clipped
  // to the contents as QPainter::drawText places and clips a single line.
  QPainter painter(this);
  drawFrame(&painter);
  QStyleOption option;
  option.initFrom(this);
  painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
  const QRectF area = contentsRect();
  const QTextLine line = Line->lineAt(0);
  const qreal height = line.ascent() + line.descent();
  qreal top = 0;
  if (alignment() & Qt::AlignBottom)
    top = area.height() - height;
  else if (alignment() & Qt::AlignVCenter)
    top = (area.height() - height) / 2;
  const QRectF bounds(area.x(), area.y() + top, line.naturalTextWidth(), height);
  const bool clip = !area.contains(bounds);
  if (clip) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
  }
  line.draw(&painter, QPointF(area.x(), area.y() + top));
  if (clip)
    painter.restore();
}

void TFittingLabel::paintEvent(QPaintEvent *event) {
  GuardedHandlerCall([&] {
    const QRect area = contentsRect();
    // A repaint of the same line in the same font and width keeps the fit found for
    // it; only a new text, font or width is measured again.
    if (FittedWidth != area.width() || FittedText != text() || FittedBase != font() ||
        (Line && !DrawsItsOwnLine()))
      Fit(area.width());
    if (FittedFont == font() && !Cut) {
      if (Line)
        DrawOwnLine();
      else
        QLabel::paintEvent(event);
      return;
    }
    QPainter painter(this);
    painter.setFont(FittedFont);
    painter.setPen(palette().color(foregroundRole()));
    const QString shown = QFontMetrics(FittedFont).elidedText(text(), Qt::ElideRight, area.width());
    painter.drawText(area, static_cast<int>(alignment()), shown);
  });
}

bool TFittingLabel::event(QEvent *event) {
  if (event->type() == QEvent::ToolTip && Cut && toolTip().isEmpty()) {
    // A plain line's tip is plain too: markup in it shows as the characters it is.
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    const QString tip = plain && Qt::mightBeRichText(text())
                            ? Qt::convertFromPlainText(text(), Qt::WhiteSpaceNoWrap)
                            : text();
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
    return true;
  }
  return QLabel::event(event);
}
