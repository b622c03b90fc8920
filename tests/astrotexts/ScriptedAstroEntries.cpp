/*
 * Fills a TMoonPhaseList from scripted rows, writing each row's time text in the 24- or 12-hour
 * form the library uses, and padding the remaining slots with the next phase.
 */
#include "ScriptedAstroEntries.h"

TMoonPhaseList MakePhases(std::initializer_list<TPhaseRow> rows, TPhaseRow next, int nextMonth,
                          int nextYear, bool use24Hour) {
  auto timeText = [use24Hour](int hour, int minute) {
    if (use24Hour)
      return QString::asprintf("%02d:%02d", hour, minute);
    // Midnight and noon show as 12, so hour 0 reads "12:MM am" and hour 13 reads "01:MM pm".
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QString::asprintf("%02d:%02d %s", shown, minute, hour < 12 ? "am" : "pm");
  };
  TMoonPhaseList list;
  int i = 0;
  for (const TPhaseRow &row : rows) {
    list.Days[i] = row.Day;
    list.Kinds[i] = row.Kind;
    list.Hours[i] = row.Hour;
    list.Minutes[i] = row.Minute;
    list.Times[i] = timeText(row.Hour, row.Minute);
    ++i;
  }
  list.Count = i;
  // Slots after the given rows, up to six, repeat the next phase's kind and time; Count still
  // covers only the given rows.
  for (; i < 6; ++i) {
    list.Kinds[i] = next.Kind;
    list.Hours[i] = next.Hour;
    list.Minutes[i] = next.Minute;
  }
  list.NextDay = next.Day;
  list.NextMonth = nextMonth;
  list.NextYear = nextYear;
  return list;
}
