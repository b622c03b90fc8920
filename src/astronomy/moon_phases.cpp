// New moons and eclipses from the lunation number, after Astronomical Algorithms
// (J. Meeus, 2nd ed.), chapters 49 (phases of the Moon) and 54 (eclipses).

#include "astronomy/ah_math.h"
#include "astronomy/moon.h"

#include <cmath>

namespace {

bool InSearchRange(TDateTime t) {
  return t >= SearchRangeStart && t <= SearchRangeEnd;
}

// Half a mean synodic month, days.
constexpr long double HalfLunation = 29.530588853L / 2;

} // namespace

TMeanPhase MeanPhase(TPhaseKind Kind, TDateTime t) {
  TMeanPhase p;
  const long double T0 = (t - Epoch2000) / 36525.0L;
  p.k = RoundHalfEven(T0 * 1236.85L) + (Kind == pkFullMoon ? 0.5L : 0);
  const long double k = p.k;
  const long double T = k / 1236.85L;
  const long double T2 = T * T;
  const long double T3 = T2 * T;
  const long double T4 = T3 * T;
  p.T = T;
  p.JDE =
      2451550.09765L + 29.530588853L * k + 0.0001337L * T2 - 0.00000015L * T3 + 0.00000000073L * T4;
  p.M = 2.5534L + 29.10535669L * k - 0.0000218L * T2 - 0.00000011L * T3;
  p.MPrime = 201.5643L + 385.81693528L * k + 0.1017438L * T2 + 0.00001239L * T3 - 0.000000058L * T4;
  p.F = 160.7108L + 390.67050274L * k - 0.0016341L * T2 - 0.00000227L * T3 + 0.000000011L * T4;
  p.Omega = 124.7746L - 1.5637558L * k + 0.0020691L * T2 + 0.00000215L * T3;
  // The eccentricity factor is taken at the lunation, not at t: with t's own
  // centuries a lunation's time would move by a few hundredths of a second with the
  // t it was asked from, and a search started exactly at a new moon could then
  // step over it to the next month.
  p.E = 1 - 0.002516L * T - 0.0000074L * T2;
  return p;
}

TDateTime NewMoon(TDateTime t) {
  const TMeanPhase p = MeanPhase(pkNewMoon, t);
  const long double M = p.M, Mp = p.MPrime, F = p.F, E = p.E;
  long double JDE = p.JDE;
  JDE += -0.40720L * SinDeg(Mp) + 0.17241L * E * SinDeg(M) + 0.01608L * SinDeg(2 * Mp) +
         0.01039L * SinDeg(2 * F) + 0.00739L * E * SinDeg(Mp - M) - 0.00514L * E * SinDeg(Mp + M) +
         0.00208L * E * E * SinDeg(2 * M) - 0.00111L * SinDeg(Mp - 2 * F) -
         0.00057L * SinDeg(Mp + 2 * F) + 0.00056L * E * SinDeg(2 * Mp + M) -
         0.00042L * SinDeg(3 * Mp) + 0.00042L * E * SinDeg(M + 2 * F) +
         0.00038L * E * SinDeg(M - 2 * F) - 0.00024L * E * SinDeg(2 * Mp - M) -
         0.00017L * SinDeg(p.Omega) - 0.00007L * SinDeg(Mp + 2 * M) +
         0.00004L * SinDeg(2 * Mp - 2 * F) + 0.00004L * SinDeg(3 * M) +
         0.00003L * SinDeg(Mp + M - 2 * F) + 0.00003L * SinDeg(2 * Mp + 2 * F) -
         0.00003L * SinDeg(Mp + M + 2 * F) + 0.00003L * SinDeg(Mp - M + 2 * F) -
         0.00002L * SinDeg(Mp - M - 2 * F) - 0.00002L * SinDeg(3 * Mp + M) +
         0.00002L * SinDeg(4 * Mp);

  // Planetary arguments.
  struct TPlanetaryTerm {
    long double A, B, C;
  };
  static constexpr TPlanetaryTerm Planetary[14] = {
      {299.77L, 0.107408L, 0.000325L},  {251.88L, 0.016321L, 0.000165L},
      {251.83L, 26.651886L, 0.000164L}, {349.42L, 36.412478L, 0.000126L},
      {84.66L, 18.206239L, 0.000110L},  {141.74L, 53.303771L, 0.000062L},
      {207.14L, 2.453732L, 0.000060L},  {154.84L, 7.306860L, 0.000056L},
      {34.52L, 27.261239L, 0.000047L},  {207.19L, 0.121824L, 0.000042L},
      {291.34L, 1.844379L, 0.000040L},  {161.72L, 24.198154L, 0.000037L},
      {239.56L, 25.513099L, 0.000035L}, {331.55L, 3.592518L, 0.000023L},
  };
  for (int i = 0; i < 14; ++i) {
    long double argument = Planetary[i].A + Planetary[i].B * p.k;
    if (i == 0)
      argument -= 0.009173L * p.T * p.T;
    JDE += Planetary[i].C * SinDeg(argument);
  }
  return static_cast<TDateTime>(JDE - JDOffset);
}

