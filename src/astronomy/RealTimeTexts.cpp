/*
 * Builds the text lines of the real-time sun and moon readout and of the day view's twilight from
 * values computed elsewhere. Twilight ends go through TwilightEndText, either from plain clock
 * hours or from instants moved onto the home's clock, and the resulting TTwilightTimes feeds
 * DayViewTwilightText and TwilightStartEndText. RefineApsis narrows a distance extreme in two
 * halving stages. FindComingEclipse walks lunations through a caller's search and clock
 * conversion, and EclipseText and ApsisText format what they find through MomentText. The
 * remaining routines join fixed labels with FixedText numbers, and no state is kept between calls
 * except the function-local label arrays.
 */
#include "astronomy/RealTimeTexts.h"

#include "astronomy/AstroTexts.h"
#include "astronomy/SunMoonTexts.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/DateTime.h"
#include "calendar/FormatDateTime.h"
#include "platform/HomeClock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Kilometres in one astronomical unit; the distance converters below multiply or divide by it.
constexpr double kKmPerAU = 149600000.0;
constexpr double kMilesPerKm = 0.6214;
constexpr double kEarthRadiusKm = 6378.14;

// Reads Moment through JulianDayToDateTime, then formats date and time separately around " at ".
// Any std::exception from the conversion or formatting gives "N/A" instead of propagating.
QString MomentText(const QString &DatePattern, bool Use24Hour, TDateTime Moment) {
  try {
    const TDateTime shown = JulianDayToDateTime(Moment);
    const QString time = Use24Hour ? QStringLiteral("hh:nn") : QStringLiteral("h:nn am/pm");
    return FormatDateTime(DatePattern, shown) + QStringLiteral(" at ") +
           FormatDateTime(time, shown);
  } catch (const std::exception &) {
    return QStringLiteral("N/A");
  }
}

} // namespace

TTwilightTimes TwilightTimes(double RiseHours, double SetHours, double Length, bool Use24Hour) {
  TTwilightTimes t;
  // A zero, NaN or infinite length leaves None true and both texts empty, which the text routines
  // below read as "N/A".
  if (Length == 0 || !std::isfinite(Length))
    return t;
  t.None = false;
  // With a rise at 6.5 h and a length of 1.2 h, 5.3 h goes to TwilightEndText. That call fills
  // StartValid and StartFraction by reference, and true marks the value as the start.
  t.Start = TwilightEndText(RiseHours - Length, true, Use24Hour, t.StartValid, t.StartFraction);
  t.End = TwilightEndText(SetHours + Length, false, Use24Hour, t.EndValid, t.EndFraction);
  return t;
}

TTwilightTimes TwilightTimesOnHomeClock(const QDate &Date, const QDateTime &RiseInstant,
                                        const QDateTime &SetInstant, double RiseHours,
                                        double SetHours, double Length, bool Use24Hour) {
  TTwilightTimes t;
  if (Length == 0 || !std::isfinite(Length))
    return t;
  t.None = false;
  // Hours from the date's midnight on the home's clock (below 0 or from 24 on
  // another date).
  const auto clockHours = [&](const QDateTime &instant, double hours, double otherwise) {
    // Without a valid instant or date, the plain clock hours given by the caller are used.
    if (!instant.isValid() || !Date.isValid())
      return otherwise;
    // The twilight length is moved onto the instant in whole milliseconds: a length of 1.5 h
    // before a rise adds -5400000 ms.
    const QDateTime wall = HomeTimeOf(instant.addMSecs(qint64(std::llround(hours * 3600000.0))));
    // An end read at 23:30 on the day before Date gives -1 * 24 + 23.5 = -0.5. So values below 0
    // or from 24 on fall outside the date, which TwilightEndText receives as such.
    return Date.daysTo(wall.date()) * 24.0 + wall.time().msecsSinceStartOfDay() / 3600000.0;
  };
  t.Start = TwilightEndText(clockHours(RiseInstant, -Length, RiseHours - Length), true, Use24Hour,
                            t.StartValid, t.StartFraction);
  t.End = TwilightEndText(clockHours(SetInstant, Length, SetHours + Length), false, Use24Hour,
                          t.EndValid, t.EndFraction);
  return t;
}

