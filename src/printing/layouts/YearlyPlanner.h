#pragma once

// The "Yearly Planner": up to twelve consecutive months side by side as columns,
// one row per day, on one weekday grid (row 0 a Monday, so a weekday lies on the
// same row in every month). Day cells stay empty for writing in; the cells before
// the first and after the last day of a month are filled with a pattern, and the
// weekday abbreviations run down both sides.

#include "printing/layouts/ReportFrame.h"

#include <QImage>
#include <QString>

#include <functional>

enum class TPlannerVariant {
  At300, // the DPI setting 300
  At360  // any other setting: taller rows, both weekend rows silver
};

// What the planner reads once when it starts.
struct TPlannerInputs {
  int FirstYear = 2024; // the Events page's year
  int FirstMonth = 1;   // 1..12, the start-month list
  int MonthCount = 12;  // 1..12, the months list
  // The style switch: weekend bands and the first (darker) pattern when true, no
  // bands and the second pattern when false.
  bool Bands = true;
};

// The fill patterns, as program-folder names.
inline constexpr const char *kPlannerPatternDark = "Backgrounds\\MyBrushBitmap.bmp";
inline constexpr const char *kPlannerPatternLight = "Backgrounds\\MyBrushBitmap2.bmp";

// Loads a fill pattern by its program-folder name. Throws a std::exception when
// the picture cannot be read; the drawing then stops there as a drawing error.
using TPatternLoader = std::function<QImage(const QString &name)>;

// Column width 1800 div n for n months (n clamped to 1..12).
int PlannerColumnWidth(int months);
// "Planner " + the first year, or "Planner Y - Y+1" when the last column lies in
// the next year (first month + count > 13).
QString PlannerTitle(const TPlannerInputs &inputs);

// Draws the page on a canvas prepared by the report frame. Out-of-range months and
// counts are clamped into 1..12.
void DrawPlanner(TPageCanvas &canvas, const TReportContext &context, TPlannerVariant variant,
                 const TPlannerInputs &inputs, const TPatternLoader &loadPattern);
