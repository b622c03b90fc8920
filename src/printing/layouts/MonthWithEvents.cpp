/*
 * Draws the month-grid pages with events, with picture or with both, and supplies pieces that
 * other pages share: the month's phase marks, the grid recolouring, one cell's phase mark, and the
 * active events list with its rows. DrawMonthWithEvents picks a geometry for the page kind and
 * recolours a copy of the context's grid. It then draws the picture, title, rules, headings and
 * cells, and on event pages the scheme caption and the list. The phase marks are computed before
 * the cells, because DrawPhaseMark matches each cell's day against them.
 */
#include "printing/layouts/MonthWithEvents.h"

#include "astronomy/SunMoonTexts.h"
#include "calendar/DateTexts.h"
#include "calendar/DaylightSaving.h"

#include <algorithm>

namespace {

QString TwoDigits(int value) {
  QString text;
  TwoDigitText(value, text);
  return text;
}

// What tells the three pages apart.
struct TPageGeometry {
  int TitleSize;
  bool WhiteGrid;   // white lines over the picture, black day texts drawn white
  bool TripleLines; // each line three times, one unit to either side
  int HeadingX, HeadingPitch, HeadingY;
  bool Marks, Events;
  int SchemeBelow, ListBelow; // below the grid top
};

// ViewAndMonth, and any value the switch does not name, falls through to the last geometry: a
// 32-point title, black triple rules, headings at x 80 with pitch 272 and 106 above, marks, and no
// events.
TPageGeometry Geometry(TMonthEventsPage page) {
  switch (page) {
  case TMonthEventsPage::Events:
    return {36, false, false, 50, 275, 100, true, true, 1330, 1410};
  case TMonthEventsPage::EventsAndView:
    return {36, true, true, 50, 272, 100, false, true, 1320, 1405};
  case TMonthEventsPage::ViewAndMonth:
    break;
  }
  return {32, false, true, 80, 272, 106, true, false, 0, 0};
}

// A phase moved onto the home clock: its time, and the date it then falls on.
THomeClockMoment OnHomeClock(const TReportContext &context, int day, int month, int year, int hour,
                             int minute) {
  return StandardMomentOnHomeClock(context.Home, hour, minute, day, month, year);
}

QString TimeText(const TReportContext &context, int hour, int minute) {
  QString suffix;
  // AmPmSuffix gets 1 for the 24-hour clock, else 0.
  AmPmSuffix(context.Use24HourClock ? 1 : 0, hour, suffix);
  return TwoDigits(hour) + QLatin1Char(':') + TwoDigits(minute) + suffix;
}

TMoonPhaseList PhasesOf(const TAstroEntries &library, const TReportContext &context, int month,
                        int year) {
  return library.CalcNextMoonPhases(context.SpringChangeFlag, month, year, CalJan1Weekday(year),
                                    context.Home.Zone, context.Home.DaylightType,
                                    context.Use24HourClock);
}

} // namespace

TMonthPhaseMarks MonthPhaseMarks(const TAstroEntries &library, const TReportContext &context) {
  TMonthPhaseMarks marks;
  int slot = 0;
  // At most six marks are kept; any phase past the sixth slot is dropped.
  auto add = [&](const THomeClockMoment &p, int kind) {
    if (slot >= 6)
      return;
    marks.Days[slot] = p.Day;
    marks.Kinds[slot] = kind;
    marks.Times[slot] = TimeText(context, p.Hour, p.Minute);
    ++slot;
  };
  // The previous month's last phase, when summer time moves it onto the 1st.
  const int prevMonth = context.Month == 1 ? 12 : context.Month - 1;
  // January's previous month is December of year-1.
  const int prevYear = context.Month == 1 ? context.Year - 1 : context.Year;
  const TMoonPhaseList before = PhasesOf(library, context, prevMonth, prevYear);
  // The count is clamped to 0..6, so a negative or oversized count never indexes past the six
  // entries.
  const int beforeCount = std::clamp(before.Count, 0, 6);
  if (beforeCount > 0) {
    // Only the previous month's last phase is checked, and it is kept only when the home clock
    // moves it into the shown month.
    const int i = beforeCount - 1;
    const THomeClockMoment p = OnHomeClock(context, before.Days[i], prevMonth, prevYear,
                                           before.Hours[i], before.Minutes[i]);
    if (p.Month == context.Month && p.Year == context.Year)
      add(p, before.Kinds[i]);
  }
  const TMoonPhaseList list = PhasesOf(library, context, context.Month, context.Year);
  for (int i = 0; i < std::clamp(list.Count, 0, 6); ++i) {
    THomeClockMoment p = OnHomeClock(context, list.Days[i], context.Month, context.Year,
                                     list.Hours[i], list.Minutes[i]);
    // DrawPhaseMark skips day 0, so a phase carried into the next month never prints, though it
    // still takes a slot.
    if (p.Month != context.Month || p.Year != context.Year)
      p.Day = 0; // carried into next month: in no cell of this one
    add(p, list.Kinds[i]);
  }
  return marks;
}

