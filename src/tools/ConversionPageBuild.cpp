// The Convert page's controls: six group boxes of an input with its arrows, a
// radio button, an output and a unit label per unit, and the buttons that open
// the converter and calculator windows and the web links; the precision under
// the temperature box.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "tools/ConversionPageControls.h"
#include "tools/EditUpDown.h"
#include "ui/GlyphWhenShown.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

using namespace PageBuild;

namespace {

// Box geometry: three columns, two rows; units 17 pixels apart. Inside a box the
// radio buttons, outputs and labels share the width left after the widest caption
// and the widest unit label of the column.
constexpr int kPageWidth = 570;
constexpr int kColumnGap = 3;
constexpr int kBoxWidth = (kPageWidth - 2 * kColumnGap) / 3;
constexpr int kUnitTop = 42;
constexpr int kUnitStep = 17;
constexpr int kRowTwoTop = 182;

int ColumnLeft(int column) {
  return column * (kBoxWidth + kColumnGap);
}

// Where each group's box stands: column, top and height.
struct TBoxPlace {
  int Column, Top, Height;
};
constexpr TBoxPlace kPlaces[6] = {
    {0, 0, 124},          // Temperature
    {1, 0, 178},          // Volume
    {0, kRowTwoTop, 212}, // Distance
    {2, 0, 178},          // Weight
    {1, kRowTwoTop, 212}, // Velocity
    {2, kRowTwoTop, 212}, // Area
};

QToolButton *PictureButton(QWidget *parent, const char *name, QStyle::StandardPixmap picture,
                           const QString &hint, int left, int top) {
  auto *button = Place<QToolButton>(parent, name, left, top, 24, 22);
  SetGlyphWhenShown(button, picture);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  return button;
}

QPushButton *Button(QWidget *parent, const char *name, const char *caption, int left, int top,
                    int width) {
  auto *button = Place<QPushButton>(parent, name, left, top, width, 22);
  button->setText(QString::fromLatin1(caption));
  return button;
}

} // namespace

// The window's table of the pages made on their first visit names the window's
// members.
void TForm1::BuildConversionPage() {
  Conversion().BuildConversionPage();
}

