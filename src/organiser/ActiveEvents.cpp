/*
 * Works out the dates of one year's computed events and turns a stored event table into display
 * records, editor items and list lines for that year. ComputeEventYearDates fills a table indexed
 * by event code from Easter, the given seasons, Advent, Chinese New Year and Passover;
 * ChineseNewYearAndPassover keeps the last two per year behind a mutex. TEventYearCache::Get keeps
 * recently computed years together with their settings. BuildActiveEvents then reads those dates
 * for computed entries, works out weekday-rule and fixed-date entries itself, and writes some
 * names back into the table; both slots and records count from 1.
 */
#include "organiser/ActiveEvents.h"

#include "calendar/DateTexts.h"
#include "calendar/DateTime.h"
#include "organiser/ChineseCalendar.h"
#include "organiser/JewishCalendar.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringBuilder>

#include <algorithm>
#include <exception>

namespace {
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// Index into CalMovableFeasts' fourteen dates for codes 33..46 (ascending offsets
// -47 .. +60).
constexpr int kFeastIndexOfCode[14] = {0, 1, 2, 3, 11, 4, 13, 5, 6, 7, 8, 12, 9, 10};

// One rule text per code, in code order: the fourteen Easter offsets, the four seasons, Advent,
// first new moon, 15 Nissan, and a repeat of the first offset, whose date ComputeEventYearDates
// copies from code 33.
const char *const kRuleTexts[kLastEventCode - kFirstEventCode + 1] = {
    "47 days before Easter Sunday",
    "46 days before Easter Sunday",
    "21 days before Easter Sunday",
    "7 days before Easter Sunday",
    "3 days before Easter Sunday",
    "2 days before Easter Sunday",
    "1 day before Easter Sunday",
    "First Sunday after the the first full moon on or after the March equinox",
    "1 day after Easter Sunday",
    "39 days after Easter Sunday",
    "49 days after Easter Sunday",
    "50 days after Easter Sunday",
    "56 days after Easter Sunday",
    "60 days after Easter Sunday",
    "March Equinox",
    "June Solstice",
    "September Equinox",
    "December Solstice",
    "Sunday occurring 4 weeks before Christmas Day",
    "First New Moon of the year",
    "15th day of the Jewish month of Nissan",
    "47 days before Easter Sunday",
};

// Season names by code 47..50 for the northern (and equator) and the southern home.
const char *const kNorthSeasons[4] = {"Spring Begins (", "Summer Begins (", "Autumn Begins (",
                                      "Winter Begins ("};
// South of the equator the same March to December events open the opposite seasons. Only a
// negative latitude picks this table, so the equator takes the northern names.
const char *const kSouthSeasons[4] = {"Autumn Begins (", "Winter Begins (", "Spring Begins (",
                                      "Summer Begins ("};

int WeekdayInMonth(int day, int month, int year, int jan1Weekday, TCalendarMode mode) {
  return (CalMonthStartWeekday(month, year, jan1Weekday, mode) + day - 1) % 7;
}

// A date from another year is returned as default-constructed, not marked valid.
TEventDate DateFromCalendar(TDateTime value, int year, int jan1Weekday, TCalendarMode mode) {
  const TCalendarDate d = DecodeCalendarDate(value);
  TEventDate r;
  if (d.Year != year)
    return r;
  r.Day = d.Day;
  r.Month = d.Month;
  r.Weekday = WeekdayInMonth(r.Day, r.Month, year, jan1Weekday, mode);
  r.Valid = true;
  return r;
}

struct TCachedYear {
  TEventDate NewYear;
  QString Animal;
  TEventDate Passover;
};

void EmptySlot(TActiveEventRecord &record) {
  record.Name.clear();
  record.WeekdayText.clear();
  record.DayText.clear();
  record.MonthText.clear();
  record.Day = 31;
  record.Month = 12;
}

// Stands in for a one-off event of another year: the event's own year goes into the month text,
// and Day 32 lies past every real day.
void Placeholder(TActiveEventRecord &record, const TEventEntry &entry, int category) {
  record.Name = entry[efName];
  record.WeekdayText = QStringLiteral("N/A");
  record.DayText = QStringLiteral(">>");
  record.MonthText = entry[efYear];
  record.Day = 32;
  record.Month = 12;
  record.Category = category;
}

// The platform's weekday, 1 Sunday .. 7 Saturday.
int PlatformDayOfWeek(int year, int month, int day) {
  return DayOfWeek(EncodeDate(year, month, day));
}
} // namespace

