#pragma once

#include <QString>

// The texts every location display of the program is built from.

// Degrees and whole minutes, "51°30'" or "-33°15'". Minutes are two digits and
// never read 60: seconds of 59.99 or more round the minutes up, carrying into the
// degrees at a whole degree. An angle between 0 and -1 keeps its sign ("-0°30'").
QString DegreesMinutesText(double degrees);

// The value with exactly two decimals, "." as separator whatever the locale, no
// thousands separator and no padding (5.5 gives "5.50").
QString TwoDecimalText(double value);

// One coordinate of a location text: the value with two decimals and "° ", or,
// with the degrees-minutes option, its degrees-minutes text and a blank. The
// hemisphere letter follows directly.
QString CoordinateText(double value, bool degreesMinutes);

// The label a favourite is shown under: city + ", " + country when that is at
// most 19 characters, else the country shortened to the initials of its words
// (several words) or its first three characters (one word), looking at no more
// than its first 20 characters.
QString FavouriteLabelText(const QString &city, const QString &country);
