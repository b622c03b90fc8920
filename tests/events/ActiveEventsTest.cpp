// The active events of a year: computed codes with their built names, weekday rules,
// fixed dates with their weekend moves, one-off events, and the entries that have no
// date in the year.
#include "organiser/ActiveEvents.h"

#include <gtest/gtest.h>

namespace {
// Default format settings shared by every build call; the expected texts such as "Mon 02 Jan" and
// "Tue" are what these tests expect under these settings.
const TFormatSettings kEnglish{};

// One entry's fields as text. The defaults give an active, non-computed entry with a fixed day;
// from the tests, weekday 7 means a fixed date, weekdays 0 to 6 run Monday to Sunday, and months
// are zero-based ("0" is January, "11" is December). Year is read only for one-off entries.
struct TEntrySpec {
  const char *Name;
  const char *Day;
  const char *Weekday = "7";
  const char *Month = "0";
  const char *Weekend = "0";
  const char *Active = "True";
  const char *Computed = "False";
  const char *Category = "14";
  const char *OneOff = "False";
  const char *Year = "2002";
};

// Slots are filled from index 1 because Count is incremented before indexing, so slot 0 stays
// untouched and Count ends equal to the number of specs.
TEventTable Table(std::initializer_list<TEntrySpec> specs) {
  TEventTable t;
  for (const TEntrySpec &s : specs) {
    TEventEntry &e = t.Slots[++t.Count];
    // Field order matches the table's field indices: indices 1, 2 and 3 hold day, weekday and
    // month, which the daylight-saving test reads by number; index 5 is always "0" here.
    const char *fields[11] = {s.Name,   s.Day,      s.Weekday,  s.Month,  s.Weekend, "0",
                              s.Active, s.Computed, s.Category, s.OneOff, s.Year};
    for (int f = 0; f < 11; ++f)
      e[f] = QString::fromUtf8(fields[f]);
  }
  return t;
}

// Four season results in the order March, June, September, December, with one-based months; the
// hour and minute show up in the built names, so {20, 6, 0, 20, 51} gives "Summer Begins (20:51)"
// on 20/6.
TSeasonDates Seasons() {
  TSeasonDates s;
  s[0] = TEventDate{20, 3, 0, 3, 6, true};
  s[1] = TEventDate{20, 6, 0, 20, 51, true};
  s[2] = TEventDate{22, 9, 0, 12, 44, true};
  s[3] = TEventDate{21, 12, 0, 9, 21, true};
  return s;
}

// Keeps the stored table next to the results because building can rewrite stored names, which the
// computed-code test compares.
struct TReading {
  TEventTable Stored;
  TActiveEventTable Active;
  TEventsReading Lists;
};

// The table is moved into r.Stored before building so that any name written back lands where the
// test reads it; the default latitude 51.5 is northern.
TReading Read(TEventTable table, int year, double latitude = 51.5,
              const TSeasonDates &seasons = Seasons()) {
  TReading r;
  r.Stored = std::move(table);
  r.Lists = BuildActiveEvents(r.Stored, ComputeEventYearDates(year, seasons), latitude, r.Active,
                              kEnglish);
  return r;
}

// Joins name, weekday text, day text, month text and the numeric day/month, with one-based months.
// An empty record reads "||||31/12", and a one-off placeholder reads like
// "Trip|N/A|>>|2030|32/12", with its year text in the month field.
std::string Describe(const TActiveEventRecord &r) {
  return (r.Name + "|" + r.WeekdayText + "|" + r.DayText + "|" + r.MonthText + "|" +
          QString::number(r.Day) + "/" + QString::number(r.Month))
      .toStdString();
}
} // namespace

