// The home location and the favourites read into the main window at start-up.
#include "app/GuardedSlot.h"
#include "app/Logs.h"
#include "app/PagesF.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "globe/SundialPage.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"
#include "ui/components/fxLabel.h"
#include "worldtime/HomeZone.h"
#include "worldtime/LocationPage.h"
#include "worldtime/LocationStartup.h"
#include "worldtime/LocationTexts.h"

#include <memory>
#include <tuple>
#include <utility>

namespace {
// What the start-up shows on the Location page and the home captions.
class TForm1LocationView : public TLocationStartupView {
public:
  explicit TForm1LocationView(TForm1 &form) : Form(form) {}

  void SetTimeZoneLines(const QStringList &lines) override {
    Form.Location().SetTimeZoneLines(lines);
  }

  void SetPageRecord(const TLocationRecord &record) override {
    Form.Location().SetShownRecord(record);
  }

  void ShowCityRecord(const TLocationRecord &record) override {
    Form.Location().ShowLocationRecord(record);
  }

  void ShowList(int listIndex, const QStringList &cities, int cityIndex) override {
    Form.Location().ShowList(listIndex, cities, cityIndex);
  }

  // The home is loaded: it replaces the window's before the captions read it.
  void ShowHome(const THomeLocation &home) override {
    Form.Home().Set(home);
    Form.ShowHomeCaptions();
  }

private:
  TForm1 &Form;
};
} // namespace

void TForm1::LoadLocations() {
  // Until the home is known its clock is the PC's.
  SetHomeClock({});
  const QDateTime pcNow = HomeNow();
  // What the places' zones lack is said once, though a start may read them twice.
  auto logged = std::make_shared<bool>(false);
  auto load = [this, logged](const QDateTime &now) {
    TLocationStartupInput input;
    input.ProgramFolder = ProgramFolder;
    input.Year = now.date().year();
    input.Month = now.date().month();
    input.Day = now.date().day();
    input.Hour = now.time().hour();
    input.ShowDegreesMinutes = Settings().ShowDegreesMinutes();
    input.FileError = [this](const QString &path) { FileError(path); };
    input.Log = [this, logged](const QString &line) {
      if (std::exchange(*logged, true))
        return;
      AppendLogLine(ErrorLogPath(ProgramFolder),
                    LogDateTimeText(CurrentClock().Now()) + QLatin1Char(' ') + line);
    };
    TForm1LocationView view(*this);
    THomeLocation home = HomeLocation;
    LoadLocationsAtStartup(input, home, TimeZones, FavouriteTable, HomeFavouriteIndex,
                           SundialMarker, view);
  };
  load(pcNow);
  SetHomeClock([this](const QDateTime &utc) { return HomeUtcOffsets(HomeLocation, utc); });
  // A change of what the home's clock runs by (its zone, its rule, the summer-time
  // choice) works out again whether the PC keeps the home's zone; the other
  // changes of the home (its summer-time flag every tick) leave the answer held.
  const auto clockOf = [](const THomeLocation &h) {
    return std::make_tuple(h.HomeTimeZone, h.HomeZone, h.DstStartRule, h.DstEndRule, h.DaylightType,
                           h.HomeRecord[LocationLine::Country]);
  };
  auto heldFor = std::make_shared<decltype(clockOf(HomeLocation))>(clockOf(HomeLocation));
  ConnectGuarded(&Home(), &THome::Changed, this, [this, heldFor, clockOf] {
    if (clockOf(HomeLocation) == *heldFor)
      return;
    *heldFor = clockOf(HomeLocation);
    RefreshHomeZoneMatch();
  });
  // A PC whose zone is not the home's: the daylight saving of home and
  // favourites is judged again on the home's own date and hour.
  const QDateTime homeNow = HomeTimeOf(pcNow);
  if (homeNow.date() != pcNow.date() || homeNow.time().hour() != pcNow.time().hour())
    load(homeNow);
  // Until a date is shown the day view's window is the current year's.
  ShownYearDaylight = {HomeLocation.ClockDstStartDay, HomeLocation.ClockDstEndDay};
  Sundial().DisplayLabel();
}

void TForm1::ShowHomeCaptions() {
  Astronomy().SetLineCaption(TAstronomyPage::TLine::HomeCaption, HomeLocation.HomeLocationText);
  Moon().ShowHomeCaption(HomeLocation.HomeLocationText);
  ShowDaylightSavingClocks(HomeLocation.HomeDstActive);
  // The title names the home too: a new home shows there at once.
  ShowHomeInTitle();
}
