#pragma once

// The one formatter of date-time values into text. Every date or clock text the
// program shows, prints or writes goes through FormatDateTime with a pattern such as
// "dddd, d mmmm yyyy", "hh:nn:ss", "h:mm am/pm" or "ddmmyy_hhnnss".
//
// Pattern language (letters in either case):
//   d      day of month, no leading zero       dd    two digits
//   ddd    short day name                      dddd  long day name (and longer runs)
//   m      month, no leading zero              mm    two digits
//   mmm    short month name                    mmmm  long month name (and longer runs)
//   yy     year, last two digits               yyyy  year, four digits (yyy and longer too)
//   h      hour, no leading zero               hh    two digits
//   n      minute, no leading zero             nn    two digits
//   m, mm  straight after an h or hh token (literal text and separators between
//          them allowed): minutes, not the month ("hh:mm:ss", "h:mm am/pm")
//   s      second, no leading zero             ss    two digits
//   am/pm  "am" before noon, "pm" from noon, in the case the pattern writes it; any
//          am/pm or a/p in the pattern puts h and hh on the 12-hour clock (1..12)
//   a/p    "a" or "p" likewise
//   /      the date separator                  :     the time separator
//   "..." or '...'  literal text ("dddd, d mmmm yyyy "at" hh:mm")
// Any other character stands for itself.

#include "calendar/DateTime.h"

#include <QLocale>
#include <QString>

#include <array>

// The separators, the two standard formats and the locale's day and month names.
// A default-constructed value has the program's fixed separators and formats and
// English names; FormatSettingsFromLocale fills in a locale's names.
struct TFormatSettings {
  QString DateSeparator = QStringLiteral("/");
  QString TimeSeparator = QStringLiteral(":");
  QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  QString LongTimeFormat = QStringLiteral("hh:mm:ss");
  // Indexed 0 Monday .. 6 Sunday.
  std::array<QString, 7> ShortDayNames = {
      QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"), QStringLiteral("Thu"),
      QStringLiteral("Fri"), QStringLiteral("Sat"), QStringLiteral("Sun")};
  std::array<QString, 7> LongDayNames = {QStringLiteral("Monday"),    QStringLiteral("Tuesday"),
                                         QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                         QStringLiteral("Friday"),    QStringLiteral("Saturday"),
                                         QStringLiteral("Sunday")};
  // Indexed 0 January .. 11 December.
  std::array<QString, 12> ShortMonthNames = {
      QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
      QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
      QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
  std::array<QString, 12> LongMonthNames = {
      QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
      QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
      QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
      QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
};

// The program's separators and formats ("/", ":", "dd/mm/yyyy", "hh:mm:ss") with the
// day and month names of Locale (its stand-alone month names, as headings use them).
TFormatSettings FormatSettingsFromLocale(const QLocale &Locale);

// The settings of this run: the user's locale (QLocale::system()) as it stood when
// first asked, which is at start-up. The value never changes afterwards.
const TFormatSettings &ProgramFormatSettings();

// Value written with Pattern (see the top of this file). Values outside years
// 1..9999 are clamped as DecodeDateTime does.
QString FormatDateTime(const QString &Pattern, TDateTime Value,
                       const TFormatSettings &Settings = ProgramFormatSettings());

// The run-time library's standard date-time text: the short date format, a blank and
// the long time format ("31/03/2024 01:59:30"), as the logs write it.
QString StandardDateTimeText(TDateTime Value,
                             const TFormatSettings &Settings = ProgramFormatSettings());