// Every code from 33 to 54 in 2024. Codes whose result keeps the entry's name show "E"; codes 47
// to 50, 52 and 53 build their own names.
TEST(ActiveEvents, ComputedCodesOf2024) {
  const struct {
    const char *Code;
    const char *Expected;
  } rows[] = {
      {"33", "E|Tue|13|Feb|13/2"},
      {"34", "E|Wed|14|Feb|14/2"},
      {"35", "E|Sun|10|Mar|10/3"},
      {"36", "E|Sun|24|Mar|24/3"},
      {"37", "E|Thu|28|Mar|28/3"},
      {"38", "E|Fri|29|Mar|29/3"},
      {"39", "E|Sat|30|Mar|30/3"},
      {"40", "E|Sun|31|Mar|31/3"},
      {"41", "E|Mon|01|Apr|1/4"},
      {"42", "E|Thu|09|May|9/5"},
      {"43", "E|Sun|19|May|19/5"},
      {"44", "E|Mon|20|May|20/5"},
      {"45", "E|Sun|26|May|26/5"},
      {"46", "E|Thu|30|May|30/5"},
      {"51", "E|Sun|01|Dec|1/12"},
      {"54", "E|Tue|13|Feb|13/2"},
      {"52", "Chinese New Year (Dragon)|Sat|10|Feb|10/2"},
      {"53", "Passover (Pesach Date 5784)|Tue|23|Apr|23/4"},
      {"47", "Spring Begins (3:06)|Wed|20|Mar|20/3"},
      {"48", "Summer Begins (20:51)|Thu|20|Jun|20/6"},
      {"49", "Autumn Begins (12:44)|Sun|22|Sep|22/9"},
      {"50", "Winter Begins (9:21)|Sat|21|Dec|21/12"},
  };
  for (const auto &row : rows) {
    // A fresh one-entry table per row, so no code's result can leak into another row.
    TReading r = Read(Table({{.Name = "E", .Day = row.Code, .Computed = "True"}}), 2024);
    EXPECT_EQ(Describe(r.Active.Records[1]), row.Expected) << row.Code;
    // Each computed code yields exactly one list row.
    ASSERT_EQ(r.Lists.ListItems.size(), 1) << row.Code;
    // The stored name of the table changes for the codes with built names only.
    EXPECT_EQ(r.Stored.Slots[1][efName], r.Active.Records[1].Name) << row.Code;
  }
}

TEST(ActiveEvents, SeasonNamesFollowTheHemisphere) {
  // Only the latitude changes between calls; the dates and times stay the same while the names
  // swap.
  const auto name = [](const char *code, double latitude) {
    TReading r = Read(Table({{.Name = "S", .Day = code, .Computed = "True"}}), 2024, latitude);
    return Describe(r.Active.Records[1]);
  };
  // A negative latitude swaps spring with autumn and summer with winter; -0.01 already counts as
  // southern, while 0.0 counts as northern.
  EXPECT_EQ(name("47", -33.9), "Autumn Begins (3:06)|Wed|20|Mar|20/3");
  EXPECT_EQ(name("49", -33.9), "Spring Begins (12:44)|Sun|22|Sep|22/9");
  EXPECT_EQ(name("50", -0.01), "Summer Begins (9:21)|Sat|21|Dec|21/12");
  EXPECT_EQ(name("48", 0.0), "Summer Begins (20:51)|Thu|20|Jun|20/6");
}

TEST(ActiveEvents, SeasonWithoutALibraryResultHasNoDate) {
  // An empty TSeasonDates gives the season code no date.
  TReading r = Read(Table({{.Name = "Spring Begins", .Day = "47", .Computed = "True"}}), 2024, 51.5,
                    TSeasonDates{});
  // The entry still counts as active and takes a slot, but the record is empty, it has no list
  // row, and the stored name is left as written.
  EXPECT_EQ(r.Active.ActiveCount, 1);
  EXPECT_EQ(Describe(r.Active.Records[1]), "||||31/12");
  EXPECT_TRUE(r.Lists.ListItems.isEmpty());
  EXPECT_EQ(r.Stored.Slots[1][efName], "Spring Begins");
}

