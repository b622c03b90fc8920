// The Convert page's controls: the precision box and the value boxes of the
// temperature, volume and distance groups.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QLineEdit>
#include <QSpinBox>

using namespace PageBuild;

void TForm1::BuildConversionPage() {
  QWidget *page = ConversionTabSheet;

  struct Group {
    QLineEdit *TForm1::*edit;
    QSpinBox *TForm1::*upDown;
    const char *title, *editName, *upDownName;
  };
  static const Group groups[3] = {
      {&TForm1::TemperatureEdit, &TForm1::UpDown1, "Temperature", "TemperatureEdit", "UpDown1"},
      {&TForm1::VolumeEdit, &TForm1::UpDown3, "Volume", "VolumeEdit", "UpDown3"},
      {&TForm1::DistanceEdit, &TForm1::UpDown2, "Distance", "DistanceEdit", "UpDown2"}};
  for (int g = 0; g < 3; ++g) {
    const int left = 4 + g * 174;
    Label(page, (QByteArray(groups[g].editName) + "Label").constData(),
          QString::fromLatin1(groups[g].title), left, 8, 166, 16);
    this->*groups[g].edit = Place<QLineEdit>(page, groups[g].editName, left, 26, 120, 22);
    this->*groups[g].upDown = Place<QSpinBox>(page, groups[g].upDownName, left + 124, 26, 42, 22);
  }

  Label(page, "PrecisionLabel", QStringLiteral("Precision"), 4, 396, 60, 16);
  PrecisionEdit = Place<QLineEdit>(page, "PrecisionEdit", 66, 394, 40, 22);
  PrecisionEdit->setText(QStringLiteral("8"));
  UpDown11 = Place<QSpinBox>(page, "UpDown11", 110, 394, 44, 22);
  UpDown11->setRange(0, 9);
  UpDown11->setValue(8);
}
