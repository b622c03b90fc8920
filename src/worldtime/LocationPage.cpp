// The Location page's browsing: a list and a city chosen, the place's boxes, the
// page's globe turned to it, the daylight-saving choice and the web look-ups.
#include "worldtime/LocationPage.h"
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "calendar/FormatDateTime.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "platform/Dialogs.h"
#include "ui/FitLineEdit.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/LocationTexts.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

// This runs at most once. The flag set at the end stops a second wiring, and the early return
// waits until the place boxes exist.
void TForm1::ConnectLocationPage() {
  if (LocationPageConnected || !Location().PlaceBoxesMade())
    return;
  Location().ConnectLocationPage();
  Options().ConnectDaylightCombo();
  using THandler = void (TForm1::*)();
  // The favourites menu hands over n counted from 1, so favourite n runs entry n - 1 and this
  // table's order is the favourites' order.
  static constexpr THandler kFavouriteItems[FavouriteCount] = {
      &TForm1::Test11Click, &TForm1::Test21Click, &TForm1::Test31Click, &TForm1::Test451Click,
      &TForm1::Test51Click, &TForm1::Test61Click, &TForm1::Test71Click, &TForm1::Test81Click};
  Sundial().OnFavouriteItem([this](int n) { (this->*kFavouriteItems[n - 1])(); });
  Location().BuildZoneMapControls();
  Calendar().BuildHomeButtons();
  Sundial().BuildCityLabels();
  ConnectWorldClockPanels();
  ConnectAtomicClock();
  // The flag is set last, so a call that returned early at the top leaves nothing marked and a
  // later call still wires the page.
  LocationPageConnected = true;
}

void TLocationPage::ConnectLocationPage() {
  TForm1 *form = &Form;
  // `activated` is the user's choice only: the code that fills the boxes at
  // start-up does not run the handlers.
  ConnectGuarded(ContinentCombo, &QComboBox::activated, form, [this] { ContinentComboChange(); });
  ConnectGuarded(CityCombo, &QComboBox::activated, form, [this] { CityComboChange(); });
  ConnectGuarded(UseButton, &QPushButton::clicked, form, [form] { form->UseButtonClick(); });
  ConnectGuarded(Button16, &QPushButton::clicked, form, [form] { form->Button16Click(); });
  ConnectGuarded(Button1, &QPushButton::clicked, form, [form] { form->Button1Click(); });
  ConnectGuarded(Button5, &QPushButton::clicked, form, [form] { form->Button5Click(); });
  ConnectGuarded(Button4, &QPushButton::clicked, form, [form] { form->Button4Click(); });
  ConnectGuarded(MemoriseButton, &QPushButton::clicked, form,
                 [form] { form->MemoriseButtonClick(); });
  ConnectGuarded(SpeedButton45, &QToolButton::clicked, form, [this] { SpeedButton45Click(); });
  ConnectGuarded(BitBtn55, &QPushButton::clicked, form, [this] { BitBtn55Click(); });
  ConnectGuarded(BitBtn54, &QPushButton::clicked, form, [this] { BitBtn54Click(); });
}

void TLocationPage::FitZoneLine() {
  // The longest zones name a dozen places: their line is set a little smaller so
  // that it shows whole; the others keep the page's size.
  FitLineEditFont(TimeZoneEdit, TimeZoneEdit->parentWidget()->font(), 7);
}

// Coordinates follow the degrees-and-minutes setting in force at the time of the call. Changing
// that setting does not redraw a shown place until it is shown again.
void TLocationPage::ShowLocationRecord(const TLocationRecord &record) {
  using namespace LocationLine;
  CountryEdit->setText(record[Country]);
  const auto coordinate = [this](const QString &line) {
    const double value = LocationLineDouble(line);
    return Form.Settings().ShowDegreesMinutes() ? DegreesMinutesText(value) : TwoDecimalText(value);
  };
  LatitudeEdit->setText(coordinate(record[Latitude]));
  BearingNSEdit->setText(record[NorthSouth]);
  LongitudeEdit->setText(coordinate(record[Longitude]));
  BearingWEEdit->setText(record[WestEast]);
  {
    // The blocker keeps these index changes from running the zone box's handlers.
    const QSignalBlocker block(TimeZoneCombo);
    // Zone lines count from 1, so zone "1" selects index 0. A zero or out-of-range zone selects
    // nothing, and the zone line then shows empty text.
    const int zone = LocationLineInt(record[Zone]) - 1;
    TimeZoneCombo->setCurrentIndex(zone >= 0 && zone < TimeZoneCombo->count() ? zone : -1);
    TimeZoneEdit->clear();
    TimeZoneEdit->setText(TimeZoneCombo->currentText());
    TimeZoneEdit->setCursorPosition(0); // the zone's offset, at the start, stays in view
    TimeZoneEdit->setToolTip(TimeZoneEdit->text());
    FitZoneLine();
  }
  // Without daylight saving, every rule box is set to its last entry, the "N/A" that
  // FillDaylightRuleNames appends.
  const bool daylight = KeepsDaylightSaving(record);
  // Positions outside a list show its "N/A", the last entry, rather than nothing.
  const auto select = [daylight](QComboBox *box, const QString &line, int offset) {
    const QSignalBlocker block(box);
    const int last = box->count() - 1;
    const int position = daylight ? LocationLineInt(line) + offset : last;
    box->setCurrentIndex(position >= 0 && position <= last ? position : last);
  };
  select(DSTStartDayCombo, record[StartOrdinal], 0);
  select(DSTStartWeekCombo, record[StartWeekday], 0);
  // Month lines count from 1 while the month names fill the box from index 0. A month line of "3"
  // therefore selects index 2, the third month.
  select(DSTStartMonthCombo, record[StartMonth], -1);
  select(DSTEndDayCombo, record[EndOrdinal], 0);
  select(DSTEndWeekCombo, record[EndWeekday], 0);
  select(DSTEndMonthCombo, record[EndMonth], -1);
}