// Rejects both records cleared by EmptySlot, whose day text is empty, and placeholders.
bool IsRealEvent(const TActiveEventRecord &record) {
  return !record.DayText.isEmpty() && !IsPlaceholder(record);
}

bool IsPlaceholder(const TActiveEventRecord &record) {
  return record.DayText == QStringLiteral(">>");
}

void ChineseNewYearAndPassover(int Year, TEventDate &newYear, QString &animal,
                               TEventDate &passover) {
  // Shared by all callers and threads. The lock is held for lookup and insert but not for the
  // computation, so two threads missing the same year both compute it, and the second insert
  // replaces the first with equal dates.
  static QMutex lock;
  static QHash<int, TCachedYear> cache;
  {
    QMutexLocker locker(&lock);
    const auto found = cache.constFind(Year);
    if (found != cache.constEnd()) {
      newYear = found->NewYear;
      animal = found->Animal;
      passover = found->Passover;
      return;
    }
  }
  TCachedYear year;
  // Dates are worked out in the calendar of the astronomy unit; the weekday is
  // counted in the Gregorian view, as for every year the events are shown in.
  const int jan1 = CalJan1Weekday(Year);
  // Each date fails on its own: an exception leaves that date default, and for the new year also
  // leaves the animal empty. The other date is still worked out and cached.
  try {
    const int32_t day = ChineseNewYear(Year);
    year.NewYear = DateFromCalendar(day, Year, jan1, kGregorianView);
    if (year.NewYear.Valid)
      year.Animal = QString::fromLatin1(kChineseAnimalNames[ChineseDate(day).YearBranch % 12]);
  } catch (const std::exception &) {
    year.NewYear = TEventDate{};
  }
  try {
    year.Passover = DateFromCalendar(PesachDate(Year), Year, jan1, kGregorianView);
  } catch (const std::exception &) {
    year.Passover = TEventDate{};
  }
  newYear = year.NewYear;
  animal = year.Animal;
  passover = year.Passover;
  QMutexLocker locker(&lock);
  cache.insert(Year, year);
}

TEventYearDates ComputeEventYearDates(int Year, const TSeasonDates &seasons, TCalendarMode Mode) {
  TEventYearDates r;
  r.Year = Year;
  r.Mode = Mode;
  r.Jan1Weekday = CalJan1Weekday(Year, Mode);
  r.Leap = CalIsLeapYear(Year, Mode);
  r.DaysInYear = r.Leap ? 366 : 365;
  auto code = [&r](int c) -> TEventDate & { return r.Codes[c - kFirstEventCode]; };

  int easterDay = 0, easterMonth = 0;
  CalGregorianEaster(Year, easterDay, easterMonth);
  const int easter = CalDayOfYear(easterDay, easterMonth, Year, Mode);
  std::array<int, 14> weekdays{}, days{}, months{};
  CalMovableFeasts(easter, Year, r.Jan1Weekday, weekdays, days, months, Mode);
  // Feasts arrive in CalMovableFeasts' order and kFeastIndexOfCode puts them in code order; a
  // month outside 1..12 marks a date invalid.
  for (int c = 33; c <= 46; ++c) {
    const int k = kFeastIndexOfCode[c - 33];
    code(c) = TEventDate{days[k], months[k], weekdays[k], 0, 0, months[k] >= 1 && months[k] <= 12};
  }
  code(54) = code(33);

  // Season s lies in month 3, 6, 9 or 12. A given date is taken only when its day fits that month
  // and its hour and minute are on the clock, and month and weekday are set here; a failed check
  // keeps the default date.
  for (int s = 0; s < 4; ++s) {
    const TEventDate &given = seasons[s];
    const int month = 3 + 3 * s;
    TEventDate &season = code(47 + s);
    if (given.Valid && given.Day >= 1 && given.Day <= CalDaysInMonth(month, Year, Mode) &&
        given.Hour >= 0 && given.Hour < 24 && given.Minute >= 0 && given.Minute < 60) {
      season = given;
      season.Month = month;
      season.Weekday = WeekdayInMonth(given.Day, month, Year, r.Jan1Weekday, Mode);
    }
  }

  int adventWeekday = 0, adventDay = 0, adventMonth = 0;
  CalAdventSunday(r.Jan1Weekday, Year, adventWeekday, adventDay, adventMonth, Mode);
  code(51) = TEventDate{adventDay, adventMonth, adventWeekday, 0, 0, true};

  ChineseNewYearAndPassover(Year, code(52), r.ChineseAnimal, code(53));
  return r;
}

