/*
 * Builds the texts and picture choices that the moon-phase displays show, all from the library's
 * monthly phase lists. MonthPhases fetches one month and caps its count at five. PhasePanelSlots,
 * ThreeMonthSlots and FullMoonSlots turn those lists into display slots. NextMoonPhasesText and
 * NextMoonPhaseDates compare the lists with the present moment. Each phase moment goes through
 * HomeClockMoment before it is shown, so the day, weekday and time are those of the home clock.
 * Phases are compared in standard time only by NextMoonPhaseDates.
 */
#include "astronomy/MoonPhaseTexts.h"

#include "calendar/CalendarArithmetic.h"
#include "calendar/DateTexts.h"
#include "calendar/DaylightSaving.h"

#include <algorithm>
#include <cmath>

namespace {

// ShortMonth below also wraps a helper that writes its text into an out-parameter, so it can be
// used inside string concatenations.
QString TwoDigits(int value) {
  QString text;
  TwoDigitText(value, text);
  return text;
}

QString ShortMonth(int month) {
  QString text;
  ShortMonthNameText(month, text);
  return text;
}

// A phase moved onto the home clock: summer time can carry one at 23:xx standard
// time past midnight, and it is then shown on the day it falls on.
THomeClockMoment HomeClockMoment(int Hour, int Minute, int Day, int Month, int Year,
                                 const TPhaseSettings &Settings) {
  return StandardMomentOnHomeClock(Settings.Home, Hour, Minute, Day, Month, Year);
}

// "hh:mm" or "hh:mm am" of an hour already on the home clock.
QString ClockText(int Hour, int Minute, bool Use24Hour) {
  // AmPmSuffix takes the hour by reference and may rewrite it for the 12-hour display, so a copy
  // is passed; the 24-hour setting is handed over as 1 or 0.
  int hour = Hour;
  QString suffix;
  AmPmSuffix(Use24Hour ? 1 : 0, hour, suffix);
  return TwoDigits(hour) + QStringLiteral(":") + TwoDigits(Minute) + suffix;
}

constexpr double kNoNewMoon = 12345678.0; // later than any Julian day asked for

} // namespace

// The panel uses the "b" variants of the pictures, except for a full moon, which shares kMoon3
// with the page.
int PanelPictureOfKind(int Kind) {
  switch (Kind) {
  case kNewMoon:
    return kMoon4b;
  case kFirstQuarter:
    return kMoon1b;
  case kFullMoon:
    return kMoon3;
  case kLastQuarter:
    return kMoon2b;
  default:
    return kMoon5;
  }
}

int PagePictureOfKind(int Kind) {
  switch (Kind) {
  case kNewMoon:
    return kMoon4;
  case kFirstQuarter:
    return kMoon1;
  case kFullMoon:
    return kMoon3;
  case kLastQuarter:
    return kMoon2;
  default:
    return kMoon5;
  }
}

QString PhaseLabelText(int Kind) {
  switch (Kind) {
  case kNewMoon:
    return QStringLiteral("New Moon: ");
  case kFirstQuarter:
    return QStringLiteral("First Quarter: ");
  case kFullMoon:
    return QStringLiteral("Full Moon: ");
  case kLastQuarter:
    return QStringLiteral("Last Quarter: ");
  default:
    return QString();
  }
}

TMoonPhaseList MonthPhases(const TAstroEntries &Lib, const TPhaseSettings &Settings, int Month,
                           int Year) {
  TMoonPhaseList list =
      Lib.CalcNextMoonPhases(Settings.SpringChangeFlag, Month, Year, CalJan1Weekday(Year),
                             Settings.Home.Zone, Settings.Home.DaylightType, Settings.Use24Hour);
  // The slot arrays and the page rows hold five phases each, so a larger count from the library
  // would index past them.
  list.Count = std::clamp(list.Count, 0, 5);
  return list;
}

QString PhaseTimeText(int Hour, int Minute, int Day, int Month, int Year,
                      const TPhaseSettings &Settings) {
  const THomeClockMoment at = HomeClockMoment(Hour, Minute, Day, Month, Year, Settings);
  return ClockText(at.Hour, at.Minute, Settings.Use24Hour);
}

