// Planet positions from mean elements of epoch 1900 January 0.5 with periodic
// perturbations, light time, nutation and aberration, after Duffett-Smith,
// "Practical Astronomy with your Calculator" (1988); Jupiter's and Saturn's
// perturbation sums carry their leading terms.
#include "astronomy/U_Astronomy.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr long double kPi = 3.14159265358979323846264338327950288L;
long double Rad(long double d) {
  return d * kPi / 180;
}
long double Deg(long double r) {
  return r * 180 / kPi;
}
// Keeps the sign of x, so Frac(-1.25) is -0.25; for a negative t the 360 * Frac terms below come
// out negative, and LoadPlanetElements passes L to WrapDegrees afterwards while CalcSunPosition
// wraps only its final longitude.
long double Frac(long double x) {
  return x - std::trunc(x);
}
// The periodic terms' and the orbits' sines and cosines: in double precision,
// far finer than the method's hundredth of a degree and without long double's
// costly reduction of the argument; in long double as the reference.
long double SinOf(long double x, bool longDouble) {
  return longDouble ? std::sin(x) : std::sin(double(x));
}
long double CosOf(long double x, bool longDouble) {
  return longDouble ? std::cos(x) : std::cos(double(x));
}

struct TPlanetRecIn {
  const char *Name;
  long double L[4], W[4], E[4], I[4], N[4];
  long double A, Theta0, V0;
};

// Indexed 0..7 in the same order as kRiseCorrections and the cases of Perturb; Pluto has only
// constant terms besides its rate in L[1].
const TPlanetRecIn PlanetTable[8] = {{"MERCURY",
                                      {178.179078L, 415.2057519L, 0.0003011L, 0},
                                      {75.899697L, 1.5554889L, 0.0002947L, 0},
                                      {0.20561421L, 0.00002046L, -0.00000003L, 0},
                                      {7.002881L, 0.0018608L, -0.0000183L, 0},
                                      {47.145944L, 1.1852083L, 0.0001739L, 0},
                                      0.3870986L,
                                      6.74L,
                                      -0.42L},
                                     {"VENUS",
                                      {342.767053L, 162.5533664L, 0.0003097L, 0},
                                      {130.163833L, 1.4080361L, -0.0009764L, 0},
                                      {0.00682069L, -0.00004774L, 0.000000091L, 0},
                                      {3.393631L, 0.0010058L, -0.000001L, 0},
                                      {75.779647L, 0.89985L, 0.00041L, 0},
                                      0.7233316L,
                                      16.92L,
                                      -4.4L},
                                     {"MARS",
                                      {293.737334L, 53.17137642L, 0.0003107L, 0},
                                      {334.218203L, 1.8407584L, 0.0001299L, -0.00000119L},
                                      {0.0933129L, 0.000092064L, -0.000000077L, 0},
                                      {1.850333L, -0.000675L, 0.0000126L, 0},
                                      {48.786442L, 0.7709917L, 0.0000014L, -0.00000533L},
                                      1.5236883L,
                                      9.36L,
                                      -1.52L},
                                     {"JUPITER",
                                      {238.049257L, 8.434172183L, 0.0003347L, -0.00000165L},
                                      {12.720972L, 1.6099617L, 0.00105627L, -0.00000343L},
                                      {0.04833475L, 0.00016418L, -0.0000004676L, -0.0000000017L},
                                      {1.308736L, -0.0056961L, 0.0000039L, 0},
                                      {99.443414L, 1.01053L, 0.00035222L, -0.00000851L},
                                      5.202561L,
                                      196.74L,
                                      -9.4L},
                                     {"SATURN",
                                      {266.564377L, 3.398638567L, 0.0003245L, -0.0000058L},
                                      {91.098214L, 1.9584158L, 0.00082636L, 0.00000461L},
                                      {0.05589232L, -0.0003455L, -0.000000728L, 0.00000000074L},
                                      {2.492519L, -0.0039189L, -0.00001549L, 0.00000004L},
                                      {112.790414L, 0.8731951L, -0.00015218L, -0.00000531L},
                                      9.554747L,
                                      165.6L,
                                      -8.88L},
                                     {"URANUS",
                                      {244.19747L, 1.194065406L, 0.000316L, -0.0000006L},
                                      {171.548692L, 1.4844328L, 0.0002372L, -0.00000061L},
                                      {0.0463444L, -0.00002658L, 0.000000077L, 0},
                                      {0.772464L, 0.0006253L, 0.0000395L, 0},
                                      {73.477111L, 0.4986678L, 0.0013117L, 0},
                                      19.21814L,
                                      65.8L,
                                      -7.19L},
                                     {"NEPTUNE",
                                      {84.457994L, 0.6107942056L, 0.0003205L, -0.0000006L},
                                      {46.727364L, 1.4245744L, 0.00039082L, -0.000000605L},
                                      {0.00899704L, 0.00000633L, -0.000000002L, 0},
                                      {1.779242L, -0.0095436L, -0.0000091L, 0},
                                      {130.681389L, 1.098935L, 0.00024987L, -0.000004718L},
                                      30.10957L,
                                      62.2L,
                                      -6.87L},
                                     {"PLUTO",
                                      {95.3113544L, 0.3980332167L, 0, 0},
                                      {224.017L, 0, 0, 0},
                                      {0.25515L, 0, 0, 0},
                                      {17.1329L, 0, 0, 0},
                                      {110.191L, 0, 0, 0},
                                      39.8151L,
                                      8.2L,
                                      -1.0L}};

