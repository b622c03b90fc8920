/*
 * Turns an input in one unit of a quantity into that quantity's value in every unit, and turns a
 * value into the text of an output box. ConvertGroupValues first forces the chosen unit into
 * range, then either runs the temperature formulas or reads the chosen row of the group's square
 * factor table, where each cell multiplies or divides the input. FormatConversionOutput writes
 * fixed-point text. FitConversionOutput calls it with fewer and fewer decimals until the caller's
 * fits test passes, then falls back to exponent form.
 */
#include "tools/ConversionTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// One cell of a factor table: the input is multiplied by the factor, or divided
// by it where the table divides.
struct TFactor {
  long double Value;
  // Divide defaults to false, so X{1.0L} is the diagonal cell: a unit converted to itself is
  // multiplied by one.
  bool Divide = false;
};
constexpr TFactor X{1.0L};
constexpr TFactor M(long double v) {
  return {v, false};
}
// D keeps a factor as written where the table needs its reciprocal; D(8) in the pints row makes
// gallons x / 8, so 16 pints give 2 gallons.
constexpr TFactor D(long double v) {
  return {v, true};
}

// Pints, Litres, Gallons.
constexpr TFactor kVolume[3][3] = {
    {X, M(0.56826125L), D(8L)},
    {D(0.56826125L), X, D(4.54609L)},
    {M(8L), M(4.54609L), X},
};

// Miles, Kilometres, Inches, Feet, Yards, Millimetres, Metres, Centimetres.
constexpr TFactor kDistance[8][8] = {
    {X, M(1.609344L), M(63360L), M(5280L), M(1760L), M(1609344L), M(1609.344L), M(160934.4L)},
    {D(1.609344L), X, M(39370.1L), M(3280.84L), M(1093.61L), M(1000000L), M(1000L), M(100000L)},
    {D(63360L), M(2.54e-5L), X, D(12L), M(0.0277777L), M(25.4L), M(0.0254L), M(2.54L)},
    {M(0.0001893939L), M(3.048e-4L), M(12L), X, M(0.33333333L), M(304.8L), M(0.3048L), M(30.48L)},
    {M(0.0005681818L), M(9.144e-4L), M(36L), M(3L), X, M(914.4L), M(0.9144L), M(91.44L)},
    {M(6.2137003e-7L), D(1000000L), M(0.039370079L), M(0.0032808399L), M(0.0010936133L), X,
     M(0.001L), M(0.1L)},
    {M(0.00062137003L), M(0.001L), M(39.3701L), M(3.28084L), M(1.09361L), M(1000L), X, M(100L)},
    {M(6.2137e-6L), M(1e-5L), M(0.393701L), M(0.0328084L), M(0.0109361L), M(10L), M(0.01L), X},
};

// Ounces, Grams, Pounds, Kilograms, Tonnes (Metric), Stones.
constexpr TFactor kWeight[6][6] = {
    {X, M(28.349519998L), M(0.0625L), M(0.02834952L), M(2.834952e-5L), D(224L)},
    {M(0.0352739658L), X, M(0.00220462262L), M(0.001L), M(1e-6L), D(6350.29318L)},
    {M(16L), D(0.00220462262L), X, D(2.20462262L), D(2204.622622L), D(14L)},
    {M(35.2739658L), M(1000L), M(2.20462262L), X, M(0.001L), D(6.35029318L)},
    {M(35273.96584L), M(1000000L), M(2204.622622L), M(1000L), X, D(0.00635029318L)},
    {M(224L), M(6350.29318L), M(14L), M(6.35029318L), M(0.00635029318L), X},
};

// Mile/Hour, Km/Hour, Feet/Second, Metres/Second, Knots, Mach.
constexpr TFactor kVelocity[6][6] = {
    {X, M(1.609344L), M(1.46667L), M(0.44704L), M(0.868976L), M(0.0013487L)},
    {M(0.621371L), X, M(0.911344L), M(0.277778L), M(0.539957L), M(8.38043e-4L)},
    {M(0.681818L), M(1.09728L), X, M(0.3048L), M(0.592484L), M(9.19568e-4L)},
    {M(2.23694L), M(3.6L), M(3.28084L), X, M(1.94384L), M(0.00301696L)},
    {M(1.15078L), M(1.852L), M(1.68781L), M(0.514444L), X, M(0.00155206L)},
    {M(741.455L), M(1193.256L), M(1087.47L), M(331.46L), M(644.307L), X},
};

