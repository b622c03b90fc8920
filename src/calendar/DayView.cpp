/*
 * Fills a TDayView cell by cell. CalMonthGridInfo supplies the month's start weekday, length,
 * first shown previous-month day and week numbers. Three loops then write the previous month's
 * tail, the month and the next month's start until all 42 cells are set, tracking the rows of the
 * shown date and of today for the markers. The place helpers turn those rows and columns into
 * pixels, and the headings follow the same Sunday- or Monday-first order.
 */
#include "calendar/DayView.h"

namespace {

// Cells run row by row in sevens, so the cell index mod 7 is its column: Sunday-first has Sunday
// at 0 and Saturday at 6, Monday-first Saturday at 5 and Sunday at 6.
bool IsWeekendColumn(int Cell, bool SundayFirst) {
  const int column = Cell % 7;
  return SundayFirst ? (column == 0 || column == 6) : (column == 5 || column == 6);
}

void SetCell(TDayCell &Cell, QString Text, std::uint32_t Colour, const QString &MonthName,
             const QString &YearText) {
  Cell.DayText = std::move(Text);
  Cell.TextColour = Colour;
  Cell.MonthName = MonthName;
  Cell.YearText = YearText;
}

} // namespace

void BuildDayView(int Year, int Month, int Day, bool SundayFirst, const QDate &Today,
                  TCalendarMode Mode, TDayView &View, const TFormatSettings &Settings) {
  int previousLength = 0;
  CalMonthGridInfo(Month, Year, SundayFirst, View.Jan1Weekday, View.StartWeekday, View.DaysInMonth,
                   View.FirstShownDay, previousLength, View.WeekNumbers, Mode);
  const int w1 = View.StartWeekday;
  const int previousMonth = Month == 1 ? 12 : Month - 1;
  const int previousYear = Month == 1 ? Year - 1 : Year;
  const int nextMonth = Month == 12 ? 1 : Month + 1;
  const int nextYear = Month == 12 ? Year + 1 : Year;
  const auto monthName = [&Settings](int m) -> const QString & {
    return Settings.LongMonthNames[static_cast<std::size_t>(m - 1)];
  };

  const QDate shown(Year, Month, Day);
  // QDate counts 1 Monday .. 7 Sunday; an invalid date gives 0.
  View.ShownWeekday = shown.isValid() ? shown.dayOfWeek() - 1 : 0;
  View.ShowsToday = shown.isValid() && shown == Today;
  View.ShowsTodayMonth = Today.year() == Year && Today.month() == Month;
  View.MarkerColumn = SundayFirst ? (View.ShownWeekday + 1) % 7 : View.ShownWeekday;
  // A 1st on Wednesday (StartWeekday 2) leaves 2 leading cells Monday-first and 3 Sunday-first; a
  // Sunday 1st in a Sunday-first grid fills a whole row of 7.
  const int leading = SundayFirst ? w1 + 1 : w1;
  View.MarkerExtra = SundayFirst && leading == 7 ? 20 : 0;
  View.MarkerRow = 1;
  View.TodayMarkerRow = 1;
  View.TodayMarkerColumn = 0;
  View.ShownCell = 0;

  int cell = 0;
  const QString previousYearText = QString::number(previousYear);
  for (int k = 0; k < leading && cell < 42; ++k, ++cell)
    SetCell(View.Grid[static_cast<std::size_t>(cell)],
            QStringLiteral("%1").arg(View.FirstShownDay + k, 2), kDayColourSilver,
            monthName(previousMonth), previousYearText);

  const QString yearText = QString::number(Year);
  int row = 1;
  const int rowEnd = SundayFirst ? 6 : 0;
  for (int d = 1; d <= View.DaysInMonth && cell < 42; ++d, ++cell) {
    std::uint32_t colour = IsWeekendColumn(cell, SundayFirst) ? kDayColourRed : kDayColourBlack;
    if (d == Day) {
      // Counted from 1, so the first cell is 1.
      View.ShownCell = cell + 1;
      View.MarkerRow = row;
      colour = View.ShowsToday ? kDayColourNavy : kDayColourWhite;
    }
    if (View.ShowsTodayMonth && d == Today.day()) {
      View.TodayMarkerRow = row;
      // Qt's Sunday is 7, so mod 7 puts it in column 0.
      View.TodayMarkerColumn = SundayFirst ? (Today.dayOfWeek() % 7) : Today.dayOfWeek() - 1;
    }
    SetCell(View.Grid[static_cast<std::size_t>(cell)], QString::number(d), colour, monthName(Month),
            yearText);
    // Day d sits in column (leading + d - 1) mod 7, which reduces to this test for the last
    // column: Monday-first with a Wednesday 1st, row 1 ends at day 5 since (2 + 5) mod 7 = 0.
    if ((w1 + d) % 7 == rowEnd)
      ++row;
  }

  const QString nextYearText = QString::number(nextYear);
  // Next-month days fill whatever cells remain, always from the 1st.
  for (int d = 1; cell < 42; ++d, ++cell)
    SetCell(View.Grid[static_cast<std::size_t>(cell)], QString::number(d), kDayColourSilver,
            monthName(nextMonth), nextYearText);
}

TMarkerPlace CalendarMarkerPlace(int Row, int Column, int Extra, int GridMarkerOffset) {
  // Row 2, column 3, no extra or offset: left 393, top 135.
  return {Column * 32 + 297, Row * 19 + 97 + Extra + GridMarkerOffset};
}

TMarkerPlace MiniViewMarkerPlace(int Row, int Column, int Extra, int GridMarkerOffset) {
  // Row 2, column 3, no extra or offset: left 92, top 42.
  return {Column * 30 + 2, Row * 20 + Extra + 2 + GridMarkerOffset};
}

std::array<QString, 7> WeekdayHeadingTexts(bool SundayFirst, const TFormatSettings &Settings) {
  std::array<QString, 7> texts;
  for (int column = 0; column < 7; ++column) {
    // The settings count 0 Monday .. 6 Sunday.
    const int weekday = SundayFirst ? (column + 6) % 7 : column;
    texts[static_cast<std::size_t>(column)] =
        Settings.ShortDayNames[static_cast<std::size_t>(weekday)].left(2);
  }
  return texts;
}
