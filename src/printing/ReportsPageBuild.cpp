// The Reports page's controls: the 22 report buttons in one group, the month,
// span and year boxes, the margins and font of the chosen report, the report
// colour, the print resolution, the sample picture and "Save Margins".
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "ui/components/fxComboBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

using namespace PageBuild;

void TForm1::BuildReportsPage() {
  QWidget *page = ReportsTabSheet;

  // Two columns of eleven buttons, 24 pixels apart from top 14; "1 Year + Events"
  // and "24 Month Calendar" stand at tops 182 and 230 of the first column.
  struct Report {
    QToolButton *TForm1::*button;
    const char *name, *caption;
  };
  static const Report reports[22] = {
      {&TForm1::SpeedButton28, "SpeedButton28", "12 Month Calendar"},
      {&TForm1::SpeedButton34, "SpeedButton34", "1 Month + Events"},
      {&TForm1::SpeedButton52, "SpeedButton52", "1 Month + Events + View"},
      {&TForm1::SpeedButton35, "SpeedButton35", "Yearly Moon Phases"},
      {&TForm1::SpeedButton36, "SpeedButton36", "1 Month + Astronomy"},
      {&TForm1::SpeedButton21, "SpeedButton21", "View + 3 Months"},
      {&TForm1::SpeedButton61, "SpeedButton61", "1 Month Calendar + View"},
      {&TForm1::SpeedButton12, "SpeedButton12", "1 Year + Events"},
      {&TForm1::SpeedButton43, "SpeedButton43", "3 Month No View"},
      {&TForm1::SpeedButton4, "SpeedButton4", "24 Month Calendar"},
      {&TForm1::SpeedButton62, "SpeedButton62", "3 Month With View"},
      {&TForm1::SpeedButton63, "SpeedButton63", "3 Year Vertical"},
      {&TForm1::SpeedButton66, "SpeedButton66", "Yearly Planner"},
      {&TForm1::SpeedButton3, "SpeedButton3", "Monthly Diary"},
      {&TForm1::SpeedButton10, "SpeedButton10", "1 Year + View"},
      {&TForm1::SpeedButton11, "SpeedButton11", "200 Year Calendar"},
      {&TForm1::SpeedButton64, "SpeedButton64", "3 Year Horizontal"},
      {&TForm1::SpeedButton20, "SpeedButton20", "1 Month + Planets"},
      {&TForm1::SpeedButton55, "SpeedButton55", "Monthly Gazette"},
      {&TForm1::SpeedButton19, "SpeedButton19", "View + 1 Month"},
      {&TForm1::SpeedButton22, "SpeedButton22", "Monthly Gazette + View"},
      {&TForm1::SpeedButton24, "SpeedButton24", "Monthly Gazette + Events"}};
  auto *group = new QButtonGroup(page);
  for (int i = 0; i < 22; ++i) {
    auto *button =
        Place<QToolButton>(page, reports[i].name, 4 + (i / 11) * 164, 14 + (i % 11) * 24, 160, 22);
    button->setText(QString::fromLatin1(reports[i].caption));
    button->setCheckable(true);
    group->addButton(button);
    this->*reports[i].button = button;
  }
  SpeedButton28->setChecked(true);

  Label(page, "ReportStartsLabel", QStringLiteral("Starts"), 336, 14, 46, 16);
  ComboBox2 = Place<QComboBox>(page, "ComboBox2", 384, 12, 140, 22);
  for (const char *month : {"January", "February", "March", "April", "May", "June", "July",
                            "August", "September", "October", "November", "December"})
    ComboBox2->addItem(QString::fromLatin1(month));
  Label(page, "ReportMonthsLabel", QStringLiteral("Months"), 336, 38, 46, 16);
  ComboBox5 = Place<QComboBox>(page, "ComboBox5", 384, 36, 60, 22);
  for (int n = 1; n <= 12; ++n)
    ComboBox5->addItem(QString::number(n));
  Label(page, "ReportYearLabel", QStringLiteral("Year"), 448, 38, 30, 16);
  ReportYearEdit = Place<QLineEdit>(page, "ReportYearEdit", 478, 36, 46, 22);
  UpDown12 = Place<QSpinBox>(page, "UpDown12", 448, 60, 76, 22);
  UpDown12->setRange(1753, 2150);

  Label(page, "XOffsetLabel", QStringLiteral("Left Margin"), 336, 86, 80, 16);
  XOffset = Place<QLineEdit>(page, "XOffset", 420, 84, 104, 20);
  Label(page, "YOffsetLabel", QStringLiteral("Top Margin"), 336, 108, 80, 16);
  YOffset = Place<QLineEdit>(page, "YOffset", 420, 106, 104, 20);
  fxFontBox2 = Place<TfxFontNameComboBox>(page, "fxFontBox2", 336, 130, 140, 21);
  fxFontBox2->setToolTip(QStringLiteral("Report Font"));
  SetUpReportFontBox(fxFontBox2);
  FontCombo = Place<QComboBox>(page, "FontCombo", 480, 130, 44, 22);
  for (int n = 1; n <= 5; ++n)
    FontCombo->addItem(QString::number(n));
  ToolButton17 = Place<QToolButton>(page, "ToolButton17", 336, 156, 24, 22);
  ToolButton17->setText(QStringLiteral("I"));
  ToolButton17->setCheckable(true);
  ToolButton18 = Place<QToolButton>(page, "ToolButton18", 364, 156, 24, 22);
  ToolButton18->setText(QStringLiteral("C"));
  ToolButton18->setCheckable(true);
  ComboBox4 = Place<QComboBox>(page, "ComboBox4", 392, 156, 132, 22);
  ComboBox4->setToolTip(QStringLiteral("Report Colour"));
  DPIBut1 = Place<QRadioButton>(page, "DPIBut1", 336, 182, 90, 20);
  DPIBut1->setText(QStringLiteral("300 dpi"));
  DPIBut2 = Place<QRadioButton>(page, "DPIBut2", 430, 182, 90, 20);
  DPIBut2->setText(QStringLiteral("360 dpi"));
  Label260 = Label(page, "Label260", QString(), 336, 204, 188, 22);
  ComboBox12 = Place<QComboBox>(page, "ComboBox12", 336, 230, 188, 22);
  for (const char *planet :
       {"Mercury", "Venus", "Mars", "Jupiter", "Uranus", "Saturn", "Neptune", "Pluto"})
    ComboBox12->addItem(QString::fromLatin1(planet));

  Label(page, "PreviewImgLabel", QStringLiteral("Example of Your Chosen Report"), 4, 284, 240, 16);
  PreviewImg = Image(page, "PreviewImg", 4, 302, 180, 120);
  BitBtn1 = Place<QPushButton>(page, "BitBtn1", 424, 396, 100, 26);
  BitBtn1->setText(QStringLiteral("Save Margins"));
}
