#pragma once

// The Mini-View's Julian view without windows: its month and year steps within
// January of year 1 to December 1752, the typed year, and a day's own colour.

#include <QString>

inline constexpr int kJulianViewFirstYear = 1;
inline constexpr int kJulianViewLastYear = 1752;

// "+M" (delta 1) or "-M" (delta -1): December 1752 and January of year 1 hold.
void MiniViewStepMonth(int &month, int &year, int delta);
// "+Y" or "-Y": the year stays within 1..1752.
void MiniViewStepYear(int &year, int delta);
// The year the year box's text asks for: its leading digits after blanks and an
// optional sign (none: 0), 0 read as 1, and the result kept within 1..1752.
int MiniViewTypedYear(const QString &text);
// The text colour (0xBBGGRR) a day of the month has in a column: red for the
// weekend columns (Sunday and Saturday), black otherwise.
int MiniViewDayColour(int column, bool sundayFirst);
