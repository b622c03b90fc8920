#include "printing/layouts/MultiYearCalendar.h"

#include "printing/layouts/MonthWithEvents.h"
#include "printing/layouts/YearCalendar.h"

namespace {

constexpr int kColumnStep = 75;     // day columns and headings
constexpr int kWeekNumberX = 525;   // the week number column, right of the block's edge
constexpr int kSecondBlockX = 673;  // the middle block of a row (or the middle year)
constexpr int kThirdBlockX = 1346;  // the right-hand block
constexpr int kRowOfBlocksGap = 10; // between rows of blocks

void HorizontalLine(TPageCanvas &canvas, int x1, int x2, int y) {
  canvas.Pen.Color = kReportBlack;
  canvas.MoveTo(x1, y);
  canvas.LineTo(x2, y);
}

void VerticalLine(TPageCanvas &canvas, int x, int y1, int y2) {
  canvas.Pen.Color = kReportBlack;
  canvas.MoveTo(x, y1);
  canvas.LineTo(x, y2);
}

void NextMonth(int &month, int &year) {
  if (++month > 12) {
    month = 1;
    ++year;
  }
}

struct TRowsOfThree {
  int Months;
  int FontSize;
  int Q;
  int FirstRowDepth; // below the Y origin
};

// Blocks three a row; after a row the next starts 10 units below where its last
// block ended. Separators between the years and what follows the blocks are the
// caller's; this returns where the last block ended.
template <typename AfterBlock>
int DrawRowsOfThree(TPageCanvas &canvas, const TReportContext &context, const TRowsOfThree &rows,
                    int firstYear, AfterBlock afterBlock) {
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  const TMonthBlockSteps steps{rows.Q, rows.Q, rows.Q};
  int x = x0, y = y0 - rows.FirstRowDepth;
  int month = 1, year = firstYear, end = y;
  for (int n = 1; n <= rows.Months; ++n) {
    end = DrawMonthBlock(canvas, context, x, y, month, year, steps);
    NextMonth(month, year);
    if (n % 3 == 0) {
      x = x0;
      y = end - kRowOfBlocksGap;
      afterBlock(n, y);
    } else {
      x = x0 + (n % 3 == 1 ? kSecondBlockX : kThirdBlockX);
      y = end + 8 * rows.Q; // the same title line as the block before
    }
  }
  return end;
}

void ThreeYearHorizontal(TPageCanvas &canvas, const TReportContext &context) {
  const bool at360 = context.Dpi == 360;
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  const int a = at360 ? 0 : 68, b = at360 ? 0 : 125;
  DrawRowsOfThree(canvas, context, {36, 6, at360 ? 28 : 26, 0}, context.Year - 1,
                  [&](int n, int &y) {
                    if (n != 12 && n != 24)
                      return;
                    // A little more room between the years, with a line across it.
                    y -= 10;
                    HorizontalLine(canvas, x0, x0 + 1923, n == 12 ? y0 - 940 + a : y0 - 1886 + b);
                  });
}

void TwentyFourMonths(TPageCanvas &canvas, const TReportContext &context) {
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  const int c = context.Dpi == 360 ? 0 : 96;
  DrawRowsOfThree(canvas, context, {24, 9, context.Dpi == 360 ? 42 : 39, 0}, context.Year,
                  [&](int n, int &y) {
                    if (n != 12)
                      return;
                    y -= 20;
                    HorizontalLine(canvas, x0, x0 + 1948, y0 - 1395 + c);
                  });
}

void ThreeYearVertical(TPageCanvas &canvas, const TReportContext &context) {
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  const int q = context.Dpi == 360 ? 54 : 48;
  const int d = context.Dpi == 360 ? 0 : 295;
  // Week rows half a row height apart, so that a year of blocks fits one column.
  const TMonthBlockSteps steps{q / 2, q / 2, q / 2};
  int x = x0, y = y0;
  int month = 1, year = context.Year - 1;
  for (int n = 1; n <= 36; ++n) {
    y = DrawMonthBlock(canvas, context, x, y, month, year, steps) - 18;
    NextMonth(month, year);
    if (n == 12 || n == 24) {
      VerticalLine(canvas, x0 + (n == 12 ? 625 : 1300), y0 - 6, y0 - 2796 + d);
      x += kSecondBlockX;
      y = y0;
    }
  }
}

// The title of the one-year pages: the year in 28 points, centred on a 2050-unit
// page and 65 units to the left, or at the X origin.
void YearTitle(TPageCanvas &canvas, const TReportContext &context, bool centred, int y) {
  const QString title = QString::number(context.Year);
  SetReportFont(canvas, context, 28);
  canvas.Font.Color = kReportBlack;
  const int x0 = ReportXOrigin(context);
  const int x = centred ? x0 + (2050 - canvas.TextWidth(title)) / 2 - 65 : x0;
  canvas.TextOut(x, y, title);
  canvas.Font.Size = 9;
}

void YearWithEvents(TPageCanvas &canvas, const TReportContext &context,
                    const TMultiYearExtras &extras) {
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  YearTitle(canvas, context, true, y0 + 20);
  const int end =
      DrawRowsOfThree(canvas, context, {12, 9, 42, 165}, context.Year, [](int, int &) {});

  // The scheme's name centred on the page itself, the X origin left out.
  const int schemeY = end - 50;
  canvas.Font.Size = 11;
  canvas.Font.Color = kReportBlack;
  TextOutCentredOnSheet(canvas, context, schemeY, QStringLiteral("Scheme: ") + extras.SchemeName,
                        kSmallestSchemeSize);

  canvas.Font.Size = 9;
  canvas.Font.Color = context.StyleFlag == 1 ? kReportNavy : context.ReportColour;
  const int pitch = context.Dpi == 300 ? 36 : 45;
  const TYearEventLine empty;
  for (int slot = 0; slot < kYearEventSlots; ++slot) {
    const TYearEventLine &line =
        slot < static_cast<int>(extras.Events.size()) ? extras.Events[slot] : empty;
    const int x = x0 + (slot < 25 ? 0 : 1000);
    const int y = schemeY - 80 - pitch * (slot % 25);
    DrawEventListRow(canvas, x, y, EventNameRight(context, x0, slot < 25), line.WeekdayText,
                     line.DayText, line.MonthText, line.Name);
  }
}

void YearWithView(TPageCanvas &canvas, const TReportContext &context,
                  const TMultiYearExtras &extras) {
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  YearTitle(canvas, context, context.Centre, y0 + 15);
  canvas.StretchDraw(x0, y0 - 175, x0 + 1950, y0 - 1400, extras.MonthPicture);
  DrawRowsOfThree(canvas, context, {12, 9, context.Dpi == 360 ? 42 : 36, 1464}, context.Year,
                  [](int, int &) {});
}

} // namespace