QString PhaseWeekdayText(int Day, int Month, int Year, int Jan1Weekday) {
  QString text;
  // The month's starting weekday plus the day, taken modulo 7, gives the index that
  // ShortDayNameSun names.
  ShortDayNameSun((CalMonthStartWeekday(Month, Year, Jan1Weekday) + Day) % 7, text);
  return text;
}

std::array<TPanelSlot, 5> PhasePanelSlots(const TMoonPhaseList &Phases, int Month, int Year,
                                          const TPhaseSettings &Settings) {
  std::array<TPanelSlot, 5> cells;
  const int jan1 = CalJan1Weekday(Year);
  // The count is clamped again because Phases can come from the caller. Slots past the count keep
  // their defaults: kMoon5 and empty texts.
  for (int i = 0; i < std::clamp(Phases.Count, 0, 5); ++i) {
    TPanelSlot &slot = cells[i];
    const THomeClockMoment at =
        HomeClockMoment(Phases.Hours[i], Phases.Minutes[i], Phases.Days[i], Month, Year, Settings);
    slot.Picture = PanelPictureOfKind(Phases.Kinds[i]);
    // The 1 January weekday is looked up again when the home-clock moment has crossed into another
    // year. For example, a phase at 23:30 on 31 December in standard time can land on 1 January
    // under summer time.
    slot.Weekday = PhaseWeekdayText(at.Day, at.Month, at.Year,
                                    at.Year == Year ? jan1 : CalJan1Weekday(at.Year));
    slot.Date = TwoDigits(at.Day) + QStringLiteral("  ") + ShortMonth(at.Month) +
                QStringLiteral(" at  ") + ClockText(at.Hour, at.Minute, Settings.Use24Hour);
  }
  return cells;
}

namespace {

// DateGap is two spaces on the three-month page and one on the full-moon page. Entry records the
// home-clock date, so a jump lands on the day the slot shows.
void FillPageSlot(TPageSlot &slot, const TMoonPhaseList &Phases, int i, int Month, int Year,
                  int Jan1Weekday, const TPhaseSettings &Settings, const QString &DateGap) {
  const THomeClockMoment at =
      HomeClockMoment(Phases.Hours[i], Phases.Minutes[i], Phases.Days[i], Month, Year, Settings);
  slot.Filled = true;
  slot.Picture = PagePictureOfKind(Phases.Kinds[i]);
  slot.Phase = PhaseLabelText(Phases.Kinds[i]);
  slot.Weekday = PhaseWeekdayText(at.Day, at.Month, at.Year,
                                  at.Year == Year ? Jan1Weekday : CalJan1Weekday(at.Year));
  slot.Date = TwoDigits(at.Day) + DateGap + ShortMonth(at.Month);
  slot.YearTime = QString::number(at.Year) + QStringLiteral("  at  ") +
                  ClockText(at.Hour, at.Minute, Settings.Use24Hour);
  slot.Entry = TMoonWindowEntry{at.Day, at.Month, at.Year};
}

} // namespace

TPageSlots ThreeMonthSlots(const TAstroEntries &Lib, const TPhaseSettings &Settings, int Month,
                           int Year) {
  TPageSlots cells;
  int month = Month, year = Year;
  for (int row = 0; row < 3; ++row) {
    // The short-circuit keeps row 0 on Month itself. Starting from Month 11, the rows are 11 and
    // 12, then 1 of the next year.
    if (row > 0 && ++month > 12) {
      month = 1;
      ++year;
    }
    const TMoonPhaseList phases = MonthPhases(Lib, Settings, month, year);
    const int jan1 = CalJan1Weekday(year);
    // Row r occupies indices 5r..5r+4; a month with fewer than five phases leaves the rest of its
    // row unfilled.
    for (int i = 0; i < phases.Count; ++i)
      FillPageSlot(cells[5 * row + i], phases, i, month, year, jan1, Settings,
                   QStringLiteral("  "));
  }
  return cells;
}