// Plain cubic in t, e.g. Mars's W at t = 1: 334.218203 + 1.8407584 + 0.0001299 - 0.00000119 =
// 336.0590901.
long double Cubic(const long double c[4], long double t) {
  return c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t;
}

// All zero by default, so a planet without terms gets its mean orbit. In CalcPlanetPosition Dl is
// in degrees (wrapped in Rad there), Du, Dm and Db are already radians, De is added to the
// eccentricity, Da to A and Dr to the radius.
struct TPerturbation {
  long double Dl = 0, Dr = 0, Du = 0, De = 0, Dm = 0, Da = 0, Db = 0;
};

// The periodic terms of planet p from the mean anomalies of this pass.
TPerturbation Perturb(int p, long double t, const long double m[8], long double me, long double e,
                      bool longDouble) {
  // These local names hide std::sin and std::cos, so every term below follows the precision
  // switch.
  const auto cos = [longDouble](long double x) { return CosOf(x, longDouble); };
  const auto sin = [longDouble](long double x) { return SinOf(x, longDouble); };
  TPerturbation d;
  // m holds all eight mean anomalies in radians, in table order; me is the Sun's mean anomaly.
  const long double mMe = m[0], mV = m[1], mMa = m[2], mJ = m[3];
  switch (p) {
  // Mercury changes only its longitude and radius; its anomaly and orbit stay as the elements give
  // them.
  case 0:
    d.Dl = 0.00204L * cos(5 * mV - 2 * mMe + 0.21328L) + 0.00103L * cos(2 * mV - mMe - 2.8046L) +
           0.00091L * cos(2 * mJ - mMe - 0.64582L) + 0.00078L * cos(5 * mV - 3 * mMe + 0.17692L);
    d.Dr = 0.000007525L * cos(2 * mJ - mMe + 0.925251L) +
           0.000006802L * cos(5 * mV - 3 * mMe - 4.53642L) +
           0.000005457L * cos(2 * mV - 2 * mMe - 1.24246L) +
           0.000003569L * cos(5 * mV - mMe - 1.35699L);
    break;
  case 1:
    // Du and Dm set equal, so the Deg(d.Du - d.Dm) term in the orbit longitude is zero and only
    // the mean anomaly moves.
    d.Du = d.Dm = Rad(0.00077L * sin(4.1406L + 2.6227L * t));
    d.Dl = 0.00313L * cos(2 * me - 2 * mV - 2.587L) + 0.00198L * cos(3 * me - 3 * mV + 0.044768L) +
           0.00136L * cos(me - mV - 2.0788L) + 0.00096L * cos(3 * me - 2 * mV - 2.3721L) +
           0.00082L * cos(mJ - mV - 3.6318L);
    d.Dr = 0.000022501L * cos(2 * me - 2 * mV - 1.01592L) +
           0.000019045L * cos(3 * me - 3 * mV + 1.61577L) + 0.000006887L * cos(mJ - mV - 2.06106L) +
           0.000005172L * cos(me - mV - 0.508065L) + 0.00000362L * cos(5 * me - 4 * mV - 1.81877L) +
           0.000003283L * cos(4 * me - 4 * mV + 1.10851L) +
           0.000003074L * cos(2 * mJ - 2 * mV - 0.962846L);
    break;
  case 2: {
    const long double a = 3 * mJ - 8 * mMa + 4 * me;
    // Mars, like Venus, shifts only its mean anomaly through Du = Dm, here by the combined angle
    // a.
    d.Du = d.Dm = Rad(-(0.01133L * sin(a) + 0.00933L * cos(a)));
    d.Dl = 0.00705L * cos(mJ - mMa - 0.85448L) + 0.00607L * cos(2 * mJ - mMa - 3.2873L) +
           0.00445L * cos(2 * mJ - 2 * mMa - 3.3492L) + 0.00388L * cos(me - 2 * mMa + 0.35771L) +
           0.00238L * cos(me - mMa + 0.61256L) + 0.00204L * cos(2 * me - 3 * mMa + 2.7688L) +
           0.00177L * cos(3 * mMa - mV - 1.0053L) + 0.00136L * cos(2 * me - 4 * mMa + 2.6894L) +
           0.00104L * cos(mJ + 0.30749L);
    d.Dr = 0.000053227L * cos(mJ - mMa + 0.717864L) +
           0.000050989L * cos(2 * mJ - 2 * mMa - 1.77997L) +
           0.000038278L * cos(2 * mJ - mMa - 1.71617L) + 0.000015996L * cos(me - mMa - 0.969618L) +
           0.000014764L * cos(2 * me - 3 * mMa + 1.19768L) +
           0.000008966L * cos(mJ - 2 * mMa + 0.761225L) +
           0.000007914L * cos(3 * mJ - 2 * mMa - 2.43887L) +
           0.000007004L * cos(2 * mJ - 3 * mMa - 1.79573L) +
           0.00000662L * cos(me - 2 * mMa + 1.97575L) +
           0.00000493L * cos(3 * mJ - 3 * mMa - 1.33069L) +
           0.000004693L * cos(3 * me - 5 * mMa + 3.32665L) +
           0.000004571L * cos(2 * me - 4 * mMa + 4.27086L) +
           0.000004409L * cos(3 * mJ - mMa - 2.02158L);
    break;
  }
  case 3:
  case 4:
  case 5:
  // Jupiter to Neptune share these angles: g0 grows with t (0.1 at t = 0, 0.3 at t = 1) and scales
  // several coefficients, and g1..g3 pass through ReduceRadians before being combined into g4 and
  // g5.
  case 6: {
    const long double g0 = t / 5 + 0.1L;
    const long double g1 = ReduceRadians(4.14473L + 52.9691L * t);
    const long double g2 = ReduceRadians(4.641118L + 21.32991L * t);
    const long double g3 = ReduceRadians(4.250177L + 7.478172L * t);
    const long double g4 = 5 * g2 - 2 * g1;
    const long double g5 = 2 * g1 - 6 * g2 + 3 * g3;
    // Jupiter: de and da come out as whole numbers of 1e-7 and 1e-6 and are scaled when stored.
    if (p == 3) {
      const long double w = g2 - g1;
      const long double du = (0.331364L - (0.010281L + 0.004692L * g0) * g0) * sin(g4) +
                             (0.003228L - (0.064436L - 0.002075L * g0) * g0) * cos(g4) -
                             (0.003083L + (0.000275L - 0.000489L * g0) * g0) * sin(2 * g4) +
                             0.002472L * sin(g5) + 0.013619L * sin(w) + 0.018472L * sin(2 * w) +
                             0.006717L * sin(3 * w) + 0.002775L * sin(4 * w);
      const long double de = (3606 + (130 - 43 * g0) * g0) * sin(g4) + (1289 - 580 * g0) * cos(g4) -
                             6764 * sin(w) * sin(g2) - 1110 * sin(2 * w) * sin(g2) -
                             224 * sin(3 * w) * sin(g2) - 204 * sin(g2);
      const long double s = (0.007192L - 0.003147L * g0) * sin(g4) - 0.004344L * sin(g2) +
                            ((0.000197L * g0 - 0.000675L) * g0 - 0.020428L) * cos(g4) +
                            0.034036L * cos(w) * sin(g2) +
                            (0.007269L + 0.000672L * g0) * sin(w) * sin(g2);
      const long double da = 205 * cos(w) - 263 * cos(g4) + 693 * cos(2 * w) + 312 * cos(3 * w) +
                             147 * cos(4 * w) + 299 * sin(w) * sin(g2);
      d.Du = Rad(du);
      d.De = de * 1e-7L;
      d.Da = da * 1e-6L;
      // Dm differs from Du by Rad(s) divided by the unperturbed eccentricity passed in as e, so
      // the orbit longitude gains Deg(Rad(s) / e) over the anomaly's shift.
      d.Dm = d.Du - Rad(s) / e;
    } else if (p == 4) {
      const long double w = g2 - g1;
      const long double du = 0.007581L * sin(2 * g4) - 0.007986L * sin(g5) - 0.148811L * sin(w) -
                             (0.814181L - (0.01815L - 0.016714L * g0) * g0) * sin(g4) -
                             (0.010497L - (0.160906L - 0.0041L * g0) * g0) * cos(g4) -
                             0.015208L * sin(3 * w) - 0.006339L * sin(4 * w) - 0.006244L * sin(g2) -
                             0.0165L * sin(2 * w) * sin(g2) - 0.040786L * sin(2 * w) +
                             (0.081344L + 0.003206L * g0) * cos(w) * sin(g2) +
                             (0.085581L + 0.002494L * g0) * sin(w) * cos(g2);
      const long double de =
          (-7927 + (2548 + 91 * g0) * g0) * sin(g4) + (13381 + (1226 - 253 * g0) * g0) * cos(g4) +
          (248 - 121 * g0) * sin(2 * g4) - (305 + 91 * g0) * cos(2 * g4) + 412 * sin(2 * w) +
          12415 * sin(g2) + 26599 * cos(w) * sin(g2) - 12696 * sin(w) * cos(g2);
      const long double s =
          (0.077108L + (0.007186L - 0.00153L * g0) * g0) * sin(g4) - 0.007075L * sin(w) +
          (0.0458L - (0.014766L + 0.000536L * g0) * g0) * cos(g4) - 0.072586L * cos(g2) -
          0.075825L * sin(w) * sin(g2) - 0.150383L * cos(w) * cos(g2);
      const long double da = 572 * sin(g4) + 2933 * cos(g4) + 33629 * cos(w) - 3081 * cos(2 * w) -
                             1423 * cos(3 * w) + 2885 * cos(w) * cos(g2) +
                             (2172 + 102 * g0) * cos(2 * w) * cos(g2) - 2812 * sin(w) * sin(g2) +
                             2138 * cos(w) * sin(g2) + 2206 * sin(w) * cos(g2) -
                             1590 * sin(2 * w) * cos(g2) + 1098 * sin(g2) - 890 * cos(g2);
      d.Du = Rad(du);
      d.De = de * 1e-7L;
      d.Da = da * 1e-6L;
      d.Dm = d.Du - Rad(s) / e;
      d.Db = Rad(0.000747L * cos(w) * sin(g2) + 0.001069L * cos(w) * cos(g2) +
                 0.002108L * sin(2 * w) * sin(2 * g2) + 0.001261L * cos(2 * w) * sin(2 * g2) +
                 0.001236L * sin(2 * w) * cos(2 * g2) - 0.002075L * cos(2 * w) * cos(2 * g2));
    } else {
      // Uranus and Neptune need one more angle, g6, and the combination g7.
      const long double g6 = ReduceRadians(1.46205L + 3.81337L * t);
      const long double g7 = 2 * g6 - g3;
      if (p == 5) {
        // Uranus: besides the orbit terms it changes longitude (Dl), latitude (Db) and radius
        // (Dr).
        const long double j1 = g3 - g1, j2 = g3 - g2, j3 = g6 - g3;
        d.Du = Rad((0.864319L - 0.001583L * g0) * sin(g7) + (0.082222L - 0.006833L * g0) * cos(g7) +
                   0.036017L * sin(2 * g7) - 0.003019L * cos(2 * g7) + 0.008122L * sin(g5));
        d.Dm = d.Du - Rad(0.120303L * sin(g7) + 0.006197L * sin(2 * g7) +
                          (0.019472L - 0.000947L * g0) * cos(g7)) /
                          e;
        d.De = ((163 * g0 - 3349) * sin(g7) + 20981 * cos(g7) + 1311 * cos(2 * g7)) * 1e-7L;
        d.Da = -0.003825L * cos(g7);
        d.Dl = ((0.002031L - 0.00191L * g0) * g0 - 0.038581L) * cos(g3 + j2) +
               (0.010122L - 0.000988L * g0) * sin(g3 + j2) +
               (0.034964L - (0.001038L - 0.000868L * g0) * g0) * cos(2 * g3 + j2) +
               0.005594L * sin(3 * j3 + g3) - 0.014808L * sin(j1) - 0.005794L * sin(j2) +
               0.002347L * cos(j2) + 0.009872L * sin(j3) + 0.008803L * sin(2 * j3) -
               0.004308L * sin(3 * j3);
        d.Db = Rad((0.000458L * sin(j2) - 0.000642L * cos(j2) - 0.000517L * cos(4 * j3)) * sin(g3) -
                   (0.000347L * sin(j2) + 0.000853L * cos(j2) + 0.000517L * sin(4 * j2)) * cos(g3) +
                   0.000403L * (cos(2 * j3) * sin(2 * g3) + sin(2 * j3) * cos(2 * g3)));
        d.Dr = (-25948 + 4985 * cos(j1) - 1230 * cos(g3) + 3354 * cos(j2) + 904 * cos(2 * j3) +
                894 * (cos(j3) - cos(3 * j3)) +
                (5795 * cos(g3) - 1165 * sin(g3) + 1388 * cos(2 * g3)) * sin(j2) +
                (1351 * cos(g3) + 5702 * sin(g3) + 1388 * sin(2 * g3)) * cos(j2)) *
               1e-6L;
      } else {
        // Neptune uses the same terms as Uranus with its own differences of g6.
        const long double j1 = g6 - g1, j2 = g6 - g2, j3 = g6 - g3;
        d.Du = Rad((0.001089L * g0 - 0.589833L) * sin(g7) + (0.004658L * g0 - 0.056094L) * cos(g7) -
                   0.024286L * sin(2 * g7));
        d.Dm = d.Du - Rad(0.024039L * sin(g7) - 0.025303L * cos(g7) + 0.006206L * sin(2 * g7) -
                          0.005992L * cos(2 * g7)) /
                          e;
        d.De = (4389 * sin(g7) + 1129 * sin(2 * g7) + 4262 * cos(g7) + 1089 * cos(2 * g7)) * 1e-7L;
        d.Da = (8189 * cos(g7) - 817 * sin(g7) + 781 * cos(2 * g7)) * 1e-6L;
        d.Dl = -0.009556L * sin(j1) - 0.005178L * sin(j2) + 0.002572L * sin(2 * j3) -
               0.002972L * cos(2 * j3) * sin(g6) - 0.002833L * sin(2 * j3) * cos(g6);
        d.Db = Rad(0.000336L * cos(2 * j3) * sin(g6) + 0.000364L * sin(2 * j3) * cos(g6));
        d.Dr = (-40596 + 4992 * cos(j1) + 2744 * cos(j2) + 2044 * cos(j3) + 1051 * cos(2 * j3)) *
               1e-6L;
      }
    }
    break;
  }
  // Pluto (7) falls here and keeps every term at zero.
  default:
    break;
  }
  return d;
}

