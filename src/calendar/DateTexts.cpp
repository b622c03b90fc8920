/*
 * Turns day, month, hour and number values into display texts. Name routines check the index range
 * first and write nothing when it fails, so the caller's text stays as it was. Locale names pass
 * through SetShortText, which cuts them to kShortTextCapacity characters. Sunday-first indexes are
 * mapped onto the Monday-first name tables of the format settings. ClockTimeText keeps a
 * per-thread table of formatted times, keyed by minute of the day and kind of clock and cleared
 * whenever the time separator changes, and ClockTimeTextFromStrings parses its number texts and
 * then calls it.
 */
#include "calendar/DateTexts.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Keeps the first kShortTextCapacity characters; a shorter value is copied whole.
void SetShortText(QString &Text, const QString &Value) {
  Text = Value.left(kShortTextCapacity);
}

bool InRange(int Value, int Low, int High) {
  return Value >= Low && Value <= High;
}

// 0 Sunday .. 6 Saturday to the program's 0 Monday .. 6 Sunday.
int SundayFirstToMondayFirst(int Index) {
  // Adding 6 before the modulus keeps the result non-negative: Sunday 0 becomes 6, Monday 1
  // becomes 0, Saturday 6 becomes 5.
  return (Index + 6) % 7;
}

} // namespace

