/*
 * TShownDate holds one shown date and emits Changed once for each new valid date. Setting the same
 * date again, or an invalid date, emits nothing, and an invalid date leaves the stored one in
 * place.
 */
#include "calendar/ShownDate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ShownDate, TellsOfEachNewValidDateOnce) {
  TShownDate shown;
  std::vector<QDate> told;
  QObject::connect(&shown, &TShownDate::Changed,
                   [&told](const QDate &date) { told.push_back(date); });
  EXPECT_FALSE(shown.Date().isValid()) << "no date before the first refresh";
  shown.Set(QDate(2024, 2, 29));
  shown.Set(QDate(2024, 2, 29));
  shown.Set(QDate()); // refused: the date stays
  shown.Set(QDate(1753, 1, 1));
  EXPECT_EQ(told, (std::vector<QDate>{QDate(2024, 2, 29), QDate(1753, 1, 1)}));
  EXPECT_EQ(shown.Date(), QDate(1753, 1, 1));
  EXPECT_EQ(shown.Year(), 1753);
  EXPECT_EQ(shown.Month(), 1);
  EXPECT_EQ(shown.Day(), 1);
}

} // namespace
