// The Chinese calendar by the modern astronomical rules (winter solstice in the
// eleventh month, the first month without a major term in a thirteen-month year is
// the leap month), as set out in E. M. Reingold and N. Dershowitz, "Calendrical
// Calculations", on the astronomy unit's Sun and new moons.
#include "organiser/ChineseCalendar.h"

#include "astronomy/ah_math.h"
#include "calendar/DateTime.h"

#include <cmath>
#include <optional>

namespace {
constexpr long double kSynodicMonth = 29.530589L;
// Solar terms converge to this many degrees; each step moves the estimate by about
// the remaining angle in days, so a dozen steps are plenty.
constexpr long double kTermTolerance = 3e-10L;
constexpr int kMaxTermSteps = 60;
// A major term or a new moon is never more than two calendar months away from the
// month the walk starts in.
constexpr int kMaxMonthSteps = 16;

[[noreturn]] void OutOfRange() {
  throw E_OutOfAlgorithmRange("Out of range of the algorithm");
}

int YearOf(TDateTime t) {
  return DecodeCalendarDate(t).Year;
}

TDateTime ChinaOffset(TDateTime t) {
  return YearOf(t) >= 1929 ? 1.0 / 3.0 : 0.32337962962962963;
}

long double AngleDifference(long double a, long double b) {
  long double d = PutIn360(a - b);
  if (d > 180)
    d -= 360;
  return d;
}

int MajorTermIndex(int month) {
  return (2 * month + 18) % 24;
}

long double Nearest(long double x) {
  return RoundHalfEven(x);
}

TDateTime Required(std::optional<TDateTime> t) {
  if (!t)
    OutOfRange();
  return *t;
}
} // namespace

TDateTime UniversalToChinaTime(TDateTime t) {
  return t + ChinaOffset(t);
}

TDateTime ChinaToUniversalTime(TDateTime t) {
  return t - ChinaOffset(t);
}

int32_t ChinaDayNumber(TDateTime chinaTime) {
  if (!std::isfinite(chinaTime))
    OutOfRange();
  return static_cast<int32_t>(std::trunc(chinaTime));
}

TDateTime SolarTermDate(int Year, int Term) {
  const long double b = Term * 15.218424583333333L + 31 + 28 + 21;
  // 1 January in the platform's proleptic Gregorian reckoning.
  const int estimateYear = b > 365 ? Year - 1 : Year;
  TDateTime january1 = 0;
  if (!TryEncodeDate(estimateYear, 1, 1, january1))
    OutOfRange();
  long double r = b + january1;
  const long double c = 15.0L * Term;
  long double lambda = SunPosition(static_cast<TDateTime>(r)).Longitude;
  for (int step = 0; std::fabs(AngleDifference(c, lambda)) > kTermTolerance; ++step) {
    if (step == kMaxTermSteps || !std::isfinite(lambda))
      break;
    r += 58 * SinDeg(c - lambda);
    lambda = SunPosition(static_cast<TDateTime>(r)).Longitude;
  }
  return static_cast<TDateTime>(r);
}

TDateTime NextMajorTerm(TDateTime t) {
  const TCalendarDate d = DecodeCalendarDate(t);
  int year = d.Year, month = d.Month;
  for (int step = 0; step < kMaxMonthSteps; ++step) {
    const TDateTime r = SolarTermDate(year, MajorTermIndex(month));
    if (++month > 12) {
      ++year;
      month = 1;
    }
    if (t <= r)
      return r;
  }
  OutOfRange();
}

TDateTime LastMajorTerm(TDateTime t) {
  const TCalendarDate d = DecodeCalendarDate(t);
  int year = d.Year, month = d.Month;
  for (int step = 0; step < kMaxMonthSteps; ++step) {
    const TDateTime r = SolarTermDate(year, MajorTermIndex(month));
    if (--month < 1) {
      --year;
      month = 12;
    }
    if (r < t)
      return r;
  }
  OutOfRange();
}

int32_t ChinaLastNewMoon(int32_t day) {
  return ChinaDayNumber(UniversalToChinaTime(Required(LastNewMoon(ChinaToUniversalTime(day)))));
}

int32_t ChinaNextNewMoon(int32_t day) {
  return ChinaDayNumber(UniversalToChinaTime(Required(NextNewMoon(ChinaToUniversalTime(day)))));
}

