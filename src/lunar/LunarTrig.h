#pragma once

// The two ways the library takes sines and cosines: the C library's, for every
// place it reports, and the fast kernels (within two ulps of them) for the
// places the rise and set search interpolates, which it takes three times per
// body and day.

#include "astronomy/FastTrig.h"

#include <cmath>

namespace lunar {

struct LibraryTrig {
  static double Sin(double x) { return std::sin(x); }
  static double Cos(double x) { return std::cos(x); }
  static void SinCos(double x, double &s, double &c) {
    s = std::sin(x);
    c = std::cos(x);
  }
  static void SinCosTwo(double a, double b, double &sa, double &ca, double &sb, double &cb) {
    SinCos(a, sa, ca);
    SinCos(b, sb, cb);
  }
  static void SinTwo(double a, double b, double &sa, double &sb) {
    sa = std::sin(a);
    sb = std::sin(b);
  }
};

struct SearchTrig {
  static double Sin(double x) { return fasttrig::Sin(x); }
  static double Cos(double x) { return fasttrig::Cos(x); }
  static void SinCos(double x, double &s, double &c) { fasttrig::SinCos(x, s, c); }
  // Two angles side by side in a vector's lanes, each with SinCos's bits.
  static void SinCosTwo(double a, double b, double &sa, double &ca, double &sb, double &cb) {
    fasttrig::Double2 s, c;
    fasttrig::SinCos2(fasttrig::Double2{a, b}, s, c);
    sa = s[0];
    ca = c[0];
    sb = s[1];
    cb = c[1];
  }
  static void SinTwo(double a, double b, double &sa, double &sb) {
    const fasttrig::Double2 s = fasttrig::Sin2(fasttrig::Double2{a, b});
    sa = s[0];
    sb = s[1];
  }
};

// The fast kernels on two lanes at once, each lane with SearchTrig's bits.
struct SearchTrig2 {
  static fasttrig::Double2 Sin(fasttrig::Double2 x) { return fasttrig::Sin2(x); }
  static void SinCos(fasttrig::Double2 x, fasttrig::Double2 &s, fasttrig::Double2 &c) {
    fasttrig::SinCos2(x, s, c);
  }
  static void SinCosTwo(fasttrig::Double2 a, fasttrig::Double2 b, fasttrig::Double2 &sa,
                        fasttrig::Double2 &ca, fasttrig::Double2 &sb, fasttrig::Double2 &cb) {
    SinCos(a, sa, ca);
    SinCos(b, sb, cb);
  }
  static void SinTwo(fasttrig::Double2 a, fasttrig::Double2 b, fasttrig::Double2 &sa,
                     fasttrig::Double2 &sb) {
    sa = Sin(a);
    sb = Sin(b);
  }
};

} // namespace lunar