void RecolourReportGrid(TDayGrid &grid, bool weekStartsSunday) {
  for (int n = 1; n <= 42; ++n) {
    TDayCell &cell = grid[static_cast<size_t>(n - 1)];
    if (cell.TextColour == kReportNavy || cell.TextColour == 0xFFFFFF)
      cell.TextColour = kReportBlack;
    // n is 1-based, so n % 7 == 1 is column 0 and n % 7 == 0 is column 6. Monday-first, n = 13
    // gives 6, which is column 5, the Saturday column.
    const bool weekend = weekStartsSunday ? (n % 7 == 1 || n % 7 == 0) : (n % 7 == 6 || n % 7 == 0);
    if (weekend && cell.TextColour != kReportSilver)
      cell.TextColour = kReportRed;
  }
}

void DrawPhaseMark(TPageCanvas &canvas, const TReportContext &context,
                   const TMonthPhaseMarks &marks, const TDayCell &cell, int x, int timeY,
                   int pictureY) {
  // Silver cells, and cells whose trimmed text is not a number or is 0, get no mark.
  if (cell.TextColour == kReportSilver)
    return;
  bool ok = false;
  const int day = cell.DayText.trimmed().toInt(&ok);
  if (!ok || day == 0)
    return;
  // The first slot whose day matches is used: its time goes 65 units right of x, and its picture
  // is drawn only for kinds 0 to 3.
  for (size_t slot = 0; slot < 5; ++slot) {
    if (marks.Days[slot] != day)
      continue;
    canvas.Font.Size = 8;
    canvas.Font.Color = kReportNavy;
    canvas.TextOut(x + 65, timeY, marks.Times[slot]);
    const int kind = marks.Kinds[slot];
    if (kind >= 0 && kind <= 3)
      canvas.Draw(x, pictureY, context.PhaseMarks[static_cast<size_t>(kind)]);
    return;
  }
}

