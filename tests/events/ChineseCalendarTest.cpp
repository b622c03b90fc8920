// The Chinese calendar: the worked examples, and the New Year of every year
// 1900-2099 against the table of Debian's python3-lunardate
// (tests/data/events/chinese_new_years.tsv).
#include "organiser/ChineseCalendar.h"

#include "ReferenceTables.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {
int32_t Day(int y, int m, int d) {
  return static_cast<int32_t>(EncodeCalendarDate(static_cast<uint16_t>(y), static_cast<uint16_t>(m),
                                                 static_cast<uint16_t>(d)));
}
} // namespace

TEST(ChineseNewYear, WorkedExamples) {
  const struct {
    int Year, Month, Day;
  } rows[] = {{2006, 1, 29}, {2007, 2, 18}, {2008, 2, 7}, {2009, 1, 26},
              {2023, 1, 22}, {2033, 1, 31}, {2034, 2, 19}};
  for (const auto &r : rows)
    EXPECT_EQ(ChineseNewYear(r.Year), Day(r.Year, r.Month, r.Day)) << r.Year;
}

TEST(ChineseDate, WorkedExamples) {
  {
    const TChineseDate d = ChineseDate(Day(2023, 3, 22));
    EXPECT_EQ(d.Month, 2);
    EXPECT_TRUE(d.LeapMonth);
    EXPECT_EQ(d.Day, 1);
    EXPECT_EQ(d.Year, 40);
    EXPECT_EQ(d.YearStem, 9);
    EXPECT_EQ(d.YearBranch, 3); // the Rabbit
  }
  {
    const TChineseDate d = ChineseDate(Day(2023, 3, 21));
    EXPECT_EQ(d.Month, 2);
    EXPECT_FALSE(d.LeapMonth);
    EXPECT_EQ(d.Day, 30);
  }
  {
    const TChineseDate d = ChineseDate(Day(2006, 8, 24));
    EXPECT_EQ(d.Month, 7);
    EXPECT_TRUE(d.LeapMonth);
    EXPECT_EQ(d.Day, 1);
  }
  {
    const TChineseDate d = ChineseDate(Day(2006, 1, 28));
    EXPECT_EQ(d.Month, 12);
    EXPECT_EQ(d.Day, 29);
    EXPECT_EQ(d.Year, 22);
  }
  {
    const TChineseDate d = ChineseDate(Day(2000, 1, 1));
    EXPECT_EQ(d.Cycle, 78);
    EXPECT_EQ(d.Year, 16);
    EXPECT_EQ(d.Month, 11);
    EXPECT_EQ(d.Day, 25);
    EXPECT_EQ(d.DayStem, 4);
    EXPECT_EQ(d.DayBranch, 6);
    EXPECT_EQ(d.MonthStem, 2);
    EXPECT_EQ(d.MonthBranch, 0);
  }
}

TEST(ChineseDate, NewYearsDayIsTheFirstOfTheFirstMonth) {
  for (int year : {1950, 2006, 2024, 2057}) {
    const TChineseDate d = ChineseDate(ChineseNewYear(year));
    EXPECT_EQ(d.Month, 1) << year;
    EXPECT_EQ(d.Day, 1) << year;
    EXPECT_FALSE(d.LeapMonth) << year;
    EXPECT_EQ(d.N, year + 2637) << year;
  }
  EXPECT_STREQ(kChineseAnimalNames[ChineseDate(ChineseNewYear(2024)).YearBranch], "Dragon");
}

TEST(ChineseNewYear, EveryYear1900To2099AgainstTheReference) {
  const QMap<int, QDate> reference = ReadDateTable(QStringLiteral("chinese_new_years.tsv"));
  ASSERT_EQ(reference.size(), 200);
  // No year of 1900-2099 differs: the method on the astronomy unit's Sun and Moon
  // gives the table's date every time (China time of 7 h 45 min 40 s before 1929
  // included). A year that differed would be listed here with the method's date.
  const QMap<int, QDate> differs;
  int wrong = 0;
  for (auto it = reference.constBegin(); it != reference.constEnd(); ++it) {
    const QDate expected = differs.value(it.key(), it.value());
    const int32_t got = ChineseNewYear(it.key());
    const int32_t want = Day(expected.year(), expected.month(), expected.day());
    if (got != want && ++wrong <= 20)
      ADD_FAILURE() << it.key() << ": got " << (got - want) << " days from "
                    << expected.toString(Qt::ISODate).toStdString();
  }
  EXPECT_EQ(wrong, 0);
}
