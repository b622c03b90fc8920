#pragma once

#include "tools/ConvUtils.h"

// The six standard conversion families beside the currencies: "Area", "Distance",
// "Mass", "Temperature", "Time" and "Volume". Factors are the exact definitions of
// NIST Special Publication 811 (2008), Appendix B; temperatures convert through
// degrees Celsius by their defining offsets.

// Registers the six families and their types; raises EConversionError when the
// registry refuses one (a family already registered).
void RegisterStandardFamilies(TConversionRegistry &registry = ConversionRegistry());
// Removes them again (nothing for a family that is not registered).
void UnregisterStandardFamilies(TConversionRegistry &registry = ConversionRegistry());

// Keeps the six families registered for the lifetime of the object (the program's run).
class TStandardFamiliesRegistration {
public:
  TStandardFamiliesRegistration() { RegisterStandardFamilies(); }
  ~TStandardFamiliesRegistration() { UnregisterStandardFamilies(); }
  TStandardFamiliesRegistration(const TStandardFamiliesRegistration &) = delete;
  TStandardFamiliesRegistration &operator=(const TStandardFamiliesRegistration &) = delete;
};
