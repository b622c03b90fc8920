// The favourites' names, positions, distances from home and sun times on the
// Location, Sundial and Clocks pages, their day-part colours, and the
// degrees-minutes option.
#include "app/AstroLibrary.h"
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "astronomy/PlanetsPage.h"
#include "astronomy/SunMoonTexts.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/CalendarPage.h"
#include "globe/SundialPage.h"
#include "platform/Cp1252.h"
#include "platform/HomeClock.h"
#include "ui/components/fxLabel.h"
#include "worldtime/AnalogClock.h"
#include "worldtime/LocationPage.h"
#include "worldtime/LocationTexts.h"
#include "worldtime/OwnColour.h"
#include "worldtime/PlaceClock.h"
#include "worldtime/WorldClockControls.h"
#include "worldtime/WorldLocationsLogic.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <functional>

namespace {

void SetText(QLabel *label, const QString &text) {
  SetCaption(label, text); // a label fitted to its caption fits the new one
}

void SetTextColour(QWidget *control, const QColor &colour) {
  OwnColour::Set(control, QPalette::WindowText, colour);
}

void SetBackground(QWidget *control, const QColor &colour) {
  if (!control)
    return;
  OwnColour::Set(control, QPalette::Window, colour);
  control->setAutoFillBackground(true);
}

// The name lines are bold, and underlined while daylight saving is in effect there.
void SetNameStyle(QLabel *label, bool daylightInEffect) {
  if (!label)
    return;
  // Already so as the label's own setting: setting it again would only make the
  // widget resolve and compare its font.
  const QFont &current = label->font();
  const uint own = QFont::WeightResolved | QFont::UnderlineResolved;
  if ((current.resolveMask() & own) == own && current.weight() == QFont::Bold &&
      current.underline() == daylightInEffect)
    return;
  QFont font = label->font();
  font.setBold(true);
  font.setUnderline(daylightInEffect);
  label->setFont(font);
}

} // namespace

void TForm1::ConnectWorldClockControls() {
  if (!WorldClockControlsConnected)
    WorldClockControlsConnected = Options().ConnectDegreesMinutesBox();
}

