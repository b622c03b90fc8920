/*
 * Draws the "Monthly Diary" page as a table of 63-unit rows between four frame verticals: a header
 * row holding the month's name, then 37 day rows labelled with weekday names on both sides.
 * Weekend rows are shaded first and the rules are drawn over them. The rows before the 1st are
 * filled in one TFillPass; the day numbers and diary texts are written next, and the rows after
 * the last day are filled in a second pass. The frame lines are then drawn again over the fills,
 * and the title goes last. Each TFillPass sets the canvas brush for its fills and restores the
 * previous brush when it goes out of scope.
 */
#include "printing/layouts/MonthlyDiary.h"

#include "printing/layouts/DiaryText.h"

namespace {

// The fill brush of one pass: the pattern (or solid black on the oldest systems),
// released when the pass ends, also when it ends with an error.
class TFillPass {
public:
  TFillPass(TPageCanvas &canvas, const TReportContext &context,
            const TDiaryPatternLoader &loadPattern)
      : Canvas(canvas), Saved(canvas.Brush) {
    if (context.OSVersion < 3) {
      Canvas.Brush.Style = TBrushStyle::Solid;
      Canvas.Brush.Color = kReportBlack;
      return;
    }
    // The file is checked and loaded even when the pass fills no row.
    QImage pattern = loadPattern();
    // The pattern is loaded into a local before the brush is changed, so a loader that throws
    // leaves the brush as it was; the destructor does not run when the constructor throws.
    Canvas.Brush.Style = TBrushStyle::Pattern;
    Canvas.Brush.Pattern = std::move(pattern);
  }
  // Restores the brush on every exit from the pass's scope, including an exception thrown while
  // filling.
  ~TFillPass() { Canvas.Brush = Saved; }
  // Not copyable, because a copy would restore the saved brush a second time.
  TFillPass(const TFillPass &) = delete;
  TFillPass &operator=(const TFillPass &) = delete;

private:
  TPageCanvas &Canvas;
  TPageBrush Saved;
};

void HLine(TPageCanvas &canvas, int x1, int x2, int y) {
  canvas.MoveTo(x1, y);
  canvas.LineTo(x2, y);
}

void VLine(TPageCanvas &canvas, int x, int y1, int y2) {
  canvas.MoveTo(x, y1);
  canvas.LineTo(x, y2);
}

} // namespace

QString DiaryPatternFile(int styleFlag) {
  return styleFlag == 1 ? QStringLiteral("Backgrounds\\MyBrushBitmap.bmp")
                        : QStringLiteral("Backgrounds\\MyBrushBitmap2.bmp");
}

