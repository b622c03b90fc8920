/*
 * Keeps one observer's date, time and place, and derives from them the sidereal clock, nutation
 * and obliquity that the time and coordinate conversions read. SetDate refreshes Days, Year, the
 * nutation and T0Value but leaves the four time kinds as they were, so a time setter must follow
 * it. Each time setter recomputes UT, GST, LST and LCT, with SinLST and CosLST, from the one kind
 * it is given, using the longitude from SetLocation. ConvertCoordinates chains Convert's single
 * rotations, and the free functions solve Kepler's equation, wrap angles and format degrees.
 */
#include "astronomy/U_Astronomy.h"

#include "calendar/DateTime.h"
#include "calendar/FormatDateTime.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr double kEpoch = 1.5; // 31 December 1899 12:00 as a date-time

long double Rad(long double d) {
  return d * kPi / 180;
}
long double Deg(long double r) {
  return r * 180 / kPi;
}
// The fractional part keeps the sign of x, as trunc leaves it: 2.75 gives 0.75 and -1.25 gives
// -0.25.
long double Frac(long double x) {
  return x - std::trunc(x);
}

// Brings hours into [0, 24] by whole days and reports the direction in shift: -1 if days were
// added, 1 if taken away, 0 if none. So -3 gives 21 with shift -1, and exactly 24 is left as it
// is.
double NormalizeHours(double h, int &shift) {
  shift = 0;
  while (h < 0) {
    h += 24;
    shift = -1;
  }
  while (h > 24) {
    h -= 24;
    shift = 1;
  }
  return h;
}

double NormalizeHours(double h) {
  int shift = 0;
  return NormalizeHours(h, shift);
}

// Galactic gets -1 because it hangs off equatorial rather than lying on this chain.
int KindIndex(int kind) {
  // Position along horizon - hour angle - equatorial - ecliptic.
  switch (kind) {
  case 1:
    return 0;
  case 4:
    return 1;
  case 3:
    return 2;
  case 2:
    return 3;
  default:
    return -1;
  }
}

// Names Convert's case for one step between neighbours; on paths built by ConvertCoordinates the
// fall-through 8 is reached only for galactic to equatorial.
int StepType(int from, int to) {
  if (from == 1 && to == 4)
    return 1;
  if (from == 4 && to == 1)
    return 2;
  if (from == 4 && to == 3)
    return 3;
  if (from == 3 && to == 4)
    return 4;
  if (from == 3 && to == 2)
    return 5;
  if (from == 2 && to == 3)
    return 6;
  if (from == 3 && to == 5)
    return 7;
  return 8; // galactic to equatorial
}
} // namespace

TAstronomy::TAstronomy() {
  SetDate(QDateTimeToDateTime(HomeNow()));
}

void TAstronomy::SetDate(double d) {
  const double date = std::floor(d);
  // Days always ends in .5, counting from the epoch's noon to the date's midnight: a date-time of
  // 10.8 floors to 10 and gives Days 8.5.
  Days = date - kEpoch;
  Year = DateTimeToQDateTime(date).date().year();
  // Both steps need the new Days, and T0 also needs Year; the time kinds still belong to the old
  // date until a time setter runs.
  Nutation();
  T0Value = T0();
}

double TAstronomy::GetDate() const {
  return double(Days + kEpoch);
}

double TAstronomy::T0() const {
  // Since Days already ends in .5, trunc(Days - 0.5) + 0.5 gives Days back; t is in centuries and
  // is close to zero at the start of 2000.
  const long double t = (std::trunc(Days - 0.5L) + 0.5L) / 36525 - 1;
  // Taking (Year - 2000) / 100 out of the 2400 t term removes 24 hours for each year from 2000.
  // These are whole days that NormalizeHours would drop anyway, so the sum stays small before the
  // wrap.
  const long double t0 = 6.697374558L + 2400 * (t - (Year - 2000) / 100.0L) + 0.0513366L * t +
                         0.00002586222L * t * t - 0.000000001722L * t * t * t;
  return NormalizeHours(double(t0));
}