// The list file is read again on every choice. FileError gets the path first, and the record is
// read whatever the read returns.
void TLocationPage::CityComboChange() {
  const int k = CityCombo->currentIndex();
  const int list = ContinentCombo->currentIndex();
  if (list < 0 || list >= LocationListCount)
    return;
  Form.FileError(LocationListPath(Form.ProgramFolder, list));
  QStringList lines;
  ReadLocationListFile(Form.ProgramFolder, list, lines);
  // An empty list shows an empty place and leaves the globe where it is.
  const TLocationRecord record = ReadLocationRecord(lines, list, k);
  // These four assignments match SetShownRecord. The stored place changes even when no city is
  // chosen.
  LocationPageRecord.Record = record;
  ShowLocationRecord(record);
  LocationPageRecord.Latitude = RecordLatitude(record);
  LocationPageRecord.Longitude = RecordLongitude(record);
  LocationPageRecord.CityName = record[LocationLine::City];
  // With no city chosen (k is -1), the globe is not moved.
  if (k >= 0)
    CentreLocationGlobe(list);
}

// Before the page's globe has been made, this does nothing.
void TLocationPage::CentreLocationGlobe(int listIndex) {
  if (Globe42)
    ShowCityOnLocationGlobe(listIndex);
}

void TLocationPage::ContinentComboChange() {
  const int list = ContinentCombo->currentIndex();
  {
    // The city box is emptied before the range check. An out-of-range list therefore leaves no
    // cities and no place refresh.
    const QSignalBlocker block(CityCombo);
    CityCombo->clear();
  }
  if (list < 0 || list >= LocationListCount)
    return;
  // Only the user-defined list can be edited, and the memorised list can be neither memorised
  // again nor stored over.
  Button5->setEnabled(list == UserDefinedList);
  MemoriseButton->setEnabled(list != MemorisedList);
  Button4->setEnabled(list != MemorisedList);
  Form.FileError(LocationListPath(Form.ProgramFolder, list));
  QStringList lines;
  ReadLocationListFile(Form.ProgramFolder, list, lines);
  {
    const QSignalBlocker block(CityCombo);
    CityCombo->addItems(ReadLocationList(lines, list));
    // The first city is chosen under a blocker, which runs no handler. CityComboChange is
    // therefore called directly so that the place and globe follow.
    CityCombo->setCurrentIndex(CityCombo->count() > 0 ? 0 : -1);
  }
  CityComboChange();
}

void TOptionsPage::ConnectDaylightCombo() {
  ConnectGuarded(DaylightCombo, &QComboBox::activated, &Form, [this] { DaylightComboChange(); });
}

// Index 1 is stored as 0. No choice (-1) is also stored as 0, and every other index is stored
// unchanged, so 2 stays 2.
void TOptionsPage::DaylightComboChange() {
  // "Manual" has always meant the same as "Automatic".
  const int choice = DaylightCombo->currentIndex();
  Form.Home().Update(
      [choice](THomeLocation &h) { h.DaylightType = choice == 1 ? 0 : std::max(choice, 0); });
}

// SpeedButton45 and BitBtn55 open the same "CIA" link.
void TLocationPage::SpeedButton45Click() {
  Form.OpenWebSite(Form.WebLinks.value(QStringLiteral("CIA")));
}

void TLocationPage::BitBtn55Click() {
  Form.OpenWebSite(Form.WebLinks.value(QStringLiteral("CIA")));
}

void TLocationPage::BitBtn54Click() {
  Form.OpenWebSite(Form.WebLinks.value(QStringLiteral("Getty")));
}