const TEventYearDates &TEventYearCache::Get(const TEventYearKey &key,
                                            const std::function<TSeasonDates()> &Seasons) {
  // Every key field must match, so a change of zone, daylight rule or clock makes a new entry even
  // for the same year.
  const auto same = [&key](const TEntry &e) {
    return e.Key.Year == key.Year && e.Key.Mode.CalendarMode == key.Mode.CalendarMode &&
           e.Key.Mode.Changeover1752 == key.Mode.Changeover1752 && e.Key.Zone == key.Zone &&
           e.Key.DaylightType == key.DaylightType && e.Key.DaylightRule == key.DaylightRule &&
           e.Key.Clock == key.Clock;
  };
  const auto found = std::find_if(Entries.begin(), Entries.end(), same);
  if (found != Entries.end()) {
    // A hit moves to the front, so the back holds the least recently used entry, which is dropped
    // when the list is full.
    std::rotate(Entries.begin(), found, found + 1);
    return Entries.front().Dates;
  }
  ++ComputationCount;
  // Seasons is called only on a miss. The returned reference points into Entries, whose contents
  // the next Get can move.
  TEntry entry{key, ComputeEventYearDates(key.Year, Seasons(), key.Mode)};
  if (Entries.size() >= kKept)
    Entries.pop_back();
  Entries.insert(Entries.begin(), std::move(entry));
  return Entries.front().Dates;
}

void EventWeekdayOccurrences(int Jan1Weekday, int Weekday, int Month, int Year,
                             std::array<int, 5> &Days, std::array<int, 5> &DaysOfYear,
                             TCalendarMode Mode) {
  const int n = CalDaysInMonth(Month, Year, Mode);
  const int s = CalMonthStartWeekday(Month, Year, Jan1Weekday, Mode);
  // First day with the wanted weekday: a month starting on weekday 3 and wanted weekday 1 give 1 -
  // 3 + 1 = -1, plus 7, so day 6.
  int first = Weekday - s + 1;
  if (first <= 0)
    first += 7;
  // The first four step a week from the first, always within 28 days. The fifth is the last such
  // day: 31 days, start 3 and weekday 1 give 31 - (3 + 31 - 2) % 7 = 27.
  Days = {first, first + 7, first + 14, first + 21, n - ((s + n - ((Weekday + 8) % 7)) % 7)};
  const int firstOfYear = CalDayOfYear(first, Month, Year, Mode);
  DaysOfYear = {firstOfYear, firstOfYear + 7, firstOfYear + 14, firstOfYear + 21,
                CalDayOfYear(Days[4], Month, Year, Mode)};
}

QString EventListText(const TActiveEventRecord &record, int year) {
  // Built in one piece: every date change writes a list item for each event.
  return record.Name % QLatin1String(": ") % record.WeekdayText % QLatin1Char(' ') %
         record.DayText % QLatin1Char(' ') % record.MonthText % QLatin1String(", ") %
         QString::number(year);
}

