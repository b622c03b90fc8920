// Date and clock texts and the one date-time formatter.

#include "calendar/DateTexts.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Builds the English settings once in a function-local static, so every test shares one instance,
// and C++ runs that first initialization exactly once.
const TFormatSettings &English() {
  static const TFormatSettings settings = FormatSettingsFromLocale(QLocale(QLocale::English));
  return settings;
}

} // namespace

// The two-letter weekday list counts from Monday (0 is Mo, 6 is Su), but the three-letter list
// counts from Sunday (0 is Sun, 6 is Sat). Month abbreviations start at 1, not 0.
TEST(DateTexts, FixedEnglishAbbreviations) {
  QString text;
  WeekdayAbbrev2(0, text);
  EXPECT_EQ(text, "Mo");
  WeekdayAbbrev2(6, text);
  EXPECT_EQ(text, "Su");
  WeekdayAbbrev3(0, text);
  EXPECT_EQ(text, "Sun");
  WeekdayAbbrev3(6, text);
  EXPECT_EQ(text, "Sat");
  MonthAbbrev3(1, text);
  EXPECT_EQ(text, "Jan");
  MonthAbbrev3(12, text);
  EXPECT_EQ(text, "Dec");
}

// Out-of-range indexes leave the caller's text as it was.
TEST(DateTexts, NameRoutinesLeaveTheTextAloneOutOfRange) {
  using TNameRoutine = void (*)(int, QString &);
  // Low and High are each routine's inclusive valid indexes. The locale routines are called
  // through captureless lambdas, which convert to TNameRoutine, so every row uses the same
  // two-argument call a caller writes.
  struct Row {
    const char *Name;
    TNameRoutine Routine;
    int Low, High;
  };
  const Row rows[] = {
      {"WeekdayAbbrev2", WeekdayAbbrev2, 0, 6},
      {"WeekdayAbbrev3", WeekdayAbbrev3, 0, 6},
      {"MonthAbbrev3", MonthAbbrev3, 1, 12},
      {"LongDayNameSun", [](int i, QString &t) { LongDayNameSun(i, t); }, 0, 6},
      {"LongDayNameMon", [](int i, QString &t) { LongDayNameMon(i, t); }, 0, 6},
      {"ShortDayNameSun", [](int i, QString &t) { ShortDayNameSun(i, t); }, 0, 6},
      {"ShortDayNameMon", [](int i, QString &t) { ShortDayNameMon(i, t); }, 0, 6},
      {"ShortDayName2Mon", [](int i, QString &t) { ShortDayName2Mon(i, t); }, 0, 6},
      {"ShortMonthNameText", [](int i, QString &t) { ShortMonthNameText(i, t); }, 1, 12},
      {"LongMonthNameText", [](int i, QString &t) { LongMonthNameText(i, t); }, 1, 12},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.Name);
    // Probes one step outside each end and the int extremes. The minimum is written as -2147483647
    // - 1 because -2147483648 would negate a literal too wide for int.
    for (int index : {r.Low - 1, r.High + 1, -2147483647 - 1, 2147483647}) {
      // A non-empty sentinel shows whether the routine wrote anything at all.
      QString text = "unchanged";
      r.Routine(index, text);
      EXPECT_EQ(text, "unchanged") << index;
    }
    // Every in-range index must write a non-empty name, so the checks above cannot pass just
    // because a routine never writes.
    for (int index = r.Low; index <= r.High; ++index) {
      QString text = "unchanged";
      r.Routine(index, text);
      EXPECT_NE(text, "unchanged") << index;
      EXPECT_FALSE(text.isEmpty()) << index;
    }
  }
}