// Weekend rules from the rows: 0 keeps the date, 1 moves to the Friday before, 2 to the Monday
// after, 3 moves a Saturday to the Tuesday after, and 4 takes the closest work day. A move that
// would leave the year is not made: 1 January 2012 stays on its Sunday.
TEST(ActiveEvents, FixedDatesAndWeekendMoves) {
  const struct {
    int Year;
    const char *Day, *Month, *Rule, *Expected;
  } rows[] = {
      {2010, "25", "11", "3", "F|Tue|28|Dec|28/12"}, // Saturday, to the Tuesday after
      {2010, "25", "11", "0", "F|Sat|25|Dec|25/12"}, // kept
      {2012, "1", "0", "1", "F|Sun|01|Jan|1/1"},     // the Friday before is last year
      {2011, "31", "11", "2", "F|Sat|31|Dec|31/12"}, // the Monday after is next year
      {2010, "26", "11", "2", "F|Mon|27|Dec|27/12"}, // Sunday, to Monday
      {2010, "26", "11", "1", "F|Fri|24|Dec|24/12"}, // Sunday, to the Friday before
      {2010, "25", "11", "4", "F|Fri|24|Dec|24/12"}, // Saturday, closest work day
      {2010, "26", "11", "4", "F|Mon|27|Dec|27/12"}, // Sunday, closest work day
      {2010, "24", "11", "3", "F|Fri|24|Dec|24/12"}, // a weekday never moves
      {2024, "29", "1", "0", "F|Thu|29|Feb|29/2"},
  };
  for (const auto &row : rows) {
    TReading r = Read(
        Table({{.Name = "F", .Day = row.Day, .Month = row.Month, .Weekend = row.Rule}}), row.Year);
    EXPECT_EQ(Describe(r.Active.Records[1]), row.Expected)
        << row.Year << " " << row.Day << "/" << row.Month << " rule " << row.Rule;
  }
}

// Each row pairs an impossible date with a valid one to show that the bad entry still takes slot 1
// and counts as active, but gets no date and no list row, while the next entry is unaffected.
TEST(ActiveEvents, DatesTheYearDoesNotHaveGiveNoEvent) {
  // 29 February of a common year, 31 April, day 0, the dialog's month "N/A" (12).
  const struct {
    const char *Day, *Month;
  } rows[] = {{"29", "1"}, {"31", "3"}, {"0", "0"}, {"10", "12"}, {"x", "0"}, {"40", "2"}};
  for (const auto &row : rows) {
    TReading r = Read(Table({{.Name = "Bad", .Day = row.Day, .Month = row.Month},
                             {.Name = "Good", .Day = "2", .Month = "0"}}),
                      2023);
    EXPECT_EQ(r.Active.ActiveCount, 2);
    EXPECT_EQ(Describe(r.Active.Records[1]), "||||31/12") << row.Day << "/" << row.Month;
    EXPECT_EQ(Describe(r.Active.Records[2]), "Good|Mon|02|Jan|2/1");
    ASSERT_EQ(r.Lists.ListItems.size(), 1);
    // A list row reads "name: weekday, two-digit day, month abbreviation, comma, year".
    EXPECT_EQ(r.Lists.ListItems[0].Text, "Good: Mon 02 Jan, 2023");
  }
}

// For weekday rules the Day field is the occurrence and Weekday runs 0 for Monday to 6 for Sunday;
// occurrences 0 and 5 both select the last one, so 2024's last Monday of May is 27 May.
TEST(ActiveEvents, WeekdayRules) {
  const struct {
    const char *Occurrence, *Weekday, *Month, *Expected;
  } rows[] = {
      {"0", "0", "4", "W|Mon|27|May|27/5"}, // last Monday of May
      {"5", "0", "4", "W|Mon|27|May|27/5"}, // the dialog's "5th" is the last too
      {"2", "6", "4", "W|Sun|12|May|12/5"}, // second Sunday
      {"1", "3", "10", "W|Thu|07|Nov|7/11"}, {"4", "3", "10", "W|Thu|28|Nov|28/11"},
  };
  for (const auto &row : rows) {
    TReading r = Read(
        Table({{.Name = "W", .Day = row.Occurrence, .Weekday = row.Weekday, .Month = row.Month}}),
        2024);
    EXPECT_EQ(Describe(r.Active.Records[1]), row.Expected) << row.Occurrence << " " << row.Weekday;
  }
  // An occurrence above 5 has no date.
  TReading r = Read(Table({{.Name = "W", .Day = "6", .Weekday = "0", .Month = "4"}}), 2024);
  EXPECT_EQ(Describe(r.Active.Records[1]), "||||31/12");
}