QString DayViewTwilightText(const TTwilightTimes &Times) {
  if (Times.None)
    return QStringLiteral("Twilight: N/A");
  return QStringLiteral("Twilight: ") + Times.Start + QStringLiteral(", ") + Times.End;
}

QString TwilightStartEndText(const TTwilightTimes &Times, int TwilightKind,
                             const QString &KindText) {
  if (Times.None)
    return QStringLiteral("Twilight Start: N/A, Twilight End: N/A");
  static const std::array<QString, 3> kinds = {QStringLiteral("Civil Twilight: "),
                                               QStringLiteral("Nautical Twilight: "),
                                               QStringLiteral("Astronomical Twilight: ")};
  // A kind outside 0..2 falls back to the civil label rather than indexing past the array.
  const QString kind = kinds[TwilightKind >= 0 && TwilightKind <= 2 ? TwilightKind : 0];
  return QStringLiteral("Twilight Start: ") + Times.Start + QStringLiteral(", ") + kind + KindText +
         QStringLiteral(", Twilight End: ") + Times.End;
}

QString FixedText(double Value, int Width, int Decimals) {
  // A positive width right-aligns with spaces, and the text is never cut, so wider numbers simply
  // run longer.
  return QStringLiteral("%1").arg(Value, Width, 'f', Decimals);
}

QString EquationOfTimeText(double Hours) {
  const double minutes = Hours * 60.0;
  // Hours -0.0514 give minutes -3.084, so m is -3. The remainder -0.084 * 60 = -5.04 is truncated
  // and made absolute, giving s = 5 and the text "-3 mins 5 secs".
  const int m = static_cast<int>(std::trunc(minutes));
  const int s = static_cast<int>(std::trunc(std::fabs((minutes - m) * 60.0)));
  return QStringLiteral(", Time Eq: ") + QString::number(m) +
         (std::abs(m) == 1 ? QStringLiteral(" min ") : QStringLiteral(" mins ")) +
         QString::number(s) + (s == 1 ? QStringLiteral(" sec") : QStringLiteral(" secs"));
}

double SunDistanceInUnit(double AU, int DistanceUnit) {
  // Any unit other than the three named constants falls to the default branch and is read as
  // miles.
  switch (DistanceUnit) {
  case kDistanceKilometres:
    return AU * kKmPerAU;
  case kDistanceEarthRadii:
    return AU * kKmPerAU / kEarthRadiusKm;
  case kDistanceAstronomicalUnits:
    return AU;
  default:
    // The Sun's distance reaches miles through kilometres: AU * km per AU * miles per km.
    return AU * kKmPerAU * kMilesPerKm;
  }
}

double MoonDistanceInUnit(double Km, int DistanceUnit) {
  switch (DistanceUnit) {
  case kDistanceKilometres:
    return Km;
  case kDistanceEarthRadii:
    return Km / kEarthRadiusKm;
  case kDistanceAstronomicalUnits:
    return Km / kKmPerAU;
  default:
    return Km * kMilesPerKm;
  }
}

QString EventDateTimeText(bool Use24Hour, TDateTime Moment) {
  return MomentText(QStringLiteral("dddd, d mmmm yyyy"), Use24Hour, Moment);
}

