/*
 * Turns the active event table (records 1..kMaxActiveEvents) into the day view's texts, the Events
 * page's rows and the page's list items. SortActiveEventsByDate puts the records in month-then-day
 * order. DayViewEventTexts then calls FindNextEvent on each record in that order to find the first
 * real event on or after the shown date. It builds the event line, the saint line and the
 * countdown from that one search, so the records must already be in date order.
 */
#include "organiser/EventsOfTheDay.h"

#include "calendar/DateTexts.h"
#include "organiser/Saints.h"

#include <algorithm>

namespace {
// Reads as "Name: Weekday, Day Month, Year", with the year given by the caller rather than taken
// from the record.
QString EventDateText(const TActiveEventRecord &x, int year) {
  return x.Name + QStringLiteral(": ") + x.WeekdayText + QStringLiteral(", ") + x.DayText +
         QLatin1Char(' ') + x.MonthText + QStringLiteral(", ") + QString::number(year);
}

// Only n == 1 takes the singular: "Next event in 1 day >> …", but "0 days" and "2 days".
QString CountdownText(int n, const QString &what) {
  return QStringLiteral("Next event in ") + QString::number(n) +
         (n == 1 ? QStringLiteral(" day >> ") : QStringLiteral(" days >> ")) + what;
}

// 1900 is not a leap year, 2000 and 2024 are.
bool GregorianLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
} // namespace

// Sorting starts at record 1, so record 0 never moves; the stable sort keeps events of the same
// date in their earlier order.
void SortActiveEventsByDate(TActiveEventTable &active) {
  std::stable_sort(active.Records.begin() + 1, active.Records.end(),
                   [](const TActiveEventRecord &a, const TActiveEventRecord &b) {
                     return a.Month != b.Month ? a.Month < b.Month : a.Day < b.Day;
                   });
}

// Once Found is set, every later call returns at once, so the first qualifying record in call
// order wins. For example, with the 5 March shown, a 10 March record is found with Today false,
// and a 5 March record with Today true.
void FindNextEvent(const TActiveEventRecord &record, int n, int shownMonth, int shownDay,
                   TEventSearch &search) {
  if (search.Found || !IsRealEvent(record))
    return;
  if (record.Month > shownMonth || (record.Month == shownMonth && record.Day >= shownDay)) {
    search.Found = true;
    search.First = n;
    search.Today = record.Month == shownMonth && record.Day == shownDay;
  }
}

TDayViewTexts DayViewEventTexts(const TActiveEventTable &active, int Year, int Month, int Day,
                                bool ShowSaints, TCalendarMode Mode,
                                const TFormatSettings &Settings) {
  TEventSearch search;
  for (int n = 1; n <= kMaxActiveEvents; ++n)
    FindNextEvent(active.Records[n], n, Month, Day, search);

  const int D = CalDayOfYear(Day, Month, Year, Mode);
  const QString saint = SaintText(SaintIdOfDay(D, Year));
  const int daysInYear = GregorianLeap(Year) ? 366 : 365;

  auto countdownTo = [&](const TActiveEventRecord &x) {
    // Both dates are day numbers of the same year, so an event on day 70 seen from day 64 counts 6
    // days.
    const int n = CalDayOfYear(x.Day, x.Month, Year, Mode) - D;
    return CountdownText(n, EventDateText(x, Year));
  };
  // 1 January of the next year, when the year holds no further event.
  auto countdownToNewYear = [&]() {
    QString weekday;
    ShortDayNameSun((CalJan1Weekday(Year + 1, Mode) + 1) % 7, weekday, Settings);
    // The countdown never reads less than 1 day.
    const int n = std::max(1, CalDaysLeftInYear(D, Year, Mode) + 1);
    return CountdownText(n, QStringLiteral("New Year's Day: ") + weekday +
                                QStringLiteral(", 1 Jan, ") + QString::number(Year + 1));
  };
  // The next real event after record `from`, in date order.
  auto nextAfter = [&](int from) {
    for (int n = from + 1; n <= kMaxActiveEvents; ++n)
      if (IsRealEvent(active.Records[n]))
        return n;
    return 0;
  };
  const QString withSaint = ShowSaints ? QStringLiteral("; Saint: ") + saint : QString();

  TDayViewTexts texts;
  texts.SaintLine = QStringLiteral("Saint: ") + saint;
  if (search.Found && search.Today) {
    texts.EventLine =
        QStringLiteral("Event - ") + EventDateText(active.Records[search.First], Year) + withSaint;
    // On the year's last day no later event is searched for, and the countdown goes to New Year's
    // Day.
    const int next = D >= daysInYear ? 0 : nextAfter(search.First);
    texts.Countdown = next ? countdownTo(active.Records[next]) : countdownToNewYear();
  } else {
    texts.EventLine = QStringLiteral("Event - N/A") + withSaint;
    // When no real event remains on or after the date, the countdown also goes to the next New
    // Year's Day.
    texts.Countdown =
        search.Found ? countdownTo(active.Records[search.First]) : countdownToNewYear();
  }
  return texts;
}

TEventsPageRow EventsPageRow(const TActiveEventRecord &record) {
  // A row with no name gets no ": " or "," separators, and its day and month are joined without a
  // space.
  if (record.Name.isEmpty())
    return {record.Name, record.WeekdayText, record.DayText + record.MonthText};
  return {record.Name + QStringLiteral(": "), record.WeekdayText + QLatin1Char(','),
          record.DayText + QLatin1Char(' ') + record.MonthText};
}

QVector<TEventListItem> DateOrderedListItems(const TActiveEventTable &active, int Year) {
  QVector<TEventListItem> items;
  for (int n = 1; n <= kMaxActiveEvents; ++n) {
    const TActiveEventRecord &record = active.Records[n];
    // Unnamed records and ">>" rows are left out, and so is any category outside
    // 0..kEventCategoryCount-1, so every item's category can index the picture list.
    if (record.Name.isEmpty() || record.DayText == QStringLiteral(">>"))
      continue;
    if (record.Category < 0 || record.Category >= kEventCategoryCount)
      continue;
    items.append({EventListText(record, Year), record.Category});
  }
  return items;
}