TPageSlots FullMoonSlots(const TAstroEntries &Lib, const TPhaseSettings &Settings, int Year) {
  // These are slot numbers, not indices, and they skip 5 and 10. Thirteen entries cover a year
  // with thirteen full moons, and found < 13 keeps the lookup inside the table.
  static const int positions[13] = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15};
  TPageSlots cells;
  const int jan1 = CalJan1Weekday(Year);
  int found = 0;
  for (int month = 1; month <= 12; ++month) {
    const TMoonPhaseList phases = MonthPhases(Lib, Settings, month, Year);
    for (int i = 0; i < phases.Count && found < 13; ++i)
      if (phases.Kinds[i] == kFullMoon)
        FillPageSlot(cells[positions[found++] - 1], phases, i, month, Year, jan1, Settings,
                     QStringLiteral(" "));
  }
  return cells;
}

TNextPhase NextMoonPhasesText(const TAstroEntries &Lib, const TPhaseSettings &Settings, int Day,
                              int Month, int Year, int Hour, int Minute) {
  const TMoonPhaseList phases = MonthPhases(Lib, Settings, Month, Year);

  int i = 0;
  // This skips the phases on days before today. A phase on today must then be checked against the
  // current time.
  while (i < phases.Count && phases.Days[i] < Day)
    ++i;
  if (i < phases.Count && phases.Days[i] == Day) {
    // The phase's time as its text gives it (standard time).
    const QString &text = phases.Times[i];
    bool hourOk = false, minuteOk = false;
    // The text is read as "hh:mm" with an optional " am"/" pm" at index 6, so "07:05 pm" gives 7,
    // then 5, then 'p'. If either number fails to parse, the numeric fields are used instead.
    int hour = text.mid(0, 2).toInt(&hourOk);
    int minute = text.mid(3, 2).toInt(&minuteOk);
    if (!hourOk || !minuteOk) {
      hour = phases.Hours[i];
      minute = phases.Minutes[i];
    } else if (!Settings.Use24Hour && text.size() >= 7) {
      const bool pm = text[6] == QLatin1Char('p');
      // The time is converted to 24-hour form: 12 am becomes 0, 12 pm stays 12, and other pm hours
      // gain 12, so 07:05 pm becomes 19:05.
      if (hour == 12)
        hour = pm ? 12 : 0;
      else if (pm)
        hour += 12;
    }
    // Compared on the home clock, as the text below shows the time: in summer a
    // phase at 10:05 standard time is still to come at 10:30.
    const THomeClockMoment at = HomeClockMoment(hour, minute, Day, Month, Year, Settings);
    // A phase that summer time pushes past midnight falls tomorrow on the home clock, so it is
    // still to come. Otherwise a phase at or before the current minute has passed; one at exactly
    // 10:30 when it is 10:30 is skipped.
    const bool rolled = at.Day != Day;
    if (!rolled && (at.Hour < Hour || (at.Hour == Hour && Minute >= at.Minute)))
      ++i;
  }

  int kind, day, month, year, hour, minute;
  if (i < phases.Count) {
    kind = phases.Kinds[i];
    day = phases.Days[i];
    month = Month;
    year = Year;
    hour = phases.Hours[i];
    minute = phases.Minutes[i];
  } else {
    // When this month has no phase left, the library's next-month phase is used: its kind and time
    // sit at index 5, and its date is in NextDay/NextMonth/NextYear.
    if (phases.NextMonth < 1 || phases.NextMonth > 12)
      return TNextPhase{}; // no phase list (the library gave none)
    kind = phases.Kinds[5];
    day = phases.NextDay;
    month = phases.NextMonth;
    year = phases.NextYear;
    hour = phases.Hours[5];
    minute = phases.Minutes[5];
  }

  static const char *const labels[4] = {
      "New Moon:  ", "First Quarter:  ", "Full Moon:  ", "Last Quarter:  "};
  // Each entry is the quarter before the coming phase, so a coming new moon (kind 0) reports "Last
  // Quarter" as the one in progress. The known flag keeps an out-of-range kind from indexing
  // either table.
  static const char *const quarters[4] = {"Last Quarter", "New Moon", "First Quarter", "Full Moon"};
  const bool known = kind >= 0 && kind <= 3;
  // On the home clock by the summer time of the phase's own date, and on the day
  // it falls on there, as the Moon Phases page shows it.
  const THomeClockMoment at = HomeClockMoment(hour, minute, day, month, year, Settings);
  const QString weekday = PhaseWeekdayText(at.Day, at.Month, at.Year, CalJan1Weekday(at.Year));
  day = at.Day;
  month = at.Month;
  const QString time = ClockText(at.Hour, at.Minute, Settings.Use24Hour);
  TNextPhase next;
  next.Text = QStringLiteral("Next Phase - ") +
              (known ? QString::fromLatin1(labels[kind]) : QString()) + weekday +
              QStringLiteral(",  ") + QString::number(day) + QStringLiteral("  ") +
              ShortMonth(month) + QStringLiteral("  at ");
  // In 12-hour form the leading zero is dropped, so "07:05 pm" appears as " 7:05 pm".
  if (!Settings.Use24Hour && time.startsWith(QLatin1Char('0')))
    next.Text += QStringLiteral(" ") + time.mid(1);
  else
    next.Text += QStringLiteral(" ") + time;
  // The text is cut to kShortTextCapacity characters.
  next.Text.truncate(kShortTextCapacity);
  next.QuarterName = known ? QString::fromLatin1(quarters[kind]) : QString();
  return next;
}

