#pragma once

#include <QString>

#include <array>
#include <functional>
#include <vector>

// The Convert page's six quantities: their units in the order the page tests its
// radio buttons, and the factors between them. Most factors are the page's own
// six-figure values; those between units defined exactly in terms of each other
// are exact (a mile is 160934.4 cm, a square mile 640 acres, a stone 14 pounds).

enum class TConversionGroup { Temperature, Volume, Distance, Weight, Velocity, Area };

inline constexpr std::array<TConversionGroup, 6> kConversionGroups = {
    TConversionGroup::Temperature, TConversionGroup::Volume,   TConversionGroup::Distance,
    TConversionGroup::Weight,      TConversionGroup::Velocity, TConversionGroup::Area};

// How many units a group has (3, 3, 8, 6, 6, 8).
int ConversionUnitCount(TConversionGroup group);

// The value of every unit of the group, in the group's unit order, for an input x
// given in unit chosen (0-based; outside the group's range it counts as the
// last unit, as the radio tests fall through to it). The arithmetic runs in
// extended precision and each result is held as a double.
std::vector<double> ConvertGroupValues(TConversionGroup group, int chosen, long double x);

// An output text: fixed-point, "." as the decimal point, precision decimals
// (0 to 18; more would only add noise digits), right-aligned in at least 3
// characters.
QString FormatConversionOutput(double value, int precision);

// What an output box shows of a value whose full text (FormatConversionOutput)
// does not fit: the same value with fewer decimals, down to none, and when even
// the whole number is too long, in exponent form with as many figures as fit
// (at least one). fits says whether a text fits the box.
QString FitConversionOutput(double value, int precision,
                            const std::function<bool(const QString &)> &fits);