TEST(ActiveEvents, OneOffEvents) {
  // Trip's year 2030 is not the built year, so it becomes a placeholder that keeps category 17.
  // Party is in 2024 and follows the weekday rule: the first Saturday of July 2024 is 6 July.
  // Odd's year "soon" gives a placeholder with that text as its year; only Party gets a list row.
  TReading r =
      Read(Table({{.Name = "Trip",
                   .Day = "3",
                   .Month = "5",
                   .Category = "17",
                   .OneOff = "True",
                   .Year = "2030"},
                  {.Name = "Party",
                   .Day = "1",
                   .Weekday = "5",
                   .Month = "6",
                   .OneOff = "True",
                   .Year = "2024"},
                  {.Name = "Odd", .Day = "3", .Month = "5", .OneOff = "True", .Year = "soon"}}),
           2024);
  EXPECT_EQ(Describe(r.Active.Records[1]), "Trip|N/A|>>|2030|32/12");
  EXPECT_EQ(r.Active.Records[1].Category, 17);
  EXPECT_TRUE(IsPlaceholder(r.Active.Records[1]));
  EXPECT_EQ(Describe(r.Active.Records[2]), "Party|Sat|06|Jul|6/7");
  EXPECT_EQ(Describe(r.Active.Records[3]), "Odd|N/A|>>|soon|32/12");
  ASSERT_EQ(r.Lists.ListItems.size(), 1);
  EXPECT_EQ(r.Lists.ListItems[0].Text, "Party: Sat 06 Jul, 2024");
}

TEST(ActiveEvents, CountsAndEmptySlots) {
  // The table is built into a record table that already has a category set in slot 3, to show that
  // building does not clear it.
  TActiveEventTable active;
  active.Records[3].Category = 9;
  // Only the exact text "True" makes an entry active, so "true" counts as inactive; the expected
  // counts are 1 active and 2 inactive.
  TEventTable table = Table({{.Name = "Off", .Day = "1", .Active = "False"},
                             {.Name = "On", .Day = "2"},
                             {.Name = "Odd", .Day = "2", .Active = "true"}});
  const TEventsReading lists =
      BuildActiveEvents(table, ComputeEventYearDates(2024, Seasons()), 51.5, active, kEnglish);
  EXPECT_EQ(active.ActiveCount, 1);
  EXPECT_EQ(active.InactiveCount, 2);
  EXPECT_EQ(active.Records[1].Name, "On");
  // Records after the single active one are all empty, up to kMaxActiveEvents.
  for (int r = 2; r <= kMaxActiveEvents; ++r)
    EXPECT_EQ(Describe(active.Records[r]), "||||31/12") << r;
  EXPECT_EQ(active.Records[3].Category, 9); // an empty slot keeps its category
  // Editor items follow the table order, one per entry, ticked only for the active entry.
  ASSERT_EQ(lists.EditorItems.size(), 3);
  EXPECT_FALSE(lists.EditorItems[0].Ticked);
  EXPECT_TRUE(lists.EditorItems[1].Ticked);
  EXPECT_FALSE(lists.EditorItems[2].Ticked);

  // With no active entry at all, every record is empty, with day 31.
  TActiveEventTable none;
  TEventTable off = Table({{.Name = "Off", .Day = "1", .Active = "False"}});
  BuildActiveEvents(off, ComputeEventYearDates(2024, Seasons()), 51.5, none, kEnglish);
  for (int r = 1; r <= kMaxActiveEvents; ++r)
    EXPECT_TRUE(none.Records[r].Name.isEmpty() && none.Records[r].Day == 31);
}

