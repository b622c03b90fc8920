/*
 * Builds the planet texts of the "1 Month + Planets" page and draws the page. PlanetDayLine puts a
 * day's start into the astronomy object through the caller's setter, reads the planet's rise,
 * transit and set for that day, and joins them with the two azimuths and the transit altitude into
 * one line. DrawMonthWithPlanets draws the phase-marked month grid and a caption, then one row for
 * each day of the month: the date, followed by whatever the caller's planetLine returns for that
 * day. ReportPlanetName and ReportPlanetNumber map one list index to a shown name and an astronomy
 * planet number.
 */
#include "printing/layouts/MonthWithPlanets.h"

#include "calendar/DateTexts.h"
#include "calendar/DateTime.h"
#include "calendar/FormatDateTime.h"
#include "printing/layouts/MonthWithAstro.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest size a day's planet line is set in to fit the sheet.
constexpr int kSmallestPlanetLineSize = 8;

struct TListPlanet {
  const char *Name;
  int Number;
};
// Indices 4 and 5 hold Uranus (number 5) and Saturn (number 4), so a list index is not always the
// planet number.
constexpr TListPlanet kPlanetList[] = {{"Mercury", 0}, {"Venus", 1},  {"Mars", 2},
                                       {"Jupiter", 3}, {"Uranus", 5}, {"Saturn", 4},
                                       {"Neptune", 6}, {"Pluto", 7}};

const TListPlanet &ListPlanet(int index) {
  // An index below 0 or above 7 falls back to entry 0, Mercury, so neither lookup reads past the
  // array.
  return index >= 0 && index < 8 ? kPlanetList[index] : kPlanetList[0];
}

QString ClockText(double fraction, bool use24Hour) {
  // Whole days are dropped and only the time of day is formatted, so 1.75 is passed on as 0.75.
  return FormatDateTime(use24Hour ? QStringLiteral("hh:nn") : QStringLiteral("hh:nn am/pm"),
                        fraction - std::floor(fraction));
}

} // namespace

QString ReportPlanetName(int index) {
  return QString::fromLatin1(ListPlanet(index).Name);
}
int ReportPlanetNumber(int index) {
  return ListPlanet(index).Number;
}

QString PlanetAzimuthText(long double degrees, bool rise) {
  // The value is rounded before padding: 99.6 becomes 100 and gets no leading zero, while 7.2
  // becomes 7 and is written "07".
  const long long whole = std::llround(static_cast<double>(degrees));
  QString number = QString::number(whole);
  if (whole < 100)
    number.prepend(QLatin1Char('0'));
  return QLatin1Char(' ') + number + QChar(0x00B0) + (rise ? QStringLiteral(" ") : QString());
}

QString PlanetDayLine(TAstronomy &astronomy, int planet, const QDateTime &dayStart,
                      const TClockAt &clockAt, bool use24Hour, const TPlanetMomentFn &setMoment) {
  // The page's base data: the home's place.
  setMoment(dayStart.date(), dayStart.time());
  // The events are read from the astronomy object, so setMoment has to run first to put the day's
  // start into it.
  const TPlanetDay day = PlanetDayEvents(astronomy, planet, dayStart, clockAt);
  const auto clock = [use24Hour](const TPlanetDayEvent &e) {
    // An event of the next date is shown there, not here.
    if (!e.OnDate)
      return QStringLiteral("N/A");
    // The shown time becomes a fraction of a 86,400,000 ms day: 19:30 is 70,200,000 ms, which is
    // 0.8125.
    return ClockText(e.Shown.msecsSinceStartOfDay() / 86400000.0, use24Hour);
  };
  const QString altitude =
      QStringLiteral(" Alt: [") + AngleToDegMinText(day.TransitHorizon.B) + QStringLiteral(" ]");
  return PlanetAzimuthText(day.AzimuthRise, true) + QStringLiteral(" R: ") + clock(day.Rise) +
         QStringLiteral(" T: ") + clock(day.Transit) + altitude + QStringLiteral(" S: ") +
         clock(day.Set) + QLatin1Char(' ') + PlanetAzimuthText(day.AzimuthSet, false);
}