void TAstronomy::Nutation() {
  TNutationMemo &memo = NutationMemo;
  // The memo is keyed by the exact Days, and copies of the object carry it with them.
  if (memo.Valid && memo.Days == Days) {
    DeltaPsi = memo.DeltaPsi;
    DeltaEps = memo.DeltaEps;
    Eps = memo.Eps;
    SinEps = memo.SinEps;
    CosEps = memo.CosEps;
    return;
  }
  const long double t = Days / 36525;
  // The five angles grow by many turns per century; 360 * Frac keeps only the part of a turn, so
  // the sines get arguments of a few hundred degrees at most.
  const long double l = 279.6967L + 360 * Frac(100.0021358L * t) + 0.000303L * t * t;
  const long double l1 = 270.4342L + 360 * Frac(1336.855231L * t) - 0.001133L * t * t;
  const long double m = 358.4758L + 360 * Frac(99.99736056L * t) - 0.00015L * t * t;
  const long double m1 = 296.1046L + 360 * Frac(1325.552359L * t) + 0.009192L * t * t;
  const long double node = 259.1833L - 360 * Frac(5.372616667L * t) + 0.002078L * t * t;
  const auto s = [](long double deg) { return std::sin(Rad(deg)); };
  const auto c = [](long double deg) { return std::cos(Rad(deg)); };
  // Both series are in arcseconds; dividing by 3600 gives degrees, the unit that Eps and the
  // rotations use.
  DeltaPsi =
      ((-17.2327L - 0.01737L * t) * s(node) + (-1.2729L - 0.00013L * t) * s(2 * l) +
       0.2088L * s(2 * node) - 0.2037L * s(2 * l1) + (0.1261L - 0.00031L * t) * s(m) +
       0.0675L * s(m1) - (0.0497L - 0.00012L * t) * s(2 * l + m) - 0.0342L * s(2 * l1 - node) -
       0.0261L * s(2 * l1 + m1) + 0.0214L * s(2 * l - m) - 0.0149L * s(2 * l - 2 * l1 + m1) +
       0.0124L * s(2 * l - node) + 0.0114L * s(2 * l1 - m1)) /
      3600;
  DeltaEps = ((9.21L + 0.00091L * t) * c(node) + (0.5522L - 0.00029L * t) * c(2 * l) -
              0.0904L * c(2 * node) + 0.0884L * c(2 * l1) + 0.0216L * c(2 * l + m) +
              0.0183L * c(2 * l1 - node) + 0.0113L * c(2 * l1 + m1) - 0.0093L * c(2 * l - m) -
              0.0066L * c(2 * l - node)) /
             3600;
  const long double tc = Days / 36525 - 1;
  Eps =
      23.43929167L - (46.815L * tc + 0.0006L * tc * tc - 0.00181L * tc * tc * tc) / 3600 + DeltaEps;
  SinEps = std::sin(Rad(Eps));
  CosEps = std::cos(Rad(Eps));
  memo = {true, Days, DeltaPsi, DeltaEps, Eps, SinEps, CosEps};
}

void TAstronomy::SetLocation(long double longitude, long double latitude) {
  Location.A = longitude;
  Location.B = latitude;
  // These are cached because Convert's horizon matrix reads them on every call.
  SinPhi = std::sin(Rad(latitude));
  CosPhi = std::cos(Rad(latitude));
}

void TAstronomy::SetLCT(double t) {
  LCT = double(Frac(t));
  int shift = 0;
  // With zone 2, daylight 0 and LCT 0.0625 (01:30), 1.5 - 2 = -0.5 wraps to 23.5 with shift -1. So
  // UT = 23.5/24 - 1, about -0.021, a UT on the day before.
  const double h = NormalizeHours(LCT * 24 - DaylightHours - ZoneHours, shift);
  UT = h / 24 + shift;
  // A sidereal clock gains 0.0657098244 hours (3 min 56.6 s) a day, so T0 moves by that much when
  // UT lies on the neighbouring date; 1.002737908 is sidereal hours per solar hour.
  const double t0 = T0Value + shift * 0.0657098244;
  const double g = NormalizeHours(t0 + 1.002737908 * h);
  GST = g / 24;
  const double l = NormalizeHours(g + double(Location.A) / 15);
  LST = l / 24;
  SinLST = std::sin(Rad(15.0L * l));
  CosLST = std::cos(Rad(15.0L * l));
}

void TAstronomy::SetUT(double t) {
  int shift = 0;
  const double l = NormalizeHours(t * 24 + DaylightHours + ZoneHours, shift);
  // The local equivalent, with its day shift, goes to SetLCT, which rebuilds every kind from it,
  // UT included.
  SetLCT(shift + l / 24);
}

void TAstronomy::SetGST(double t) {
  GST = t;
  const double l = NormalizeHours(t * 24 + double(Location.A) / 15);
  // SetLST recomputes GST from the local sidereal time, overwriting the value stored just above.
  SetLST(l / 24);
}