// The Sun routines number from Sunday and the Mon routines from Monday. So Sunday is 0 in one and
// 6 in the other, and Monday is 1 and 0.
TEST(DateTexts, LocaleNamesInBothNumberings) {
  QString sun, mon;
  LongDayNameSun(0, sun, English());
  LongDayNameMon(6, mon, English());
  EXPECT_EQ(sun, "Sunday");
  EXPECT_EQ(mon, "Sunday");
  ShortDayNameSun(1, sun, English());
  ShortDayNameMon(0, mon, English());
  EXPECT_EQ(sun, "Mon");
  EXPECT_EQ(mon, "Mon");
  ShortDayName2Mon(2, mon, English());
  EXPECT_EQ(mon, "We");
  LongMonthNameText(3, mon, English());
  EXPECT_EQ(mon, "March");
  ShortMonthNameText(9, mon, English());
  EXPECT_EQ(mon, "Sep");

  // Another locale's names come through, not the English ones.
  const TFormatSettings german = FormatSettingsFromLocale(QLocale(QLocale::German));
  LongDayNameMon(0, mon, german);
  EXPECT_EQ(mon, "Montag");
  LongMonthNameText(3, mon, german);
  EXPECT_EQ(mon, QString::fromUtf8("März"));

  // A short name of one character gives what there is.
  TFormatSettings tiny;
  // Only this one entry is filled, which shows two things. The two-letter routine reads
  // ShortDayNames at the index it is given, and it returns fewer than two characters when that
  // name is shorter.
  tiny.ShortDayNames[4] = "F";
  ShortDayName2Mon(4, mon, tiny);
  EXPECT_EQ(mon, "F");
}

// Midnight reads as 12 am and noon as 12 pm. The 24-hour form pads the hour to two digits and the
// 12-hour form does not, so 9:05 gives 09:05 but 9:05 am. Overflowing rows wrap: minute 60 adds an
// hour, hour 24 becomes 0 and hour -1 becomes 23.
TEST(DateTexts, ClockTimes) {
  struct Row {
    int Hour, Minute;
    const char *TwentyFour, *TwelveHour;
  };
  const Row rows[] = {
      {0, 0, "00:00", "12:00 am"},
      {12, 5, "12:05", "12:05 pm"},
      {9, 5, "09:05", "9:05 am"},
      {12, 0, "12:00", "12:00 pm"},
      {0, 30, "00:30", "12:30 am"},
      {23, 59, "23:59", "11:59 pm"},
      // Times a caller rounded past the hour or the day read as times of day.
      {12, 60, "13:00", "1:00 pm"},
      {24, 0, "00:00", "12:00 am"},
      {-1, 0, "23:00", "11:00 pm"},
  };
  // Each row is checked three ways. The string form gets the same numbers through QString::number,
  // so "12" and "60" must also normalise to 13:00.
  for (const Row &r : rows) {
    SCOPED_TRACE(std::to_string(r.Hour) + ":" + std::to_string(r.Minute));
    QString text;
    ClockTimeText(r.Hour, r.Minute, 1, text, English());
    EXPECT_EQ(text, r.TwentyFour);
    ClockTimeText(r.Hour, r.Minute, 0, text, English());
    EXPECT_EQ(text, r.TwelveHour);
    EXPECT_EQ(
        ClockTimeTextFromStrings(QString::number(r.Hour), QString::number(r.Minute), 1, English()),
        r.TwentyFour);
  }
  // Only exactly 1 is the 24-hour clock for ClockTimeText; any non-zero value for
  // the string form.
  QString text;
  ClockTimeText(14, 7, 2, text, English());
  EXPECT_EQ(text, "2:07 pm");
  EXPECT_EQ(ClockTimeTextFromStrings("14", "07", 2, English()), "14:07");
  // A leading zero in the hour string is accepted and dropped in the 12-hour form.
  EXPECT_EQ(ClockTimeTextFromStrings("09", "05", 0, English()), "9:05 am");
  // Text that is not a number, and empty strings, give an empty result rather than a time.
  EXPECT_EQ(ClockTimeTextFromStrings("nine", "05", 1, English()), "");
  EXPECT_EQ(ClockTimeTextFromStrings("", "", 1, English()), "");
  // A time formatted once with one separator is formatted anew with another.
  TFormatSettings dotted = English();
  dotted.TimeSeparator = ".";
  // The same text variable is reused, so each call must replace its previous contents. The
  // settings are picked by whether the expected string holds a dot, which gives dotted, plain,
  // dotted.
  for (const char *expected : {"9.05 am", "9:05 am", "9.05 am"}) {
    ClockTimeText(9, 5, 0, text, QString::fromLatin1(expected).contains('.') ? dotted : English());
    EXPECT_EQ(text, expected);
  }
}

