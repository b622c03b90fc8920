// Passover by C. F. Gauss's formula for the date of Pesach (1802), with the
// correction terms for the postponement rules; the Jewish date by counting months
// from the New Year, 163 days after Passover.
#include "organiser/JewishCalendar.h"

#include "astronomy/ah_math.h"

#include <cmath>

namespace {
// Month lengths by index 1..13 (rows) and year type (columns).
constexpr int kMonthLengths[14][6] = {
    {0, 0, 0, 0, 0, 0},       {30, 30, 30, 30, 30, 30}, {29, 29, 29, 29, 29, 29},
    {30, 30, 30, 30, 30, 30}, {29, 29, 29, 29, 29, 29}, {30, 30, 30, 30, 30, 30},
    {29, 29, 29, 29, 29, 29}, {30, 30, 30, 30, 30, 30}, {29, 29, 30, 29, 29, 30},
    {29, 30, 30, 29, 30, 30}, {29, 29, 29, 29, 29, 29}, {30, 30, 30, 30, 30, 30},
    {29, 29, 29, 30, 30, 30}, {0, 0, 0, 29, 29, 29}};

constexpr long double kNewYearAfterPassover = 163;
} // namespace

int JewishMonthLength(int Month, int YearType) {
  if (Month < 1 || Month > 13 || YearType < 0 || YearType > 5)
    return 0;
  return kMonthLengths[Month][YearType];
}

TDateTime PesachDate(int Year) {
  if (Year < 359)
    throw E_OutOfAlgorithmRange("Out of range of the algorithm");
  const int S = Year >= 1583 ? (3 * (Year / 100) - 5) / 4 : 0;
  const int a = (12 * Year + 12) % 19;
  const int b = Year % 4;
  const long double Q =
      -1.904412361576L + 1.554241796621L * a + 0.25L * b - 0.003177794022L * Year + S;
  const long double wholeQ = std::trunc(Q);
  const int M = static_cast<int>(wholeQ);
  const long double m = Q - wholeQ;
  const int j = (M + 3 * Year + 5 * b + 2 - S) % 7;
  int D = M + 22;
  if (j == 2 || j == 4 || j == 6)
    D = M + 23;
  else if (j == 1 && a > 6 && m >= 0.63287037L)
    D = M + 24;
  else if (j == 0 && a > 11 && m >= 0.897723765L)
    D = M + 23;
  // 31 March + (D - 31) days.
  const auto year = static_cast<uint16_t>(Year);
  if (D > 31)
    return EncodeCalendarDate(year, 4, static_cast<uint16_t>(D - 31));
  return EncodeCalendarDate(year, 3, static_cast<uint16_t>(D));
}

int JewishYearType(int JewishYear) {
  const long double length = RoundHalfEven(static_cast<long double>(PesachDate(JewishYear - 3760)) -
                                           PesachDate(JewishYear - 3761));
  int type = 0;
  for (int i = 0; i < 6; ++i)
    if (length == kJewishYearLengths[i])
      type = i;
  return type;
}

TJewishDate JewishDate(TDateTime t) {
  // The day that holds t (the unit reads t as one continuous count): a time of day
  // must not carry the count into the next day.
  const long double day0 = std::floor(static_cast<long double>(t));
  const int Y = DecodeCalendarDate(static_cast<TDateTime>(day0)).Year;
  long double R = PesachDate(Y) + kNewYearAfterPassover;
  int J = 0;
  if (day0 < R) {
    R = PesachDate(Y - 1) + kNewYearAfterPassover;
    J = Y + 3760;
  } else {
    J = Y + 3761;
  }
  const int type = JewishYearType(J);
  int month = 7;
  int day = static_cast<int>(RoundHalfEven(day0 - R + 1));
  // Months 7 .. 13, 1 .. 6; the second Adar of a common year has no days and is
  // passed over. Every other month has at least 29 days, so this ends.
  while (JewishMonthLength(month, type) < day) {
    day -= JewishMonthLength(month, type);
    month = month % 13 + 1;
  }
  return TJewishDate{static_cast<int16_t>(J), month, static_cast<uint16_t>(day)};
}
