#pragma once

// The frame every report layout shares: what a layout reads (one snapshot of the
// Reports page and the shared state, taken when it starts) and the steps that
// open the page, set the report font, read the offsets and place the title.
//
// Page coordinates are the metric mode: 0.1 mm a unit, y growing upwards, so rows
// lie at negative y; the page is taken as 2100 units wide for centring.

#include "astronomy/SunMoonTexts.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/DayCell.h"
#include "calendar/FormatDateTime.h"
#include "organiser/ActiveEvents.h"
#include "printing/preview/PageCanvas.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

struct TReportContext {
  int Dpi = 300;   // the DPI setting: 300, or 360 (any other value)
  int Year = 2024; // ShownYear
  int Month = 1;   // ShownMonth, 1..12
  bool WeekStartsSunday = false;
  int MiniCalendarMode = 0; // CalendarPanelMode
  std::uint8_t Changeover1752 = 0;
  int MiniViewYear = 2024;
  int EventsYear = 2024; // the Events page's year (planner, diary)
  bool Italic = false;   // ToolButton17 down: bold italic, else bold
  bool Centre = false;   // ToolButton18 down: titles centred
  // The report font: the font box's name when not empty, else the hidden screen
  // font list's selection, else empty (the page's font stays).
  QString FontName;
  QString XOffsetText, YOffsetText; // the margins as typed, centimetres
  TColor ReportColour = 0x800000;   // the "Report Colour" entry (Navy at first)
  int StyleFlag = 1;                // ReportStyleFlag
  bool PrintFlag = false;           // ReportPrintFlag
  bool Use24HourClock = true;
  TFormatSettings Names; // day and month names of the run's locale
  // The home for the astronomy library: zone, daylight-saving rule and window of
  // the shown year, and the flag passed as the library's first argument.
  TAstroHome Home;
  int SpringChangeFlag = 0;
  QString HomeCaption;     // the home without its daylight-saving state
  QString HomeDstCaption;  // the same with ", DST: Active" or ", DST: Inactive"
  QImage MoonPhasePicture; // the Moon Phases tab's picture (may be empty)
  // The month pages: the calendar page's grid (PrintDayGrid), the month picture,
  // the four phase marks (new moon, first quarter, full moon, last quarter), the
  // chosen scheme's name and its active events of the shown year.
  TDayGrid Grid;
  QImage MonthPicture;
  std::array<QImage, 4> PhaseMarks;
  QString SchemeName;
  TActiveEventTable Events;
  int OSVersion = 6; // OSVersionCode: below 3 the diary fills solid black
};

// A margin text in centimetres: the longest readable number at its start (spaces,
// a sign, digits, "." or "," as decimal point); 0 when there is none; clamped to
// +-100 cm so that no page is moved off every sheet by a typing slip.
double ReadOffsetCm(const QString &text);
// X origin Trunc(XOffset x 100) and Y origin -Trunc(YOffset x 100), in units.
int ReportXOrigin(const TReportContext &context);
int ReportYOrigin(const TReportContext &context);

// Metric mode and the font's pixels per inch for the report resolution.
void PrepareReportCanvas(TPageCanvas &canvas, int pixelsPerInch);
// The report font at a size: the context's name (an empty name keeps the page's
// font), bold, and italic too when the italic toggle is down and the layout honours it.
void SetReportFont(TPageCanvas &canvas, const TReportContext &context, int size,
                   bool honourItalic = true);
// The x of a title: centred on the 2100-unit page from the X origin when the centre
// toggle is down (and honoured), else at the X origin.
int ReportTitleX(const TPageCanvas &canvas, const TReportContext &context, const QString &title,
                 bool centred);
// The shown month's title ("March 2026") at y in the canvas's font: with the
// centre toggle down, centred on 2050 units from the X origin less `shift`, else at
// the X origin.
void DrawReportMonthTitle(TPageCanvas &canvas, const TReportContext &context, int y,
                          int shift = 65);

// Texts of any length (names from the data, captions, diary lines) are fitted
// into the room they have, so that nothing runs off the sheet or into its
// neighbour: a text too wide is set smaller, a point at a time down to
// `smallestSize`, and when it is still too wide it is cut, with "..." at its end.
// The canvas's font size is left as it was. Nothing is drawn in no room at all.
void TextOutFitted(TPageCanvas &canvas, int x, int y, const QString &text, int width,
                   int smallestSize);
// A text centred on the sheet, x = (2060 - w) div 2 with the X origin left out,
// fitted into the sheet less the left margin on either side.
void TextOutCentredOnSheet(TPageCanvas &canvas, const TReportContext &context, int y,
                           const QString &text, int smallestSize);
// The x that a text may run to: the sheet's right edge less the left margin.
int ReportRightEdge(const TReportContext &context);
// The smallest size a home location's caption is set in to fit.
inline constexpr int kSmallestCaptionSize = 7;

// The fixed colours of the layouts.
inline constexpr TColor kReportBlack = 0x000000;
inline constexpr TColor kReportNavy = 0x800000;
inline constexpr TColor kReportRed = 0x0000FF;
inline constexpr TColor kReportSilver = 0xC0C0C0;
inline constexpr TColor kReportGrey = 0x808080;

// The 22 entries of the "Report Colour" list.
struct TReportColour {
  const char *Name;
  TColor Colour;
};
inline constexpr int kReportColourCount = 22;
extern const TReportColour ReportColourTable[kReportColourCount];
// The entry at an item index; Navy for an index outside the list.
TColor ReportColourAt(int index);