std::optional<TDateTime> LastNewMoon(TDateTime t) {
  if (!InSearchRange(t))
    return std::nullopt;
  TDateTime s = t + 28;
  TDateTime r = s;
  for (int round = 0; r > t; ++round) {
    if (round == 8)
      return std::nullopt;
    r = NewMoon(s);
    s -= 28;
  }
  return r;
}

std::optional<TDateTime> NextNewMoon(TDateTime t) {
  if (!InSearchRange(t))
    return std::nullopt;
  TDateTime s = t - 28;
  TDateTime r = s;
  for (int round = 0; r < t; ++round) {
    if (round == 8)
      return std::nullopt;
    r = NewMoon(s);
    s += 28;
  }
  return r;
}

TEclipseKind EclipseAtLunation(TDateTime &t, bool Solar) {
  const TMeanPhase p = MeanPhase(Solar ? pkNewMoon : pkFullMoon, t);
  const long double M = p.M, Mp = p.MPrime, E = p.E, Omega = p.Omega;
  if (std::fabs(SinDeg(p.F)) > 0.36L) {
    t = static_cast<TDateTime>(p.JDE - JDOffset);
    return ekNone;
  }
  const long double F1 = p.F - 0.02665L * SinDeg(Omega);
  const long double A1 = 299.77L + 0.107408L * p.k - 0.009173L * p.T * p.T;

  long double JDE = p.JDE;
  JDE +=
      (Solar ? -0.4075L : -0.4065L) * SinDeg(Mp) + (Solar ? 0.1721L : 0.1727L) * E * SinDeg(M) +
      0.0161L * SinDeg(2 * Mp) - 0.0097L * SinDeg(2 * F1) + 0.0073L * E * SinDeg(Mp - M) -
      0.0050L * E * SinDeg(Mp + M) - 0.0023L * SinDeg(Mp - 2 * F1) + 0.0021L * E * SinDeg(2 * M) +
      0.0012L * SinDeg(Mp + 2 * F1) + 0.0006L * E * SinDeg(2 * Mp + M) - 0.0004L * SinDeg(3 * Mp) -
      0.0003L * E * SinDeg(M + 2 * F1) + 0.0003L * SinDeg(A1) - 0.0002L * E * SinDeg(M - 2 * F1) -
      0.0002L * E * SinDeg(2 * Mp - M) - 0.0002L * SinDeg(Omega);

  const long double P = 0.2070L * E * SinDeg(M) + 0.0024L * E * SinDeg(2 * M) -
                        0.0392L * SinDeg(Mp) + 0.0116L * SinDeg(2 * Mp) -
                        0.0073L * E * SinDeg(Mp + M) + 0.0067L * E * SinDeg(Mp - M) +
                        0.0118L * SinDeg(2 * F1);
  const long double Q = 5.2207L - 0.0048L * E * CosDeg(M) + 0.0020L * E * CosDeg(2 * M) -
                        0.3299L * CosDeg(Mp) - 0.0060L * E * CosDeg(Mp + M) +
                        0.0041L * E * CosDeg(Mp - M);
  const long double W = std::fabs(CosDeg(F1));
  const long double gamma = (P * CosDeg(F1) + Q * SinDeg(F1)) * (1 - 0.0048L * W);
  const long double u = 0.0059L + 0.0046L * E * CosDeg(M) - 0.0182L * CosDeg(Mp) +
                        0.0004L * CosDeg(2 * Mp) - 0.0005L * CosDeg(M + Mp);
  const long double absGamma = std::fabs(gamma);

  TEclipseKind kind = ekNone;
  if (Solar) {
    if (absGamma < 0.9972L) {
      if (u < 0)
        kind = ekTotal;
      else if (u > 0.0047L)
        kind = ekAnnular;
      else if (u >= 0.00464L * std::sqrt(1 - gamma * gamma))
        kind = ekAnnular;
      else
        kind = ekAnnularTotal;
    } else if (absGamma > 1.5433L + u) {
      kind = ekNone;
    } else if (absGamma >= 0.9972L + std::fabs(u)) {
      kind = ekPartial;
    } else {
      kind = ekNonCentral;
    }
  } else {
    const long double umbral = (1.0128L - u - absGamma) / 0.545L;
    const long double penumbral = (1.5573L + u - absGamma) / 0.545L;
    if (umbral > 1)
      kind = ekTotal;
    else if (umbral > 0)
      kind = ekPartial;
    else if (penumbral > 0)
      kind = ekPenumbral;
  }
  t = static_cast<TDateTime>(JDE - JDOffset);
  return kind;
}

std::optional<TEclipseKind> NextEclipse(TDateTime &t, bool Solar) {
  if (!InSearchRange(t))
    return std::nullopt;
  // The rounded lunation count picks the new moon nearest the probe time plus
  // about 5.6 days, and a full moon half a lunation after it. Probing half a
  // lunation earlier for full moons makes both searches look at the lunation
  // nearest the probe, so stepping on by 28 days from a returned time reaches the
  // next lunation and none is skipped.
  const long double probeShift = Solar ? 0 : HalfLunation;
  TDateTime s = t - 56;
  TEclipseKind kind = ekNone;
  for (int round = 0; s < t; ++round) {
    if (round == 8)
      return std::nullopt;
    s += 28;
    TDateTime probe = static_cast<TDateTime>(s - probeShift);
    kind = EclipseAtLunation(probe, Solar);
    s = probe;
  }
  t = s;
  return kind;
}