// Per planet, c[0] is added to the right ascension and c[1] to the hour angle, both in radians,
// before RiseSet turns them into hours.
const long double kRiseCorrections[8][2] = {
    {0.0095L, 0.0207L}, {0.0077L, 0.0242L}, {0.0117L, 0.025L}, {-0.017L, 0.0285L},
    {0.0021L, 0.0195L}, {0.002L, 0.0198L},  {0.0028L, 0.02L},  {0.0045L, 0.0165L}};
} // namespace

// An index outside 0..7 loads Mercury. t is Days + UT in centuries of 36525 days.
void TAstronomy::LoadPlanetElements(int planet, TPlanetRec &rec) const {
  const TPlanetRecIn &in = PlanetTable[planet >= 0 && planet < 8 ? planet : 0];
  const long double t = (Days + UT) / 36525;
  rec.T = double(t);
  rec.Name = QString::fromLatin1(in.Name);
  // Frac drops whole revolutions before the product grows: Mercury at t = 1 gives 0.2057519 * 360
  // = 74.070684, so L = 178.179078 + 74.070684 + 0.0003011 = 252.2500631.
  rec.L = in.L[0] + 360 * Frac(in.L[1] * t) + in.L[2] * t * t + in.L[3] * t * t * t;
  WrapDegrees(rec.L);
  // 0.009856263 is 360 / 36525, so N is L's rate in degrees per day; CalcPlanetPosition multiplies
  // it by tau.
  rec.N = 0.009856263L * in.L[1] + (in.L[2] + in.L[3]) / 36525;
  rec.Perihelion = Cubic(in.W, t);
  rec.E = Cubic(in.E, t);
  rec.I = Cubic(in.I, t);
  rec.Node = Cubic(in.N, t);
  rec.A = in.A;
  rec.Theta0 = in.Theta0 / 3600;
  rec.V0 = in.V0;
}

