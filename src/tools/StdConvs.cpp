/*
 * Fills a conversion registry with six unit families: five whose units are plain factors to one
 * base unit, read from one table, and a temperature family whose units convert to and from degrees
 * Celsius through function pairs. Registering asks RegisterFamily for an id and registers each
 * unit under it; unregistering finds each family again by its description, so the same strings
 * drive both directions and must stay in step.
 */
#include "tools/StdConvs.h"

#include <initializer_list>

namespace {

// Two factors' ratio converts between their units: a Mile is 1609.344 / 0.3048 = 5280 Feet.
struct TFactorUnit {
  const char *Description;
  double Factor; // base units per unit
};

struct TFactorFamily {
  const char *Description;
  std::initializer_list<TFactorUnit> Units;
};

// Base units: square metre, metre, kilogram, second, cubic metre.
const TFactorFamily kFactorFamilies[] = {
    {"Area",
     {{"Square Millimeters", 1e-6},
      {"Square Centimeters", 1e-4},
      {"Square Meters", 1.0},
      {"Hectares", 1e4},
      {"Square Kilometers", 1e6},
      {"Square Inches", 6.4516e-4},
      {"Square Feet", 9.290304e-2},
      {"Square Yards", 0.83612736},
      {"Acres", 4046.8564224},
      {"Square Miles", 2589988.110336}}},
    {"Distance",
     {{"Millimeters", 1e-3},
      {"Centimeters", 1e-2},
      {"Meters", 1.0},
      {"Kilometers", 1e3},
      {"Inches", 0.0254},
      {"Feet", 0.3048},
      {"Yards", 0.9144},
      {"Miles", 1609.344},
      {"Nautical Miles", 1852.0}}},
    {"Mass",
     {{"Milligrams", 1e-6},
      {"Grams", 1e-3},
      {"Kilograms", 1.0},
      {"Metric Tons", 1e3},
      {"Ounces", 0.028349523125},
      {"Pounds", 0.45359237},
      {"Stones", 6.35029318},
      {"Short Tons", 907.18474},
      {"Long Tons", 1016.0469088}}},
    {"Time",
     {{"Milliseconds", 1e-3},
      {"Seconds", 1.0},
      {"Minutes", 60.0},
      {"Hours", 3600.0},
      {"Days", 86400.0},
      {"Weeks", 604800.0},
      {"Fortnights", 1209600.0},
      {"Julian Years", 31557600.0}}},
    {"Volume",
     {{"Milliliters", 1e-6},
      {"Liters", 1e-3},
      {"Cubic Meters", 1.0},
      {"Cubic Inches", 1.6387064e-5},
      {"Cubic Feet", 0.028316846592},
      {"UK Pints", 5.6826125e-4},
      {"UK Gallons", 4.54609e-3},
      {"US Pints", 4.73176473e-4},
      {"US Gallons", 3.785411784e-3}}},
};

// Celsius is the temperature base, so this one identity function serves as both of its directions.
double CelsiusToBase(double c) {
  return c;
}
// 212 gives (212 − 32) × 5 / 9 = 100.
double FahrenheitToCelsius(double f) {
  return (f - 32.0) * 5.0 / 9.0;
}
double CelsiusToFahrenheit(double c) {
  return c * 9.0 / 5.0 + 32.0;
}
double KelvinToCelsius(double k) {
  return k - 273.15;
}
double CelsiusToKelvin(double c) {
  return c + 273.15;
}
double RankineToCelsius(double r) {
  return (r - 491.67) * 5.0 / 9.0;
}
// Each pair round-trips: RankineToCelsius(491.67) gives 0, and CelsiusToRankine(0) gives 273.15 ×
// 9 / 5 = 491.67.
double CelsiusToRankine(double c) {
  return (c + 273.15) * 9.0 / 5.0;
}

const char *const kTemperature = "Temperature";

} // namespace

void RegisterStandardFamilies(TConversionRegistry &registry) {
  for (const TFactorFamily &family : kFactorFamilies) {
    const int id = registry.RegisterFamily(QString::fromLatin1(family.Description));
    for (const TFactorUnit &unit : family.Units)
      registry.RegisterType(std::make_unique<TConvTypeFactor>(
          id, QString::fromLatin1(unit.Description), unit.Factor));
  }
  const int temperature = registry.RegisterFamily(QString::fromLatin1(kTemperature));
  // The first function of each pair maps a unit to Celsius, the second maps back.
  registry.RegisterType(std::make_unique<TConvTypeProcs>(temperature, QStringLiteral("Celsius"),
                                                         CelsiusToBase, CelsiusToBase));
  registry.RegisterType(std::make_unique<TConvTypeProcs>(temperature, QStringLiteral("Fahrenheit"),
                                                         FahrenheitToCelsius, CelsiusToFahrenheit));
  registry.RegisterType(std::make_unique<TConvTypeProcs>(temperature, QStringLiteral("Kelvin"),
                                                         KelvinToCelsius, CelsiusToKelvin));
  registry.RegisterType(std::make_unique<TConvTypeProcs>(temperature, QStringLiteral("Rankine"),
                                                         RankineToCelsius, CelsiusToRankine));
}

// Each family is looked up again by the name it was registered with; no ids are kept from
// registration.
void UnregisterStandardFamilies(TConversionRegistry &registry) {
  for (const TFactorFamily &family : kFactorFamilies)
    registry.UnregisterFamily(registry.FindFamily(QString::fromLatin1(family.Description)));
  registry.UnregisterFamily(registry.FindFamily(QString::fromLatin1(kTemperature)));
}
