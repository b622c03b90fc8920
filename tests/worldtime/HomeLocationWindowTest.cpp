/*
 * Builds the real main window over a temporary copy of the shipped program folder and checks what
 * LoadLocations shows. On the astronomy page that is the home caption; on the location page it is
 * the zone, list and city combos and the disabled memorise buttons; it also checks the sundial
 * marker's name. The city combo is expected to show the memorised list with the home selected.
 */
#include "app/PagesF.h"
#include "platform/Clock.h"
#include "support/PageControls.h"
#include "support/TempProgramFolder.h"
#include "worldtime/LocationPage.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
std::string Std(const QString &s) {
  return s.toStdString();
}

// The start-up load of the locations into the real main window, over the shipped
// program folder, on 1 July 2024 at noon.
TEST(HomeLocationWindow, StartUpShowsTheHomeAndItsList) {
  TempProgramFolder folder;
  ASSERT_TRUE(QFileInfo::exists(folder.FilePath("Data/Memorised Locations.TXT")));
  TFixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(12, 0)));
  // The fixed clock is installed before the window is built and loaded, and cleared as soon as
  // loading ends, so nothing later reads this local clock.
  SetClock(&clock);
  TForm1 form;
  form.ProgramFolder = folder.Path();
  form.LoadLocations();
  SetClock(nullptr);

  const THomeLocation &home = form.HomeLocation;
  EXPECT_EQ(Std(PageControl<QLabel>(form, TForm1::AstronomyPage, "AstroLabel319")->text()),
            Std(home.HomeLocationText));
  EXPECT_TRUE(home.HomeLocationText.startsWith(home.HomeRecord[LocationLine::City] + ", "));
  EXPECT_EQ(PageControl<QComboBox>(form, TForm1::LocationPage, "TimeZoneCombo")->count(),
            form.TimeZones.Count());
  EXPECT_GT(form.TimeZones.Count(), 0);
  EXPECT_EQ(PageControl<QComboBox>(form, TForm1::LocationPage, "ContinentCombo")->count(),
            LocationListCount);
  EXPECT_EQ(
      Std(PageControl<QComboBox>(form, TForm1::LocationPage, "ContinentCombo")->currentText()),
      "MEMORISED");
  EXPECT_EQ(PageControl<QComboBox>(form, TForm1::LocationPage, "CityCombo")->count(),
            FavouriteCount);
  // The city combo's selection is set by LocationCode, while HomeFavouriteIndex follows
  // MemLocation.
  EXPECT_EQ(PageControl<QComboBox>(form, TForm1::LocationPage, "CityCombo")->currentIndex(),
            home.LocationCode);
  EXPECT_EQ(PageControl<QComboBox>(form, TForm1::LocationPage, "CityCombo")->currentText(),
            home.HomeRecord[LocationLine::City]);
  EXPECT_EQ(form.HomeFavouriteIndex, home.MemLocation);
  EXPECT_FALSE(PageControl<QPushButton>(form, TForm1::LocationPage, "MemoriseButton")->isEnabled());
  EXPECT_FALSE(PageControl<QPushButton>(form, TForm1::LocationPage, "Button4")->isEnabled());
  EXPECT_FALSE(PageControl<QPushButton>(form, TForm1::LocationPage, "Button5")->isEnabled());
  EXPECT_EQ(form.SundialMarker.Name, home.HomeRecord[LocationLine::City]);
}
} // namespace