void DrawMonthlyDiary(TPageCanvas &canvas, const TReportContext &context, const DiaryYear &texts,
                      const TDiaryPatternLoader &loadPattern) {
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  const int month = context.Month;
  const int year = context.EventsYear;
  const int textYear = context.Year;
  SetReportFont(canvas, context, 10);
  canvas.Pen.Color = kReportBlack;

  // Saturday and Sunday rows of the five full weeks.
  canvas.Brush.Style = TBrushStyle::Solid;
  // A week spans 7 rows of 63 units (441). The Saturday row is the sixth: y0 - 548 lies 5 rows
  // below the first day row's top at y0 - 233. The Sunday row is the seventh, and it is darker
  // grey only with style flag 1.
  for (int w = 0; w < 5; ++w) {
    canvas.Brush.Color = kReportSilver;
    canvas.FillRect(x0 + 85, y0 - 548 - 441 * w, x0 + 1885, y0 - 611 - 441 * w);
    canvas.Brush.Color = context.StyleFlag == 1 ? kReportGrey : kReportSilver;
    canvas.FillRect(x0 + 85, y0 - 611 - 441 * w, x0 + 1885, y0 - 673 - 441 * w);
  }

  // Texts stand opaque on white, also on the shaded rows.
  canvas.Brush.Color = 0xFFFFFF;
  for (const int x : {x0, x0 + 85, x0 + 1885, x0 + 1975})
    VLine(canvas, x, y0 - 170, y0 - 2564);
  // The 39 rules bound the header row and 37 day rows, the last one at y0 - 2564; 37 rows hold 31
  // days after as many as 6 leading rows.
  for (int k = 1; k <= 39; ++k) {
    const int y = y0 - 170 - 63 * (k - 1);
    // k = 9, 16, 23, 30 and 37 are the rules under the five Sunday rows, each drawn three units
    // thick.
    const bool underSunday = k >= 9 && k <= 37 && (k - 9) % 7 == 0;
    if (underSunday) {
      HLine(canvas, x0, x0 + 1975, y + 1);
      HLine(canvas, x0, x0 + 1975, y);
      HLine(canvas, x0, x0 + 1975, y - 1);
    } else {
      HLine(canvas, x0, x0 + 1975, y);
    }
  }

  SetReportFont(canvas, context, 10);
  canvas.Font.Color = kReportNavy;
  // (month + 11) % 12 maps months 1..12 to indices 0..11, and the name is centred on the 1985-unit
  // table width.
  const QString monthName = context.Names.LongMonthNames[static_cast<size_t>(month + 11) % 12];
  canvas.TextOut(x0 + (1985 - canvas.TextWidth(monthName)) / 2, y0 - 176, monthName);

  canvas.Font.Size = 9;
  // Offsets of the seven weekday rows within a week, each close to a multiple of 63.
  static constexpr int kDayOffsets[7] = {1, 64, 126, 190, 253, 316, 378};
  const auto dayName = [&](int weekday) {
    return context.Names.ShortDayNames[static_cast<size_t>(weekday)].left(2);
  };
  for (int w = 0; w < 5; ++w) {
    for (int j = 0; j < 7; ++j) {
      const int y = y0 - 238 - 441 * w - kDayOffsets[j];
      canvas.TextOut(x0 + 10, y, dayName(j));
      canvas.TextOut(x0 + 1896, y, dayName(j));
    }
  }
  // The two rows after the fifth week, 35 and 36, take the first two names again.
  canvas.TextOut(x0 + 10, y0 - 2444, dayName(0));
  canvas.TextOut(x0 + 1896, y0 - 2443, dayName(0));
  canvas.TextOut(x0 + 10, y0 - 2506, dayName(1));
  canvas.TextOut(x0 + 1896, y0 - 2506, dayName(1));

  // The number of rows before the 1st; for a month starting on the week's first day this is 0, and
  // the first pass fills nothing.
  const int leading = CalMonthStartWeekday(month, year, CalJan1Weekday(year));
  const int days = CalDaysInMonth(month, year);

  {
    const TFillPass pass(canvas, context, loadPattern);
    for (int k = 0; k < leading; ++k)
      canvas.FillRect(x0 + 85, y0 - 234 - 63 * k, x0 + 1885, y0 - 297 - 63 * k);
  }

  const bool hasTexts = IsDiaryYear(textYear);
  for (int i = 1; i <= days; ++i) {
    // Day i sits in row leading + i - 1, which counts down from the first day row.
    const int b = y0 - 217 - 63 * (leading + i - 1);
    canvas.Brush.Color = 0xFFFFFF;
    canvas.Font.Size = 7;
    canvas.Font.Color = context.ReportColour;
    canvas.TextOut(x0 + 92, b - 31, QString::number(i));
    // When the shown year has no diary texts, only the day numbers are printed.
    if (!hasTexts)
      continue;
    canvas.Font.Size = 5;
    canvas.Font.Color = kReportBlack;
    // The text is looked up by the day of year in Year, not in EventsYear, which the row's place
    // in the grid follows.
    const TDiaryLines lines = SplitDiaryText(DiaryDayText(texts, CalDayOfYear(i, month, textYear)));
    if (!lines.TwoLines) {
      TextOutFitted(canvas, x0 + 152, b - 18, lines.First, kDiaryLineWidth, kSmallestDiarySize);
    } else {
      TextOutFitted(canvas, x0 + 152, b - 17, lines.First, kDiaryLineWidth, kSmallestDiarySize);
      TextOutFitted(canvas, x0 + 152, b - 47, lines.Second, kDiaryLineWidth, kSmallestDiarySize);
    }
  }

  {
    const TFillPass pass(canvas, context, loadPattern);
    // The fill starts under the last day and stops at the frame's foot. With 2 leading rows and 31
    // days it starts at y0 - 2312 and fills four rows down to y0 - 2564; with 6 leading rows and
    // 31 days it would start at y0 - 2564, so it fills nothing.
    for (int y = y0 - 233 - 63 * (leading + days); y > y0 - 2526; y -= 63)
      canvas.FillRect(x0 + 85, y, x0 + 1885, y - 63);
  }

  canvas.Brush.Color = 0xFFFFFF;
  // This rule under the last day is drawn after the fill, so the pattern does not cover it.
  HLine(canvas, x0 + 84, x0 + 1975, y0 - 233 - 63 * (leading + days));

  // The frame again, over the fills.
  VLine(canvas, x0, y0 - 170, y0 - 2564);
  VLine(canvas, x0 + 85, y0 - 170, y0 - 2564);
  HLine(canvas, x0, x0 + 1975, y0 - 170);
  HLine(canvas, x0, x0 + 1975, y0 - 233);
  VLine(canvas, x0 + 1885, y0 - 190, y0 - 2464);
  VLine(canvas, x0 + 1975, y0 - 190, y0 - 2464);

  canvas.Font.Size = 24;
  canvas.Font.Color = kReportBlack;
  const QString title = QStringLiteral("Diary ") + QString::number(year);
  // The title shows EventsYear: centred on a 2100-unit width less 65 when Centre is set, otherwise
  // at the X origin.
  canvas.TextOut(context.Centre ? x0 + (2100 - canvas.TextWidth(title)) / 2 - 65 : x0, y0, title);
}