TDateTime RefineApsis(const std::function<double(TDateTime)> &Distance, TDateTime T0,
                      bool Greatest) {
  // Greatest flips the comparison, so the same search climbs to a maximum or descends to a
  // minimum.
  const auto better = [Greatest](double d, double best) { return Greatest ? d > best : d < best; };
  // The scan takes steps while the distance keeps improving and stops at the
  // first step whose next one is no better. Around one extreme, "the next step is
  // no better" turns from false to true once, so halving finds the same step in
  // about 2·log2(limit) distances instead of one per step; the steps' moments are
  // added up one by one as the scan would.
  const auto search = [&](TDateTime from, double step, int limit, TDateTime fallback) {
    // Every step's moment is laid out in advance, so the halving can jump to any index and still
    // see the scan's accumulated value.
    std::vector<TDateTime> moments(static_cast<std::size_t>(limit));
    TDateTime t = from;
    for (int k = 0; k < limit; ++k, t += step)
      moments[k] = t;
    // Distances are filled in only on first use and cached, so each moment is evaluated at most
    // once per stage.
    std::vector<double> known(static_cast<std::size_t>(limit), std::nan(""));
    std::vector<bool> have(static_cast<std::size_t>(limit), false);
    const auto at = [&](int k) {
      if (!have[k]) {
        known[k] = Distance(moments[k]);
        have[k] = true;
      }
      return known[k];
    };
    // The first step must improve on the scan's starting value.
    if (!better(at(0), Greatest ? 0.0 : 900000000.0))
      return fallback;
    // Invariant: the step at lo improves on the one before it. If every step keeps improving, lo
    // ends at limit - 1, the last step in the window.
    int lo = 0, hi = limit - 1; // the answer lies in [lo, hi]
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      // When step mid + 1 still improves on mid, the stopping step lies beyond mid; otherwise mid
      // itself may be where the scan stops.
      if (better(at(mid + 1), at(mid)))
        lo = mid + 1;
      else
        hi = mid;
    }
    return moments[lo];
  };
  // The first stage scans 120 hourly steps, five days starting two days before T0's date, and
  // falls back to T0 itself. The second stage scans 180 one-minute steps, three hours starting an
  // hour before the hourly result, and falls back to that result.
  const TDateTime hourly = search(std::floor(T0) - 2.0, 1.0 / 24.0, 120, T0);
  return search(hourly - 1.0 / 24.0, 1.0 / 1440.0, 180, hourly);
}

TDateTime HomeClockTimeAt(TDateTime Ut) {
  // The value's date and time as they stand: a local reading would move one the
  // PC's clock skips.
  const QDateTime wall = HomeTimeOf(QDateTime(DateTimeToQDate(Ut), DateTimeToQTime(Ut), Qt::UTC));
  // When the conversion yields no valid reading, the universal time is returned unchanged.
  if (!wall.isValid())
    return Ut;
  // The wall reading is rewrapped as UTC so that QDateTimeToDateTime takes its fields without
  // applying a further zone shift.
  return QDateTimeToDateTime(QDateTime(wall.date(), wall.time(), Qt::UTC));
}

QString ApsisText(const QString &Name, std::optional<TDateTime> Moment, bool Use24Hour,
                  const QString &DistanceText) {
  const QString head = QStringLiteral("Next ") + Name + QStringLiteral(": ");
  if (!Moment)
    return head + QStringLiteral("N/A");
  return head + MomentText(QStringLiteral("ddd, d mmmm yyyy"), Use24Hour, *Moment) +
         QStringLiteral(", Distance: ") + DistanceText;
}

// Eclipses come about every six months; kEclipseSearchSteps steps of 28 days or
// more cover more than nine years, far past the next eclipse of either kind.
std::optional<TComingEclipse> FindComingEclipse(bool Solar, TDateTime Today,
                                                const TUtToClock &ToClock,
                                                const TEclipseSearch &Search) {
  int year = 0, month = 0, day = 0;
  DecodeDate(Today, year, month, day);
  // The walk starts at 1 January of Today's year, so eclipses from earlier in the year are found
  // first and then skipped by the day check.
  TDateTime t = EncodeDate(year, 1, 1);
  const TDateTime today = std::floor(Today);
  for (int step = 0; step < kEclipseSearchSteps; ++step) {
    // Search takes t by reference and moves it to the lunation's time, so each next step of 28
    // days starts from that lunation.
    t += 28.0;
    const std::optional<TEclipseKind> kind = Search(t, Solar);
    // An empty answer means t is out of range, and the whole search ends without a result.
    if (!kind)
      return std::nullopt;
    // Solar kinds 1..6 all count. For the Moon only the partial, total and penumbral kinds count.
    const bool wanted = Solar ? (*kind >= 1 && *kind <= 6)
                              : (*kind == ekPartial || *kind == ekTotal || *kind == ekPenumbral);
    if (!wanted)
      continue;
    const TDateTime local = ToClock(t);
    // Whole days between the clock date of the eclipse and Today's date. A negative count is an
    // eclipse already past, and the walk continues.
    const int days = static_cast<int>(std::floor(local) - today);
    if (days < 0)
      continue;
    return TComingEclipse{static_cast<int>(*kind), local, days};
  }
  return std::nullopt;
}

