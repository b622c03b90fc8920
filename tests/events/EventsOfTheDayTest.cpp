// The day view's lines and the Events page rows from the date-sorted records, the
// date sort, and the saints of the days.
#include "organiser/EventsOfTheDay.h"
#include "organiser/Saints.h"

#include <gtest/gtest.h>

namespace {
const TFormatSettings kEnglish{};

TActiveEventRecord Real(const char *name, int day, int month, const char *weekday,
                        int category = 0) {
  TActiveEventRecord r;
  r.Name = QString::fromLatin1(name);
  r.WeekdayText = QString::fromLatin1(weekday);
  r.DayText = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
  r.MonthText = kEnglish.ShortMonthNames[month - 1];
  r.Day = day;
  r.Month = month;
  r.Category = category;
  return r;
}

TActiveEventRecord Placeholder(const char *name, const char *year) {
  TActiveEventRecord r;
  r.Name = QString::fromLatin1(name);
  r.WeekdayText = QStringLiteral("N/A");
  r.DayText = QStringLiteral(">>");
  r.MonthText = QString::fromLatin1(year);
  r.Day = 32;
  r.Month = 12;
  return r;
}

// Records in the given order, the rest empty slots, then sorted by date.
TActiveEventTable Sorted(std::initializer_list<TActiveEventRecord> records) {
  TActiveEventTable t;
  int n = 0;
  for (const TActiveEventRecord &r : records)
    t.Records[++n] = r;
  t.ActiveCount = n;
  SortActiveEventsByDate(t);
  return t;
}

TDayViewTexts Texts(const TActiveEventTable &t, int y, int m, int d, bool saints = false) {
  return DayViewEventTexts(t, y, m, d, saints, kGregorianView, kEnglish);
}
} // namespace

TEST(EventsOfTheDay, DateSortIsStableWithSlotsAndPlaceholdersLast) {
  TActiveEventTable t;
  t.Records[1] = Placeholder("Later", "2030");
  t.Records[2] = Real("Zoo", 5, 5, "Sun");
  t.Records[3] = Real("Eve", 31, 12, "Tue");
  t.Records[4] = Real("Art", 5, 5, "Sun");
  t.Records[5] = Real("New", 1, 1, "Mon");
  SortActiveEventsByDate(t);
  EXPECT_EQ(t.Records[1].Name, "New");
  EXPECT_EQ(t.Records[2].Name, "Zoo"); // same date: the earlier record first
  EXPECT_EQ(t.Records[3].Name, "Art");
  EXPECT_EQ(t.Records[4].Name, "Eve");
  for (int r = 5; r <= 49; ++r)
    EXPECT_TRUE(t.Records[r].Name.isEmpty()) << r;
  EXPECT_EQ(t.Records[50].Name, "Later");
}

TEST(EventsOfTheDay, EventOfTheDayAndCountdown) {
  const TActiveEventTable t =
      Sorted({Real("May Day", 6, 5, "Mon"), Real("Spring Bank", 27, 5, "Mon"),
              Real("Coffee", 6, 5, "Mon"), Real("Yule", 25, 12, "Wed")});
  const struct {
    int Month, Day;
    const char *EventLine, *Countdown;
  } rows[] = {
      // Two events today: the first names the line, the countdown the second, 0 days.
      {5, 6, "Event - May Day: Mon, 06 May, 2024",
       "Next event in 0 days >> Coffee: Mon, 06 May, 2024"},
      {5, 26, "Event - N/A", "Next event in 1 day >> Spring Bank: Mon, 27 May, 2024"},
      {5, 7, "Event - N/A", "Next event in 20 days >> Spring Bank: Mon, 27 May, 2024"},
      {5, 27, "Event - Spring Bank: Mon, 27 May, 2024",
       "Next event in 212 days >> Yule: Wed, 25 Dec, 2024"},
      // After the last event of the year: New Year's Day of the next.
      {12, 25, "Event - Yule: Wed, 25 Dec, 2024",
       "Next event in 7 days >> New Year's Day: Wed, 1 Jan, 2025"},
      {12, 30, "Event - N/A", "Next event in 2 days >> New Year's Day: Wed, 1 Jan, 2025"},
      {12, 31, "Event - N/A", "Next event in 1 day >> New Year's Day: Wed, 1 Jan, 2025"},
  };
  for (const auto &row : rows) {
    const TDayViewTexts texts = Texts(t, 2024, row.Month, row.Day);
    EXPECT_EQ(texts.EventLine, row.EventLine) << row.Month << "/" << row.Day;
    EXPECT_EQ(texts.Countdown, row.Countdown) << row.Month << "/" << row.Day;
  }
}

TEST(EventsOfTheDay, LastDayOfTheYearCountsToNewYear) {
  // Whatever the scheme holds for 1 January.
  const TActiveEventTable t = Sorted(
      {Real("New Year", 1, 1, "Mon"), Real("Eve", 31, 12, "Sun"), Real("Party", 31, 12, "Sun")});
  const TDayViewTexts texts = Texts(t, 2023, 12, 31);
  EXPECT_EQ(texts.EventLine, "Event - Eve: Sun, 31 Dec, 2023");
  EXPECT_EQ(texts.Countdown, "Next event in 1 day >> New Year's Day: Mon, 1 Jan, 2024");
}