void TConversionPage::BuildConversionPage() {
  QWidget *page = Form.ConversionTabSheet;
  // Small and, where the fonts allow, condensed: eight units and twelve-digit
  // outputs share a third of the page.
  QFont small = page->font();
  small.setPixelSize(10);
  small.setStretch(QFont::SemiCondensed);
  page->setFont(small);

  for (int group = 0; group < 6; ++group) {
    const TConversionGroupControls &g = ConversionGroupControls(group);
    const TBoxPlace &place = kPlaces[group];
    auto *box = Place<QGroupBox>(page, g.BoxName, ColumnLeft(place.Column), place.Top, kBoxWidth,
                                 place.Height);
    box->setTitle(QString::fromLatin1(g.Caption));
    this->*g.Box = box;

    auto *edit = Place<QLineEdit>(box, g.EditName, 8, 18, 86, 20);
    edit->setMaxLength(10);
    edit->setText(QStringLiteral("0"));
    this->*g.Edit = edit;
    auto *upDown = Place<TEditUpDown>(box, g.UpDownName, 94, 18, 18, 20);
    upDown->setRange(-32000, 32000);
    upDown->setSingleStep(1);
    upDown->setValue(0);
    upDown->Associate(edit);
    this->*g.UpDown = upDown;

    for (int u = 0; u < g.UnitCount; ++u) {
      const TConversionUnitControls &unit = g.Units[u];
      const int top = kUnitTop + u * kUnitStep;
      auto *radio = Place<QRadioButton>(box, unit.RadioName, 4, top, 10, kUnitStep);
      radio->setText(QString::fromLatin1(unit.Caption));
      radio->setChecked(u == 0);
      this->*unit.Radio = radio;
      auto *output = Place<QLineEdit>(box, unit.OutputName, 0, top, 10, kUnitStep - 1);
      output->setReadOnly(true);
      output->setAlignment(Qt::AlignRight);
      output->setTextMargins(0, 0, 0, 0);
      this->*unit.Output = output;
      ConversionUnitLabels[std::size_t(group)][std::size_t(u)] =
          Label(box, (QByteArray(unit.OutputName) + "Label").constData(),
                QString::fromUtf8(unit.Label), 0, top, 10, kUnitStep);
    }
  }

  // Each column's captions and labels as wide as its widest, the outputs between.
  for (int column = 0; column < 3; ++column) {
    int radioWidth = 0, labelWidth = 0;
    for (int group = 0; group < 6; ++group) {
      if (kPlaces[group].Column != column)
        continue;
      const TConversionGroupControls &g = ConversionGroupControls(group);
      for (int u = 0; u < g.UnitCount; ++u) {
        radioWidth = std::max(radioWidth, (this->*g.Units[u].Radio)->sizeHint().width());
        labelWidth =
            std::max(labelWidth,
                     ConversionUnitLabels[std::size_t(group)][std::size_t(u)]->sizeHint().width());
      }
    }
    const int outputLeft = 4 + radioWidth + 1;
    const int labelLeft = kBoxWidth - 3 - labelWidth;
    for (int group = 0; group < 6; ++group) {
      if (kPlaces[group].Column != column)
        continue;
      const TConversionGroupControls &g = ConversionGroupControls(group);
      for (int u = 0; u < g.UnitCount; ++u) {
        const int top = kUnitTop + u * kUnitStep;
        (this->*g.Units[u].Radio)->resize(radioWidth, kUnitStep);
        (this->*g.Units[u].Output)
            ->setGeometry(outputLeft, top, labelLeft - 2 - outputLeft, kUnitStep - 1);
        ConversionUnitLabels[std::size_t(group)][std::size_t(u)]->setGeometry(
            labelLeft, top, labelWidth, kUnitStep);
      }
    }
  }

  // The buttons of the boxes, under their units.
  const int temperatureBottom = kUnitTop + 3 * kUnitStep + 4;
  ToolButton30 = PictureButton(TemperatureGroupBox, "ToolButton30", QStyle::SP_DialogSaveButton,
                               QStringLiteral("Print"), 8, temperatureBottom);
  ToolButton31 = PictureButton(TemperatureGroupBox, "ToolButton31", QStyle::SP_ArrowUp,
                               QStringLiteral("Share Prices"), 34, temperatureBottom);
  ToolButton32 = PictureButton(TemperatureGroupBox, "ToolButton32", QStyle::SP_ComputerIcon,
                               QStringLiteral("Calculator"), 60, temperatureBottom);
  const int shortBottom = kUnitTop + 6 * kUnitStep + 6;
  const int longBottom = kUnitTop + 8 * kUnitStep + 6;
  BitBtn4 = Button(VolumeGroupBox, "BitBtn4", "Currency Converter", 8, shortBottom, 128);
  BitBtn36 = PictureButton(VolumeGroupBox, "BitBtn36", QStyle::SP_DirLinkIcon,
                           QStringLiteral("Tourist Rates"), kBoxWidth - 32, shortBottom);
  BitBtn2 = Button(DistanceGroupBox, "BitBtn2", "Loan Calculator", 8, longBottom, 128);
  BitBtn39 = PictureButton(DistanceGroupBox, "BitBtn39", QStyle::SP_DirLinkIcon,
                           QStringLiteral("Tax"), kBoxWidth - 32, longBottom);
  BitBtn6 = Button(WeightGroupBox, "BitBtn6", "Body Mass Index", 8, shortBottom, 128);
  BitBtn38 = PictureButton(WeightGroupBox, "BitBtn38", QStyle::SP_DirLinkIcon,
                           QStringLiteral("Clothing Sizes"), kBoxWidth - 32, shortBottom);
  BitBtn3 = Button(VelocityGroupBox, "BitBtn3", "More Conversions", 8, longBottom, 128);
  BitBtn35 = PictureButton(VelocityGroupBox, "BitBtn35", QStyle::SP_DirLinkIcon,
                           QStringLiteral("Unit Conversions"), kBoxWidth - 32, longBottom);
  BitBtn5 = Button(AreaGroupBox, "BitBtn5", "Mortgage Calculator", 8, longBottom, 128);
  BitBtn37 = PictureButton(AreaGroupBox, "BitBtn37", QStyle::SP_DirLinkIcon,
                           QStringLiteral("Flexible Mortgages"), kBoxWidth - 32, longBottom);

  // The precision of every output, under the temperature box.
  auto *precisionBox =
      Place<QGroupBox>(page, "PrecisionGroupBox", ColumnLeft(0), 128, kBoxWidth, 50);
  PrecisionLabel =
      Label(precisionBox, "PrecisionLabel", QStringLiteral("Precision"), 8, 18, 60, 20);
  PrecisionEdit = Place<QLineEdit>(precisionBox, "PrecisionEdit", 70, 18, 40, 20);
  PrecisionEdit->setText(QStringLiteral("8"));
  PrecisionLabel->setBuddy(PrecisionEdit);
  UpDown11 = Place<TEditUpDown>(precisionBox, "UpDown11", 110, 18, 18, 20);
  UpDown11->setRange(0, 9);
  UpDown11->setValue(8);
  UpDown11->Associate(PrecisionEdit);

  ConnectConversionPage();
  // Every output shows its value from the start, not only after a first change.
  for (int group = 0; group < 6; ++group)
    RecomputeConversionGroup(group);
}