TMoonAge NextMoonPhaseDates(const TAstroEntries &Lib, const TPhaseSettings &Settings, int Month,
                            int Year, double NowJD) {
  double cells[4] = {kNoNewMoon, kNoNewMoon, kNoNewMoon, kNoNewMoon};
  int found = 0;
  // Months are walked oldest first (Month - 2, Month - 1, Month), so the new moons come out in
  // time order. From Month 1, the walk starts at 11 of the year before.
  for (int back = 2; back >= 0; --back) {
    int month = Month - back, year = Year;
    if (month < 1) {
      month += 12;
      --year;
    }
    const TMoonPhaseList phases = MonthPhases(Lib, Settings, month, year);
    // Each new moon becomes a Julian day with a fractional day: day 5 at 18:00 is passed as 5.75.
    // Cells that find no new moon keep kNoNewMoon, so their differences below are negative.
    for (int i = 0; i < phases.Count && found < 4; ++i)
      if (phases.Kinds[i] == kNewMoon)
        cells[found++] = Lib.GregToJul(
            month, year, phases.Days[i] + (phases.Hours[i] + phases.Minutes[i] / 60.0) / 24.0);
  }
  // The phases are in standard time, and so is the present given.
  const double now = NowJD;
  double d[4];
  for (int k = 0; k < 4; ++k)
    d[k] = now - cells[k];
  // The latest new moon is the first one the present has passed while the next one is still ahead.
  // If none of the first three qualifies, cell 3 is tried, and the check below rejects it if it is
  // unfilled or still in the future.
  int latest = 3;
  if (d[0] >= 0 && d[1] < 0)
    latest = 0;
  else if (d[1] >= 0 && d[2] < 0)
    latest = 1;
  else if (d[2] >= 0 && d[3] < 0)
    latest = 2;
  const double age = now - cells[latest];
  // The negated test also rejects a NaN age.
  if (cells[latest] == kNoNewMoon || !(age >= 0))
    return TMoonAge{};
  TMoonAge result;
  // The fractions are split by truncation. An age of 12.13 days gives 12 days, then 0.13 × 24 =
  // 3.12 gives 3 hours, then 0.12 × 60 = 7.2 gives 7 minutes.
  result.Days = static_cast<int>(std::trunc(age));
  const double hours = 24.0 * (age - result.Days);
  result.Hours = static_cast<int>(std::trunc(hours));
  result.Minutes = static_cast<int>(std::trunc(60.0 * (hours - result.Hours)));
  return result;
}

QString MoonAgeText(const TMoonAge &Age) {
  // Each unit ends with a space, including the last, so the text ends in a space.
  return QStringLiteral("Age of Moon: ") + QString::number(Age.Days) +
         (Age.Days == 1 ? QStringLiteral(" day ") : QStringLiteral(" days ")) +
         QString::number(Age.Hours) +
         (Age.Hours == 1 ? QStringLiteral(" hour ") : QStringLiteral(" hours ")) +
         QString::number(Age.Minutes) +
         (Age.Minutes == 1 ? QStringLiteral(" min ") : QStringLiteral(" mins "));
}
