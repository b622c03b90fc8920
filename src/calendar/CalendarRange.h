#pragma once

#include <QDate>

// The years the calendar shows and accepts: from the first year reckoned wholly
// Gregorian in Britain and its colonies, to the last its tables reach. Every
// date picker, year up-down and clamp of a shown year keeps to it.
inline constexpr int kCalendarFirstYear = 1753;
inline constexpr int kCalendarLastYear = 2150;

// The range's first and last days.
inline QDate CalendarFirstDate() {
  return QDate(kCalendarFirstYear, 1, 1);
}
inline QDate CalendarLastDate() {
  return QDate(kCalendarLastYear, 12, 31);
}
