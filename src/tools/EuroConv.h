#pragma once

#include "tools/ConvUtils.h"

#include <QString>

#include <array>
#include <cstdint>

// The "Euro" conversion family: the euro and 22 currencies, each converted
// through the euro. Twenty follow the stored daily reference rates; the Cyprus
// pound and the Maltese lira keep the rates at which they joined the euro.

inline constexpr int kEuroRateCount = 22;

// Euros per unit of each currency, in the family's order after "EU Euro", with the
// power of ten each result is rounded at (only the low byte counts). Starts with
// the rates of the shipped EURORATE2.INI, so conversions work before any read.
struct TEuroRateTable {
  std::array<double, kEuroRateCount> Rate;
  std::array<std::int32_t, kEuroRateCount> Rounding;
};
extern TEuroRateTable EuroRates;
// The table as shipped.
TEuroRateTable ShippedEuroRates();

// The entry of a reference-rate code ("USD"), or -1 for a code the table does not
// follow.
int EuroRateIndex(const QString &code);
// The 20 codes read back from the stored rates, in the order of reading.
extern const std::array<const char *, 20> kEuroReadList;

// Rounds to the nearest multiple of 10^position, an exact half going upwards
// (negative amounts too: -2.5 at 0 gives -2).
double RoundAtPosition(long double value, int position);

// The euro itself: a factor type whose results are rounded.
class TConvTypeEuroFactor : public TConvTypeFactor {
public:
  // factor: units of the currency per euro; position: the rounding power of ten.
  TConvTypeEuroFactor(int family, const QString &description, std::int8_t position, double factor)
      : TConvTypeFactor(family, description, factor), Position(position) {}
  double ToBase(double value) const override;
  double FromBase(double value) const override;
  const std::int8_t Position;
};

// Registers "Euro" and its 23 types in order ("EU Euro" first); the family's
// identifier. Raises EConversionError when the registry refuses one.
int RegisterEuroFamily(TConversionRegistry &registry = ConversionRegistry());
// Removes the family again (nothing when it is not registered).
void UnregisterEuroFamily(TConversionRegistry &registry = ConversionRegistry());

// Keeps the family registered for the lifetime of the object (the program's run).
class TEuroFamilyRegistration {
public:
  TEuroFamilyRegistration() { RegisterEuroFamily(); }
  ~TEuroFamilyRegistration() { UnregisterEuroFamily(); }
  TEuroFamilyRegistration(const TEuroFamilyRegistration &) = delete;
  TEuroFamilyRegistration &operator=(const TEuroFamilyRegistration &) = delete;
};