// The Sun from its own mean longitude l and mean anomaly m: l - m plus the true anomaly nu from
// SolveKepler, plus small periodic terms a..h in degrees.
void TAstronomy::CalcSunPosition(TSunRec &sun) const {
  const long double t = (Days + UT) / 36525;
  const long double l = 279.69668L + 360 * Frac(100.0021359L * t) + 0.0003025L * t * t;
  const long double m =
      358.47583L + 360 * Frac(99.99736042L * t) - (0.00015L + 0.0000033L * t) * t * t;
  const long double e = 0.01675104L - 0.0000418L * t - 0.000000126L * t * t;
  long double ea = 0, nu = 0;
  SolveKepler(Rad(m), e, ea, nu);
  const long double a = 153.23L + 360 * Frac(62.55209472L * t);
  const long double b = 216.57L + 360 * Frac(125.1041894L * t);
  const long double c = 312.69L + 360 * Frac(91.56766028L * t);
  const long double d = 350.74L + 360 * Frac(1236.853095L * t) - 0.00144L * t * t;
  const long double g = 231.19L + 20.2L * t;
  const long double h = 353.4L + 360 * Frac(183.1353208L * t);
  const auto cd = [](long double x) { return std::cos(Rad(x)); };
  const auto sd = [](long double x) { return std::sin(Rad(x)); };
  long double longitude = Rad(l - m + 0.00134L * cd(a) + 0.00154L * cd(b) + 0.002L * cd(c) +
                              0.00179L * sd(d) + 0.00178L * sd(g)) +
                          nu;
  // Brings the longitude into 0..2 pi before it is stored in degrees.
  while (longitude < 0)
    longitude += 2 * kPi;
  while (longitude > 2 * kPi)
    longitude -= 2 * kPi;
  sun.Longitude = Deg(longitude);
  sun.Radius = 1.0000002L * (1 - e * std::cos(ea)) + 0.00000543L * sd(a) + 0.00001575L * sd(b) +
               0.00001672L * sd(c) + 0.00003076L * cd(d) + 0.00000927L * sd(h);
  // Kept in radians, unlike Longitude; CalcPlanetPosition reads it as me for the perturbations.
  sun.MeanAnomaly = Rad(m);
}

