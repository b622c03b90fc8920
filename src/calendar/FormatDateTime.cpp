/*
 * Renders a date-time value as text in one left-to-right pass over the pattern.
 * UsesTwelveHourClock scans the whole pattern first, because an am/pm token written after the
 * hours still changes them. In the pass, quoted runs are copied literally. Each letter run is
 * measured by RunLength and written through AppendNumber or the name tables of TFormatSettings.
 * lastToken remembers the previous letter, so an m run after an h run means minutes.
 * ProgramFormatSettings supplies the default settings, built once from the system locale.
 */
#include "calendar/FormatDateTime.h"

namespace {

bool IsQuote(QChar c) {
  return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Length of an am/pm (5) or a/p (3) token at Pos, else 0.
int AmPmTokenLength(const QString &Pattern, qsizetype Pos) {
  // Views, not copies: this runs for every character of every pattern formatted.
  if (Pattern[Pos].toLower() != QLatin1Char('a'))
    return 0;
  const QStringView rest = QStringView(Pattern).mid(Pos);
  if (rest.size() >= 5 && rest.first(5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0)
    return 5;
  if (rest.size() >= 3 && rest.first(3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0)
    return 3;
  return 0;
}

// A pattern with an am/pm token anywhere outside quotes puts every hour on the
// 12-hour clock, also the hours written before the token.
bool UsesTwelveHourClock(const QString &Pattern) {
  for (qsizetype i = 0; i < Pattern.size(); ++i) {
    const QChar c = Pattern[i];
    if (IsQuote(c)) {
      // An unclosed quote makes the rest of the pattern literal text, as FormatDateTime copies it,
      // so no am/pm token can follow.
      const qsizetype close = Pattern.indexOf(c, i + 1);
      if (close < 0)
        return false;
      i = close;
    } else if (AmPmTokenLength(Pattern, i) > 0) {
      return true;
    }
  }
  return false;
}

// Case is ignored, so "dD" is one run of length two.
qsizetype RunLength(const QString &Pattern, qsizetype Pos) {
  const QChar c = Pattern[Pos].toLower();
  qsizetype end = Pos + 1;
  while (end < Pattern.size() && Pattern[end].toLower() == c)
    ++end;
  return end - Pos;
}

void AppendNumber(QString &Out, int Value, int Digits) {
  // Digits written straight into the text: a temporary string per number
  // cost more than the rest of the formatting.
  char buffer[16];
  int n = 0;
  // Takes the magnitude in unsigned arithmetic, so negating the most negative int does not
  // overflow.
  unsigned v = Value < 0 ? 0u - unsigned(Value) : unsigned(Value);
  do {
    buffer[n++] = char('0' + v % 10);
    v /= 10;
  } while (v != 0);
  // Digits is a minimum width and never cuts digits: 7 with Digits 2 gives "07", and 123 with
  // Digits 2 gives "123".
  for (int pad = n + (Value < 0 ? 1 : 0); pad < Digits; ++pad)
    Out += QLatin1Char('0');
  if (Value < 0)
    Out += QLatin1Char('-');
  while (n > 0)
    Out += QLatin1Char(buffer[--n]);
}

} // namespace

TFormatSettings FormatSettingsFromLocale(const QLocale &Locale) {
  TFormatSettings settings;
  for (int i = 0; i < 7; ++i) {
    // QLocale numbers days 1 Monday .. 7 Sunday, which lines up with the arrays' 0 Monday .. 6
    // Sunday.
    settings.ShortDayNames[i] = Locale.dayName(i + 1, QLocale::ShortFormat);
    settings.LongDayNames[i] = Locale.dayName(i + 1, QLocale::LongFormat);
  }
  for (int i = 0; i < 12; ++i) {
    settings.ShortMonthNames[i] = Locale.standaloneMonthName(i + 1, QLocale::ShortFormat);
    settings.LongMonthNames[i] = Locale.standaloneMonthName(i + 1, QLocale::LongFormat);
  }
  return settings;
}

const TFormatSettings &ProgramFormatSettings() {
  // A function-local static, built on the first call; every later call returns the same object.
  static const TFormatSettings settings = FormatSettingsFromLocale(QLocale::system());
  return settings;
}

QString FormatDateTime(const QString &Pattern, TDateTime Value, const TFormatSettings &Settings) {
  int year, month, day, hour, minute, second, msec;
  DecodeDateTime(Value, year, month, day, hour, minute, second, msec);
  const int weekday = DateTimeWeekday(Value);
  const bool twelveHour = UsesTwelveHourClock(Pattern);

  QString out;
  out.reserve(Pattern.size() + 24);
  QChar lastToken;
  qsizetype i = 0;
  while (i < Pattern.size()) {
    const QChar c = Pattern[i];
    if (IsQuote(c)) {
      // An unclosed quote takes the whole rest of the pattern as literal text.
      qsizetype close = Pattern.indexOf(c, i + 1);
      if (close < 0)
        close = Pattern.size();
      out += QStringView(Pattern).mid(i + 1, close - i - 1);
      i = close + 1;
      continue;
    }
    QChar token = c.toUpper();
    const bool letter = token >= QLatin1Char('A') && token <= QLatin1Char('Z');
    if (letter) {
      // lastToken changes only on letters, so separators and quoted text between hh and mm leave
      // it at H, and "hh:mm" reads the minutes.
      if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
        token = QLatin1Char('N');
      lastToken = token;
    }
    switch (token.unicode()) {
    case 'D': {
      const qsizetype n = RunLength(Pattern, i);
      if (n == 1)
        AppendNumber(out, day, 1);
      else if (n == 2)
        AppendNumber(out, day, 2);
      else if (n == 3)
        out += Settings.ShortDayNames[weekday];
      else
        out += Settings.LongDayNames[weekday];
      i += n;
      break;
    }
    case 'M': {
      const qsizetype n = RunLength(Pattern, i);
      if (n <= 2)
        AppendNumber(out, month, static_cast<int>(n));
      else if (n == 3)
        out += Settings.ShortMonthNames[month - 1];
      else
        out += Settings.LongMonthNames[month - 1];
      i += n;
      break;
    }
    case 'Y': {
      const qsizetype n = RunLength(Pattern, i);
      // A run of one or two y writes the year modulo 100 in two digits: 2005 gives "05".
      if (n <= 2)
        AppendNumber(out, year % 100, 2);
      else
        AppendNumber(out, year, 4);
      i += n;
      break;
    }
    case 'H': {
      const qsizetype n = RunLength(Pattern, i);
      int shown = hour;
      if (twelveHour) {
        // On the twelve-hour clock, hour 0 shows as 12 and hour 13 as 1.
        shown = hour % 12;
        if (shown == 0)
          shown = 12;
      }
      AppendNumber(out, shown, n >= 2 ? 2 : 1);
      i += n;
      break;
    }
    case 'N': {
      const qsizetype n = RunLength(Pattern, i);
      AppendNumber(out, minute, n >= 2 ? 2 : 1);
      i += n;
      break;
    }
    case 'S': {
      const qsizetype n = RunLength(Pattern, i);
      AppendNumber(out, second, n >= 2 ? 2 : 1);
      i += n;
      break;
    }
    case 'A': {
      const int n = AmPmTokenLength(Pattern, i);
      // The am or pm half is copied from the pattern itself, so its case is kept: "AM/PM" at 15:00
      // writes "PM".
      if (n == 5)
        out += Pattern.mid(hour < 12 ? i : i + 3, 2);
      else if (n == 3)
        out += Pattern[hour < 12 ? i : i + 2];
      else
        out += c;
      i += n > 0 ? n : 1;
      break;
    }
    case '/':
      out += Settings.DateSeparator;
      ++i;
      break;
    case ':':
      out += Settings.TimeSeparator;
      ++i;
      break;
    // Letters with no case here, such as t, and characters outside A..Z are written unchanged.
    default:
      out += c;
      ++i;
      break;
    }
  }
  return out;
}

QString StandardDateTimeText(TDateTime Value, const TFormatSettings &Settings) {
  return FormatDateTime(Settings.ShortDateFormat + QLatin1Char(' ') + Settings.LongTimeFormat,
                        Value, Settings);
}
