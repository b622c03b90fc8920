// VSOP87 version D (Bretagnon and Francou 1988), evaluated term by term, with the
// conversion to the FK5 system of Astronomical Algorithms (J. Meeus), eq. 32.3.

#include "astronomy/vsop.h"

#include "astronomy/FastTrig.h"
#include "astronomy/ah_math.h"

#include <algorithm>
#include <cmath>
#include <vector>

long double TVSOP::JulianMillennia() const {
  return (static_cast<long double>(Date) - Epoch2000 - 0.5L) / 365250;
}

namespace {

// One table's terms in double precision, laid out for the summing loop. The
// angle B + C·τ of a term reaches about 10^5 radians over 1900–2100; in double
// precision it and its cosine are good to about 10^-11 radians, against 1 mas
// (5·10^-9 rad), and half the cost of a start was the long double cosine's
// argument reduction.
struct TFastTable {
  std::vector<double> A, B, C;
};

struct TFastSeries {
  TFastTable Powers[VSOPPowers];
};

TFastSeries MakeFast(const TVSOPTable (&tables)[VSOPPowers]) {
  TFastSeries fast;
  for (int p = 0; p < VSOPPowers; ++p) {
    TFastTable &t = fast.Powers[p];
    for (int i = 0; i < tables[p].Count; ++i) {
      t.A.push_back(static_cast<double>(tables[p].Terms[i].A));
      t.B.push_back(static_cast<double>(tables[p].Terms[i].B));
      t.C.push_back(static_cast<double>(tables[p].Terms[i].C));
    }
  }
  return fast;
}

// The double copies of the tables met so far (the Earth's three, in practice).
const TFastSeries &FastSeriesOf(const TVSOPTable *tables) {
  static const TFastSeries longitude = MakeFast(VSOPEarthLongitude);
  static const TFastSeries latitude = MakeFast(VSOPEarthLatitude);
  static const TFastSeries radius = MakeFast(VSOPEarthRadius);
  if (tables == VSOPEarthLongitude)
    return longitude;
  if (tables == VSOPEarthLatitude)
    return latitude;
  return radius;
}

// The fast cosine: the library's checks for huge and special arguments on
// every call were half the cost of the series.
inline double SeriesCos(double x) {
  return fasttrig::Cos(x);
}

long double Horner(const long double (&sums)[VSOPPowers], long double tau) {
  long double value = 0;
  for (int power = VSOPPowers - 1; power >= 0; --power)
    value = value * tau + sums[power];
  return value * 1e-8L;
}

} // namespace

const TVSOPTable *TVSOP::Tables(TTermAccessor) const {
  return nullptr;
}

long double TVSOP::SumSeries(TTermAccessor Accessor) const {
  const long double tau = JulianMillennia();
  long double sums[VSOPPowers] = {};
  const TVSOPTable *tables = Tables(Accessor);
  if (tables == VSOPEarthLongitude || tables == VSOPEarthLatitude || tables == VSOPEarthRadius) {
    const TFastSeries &fast = FastSeriesOf(tables);
    const double t = static_cast<double>(tau);
    for (int power = 0; power < VSOPPowers; ++power) {
      const TFastTable &table = fast.Powers[power];
      const std::size_t n = table.A.size();
      long double sum = 0;
      // The products in blocks, each block summed in long double.
      constexpr std::size_t kBlock = 64;
      double products[kBlock];
      for (std::size_t start = 0; start < n; start += kBlock) {
        const std::size_t count = std::min(kBlock, n - start);
        const double *a = table.A.data() + start;
        const double *b = table.B.data() + start;
        const double *c = table.C.data() + start;
        for (std::size_t i = 0; i < count; ++i)
          products[i] = a[i] * SeriesCos(b[i] + c[i] * t);
        for (std::size_t i = 0; i < count; ++i)
          sum += products[i];
      }
      sums[power] = sum;
    }
    return Horner(sums, tau);
  }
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
  return Horner(sums, tau);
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

const TVSOPTable *TVSOPEarth::Tables(TTermAccessor Accessor) const {
  if (Accessor == &TVSOP::LongitudeTerm)
    return VSOPEarthLongitude;
  if (Accessor == &TVSOP::LatitudeTerm)
    return VSOPEarthLatitude;
  if (Accessor == &TVSOP::RadiusTerm)
    return VSOPEarthRadius;
  return nullptr;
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
