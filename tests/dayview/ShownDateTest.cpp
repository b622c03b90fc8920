// The shown date as a value: the refresh takes the date it shows, the shared
// model carries it to whoever follows it, and the shown year's daylight-saving
// window stays with the day view instead of being written into the home.
#include "calendar/ShownDate.h"
#include "DayViewFixture.h"
#include "calendar/CalendarPage.h"

#include <vector>

namespace {

struct TShowCase {
  const char *Name;
  QDate Given;
  QDate Shown;
};

TEST_F(DayViewWindow, RefreshTakesTheDateItShows) {
  Show(QDate(2020, 2, 2));
  // Dates out of the calendar's range are kept to it as the picker keeps a date
  // set on it; an invalid one leaves the date shown as it is.
  const TShowCase cases[] = {
      {"in range", QDate(2031, 5, 3), QDate(2031, 5, 3)},
      {"before the range", QDate(1700, 1, 1), QDate(1753, 1, 1)},
      {"after the range", QDate(2200, 6, 1), QDate(2150, 12, 31)},
      {"invalid", QDate(), QDate(2150, 12, 31)},
  };
  for (const TShowCase &c : cases) {
    SCOPED_TRACE(c.Name);
    Form->ShowDate(c.Given);
    EXPECT_EQ(Shown(), c.Shown);
    EXPECT_EQ(Form->ShownDate().Date(), c.Shown);
    EXPECT_EQ(Form->Calendar().PickerDate(), c.Shown);
    EXPECT_EQ(Form->LastShownDate, QDateToDateTime(c.Shown));
  }
}

TEST_F(DayViewWindow, ShownDateModelTellsOfEachNewDateOnce) {
  Show(QDate(2020, 2, 2));
  std::vector<QDate> told;
  QObject::connect(&Form->ShownDate(), &TShownDate::Changed,
                   [&told](const QDate &date) { told.push_back(date); });
  Form->ShowDate(QDate(2021, 8, 9));
  Form->ShowDate(QDate(2021, 8, 9)); // the same date again: nothing new to tell
  Show(QDate(2022, 1, 1));           // the picker's own change goes the same way
  EXPECT_EQ(told, (std::vector<QDate>{QDate(2021, 8, 9), QDate(2022, 1, 1)}));
}

TEST_F(DayViewWindow, ShowingAnotherYearLeavesTheHomeAsItIs) {
  const THomeLocation home = Form->HomeLocation;
  // London's summer time starts on 31 March in 2024 (the clock's year) and on
  // 30 March in 2031: only the day view's own window follows the shown year.
  Show(QDate(2031, 7, 1));
  EXPECT_TRUE(Form->HomeLocation == home) << "the home is not the day view's state";
  Show(QDate(2024, 3, 2));
  EXPECT_TRUE(Form->HomeLocation == home);
}

} // namespace