TEST(EventsOfTheDay, EmptySlotsAndPlaceholdersAreNoEvents) {
  // Only one-off events of other years after 1 June: the countdown goes to New Year.
  const TActiveEventTable t = Sorted({Real("Early", 1, 2, "Thu"), Placeholder("Trip", "2030")});
  EXPECT_EQ(Texts(t, 2024, 6, 1).Countdown,
            "Next event in 214 days >> New Year's Day: Wed, 1 Jan, 2025");
  // An empty slot dated 31 December is no event of that day.
  EXPECT_EQ(Texts(t, 2024, 12, 31).EventLine, "Event - N/A");
  // An empty table.
  const TActiveEventTable none;
  EXPECT_EQ(Texts(none, 2023, 1, 1).Countdown,
            "Next event in 365 days >> New Year's Day: Mon, 1 Jan, 2024");
}

TEST(EventsOfTheDay, TodayAsTheFiftiethRecord) {
  TActiveEventTable t;
  for (int r = 1; r <= kMaxActiveEvents; ++r)
    t.Records[r] = Real("E", r <= 49 ? 1 + r / 2 : 20, r <= 49 ? 1 : 6, "Mon");
  SortActiveEventsByDate(t);
  ASSERT_EQ(t.Records[50].Month, 6);
  EXPECT_EQ(Texts(t, 2024, 6, 20).Countdown,
            "Next event in 195 days >> New Year's Day: Wed, 1 Jan, 2025");
}

TEST(EventsOfTheDay, Saints) {
  const TActiveEventTable none;
  EXPECT_EQ(SaintText(1), "Almachius");
  EXPECT_EQ(SaintText(0), SaintText(1));
  EXPECT_EQ(SaintText(366), SaintText(365));
  EXPECT_EQ(SaintIdOfDay(60, 2024), 59); // 29 February: the saint of 28 February
  EXPECT_EQ(SaintIdOfDay(61, 2024), 60); // 1 March of a leap year
  EXPECT_EQ(SaintIdOfDay(60, 2023), 60);
  EXPECT_EQ(SaintIdOfDay(60, 1900), 60); // not a Gregorian leap year
  EXPECT_EQ(Texts(none, 2024, 2, 29).SaintLine, "Saint: " + SaintText(59));
  EXPECT_EQ(Texts(none, 2024, 3, 1).SaintLine, "Saint: " + SaintText(60));
  EXPECT_EQ(Texts(none, 2024, 12, 31).SaintLine, "Saint: " + SaintText(365));
  // The option adds the saint to the event line only; the saint line is always there.
  const TActiveEventTable t = Sorted({Real("Twelfth Night", 5, 1, "Fri")});
  EXPECT_EQ(Texts(t, 2024, 1, 5, true).EventLine,
            "Event - Twelfth Night: Fri, 05 Jan, 2024; Saint: " + SaintText(5));
  EXPECT_EQ(Texts(t, 2024, 1, 6, true).EventLine, "Event - N/A; Saint: " + SaintText(6));
  EXPECT_EQ(Texts(t, 2024, 1, 6, false).EventLine, "Event - N/A");
  EXPECT_EQ(Texts(t, 2024, 1, 6, false).SaintLine, "Saint: " + SaintText(6));
}

TEST(EventsOfTheDay, EventsPageRows) {
  EXPECT_EQ(EventsPageRow(Real("Easter Sunday", 31, 3, "Sun")),
            (TEventsPageRow{"Easter Sunday: ", "Sun,", "31 Mar"}));
  EXPECT_EQ(EventsPageRow(Placeholder("Trip", "2030")),
            (TEventsPageRow{"Trip: ", "N/A,", ">> 2030"}));
  EXPECT_EQ(EventsPageRow(TActiveEventRecord{}), (TEventsPageRow{"", "", ""}));
  // A dated record without a name shows its texts as they are.
  TActiveEventRecord nameless = Real("", 4, 7, "Thu");
  EXPECT_EQ(EventsPageRow(nameless), (TEventsPageRow{"", "Thu", "04Jul"}));
}

TEST(EventsOfTheDay, DateOrderedList) {
  const TActiveEventTable t =
      Sorted({Real("Zoo", 5, 5, "Sun", 4), Real("Art", 5, 5, "Sun", 6), Placeholder("Trip", "2030"),
              Real("New", 1, 1, "Mon", 11), Real("Odd", 2, 2, "Fri", 25)});
  // The stored order is the name order: Art came first there, so put it first here.
  TActiveEventTable byName = Sorted({Real("Art", 5, 5, "Sun", 6), Real("New", 1, 1, "Mon", 11),
                                     Real("Zoo", 5, 5, "Sun", 4), Placeholder("Trip", "2030")});
  const QVector<TEventListItem> items = DateOrderedListItems(byName, 2024);
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0], (TEventListItem{"New: Mon 01 Jan, 2024", 11}));
  EXPECT_EQ(items[1], (TEventListItem{"Art: Sun 05 May, 2024", 6}));
  EXPECT_EQ(items[2], (TEventListItem{"Zoo: Sun 05 May, 2024", 4}));
  // No row for a category without a picture.
  EXPECT_EQ(DateOrderedListItems(t, 2024).size(), 3);
}