QString EclipseText(bool Solar, const std::optional<TComingEclipse> &Eclipse, bool Use24Hour) {
  if (!Eclipse)
    return Solar ? QStringLiteral("Solar Eclipse: N/A") : QStringLiteral("Lunar Eclipse: N/A");
  static const std::array<QString, 7> solar = {QStringLiteral("Solar Eclipse: "),
                                               QStringLiteral("Partial Solar Eclipse: "),
                                               QStringLiteral("Non-Central Solar Eclipse: "),
                                               QStringLiteral("Annular Solar Eclipse: "),
                                               QStringLiteral("Circular Total Solar Eclipse: "),
                                               QStringLiteral("Total Solar Eclipse: "),
                                               QStringLiteral("Half Shadow Solar Eclipse: ")};
  static const std::array<QString, 7> lunar = {
      QStringLiteral("Lunar Eclipse: "),          QStringLiteral("Partial Lunar Eclipse: "),
      QStringLiteral("Lunar Eclipse: "),          QStringLiteral("Lunar Eclipse: "),
      QStringLiteral("Lunar Eclipse: "),          QStringLiteral("Total Lunar Eclipse: "),
      QStringLiteral("Penumbral Lunar Eclipse: ")};
  // An out-of-range kind shows the plain heading at index 0.
  const int kind = Eclipse->Kind >= 0 && Eclipse->Kind <= 6 ? Eclipse->Kind : 0;
  QString days;
  // Zero days reads "Today", one day is singular, and any other count is plural.
  if (Eclipse->Days == 0)
    days = QStringLiteral(" (Today)");
  else if (Eclipse->Days == 1)
    days = QStringLiteral(" (1 day)");
  else
    days = QStringLiteral(" (") + QString::number(Eclipse->Days) + QStringLiteral(" days)");
  return (Solar ? solar : lunar)[kind] + EventDateTimeText(Use24Hour, Eclipse->Moment) + days;
}

QString WeekAndDayCountText(int Day, int Month, int Year, bool WeekStartsSunday) {
  int jan1 = 0, start = 0, daysInMonth = 0, firstShown = 0, previousLength = 0;
  std::array<int, 6> weeks{};
  CalMonthGridInfo(Month, Year, WeekStartsSunday, jan1, start, daysInMonth, firstShown,
                   previousLength, weeks);
  // With Sunday-first weeks the grid has one more leading cell than start gives.
  const int leading = WeekStartsSunday ? start + 1 : start;
  // With Day 10 and 3 leading cells, (10 + 3 - 1) / 7 = 1, the second row. The clamp keeps the row
  // within the six entries of weeks.
  const int row = std::clamp((Day + leading - 1) / 7, 0, 5);
  const int doy = CalDayOfYear(Day, Month, Year);
  QString sign;
  // StarSignName fills sign by reference from the year and day of year.
  StarSignName(Year, doy, sign);
  return QStringLiteral("Week: ") + QString::number(weeks[row]) + QStringLiteral(", Days Gone: ") +
         QString::number(doy) + QStringLiteral(", Days Left: ") +
         QString::number(CalDaysLeftInYear(doy, Year)) + QStringLiteral("; Star Sign: ") + sign;
}

QString AzimuthCompassText(double Azimuth) {
  return FixedText(Azimuth, 3, 1) + QStringLiteral("° ") + CompassPointName(Azimuth);
}

QString AltitudeTrendText(double Altitude, bool Up) {
  return FixedText(Altitude, 3, 1) + QStringLiteral("° ") +
         (Up ? QStringLiteral("Up") : QStringLiteral("Down"));
}

QString SkyPositionText(const QString &Body, double Azimuth, double Altitude, bool Up) {
  return Body + QStringLiteral("'s Azimuth: ") + AzimuthCompassText(Azimuth) +
         QStringLiteral(", ") + Body + QStringLiteral("'s Altitude: ") + FixedText(Altitude, 3, 1) +
         QStringLiteral("° (") + (Up ? QStringLiteral("Up") : QStringLiteral("Down")) +
         QStringLiteral(")");
}

