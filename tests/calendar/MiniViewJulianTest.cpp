// The Mini-View's Julian steps and typed year.
#include "calendar/MiniViewJulian.h"

#include <gtest/gtest.h>

// Each row steps Month/Year by Delta. Steps roll over year ends, as 12/1582 plus one giving
// 1/1583, but stop at the range ends: 1/1 minus one and 12/1752 plus one both stay put.
TEST(MiniViewJulian, MonthAndYearStepsHoldTheirRange) {
  const struct {
    int Month, Year, Delta, WantMonth, WantYear;
  } months[] = {
      {12, 1582, 1, 1, 1583},  {12, 1752, 1, 12, 1752}, {1, 1, -1, 1, 1},
      {1, 1583, -1, 12, 1582}, {6, 1000, 1, 7, 1000},   {11, 1752, 1, 12, 1752},
  };
  for (const auto &r : months) {
    int m = r.Month, y = r.Year;
    MiniViewStepMonth(m, y, r.Delta);
    EXPECT_EQ(m, r.WantMonth) << r.Month << "/" << r.Year << " " << r.Delta;
    EXPECT_EQ(y, r.WantYear) << r.Month << "/" << r.Year << " " << r.Delta;
  }
  // Year steps keep the same bounds, 1 to 1752, and move freely between them.
  int year = 1;
  MiniViewStepYear(year, -1);
  EXPECT_EQ(year, 1);
  year = 1752;
  MiniViewStepYear(year, 1);
  EXPECT_EQ(year, 1752);
  MiniViewStepYear(year, -1);
  EXPECT_EQ(year, 1751);
}

TEST(MiniViewJulian, TypedYears) {
  const struct {
    const char *Text;
    int Year;
  } rows[] = {{"1", 1},       {"16", 16},     {"160", 160},          {"1600", 1600},
              {"", 1},        {"0", 1},       {" 42x", 42},          {"+7", 7},
              {"-5", 1},      {"1753", 1752}, {"99999999999", 1752}, {"abc", 1},
              {"\xd9\xa3", 1}};
  // Leading spaces and a plus sign are skipped and trailing text is ignored. Empty, zero, negative
  // or non-digit input reads as 1, and anything above 1752, however long, reads as 1752.
  for (const auto &r : rows)
    EXPECT_EQ(MiniViewTypedYear(QString::fromUtf8(r.Text)), r.Year) << r.Text;
}

TEST(MiniViewJulian, DayColoursByColumn) {
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(MiniViewDayColour(c, true), c == 0 || c == 6 ? 0x0000FF : 0) << c;
    EXPECT_EQ(MiniViewDayColour(c, false), c >= 5 ? 0x0000FF : 0) << c;
  }
}