void TAstronomy::SetLST(double t) {
  LST = double(Frac(t));
  // c is the Greenwich sidereal time at local midnight of the date: T0 less the zone and daylight
  // offset, turned into sidereal hours.
  const double c = NormalizeHours(T0Value - (DaylightHours + ZoneHours) * 1.002737908);
  int shift = 0;
  const double g = NormalizeHours(LST * 24 - double(Location.A) / 15, shift);
  GST = g / 24 + shift;
  // The sidereal hours from c to g, with a day added when g comes before c, are turned into solar
  // hours by 0.9972695677. That is the reciprocal of SetLCT's 1.002737908, so this step inverts
  // SetLCT.
  const double f = NormalizeHours(((c > g ? g + 24 : g) - c) * 0.9972695677, shift);
  LCT = double(Frac(f / 24)) + shift;
  const double u = NormalizeHours(f - DaylightHours - ZoneHours, shift);
  UT = double(Frac(u / 24)) + shift;
  SinLST = std::sin(Rad(15.0L * LST * 24));
  CosLST = std::cos(Rad(15.0L * LST * 24));
}

TCoordinate TAstronomy::Convert(int type, const TCoordinate &source) const {
  using Row = std::array<long double, 3>;
  std::array<Row, 3> r{};
  switch (type) {
  case 1:
  case 2:
    // Cases 1 and 2 share a matrix, as do 3 and 4: each is symmetric and orthogonal and so is its
    // own inverse. Cases 5 and 6 are transposes of one another.
    r = {Row{-SinPhi, 0, CosPhi}, Row{0, -1, 0}, Row{CosPhi, 0, SinPhi}};
    break;
  case 3:
  case 4:
    r = {Row{CosLST, SinLST, 0}, Row{SinLST, -CosLST, 0}, Row{0, 0, 1}};
    break;
  case 5:
    r = {Row{1, 0, 0}, Row{0, CosEps, SinEps}, Row{0, -SinEps, CosEps}};
    break;
  case 6:
    r = {Row{1, 0, 0}, Row{0, CosEps, -SinEps}, Row{0, SinEps, CosEps}};
    break;
  case 7:
    r = {Row{-0.0669887L, -0.8727558L, -0.4835389L}, Row{0.4927285L, -0.4503470L, 0.7445846L},
         Row{-0.8676008L, -0.1883746L, 0.4601998L}};
    break;
  default: // 8: the transpose of 7
    r = {Row{-0.0669887L, 0.4927285L, -0.8676008L}, Row{-0.8727558L, -0.4503470L, -0.1883746L},
         Row{-0.4835389L, 0.7445846L, 0.4601998L}};
    break;
  }
  const long double a = Rad(source.A), b = Rad(source.B);
  const long double v[3] = {std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), std::sin(b)};
  long double w[3];
  for (int i = 0; i < 3; ++i)
    w[i] = r[i][0] * v[0] + r[i][1] * v[1] + r[i][2] * v[2];
  // This keeps the division finite. A vector with w[0] at zero then comes out at 90 or 270 by the
  // sign of w[1]; for example, (0, 1, 0) gives 90.
  if (std::fabs(w[0]) < 1e-20L)
    w[0] = 1e-20L;
  long double out = Deg(std::atan(w[1] / w[0]));
  if (w[0] < 0)
    out += 180;
  while (out < 0)
    out += 360;
  while (out > 360)
    out -= 360;
  TCoordinate result;
  result.A = out;
  // Rounding can push w[2] slightly past ±1, where asin would return NaN.
  result.B = Deg(std::asin(std::clamp(w[2], -1.0L, 1.0L)));
  result.Kind = source.Kind;
  return result;
}

TCoordinate TAstronomy::ConvertCoordinates(int from, int to, const TCoordinate &source) const {
  TCoordinate result = source;
  // Kind 0, or equal kinds, leave the angles as given.
  if (from == to || from == 0 || to == 0) {
    result.Kind = static_cast<unsigned char>(from);
    return result;
  }
  // The path along horizon - hour angle - equatorial - ecliptic, with galactic
  // beside equatorial.
  std::array<int, 6> path{};
  int steps = 0;
  int at = from;
  path[steps++] = at;
  const auto walkTo = [&](int target) {
    const int line[4] = {1, 4, 3, 2};
    int i = KindIndex(at), j = KindIndex(target);
    while (i != j) {
      i += i < j ? 1 : -1;
      at = line[i];
      path[steps++] = at;
    }
  };
  // Horizon to ecliptic gives the path 1, 4, 3, 2 and the steps 1, 3, 5. Galactic is entered or
  // left through equatorial, so 5 to 1 runs 5, 3, 4, 1.
  if (from == 5) {
    at = 3;
    path[steps++] = 3;
  }
  walkTo(to == 5 ? 3 : to);
  if (to == 5)
    path[steps++] = 5;
  for (int k = 0; k + 1 < steps; ++k)
    result = Convert(StepType(path[k], path[k + 1]), result);
  result.Kind = static_cast<unsigned char>(to);
  return result;
}

