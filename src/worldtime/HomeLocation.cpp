/*
 * Turns a home's stored lines into how its clock runs and what its captions say. HomeRule and
 * HomePlaceClock rebuild the rule and the clock from THomeLocation's own fields, so
 * ApplyHomeRecord fills HomeTimeZone, HomeZone and both rule arrays before it asks HomePlaceClock
 * for the clock. ApplyHomeRecord then takes the daylight-saving window and the present state from
 * the zone when one was found, else from the record's rule, and writes the globe marker and both
 * captions. The caption builders only join texts; the 255-character cut is made in
 * ApplyHomeRecord.
 */
#include "worldtime/HomeLocation.h"

#include "calendar/DaylightSaving.h"
#include "platform/Cp1252.h"
#include "worldtime/LocationTexts.h"

#include <cmath>

namespace {
// The captions are short texts.
constexpr qsizetype kShortTextLength = 255;
} // namespace

TDaylightSavingRule HomeRule(const THomeLocation &home) {
  return {home.DstStartRule[0], home.DstStartRule[1], home.DstStartRule[2],
          home.DstEndRule[0],   home.DstEndRule[1],   home.DstEndRule[2]};
}

TPlaceClock HomePlaceClock(const THomeLocation &home) {
  TPlaceClock clock;
  // Hours become whole seconds, rounded to the nearest: +5.5 gives 19800, -3.5 gives -12600.
  clock.StandardSeconds = int(std::lround(home.HomeTimeZone * 3600));
  clock.Zone = home.HomeZone;
  // A home without daylight saving holds an empty rule, which names no window.
  clock.KeepsDaylightSaving = true;
  clock.Rule = HomeRule(home);
  // The change hour follows the country line of HomeRecord, not of any record passed to
  // ApplyHomeRecord.
  clock.ChangeHour = ChangeHourFor(clock.Rule, home.HomeRecord[LocationLine::Country]);
  return clock;
}

QString StartUpHomeCaption(const TLocationRecord &record, const TTimeZoneList &zones,
                           bool showDegreesMinutes) {
  using namespace LocationLine;
  return record[City] + QLatin1String(", ") + record[Country] + QLatin1String(" [") +
         CoordinateText(LocationLineDouble(record[Latitude]), showDegreesMinutes) +
         record[NorthSouth] + QLatin1String(", ") +
         CoordinateText(LocationLineDouble(record[Longitude]), showDegreesMinutes) +
         record[WestEast] + QLatin1String("], TZ: ") +
         zones.ZoneOffsetText(LocationLineInt(record[Zone]));
}

QString AfterUseHomeCaption(const TFavouriteEntry &favourite, bool showDegreesMinutes) {
  return favourite.FavouriteLabel + QLatin1String(" [") +
         (showDegreesMinutes ? favourite.DegreesMinutesText : favourite.DecimalText) +
         QLatin1String("], TZ: ") + favourite.ZoneOffsetText;
}

QString CaptionWithDaylight(const QString &caption, bool inEffect) {
  return caption + (inEffect ? QLatin1String(", DST: Active") : QLatin1String(", DST: Inactive"));
}

void ApplyHomeRecord(const TLocationRecord &record, const TTimeZoneList &zones,
                     const THomeApplyInput &input, THomeLocation &home, TSundialMarker &marker) {
  using namespace LocationLine;
  home.HomeLatitude = RecordLatitude(record);
  home.HomeLongitude = RecordLongitude(record);
  // The zone line holds an index into the zone list, and the list turns it into hours east of
  // Greenwich.
  home.HomeTimeZone = zones.ZoneOffset(LocationLineInt(record[Zone]));
  // A place without daylight saving has no rule, whatever its six lines hold, so
  // the day view's window for another year stays empty too.
  const TDaylightSavingRule rule =
      KeepsDaylightSaving(record) ? RuleFromRecord(record) : TDaylightSavingRule{};
  home.DstStartRule = {rule.StartOrdinal, rule.StartWeekday, rule.StartMonth};
  home.DstEndRule = {rule.EndOrdinal, rule.EndWeekday, rule.EndMonth};

  // Only the zone is taken from PlaceClockOf; an invalid zone sends the window and the present
  // state down the rule branch below.
  home.HomeZone = PlaceClockOf(record, zones).Zone;

  TDaylightWindow window;
  home.HomeDstActive = false;
  // With a zone, the window is asked for with kDaylightApplyWindow rather than home.DaylightType,
  // while the present state does go by DaylightType. With no zone and no daylight saving, neither
  // branch runs: the window keeps its default value and HomeDstActive stays false.
  if (home.HomeZone.isValid()) {
    const TPlaceClock clock = HomePlaceClock(home);
    window = PlaceDaylightWindow(clock, kDaylightApplyWindow, input.Year);
    home.HomeDstActive = PlaceSummerTimeAt(
        clock, home.DaylightType,
        ZoneReadingInstant(home.HomeZone, input.Year, input.Month, input.Day, input.Hour));
  } else if (KeepsDaylightSaving(record)) {
    window = DaylightWindowForYear(rule, input.Year);
    home.HomeDstActive =
        DaylightInEffect(window, home.DaylightType, input.Year, input.Month, input.Day, input.Hour);
  }
  // These two days feed the main timer's clock; the day view's window for another year comes from
  // HomeDaylightWindow instead.
  home.ClockDstStartDay = window.StartDay;
  home.ClockDstEndDay = window.EndDay;

  marker = {home.HomeLatitude, home.HomeLongitude, record[City]};

  QString caption;
  // The after-Use form needs the favourite's entry; with no entry given, the start-up form is
  // built even when AfterUse is asked for.
  if (input.CaptionForm == THomeCaptionForm::AfterUse && input.HomeFavourite)
    caption = AfterUseHomeCaption(*input.HomeFavourite, input.ShowDegreesMinutes);
  else
    caption = StartUpHomeCaption(record, zones, input.ShowDegreesMinutes);
  // Each caption is cut to 255 characters on its own, and the daylight suffix is added before the
  // cut, so an over-long caption loses its suffix first.
  home.HomeLocationZoneText = LeftCharacters(caption, kShortTextLength);
  home.HomeLocationText =
      LeftCharacters(CaptionWithDaylight(caption, home.HomeDstActive), kShortTextLength);
}

TDaylightWindow HomeDaylightWindow(const THomeLocation &home, int year) {
  // Unlike ApplyHomeRecord, this passes the home's own DaylightType, so a type of 2 or more gives
  // the switched-off window.
  return PlaceDaylightWindow(HomePlaceClock(home), home.DaylightType, year);
}