int DrawMonthBlock(TPageCanvas &canvas, const TReportContext &context, int x, int y, int month,
                   int year, const TMonthBlockSteps &steps) {
  canvas.Font.Color = kReportBlack;
  canvas.TextOut(
      x, y, context.Names.LongMonthNames[month - 1] + QLatin1Char(' ') + QString::number(year));
  y -= steps.HeadingGap;
  canvas.Font.Color = kReportNavy;
  for (int column = 0; column < 7; ++column) {
    const int weekday = context.WeekStartsSunday ? (column + 6) % 7 : column; // 0 Monday
    canvas.TextOut(x + kColumnStep * column, y, context.Names.ShortDayNames[weekday].left(2));
  }
  y -= steps.GridGap;
  TDayGrid cells;
  std::array<int, 6> weeks{};
  GenerateCalendar(month, year, context.WeekStartsSunday, cells, weeks);
  for (int cell = 0; cell < 42; ++cell) {
    const int column = cell % 7;
    canvas.Font.Color = cells[cell].TextColour;
    canvas.TextOut(x + kColumnStep * column, y, cells[cell].DayText);
    if (column == 6) {
      canvas.Font.Color = kReportNavy;
      canvas.TextOut(x + kWeekNumberX, y, QStringLiteral("(%1)").arg(weeks[cell / 7]));
      y -= steps.RowPitch;
    }
  }
  return y;
}

void DrawMultiYearCalendar(TPageCanvas &canvas, const TReportContext &context, TMultiYearPage page,
                           const TMultiYearExtras &extras) {
  // "Arial" stands first, so that an empty report font leaves it; the vertical
  // page keeps whatever the page's font is.
  if (page != TMultiYearPage::ThreeYearVertical)
    canvas.Font.Name = QStringLiteral("Arial");
  const int size =
      page == TMultiYearPage::ThreeYearHorizontal || page == TMultiYearPage::ThreeYearVertical ? 6
                                                                                               : 9;
  SetReportFont(canvas, context, size);
  switch (page) {
  case TMultiYearPage::ThreeYearHorizontal:
    ThreeYearHorizontal(canvas, context);
    break;
  case TMultiYearPage::ThreeYearVertical:
    ThreeYearVertical(canvas, context);
    break;
  case TMultiYearPage::TwentyFourMonths:
    TwentyFourMonths(canvas, context);
    break;
  case TMultiYearPage::YearWithEvents:
    YearWithEvents(canvas, context, extras);
    break;
  case TMultiYearPage::YearWithView:
    YearWithView(canvas, context, extras);
    break;
  }
}
