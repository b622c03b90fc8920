#pragma once

// The saints of the days, compiled into the program (resources/saints.txt).

#include <QString>

// The saint of a day of a common year: id 1 (1 January) .. 365 (31 December); "N/A"
// for a day without one. Ids outside 1..365 take the nearest day.
QString SaintText(int id);

// The saint's id for day of the year D of Year: a Gregorian leap year shows the
// saint of 28 February on 29 February and moves every later day back by one.
int SaintIdOfDay(int D, int Year);
