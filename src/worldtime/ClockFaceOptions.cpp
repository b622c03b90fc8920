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

  // The whole row is filled first so that the selection colour shows behind the text. The name is
  // shifted 20 px to clear the swatch, which spans (2,2) to (17,12) from the row's corner. The
  // swatch colour comes from ClockFaceTableColour(row), so the list's rows must follow the colour
  // table's order.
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

  // The width is the default plus 20 for the swatch, and every row is a fixed 16 px high.
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width() + 20, 16);
  }
};
} // namespace

// A press on a face passes its favourite number, 1 to 8, on to CompareFavourite.
void TForm1::ConnectClockFaceOptions() {
  Options().ConnectClockFaceOptions();
  Clocks().OnFacePressed([this](int favourite) { CompareFavourite(favourite); });
}

// Each delegate is parented to its list, so it is deleted with it. The handlers hang on activated
// and clicked, which Qt emits only for the user's own choice. Because of that,
// ShowClockFaceSettings can set the controls without repainting the faces.
void TOptionsPage::ConnectClockFaceOptions() {
  for (QComboBox *list : {ComboBox8, ComboBox20}) {
    list->setItemDelegate(new TColourListDelegate(list));
    list->setMaxVisibleItems(22);
  }
  ConnectGuarded(ComboBox8, &QComboBox::activated, &Form, [this] { ComboBox8Change(); });
  ConnectGuarded(ComboBox20, &QComboBox::activated, &Form, [this] { ComboBox20Change(); });
  ConnectGuarded(CheckBox12, &QCheckBox::clicked, &Form, [this] { CheckBox12Click(); });
  ConnectGuarded(CheckBox18, &QCheckBox::clicked, &Form, [this] { CheckBox18Click(); });
}

// Both lists get the same names, so an index means the same colour in either list.
void TOptionsPage::ShowClockColourNames(const QStringList &names) {
  for (QComboBox *colours : {ComboBox8, ComboBox20}) {
    colours->clear();
    colours->addItems(names);
  }
}

void TOptionsPage::ShowClockFaceSettings() {
  ComboBox8->setCurrentIndex(Form.ClockFaceColour);
  ComboBox20->setCurrentIndex(Form.ClockHandsColour);
  CheckBox12->setChecked(Form.ClockShowDigits);
  CheckBox18->setChecked(Form.ClockWhiteText);
}

// The index is stored even when ClockFaceTableColour returns an invalid colour; in that case the
// faces keep their old colour.
void TOptionsPage::ComboBox8Change() {
  Form.ClockFaceColour = ComboBox8->currentIndex();
  const QColor colour = ClockFaceTableColour(Form.ClockFaceColour);
  if (!colour.isValid())
    return;
  Form.Clocks().PaintFaces(colour);
}

void TOptionsPage::ComboBox20Change() {
  Form.ClockHandsColour = ComboBox20->currentIndex();
  const QColor colour = ClockFaceTableColour(Form.ClockHandsColour);
  if (!colour.isValid())
    return;
  Form.Clocks().PaintHands(colour);
}

void TOptionsPage::CheckBox12Click() {
  Form.ClockShowDigits = CheckBox12->isChecked();
  Form.Clocks().ShowDigitsOnFaces(Form.ClockShowDigits);
}

void TOptionsPage::CheckBox18Click() {
  Form.ClockWhiteText = CheckBox18->isChecked();
  Form.Clocks().SetFaceTextColour(Form.ClockWhiteText ? QColor(255, 255, 255) : QColor(0, 0, 0));
}
