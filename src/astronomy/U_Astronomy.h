#pragma once

#include <QString>

#include <array>

// One observing situation: a date, a local time with its universal and sidereal
// equivalents, the zone and daylight-saving hours and a place; the nutation and
// the true obliquity of the date. Converts times between four kinds and positions
// between five coordinate kinds, and computes the planets' positions with rise
// and set. Method: mean elements of epoch 1900 January 0.5 with periodic
// perturbations and a Kepler solution, after Duffett-Smith, "Practical Astronomy
// with your Calculator" (1988).

// Coordinate kinds: 0 none, 1 horizon (azimuth from north through east,
// altitude), 2 ecliptic, 3 equatorial (right ascension, declination), 4 hour angle
// and declination, 5 galactic. Angles in degrees.
struct TCoordinate {
  long double A = 0, B = 0;
  unsigned char Kind = 0;
};

// Time kinds: 0 local civil, 1 universal, 2 Greenwich sidereal, 3 local sidereal.

// The elements of one planet at one instant and its rise and set.
struct TPlanetRec {
  double T = 0; // Julian centuries from the epoch
  QString Name;
  long double L = 0, N = 0, Perihelion = 0, E = 0, I = 0, Node = 0, A = 0, Theta0 = 0, V0 = 0;
  long double AzimuthRise = 0, AzimuthSet = 0; // degrees
  long double Rise = 0, Transit = 0, Set = 0;  // local sidereal time, fraction of a day
};

struct TPlanetLocRec : TPlanetRec {
  long double HelioLongitude = 0, HelioLatitude = 0, Radius = 0, FirstRho = 0; // degrees, AU
  TCoordinate Ecliptic;   // geocentric, without nutation and aberration (kind not set)
  long double Rho = 0;    // distance from the Earth, final pass, AU
  TCoordinate Equatorial; // apparent: right ascension in hours, declination in degrees
};

struct TSunRec {
  long double Longitude = 0;   // degrees
  long double Radius = 0;      // AU
  long double MeanAnomaly = 0; // radians
};

class TAstronomy {
public:
  TAstronomy();

  long double Days = 0; // whole days from the epoch to the date
  int Year = 2000;
  double UT = 0, LST = 0, GST = 0, LCT = 0;
  double ZoneHours = 0;
  int DaylightHours = 0;
  TCoordinate Location; // A longitude (east positive), B latitude
  long double DeltaPsi = 0, DeltaEps = 0, Eps = 0, SinEps = 0, CosEps = 0;
  long double SinPhi = 0, CosPhi = 1, SinLST = 0, CosLST = 1;
  // The planets' periodic terms and orbits take their sines and cosines in double
  // precision; true takes them in long double, the reference the tests compare with.
  bool LongDoubleTrig = false;

  // d: a date-time whose whole part is the date.
  void SetDate(double d);
  double GetDate() const;
  void SetLocation(long double longitude, long double latitude);
  void SetLCT(double t);
  void SetUT(double t);
  void SetGST(double t);
  void SetLST(double t);
  TCoordinate Convert(int type, const TCoordinate &source) const;
  TCoordinate ConvertCoordinates(int from, int to, const TCoordinate &source) const;
  // The time of `x`'s fraction in kind `in` read back in kind `out`, with or
  // without its date; the object itself is unchanged.
  QString EventTimeText(int in, int out, double x, bool withDate, double &value) const;

  void CalcSunPosition(TSunRec &sun) const;
  void LoadPlanetElements(int planet, TPlanetRec &rec) const;
  void CalcPlanetPosition(int planet, TPlanetLocRec &result);
  // Azimuths in degrees and local sidereal times in hours; all 0 when the planet
  // never rises or never sets at the place, or at a pole.
  void RiseSet(long double ra, long double dec, int planet, TPlanetRec &rec) const;

private:
  double T0() const; // Greenwich sidereal time at 0h UT of the date, hours
  void Nutation();
  double T0Value = 0;
  // The nutation depends on the date alone, and the mean elements and the Sun on
  // the instant alone: the planets of one moment share them (the Planets page
  // asks for all eight every minute). Kept by their exact inputs.
  struct TNutationMemo {
    bool Valid = false;
    long double Days = 0, DeltaPsi = 0, DeltaEps = 0, Eps = 0, SinEps = 0, CosEps = 0;
  } NutationMemo;
  struct TMomentMemo {
    bool Valid = false;
    long double Days = 0;
    double UT = 0;
    std::array<TPlanetRec, 8> Elements;
    TSunRec Sun;
  } MomentMemo;
};

void SolveKepler(long double m, long double e, long double &eccentric, long double &trueAnomaly);
void WrapDegrees(long double &x);
long double ReduceRadians(long double x);
// "  10° 30´", "-  0° 30´" for angles between 0 and -1; the minute carries into
// the degrees, so no text reads 60 minutes.
QString AngleToDegMinText(long double x);

// The program's one instance, for the Planets page and the planets report.
TAstronomy &GlobalAstronomy();
