/*
 * Keeps the Julian view's month and year inside January of year 1 to December 1752 as the page's
 * step buttons and year box change them, and picks a day cell's weekday colour; the page calls
 * these on the window's month and year, then redraws.
 */
#include "calendar/MiniViewJulian.h"

#include <algorithm>

void MiniViewStepMonth(int &month, int &year, int delta) {
  if (delta > 0) {
    if (month >= 12 && year >= kJulianViewLastYear)
      return;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  } else if (delta < 0) {
    if (month <= 1 && year <= kJulianViewFirstYear)
      return;
    if (--month < 1) {
      month = 12;
      --year;
    }
  }
}

void MiniViewStepYear(int &year, int delta) {
  year = std::clamp(year + delta, kJulianViewFirstYear, kJulianViewLastYear);
}

int MiniViewTypedYear(const QString &text) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
    negative = t[i++] == QLatin1Char('-');
  long long value = 0;
  bool any = false;
  while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
    any = true;
    // Capping the running value at a million stops a long run of digits from overflowing;
    // "99999999" reads as 1000000, then 1752.
    value = std::min<long long>(value * 10 + (t[i++].unicode() - '0'), 1000000);
  }
  // No digits ("", "x") and zero give the first year, as does any negative year such as "-5".
  if (!any || value == 0)
    return kJulianViewFirstYear;
  if (negative)
    return kJulianViewFirstYear;
  return static_cast<int>(std::min<long long>(value, kJulianViewLastYear));
}

int MiniViewDayColour(int column, bool sundayFirst) {
  const bool weekend = sundayFirst ? (column == 0 || column == 6) : (column == 5 || column == 6);
  return weekend ? 0x0000FF : 0;
}