QString MiniViewPositionText(double SunAzimuth, double SunAltitude, double MoonAzimuth,
                             double MoonAltitude) {
  return QStringLiteral("Az: ") + FixedText(SunAzimuth, 3, 1) + QStringLiteral("°, Alt: ") +
         FixedText(SunAltitude, 3, 1) + QStringLiteral("°, MAz: ") + FixedText(MoonAzimuth, 3, 1) +
         QStringLiteral("°, MAlt: ") + FixedText(MoonAltitude, 3, 1) + QStringLiteral("°");
}

QString IlluminationText(double LitPercent, double Tilt) {
  return QStringLiteral("Moon's Illuminated Fraction: ") + FixedText(LitPercent, 3, 2) +
         QStringLiteral("%, Moon's Angle Of Tilt: ") + FixedText(Tilt, 3, 2) + QStringLiteral("°");
}

double TiltBelow360(double Tilt) {
  // One turn is taken off only when the tilt is above 360; exactly 360 is kept.
  return Tilt > 360.0 ? Tilt - 360.0 : Tilt;
}

namespace {
QString TransitAltitude(const QString &Head, double Altitude) {
  // The parenthesised figure is the constant 180.0 in the same 3.1 format as the altitude.
  return Head + FixedText(Altitude, 3, 1) + QStringLiteral("° (") + FixedText(180.0, 3, 1) +
         QStringLiteral("°)");
}
} // namespace

QString SunTransitAltitudeText(std::optional<double> Altitude) {
  // Without an altitude the Sun's line is empty, whereas the Moon's line reads "N/A".
  return Altitude ? TransitAltitude(QStringLiteral("Sun's Altitude at Transit: "), *Altitude)
                  : QString();
}

QString MoonTransitAltitudeText(std::optional<double> Altitude) {
  return Altitude ? TransitAltitude(QStringLiteral("Moon's Altitude at Transit: "), *Altitude)
                  : QStringLiteral("Altitude at Transit: N/A");
}

QString SunRiseSetAzimuthText(bool NoRiseOrSet, double RiseAzimuth, double SetAzimuth) {
  if (NoRiseOrSet)
    return QStringLiteral("Azimuth at rise: N/A, Azimuth at set: N/A");
  return QStringLiteral("Azimuth at rise: ") + AzimuthCompassText(RiseAzimuth) +
         QStringLiteral(", Azimuth at set: ") + AzimuthCompassText(SetAzimuth);
}

QString MoonRiseSetAzimuthText(int Status, std::optional<double> FirstAzimuth,
                               std::optional<double> SecondAzimuth) {
  // Status 1 gives both "N/A" whatever azimuths are passed.
  if (Status == 1)
    return QStringLiteral("Azimuth at rise: N/A, Azimuth at set: N/A");
  const auto azimuth = [](std::optional<double> a) {
    return a ? AzimuthCompassText(*a) : QStringLiteral("N/A");
  };
  // Under status 2 or 4 the first azimuth is labelled as the set; under any other status it is
  // labelled as the rise.
  const bool setFirst = Status == 2 || Status == 4;
  return (setFirst ? QStringLiteral("Azimuth at set: ") : QStringLiteral("Azimuth at rise: ")) +
         azimuth(FirstAzimuth) +
         (setFirst ? QStringLiteral(", Azimuth at rise: ") : QStringLiteral(", Azimuth at set: ")) +
         azimuth(SecondAzimuth);
}

QString SunConstantLongText(bool Above) {
  return Above ? QStringLiteral("The Sun is constantly above the horizon!")
               : QStringLiteral("The Sun is constantly below the horizon!");
}

QString SunConstantShortText(bool Above) {
  return Above ? QStringLiteral("Sun constantly above the horizon!")
               : QStringLiteral("Sun constantly below the horizon!");
}

QString SunRiseTransitSetText(const QString &Rise, const QString &Transit, const QString &Set,
                              const QString &LibraryNote) {
  return QStringLiteral("Sunrise: ") + Rise + QStringLiteral(", Transit: ") + Transit +
         QStringLiteral(" ") + LibraryNote + QStringLiteral(", Sunset: ") + Set;
}

QString RealTimeDistanceText(double NowJD, const QString &SunText, const QString &MoonText) {
  // The Julian day is written with six decimals, at least seven characters wide.
  return QStringLiteral("JD: ") + FixedText(NowJD, 7, 6) + QStringLiteral(", Sun: ") + SunText +
         QStringLiteral(", Moon: ") + MoonText;
}
