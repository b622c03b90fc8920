// The clock-face options of the Options page, applied to the eight faces of the
// Clocks page at once, and the two colour lists drawn with their swatches.
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "worldtime/ClocksPage.h"
#include "worldtime/CompareLogic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
// An entry of a colour list: its name at x = 20 and a swatch of its colour
// framed in black at the left.
class TColourListDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect,
                      option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(option.rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data().toString());
    painter->setPen(Qt::black);
    painter->setBrush(ClockFaceTableColour(index.row()));
    const QRect r = option.rect;
    painter->drawRect(
        QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(r.left() + 17, r.top() + 12)));
  }

  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width() + 20, 16);
  }
};
} // namespace

void TForm1::ConnectClockFaceOptions() {
  for (QComboBox *list : {Options().ComboBox8, Options().ComboBox20}) {
    list->setItemDelegate(new TColourListDelegate(list));
    list->setMaxVisibleItems(22);
  }
  ConnectGuarded(Options().ComboBox8, &QComboBox::activated, this, [this] { ComboBox8Change(); });
  ConnectGuarded(Options().ComboBox20, &QComboBox::activated, this, [this] { ComboBox20Change(); });
  ConnectGuarded(Options().CheckBox12, &QCheckBox::clicked, this, [this] { CheckBox12Click(); });
  ConnectGuarded(Options().CheckBox18, &QCheckBox::clicked, this, [this] { CheckBox18Click(); });
  Clocks().OnFacePressed([this](int favourite) { CompareFavourite(favourite); });
}

void TForm1::ComboBox8Change() {
  ClockFaceColour = Options().ComboBox8->currentIndex();
  const QColor colour = ClockFaceTableColour(ClockFaceColour);
  if (!colour.isValid())
    return;
  Clocks().PaintFaces(colour);
}

void TForm1::ComboBox20Change() {
  ClockHandsColour = Options().ComboBox20->currentIndex();
  const QColor colour = ClockFaceTableColour(ClockHandsColour);
  if (!colour.isValid())
    return;
  Clocks().PaintHands(colour);
}

void TForm1::CheckBox12Click() {
  ClockShowDigits = Options().CheckBox12->isChecked();
  Clocks().ShowDigitsOnFaces(ClockShowDigits);
}

void TForm1::CheckBox18Click() {
  ClockWhiteText = Options().CheckBox18->isChecked();
  Clocks().SetFaceTextColour(ClockWhiteText ? QColor(255, 255, 255) : QColor(0, 0, 0));
}
