// The Location page's controls: the place boxes, the coordinate and zone boxes,
// the daylight-saving rule boxes, the store and use buttons, and the view area
// where the globe or the time-zone map is shown with its buttons.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "globe/Globe4.h"
#include "ui/GlyphWhenShown.h"
#include "worldtime/LocationPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace PageBuild;

namespace {
QLineEdit *ReadOnlyEdit(QWidget *page, const char *name, int left, int top, int width) {
  auto *edit = Place<QLineEdit>(page, name, left, top, width, 20);
  edit->setReadOnly(true);
  return edit;
}

QToolButton *ViewButton(QWidget *page, const char *name, const char *text, const char *hint,
                        int left, int top) {
  auto *button = Place<QToolButton>(page, name, left, top, 30, 24);
  button->setText(QString::fromLatin1(text));
  button->setToolTip(QString::fromLatin1(hint));
  button->setCheckable(true);
  return button;
}

QPushButton *Button(QWidget *page, const char *name, const char *caption, int left, int top,
                    int width) {
  auto *button = Place<QPushButton>(page, name, left, top, width, 24);
  button->setText(QString::fromLatin1(caption));
  return button;
}
} // namespace

TLocationPage::TLocationPage(TForm1 &form) : Form(form) {}

void TLocationPage::BuildLocationPage() {
  QWidget *page = Form.LocationTabSheet;

  Label(page, "Label494", QStringLiteral("Continent"), 4, 6, 60, 16);
  ContinentCombo = Place<QComboBox>(page, "ContinentCombo", 66, 4, 150, 22);
  CityCombo = Place<QComboBox>(page, "CityCombo", 220, 4, 160, 22);
  CountryEdit = ReadOnlyEdit(page, "CountryEdit", 4, 30, 212);
  LatitudeEdit = ReadOnlyEdit(page, "LatitudeEdit", 220, 30, 70);
  BearingNSEdit = ReadOnlyEdit(page, "BearingNSEdit", 292, 30, 20);
  LongitudeEdit = ReadOnlyEdit(page, "LongitudeEdit", 316, 30, 70);
  BearingWEEdit = ReadOnlyEdit(page, "BearingWEEdit", 388, 30, 20);
  TimeZoneEdit = ReadOnlyEdit(page, "TimeZoneEdit", 4, 54, 404);
  // A zone's long list of places shows whole as the box's tip.
  ConnectGuarded(TimeZoneEdit, &QLineEdit::textChanged, TimeZoneEdit,
                 [edit = TimeZoneEdit](const QString &text) { edit->setToolTip(text); });
  // The zone list only holds the lines of the zone file; the edit shows the place's.
  TimeZoneCombo = Place<QComboBox>(page, "TimeZoneCombo", 128, 54, 280, 22);
  TimeZoneCombo->hide();

  // The daylight-saving rule: day choice, weekday and month of the start and end.
  DSTStartDayCombo = Place<QComboBox>(page, "DSTStartDayCombo", 4, 80, 64, 22);
  DSTStartWeekCombo = Place<QComboBox>(page, "DSTStartWeekCombo", 70, 80, 96, 22);
  DSTStartMonthCombo = Place<QComboBox>(page, "DSTStartMonthCombo", 168, 80, 100, 22);
  DSTEndDayCombo = Place<QComboBox>(page, "DSTEndDayCombo", 4, 104, 64, 22);
  DSTEndWeekCombo = Place<QComboBox>(page, "DSTEndWeekCombo", 70, 104, 96, 22);
  DSTEndMonthCombo = Place<QComboBox>(page, "DSTEndMonthCombo", 168, 104, 100, 22);
  // Day choices: "Last", the 1st to the 31st, then "N/A" (entry 32).
  for (QComboBox *days : {DSTStartDayCombo, DSTEndDayCombo}) {
    days->addItem(QStringLiteral("Last"));
    for (int d = 1; d <= 31; ++d) {
      const int tens = d % 100 / 10, units = d % 10;
      const char *suffix = tens == 1    ? "th"
                           : units == 1 ? "st"
                           : units == 2 ? "nd"
                           : units == 3 ? "rd"
                                        : "th";
      days->addItem(QString::number(d) + QString::fromLatin1(suffix));
    }
    days->addItem(QStringLiteral("N/A"));
  }
  // The rule lists show the place's rule; they are not for changing it (the
  // mouse wheel would seem to edit a rule that nothing stores).
  for (QComboBox *rule : {DSTStartDayCombo, DSTStartWeekCombo, DSTStartMonthCombo, DSTEndDayCombo,
                          DSTEndWeekCombo, DSTEndMonthCombo})
    rule->setEnabled(false);

  UseButton = Button(page, "UseButton", "Use", 412, 4, 112);
  UseButton->setToolTip(QStringLiteral("Use As Home Location"));
  Button16 = Button(page, "Button16", "Store", 412, 30, 112);
  Button1 = Button(page, "Button1", "New", 412, 56, 112);
  Button5 = Button(page, "Button5", "Edit", 412, 82, 112);
  Button4 = Button(page, "Button4", "Store and Use ", 412, 108, 112);
  MemoriseButton = Button(page, "MemoriseButton", "Original Store", 412, 134, 112);
  // The column and the "Minimize" under it end above the first favourite's row.
  int row = 0;
  for (QPushButton *button : {UseButton, Button16, Button1, Button5, Button4, MemoriseButton})
    button->setGeometry(412, 4 + 22 * row++, 112, 21);

  ToolButton38 = ViewButton(page, "ToolButton38", "H", "Home Location", 276, 80);
  ToolButton38->setCheckable(false);
  ToolButton39 = ViewButton(page, "ToolButton39", "3D", "2D/3D Sundial", 310, 80);
  ToolButton47 = ViewButton(page, "ToolButton47", "Max", "Maximise Sundial", 344, 80);
  ToolButton46 = ViewButton(page, "ToolButton46", "TZ", "Time Zone Map", 378, 80);

  // Looking the place up on the web.
  BitBtn54 = Button(page, "BitBtn54", "Find", 276, 104, 50);
  BitBtn54->setToolTip(QStringLiteral("Find"));
  BitBtn55 = Place<QPushButton>(page, "BitBtn55", 330, 104, 24, 24);
  SetGlyphWhenShown(BitBtn55, QStyle::SP_DriveNetIcon);
  BitBtn55->setToolTip(QStringLiteral("CIA World Factbook"));
  SpeedButton45 = Place<QToolButton>(page, "SpeedButton45", 358, 104, 50, 24);
  SpeedButton45->setText(QStringLiteral("CIA"));
  SpeedButton45->setToolTip(QStringLiteral("CIA World Factbook"));

  // The view area: the time-zone map seen through its panel, the globe above it.
  Panel35 = Panel(page, "Panel35", 0, 128, 385, 278);
  Image7 = Place<QLabel>(Panel35, "Image7", 0, 0, 385, 278);
  Globe42 = Place<TGlobe4>(page, "Globe42", 0, 128, 385, 279);
  StaticText1 = Label(page, "StaticText1", QString(), 2, 360, 200, 16);
  BitBtn45 = Place<QPushButton>(page, "BitBtn45", 2, 379, 25, 25);
  BitBtn45->setToolTip(QStringLiteral("Enlarge Location Screen"));
  BitBtn41 = Place<QPushButton>(page, "BitBtn41", 332, 379, 25, 25);
  BitBtn41->setText(QStringLiteral("-"));
  BitBtn41->setToolTip(QStringLiteral("Zoom Out"));
  BitBtn40 = Place<QPushButton>(page, "BitBtn40", 358, 379, 25, 25);
  BitBtn40->setText(QStringLiteral("+"));
  BitBtn40->setToolTip(QStringLiteral("Zoom In"));
}
