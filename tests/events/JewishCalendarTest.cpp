// Passover and the Jewish date: the worked examples, and every day of 1900-2100
// against the New Year dates of an independent reckoning (Debian's
// python3-convertdate, tests/data/events/jewish_new_years.tsv), from which each
// day's date follows by the month lengths of its year's length.
#include "organiser/JewishCalendar.h"

#include "ReferenceTables.h"

#include <gtest/gtest.h>

namespace {
TDateTime Date(int y, int m, int d) {
  return EncodeCalendarDate(static_cast<uint16_t>(y), static_cast<uint16_t>(m),
                            static_cast<uint16_t>(d));
}
} // namespace

TEST(Passover, WorkedExamples) {
  const struct {
    int Year, Month, Day;
  } rows[] = {{2006, 4, 13}, {2007, 4, 3}, {2008, 4, 20}, {2024, 4, 23}};
  for (const auto &r : rows)
    EXPECT_EQ(PesachDate(r.Year), Date(r.Year, r.Month, r.Day)) << r.Year;
}

TEST(Passover, BelowTheAlgorithmsRangeRaises) {
  EXPECT_NO_THROW(PesachDate(359));
  try {
    PesachDate(358);
    FAIL() << "no error for 358";
  } catch (const E_OutOfAlgorithmRange &e) {
    EXPECT_STREQ(e.what(), "Out of range of the algorithm");
  }
  EXPECT_THROW(JewishDate(Date(359, 6, 1)), E_OutOfAlgorithmRange);
}

TEST(JewishDate, WorkedExamples) {
  const struct {
    int Y, M, D;
    TJewishDate Expected;
  } rows[] = {
      {2006, 9, 22, {5766, 6, 29}}, // last day of Elul
      {2006, 9, 23, {5767, 7, 1}},  // New Year
      {2007, 3, 21, {5767, 1, 2}},
      {2008, 3, 8, {5768, 13, 1}}, // first of the second Adar of a leap year
      {2000, 1, 1, {5760, 10, 23}},
  };
  for (const auto &r : rows)
    EXPECT_EQ(JewishDate(Date(r.Y, r.M, r.D)), r.Expected) << r.Y << "-" << r.M << "-" << r.D;
}

TEST(JewishDate, TimeOfDayKeepsTheDay) {
  // An afternoon must not count as the next day.
  EXPECT_EQ(JewishDate(Date(2006, 9, 23) + 0.75), (TJewishDate{5767, 7, 1}));
  EXPECT_EQ(JewishDate(Date(2006, 9, 22) + 0.5), (TJewishDate{5766, 6, 29}));
}

TEST(JewishDate, MonthNamesAndLengths) {
  EXPECT_STREQ(kJewishMonthNames[7], "Tishri");
  EXPECT_STREQ(kJewishMonthNames[13], "Adar 2");
  EXPECT_EQ(JewishMonthLength(13, 1), 0); // no second Adar in a common year
  EXPECT_EQ(JewishMonthLength(12, 4), 30);
  EXPECT_EQ(JewishMonthLength(0, 0), 0);
  EXPECT_EQ(JewishMonthLength(8, 6), 0);
}

TEST(JewishDate, EveryDayOf1900To2100MatchesTheReference) {
  const QMap<int, QDate> newYears = ReadDateTable(QStringLiteral("jewish_new_years.tsv"));
  ASSERT_GT(newYears.size(), 200);
  const QDate first(1900, 1, 1), last(2100, 12, 31);
  int checked = 0, wrong = 0;
  for (auto it = newYears.constBegin(); std::next(it) != newYears.constEnd(); ++it) {
    const int year = it.key();
    const QDate start = it.value();
    const int length = static_cast<int>(start.daysTo(std::next(it).value()));
    int type = -1;
    for (int t = 0; t < 6; ++t)
      if (kJewishYearLengths[t] == length)
        type = t;
    ASSERT_GE(type, 0) << "year " << year << " has " << length << " days";
    // Month lengths of the year from its length alone: Heshvan and Kislev decide
    // between 353/354/355 (and 383/384/385); a leap year has the second Adar.
    const bool leap = length > 360;
    const int spare = length - (leap ? 383 : 353); // 0 deficient, 1 regular, 2 complete
    const int months[13] = {7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6};
    QDate day = start;
    for (int month : months) {
      int days = 0;
      switch (month) {
      case 8:
        days = spare == 2 ? 30 : 29;
        break;
      case 9:
        days = spare >= 1 ? 30 : 29;
        break;
      case 12:
        days = leap ? 30 : 29;
        break;
      case 13:
        days = leap ? 29 : 0;
        break;
      default:
        days = (month == 7 || month == 11 || month % 2 == 1) ? 30 : 29;
        break;
      }
      for (int d = 1; d <= days; ++d, day = day.addDays(1)) {
        if (day < first || day > last)
          continue;
        const TJewishDate got = JewishDate(Date(day.year(), day.month(), day.day()));
        const TJewishDate expected{static_cast<int16_t>(year), month, static_cast<uint16_t>(d)};
        ++checked;
        if (!(got == expected) && ++wrong <= 10)
          ADD_FAILURE() << day.toString(Qt::ISODate).toStdString() << ": got " << got.Year << "/"
                        << got.Month << "/" << got.Day << ", expected " << year << "/" << month
                        << "/" << d;
      }
    }
    EXPECT_EQ(day, std::next(it).value()) << "months of " << year << " do not fill the year";
  }
  EXPECT_EQ(checked, first.daysTo(last) + 1);
  EXPECT_EQ(wrong, 0);
}
