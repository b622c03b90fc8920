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
};

struct SearchTrig {
  static double Sin(double x) { return fasttrig::Sin(x); }
  static double Cos(double x) { return fasttrig::Cos(x); }
  static void SinCos(double x, double &s, double &c) { fasttrig::SinCos(x, s, c); }
};

// The fast kernels on two lanes at once, each lane with SearchTrig's bits.
struct SearchTrig2 {
  static fasttrig::Double2 Sin(fasttrig::Double2 x) { return fasttrig::Sin2(x); }
  static void SinCos(fasttrig::Double2 x, fasttrig::Double2 &s, fasttrig::Double2 &c) {
    fasttrig::SinCos2(x, s, c);
  }
};

} // namespace lunar
