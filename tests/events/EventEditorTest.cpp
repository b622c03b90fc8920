// The Event Editor's lines and the event dialog's validation, store and deletion
// on the event table, without windows.
#include "organiser/EventEditor.h"

#include <gtest/gtest.h>

namespace {
TEventEntry Stored(const char *name, const char *day, const char *weekday, const char *month,
                   const char *active = "True", const char *computed = "False") {
  TEventEntry e;
  e.Fields = {QString::fromLatin1(name),
              day,
              weekday,
              month,
              "0",
              "0",
              active,
              computed,
              "14",
              "False",
              "2002"};
  return e;
}

TEventTable Table(std::initializer_list<TEventEntry> entries) {
  TEventTable t;
  for (const TEventEntry &e : entries)
    t.Slots[++t.Count] = e;
  return t;
}

TEventDialogInput Input(const char *name, int day, int weekday, int month, bool perpetual = true,
                        const char *year = "2024") {
  TEventDialogInput in;
  in.Name = QString::fromLatin1(name);
  in.Day = day;
  in.Weekday = weekday;
  in.Month = month;
  in.Perpetual = perpetual;
  in.YearText = QString::fromLatin1(year);
  return in;
}
} // namespace

TEST(EventEditor, ItemTexts) {
  const struct {
    int Day;
    const char *Text;
  } rows[] = {{0, "Last"},  {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
              {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"},
              {23, "23rd"}, {31, "31st"}, {32, ""},     {-1, ""}};
  for (const auto &r : rows)
    EXPECT_EQ(EventDayItemText(r.Day), QString::fromLatin1(r.Text)) << r.Day;
}

TEST(EventEditor, CounterAndDetailsLines) {
  EXPECT_EQ(EventEditorCounterText(12, 33, 4, true), "Events: 45 of 200, Active: 12, No: 5 (On)");
  EXPECT_EQ(EventEditorCounterText(0, 0, -1, false), "Events: 0 of 200, Active: 0, No: 0 (Off)");

  const struct {
    TEventEntry Entry;
    const char *Line;
  } rows[] = {
      // A weekday rule: occurrence, weekday " in" and month.
      {Stored("Mothering", "4", "6", "2"), "Mothering: 4th Sunday in March"},
      {Stored("Memorial Day", "0", "0", "4"), "Memorial Day: Last Monday in May"},
      // A fixed date: no weekday, so two blanks before the month.
      {Stored("Christmas", "25", "7", "11"), "Christmas: 25th  December"},
      // A computed event ends in a blank.
      {Stored("Easter Sunday", "40", "7", "0", "True", "True"),
       "Easter Sunday: QZ Calculated, First Sunday after the the first full moon on or after "
       "the March equinox "},
      {Stored("Odd", "60", "7", "0", "True", "True"), "Odd: QZ Calculated,  "},
  };
  for (const auto &r : rows)
    EXPECT_EQ(EventEditorDetailsText(r.Entry), QString::fromLatin1(r.Line));
}

TEST(EventEditor, ValidationInTheDialogsOrder) {
  const TEventTable table = Table({Stored("Birthday", "3", "7", "4", "False")});
  const QString invalid = QStringLiteral(
      "Not a valid calendar date!\r\rSelect Weekday as N/A or select Date less than 6th!");
  const struct {
    TEventDialogInput In;
    bool IsNew;
    QString Error;
  } rows[] = {
      {Input("", 1, 7, 0), true, "You must give your event a name!"},
      {Input("X", 0, -1, 4), true, "You must select a week day and month for your event!"},
      {Input("X", 0, 7, 4), true, "You must select a week day and month for your event!"},
      {Input("X", 0, 0, -1), true, "You must select a week day and month for your event!"},
      {Input("X", -1, 7, 4), true, "You must select a day number!"},
      {Input("X", 3, 7, -1), true, "You must select a calendar month!"},
      // A month "N/A" has no date in any year.
      {Input("X", 3, 7, 12), true, "You must select a calendar month!"},
      {Input("X", 6, 2, 4), true, invalid},
      {Input("X", 6, -1, 4), true, invalid}, // no weekday counts as one
      {Input("X", 5, 2, 4), true, ""},       // 5th Wednesday: the last one
      {Input("X", 0, 0, 4), true, ""},       // Last Monday in May
      {Input("X", 31, 7, 4), true, ""},      // 31 May
      // Days that the month never has.
      {Input("X", 31, 7, 3), true, "Not a valid calendar date!\r\rApril has no 31st day!"},
      {Input("X", 30, 7, 1), true, "Not a valid calendar date!\r\rFebruary has no 30th day!"},
      {Input("X", 29, 7, 1), true, ""}, // every leap year
      {Input("X", 29, 7, 1, false, "2024"), true, ""},
      {Input("X", 29, 7, 1, false, "2023"), true,
       "Not a valid calendar date!\r\rFebruary has no 29th day!"},
      // Duplicates are refused for new events only, inactive ones included, with case.
      {Input("Birthday", 3, 7, 4), true, "Duplicate event name!"},
      {Input("Birthday", 3, 7, 4), false, ""},
      {Input("birthday", 3, 7, 4), true, ""},
  };
  for (const auto &r : rows)
    EXPECT_EQ(EventDialogError(r.In, r.IsNew, table), r.Error)
        << r.In.Name.toStdString() << " " << r.In.Day << "/" << r.In.Weekday << "/" << r.In.Month;
}

TEST(EventEditor, StoreKeepsTheFileFormat) {
  TEventEntry entry;
  TEventDialogInput in = Input("Dentist", 14, -1, 5);
  in.Category = 9;
  StoreEventDialogInput(entry, in, true);
  const std::array<QString, 11> perpetual = {"Dentist", "14",    "7", "5",     "0",   "0",
                                             "False",   "False", "9", "False", "2002"};
  EXPECT_EQ(entry.Fields, perpetual);

  // An edit keeps the active state and a weekend rule that was not chosen again.
  entry[efActive] = "True";
  entry[efWeekend] = "3";
  in = Input("Dentist", 14, 7, 5, false, "2025");
  StoreEventDialogInput(entry, in, false);
  EXPECT_EQ(entry[efActive], "True");
  EXPECT_EQ(entry[efWeekend], "3");
  EXPECT_EQ(entry[efOneOff], "True");
  EXPECT_EQ(entry[efYear], "2025");
  in.Weekend = 4;
  in.Name = QString(300, QLatin1Char('n'));
  StoreEventDialogInput(entry, in, false);
  EXPECT_EQ(entry[efWeekend], "4");
  EXPECT_EQ(entry[efName].size(), kEventFieldLength);
}

TEST(EventEditor, DeletingMovesTheLastEventAndSortsAgain) {
  TEventTable table =
      Table({Stored("A", "1", "7", "0"), Stored("B", "2", "7", "0"), Stored("C", "3", "7", "0"),
             Stored("D", "4", "7", "0"), Stored("E", "5", "7", "0")});
  ASSERT_TRUE(DeleteStoredEvent(table, 2));
  ASSERT_EQ(table.Count, 4);
  const char *expected[] = {"A", "C", "D", "E"};
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(table.Slots[i][efName], expected[i - 1]);
  // Deleting the last event only lowers the count; a number outside does nothing.
  ASSERT_TRUE(DeleteStoredEvent(table, 4));
  EXPECT_EQ(table.Count, 3);
  EXPECT_FALSE(DeleteStoredEvent(table, 0));
  EXPECT_FALSE(DeleteStoredEvent(table, 4));
  EXPECT_EQ(table.Count, 3);
}

TEST(EventEditor, NameExistsComparesWithCaseBeforeTheSave) {
  const TEventTable table = Table({Stored("Caf\xe9", "1", "7", "0"), Stored("Zoo", "2", "7", "0")});
  EXPECT_TRUE(EventNameExists(table, 2, QString::fromLatin1("Caf\xe9")));
  EXPECT_FALSE(EventNameExists(table, 2, QStringLiteral("zoo")));
  // Only the events stored before the save count.
  EXPECT_FALSE(EventNameExists(table, 1, QStringLiteral("Zoo")));
  EXPECT_FALSE(EventNameExists(table, 999, QStringLiteral("Nope")));
}