void TForm1::UpdateWorldLocations() {
  // The Options page is made after the world-clock pages; the first refresh, run
  // by the window's creation, wires its box.
  ConnectWorldClockControls();
  const QDate today = HomeToday();
  const int home = HomeFavouriteIndex;
  TWorldLocationsRun run;

  // The Sundial globe's menu: the eight names, home ticked.
  Sundial().NameFavouriteItems([this](int n) { return FavouriteTable.Entry(n).FavouriteLabel; },
                               home);

  // Distances from home, in the unit the labels name.
  const double unit = LibraryDistanceUnit(Settings().DistanceUnit());
  const QString unitText = DistanceUnitText(Settings().DistanceUnit());
  for (int n = 1; n <= FavouriteCount; ++n) {
    const TFavouriteEntry &entry = FavouriteTable.Entry(n);
    double distance = 0;
    AstroLibHandle().EarthDistance(&distance, HomeLocation.HomeLatitude, HomeLocation.HomeLongitude,
                                   entry.Latitude, entry.Longitude, unit);
    run.Favourites[n - 1].DistanceText = DistanceText(distance, Settings().DistanceUnit());
    run.Favourites[n - 1].UnitText = unitText;
  }

  // Sun and twilight times of today at each favourite, each on the place's
  // clock at its own instant.
  const int jan1 = CalJan1Weekday(today.year());
  const QDateTime now = HomeNow().toUTC();
  const int daylightType = HomeLocation.DaylightType;
  for (int n = 1; n <= FavouriteCount; ++n) {
    const TFavouriteEntry &entry = FavouriteTable.Entry(n);
    TFavouriteSunDay &day = FavouriteSunDays[n - 1];
    // The home's panel reads the home's clock, as every page does; any other
    // place keeps the offset its clock shows now, moved by each change its zone
    // or rule makes between now and the instant.
    const bool homeClock = n == home && HomeClockIsSet();
    const int offsetNow = int(std::lround((entry.ClockZone + (entry.InEffect ? 1 : 0)) * 3600));
    const int placeNow = PlaceUtcOffset(entry.Clock, daylightType, now);
    const std::function<int(const QDateTime &)> offsetAt = [&](const QDateTime &utc) {
      if (homeClock)
        return HomeTimeOf(utc).offsetFromUtc();
      return offsetNow + PlaceUtcOffset(entry.Clock, daylightType, utc) - placeNow;
    };
    const QDateTime start = QDateTime(today, QTime(0, 0), Qt::UTC)
                                .addSecs(-qint64(std::lround(entry.ZoneOffset * 3600)));
    const std::array<int, 3> offsets = {offsetAt(start), offsetAt(start.addSecs(12 * 3600)),
                                        offsetAt(start.addSecs(24 * 3600))};
    const bool known =
        day.Valid && day.Jan1Weekday == jan1 && day.Day == today.day() &&
        day.Month == today.month() && day.Year == today.year() && day.Latitude == entry.Latitude &&
        day.Longitude == entry.Longitude && day.Zone == entry.ZoneOffset &&
        day.Offsets == offsets && day.DaylightType == HomeLocation.DaylightType &&
        day.TwilightKind == TwilightKind && day.Hour24 == Settings().Use24HourClock();
    if (known) {
      // The fractions as LocationSunTimesOnClock writes them.
      LocationSunFractions.Take(n, day);
    } else {
      // The moment of the day that LocationSunTimesOnClock is given reaches only
      // the equation of time, which these texts do not show.
      const TLocationSunTexts texts =
          LocationSunTimesOnClock(jan1, today.day(), today.month(), today.year(), entry.Latitude,
                                  entry.Longitude, entry.ZoneOffset, offsetAt, 2, n);
      day = {true,
             jan1,
             today.day(),
             today.month(),
             today.year(),
             entry.Latitude,
             entry.Longitude,
             entry.ZoneOffset,
             offsets,
             HomeLocation.DaylightType,
             TwilightKind,
             Settings().Use24HourClock(),
             texts.SunText,
             texts.TwilightText,
             texts.SunriseFraction,
             texts.SunsetFraction,
             texts.TwilightStartFraction,
             texts.TwilightEndFraction,
             texts.TwilightStartValid,
             texts.TwilightEndValid};
    }
    // A twilight that has no start (it began before midnight) or no end (it runs
    // past midnight) lasts to the day's edge, rather than keeping an old time.
    if (!day.TwilightStartValid)
      LocationSunFractions.TwilightStart[n] = 0.0;
    if (!day.TwilightEndValid)
      LocationSunFractions.TwilightEnd[n] = 1.0;
    run.Favourites[n - 1].SunText = day.SunText;
    run.Favourites[n - 1].TwilightText = day.TwilightText;
  }

  // The labels.
  for (int n = 1; n <= FavouriteCount; ++n) {
    const TFavouriteEntry &entry = FavouriteTable.Entry(n);
    TWorldLocationTexts &texts = run.Favourites[n - 1];
    texts.PositionText = PositionText(entry, Settings().ShowDegreesMinutes());
    const TFavouriteControls c = FavouriteControls(*this, n);
    // The clocks replace the difference and the Sundial zone lines when they run.
    SetText(c.Difference, texts.SunText);
    SetText(c.SundialRiseSet, texts.SunText);
    SetText(c.City, entry.FavouriteLabel);
    SetText(c.SundialCity, entry.FavouriteLabel);
    SetText(c.Location, texts.PositionText);
    SetText(c.SundialTwilight, texts.TwilightText);
    const QString zone = ZoneAndDistanceText(entry.ZoneOffsetText, texts.DistanceText, unitText);
    SetText(c.ZoneDistance, zone);
    SetText(c.SundialZone, zone);
    SetText(c.ClocksCity, entry.FavouriteLabel);
    if (c.SundialPanel)
      c.SundialPanel->setToolTip(texts.TwilightText.isEmpty()
                                     ? texts.SunText
                                     : texts.SunText + QStringLiteral("\n") + texts.TwilightText);
  }

  // The compare-locations window.
  ShowCompareLocations(run);
}

