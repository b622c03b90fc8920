/*
 * Builds the "Euro" conversion family from a table of 22 currencies. Each currency is registered
 * as a type whose conversions read the shared EuroRates table by index, so a later change to that
 * table alters conversions without registering anything again. ShippedEuroRates seeds the table by
 * inverting the units-per-euro figures. EuroRateIndex maps a reference code to its entry.
 * Registration adds the euro first, then the currencies in table order.
 */
#include "tools/EuroConv.h"

#include <cmath>
#include <utility>

namespace {

// Rounding is kept at 32 bits, but conversions use only its low byte as the power of ten.
struct TCurrency {
  const char *Description;
  const char *Code;      // reference-rate code; nullptr for a fixed rate
  double ShippedPerEuro; // units per euro in the shipped EURORATE2.INI
  std::int32_t Rounding;
};

// The family's currencies after "EU Euro", in registration order.
constexpr TCurrency kCurrencies[kEuroRateCount] = {
    {"US Dollars", "USD", 1.3917, -4},          {"British Pounds", "GBP", 0.95250, -4},
    {"Japanese Yen", "JPY", 126.14, -4},        {"Danish Krone", "DKK", 7.4506, -5},
    {"Canadian Dollars", "CAD", 1.6998, -4},    {"Swiss Francs", "CHF", 1.4850, -4},
    {"Australian Dollars", "AUD", 2.0274, -4},  {"Polish Zloty", "PLN", 4.1535, -5},
    {"Norwegian Krone", "NOK", 9.7500, -5},     {"Czech Koruna", "CZK", 26.875, -6},
    {"Swedish Krona", "SEK", 10.8700, -5},      {"South African Rand", "ZAR", 13.0667, -5},
    {"Hong Kong Dollars", "HKD", 10.7858, -5},  {"Cyprus Pound", nullptr, 0.585274, -4},
    {"New Zealand Dollars", "NZD", 2.4191, -4}, {"Russian Roubles", "RUB", 41.2830, -6},
    {"Maltese Lira", nullptr, 0.4293, -4},      {"Singapore Dollars", "SGD", 2.0040, -4},
    {"Thai Baht", "THB", 48.285, -6},           {"Hungarian Forint", "HUF", 266.70, -4},
    {"Bulgarian Lev", "BGN", 1.9558, -4},       {"Malaysian Ringitt", "MYR", 4.8048, -5},
};

const QString kFamily = QStringLiteral("Euro");

// Multiplies by euros per unit without rounding: 100 USD × (1/1.3917) ≈ 71.855 euros.
template <int N> double RateToBase(double value) {
  return double(static_cast<long double>(value) * EuroRates.Rate[N]);
}
// Divides by euros per unit and rounds: 10 euros ÷ (1/1.3917) = 13.917, rounded at -4 stays
// 13.917.
template <int N> double RateFromBase(double value) {
  return RoundAtPosition(static_cast<long double>(value) / EuroRates.Rate[N],
                         std::int8_t(EuroRates.Rounding[N] & 0xFF));
}

// The fold gives each index its own template instantiation, so a plain function pointer carries
// its entry, and registration follows index order.
template <std::size_t... N>
void RegisterCurrencies(TConversionRegistry &registry, int family, std::index_sequence<N...>) {
  (registry.RegisterType(
       std::make_unique<TConvTypeProcs>(family, QString::fromLatin1(kCurrencies[N].Description),
                                        &RateToBase<int(N)>, &RateFromBase<int(N)>)),
   ...);
}

} // namespace

const std::array<const char *, 20> kEuroReadList = {"USD", "GBP", "JPY", "CZK", "BGN", "DKK", "HUF",
                                                    "PLN", "SEK", "CHF", "NOK", "CAD", "HKD", "AUD",
                                                    "MYR", "RUB", "SGD", "ZAR", "THB", "NZD"};

TEuroRateTable ShippedEuroRates() {
  TEuroRateTable table{};
  for (int i = 0; i < kEuroRateCount; ++i) {
    // Inverts the shipped figure: 1.3917 dollars per euro gives about 0.71855 euros per dollar.
    table.Rate[i] = 1.0 / kCurrencies[i].ShippedPerEuro;
    table.Rounding[i] = kCurrencies[i].Rounding;
  }
  return table;
}

TEuroRateTable EuroRates = ShippedEuroRates();

// Fixed-rate entries have no code, so no lookup ever reaches them.
int EuroRateIndex(const QString &code) {
  for (int i = 0; i < kEuroRateCount; ++i)
    if (kCurrencies[i].Code && code == QLatin1String(kCurrencies[i].Code))
      return i;
  return -1;
}

double RoundAtPosition(long double value, int position) {
  // Position -4 gives a scale of 0.0001: 1.23456 becomes 12345.6, plus 0.5 floors to 12346, which
  // is 1.2346.
  const long double scale = std::pow(10.0L, static_cast<long double>(position));
  return double(std::floor(value / scale + 0.5L) * scale);
}

double TConvTypeEuroFactor::ToBase(double value) const {
  return double(static_cast<long double>(value) / Factor);
}

double TConvTypeEuroFactor::FromBase(double value) const {
  return RoundAtPosition(static_cast<long double>(value) * Factor, Position);
}

int RegisterEuroFamily(TConversionRegistry &registry) {
  const int family = registry.RegisterFamily(kFamily);
  registry.RegisterType(
      std::make_unique<TConvTypeEuroFactor>(family, QStringLiteral("EU Euro"), -4, 1.0));
  RegisterCurrencies(registry, family, std::make_index_sequence<kEuroRateCount>{});
  return family;
}

void UnregisterEuroFamily(TConversionRegistry &registry) {
  const int family = registry.FindFamily(kFamily);
  if (family >= 0)
    registry.UnregisterFamily(family);
}