// Sq. Miles, Sq. Kilometres, Sq. Feet, Sq. Metres, Sq. Inches, Sq. Yards, Acres,
// Hectares.
constexpr TFactor kArea[8][8] = {
    {X, M(2.58999L), M(2.78784e7L), M(2.58999e6L), M(4014489600L), M(3.0976e6L), M(640L),
     M(258.999L)},
    {M(0.386102L), X, M(10763900L), M(1000000L), M(1.55e9L), M(1195990L), M(247.105381L), M(100L)},
    {M(3.58701e-8L), M(9.290304e-8L), X, M(0.09290304L), M(144L), M(0.111111L), M(2.29568411e-5L),
     M(9.290304e-6L)},
    {M(3.86102e-7L), M(1e-6L), M(10.7639L), X, M(1550L), M(1.19599L), M(2.47105381e-4L), M(1e-4L)},
    {M(2.49098e-10L), M(6.4516e-10L), M(0.00694444L), M(6.4516e-4L), X, M(7.71605e-4L),
     M(1.59422508e-7L), M(6.4516e-8L)},
    {M(3.22831e-7L), M(8.3612736e-7L), M(9L), M(0.83612736L), M(1296L), X, M(2.0661157e-4L),
     M(8.3612736e-5L)},
    {M(0.0015625L), M(0.0040468564224L), M(43560L), M(4046.8564224L), M(6272640L), M(4840L), X,
     M(0.40468564224L)},
    {M(0.00386102L), M(0.01L), M(107639L), M(10000L), M(15500000L), M(11959.9L), M(2.47105381L), X},
};

// 5/9 as the temperature formulas have always rounded it.
constexpr long double kFiveNinths = 0.55555555555555555556L;

// Row chosen holds the factors from the chosen unit to each unit in column order, and chosen must
// lie in 0..N-1, which ConvertGroupValues ensures. For example, row 0 of kDistance with x = 2
// gives 2 * 1.609344 = 3.218688 in column 1.
template <std::size_t N>
std::vector<double> ApplyRow(const TFactor (&table)[N][N], int chosen, long double x) {
  const TFactor *row = table[chosen];
  std::vector<double> out(N);
  for (std::size_t i = 0; i < N; ++i)
    out[i] = double(row[i].Divide ? x / row[i].Value : x * row[i].Value);
  return out;
}

// These units differ by an offset as well as a scale, so they use formulas rather than a factor
// table, and any chosen other than 0 or 1 counts as unit 2. For example, x = 100 in unit 0 gives
// 100, 212, 373.15; x = 212 in unit 1 gives (180 * 5/9) = 100 and (671.67 / 1.8) = 373.15.
std::vector<double> Temperature(int chosen, long double x) {
  switch (chosen) {
  case 0:
    return {double(x), double(x * 1.8L + 32.0L), double(x + 273.15L)};
  case 1:
    return {double((x - 32.0L) * kFiveNinths), double(x), double((x + 459.67L) / 1.8L)};
  default:
    return {double(x - 273.15L), double((x - 273.15L) * 1.8L + 32.0L), double(x)};
  }
}

} // namespace

int ConversionUnitCount(TConversionGroup group) {
  switch (group) {
  case TConversionGroup::Temperature:
  case TConversionGroup::Volume:
    return 3;
  case TConversionGroup::Weight:
  case TConversionGroup::Velocity:
    return 6;
  case TConversionGroup::Distance:
  case TConversionGroup::Area:
    return 8;
  }
  // Reached only for a value outside the enum's named values; last then becomes -1 and the switch
  // below returns an empty vector.
  return 0;
}

std::vector<double> ConvertGroupValues(TConversionGroup group, int chosen, long double x) {
  const int last = ConversionUnitCount(group) - 1;
  // An out-of-range chosen takes the last unit, so chosen 9 in Volume becomes 2.
  if (chosen < 0 || chosen > last)
    chosen = last;
  switch (group) {
  case TConversionGroup::Temperature:
    return Temperature(chosen, x);
  case TConversionGroup::Volume:
    return ApplyRow(kVolume, chosen, x);
  case TConversionGroup::Distance:
    return ApplyRow(kDistance, chosen, x);
  case TConversionGroup::Weight:
    return ApplyRow(kWeight, chosen, x);
  case TConversionGroup::Velocity:
    return ApplyRow(kVelocity, chosen, x);
  case TConversionGroup::Area:
    return ApplyRow(kArea, chosen, x);
  }
  return {};
}

QString FormatConversionOutput(double value, int precision) {
  precision = std::clamp(precision, 0, 18);
  // to_chars writes "." whatever the C locale says, unlike printf.
  char buffer[512];
  // 512 characters are enough for any finite double: its integer part has at most 309 digits, plus
  // a sign, the point and 18 decimals.
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<long double>(value),
                    std::chars_format::fixed, precision);
  // If to_chars still fails, the box shows a zero padded to three characters.
  if (error != std::errc())
    return QStringLiteral("  0");
  QString text = QString::fromLatin1(buffer, int(end - buffer));
  // rightJustified only pads and never cuts a longer text, so 5 at 0 decimals gives "  5".
  return text.rightJustified(3, QLatin1Char(' '));
}

QString FitConversionOutput(double value, int precision,
                            const std::function<bool(const QString &)> &fits) {
  // With precision 3, 1234.5678 is tried as "1234.568", then "1234.57", "1234.6" and "1235", and
  // the first text that fits is returned.
  for (int decimals = std::clamp(precision, 0, 18); decimals >= 0; --decimals) {
    const QString text = FormatConversionOutput(value, decimals);
    if (fits(text))
      return text;
  }
  QString text;
  // Exponent form runs from 15 significant figures down to 1. If not even one figure fits, the
  // one-figure text is still returned, because text keeps the last attempt.
  for (int figures = 15; figures >= 1; --figures) {
    text = QString::number(value, 'e', figures - 1);
    if (fits(text))
      break;
  }
  return text;
}