void DrawMonthWithEvents(TPageCanvas &canvas, const TReportContext &context,
                         const TAstroEntries &library, TMonthEventsPage page) {
  const TPageGeometry g = Geometry(page);
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  // At 360 dpi the picture stands taller, but not by the 250 units that would put
  // the grid's last row past the foot of the sheet.
  const int pictureHeight = context.Dpi == 360 ? 1250 : 1150;
  // On ViewAndMonth the grid starts below the picture: top is y0-1520 at 360 dpi and y0-1420
  // otherwise.
  const int top = page == TMonthEventsPage::ViewAndMonth ? y0 - 270 - pictureHeight : y0 - 270;
  const TMonthPhaseMarks marks = g.Marks ? MonthPhaseMarks(library, context) : TMonthPhaseMarks{};
  TDayGrid grid = context.Grid;
  RecolourReportGrid(grid, context.WeekStartsSunday);

  if (page == TMonthEventsPage::EventsAndView)
    canvas.StretchDraw(x0, y0 - 270, x0 + 1905, y0 - 1560, context.MonthPicture);
  else if (page == TMonthEventsPage::ViewAndMonth)
    canvas.StretchDraw(x0, y0, x0 + 1905, y0 - pictureHeight, context.MonthPicture);

  SetReportFont(canvas, context, g.TitleSize);
  int titleY = y0 + 35;
  // On ViewAndMonth the title sits at the picture's foot, y0-pictureHeight, when centred, and 7
  // units lower when not.
  if (page == TMonthEventsPage::ViewAndMonth)
    titleY = context.Centre ? top + 270 : top + 263;
  DrawReportMonthTitle(canvas, context, titleY);

  canvas.Pen.Color = g.WhiteGrid ? 0xFFFFFF : kReportBlack;
  const int copies = g.TripleLines ? 3 : 1;
  for (int copy = 0; copy < copies; ++copy) {
    // With triple lines, d is -1, 0 and +1, which shifts each copy by one unit.
    const int d = g.TripleLines ? copy - 1 : 0;
    // Seven rules 215 apart make six rows, 1290 units tall.
    for (int row = 0; row <= 6; ++row) {
      canvas.MoveTo(x0, top - 215 * row + d);
      canvas.LineTo(x0 + 1905, top - 215 * row + d);
    }
    for (int column = 0; column <= 7; ++column) {
      canvas.MoveTo(x0 + 272 * column + d, top);
      canvas.LineTo(x0 + 272 * column + d, top - 1290);
    }
  }

  canvas.Font.Size = 18;
  canvas.Font.Color = kReportNavy;
  for (int k = 0; k < 7; ++k) {
    const int weekday = context.WeekStartsSunday ? (k + 6) % 7 : k; // 0 Monday
    canvas.TextOut(x0 + g.HeadingX + g.HeadingPitch * k, top + g.HeadingY,
                   context.Names.ShortDayNames[static_cast<size_t>(weekday)].left(2));
  }

  for (int n = 1; n <= 42; ++n) {
    const TDayCell &cell = grid[static_cast<size_t>(n - 1)];
    const int x = x0 + 15 + 272 * ((n - 1) % 7), y = top - 215 * ((n - 1) / 7);
    canvas.Font.Size = 14;
    // Over the picture, black days print white; red and silver print as stored.
    canvas.Font.Color =
        g.WhiteGrid && cell.TextColour == kReportBlack ? TColor(0xFFFFFF) : cell.TextColour;
    canvas.TextOut(x, y, cell.DayText);
    if (g.Marks)
      DrawPhaseMark(canvas, context, marks, cell, x, y - 162, y - 205);
  }

  if (!g.Events)
    return;
  canvas.Font.Size = 11;
  canvas.Font.Color = kReportBlack;
  // Centred on the sheet, not on the shifted page.
  TextOutCentredOnSheet(canvas, context, top - g.SchemeBelow,
                        QStringLiteral("Scheme: ") + context.SchemeName, kSmallestSchemeSize);
  DrawActiveEventsList(canvas, context, x0, top - g.ListBelow, context.Dpi == 300 ? 38 : 45);
}

void DrawActiveEventsList(TPageCanvas &canvas, const TReportContext &context, int x0, int firstY,
                          int step) {
  canvas.Font.Size = 9;
  canvas.Font.Color = context.StyleFlag == 1 ? kReportNavy : context.ReportColour;
  // Records are read from index 1. A blank record is skipped but keeps its position: k from 1 to
  // 25 fills the left column, and k = 26 starts the right column, 1000 units over, at firstY.
  for (int k = 1; k <= kMaxActiveEvents; ++k) {
    const TActiveEventRecord &event = context.Events.Records[static_cast<size_t>(k)];
    if (event.Name.isEmpty() && event.WeekdayText.isEmpty() && event.DayText.isEmpty() &&
        event.MonthText.isEmpty())
      continue;
    const int x = k <= 25 ? x0 : x0 + 1000;
    const int y = firstY - ((k - 1) % 25) * step;
    DrawEventListRow(canvas, x, y, EventNameRight(context, x0, k <= 25), event.WeekdayText,
                     event.DayText, event.MonthText, event.Name);
  }
}

int EventNameRight(const TReportContext &context, int x0, bool firstColumn) {
  // Names in the first column end kEventColumnGap before the second column; names in the second
  // column run to the page's right edge.
  return firstColumn ? x0 + 1000 - kEventColumnGap : ReportRightEdge(context);
}

void DrawEventListRow(TPageCanvas &canvas, int x, int y, int nameRight, const QString &weekday,
                      const QString &day, const QString &month, const QString &name) {
  canvas.TextOut(x, y, weekday);
  // For the ">>" day text the month is printed where the day would go, with '>' before it, and no
  // day number is printed.
  if (day == QLatin1String(">>")) {
    canvas.TextOut(x + 113, y, QLatin1Char('>') + month);
  } else {
    canvas.TextOut(x + 113, y, day);
    canvas.TextOut(x + 175, y, month);
  }
  // The name is fitted into the room from x+285 to nameRight, and set no smaller than
  // kSmallestEventNameSize.
  TextOutFitted(canvas, x + 285, y, name, nameRight - (x + 285), kSmallestEventNameSize);
}