QString TAstronomy::EventTimeText(int in, int out, double x, bool withDate, double &value) const {
  // Values of in and out outside 1 to 3 both mean local civil time; with withDate the copy first
  // takes x's date.
  TAstronomy copy(*this);
  if (withDate)
    copy.SetDate(std::floor(x));
  const double fraction = double(Frac(x));
  switch (in) {
  case 1:
    copy.SetUT(fraction);
    break;
  case 2:
    copy.SetGST(fraction);
    break;
  case 3:
    copy.SetLST(fraction);
    break;
  default:
    copy.SetLCT(fraction);
    break;
  }
  const double v = out == 1 ? copy.UT : out == 2 ? copy.GST : out == 3 ? copy.LST : copy.LCT;
  value = withDate ? copy.GetDate() + v : v;
  return FormatDateTime(
      withDate ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : QStringLiteral("hh:nn:ss"), value);
}

void SolveKepler(long double m, long double e, long double &eccentric, long double &trueAnomaly) {
  const long double twoPi = 2 * kPi;
  // m is brought into (-2π, 2π) keeping its sign, and the Newton steps start from it.
  m -= twoPi * std::trunc(m / twoPi);
  long double ea = m;
  // A converging iteration for every orbit the table holds; the bound keeps a
  // damaged eccentricity from looping for ever.
  for (int i = 0; i < 100; ++i) {
    const long double d = ea - e * std::sin(ea) - m;
    if (std::fabs(d) < 0.000001L)
      break;
    ea -= d / (1 - e * std::cos(ea));
  }
  eccentric = ea;
  // The half-angle formula needs e below 1; at 1 the quotient divides by zero.
  trueAnomaly = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(ea / 2));
}

// Whole turns are removed one at a time: 725 gives 5 and -30 gives 330, while exactly 360 stays
// 360.
void WrapDegrees(long double &x) {
  while (x > 360)
    x -= 360;
  while (x < 0)
    x += 360;
}

long double ReduceRadians(long double x) {
  const long double twoPi = 2 * kPi;
  // Whole turns are removed toward zero, so the result keeps x's sign: -7 gives about -0.717.
  return x - twoPi * std::trunc(x / twoPi);
}

QString AngleToDegMinText(long double x) {
  int d = int(std::trunc(x));
  const long double m = std::fabs(Frac(x) * 60);
  const long double s = Frac(m) * 60;
  // The seconds only decide the rounding. For example, 10.999999 gives 59 minutes and about 59.996
  // seconds, which counts as 60 minutes and carries below to 11° 00´.
  int minutes = int(std::trunc(m)) + (s >= 59.99L ? 1 : 0);
  // A whole minute more than 59 is one degree more.
  if (minutes >= 60) {
    minutes -= 60;
    d += x < 0 ? -1 : 1;
  }
  // printf's "%3d° %2.2d´" put together by hand (the Planets page writes some
  // twenty of these a minute): the degrees right-aligned in three places, the
  // minutes in two digits; a minus before the degrees of angles between -1 and 0.
  const QString degrees = QString::number(d);
  QString text;
  text.reserve(10);
  // trunc(-0.5) is 0, which prints with no sign, so the minus is added by hand; for -10.5 the sign
  // is already part of "-10".
  if (x < 0 && d == 0)
    text += QLatin1Char('-');
  for (qsizetype i = degrees.size(); i < 3; ++i)
    text += QLatin1Char(' ');
  text += degrees;
  text += QChar(0x00B0);
  text += QLatin1Char(' ');
  if (minutes < 10)
    text += QLatin1Char('0');
  text += QString::number(minutes);
  text += QChar(0x00B4);
  return text;
}

// The instance is built on the first call from that moment's home date. Every caller then shares
// it, so one caller's SetDate or SetLocation is what the next one sees.
TAstronomy &GlobalAstronomy() {
  static TAstronomy instance;
  return instance;
}