int32_t ChinaNextMajorTerm(int32_t day) {
  return ChinaDayNumber(UniversalToChinaTime(NextMajorTerm(ChinaToUniversalTime(day))));
}

int32_t ChinaLastMajorTerm(int32_t day) {
  return ChinaDayNumber(UniversalToChinaTime(LastMajorTerm(ChinaToUniversalTime(day))));
}

bool MonthWithoutMajorTerm(int32_t d) {
  return ChinaLastMajorTerm(d) == ChinaLastMajorTerm(ChinaNextNewMoon(d + 2));
}

bool AnyMonthWithoutMajorTerm(int32_t a, int32_t b) {
  // Walks back one month at a time from a to b; every step goes back a whole
  // lunation, so the walk is as long as the months between them.
  if (a > b && AnyMonthWithoutMajorTerm(ChinaLastNewMoon(a - 1), b))
    return true;
  return MonthWithoutMajorTerm(a);
}

int32_t ChineseNewYear(int Year) {
  const int32_t s1 = ChinaNextMajorTerm(
      static_cast<int32_t>(EncodeCalendarDate(static_cast<uint16_t>(Year - 1), 12, 15)));
  const int32_t s2 = ChinaNextMajorTerm(
      static_cast<int32_t>(EncodeCalendarDate(static_cast<uint16_t>(Year), 12, 15)));
  const int32_t m1 = ChinaNextNewMoon(s1 + 1);
  const int32_t m2 = ChinaNextNewMoon(m1 + 4);
  const int32_t m11 = ChinaLastNewMoon(s2 + 1);
  if (Nearest((m11 - m1) / kSynodicMonth) == 12 &&
      (MonthWithoutMajorTerm(m1) || MonthWithoutMajorTerm(m2)))
    return ChinaNextNewMoon(m2 + 1);
  return m2;
}

TChineseDate ChineseDate(TDateTime t) {
  TChineseDate r;
  const int Y = YearOf(t);
  const auto x = static_cast<int32_t>(std::trunc(t));
  auto solstice = [](int year) {
    return ChinaNextMajorTerm(
        static_cast<int32_t>(EncodeCalendarDate(static_cast<uint16_t>(year), 12, 15)));
  };
  const int32_t w0 = solstice(Y - 1), w1 = solstice(Y), w2 = solstice(Y + 1);
  int32_t m1 = 0, m11 = 0;
  if (w0 > x || x >= w1) {
    m1 = ChinaNextNewMoon(w1 + 1);
    m11 = ChinaLastNewMoon(w2 + 1);
  } else {
    m1 = ChinaNextNewMoon(w0 + 1);
    m11 = ChinaLastNewMoon(w1 + 1);
  }
  const int32_t mx = ChinaLastNewMoon(x + 1);
  r.LeapYear = Nearest((m11 - m1) / kSynodicMonth) == 12;
  int month = static_cast<int>(Nearest((mx - m1) / kSynodicMonth));
  r.LeapMonth = r.LeapYear && MonthWithoutMajorTerm(mx) &&
                !AnyMonthWithoutMajorTerm(ChinaLastNewMoon(mx), m1);
  if (r.LeapYear && (AnyMonthWithoutMajorTerm(mx, m1) || r.LeapMonth))
    --month;
  r.Month = AdjustedMod(month, 12);
  r.Day = static_cast<int32_t>(Nearest(static_cast<long double>(x) - mx + 1));
  r.N = Y + 2636;
  if (r.Month < 11 || EncodeCalendarDate(static_cast<uint16_t>(Y), 7, 1) < x)
    ++r.N;
  r.Cycle = (r.N - 1) / 60 + 1;
  r.Year = AdjustedMod(r.N, 60);
  r.YearBranch = static_cast<uint8_t>((r.Year - 1) % 12);
  r.YearStem = static_cast<uint8_t>((r.Year - 1) % 10);
  const int v = AdjustedMod(static_cast<int>(Nearest(x - Epoch2000 - 6)), 60);
  r.DayBranch = static_cast<uint8_t>(v % 12);
  r.DayStem = static_cast<uint8_t>(v % 10);
  const int w =
      AdjustedMod(static_cast<int>(Nearest((mx - Epoch1999 - 13) / kSynodicMonth)) + 1, 60);
  r.MonthBranch = static_cast<uint8_t>(w % 12);
  r.MonthStem = static_cast<uint8_t>(w % 10);
  return r;
}
