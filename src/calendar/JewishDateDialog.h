#pragma once

// The conversion message of a double click on a Calendar page day: the day in the
// Jewish calendar, its year in Roman numerals, the days gone and left, and the
// star sign.

#include <QString>

// The message for a Gregorian date (1753..2150). CR is the line break.
QString JewishConversionText(int year, int month, int day);