TEST(ActiveEvents, EntriesWithoutADefinedDateTakeAnEmptySlot) {
  // Codes 60 and 32 fall outside the computed range, "Maybe" is not "True" for Computed, and
  // weekday -1 is neither a weekday nor the fixed-date value. All four still count as active yet
  // have empty records and no list rows.
  TReading r = Read(Table({{.Name = "Code 60", .Day = "60", .Computed = "True"},
                           {.Name = "Code 32", .Day = "32", .Computed = "True"},
                           {.Name = "Maybe", .Day = "4", .Computed = "Maybe"},
                           {.Name = "Weekday -1", .Day = "4", .Weekday = "-1"}}),
                    2024);
  EXPECT_EQ(r.Active.ActiveCount, 4);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(Describe(r.Active.Records[i]), "||||31/12") << i;
  EXPECT_TRUE(r.Lists.ListItems.isEmpty());
  ASSERT_EQ(r.Lists.EditorItems.size(), 4);
  // The editor's Computed flag is set only for the exact "True" text, so "Maybe" in item 2 reads
  // false.
  EXPECT_TRUE(r.Lists.EditorItems[0].Computed);
  EXPECT_FALSE(r.Lists.EditorItems[2].Computed);
}

TEST(ActiveEvents, MoreThanFiftyActiveEventsFillFiftyRecords) {
  TEventTable table;
  table.Count = 60;
  // 1 + i % 28 keeps every day in 1 to 28, so each April date (zero-based month 3) is valid; slot
  // 0 is skipped to match the table's one-based use.
  for (int i = 1; i <= 60; ++i) {
    TEventEntry &e = table.Slots[i];
    e[efName] = QStringLiteral("E%1").arg(i);
    e[efDay] = QString::number(1 + i % 28);
    e[efWeekday] = "7";
    e[efMonth] = "3";
    e[efActive] = "True";
    e[efComputed] = "False";
    e[efCategory] = "0";
  }
  TActiveEventTable active;
  const TEventsReading lists =
      BuildActiveEvents(table, ComputeEventYearDates(2024, Seasons()), 51.5, active, kEnglish);
  // The count includes all 60 active entries, but only the first 50 fill records and list rows, so
  // the last one kept is E50.
  EXPECT_EQ(active.ActiveCount, 60);
  EXPECT_EQ(active.Records[50].Name, "E50");
  EXPECT_EQ(lists.ListItems.size(), 50);
}

TEST(ActiveEvents, CategoryWithoutAPictureHasNoListRow) {
  // Category 25 still fills a record with its name and category, but gives no list row.
  TReading r = Read(Table({{.Name = "Odd", .Day = "5", .Category = "25"}}), 2024);
  EXPECT_EQ(r.Active.Records[1].Name, "Odd");
  EXPECT_EQ(r.Active.Records[1].Category, 25);
  EXPECT_TRUE(r.Lists.ListItems.isEmpty());
}

TEST(ActiveEvents, OldVersionsGetTheNewUsDaylightRules) {
  // Only the exact strings "3.00" and "6.00" ask for conversion here; "6.0" does not, so the text
  // form matters, not the number.
  EXPECT_TRUE(SchemeVersionNeedsConversion("3.00"));
  EXPECT_TRUE(SchemeVersionNeedsConversion("6.00"));
  EXPECT_FALSE(SchemeVersionNeedsConversion("7.00"));
  EXPECT_FALSE(SchemeVersionNeedsConversion("6.0"));
  TEventTable t =
      Table({{.Name = "US DST Begins (02:00, US)", .Day = "1", .Weekday = "6", .Month = "3"},
             {.Name = "US DST Ends (02:00, US)", .Day = "0", .Weekday = "6", .Month = "9"},
             {.Name = "US DST Ends", .Day = "0", .Weekday = "6", .Month = "9"}});
  // The Begins entry changes from the first Sunday of April (1, 6, 3) to the second Sunday of
  // March (2, 6, 2); the Ends entry changes from the last Sunday of October to the first Sunday of
  // November. The third entry, whose name lacks the suffix, is left alone.
  ConvertUsDaylightEntries(t);
  EXPECT_EQ(QStringList({t.Slots[1][1], t.Slots[1][2], t.Slots[1][3]}),
            QStringList({"2", "6", "2"}));
  EXPECT_EQ(QStringList({t.Slots[2][1], t.Slots[2][2], t.Slots[2][3]}),
            QStringList({"1", "6", "10"}));
  EXPECT_EQ(t.Slots[3][efDay], "0");
}

