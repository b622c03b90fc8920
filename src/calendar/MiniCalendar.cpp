/*
 * Lays out two small month panels, a left one and a right one. MiniCalendarMonths picks their
 * months. BuildMiniMonth fills a 42-cell grid from the geometry CalMonthGridInfo returns: the
 * trailing days of the previous month, the month itself, then the first days of the next month.
 * MiniMonthTitle names a panel, and MiniCalendarHeadings shapes the weekday headings and their
 * offsets by the interface language. The routines share no state beyond the cached day texts.
 */
#include "calendar/MiniCalendar.h"

#include <algorithm>

namespace {

void RollMonth(int Month, int Year, int &OutMonth, int &OutYear) {
  // Carries months outside 1..12 into the year: Month 0 of 2024 gives December 2023, and Month 14
  // gives February 2025.
  OutYear = Year + (Month - 1 >= 0 ? (Month - 1) / 12 : -((12 - Month) / 12));
  OutMonth = ((Month - 1) % 12 + 12) % 12 + 1;
}

bool IsWeekendColumn(int Cell, bool SundayFirst) {
  // Columns repeat every seven cells, so the test holds on every row; Sunday-first grids have
  // Sunday and Saturday in columns 0 and 6.
  const int column = Cell % 7;
  return SundayFirst ? (column == 0 || column == 6) : (column == 5 || column == 6);
}

const QString &DayText(int Day) {
  // The texts are built once. The clamp keeps any day number inside the 32 prepared texts, and the
  // returned reference stays valid for the whole run.
  static const std::array<QString, 32> texts = [] {
    std::array<QString, 32> t;
    for (int d = 0; d < 32; ++d)
      t[static_cast<std::size_t>(d)] = QString::number(d);
    return t;
  }();
  return texts[static_cast<std::size_t>(std::clamp(Day, 0, 31))];
}

// Languages whose headings sit a little apart (list A) or further left (list B).
const char *const kSpacedLanguages[] = {
    "Basque",  "Belarusian",      "Bulgarian", "Catalan",   "Estonian",
    "French",  "FYRO Macedonian", "Galician",  "Italian",   "Malay",
    "Russian", "Serbian",         "Spanish",   "Ukrainian", "Welsh"};
const char *const kLeftLanguages[] = {"Albanian", "Polish", "Romanian", "Sami"};

// An entry matches only the exact name, case included.
template <std::size_t N> bool Contains(const char *const (&List)[N], const QString &Name) {
  return std::any_of(std::begin(List), std::end(List),
                     [&Name](const char *entry) { return Name == QLatin1String(entry); });
}

} // namespace

void MiniCalendarMonths(int ShownMonth, int ShownYear, int PanelMode, int &LeftMonth, int &LeftYear,
                        int &RightMonth, int &RightYear) {
  const bool previous = PanelMode == 1;
  // PanelMode 1 puts the months before and after the shown one on either side; any other mode
  // shows the next two months, so December 2024 in mode 0 gives January and February 2025.
  RollMonth(previous ? ShownMonth - 1 : ShownMonth + 1, ShownYear, LeftMonth, LeftYear);
  RollMonth(previous ? ShownMonth + 1 : ShownMonth + 2, ShownYear, RightMonth, RightYear);
}

void BuildMiniMonth(int Month, int Year, bool SundayFirst, TCalendarMode Mode, TDayGrid &Grid,
                    std::array<int, 6> &Weeks) {
  int jan1 = 0, start = 0, days = 0, firstShown = 0, previousLength = 0;
  CalMonthGridInfo(Month, Year, SundayFirst, jan1, start, days, firstShown, previousLength, Weeks,
                   Mode);
  // A Sunday-first grid gets one extra leading cell, so a month with start 6 opens with a whole
  // row of the previous month, while a Monday-first grid with start 0 has no leading cells.
  const int leading = SundayFirst ? start + 1 : start;
  int cell = 0;
  for (int k = 0; k < leading && cell < 42; ++k, ++cell) {
    Grid[static_cast<std::size_t>(cell)].DayText = DayText(firstShown + k);
    Grid[static_cast<std::size_t>(cell)].TextColour = kDayColourSilver;
  }
  // Weekend colouring follows the cell's column, so it depends on the leading count computed
  // above.
  for (int d = 1; d <= days && cell < 42; ++d, ++cell) {
    Grid[static_cast<std::size_t>(cell)].DayText = DayText(d);
    Grid[static_cast<std::size_t>(cell)].TextColour =
        IsWeekendColumn(cell, SundayFirst) ? kDayColourRed : kDayColourBlack;
  }
  // The remaining cells run on into the next month from day 1, in silver; together with the loops
  // above they always fill exactly 42 cells.
  for (int d = 1; cell < 42; ++d, ++cell) {
    Grid[static_cast<std::size_t>(cell)].DayText = DayText(d);
    Grid[static_cast<std::size_t>(cell)].TextColour = kDayColourSilver;
  }
}

QString MiniMonthTitle(int Month, int Year, const TFormatSettings &Settings) {
  // Clamping keeps an out-of-range month inside the twelve names.
  const int m = std::clamp(Month, 1, 12);
  return Settings.LongMonthNames[static_cast<std::size_t>(m - 1)] + QLatin1Char(' ') +
         QString::number(Year);
}

TMiniHeadings MiniCalendarHeadings(const QString &EnglishLanguage, bool SundayFirst,
                                   const TFormatSettings &Settings) {
  // Characters of each column's short day name, and the weekday (0 Monday) it shows.
  struct TColumn {
    int Weekday;
    int Characters;
  };
  // Each entry pairs the weekday a column shows with how many characters of its short name to
  // keep; the entries with 1 keep a single letter.
  static constexpr TColumn kSunday[7] = {{6, 2}, {0, 1}, {1, 2}, {2, 1}, {3, 2}, {4, 2}, {5, 2}};
  static constexpr TColumn kMonday[7] = {{0, 2}, {1, 2}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 2}};
  const TColumn *columns = SundayFirst ? kSunday : kMonday;

  TMiniHeadings headings;
  for (int c = 0; c < 7; ++c)
    headings.Texts[static_cast<std::size_t>(c)] =
        Settings.ShortDayNames[static_cast<std::size_t>(columns[c].Weekday)].left(
            columns[c].Characters);

  // Languages in the first list move column 1, and in a Monday-first grid they also pad the first
  // heading with a blank.
  if (Contains(kSpacedLanguages, EnglishLanguage)) {
    headings.MoveColumn1 = true;
    headings.Column1Left = SundayFirst ? 18 : 20;
    if (!SundayFirst)
      headings.Texts[0] += QLatin1Char(' ');
  }
  headings.Column0Left = Contains(kLeftLanguages, EnglishLanguage) ? 1 : SundayFirst ? 2 : 4;
  return headings;
}