// With flag 0 the hour is folded into 1..12 and the suffix starts with a space: 0 becomes 12 "
// am", 13 becomes 1 " pm", and 12 stays 12 " pm". With flag 1 the suffix is emptied and the hour
// is left as given.
TEST(DateTexts, AmPmSuffix) {
  struct Row {
    int Hour;
    const char *Suffix;
    int Folded;
  };
  const Row rows[] = {
      {0, " am", 12}, {11, " am", 11}, {12, " pm", 12}, {13, " pm", 1}, {23, " pm", 11}};
  for (const Row &r : rows) {
    int hour = r.Hour;
    // The "x" seed shows that flag 1 actively empties the suffix rather than leaving it alone.
    QString suffix = "x";
    AmPmSuffix(0, hour, suffix);
    EXPECT_EQ(suffix, r.Suffix) << r.Hour;
    EXPECT_EQ(hour, r.Folded) << r.Hour;
    hour = r.Hour;
    AmPmSuffix(1, hour, suffix);
    EXPECT_EQ(suffix, "");
    EXPECT_EQ(hour, r.Hour);
  }
}

TEST(DateTexts, TwoDigitAndRomanNumbers) {
  QString text;
  // Pads to at least two digits but never truncates, so 123 stays "123".
  TwoDigitText(7, text);
  EXPECT_EQ(text, "07");
  TwoDigitText(0, text);
  EXPECT_EQ(text, "00");
  TwoDigitText(10, text);
  EXPECT_EQ(text, "10");
  TwoDigitText(123, text);
  EXPECT_EQ(text, "123");

  struct Row {
    int Value;
    const char *Roman;
  };
  // Subtractive pairs appear (1999 gives CM, XC, IX; 44 gives XL, IV). Thousands simply repeat M,
  // so 4000 is MMMM. Zero and negative values produce an empty string that replaces the old text.
  const Row rows[] = {{2024, "MMXXIV"}, {1999, "MCMXCIX"}, {3999, "MMMCMXCIX"},
                      {4000, "MMMM"},   {1, "I"},          {0, ""},
                      {-5, ""},         {44, "XLIV"}};
  for (const Row &r : rows) {
    text = "old";
    RomanNumeral(r.Value, text);
    EXPECT_EQ(text, r.Roman) << r.Value;
  }
}

// Every valid day of both kinds of year, and the stated results just outside.
TEST(DateTexts, DayOfYearToDate) {
  // These are the common-year month lengths; the leap flag adds one day to February only.
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (bool leap : {false, true}) {
    // doy keeps counting across months, running 1..365 or 1..366, and each value is checked
    // against the day and month it should name.
    int doy = 0;
    for (int month = 1; month <= 12; ++month) {
      const int length = kLengths[month - 1] + (leap && month == 2 ? 1 : 0);
      for (int day = 1; day <= length; ++day) {
        ++doy;
        int d = 0, m = 0;
        DayOfYearToDate(leap, doy, d, m);
        ASSERT_EQ(d, day) << leap << " " << doy;
        ASSERT_EQ(m, month) << leap << " " << doy;
      }
    }
  }
  // Day 60 falls on either side of February's end. In a leap year 31 + 29 = 60 gives 29 February;
  // in a common year 31 + 28 = 59, so 60 is 1 March.
  int d = 0, m = 0;
  DayOfYearToDate(true, 60, d, m);
  EXPECT_EQ(d, 29);
  EXPECT_EQ(m, 2);
  DayOfYearToDate(false, 60, d, m);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(m, 3);
  // Past the year's end the count runs on instead of failing: day 366 of a common year reports day
  // 1 of month 13. Day 0 reports day 0 of month 1.
  DayOfYearToDate(false, 366, d, m);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(m, 13);
  DayOfYearToDate(false, 0, d, m);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(m, 1);
}