// Every field is zeroed first, so the early returns (a pole, or a body that never crosses the
// horizon) leave zeros. ra and dec are in degrees.
void TAstronomy::RiseSet(long double ra, long double dec, int planet, TPlanetRec &rec) const {
  rec.AzimuthRise = rec.AzimuthSet = rec.Rise = rec.Transit = rec.Set = 0;
  const long double phi = Rad(Location.B);
  if (std::cos(phi) == 0)
    return;
  const long double cosH = -std::tan(phi) * std::tan(Rad(dec));
  // Outside -1..1 the body stays above or below the horizon all day.
  if (cosH < -1 || cosH > 1)
    return;
  const long double h = std::acos(cosH);
  // The clamp keeps acos defined when sin(dec) / cos(phi) strays past 1 at high latitudes.
  long double azRise = std::acos(std::clamp(std::sin(Rad(dec)) / std::cos(phi), -1.0L, 1.0L));
  long double azSet = 2 * kPi - azRise;
  const long double *c = kRiseCorrections[planet >= 0 && planet < 8 ? planet : 0];
  // Worked case for Mercury with ra = 0, dec = 0 at the equator: h = pi / 2, alpha = Deg(0.0095) /
  // 15 = 0.0363 h, hh = Deg(1.5708 + 0.0207) / 15 = 6.0791 h.
  const long double alpha = Deg(Rad(ra) + c[0]) / 15;
  const long double hh = Deg(h + c[1]) / 15;
  const auto wrap24 = [](long double x) {
    while (x < 0)
      x += 24;
    while (x > 24)
      x -= 24;
    return x;
  };
  // Continuing that case: Rise = 24.0363 - 6.0791 = 17.9572, Set = 6.1154, Transit = 0.0363;
  // azimuths 90 and 270 degrees.
  rec.Rise = wrap24(alpha + 24 - hh);
  rec.Set = wrap24(alpha + hh);
  rec.Transit = wrap24(alpha);
  for (long double *az : {&azRise, &azSet}) {
    while (*az < 0)
      *az += 2 * kPi;
    while (*az > 2 * kPi)
      *az -= 2 * kPi;
  }
  rec.AzimuthRise = Deg(azRise);
  rec.AzimuthSet = Deg(azSet);
}