TEST(ActiveEvents, WeekdayOccurrencesInAMonth) {
  // Arguments are the weekday of 1 January (0 is Monday), the weekday sought, a one-based month
  // and the year. When a month has only four matches, the fifth slot repeats the fourth. Day of
  // year counts 1 January as 1, so 6 May 2024 is 31+29+31+30+6 = 127.
  std::array<int, 5> days{}, daysOfYear{};
  // Mondays of May 2024 (1 January 2024 was a Monday).
  EventWeekdayOccurrences(0, 0, 5, 2024, days, daysOfYear);
  EXPECT_EQ(days, (std::array<int, 5>{6, 13, 20, 27, 27}));
  EXPECT_EQ(daysOfYear, (std::array<int, 5>{127, 134, 141, 148, 148}));
  // Wednesdays of May 2024: five of them.
  EventWeekdayOccurrences(0, 2, 5, 2024, days, daysOfYear);
  EXPECT_EQ(days, (std::array<int, 5>{1, 8, 15, 22, 29}));
  // Sundays of February 2023 (1 January 2023 was a Sunday).
  EventWeekdayOccurrences(6, 6, 2, 2023, days, daysOfYear);
  EXPECT_EQ(days, (std::array<int, 5>{5, 12, 19, 26, 26}));
}

TEST(ActiveEvents, RuleTexts) {
  // Codes 32 and 55, outside 33 to 54, give an empty rule text.
  EXPECT_EQ(EventCodeRuleText(40),
            "First Sunday after the the first full moon on or after the March equinox");
  EXPECT_EQ(EventCodeRuleText(53), "15th day of the Jewish month of Nissan");
  EXPECT_EQ(EventCodeRuleText(54), "47 days before Easter Sunday");
  EXPECT_EQ(EventCodeRuleText(32), "");
  EXPECT_EQ(EventCodeRuleText(55), "");
}

TEST(EventYearCache, KeepsEachYearUntilWhatItDependsOnChanges) {
  // Get takes a key and a callable for the season dates; the counter shows that the callable runs
  // only when a year is computed, not on a repeat lookup.
  TEventYearCache cache;
  int seasonCalls = 0;
  const auto seasons = [&seasonCalls] {
    ++seasonCalls;
    return Seasons();
  };
  const TEventYearKey y2024{2024, kGregorianView, 0.0, 0};
  const TEventYearDates &first = cache.Get(y2024, seasons);
  EXPECT_EQ(first.Year, 2024);
  // Codes are indexed from kFirstEventCode, so code 47 (spring) sits at 47 - kFirstEventCode and
  // falls on day 20.
  EXPECT_EQ(first.Codes[47 - kFirstEventCode].Day, 20);
  // Every day of the year after the first finds the kept dates.
  for (int i = 0; i < 5; ++i)
    cache.Get(y2024, seasons);
  EXPECT_EQ(seasonCalls, 1);
  // What the dates are the same as computing them afresh.
  const TEventYearDates fresh = ComputeEventYearDates(2024, Seasons());
  EXPECT_EQ(cache.Get(y2024, seasons).Codes[52 - kFirstEventCode].Day,
            fresh.Codes[52 - kFirstEventCode].Day);
  EXPECT_EQ(cache.Get(y2024, seasons).ChineseAnimal, fresh.ChineseAnimal);

  // Another year, zone, daylight-saving type, calendar or clock is worked out anew.
  const TEventYearKey changed[] = {{2025, kGregorianView, 0.0, 0},
                                   {2024, kGregorianView, 1.0, 0},
                                   {2024, kGregorianView, 0.0, 2},
                                   {2024, TCalendarMode{1, 1}, 0.0, 0},
                                   {2024, kGregorianView, 0.0, 0, {}, "Europe/London"}};
  for (const TEventYearKey &key : changed) {
    // Each key differs from the 2024 key in one field and must cost exactly one new computation.
    const int before = cache.Computations();
    EXPECT_EQ(cache.Get(key, seasons).Year, key.Year);
    EXPECT_EQ(cache.Computations(), before + 1) << key.Year << " " << key.Zone;
  }
  // Four are kept: going back to 2024 after four others computes it again.
  const int before = cache.Computations();
  cache.Get(y2024, seasons);
  EXPECT_EQ(cache.Computations(), before + 1);
  cache.Get(changed[3], seasons);
  EXPECT_EQ(cache.Computations(), before + 1);
}