void DrawMonthWithPlanets(TPageCanvas &canvas, const TReportContext &context,
                          const TAstroEntries &library, const QString &planetName,
                          const std::function<QString(int day)> &planetLine) {
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  const int month = context.Month, year = context.Year;
  // At 360 dpi the rows stand a unit closer than the 48 that would put the 31st
  // day's text past the foot of the sheet.
  const int step = context.Dpi == 300 ? 39 : 47;
  const TMonthPhaseMarks marks = MonthPhaseMarks(library, context);
  // A copy, so the recolouring leaves the context's grid unchanged for other pages.
  TDayGrid grid = context.Grid;
  RecolourReportGrid(grid, context.WeekStartsSunday);

  SetReportFont(canvas, context, 36);
  DrawReportMonthTitle(canvas, context, y0 + 65);

  DrawCompactGridRules(canvas, x0, y0 - 260);

  canvas.Font.Size = 18;
  canvas.Font.Color = kReportNavy;
  for (int k = 0; k < 7; ++k) {
    QString heading;
    // With a Sunday start, column 0 takes index 6 and column k takes index k - 1, so the
    // Monday-first names move one column right.
    WeekdayAbbrev2(context.WeekStartsSunday ? (k + 6) % 7 : k, heading);
    canvas.TextOut(x0 + 50 + 272 * k, y0 - 150, heading);
  }

  DrawCompactGridCells(canvas, context, marks, grid, x0, y0 - 260);

  canvas.Font.Size = 11;
  canvas.Font.Color = kReportBlack;
  // Centred on the sheet, not on the shifted page. A caption too long for the
  // sheet is set smaller and then cut, keeping the planet's name.
  const QString planet = QStringLiteral(" - ") + planetName;
  // The caption's room is the sheet width less the X origin on each side: with x0 = 100 that is
  // 1860 units, and a negative origin leaves the full 2060.
  const int width = 2060 - 2 * std::max(0, x0);
  while (canvas.Font.Size > kSmallestCaptionSize &&
         canvas.TextWidth(context.HomeCaption + planet) > width)
    --canvas.Font.Size;
  QString caption = context.HomeCaption;
  if (canvas.TextWidth(caption + planet) > width) {
    // Characters come off the end of the home caption until it fits together with "..." and the
    // planet's name; an empty caption ends the loop even if the rest is still too wide.
    while (!caption.isEmpty() &&
           canvas.TextWidth(caption.trimmed() + QStringLiteral("...") + planet) > width)
      caption.chop(1);
    caption = caption.trimmed() + QStringLiteral("...");
  }
  // Passing the current size as the smallest size keeps this call from setting the caption any
  // smaller.
  TextOutCentredOnSheet(canvas, context, y0 - 1315, caption + planet, canvas.Font.Size);

  canvas.Font.Size = 10;
  const int first = CalMonthStartWeekday(month, year, CalJan1Weekday(year)); // 0 Monday
  QString monthText;
  MonthAbbrev3(month, monthText);
  for (int d = 1; d <= CalDaysInMonth(month, year); ++d) {
    // Day 31 stands at y0 - 2575 at 300 dpi (step 39) and at y0 - 2815 otherwise (step 47).
    const int y = y0 - 1405 - step * (d - 1);
    canvas.Font.Color = DayLineColour(context, d);
    const QString line = planetLine(d);
    QString weekday;
    // first counts from Monday = 0 and this abbreviation counts from Sunday = 0, so day d's index
    // is (first + d - 1) + 1: a month starting on Wednesday (first 2) gives day 1 index 3.
    WeekdayAbbrev3((d + first) % 7, weekday); // Sunday-first
    canvas.TextOut(x0 - 5, y, weekday);
    canvas.TextOut(x0 + 110, y, QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    canvas.TextOut(x0 + 180, y, monthText);
    canvas.TextOut(x0 + 290, y, QString::number(year) + QStringLiteral(" - "));
    // The planet line starts 420 units right of the origin and is set smaller, down to 8 points,
    // so that it ends by the report's right edge.
    TextOutFitted(canvas, x0 + 420, y, line, ReportRightEdge(context) - (x0 + 420),
                  kSmallestPlanetLineSize);
  }
}
