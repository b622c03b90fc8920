/*
 * Lays out one month as 42 cells. BuildMonthGrid first asks CalMonthGridInfo for the start
 * weekday, month length, first shown day and week numbers, then fills the cells in one of two
 * ways. Ordinary months are filled by counting from those values. Months around the chosen reform
 * are filled by walking consecutive Julian day numbers through TReformCalendar, so the removed
 * days never occur. Each cell takes its text from a static table of day numbers and its colour
 * from whether it lies in the month and in a weekend column; Monday-first grids then take the week
 * numbers listed in ReformMonthWeekNumbers.
 */
#include "calendar/MonthGrid.h"

#include <cstdint>

namespace {

// Day texts are static strings: copying them into the cells neither allocates nor
// touches a reference count, which keeps a grid well under a microsecond.
const QString &DayNumberText(int Day, QString &Scratch) {
  static const QString kTexts[32] = {
      QStringLiteral("0"),  QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("3"),
      QStringLiteral("4"),  QStringLiteral("5"),  QStringLiteral("6"),  QStringLiteral("7"),
      QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
      QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"),
      QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19"),
      QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"),
      QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("27"),
      QStringLiteral("28"), QStringLiteral("29"), QStringLiteral("30"), QStringLiteral("31")};
  // Days outside 0..31 are formatted into Scratch and a reference to it is returned, so the caller
  // must keep Scratch alive until it has copied the text, as SetCell does.
  if (Day >= 0 && Day < 32)
    return kTexts[Day];
  Scratch = QString::number(Day);
  return Scratch;
}

bool IsWeekendColumn(int Cell, bool SundayFirst) {
  // Sunday-first columns 0 and 6 are Sunday and Saturday; Monday-first columns 5 and 6 are
  // Saturday and Sunday. Cell 13 lies in column 6 and is red either way.
  const int column = Cell % 7;
  return SundayFirst ? (column == 0 || column == 6) : (column == 5 || column == 6);
}

void SetCell(TDayCell &Cell, int Day, std::uint32_t Colour) {
  QString scratch;
  Cell.DayText = DayNumberText(Day, scratch);
  Cell.TextColour = Colour;
}

void FillOrdinaryMonth(bool SundayFirst, int StartWeekday, int DaysInMonth, int FirstShownDay,
                       TDayGrid &Grid) {
  int cell = 0;
  // StartWeekday counts from 0 for Monday, so a Sunday-first grid needs one more leading cell. A
  // month starting on Sunday (6) gets 7 leading cells, a whole row, while a Monday-first grid gets
  // 6.
  const int leading = SundayFirst ? StartWeekday + 1 : StartWeekday;
  for (int k = 0; k < leading && cell < 42; ++k, ++cell)
    SetCell(Grid[cell], FirstShownDay + k, kDayColourSilver);
  for (int day = 1; day <= DaysInMonth && cell < 42; ++day, ++cell)
    SetCell(Grid[cell], day, IsWeekendColumn(cell, SundayFirst) ? kDayColourRed : kDayColourBlack);
  // The next month's days fill whatever cells remain, numbered from 1. Each loop stops at cell 42,
  // so odd inputs cannot run past the grid.
  for (int day = 1; cell < 42; ++day, ++cell)
    SetCell(Grid[cell], day, kDayColourSilver);
}

// The reformed calendar as a continuous count of Julian day numbers (integer, noon),
// after the Fliegel-Van Flandern conversions: Julian dates before the first Gregorian
// day, Gregorian dates from it.
constexpr std::int64_t kFirstGregorianDay1582 = 2299161; // 15 October 1582
constexpr std::int64_t kFirstGregorianDay1752 = 2361222; // 14 September 1752

// Months are counted from March (mm 0..11, with January and February moved to the end of the
// previous year), so the leap day falls last. (153 * mm + 2) / 5 then gives the days before each
// month: 0, 31, 61, and so on.
std::int64_t JulianCalendarJdn(std::int64_t y, std::int64_t m, std::int64_t d) {
  const std::int64_t a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
}

std::int64_t GregorianCalendarJdn(std::int64_t y, std::int64_t m, std::int64_t d) {
  const std::int64_t a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
  // This is the same count with the Gregorian century rule added: yy / 100 removes leap days and
  // yy / 400 restores them, with its own constant.
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

struct TReformCalendar {
  std::int64_t FirstGregorianDay;

  std::int64_t Jdn(int Year, int Month, int Day) const {
    const std::int64_t julian = JulianCalendarJdn(Year, Month, Day);
    // The Julian number decides the calendar: a date whose Julian count reaches the first
    // Gregorian day is reckoned again as Gregorian.
    return julian < FirstGregorianDay ? julian : GregorianCalendarJdn(Year, Month, Day);
  }

  void Date(std::int64_t Jdn, int &Year, int &Month, int &Day) const {
    std::int64_t b, c;
    // This is the inverse of the two conversions above. Before the first Gregorian day, b = 0
    // skips the Gregorian century step.
    if (Jdn < FirstGregorianDay) {
      b = 0;
      c = Jdn + 32082;
    } else {
      const std::int64_t a = Jdn + 32044;
      b = (4 * a + 3) / 146097;
      c = a - 146097 * b / 4;
    }
    const std::int64_t d = (4 * c + 3) / 1461;
    const std::int64_t e = c - 1461 * d / 4;
    const std::int64_t m = (5 * e + 2) / 153;
    Day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    // m runs 0..11 from March. m / 10 is 1 only for m 10 and 11, which turns them into months 1
    // and 2 and moves them into the next year.
    Month = static_cast<int>(m + 3 - 12 * (m / 10));
    Year = static_cast<int>(100 * b + d - 4800 + m / 10);
  }
};

// The months laid out by the reformed calendar: from the month before the removed
// days to the end of the reform year.
bool IsReformMonth(bool Reform1752, int Month, int Year) {
  // The range includes the month before the removed days so that its trailing cells come from the
  // same continuous count. January 1583 is not listed here and is filled the ordinary way.
  return Reform1752 ? (Year == 1752 && Month >= 8 && Month <= 12)
                    : (Year == 1582 && Month >= 9 && Month <= 12);
}

void FillReformMonth(bool SundayFirst, bool Reform1752, int Month, int Year, TDayGrid &Grid) {
  const TReformCalendar calendar{Reform1752 ? kFirstGregorianDay1752 : kFirstGregorianDay1582};
  const std::int64_t first = calendar.Jdn(Year, Month, 1);
  // Julian day numbers modulo 7 give 0 for Monday. 1 October 1752 yields 6, so a Sunday-first grid
  // gets no leading cells and a Monday-first grid gets six.
  const int weekday = static_cast<int>(first % 7); // 0 Monday
  // A month beginning on a Sunday starts in the first cell here, also Sunday-first.
  const int leading = SundayFirst ? (weekday + 1) % 7 : weekday;
  for (int cell = 0; cell < 42; ++cell) {
    int y, m, d;
    // Each cell is the day number first - leading + cell turned back into a date, so the row
    // holding 2 September 1752 runs straight on to 14 September.
    calendar.Date(first - leading + cell, y, m, d);
    // The year is compared too, so December's trailing January cells count as outside the month.
    const bool inMonth = m == Month && y == Year;
    SetCell(Grid[cell], d,
            !inMonth                             ? kDayColourSilver
            : IsWeekendColumn(cell, SundayFirst) ? kDayColourRed
                                                 : kDayColourBlack);
  }
}

} // namespace

bool ReformMonthWeekNumbers(bool Reform1752, int Month, int Year, std::array<int, 6> &Weeks) {
  struct TFixed {
    bool Reform1752;
    int Year, Month;
    std::array<int, 6> Weeks;
  };
  static constexpr TFixed kFixed[] = {
      {true, 1752, 9, {36, 37, 38, 39, 40, 41}},   {true, 1752, 10, {38, 39, 40, 41, 42, 43}},
      {true, 1752, 11, {43, 44, 45, 46, 47, 48}},  {true, 1752, 12, {47, 48, 49, 50, 51, 1}},
      {false, 1582, 10, {40, 41, 42, 43, 44, 45}}, {false, 1582, 11, {43, 44, 45, 46, 47, 48}},
      {false, 1582, 12, {47, 48, 49, 50, 51, 1}},  {false, 1583, 1, {51, 1, 2, 3, 4, 5}},
  };
  for (const TFixed &f : kFixed) {
    // Reform1752 must match as well, so months of the 1582 reform never take the 1752 numbers.
    if (f.Reform1752 == Reform1752 && f.Year == Year && f.Month == Month) {
      Weeks = f.Weeks;
      return true;
    }
  }
  return false;
}

void BuildMonthGrid(bool SundayFirst, bool Reform1752, int Month, int Year, int &StartWeekday,
                    TDayGrid &Grid, std::array<int, 6> &Weeks) {
  const TCalendarMode mode{1, static_cast<std::uint8_t>(Reform1752 ? 1 : 0)};
  int jan1, daysInMonth, firstShownDay, previousLength;
  CalMonthGridInfo(Month, Year, SundayFirst, jan1, StartWeekday, daysInMonth, firstShownDay,
                   previousLength, Weeks, mode);
  // The reform fill ignores StartWeekday and the other computed values and places days from day
  // numbers alone; for every other month those values drive FillOrdinaryMonth.
  if (IsReformMonth(Reform1752, Month, Year))
    FillReformMonth(SundayFirst, Reform1752, Month, Year, Grid);
  else
    FillOrdinaryMonth(SundayFirst, StartWeekday, daysInMonth, firstShownDay, Grid);
  // This runs after CalMonthGridInfo has filled Weeks, so the fixed numbers overwrite its values.
  // Sunday-first grids keep what it computed.
  if (!SundayFirst)
    ReformMonthWeekNumbers(Reform1752, Month, Year, Weeks);
}
