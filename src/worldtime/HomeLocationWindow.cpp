// The home location and the favourites read into the main window at start-up.
#include "app/PagesF.h"
#include "platform/Clock.h"
#include "worldtime/LocationStartup.h"
#include "worldtime/LocationTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// What the start-up shows on the Location page and the home captions.
class TForm1LocationView : public TLocationStartupView {
public:
  explicit TForm1LocationView(TForm1 &form) : Form(form) {}

  void SetTimeZoneLines(const QStringList &lines) override {
    const QSignalBlocker block(Form.TimeZoneCombo);
    Form.TimeZoneCombo->clear();
    Form.TimeZoneCombo->addItems(lines);
  }

  // The page's own record belongs to the Location page's code; the start-up passes
  // it on once that page keeps it.
  void SetPageRecord(const TLocationRecord &) override {}

  // The home city's boxes on the Location page: country, coordinates with their
  // letters, the zone and the daylight-saving rule ("N/A" throughout without one).
  void ShowCityRecord(const TLocationRecord &record) override {
    using namespace LocationLine;
    Form.CountryEdit->setText(record[Country]);
    const auto coordinate = [this](const QString &line) {
      const double value = LocationLineDouble(line);
      return Form.ShowDegreesMinutes ? DegreesMinutesText(value) : TwoDecimalText(value);
    };
    Form.LatitudeEdit->setText(coordinate(record[Latitude]));
    Form.BearingNSEdit->setText(record[NorthSouth]);
    Form.LongitudeEdit->setText(coordinate(record[Longitude]));
    Form.BearingWEEdit->setText(record[WestEast]);
    {
      const QSignalBlocker block(Form.TimeZoneCombo);
      const int zone = LocationLineInt(record[Zone]) - 1;
      Form.TimeZoneCombo->setCurrentIndex(zone >= 0 && zone < Form.TimeZoneCombo->count() ? zone
                                                                                          : -1);
      Form.TimeZoneEdit->clear();
      Form.TimeZoneEdit->setText(Form.TimeZoneCombo->currentText());
      Form.TimeZoneEdit->setCursorPosition(0); // the zone's offset, at the start, stays in view
    }
    const bool daylight = KeepsDaylightSaving(record);
    // Positions outside a list show its "N/A", the last entry, rather than nothing.
    const auto select = [daylight](QComboBox *box, const QString &line, int offset) {
      const QSignalBlocker block(box);
      const int last = box->count() - 1;
      const int position = daylight ? LocationLineInt(line) + offset : last;
      box->setCurrentIndex(position >= 0 && position <= last ? position : last);
    };
    select(Form.DSTStartDayCombo, record[StartOrdinal], 0);
    select(Form.DSTStartWeekCombo, record[StartWeekday], 0);
    select(Form.DSTStartMonthCombo, record[StartMonth], -1);
    select(Form.DSTEndDayCombo, record[EndOrdinal], 0);
    select(Form.DSTEndWeekCombo, record[EndWeekday], 0);
    select(Form.DSTEndMonthCombo, record[EndMonth], -1);
  }

  void ShowList(int listIndex, const QStringList &cities, int cityIndex) override {
    {
      const QSignalBlocker block(Form.ContinentCombo);
      if (Form.ContinentCombo->count() != LocationListCount) {
        Form.ContinentCombo->clear();
        for (int i = 0; i < LocationListCount; ++i)
          Form.ContinentCombo->addItem(LocationListCaption(i));
      }
      Form.ContinentCombo->setCurrentIndex(listIndex);
    }
    // As after a list change: only user-defined places can be edited, and the
    // favourites cannot be stored over themselves.
    Form.Button5->setEnabled(listIndex == UserDefinedList);
    Form.MemoriseButton->setEnabled(listIndex != MemorisedList);
    Form.Button4->setEnabled(listIndex != MemorisedList);
    const QSignalBlocker block(Form.CityCombo);
    Form.CityCombo->clear();
    Form.CityCombo->addItems(cities);
    Form.CityCombo->setCurrentIndex(cityIndex < cities.size() ? cityIndex : -1);
  }

  void ShowHome(const THomeLocation &) override { Form.ShowHomeCaptions(); }

private:
  TForm1 &Form;
};
} // namespace

void TForm1::LoadLocations() {
  const QDateTime now = CurrentClock().Now();
  TLocationStartupInput input;
  input.ProgramFolder = ProgramFolder;
  input.Year = now.date().year();
  input.Month = now.date().month();
  input.Day = now.date().day();
  input.Hour = now.time().hour();
  input.ShowDegreesMinutes = ShowDegreesMinutes;
  input.FileError = [this](const QString &path) { FileError(path); };
  TForm1LocationView view(*this);
  LoadLocationsAtStartup(input, HomeLocation, TimeZones, FavouriteTable, HomeFavouriteIndex,
                         SundialMarker, view);
}

void TForm1::ShowHomeCaptions() {
  AstroLabel319->setText(HomeLocation.HomeLocationText);
}