TEventsReading BuildActiveEvents(TEventTable &table, const TEventYearDates &dates,
                                 double HomeLatitude, TActiveEventTable &active,
                                 const TFormatSettings &Settings) {
  TEventsReading reading;
  active.ActiveCount = 0;
  active.InactiveCount = 0;
  const int Y = dates.Year;
  const TCalendarMode mode = dates.Mode;
  // Every stored entry gets an editor item. Active entries past kMaxActiveEvents are counted but
  // get no record.
  const int count = std::clamp(table.Count, 0, kMaxStoredEvents);
  reading.EditorItems.reserve(count);
  reading.ListItems.reserve(std::min(count, kMaxActiveEvents));

  for (int i = 1; i <= count; ++i) {
    TEventEntry &entry = table.Slots[i];
    const bool isActive = entry[efActive] == kTrue;
    reading.EditorItems.append({entry[efName], entry[efComputed] == kTrue, isActive});
    if (!isActive) {
      ++active.InactiveCount;
      continue;
    }
    const int r = ++active.ActiveCount;
    if (r > kMaxActiveEvents)
      continue; // beyond the records: counted, not shown
    TActiveEventRecord &record = active.Records[r];
    const int code = EventFieldNumber(entry[efDay]);
    const int w = EventFieldNumber(entry[efWeekday]);
    const int category = EventFieldNumber(entry[efCategory]);
    bool yearOk = false;
    const int year10 = entry[efYear].trimmed().toInt(&yearOk, 10);
    // Entries not marked one-off apply every year; a one-off applies only when its year field
    // reads as a base-10 number equal to Y. Computed entries ignore this.
    const bool thisYear = entry[efOneOff] != kTrue || (yearOk && year10 == Y);

    TEventDate date;
    record.Category = category;
    if (entry[efComputed] == kTrue) {
      if (code >= kFirstEventCode && code <= kLastEventCode)
        date = dates.Codes[code - kFirstEventCode];
      if (date.Valid) {
        if (code >= 47 && code <= 50) {
          const int s = code - 47;
          QString minute;
          TwoDigitText(date.Minute, minute);
          // The names of seasons, Chinese New Year and Passover are rewritten in the table entry
          // itself; seasons get the hour and minute.
          entry[efName] =
              QString::fromLatin1(HomeLatitude < 0 ? kSouthSeasons[s] : kNorthSeasons[s]) +
              QString::number(date.Hour) + QLatin1Char(':') + minute + QLatin1Char(')');
        } else if (code == 52) {
          entry[efName] =
              QStringLiteral("Chinese New Year (") + dates.ChineseAnimal + QLatin1Char(')');
        } else if (code == 53) {
          // Y + 3760 is the Hebrew year in which the spring of Y falls, so 2024 gives 5784.
          entry[efName] = QStringLiteral("Passover (Pesach Date ") + QString::number(Y + 3760) +
                          QLatin1Char(')');
        }
      }
    } else if (entry[efComputed] == kFalse && w >= 0 && w <= 6) {
      if (!thisYear) {
        Placeholder(record, entry, category);
        continue;
      }
      const int month = EventFieldNumber(entry[efMonth]) + 1;
      if (month >= 1 && month <= 12 && code >= 0 && code <= 5) {
        std::array<int, 5> days{}, daysOfYear{};
        EventWeekdayOccurrences(dates.Jan1Weekday, w, month, Y, days, daysOfYear, mode);
        // Month fields are stored from 0. Day codes 1..4 pick that occurrence, and 0 and 5 pick
        // the last.
        const int occurrence = (code == 0 || code == 5) ? 4 : code - 1;
        date = TEventDate{days[occurrence], month, w, 0, 0, true};
      }
    } else if (entry[efComputed] == kFalse && w >= 7) {
      if (!thisYear) {
        Placeholder(record, entry, category);
        continue;
      }
      int month = EventFieldNumber(entry[efMonth]) + 1;
      int day = code;
      if (month >= 1 && month <= 12 && day >= 1 && day <= CalDaysInMonth(month, Y, mode) &&
          IsValidDate(Y, month, day)) {
        int d = PlatformDayOfWeek(Y, month, day);
        const int rule = EventFieldNumber(entry[efWeekend]);
        // A fixed date on a Saturday (7) or Sunday (1) moves by its weekend rule. Rule 1 moves it
        // to the Friday before, 2 to the Monday after, 3 to the Tuesday after, and 4 to the nearer
        // Friday or Monday.
        if ((d == 1 || d == 7) && rule > 0) {
          int D = CalDayOfYear(day, month, Y, mode);
          const bool saturday = d == 7;
          switch (rule) {
          case 1:
            D -= saturday ? 1 : 2;
            break;
          case 2:
            D += saturday ? 2 : 1;
            break;
          case 3:
            D += saturday ? 3 : 2;
            break;
          case 4:
            D += saturday ? -1 : 1;
            break;
          default:
            break;
          }
          // A shift past either end of the year is held inside it: 1 January on a Sunday under
          // rule 1 gives D -1, clamped to 1, the same Sunday.
          D = std::clamp(D, 1, dates.DaysInYear);
          DayOfYearToDate(dates.Leap, D, day, month);
          d = PlatformDayOfWeek(Y, month, day);
        }
        // 1 Sunday .. 7 Saturday into 0 Monday .. 6 Sunday.
        date = TEventDate{day, month, (d + 5) % 7, 0, 0, true};
      }
    }

    // A record with no date is cleared but keeps the category set above.
    if (!date.Valid) {
      EmptySlot(record);
      continue;
    }
    record.Name = entry[efName];
    ShortDayNameMon(date.Weekday, record.WeekdayText, Settings);
    TwoDigitText(date.Day, record.DayText);
    ShortMonthNameText(date.Month, record.MonthText, Settings);
    record.Day = date.Day;
    record.Month = date.Month;
    // Only the list item needs a category in range; the record is filled either way.
    if (category >= 0 && category < kEventCategoryCount)
      reading.ListItems.append({EventListText(record, Y), category});
  }
  // Records after the last active one are cleared. When more events are active than there are
  // records, none are cleared.
  for (int r = std::max(active.ActiveCount, 0) + 1; r <= kMaxActiveEvents; ++r)
    EmptySlot(active.Records[r]);
  return reading;
}

