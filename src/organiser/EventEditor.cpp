/*
 * Builds the Event Editor's texts and checks and changes the event table without any window. The
 * item texts turn list positions into day, weekday and month words, and the details line combines
 * them with a stored entry's fields. The dialog's check returns either a refusal text or an empty
 * one; the store writes the input as item numbers and "True"/"False" flags. Deletion fills the
 * freed slot from the last one and sorts the table again.
 */
#include "organiser/EventEditor.h"

#include "organiser/ActiveEvents.h"
#include "platform/Cp1252.h"

#include <QDate>

#include <algorithm>

namespace {
constexpr const char *kWeekdays[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                      "Friday", "Saturday", "Sunday"};
constexpr const char *kMonths[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};
// Days in each month, February as in a leap year: a perpetual 29 February is a
// date of every leap year.
constexpr int kLongestMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
} // namespace

QString EventDayItemText(int day) {
  if (day == 0)
    return QStringLiteral("Last");
  if (day < 1 || day > 31)
    return QString();
  // Day 11, 12 and 13 have tens 1 and keep "th"; 21 has units 1 and gives "21st", 22 gives "22nd".
  const int tens = day % 100 / 10, units = day % 10;
  const char *suffix = "th";
  if (tens != 1) {
    if (units == 1)
      suffix = "st";
    else if (units == 2)
      suffix = "nd";
    else if (units == 3)
      suffix = "rd";
  }
  return QString::number(day) + QLatin1String(suffix);
}

QString EventWeekdayItemText(int weekday) {
  return weekday >= 0 && weekday < 7 ? QString::fromLatin1(kWeekdays[weekday]) : QString();
}

QString EventMonthItemText(int month) {
  return month >= 0 && month < 12 ? QString::fromLatin1(kMonths[month]) : QString();
}

QString EventEditorCounterText(int activeCount, int inactiveCount, int row, bool on) {
  // The row is zero-based: 12 active, 30 inactive and row 4 give "Events: 42 of 200, Active: 12,
  // No: 5 (On)".
  return QStringLiteral("Events: ") + QString::number(activeCount + inactiveCount) +
         QStringLiteral(" of 200, Active: ") + QString::number(activeCount) +
         QStringLiteral(", No: ") + QString::number(row + 1) +
         (on ? QStringLiteral(" (On)") : QStringLiteral(" (Off)"));
}

QString EventEditorDetailsText(const TEventEntry &entry) {
  const int day = EventFieldNumber(entry[efDay]);
  QString a, b, c;
  // A day above 31 takes its rule text from EventCodeRuleText, and the weekday and month stay
  // blank.
  if (day > 31) {
    a = QStringLiteral("QZ Calculated,");
    b = EventCodeRuleText(day);
  } else {
    a = EventDayItemText(day);
    const int weekday = EventFieldNumber(entry[efWeekday]);
    // Weekday 7 leaves b empty, so a fixed date reads "Name: 14th  March", with two spaces.
    if (weekday >= 0 && weekday <= 6)
      b = EventWeekdayItemText(weekday) + QStringLiteral(" in");
    c = EventMonthItemText(EventFieldNumber(entry[efMonth]));
  }
  return entry[efName] + QStringLiteral(": ") + a + QLatin1Char(' ') + b + QLatin1Char(' ') + c;
}

bool EventNameExists(const TEventTable &table, int countBefore, const QString &name) {
  // Slots are 1-based: the search runs over slots 1..count, and slot 0 is never read.
  const int count = std::clamp(countBefore, 0, kMaxStoredEvents);
  for (int i = 1; i <= count; ++i)
    if (table.Slots[i][efName] == name)
      return true;
  return false;
}

QString EventDialogError(const TEventDialogInput &input, bool isNew, const TEventTable &table) {
  if (input.Name.isEmpty())
    return QStringLiteral("You must give your event a name!");
  // "Last" needs both a weekday and a month, as in "Last Friday in May".
  if (input.Day == 0 && (input.Weekday < 0 || input.Weekday == kNoWeekday || input.Month < 0))
    return QStringLiteral("You must select a week day and month for your event!");
  if (input.Day < 0)
    return QStringLiteral("You must select a day number!");
  // A month "N/A" gives the reader no month to date the event in.
  if (input.Month < 0 || input.Month >= kNoMonth)
    return QStringLiteral("You must select a calendar month!");
  // With a weekday, the day number counts that weekday's occurrences in the month (2 with Monday
  // is the second Monday), so 6th and beyond are refused.
  if (input.Weekday != kNoWeekday && input.Day >= 6)
    return QStringLiteral(
        "Not a valid calendar date!\r\rSelect Weekday as N/A or select Date less than 6th!");
  // A fixed date must be a day its month has.
  if (input.Weekday < 0 || input.Weekday == kNoWeekday) {
    bool dayExists = input.Day <= kLongestMonth[input.Month];
    // A one-off 29 February passes when the year text is not a number or is a leap year: "2024"
    // passes, "2023" is refused.
    if (dayExists && input.Month == 1 && input.Day == 29 && !input.Perpetual) {
      bool ok = false;
      const int year = input.YearText.trimmed().toInt(&ok);
      dayExists = !ok || QDate::isLeapYear(year);
    }
    if (!dayExists)
      return QStringLiteral("Not a valid calendar date!\r\r") + EventMonthItemText(input.Month) +
             QStringLiteral(" has no ") + EventDayItemText(input.Day) + QStringLiteral(" day!");
  }
  // Only a new event is tested, so an edited event never clashes with its own name.
  if (isNew && EventNameExists(table, table.Count, input.Name))
    return QStringLiteral("Duplicate event name!");
  return QString();
}

void StoreEventDialogInput(TEventEntry &entry, const TEventDialogInput &input, bool isNew) {
  entry[efName] = LeftCharacters(input.Name, kEventFieldLength);
  entry[efDay] = QString::number(input.Day);
  entry[efWeekday] = QString::number(input.Weekday < 0 ? kNoWeekday : input.Weekday);
  entry[efMonth] = QString::number(input.Month);
  // Without a choice, the entry's weekend rule is kept, and an empty one becomes "0".
  if (input.Weekend >= 0)
    entry[efWeekend] = QString::number(input.Weekend);
  else if (entry[efWeekend].isEmpty())
    entry[efWeekend] = QStringLiteral("0");
  entry[efSpare] = QStringLiteral("0");
  if (isNew)
    entry[efActive] = kFalse;
  entry[efComputed] = kFalse;
  entry[efCategory] = QString::number(input.Category);
  if (input.Perpetual) {
    entry[efOneOff] = kFalse;
    entry[efYear] = QStringLiteral("2002");
  } else {
    entry[efOneOff] = kTrue;
    entry[efYear] = LeftCharacters(input.YearText, kEventFieldLength);
  }
}

bool DeleteStoredEvent(TEventTable &table, int number) {
  // A count above kMaxStoredEvents is refused before any slot is touched.
  if (number < 1 || number > table.Count || table.Count > kMaxStoredEvents)
    return false;
  // With Count 5, deleting number 2 copies slot 5 into 2, clears slot 5 and leaves Count 4.
  // Deleting the last event copies it onto itself and then clears it.
  table.Slots[number] = table.Slots[table.Count];
  table.Slots[table.Count] = TEventEntry{};
  --table.Count;
  SortEventTable(table);
  return true;
}

bool SameStoredEvent(const TEventEntry &a, const TEventEntry &b) {
  for (int f = 0; f < kEventFieldCount; ++f)
    if (f != efActive && a[f] != b[f])
      return false;
  return true;
}