void WeekdayAbbrev2(int Index, QString &Text) {
  static const char *const kNames[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
  if (InRange(Index, 0, 6))
    Text = QLatin1String(kNames[Index]);
}

void WeekdayAbbrev3(int Index, QString &Text) {
  static const char *const kNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  if (InRange(Index, 0, 6))
    Text = QLatin1String(kNames[Index]);
}

void MonthAbbrev3(int Month, QString &Text) {
  static const char *const kNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (InRange(Month, 1, 12))
    Text = QLatin1String(kNames[Month - 1]);
}

void LongDayNameSun(int Index, QString &Text, const TFormatSettings &Settings) {
  if (InRange(Index, 0, 6))
    SetShortText(Text, Settings.LongDayNames[SundayFirstToMondayFirst(Index)]);
}

void LongDayNameMon(int Index, QString &Text, const TFormatSettings &Settings) {
  if (InRange(Index, 0, 6))
    SetShortText(Text, Settings.LongDayNames[Index]);
}

void ShortDayNameSun(int Index, QString &Text, const TFormatSettings &Settings) {
  if (InRange(Index, 0, 6))
    SetShortText(Text, Settings.ShortDayNames[SundayFirstToMondayFirst(Index)]);
}

void ShortDayNameMon(int Index, QString &Text, const TFormatSettings &Settings) {
  if (InRange(Index, 0, 6))
    SetShortText(Text, Settings.ShortDayNames[Index]);
}

void ShortDayName2Mon(int Index, QString &Text, const TFormatSettings &Settings) {
  if (InRange(Index, 0, 6))
    Text = Settings.ShortDayNames[Index].left(2);
}

void ShortMonthNameText(int Month, QString &Text, const TFormatSettings &Settings) {
  if (InRange(Month, 1, 12))
    SetShortText(Text, Settings.ShortMonthNames[Month - 1]);
}

void LongMonthNameText(int Month, QString &Text, const TFormatSettings &Settings) {
  if (InRange(Month, 1, 12))
    SetShortText(Text, Settings.LongMonthNames[Month - 1]);
}

void ClockTimeText(int Hour, int Minute, int Use24Hour, QString &Text,
                   const TFormatSettings &Settings) {
  // A time the caller rounded up to minute 60 (or any other count of minutes) is a
  // time of day all the same; reading it must not stop the program.
  std::int64_t minutes = (static_cast<std::int64_t>(Hour) * 60 + Minute) % (24 * 60);
  // C++ % keeps the dividend's sign, so Hour 0, Minute -30 gives -30 and is moved to 1410, which
  // is 23:30.
  if (minutes < 0)
    minutes += 24 * 60;
  // Printed years and the sun and moon texts ask for the same minutes thousands of
  // times over. The text depends on the minute, the clock and the time separator
  // alone, so each one is formatted once per separator.
  struct TKeptTimes {
    QString Separator;
    // One slot per minute of the day for the 12-hour clock, followed by one per minute for the
    // 24-hour clock.
    std::array<QString, 2 * 24 * 60> Texts;
  };
  // thread_local gives each thread its own table, so filling it needs no lock.
  thread_local TKeptTimes kept;
  // QString compares a null string and an empty one as equal, so the isNull test is needed to
  // notice a change between the two.
  if (kept.Separator != Settings.TimeSeparator ||
      kept.Separator.isNull() != Settings.TimeSeparator.isNull()) {
    kept.Separator = Settings.TimeSeparator;
    // Texts made with the old separator are dropped; a null slot means the text is not formatted
    // yet.
    kept.Texts.fill(QString());
  }
  // Example: Hour 12, Minute 60, Use24Hour 1 gives minute 780 and slot 1440 + 780 = 2220,
  // formatted once as 13:00. Any Use24Hour other than 1 uses the 12-hour half.
  QString &formatted = kept.Texts[(Use24Hour == 1 ? 24 * 60 : 0) + minutes];
  if (formatted.isNull()) {
    const TDateTime time =
        EncodeTime(static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    formatted = FormatDateTime(
        Use24Hour == 1 ? QStringLiteral("hh:nn") : QStringLiteral("h:nn am/pm"), time, Settings);
  }
  // The cut applies to the copy handed back, not to the kept text.
  SetShortText(Text, formatted);
}

QString ClockTimeTextFromStrings(const QString &HourText, const QString &MinuteText, int Use24Hour,
                                 const TFormatSettings &Settings) {
  bool hourOk = false, minuteOk = false;
  const int hour = HourText.trimmed().toInt(&hourOk);
  const int minute = MinuteText.trimmed().toInt(&minuteOk);
  QString text;
  // Both texts must parse as whole numbers after trimming; otherwise the default-constructed text
  // is returned.
  if (hourOk && minuteOk)
    ClockTimeText(hour, minute, Use24Hour != 0 ? 1 : 0, text, Settings);
  return text;
}

void AmPmSuffix(int Use24Hour, int &Hour, QString &Suffix) {
  if (Use24Hour != 0) {
    Suffix.clear();
    return;
  }
  // Hour 12 gets " pm" and stays 12, because it matches neither branch below.
  Suffix = Hour > 11 ? QStringLiteral(" pm") : QStringLiteral(" am");
  if (Hour > 12)
    Hour -= 12;
  else if (Hour == 0)
    Hour = 12;
}

void TwoDigitText(int Value, QString &Text) {
  Text = QString::number(Value);
  if (Value < 10)
    Text.prepend(QLatin1Char('0'));
}

void RomanNumeral(int Value, QString &Text) {
  struct TPair {
    int Value;
    const char *Numeral;
  };
  static constexpr TPair kPairs[13] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  Text.clear();
  // Works greedily from the largest value down, with subtractive pairs such as 900 and 4 in the
  // table: 1994 takes M, CM, XC and IV, giving MCMXCIV. With no pair above 1000, 4000 repeats M
  // four times, and a value below 1 never enters the loop.
  for (const TPair &pair : kPairs) {
    while (Value >= pair.Value) {
      Text += QLatin1String(pair.Numeral);
      Value -= pair.Value;
    }
  }
}

// The day-of-year inversion of J. Meeus, Astronomical Algorithms, ch. 7.
void DayOfYearToDate(bool IsLeapYear, int DayOfYear, int &Day, int &Month) {
  // k is 1 in a leap year and 2 otherwise; it carries February's length into the days from March
  // on.
  const std::int64_t k = IsLeapYear ? 1 : 2;
  const std::int64_t n = DayOfYear;
  // The month estimate, truncated. For day 31 of a common year it gives 2, which is why January is
  // forced for days below 32.
  std::int64_t month =
      static_cast<std::int64_t>(std::trunc(9.0 * static_cast<double>(k + n) / 275.0 + 0.98));
  if (n < 32)
    month = 1;
  // Example, day 60 of a common year: month 3, so day = 60 - 91 + 2 * 1 + 30 = 1, which is 1
  // March. In a leap year the month is 2 and day = 60 - 61 + 0 + 30 = 29, which is 29 February.
  // The k term applies only from March on, when (month + 9) / 12 reaches 1.
  const std::int64_t day = n - (275 * month) / 9 + k * ((month + 9) / 12) + 30;
  Day = static_cast<int>(day);
  Month = static_cast<int>(month);
}