bool SchemeVersionNeedsConversion(const QString &version) {
  return version == QStringLiteral("3.00") || version == QStringLiteral("6.00");
}

void ConvertUsDaylightEntries(TEventTable &table) {
  const int count = std::clamp(table.Count, 0, kMaxStoredEvents);
  for (int i = 1; i <= count; ++i) {
    TEventEntry &entry = table.Slots[i];
    // Puts the two US daylight entries on the weekday rule, with weekday 6, Sunday in the 0 Monday
    // numbering. The begin entry gets the second such day in month field 2 (March), and the end
    // entry gets the first in field 10 (November).
    if (entry[efName] == QStringLiteral("US DST Begins (02:00, US)")) {
      entry[efDay] = QStringLiteral("2");
      entry[efWeekday] = QStringLiteral("6");
      entry[efMonth] = QStringLiteral("2");
    } else if (entry[efName] == QStringLiteral("US DST Ends (02:00, US)")) {
      entry[efDay] = QStringLiteral("1");
      entry[efWeekday] = QStringLiteral("6");
      entry[efMonth] = QStringLiteral("10");
    }
  }
}

QString EventCodeRuleText(int code) {
  // Codes outside the table give an empty string.
  if (code < kFirstEventCode || code > kLastEventCode)
    return QString();
  return QString::fromLatin1(kRuleTexts[code - kFirstEventCode]);
}
