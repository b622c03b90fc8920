// A new home chosen on the Location page with "Use": those that follow the home
// hear of it once, and the home captions, the day view's sun line and the world
// clocks' differences show it; a write that changes nothing is told to no one.
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "worldtime/LocationPage.h"
#include "worldtime/LocationRecord.h"

#include <QComboBox>
#include <QLabel>

namespace {

class HomeChangeTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    Clock.Set(QDateTime(QDate(2024, 7, 1), QTime(12, 0)));
  }

  // Picks an entry of one of the Location page's lists, as the user does.
  void Choose(const char *name, const QString &text) { ChooseOnLocationPage(*Form, name, text); }

  // The favourite whose label begins with city.
  int Favourite(const QString &city) const {
    for (int n = 1; n <= FavouriteCount; ++n)
      if (Form->FavouriteTable.Entry(n).FavouriteLabel.startsWith(city))
        return n;
    return 0;
  }

  QString ClockZone(int favourite) const {
    return PageControl<QLabel>(*Form, TForm1::ClockFacesPage,
                               QStringLiteral("TimeZoneC%1").arg(favourite).toLatin1().constData())
        ->text();
  }

  QString HomeCaption() const {
    return PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel319")->text();
  }
};

TEST_F(HomeChangeTest, UseTellsTheNewHomeOnceAndThePagesFollowIt) {
  ASSERT_EQ(Create(), -1);
  // A follower of the home, as a page would be: it reads the home when told.
  int told = 0;
  THomeLocation seen;
  QObject::connect(&Form->Home(), &THome::Changed, [&] {
    ++told;
    seen = Form->HomeLocation;
  });
  const int newYork = Favourite("New York");
  ASSERT_GT(newYork, 0);
  Form->CalendarTabSheetShow();
  ASSERT_EQ(ClockZone(newYork), "TZ: -05.00; -5 hrs 0 mins");
  ASSERT_TRUE(HomeCaption().startsWith("London, United Kingdom")) << HomeCaption().toStdString();
  ASSERT_EQ(Form->DayViewSun.RiseText, "04:48");

  Choose("ContinentCombo", LocationListCaption(MemorisedList));
  Choose("CityCombo", "Tokyo");
  Form->UseButtonClick();
  EXPECT_EQ(told, 1);
  // Told once the home was whole: its keys name the new favourite.
  EXPECT_TRUE(seen == Form->HomeLocation);
  EXPECT_EQ(seen.HomeRecord[LocationLine::City], "Tokyo");
  EXPECT_EQ(seen.LocationCode, seen.MemLocation - 1);
  EXPECT_EQ(HomeCaption(), Form->HomeLocation.HomeLocationText);
  EXPECT_TRUE(HomeCaption().startsWith("Tokyo, Japan")) << HomeCaption().toStdString();
  // New York in summer time is thirteen hours behind Tokyo.
  EXPECT_EQ(ClockZone(newYork), "TZ: -05.00; -13 hrs 0 mins");
  // Tokyo's sunrise on 1 July by its own clock.
  Form->CalendarTabSheetShow();
  EXPECT_EQ(Form->DayViewSun.RiseText, "04:29");

  // Writes that leave the home as it was: told to no one.
  Form->UseButtonClick(); // Tokyo is home already: refused
  Form->Home().Set(Form->HomeLocation);
  Form->ForceRefresh = true;
  Form->Timer1Timer(); // the tick rewrites the home's daylight saving and spring flag
  EXPECT_EQ(told, 1);
}

} // namespace
