/*
 * Checks EstimateTextWidth against a table of strings and their expected widths: one plus the
 * width class of each character.
 */
#include "ui/TextWidth.h"

#include <gtest/gtest.h>

TEST(EstimateTextWidth, OnePlusTheWidthClassOfEachCharacter) {
  struct Case {
    const char *text;
    int width;
  };
  const Case cases[] = {
      {"", 1},
      {"Moon", 32},
      {"Wi", 18},
      {" ", 5},
      {".,", 9},
      {"'", 4},
      {"(f)", 16},
      {"Jkqr", 25},
      {"ABCD", 33},
      {"OQmw", 37},
      {"M", 11},
      {"W", 15},
      {"Full Moon: ", 1 + 7 + 7 + 3 + 3 + 4 + 10 + 7 + 7 + 7 + 3 + 4},
  };
  // The empty string gives the bare 1, and two characters beyond the 7-bit set give 1 + 4 + 4 = 9.
  for (const Case &c : cases)
    EXPECT_EQ(EstimateTextWidth(QString::fromLatin1(c.text)), c.width) << c.text;
  // Characters beyond the 7-bit set count 4.
  EXPECT_EQ(EstimateTextWidth(QStringLiteral("\u00E9\u00B0")), 9);
}