// Each rule box ends in "N/A", which ShowLocationRecord uses as its fallback. The months must stay
// in calendar order from index 0 for its -1 month offset to hold.
void TLocationPage::FillDaylightRuleNames() {
  // The separators and formats are fixed for the whole process; the user's locale
  // gives only the day and month names.
  const TFormatSettings &formats = ProgramFormatSettings();
  for (QComboBox *weekdays : {DSTStartWeekCombo, DSTEndWeekCombo}) {
    weekdays->clear();
    for (const QString &day : formats.LongDayNames)
      weekdays->addItem(day);
    weekdays->addItem(QStringLiteral("N/A"));
  }
  for (QComboBox *months : {DSTStartMonthCombo, DSTEndMonthCombo}) {
    months->clear();
    for (const QString &month : formats.LongMonthNames)
      months->addItem(month);
    months->addItem(QStringLiteral("N/A"));
  }
}

// Both questions answer safely before the page's controls exist: -1 for the list and an empty
// country.
int TLocationPage::ChosenList() const {
  return ContinentCombo ? ContinentCombo->currentIndex() : -1;
}

QString TLocationPage::ShownCountry() const {
  return CountryEdit ? CountryEdit->text() : QString();
}

// This stores the place as CityCombo's handler does, but shows nothing and leaves the globe where
// it is.
void TLocationPage::SetShownRecord(const TLocationRecord &record) {
  LocationPageRecord.Record = record;
  LocationPageRecord.Latitude = RecordLatitude(record);
  LocationPageRecord.Longitude = RecordLongitude(record);
  LocationPageRecord.CityName = record[LocationLine::City];
}

// ConnectLocationPage waits on this before wiring anything.
bool TLocationPage::PlaceBoxesMade() const {
  return ContinentCombo && CityCombo;
}

void TLocationPage::SetTimeZoneLines(const QStringList &lines) {
  // Replacing the lines runs no handler, and the previous selection is lost; ShowLocationRecord
  // reselects it.
  const QSignalBlocker block(TimeZoneCombo);
  TimeZoneCombo->clear();
  TimeZoneCombo->addItems(lines);
}

void TLocationPage::ShowList(int listIndex, const QStringList &cities, int cityIndex) {
  {
    const QSignalBlocker block(ContinentCombo);
    // The captions are added only while the box lacks exactly LocationListCount entries. Repeated
    // calls then change only the selection.
    if (ContinentCombo->count() != LocationListCount) {
      ContinentCombo->clear();
      for (int i = 0; i < LocationListCount; ++i)
        ContinentCombo->addItem(LocationListCaption(i));
    }
    ContinentCombo->setCurrentIndex(listIndex);
  }
  // As after a list change: only user-defined places can be edited, and the
  // favourites cannot be stored over themselves.
  Button5->setEnabled(listIndex == UserDefinedList);
  MemoriseButton->setEnabled(listIndex != MemorisedList);
  Button4->setEnabled(listIndex != MemorisedList);
  // The city box stays blocked to the end, so filling and selecting run no handler and leave the
  // shown place unchanged.
  const QSignalBlocker block(CityCombo);
  CityCombo->clear();
  CityCombo->addItems(cities);
  // A cityIndex at or past the end selects no city.
  CityCombo->setCurrentIndex(cityIndex < cities.size() ? cityIndex : -1);
}

// Unlike ShowList, this runs the handler, so the city box, the place and the globe all follow the
// new choice.
void TLocationPage::ChooseList(int listIndex) {
  ContinentCombo->setCurrentIndex(listIndex);
  ContinentComboChange();
}

void TLocationPage::ChooseCity(int cityIndex) {
  CityCombo->setCurrentIndex(cityIndex);
  CityComboChange();
}

int TLocationPage::CityCount() const {
  return CityCombo ? CityCombo->count() : 0;
}

// Each box is skipped until it has been made.
void TLocationPage::ShowCoordinates(const QString &latitude, const QString &longitude) {
  if (LatitudeEdit)
    LatitudeEdit->setText(latitude);
  if (LongitudeEdit)
    LongitudeEdit->setText(longitude);
}

void TLocationPage::GivePlaceButtonPictures(const QIcon &use, const QIcon &store, const QIcon &add,
                                            const QIcon &edit, const QIcon &memorise) {
  // Each button is paired with its picture, and buttons not yet made are left out.
  const std::pair<QPushButton *, const QIcon *> pictures[] = {{UseButton, &use},
                                                              {Button16, &store},
                                                              {Button1, &add},
                                                              {Button5, &edit},
                                                              {MemoriseButton, &memorise}};
  for (const auto &[button, picture] : pictures)
    if (button)
      button->setIcon(*picture);
}
