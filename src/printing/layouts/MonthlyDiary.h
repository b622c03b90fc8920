#pragma once

// The "Monthly Diary" page at 300 dpi: the month as one column of day rows aligned
// to a Monday-first week, each day's diary text in small type in its row, weekend rows shaded, the
// rows before the 1st and after the last day filled with a pattern.

#include "organiser/DiaryFiles.h"
#include "printing/layouts/ReportFrame.h"

#include <functional>

// Gives the fill pattern of one fill pass, checked and loaded from its file at
// that moment; throws a std::exception when it cannot be loaded.
using TDiaryPatternLoader = std::function<QImage()>;

// The pattern file of a style flag: "Backgrounds\MyBrushBitmap.bmp" for 1, else
// "Backgrounds\MyBrushBitmap2.bmp" (relative to the program folder).
QString DiaryPatternFile(int styleFlag);

// The page. The grid and the title follow the Events page's year (the context's
// EventsYear), the texts the shown year (Year), whose entries are `texts` and are
// printed when it is a diary year; both years are equal unless a year was typed
// into the Reports page alone. With OSVersion below 3 the fills are solid black
// and the loader is never called.
void DrawMonthlyDiary(TPageCanvas &canvas, const TReportContext &context, const DiaryYear &texts,
                      const TDiaryPatternLoader &loadPattern);
