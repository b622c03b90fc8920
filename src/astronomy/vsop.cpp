// VSOP87 version D (Bretagnon and Francou 1988), evaluated term by term, with the
// conversion to the FK5 system of Astronomical Algorithms (J. Meeus), eq. 32.3.

#include "astronomy/vsop.h"

#include "astronomy/ah_math.h"

#include <cmath>

long double TVSOP::JulianMillennia() const {
  return (static_cast<long double>(Date) - Epoch2000 - 0.5L) / 365250;
}

long double TVSOP::SumSeries(TTermAccessor Accessor) const {
  const long double tau = JulianMillennia();
  long double sums[VSOPPowers] = {};
  for (int power = 0; power < VSOPPowers; ++power) {
    long double sum = 0;
    for (int index = 0;; ++index) {
      const TVSOPTerm term = (this->*Accessor)(index, power);
      if (term.A == 0 && term.B == 0 && term.C == 0)
        break;
      sum += term.A * std::cos(term.B + term.C * tau);
    }
    sums[power] = sum;
  }
  long double value = 0;
  for (int power = VSOPPowers - 1; power >= 0; --power)
    value = value * tau + sums[power];
  return value * 1e-8L;
}

void TVSOP::ToFK5(long double &L, long double &B) const {
  const long double T = 10 * JulianMillennia();
  const long double LPrime = L + T * DegToRad(-1.397L - 0.00031L * T);
  const long double B0 = B;
  L = L - DegToRad(0.09033L / 3600) +
      DegToRad(0.03916L / 3600) * (std::cos(LPrime) + std::sin(LPrime)) * TanRad(B0);
  B = B0 + DegToRad(0.03916L / 3600) * (std::cos(LPrime) - std::sin(LPrime));
}

namespace {

TVSOPTerm TermOf(const TVSOPTable (&tables)[VSOPPowers], int index, int power) {
  if (power < 0 || power >= VSOPPowers || index < 0 || index >= tables[power].Count)
    return {};
  return tables[power].Terms[index];
}

} // namespace

TVSOPTerm TVSOPEarth::LongitudeTerm(int Index, int Power) const {
  return TermOf(VSOPEarthLongitude, Index, Power);
}

TVSOPTerm TVSOPEarth::LatitudeTerm(int Index, int Power) const {
  return TermOf(VSOPEarthLatitude, Index, Power);
}

TVSOPTerm TVSOPEarth::RadiusTerm(int Index, int Power) const {
  return TermOf(VSOPEarthRadius, Index, Power);
}

TEclipticCoordinates VSOPCoordinates(TVSOPClass SeriesClass, TDateTime Date) {
  const std::unique_ptr<TVSOP> series = SeriesClass();
  series->Date = Date;
  TEclipticCoordinates c;
  c.R = series->Radius();
  long double L = series->Longitude();
  long double B = series->Latitude();
  series->ToFK5(L, B);
  c.L = PutIn360(RadToDeg(L));
  c.B = RadToDeg(B);
  return c;
}

TEclipticCoordinates EarthCoordinates(TDateTime Date) {
  return VSOPCoordinates([]() -> std::unique_ptr<TVSOP> { return std::make_unique<TVSOPEarth>(); },
                         Date);
}
