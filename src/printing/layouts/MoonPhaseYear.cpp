/*
 * Builds the year's moon phase list and draws the "Yearly Moon Phases" page from it.
 * BuildYearPhaseList asks the library for each month's phases, moves each onto the home clock, and
 * turns it into weekday, date, time and name texts, with marker entries between months.
 * DrawYearlyMoonPhases walks that list and reads each marker either as a blank row with a colour
 * change or as a jump to the second column.
 */
#include "printing/layouts/MoonPhaseYear.h"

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

QString PhaseName(int kind) {
  switch (kind) {
  case 0:
    return QStringLiteral("- New Moon");
  case 1:
    return QStringLiteral("- First Quarter");
  case 2:
    return QStringLiteral("- Full Moon");
  // Kind 3, and any kind outside 0..2, is named Last Quarter.
  default:
    return QStringLiteral("- Last Quarter");
  }
}

} // namespace

std::vector<TYearPhaseEntry> BuildYearPhaseList(const TAstroEntries &library,
                                                const TReportContext &context) {
  std::vector<TYearPhaseEntry> list;
  const int year = context.Year;
  const int jan1 = CalJan1Weekday(year);
  auto append = [&](TYearPhaseEntry entry) {
    // Once there are 64 entries, phases and markers alike are dropped; twelve months of six phases
    // plus 11 markers would come to 83.
    if (list.size() < kYearPhaseListSize)
      list.push_back(std::move(entry));
  };
  for (int month = 1; month <= 12; ++month) {
    const TMoonPhaseList phases =
        library.CalcNextMoonPhases(context.SpringChangeFlag, month, year, jan1, context.Home.Zone,
                                   context.Home.DaylightType, context.Use24HourClock);
    // A count below 0 or above 6 is held to 0..6, so the phase arrays are read only at indices
    // 0..5.
    const int count = std::clamp(phases.Count, 0, kMaxPhasesInMonth);
    for (int i = 0; i < count; ++i) {
      // The conversion can carry a phase into the next day, month or year, so the date parts come
      // from at rather than from the loop's month and year.
      const THomeClockMoment at = StandardMomentOnHomeClock(
          context.Home, phases.Hours[i], phases.Minutes[i], phases.Days[i], month, year);
      int hour = at.Hour;
      const int day = at.Day, m = at.Month, y = at.Year;
      // The weekday and date of the day the phase falls on at home.
      const int first = CalMonthStartWeekday(m, y, CalJan1Weekday(y));
      TYearPhaseEntry entry;
      // The weekday index is the home month's start weekday plus day - 1, modulo 7; a month
      // starting at index 2 puts the 10th at index 4.
      entry.Weekday = context.Names.ShortDayNames[(first + day - 1) % 7];
      entry.Date = TwoDigits(day) + QLatin1Char(' ') + context.Names.ShortMonthNames[(m + 11) % 12];
      QString suffix;
      AmPmSuffix(context.Use24HourClock ? 1 : 0, hour, suffix);
      entry.Time = QStringLiteral(" at ") + TwoDigits(hour) + QLatin1Char(':') +
                   TwoDigits(at.Minute) + suffix;
      entry.Name = PhaseName(phases.Kinds[i]);
      append(entry);
    }
    // June is followed by a column break, and every other month except December by a month break;
    // December needs none because the list ends there.
    if (month == 6)
      append({QStringLiteral("YY"), {}, {}, {}});
    else if (month != 12)
      append({QStringLiteral("XX"), {}, {}, {}});
  }
  return list;
}

void DrawYearlyMoonPhases(TPageCanvas &canvas, const TReportContext &context,
                          const TAstroEntries &library, bool shiftVariant) {
  const std::vector<TYearPhaseEntry> list = BuildYearPhaseList(library, context);
  const int step = context.Dpi == 300 ? 32 : 38;
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);

  SetReportFont(canvas, context, 30);
  const QString title = QStringLiteral("Moon Phases %1").arg(context.Year);
  int titleX = x0;
  // The shifted variant always starts its title at the X origin.
  if (!shiftVariant && context.Centre)
    titleX = x0 + (2050 - canvas.TextWidth(title)) / 2 - 65;
  canvas.TextOut(titleX, y0, title);

  canvas.StretchDraw(x0, y0 - 200, x0 + 1900, y0 - 1545, context.MoonPhasePicture);

  canvas.Font.Size = 10;
  canvas.Font.Color = kReportBlack;
  const QString caption = shiftVariant ? context.HomeDstCaption : context.HomeCaption;
  // The caption is centred on the sheet, not on the shifted page.
  TextOutCentredOnSheet(canvas, context, y0 - 1585, caption, kSmallestCaptionSize);

  canvas.Font.Size = 9;
  canvas.Font.Color = kReportNavy;
  int baseX = x0;
  int y = y0 - 1675;
  // With the 12-hour clock the name column sits further right, to leave room after the longer time
  // text.
  const int nameX = context.Use24HourClock ? 445 : 520;
  for (const TYearPhaseEntry &entry : list) {
    if (entry.Name == QLatin1String("YY")) {
      // The second column starts again at the first row's height. YY does not switch the colour,
      // so July keeps June's black.
      baseX = x0 + (context.Use24HourClock ? 1130 : 1075);
      y = y0 - 1675;
    } else if (entry.Name == QLatin1String("XX")) {
      y -= step;
      // Months alternate colour, starting from navy in January, so February is black and June is
      // black.
      canvas.Font.Color = canvas.Font.Color == kReportBlack ? kReportNavy : kReportBlack;
    } else if (!entry.Name.isEmpty()) {
      canvas.TextOut(baseX, y, entry.Weekday);
      canvas.TextOut(baseX + 105, y, entry.Date);
      canvas.TextOut(baseX + 250, y, entry.Time);
      canvas.TextOut(baseX + nameX, y, entry.Name);
      y -= step;
    }
  }
}