// In these patterns dddd and ddd give the long and short weekday, d and dd the day, and mmmm and
// mmm the long and short month. yyyy gives a padded four-digit year (33 gives 0033) and yy its
// last two digits. mm is the month except after an hour, where it means minutes, so dd/mm/yyyy
// hh:mm gives 05/03/2024 09:07. nn is always minutes. am/pm keeps the pattern's case and a/p gives
// one letter.
TEST(FormatDateTime, PatternsThePagesUse) {
  const TDateTime morning = EncodeDateTime(2024, 3, 5, 9, 7, 3);
  const TDateTime evening = EncodeDateTime(2024, 12, 25, 21, 45, 59);
  struct Row {
    const char *Pattern;
    TDateTime Value;
    const char *Text;
  };
  // Double-quoted text is copied as it is, and an unterminated quote runs to the end. Each
  // single-quoted run is literal too, so 'o''clock' is two runs that join as oclock. A trailing
  // space is kept, and MMMM reads like mmmm.
  const Row rows[] = {
      {"dddd, d mmmm yyyy", morning, "Tuesday, 5 March 2024"},
      {"dddd, d mmmm yyyy ", evening, "Wednesday, 25 December 2024 "},
      {"dddd, d mmmm yyyy \"at\" hh:mm:ss", evening, "Wednesday, 25 December 2024 at 21:45:59"},
      {"dddd, d mmmm yyyy \"at\" h:mm:ss am/pm", evening,
       "Wednesday, 25 December 2024 at 9:45:59 pm"},
      {"dddd d mmmm yyyy \"at\" h:mm am/pm", morning, "Tuesday 5 March 2024 at 9:07 am"},
      {"ddd, d mmm, yyyy \"at\" hh:mm:ss", morning, "Tue, 5 Mar, 2024 at 09:07:03"},
      {"ddd, d mmm yyyy \"at\" h:mm:ss am/pm", morning, "Tue, 5 Mar 2024 at 9:07:03 am"},
      {"ddd, d mmmm yyyy", morning, "Tue, 5 March 2024"},
      {"hh:nn", morning, "09:07"},
      {"h:nn am/pm", evening, "9:45 pm"},
      {"hh:nn am/pm", morning, "09:07 am"},
      {"hh:mm:ss", morning, "09:07:03"},
      {"h:mm am/pm", EncodeDateTime(2024, 1, 1, 0, 30), "12:30 am"},
      {"h:mm AM/PM", EncodeDateTime(2024, 1, 1, 12, 0), "12:00 PM"},
      {"h:mm a/p", EncodeDateTime(2024, 1, 1, 13, 0), "1:00 p"},
      {"dd/mm/yyyy", morning, "05/03/2024"},
      {"dd/mm/yyyy hh:mm", morning, "05/03/2024 09:07"},
      {"d/m/yyyy", morning, "5/3/2024"},
      {"dd_mm_yyyy", morning, "05_03_2024"},
      {"ddmmyy_hhnnss", morning, "050324_090703"},
      {"mm", morning, "03"},
      {"yy", EncodeDate(2007, 1, 1), "07"},
      {"yyyy", EncodeDate(33, 1, 1), "0033"},
      {"hh 'o''clock'", morning, "09 oclock"},
      {"\"unterminated", morning, "unterminated"},
      {"dd MMMM yyyy", morning, "05 March 2024"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.Pattern);
    EXPECT_EQ(FormatDateTime(r.Pattern, r.Value, English()), r.Text);
  }
}

// A slash in the pattern takes DateSeparator and a colon takes TimeSeparator. Names come from the
// settings' locale. Inside quotes the slash stays literal, as "d/m" shows.
TEST(FormatDateTime, SeparatorsAndNamesComeFromTheSettings) {
  TFormatSettings settings = FormatSettingsFromLocale(QLocale(QLocale::German));
  settings.DateSeparator = ".";
  settings.TimeSeparator = "h";
  const TDateTime value = EncodeDateTime(2024, 3, 5, 9, 7, 3);
  EXPECT_EQ(FormatDateTime("dddd, d/mm/yyyy hh:nn", value, settings),
            QString::fromUtf8("Dienstag, 5.03.2024 09h07"));
  EXPECT_EQ(FormatDateTime("\"d/m\" d mmmm", value, settings), QString::fromUtf8("d/m 5 März"));
}

TEST(FormatDateTime, StandardDateTimeTextAndOldDates) {
  // The standard text is day/month/year then hour:minute:second, each padded to two digits. A
  // value with no time part still shows 00:00:00.
  EXPECT_EQ(StandardDateTimeText(EncodeDateTime(2024, 3, 31, 1, 59, 30), English()),
            "31/03/2024 01:59:30");
  EXPECT_EQ(StandardDateTimeText(EncodeDate(2024, 3, 31), English()), "31/03/2024 00:00:00");
  // Before 30 December 1899 the time of day is the fraction's absolute value.
  EXPECT_EQ(FormatDateTime("dddd d mmmm yyyy hh:nn", -1.25, English()),
            "Friday 29 December 1899 06:00");
  // Dates long before 1899 follow the same Gregorian weekday count, so 14 September 1752 comes out
  // as a Thursday.
  EXPECT_EQ(FormatDateTime("dddd d mmmm yyyy", EncodeDate(1752, 9, 14), English()),
            "Thursday 14 September 1752");
}
