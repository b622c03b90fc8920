#pragma once

// Sine and cosine to an ulp or two for |x| below about 10^6 radians, without
// the library's checks for huge and special arguments on every call: Cody–Waite
// reduction by π/2 (the split of fdlibm's rem_pio2) and fdlibm's kernel
// polynomials on [−π/4, π/4]. Branch-free, so a loop of them vectorises. For the
// hot loops of the series and of the rise and set search; a result may differ
// from the C library's in its last bit or two (tests bound the difference).
// Cos has no branch (the series' loop vectorises); Sin and SinCos take small
// angles, the declinations and rise altitudes, without the reduction.

#include <bit>
#include <cmath>

namespace fasttrig {

struct Reduced {
  double sinR, cosR;  // of the remainder r in [−π/4, π/4]
  long long quadrant; // x = r + quadrant·π/2, modulo 4
};

// The kernel polynomials of the remainder r (z = r·r); T is double or a vector
// of doubles, each lane getting the very bits of the double.
template <class T> [[gnu::always_inline]] inline T KernelSin(T r, T z) {
  return r +
         r * z *
             (-1.66666666666666324348e-01 +
              z * (8.33333333332248946124e-03 +
                   z * (-1.98412698298579493134e-04 +
                        z * (2.75573137070700676789e-06 +
                             z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
}
template <class T> [[gnu::always_inline]] inline T KernelCos(T z) {
  return 1.0 - 0.5 * z +
         z * z *
             (4.16666666666666019037e-02 +
              z * (-1.38888888888741095749e-03 +
                   z * (2.48015872894767294178e-05 +
                        z * (-2.75573143513906633035e-07 +
                             z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
}

// Below this the reduction finds no quarter turn (x·2/π rounds to 0) and leaves
// x as it is, so the kernels can take x directly with the very same result.
inline constexpr double kUnreduced = 0.78;

inline Reduced Reduce(double x) {
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kPio2Hi = 1.57079632673412561417e+00; // first 33 bits of π/2
  constexpr double kPio2Lo = 6.07710050650619224932e-11; // π/2 − kPio2Hi
  constexpr double kRound = 6755399441055744.0;          // 1.5·2^52: rounds to integer
  const double k = (x * kTwoOverPi + kRound) - kRound;
  const double r = (x - k * kPio2Hi) - k * kPio2Lo;
  const double z = r * r;
  Reduced out;
  out.sinR = KernelSin(r, z);
  out.cosR = KernelCos(z);
  out.quadrant = static_cast<long long>(k) & 3;
  return out;
}

inline double Cos(double x) {
  const Reduced r = Reduce(x);
  const double value = (r.quadrant & 1) ? r.sinR : r.cosR;
  return ((r.quadrant + 1) & 2) ? -value : value;
}

inline double Sin(double x) {
  if (std::fabs(x) < kUnreduced)
    return KernelSin(x, x * x);
  const Reduced r = Reduce(x);
  const double value = (r.quadrant & 1) ? r.cosR : r.sinR;
  return (r.quadrant & 2) ? -value : value;
}

inline void SinCos(double x, double &s, double &c) {
  if (std::fabs(x) < kUnreduced) {
    const double z = x * x;
    s = KernelSin(x, z);
    c = KernelCos(z);
    return;
  }
  const Reduced r = Reduce(x);
  const bool odd = (r.quadrant & 1) != 0;
  const double sv = odd ? r.cosR : r.sinR, cv = odd ? r.sinR : r.cosR;
  s = (r.quadrant & 2) ? -sv : sv;
  c = ((r.quadrant + 1) & 2) ? -cv : cv;
}

// Sin and cos of each lane of a vector of doubles (the compiler's vector
// extension), every lane with the very bits SinCos gives it: the reduction runs
// on every lane (below kUnreduced it finds no quarter turn and leaves x as it
// is, which is what SinCos's shortcut takes), and the quadrant comes from the
// rounding constant's low bits, which hold k modulo 4 as the integer
// conversion would (two's complement for a negative k).
using Double2 = double __attribute__((vector_size(16)));
using Mask2 = long long __attribute__((vector_size(16)));
using Double4 = double __attribute__((vector_size(32)));
using Mask4 = long long __attribute__((vector_size(32)));

// The lanes' angles less their nearest quarter turns, and those quarter turns'
// low bits (from the rounding constant's, as static_cast<long long>(k) & 3 gives
// them).
template <class V, class M> [[gnu::always_inline]] inline V ReduceLanes(V x, M &quadrant) {
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kPio2Hi = 1.57079632673412561417e+00;
  constexpr double kPio2Lo = 6.07710050650619224932e-11;
  constexpr double kRound = 6755399441055744.0;
  const V rounded = x * kTwoOverPi + kRound;
  const V k = rounded - kRound;
  quadrant = std::bit_cast<M>(rounded) & 3;
  return (x - k * kPio2Hi) - k * kPio2Lo;
}

template <class V, class M> [[gnu::always_inline]] inline void SinCosLanes(V x, V &s, V &c) {
  M quadrant;
  const V r = ReduceLanes<V, M>(x, quadrant);
  const V z = r * r;
  const V sinR = KernelSin(r, z), cosR = KernelCos(z);
  const M odd = (quadrant & 1) != 0;
  const V sv = odd ? cosR : sinR, cv = odd ? sinR : cosR;
  s = (quadrant & 2) != 0 ? -sv : sv;
  c = ((quadrant + 1) & 2) != 0 ? -cv : cv;
}

template <class V, class M> [[gnu::always_inline]] inline V CosLanes(V x) {
  M quadrant;
  const V r = ReduceLanes<V, M>(x, quadrant);
  const V z = r * r;
  const V sinR = KernelSin(r, z), cosR = KernelCos(z);
  const V value = (quadrant & 1) != 0 ? sinR : cosR;
  return ((quadrant + 1) & 2) != 0 ? -value : value;
}

inline void SinCos2(Double2 x, Double2 &s, Double2 &c) {
  SinCosLanes<Double2, Mask2>(x, s, c);
}

inline Double2 Sin2(Double2 x) {
  Double2 s, c;
  SinCos2(x, s, c);
  return s;
}

} // namespace fasttrig
