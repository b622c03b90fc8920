/*
 * Computes the workload of the program's timing test and words its result. Every day of ten years
 * goes through the sun and moon rise-set text builders, and BenchmarkMessage turns a measured
 * number of seconds into the report text.
 */
#include "astronomy/TenYearBenchmark.h"

#include "calendar/CalendarArithmetic.h"

qsizetype TenYearsOfSunAndMoonTexts(const TAstroEntries &Lib, const TAstroHome &Home,
                                    int &SpringChangeFlag, int FirstYear, bool Use24Hour,
                                    TCalendarMode Mode, const std::function<void(int)> &YearDone) {
  qsizetype characters = 0;
  for (int year = FirstYear; year < FirstYear + 10; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int weekday = CalJan1Weekday(year, Mode);
      const int days = CalDaysInMonth(month, year, Mode);
      for (int day = 1; day <= days; ++day) {
        // SpringChangeFlag is passed by reference to each call, so each day's texts start from
        // whatever value the previous call left in it.
        characters += SunRiseSetText(Lib, Home, SpringChangeFlag, weekday, day, month, year,
                                     kSunTextCompact, Use24Hour, Mode)
                          .SunText.size();
        characters +=
            MoonRiseSetText(Lib, Home, SpringChangeFlag, weekday, day, month, year, Use24Hour, Mode)
                .Short.size();
      }
    }
    // An empty std::function tests false, so the default argument runs with no reports; a run from
    // 2000 passes 1 through 10.
    if (YearDone)
      YearDone(year - FirstYear + 1);
  }
  return characters;
}

QString BenchmarkMessage(double Seconds) {
  const QString head = QStringLiteral("10 years of Sun and Moon rise times calculated ...\r\r");
  if (Seconds < 0)
    return head + QStringLiteral("Time elapsed for computations: not measured (this system has "
                                 "no high-resolution clock).");
  // A time of 2.5 seconds ends the text with "2.500 Seconds.".
  return head + QStringLiteral("Time elapsed for computations: ") +
         QString::asprintf("%1.3f Seconds.", Seconds);
}
