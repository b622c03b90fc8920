#pragma once

// Angle helpers of the astronomy routines: degrees at every interface, each
// argument reduced into one turn before a sine or cosine is taken.

long double DegToRad(long double x);
long double RadToDeg(long double x);
// sin x / cos x, x in radians.
long double TanRad(long double x);

// x reduced into [0, 360): x − 360·n with n = x / 360 rounded half to even.
// A non-finite x gives NaN.
long double PutIn360(long double x);

long double SinDeg(long double x);
long double CosDeg(long double x);

// The truncating remainder of a by b lifted into 1..b (24 mod 12 gives 12, 0 mod 60
// gives 60, −1 mod 12 gives 11). b must be positive; for b ≤ 0 the result is 0.
int AdjustedMod(int a, int b);

// x rounded to the nearest integer, an exact half to the even neighbour.
long double RoundHalfEven(long double x);