int TForm1::HighlightLocation(int n, int hours, int minutes) {
  if (n < 1 || n > FavouriteCount)
    return DayPartNight;
  const TSunFractions sun{LocationSunFractions.Sunrise[n], LocationSunFractions.Sunset[n],
                          LocationSunFractions.TwilightStart[n],
                          LocationSunFractions.TwilightEnd[n]};
  const TDayPart part = DayPartOf(hours, minutes, sun);
  const TDayPartColours colours = DayPartColours(part, n == HomeFavouriteIndex);
  const bool inEffect = FavouriteTable.Entry(n).InEffect;
  const TFavouriteControls c = FavouriteControls(*this, n);

  SetBackground(c.LocationShape, colours.Background);
  for (QLabel *label : {c.City, c.Location, c.ZoneDistance, c.Difference, c.DateTime})
    SetTextColour(label, colours.Text);
  for (QLabel *name : {c.City, c.SundialCity, c.ClocksCity})
    SetNameStyle(name, inEffect);
  SetBackground(c.SundialPanel, colours.Background);
  for (QLabel *label :
       {c.SundialCity, c.SundialTwilight, c.SundialZone, c.SundialRiseSet, c.SundialTime}) {
    SetTextColour(label, colours.Text);
    SetBackground(label, colours.Background);
  }
  SetBackground(c.ClocksShapeA, colours.Background);
  SetBackground(c.ClocksShapeB, colours.Background);
  for (QLabel *label : {c.ClocksCity, c.ClocksTime, c.ClocksDate, c.ClocksZone})
    SetTextColour(label, colours.Text);
  return part;
}

void TForm1::DMS_CheckBoxClick() {
  if (const std::optional<bool> ticked = Options().DegreesMinutesTicked())
    Settings().SetShowDegreesMinutes(*ticked);
  // The box is connected to the user's clicks only, so the start-up, which sets it
  // from the stored setting, never gets here.
  UpdateWorldLocations();

  const TFavouriteEntry &home = FavouriteTable.Entry(HomeFavouriteIndex);
  const QString caption = AfterUseHomeCaption(home, Settings().ShowDegreesMinutes());
  const QString withDaylight = CaptionWithDaylight(caption, home.InEffect);
  Calendar().ShowHomeLine(withDaylight);
  Moon().ShowHomeCaption(withDaylight);
  Astronomy().SetLineCaption(TAstronomyPage::TLine::HomeCaption, withDaylight);
  Planets().ShowHomeCaption(withDaylight);
  Home().Update([&](THomeLocation &h) {
    h.HomeLocationText = LeftCharacters(withDaylight, 255);
    h.HomeLocationZoneText = LeftCharacters(caption, 255);
  });

  const auto coordinate = [this](double value) {
    return Settings().ShowDegreesMinutes() ? DegreesMinutesText(value) : TwoDecimalText(value);
  };
  Location().ShowCoordinates(coordinate(HomeLocation.HomeLatitude),
                             coordinate(HomeLocation.HomeLongitude));
}

bool TOptionsPage::ConnectDegreesMinutesBox() {
  if (!DMS_CheckBox)
    return false;
  // The user's clicks only: the start-up sets the box from the stored setting
  // without refreshing the locations.
  ConnectGuarded(DMS_CheckBox, &QCheckBox::clicked, &Form, [this] { Form.DMS_CheckBoxClick(); });
  return true;
}

std::optional<bool> TOptionsPage::DegreesMinutesTicked() const {
  if (!DMS_CheckBox)
    return std::nullopt;
  return DMS_CheckBox->isChecked();
}