// Elements of all eight planets and the Sun are memoised for one Days and UT, since every planet's
// perturbations read the others' mean anomalies; a page asking for eight planets at one moment
// loads them once.
void TAstronomy::CalcPlanetPosition(int planet, TPlanetLocRec &result) {
  const int p = planet >= 0 && planet < 8 ? planet : 0;
  TMomentMemo &moment = MomentMemo;
  if (!moment.Valid || moment.Days != Days || moment.UT != UT) {
    for (int k = 0; k < 8; ++k)
      LoadPlanetElements(k, moment.Elements[k]);
    CalcSunPosition(moment.Sun);
    moment.Days = Days;
    moment.UT = UT;
    moment.Valid = true;
  }
  const std::array<TPlanetRec, 8> &el = moment.Elements;
  const TSunRec &sun = moment.Sun;
  const bool longDouble = LongDoubleTrig;
  const auto Sin = [longDouble](long double x) { return SinOf(x, longDouble); };
  const auto Cos = [longDouble](long double x) { return CosOf(x, longDouble); };
  // The Sun's longitude turned half a circle, paired with its radius re as the second body in the
  // distance below.
  const long double le = Rad(sun.Longitude) + kPi;
  const long double re = sun.Radius;
  const long double me = sun.MeanAnomaly;
  const long double t = (Days + UT) / 36525;

  // Pass 1 uses tau = 0; pass 2 moves every mean anomaly back by N * tau degrees, the delay found
  // from pass 1's distance. Only the anomalies change between passes.
  long double tau = 0, l = 0, psi = 0, r = 0, rp = 0, delta = 0, rho = 0;
  long double firstL = 0, firstPsi = 0, firstR = 0, firstRho = 0;
  for (int pass = 1; pass <= 2; ++pass) {
    long double m[8];
    for (int k = 0; k < 8; ++k)
      m[k] = Rad(el[k].L - el[k].Perihelion - el[k].N * tau);
    const TPerturbation d = Perturb(p, t, m, me, el[p].E, LongDoubleTrig);
    const long double e = el[p].E + d.De;
    long double ea = 0, nu = 0;
    SolveKepler(m[p] + d.Dm, e, ea, nu);
    // Radius from the perturbed eccentricity and A: a(1 - e squared) / (1 + e cos nu), with Dr
    // added after.
    r = (1 - e * e) * (el[p].A + d.Da) / (1 + e * Cos(nu));
    // Longitude in the orbit from the true anomaly, the perihelion and the Du - Dm difference; u
    // is then measured from the node.
    const long double u1 = Rad(Deg(nu) + el[p].Perihelion + Deg(d.Du - d.Dm));
    const long double u = u1 - Rad(el[p].Node);
    r += d.Dr;
    const long double i = Rad(el[p].I);
    psi = std::asin(Sin(i) * Sin(u)) + d.Db;
    l = std::atan(Cos(i) * Sin(u) / Cos(u)) + Rad(el[p].Node) + Rad(d.Dl);
    // atan loses the quadrant; cos(u) < 0 restores it by adding pi, and one 2 pi is taken off
    // above a full circle.
    if (Cos(u) < 0)
      l += kPi;
    if (l > 2 * kPi)
      l -= 2 * kPi;
    rp = r * Cos(psi);
    delta = l - le;
    // Distance between the two bodies by the cosine rule in the ecliptic, from re, r, psi and the
    // longitude difference delta.
    rho = std::sqrt(re * re + r * r - 2 * re * r * Cos(psi) * Cos(delta));
    // tau, in days, is what pass 2 multiplies N by.
    tau = 0.005775518L * rho;
    // The heliocentric fields of the result report pass 1, without the delay; the geocentric ones
    // report pass 2.
    if (pass == 1) {
      firstL = l;
      firstPsi = psi;
      firstR = r;
      firstRho = rho;
    }
  }
  // Mercury and Venus (p < 2, orbits with A below re) take a different formula for the geocentric
  // longitude from the outer planets.
  long double lambda = p < 2 ? std::atan(-rp * Sin(delta) / (re - rp * Cos(delta))) + le + kPi
                             : std::atan(re * Sin(delta) / (rp - re * Cos(delta))) + l;
  while (lambda < 0)
    lambda += 2 * kPi;
  while (lambda > 2 * kPi)
    lambda -= 2 * kPi;
  long double beta = std::atan(rp * Sin(psi) * Sin(lambda - l) / (Cos(psi) * re * Sin(delta)));

  // Copies the elements into the result's base part before anything else; RiseSet writes its
  // fields after this, so the copy does not wipe them.
  static_cast<TPlanetRec &>(result) = el[p];
  result.HelioLongitude = Deg(firstL);
  result.HelioLatitude = Deg(firstPsi);
  result.Radius = firstR;
  result.FirstRho = firstRho;
  // Ecliptic holds the position before nutation and aberration; Equatorial holds it after both.
  result.Ecliptic.A = Deg(lambda);
  result.Ecliptic.B = Deg(beta);
  result.Rho = rho;

  // Nutation() supplies DeltaPsi, added here in degrees.
  Nutation();
  lambda += Rad(DeltaPsi);
  const long double k = 0.000099387L;
  // The aberration step below uses the angle between the planet and le + pi, with beta's own
  // cosine and sine.
  const long double a = le + kPi - lambda;
  lambda -= k * Cos(a) / Cos(beta);
  beta -= k * Sin(a) * Sin(beta);
  TCoordinate ecliptic;
  ecliptic.A = Deg(lambda);
  ecliptic.B = Deg(beta);
  ecliptic.Kind = 2;
  result.Equatorial = Convert(6, ecliptic);
  // RiseSet needs the right ascension in degrees, so the division by 15 to hours comes after it;
  // Rise, Transit and Set are then turned from hours into fractions of a day.
  RiseSet(result.Equatorial.A, result.Equatorial.B, p, result);
  result.Equatorial.A /= 15;
  result.Rise /= 24;
  result.Transit /= 24;
  result.Set /= 24;
}
