// The end of the main window's creation: the first view of today at home, the
// messages of the first starts, the stored choices it restores and the upgrade.
#include "CreationFixture.h"
#include "app/AboutPage.h"
#include "app/HelpPage.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "calendar/OnThisDayPage.h"
#include "worldtime/LocationPage.h"

#include "app/CreationSteps.h"
#include "app/Logs.h"
#include "app/PagesOnFirstVisit.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "globe/control/Sundial.h"
#include "globe/projections/GlobeProjection.h"
#include "organiser/EventScheme.h"
#include "tray/FakeTray.h"
#include "worldtime/WorldClockControls.h"

#include "app/TForm5.h"
#include "printing/ReportsPage.h"
#include "support/CalendarPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

using namespace CalendarControls;
using namespace EventsControls;

// A home that keeps no daylight saving (the favourite Tokyo) shows "N/A" in every
// rule box of the Location page and an inactive daylight saving in its caption.
TEST_F(CreationTest, HomeWithoutDaylightSavingShowsNoRule) {
  NotTheFirstStart();
  SetKey("Data/SCHEMES.INI", "Location", "Location Code: ", "7");
  SetKey("Data/SCHEMES.INI", "Location", "Mem Location: ", "8");
  Clock.Set(QDateTime(QDate(2024, 7, 1), QTime(12, 0, 0)));
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(
      PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo")->currentText().toStdString(),
      "Tokyo");
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::LocationPage, "CountryEdit")->text().toStdString(),
      "Japan");
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::LocationPage, "BearingWEEdit")->text().toStdString(),
      "E");
  for (QComboBox *rule : {PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTStartDayCombo"),
                          PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTStartWeekCombo"),
                          PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTStartMonthCombo"),
                          PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTEndDayCombo"),
                          PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTEndWeekCombo"),
                          PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTEndMonthCombo")})
    EXPECT_EQ(rule->currentText().toStdString(), "N/A") << rule->objectName().toStdString();
  EXPECT_TRUE(Form->HomeLocation.HomeLocationText.endsWith(", DST: Inactive"))
      << Form->HomeLocation.HomeLocationText.toStdString();
}

// Christmas morning at the shipped home: every page the creation fills shows today
// in London.
TEST_F(CreationTest, FirstViewShowsTodayAtHome) {
  NotTheFirstStart();
  Clock.Set(QDateTime(QDate(2024, 12, 25), QTime(9, 30, 0)));
  ASSERT_EQ(Create(), -1);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_FALSE(Form->StartingUp);
  const QString place = "London, United Kingdom [51.51° N, 0.13° W], TZ: +00.00";
  // "Real Time Astronomy" is on as shipped: the first tick replaces the location line
  // with the Julian day and the distances.
  ASSERT_TRUE(Form->RealTimeAstronomy);
  EXPECT_TRUE(Label492(*Form)->text().startsWith("JD: 2460669.89"))
      << Label492(*Form)->text().toStdString();
  EXPECT_EQ(Form->HomeLocation.HomeLocationText.toStdString(),
            (place + ", DST: Inactive").toStdString());
  for (QLabel *caption : {PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel319"),
                          PageControl<QLabel>(*Form, TForm1::PlanetsPage, "Label11")})
    EXPECT_EQ(caption->text().toStdString(), (place + ", DST: Inactive").toStdString());
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::PlanetsPage, "Label12")->text().toStdString(),
            "Wednesday, 25 December 2024 at 09:30");
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2024, 12, 25));
  // The Location page shows the home's record: coordinates, zone and the British rule.
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::LocationPage, "CountryEdit")->text().toStdString(),
      "United Kingdom");
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::LocationPage, "LatitudeEdit")->text().toStdString(),
      "51.51");
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::LocationPage, "BearingNSEdit")->text().toStdString(),
      "N");
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::LocationPage, "LongitudeEdit")->text().toStdString(),
      "0.13");
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::LocationPage, "BearingWEEdit")->text().toStdString(),
      "W");
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::LocationPage, "TimeZoneEdit")->text(),
            PageControl<QComboBox>(*Form, TForm1::LocationPage, "TimeZoneCombo")->currentText());
  EXPECT_TRUE(PageControl<QLineEdit>(*Form, TForm1::LocationPage, "TimeZoneEdit")
                  ->text()
                  .contains("+00.00"))
      << PageControl<QLineEdit>(*Form, TForm1::LocationPage, "TimeZoneEdit")->text().toStdString();
  for (QComboBox *day : {PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTStartDayCombo"),
                         PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTEndDayCombo")})
    EXPECT_EQ(day->currentText().toStdString(), "Last");
  for (QComboBox *weekday :
       {PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTStartWeekCombo"),
        PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTEndWeekCombo")})
    EXPECT_EQ(weekday->currentIndex(), 6) << "Sunday";
  EXPECT_EQ(
      PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTStartMonthCombo")->currentIndex(), 2)
      << "March";
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTEndMonthCombo")->currentIndex(),
            9)
      << "October";
  EXPECT_EQ(Label374(*Form)->text().toStdString(),
            "Event - Christmas Day: Wed, 25 Dec, 2024; Saint: Anastasia of Sirmium");
  EXPECT_EQ(Label279(*Form)->text().toStdString(),
            "Next event in 1 day >> Boxing Day: Thu, 26 Dec, 2024");
  // "Show Quotes" is on as shipped: the random quotation of the start is the day's.
  EXPECT_FALSE(
      PageControl<QPlainTextEdit>(*Form, TForm1::OnThisDayPage, "Memo3")->toPlainText().isEmpty());
  EXPECT_EQ(Label109(*Form)->text(),
            '"' +
                PageControl<QPlainTextEdit>(*Form, TForm1::OnThisDayPage, "Memo3")
                    ->toPlainText()
                    .simplified() +
                '"');
  EXPECT_EQ(Label102(*Form)->text(),
            PageControl<QLineEdit>(*Form, TForm1::OnThisDayPage, "AuthorEdit")->text());
  // The day view's quotation is one line whatever the editor's line breaks.
  PageControl<QPlainTextEdit>(*Form, TForm1::OnThisDayPage, "Memo3")
      ->setPlainText("I saw a man pursuing the horizon;\nRound and round they sped.");
  Form->OnThisDay().ShowDayQuotation();
  EXPECT_EQ(Label109(*Form)->text().toStdString(),
            "\"I saw a man pursuing the horizon; Round and round they sped.\"");
  EXPECT_TRUE(PageControl<QPlainTextEdit>(*Form, TForm1::OnThisDayPage, "Memo1")
                  ->toPlainText()
                  .contains("Isaac Newton"));
  // The events scheme as shipped, and the start counted and stored.
  EXPECT_TRUE(Form->EventTable.SchemeFile.endsWith("Scheme601.TXT"));
  EXPECT_EQ(Form->StartCount, 10);
  EXPECT_EQ(
      TSettingsFile(Folder.Path() + "QZ600.INI").ReadInteger("Settings", "Times QZ Used: ", -1),
      10);
  EnsurePageBuilt(*Form, TForm1::AboutPage);
  EXPECT_EQ(
      PageControl<QLabel>(*Form, TForm1::AboutPage, "AboutStartCountLabel")->text().toStdString(),
      "10");
  // "Show at Startup" is on as shipped.
  EXPECT_TRUE(Form->isVisible());
}

TEST_F(CreationTest, WithShowAtStartupOffTheWindowStaysInTheTray) {
  NotTheFirstStart();
  SetKey("QZ600.INI", "Settings", "Show At Startup: ", "0");
  // A desktop with a tray: without one the window is always shown.
  TFakeTray tray;
  ASSERT_EQ(Create(), -1);
  EXPECT_FALSE(Form->isVisible());
}

struct StartCountCase {
  const char *Name;
  int Stored; // "Times QZ Used: " before the start
  TMsgResult Answer;
  const char *Message; // nullptr: no message
  int Page;            // the page shown after the answer, -1 when none is chosen
};

class StartCountMessage : public CreationTest,
                          public ::testing::WithParamInterface<StartCountCase> {};

TEST_P(StartCountMessage, ShowsItsMessageAndFollowsTheAnswer) {
  const StartCountCase &c = GetParam();
  SetKey("QZ600.INI", "Settings", "Times QZ Used: ", QString::number(c.Stored));
  SetKey("QZ600.INI", "Settings", "Show At Startup: ", "0");
  Dialogs.Answer(c.Answer);
  // The home's zone (London, the fixture's) agrees with the system's here; the other
  // case has its own test.
  ASSERT_EQ(Create(), -1);
  if (!c.Message) {
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    return;
  }
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(), c.Message);
  if (c.Page >= 0) {
    EXPECT_EQ(Form->PageControl1->currentIndex(), c.Page);
    EXPECT_TRUE(Form->isVisible());
  }
}

const StartCountCase kStartCounts[] = {
    {"First", 0, TMsgResult::Ok,
     "Veltrano 2008, v1.02 successfully installed!\rBuild 1, Monday 15th September 2008.", -1},
    {"SecondYes", 1, TMsgResult::Yes,
     "Remember to change your location to match your position on Earth!\rCurrent Location: "
     "London, United Kingdom [51.51° N, 0.13° W], TZ: +00.00, DST: Inactive\r\rDo you wish to "
     "check your home location?",
     TForm1::LocationPage},
    {"FifthYes", 4, TMsgResult::Yes,
     "Remember to change your events list to match your country!\rVeltrano defaults to Great "
     "Britain for events.\r\rDo you wish to change your event scheme?",
     TForm1::EventEditorPage},
    {"FifthNo", 4, TMsgResult::No,
     "Remember to change your events list to match your country!\rVeltrano defaults to Great "
     "Britain for events.\r\rDo you wish to change your event scheme?",
     -1},
    {"Third", 2, TMsgResult::Ok, nullptr, -1},
    {"Twentieth", 19, TMsgResult::Ok, nullptr, -1},
};

INSTANTIATE_TEST_SUITE_P(Starts, StartCountMessage, ::testing::ValuesIn(kStartCounts),
                         [](const ::testing::TestParamInfo<StartCountCase> &info) {
                           return std::string(info.param.Name);
                         });

// In another standard time, or in the same one without London's summer time (UTC,
// even in December), the second start says the zones differ.
TEST_F(CreationTest, SecondStartSaysWhenTheSystemZoneDiffersFromHome) {
  for (const char *pcZone : {"Asia/Tokyo", "UTC"}) {
    SCOPED_TRACE(pcZone);
    SetKey("QZ600.INI", "Settings", "Times QZ Used: ", "1");
    Dialogs.Shown.clear();
    Dialogs.Answer(TMsgResult::No);
    PcZone.Set(pcZone);
    Clock.Set(QDateTime(QDate(2026, 12, 14), QTime(5, 47), Qt::UTC).toLocalTime());
    ASSERT_EQ(Create(), -1);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Confirmation);
    EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith(
        "Your computer's time zone does not match your selected home time zone!\rCurrent "
        "Location: London, United Kingdom"))
        << Dialogs.Shown[0].Text.toStdString();
    // No was answered: the page stays the start page.
    EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::CalendarPage);
  }
}

// An events scheme number that names none of the ten files gives the first
// scheme; the start goes on without a message.
TEST_F(CreationTest, SchemeNumberOutsideTheTenFallsBackToTheFirst) {
  NotTheFirstStart();
  for (const char *chosen : {"0", "11", "-3"}) {
    SCOPED_TRACE(chosen);
    SetKey("Data\\SCHEMES.INI", "Location", "Scheme Chosen: ", chosen);
    ASSERT_EQ(Create(), -1);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(Form->SchemeChosen, 1);
    EXPECT_TRUE(Form->EventTable.SchemeFile.endsWith("Data\\Scheme601.TXT"));
    EXPECT_GT(Form->EventTable.Count, 0);
  }
}

// Today's On This Day file is needed; on a later start nothing makes it again.
TEST_F(CreationTest, MissingOnThisDayFileOfTodayEndsTheStart) {
  NotTheFirstStart();
  Remove("On This Day\\061 - 091 March\\062MAR02.TXT");
  EXPECT_EQ(Create(), 1);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(
      Dialogs.Shown[0].Text.toStdString(),
      MissingFileMessage(Folder.Path() + "On This Day/061 - 091 March/062MAR02.TXT").toStdString());
}

struct ReportCase {
  int Stored;
  const char *Pressed; // the report button pressed afterwards
  int Chosen;          // FavouriteReport afterwards
};

TEST_F(CreationTest, StoredReportIsSelectedWithItsButtonPressed) {
  NotTheFirstStart();
  // A number that selects nothing leaves the page's first report pressed, as the
  // page is made.
  const ReportCase cases[] = {{1, "SpeedButton28", 1},   {15, "SpeedButton12", 15},
                              {23, "SpeedButton24", 23}, {12, "SpeedButton28", 12},
                              {0, "SpeedButton28", 0},   {24, "SpeedButton28", 24}};
  for (const ReportCase &c : cases) {
    SCOPED_TRACE(c.Stored);
    SetKey("QZ2003.INI", "Prefs 2003", "Favourite Report: ", QString::number(c.Stored));
    ASSERT_EQ(Create(), -1);
    EXPECT_EQ(Form->FavouriteReport, c.Chosen);
    for (QToolButton *button :
         {PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton28"),
          PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton12"),
          PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton24")})
      EXPECT_EQ(button->isChecked(), button->objectName() == QLatin1String(c.Pressed));
  }
}

TEST_F(CreationTest, LowerPanelFollowsTheStoredMode) {
  NotTheFirstStart();
  SetKey("QZ2003.INI", "Prefs 2003", "Mini Calendar: ", "2");
  ASSERT_EQ(Create(), -1);
  Form->show();
  EXPECT_TRUE(Panel17(*Form)->isVisible());
  EXPECT_FALSE(Panel19(*Form)->isVisible());
  EXPECT_EQ(Panel17(*Form)->pos(), QPoint(285, 246));
  EXPECT_TRUE(ToolButton57(*Form)->isChecked());
  Form.reset();
  SetKey("QZ2003.INI", "Prefs 2003", "Mini Calendar: ", "0");
  ASSERT_EQ(Create(), -1);
  Form->show();
  EXPECT_FALSE(Panel17(*Form)->isVisible());
  EXPECT_TRUE(Panel19(*Form)->isVisible());
  EXPECT_TRUE(ToolButton56(*Form)->isChecked());
}

TEST_F(CreationTest, UpgradeStageRunsOnceAndSaysSo) {
  NotTheFirstStart();
  SetKey("QZ2002.INI", "Upgrade", "Stage: ", "1");
  ASSERT_EQ(Create(), -1);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(),
            "Upgrade to Veltrano 2008, v1.02 successful.\rBuild 1, Monday 15th September 2008.");
  EXPECT_EQ(TSettingsFile(Folder.Path() + "QZ2002.INI").ReadInteger("Upgrade", "Stage: ", -1), 0);
  const TKeyStore machine(TRegRoot::LocalMachine);
  EXPECT_EQ(machine
                .ReadString("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veltrano",
                            "DisplayName")
                .value_or("")
                .toStdString(),
            "Veltrano 2008");
  EXPECT_EQ(machine.ReadString("Software\\Veltrano", "Version").value_or("").toStdString(),
            "v1.02");
  // The next start is an ordinary one.
  Dialogs.Shown.clear();
  Form.reset();
  ASSERT_EQ(Create(), -1);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(CreationTest, NewerReleaseInTheNewsFileShowsTheNotice) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  EnsurePageBuilt(*Form, TForm1::HelpPage);
  EXPECT_TRUE(PageControl<QFrame>(*Form, TForm1::HelpPage, "HelpNewsFrame")->isHidden());
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::HelpPage, "HelpVersionLabel")
                ->text()
                .left(17)
                .toStdString(),
            "v1.02 (Build 1), ");
  Form.reset();
  SetKey("news2008.ini", "Latest", "Version", "1.10");
  SetKey("news2008.ini", "Latest", "Build", "3");
  SetKey("news2008.ini", "Latest", "Date", "1st May 2009");
  ASSERT_EQ(Create(), -1);
  EnsurePageBuilt(*Form, TForm1::HelpPage);
  EXPECT_FALSE(PageControl<QFrame>(*Form, TForm1::HelpPage, "HelpNewsFrame")->isHidden());
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::HelpPage, "HelpNewsLabel")->text().toStdString(),
            "New version of Veltrano ready for download - v1.10 (Build 3), 1st May 2009");
}

TEST(CreationSteps, NewerVersionComparesAsText) {
  struct Case {
    const char *Version, *Build;
    bool Newer;
  };
  const Case cases[] = {{"1.02", "1", false}, {"1.02", "2", true},  {"1.03", "0", true},
                        {"1.10", "1", true},  {"1.1", "0", true},   {"1.01", "9", false},
                        {"", "", false},      {"1.02", "10", true}, {"1.010", "9", false}};
  for (const Case &c : cases)
    EXPECT_EQ(Creation::NewerVersionAnnounced(c.Version, c.Build), c.Newer)
        << c.Version << " build " << c.Build;
}

TEST_F(CreationTest, RunLogIsSwitchedOffForTheNextStart) {
  NotTheFirstStart();
  ASSERT_TRUE(
      TKeyStore(TRegRoot::LocalMachine).WriteString("Software\\Windows Programs", "CRCW", "1"));
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(TKeyStore(TRegRoot::LocalMachine)
                .ReadString("Software\\Windows Programs", "CRCW")
                .value_or("")
                .toStdString(),
            "0");
}

// The hard-disk backup of every 21st start, with "Automatic Backups" on so that it
// asks nothing: the stamp of the backup appears on the 21st and 42nd start only.
TEST_F(CreationTest, EveryTwentyFirstStartBacksTheDataUp) {
  SetKey("QZ2006.INI", "Auto Backups", "Automatic:", "1");
  const QString stamp = WindowsFolder(Folder.Path()) + "QZ2003 BACKUP/DATA.INI";
  for (const int stored : {19, 20, 41}) {
    SCOPED_TRACE(stored);
    QFile::remove(stamp);
    SetKey("QZ600.INI", "Settings", "Times QZ Used: ", QString::number(stored));
    ASSERT_EQ(Create(), -1);
    const bool backup = (stored + 1) % 21 == 0;
    EXPECT_EQ(QFile::exists(stamp), backup);
    EXPECT_EQ(TSettingsFile(stamp).ReadString("Data Backup", "Date: ", QString()).isEmpty(),
              !backup);
    EXPECT_TRUE(Form->Form5 == nullptr || Form->Form5->isHidden());
  }
}

// Without "Automatic Backups" the 21st start asks first; declined, nothing is
// written.
TEST_F(CreationTest, TwentyFirstStartAsksBeforeTheBackup) {
  SetKey("QZ600.INI", "Settings", "Times QZ Used: ", "20");
  Dialogs.Answer(TMsgResult::Cancel);
  ASSERT_EQ(Create(), -1);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(),
            "No backup of Veltrano data found on hard-disk!\rClick the OK button to backup your "
            "Veltrano data.");
  EXPECT_TRUE(TSettingsFile(WindowsFolder(Folder.Path()) + "QZ2003 BACKUP/DATA.INI")
                  .ReadString("Data Backup", "Date: ", QString())
                  .isEmpty());
}

// The Sundial globe starts on the home (3D) or on the flat world map (2D); the
// whole-world view puts a flat map back on longitude 0.
TEST_F(CreationTest, SundialGlobeAndSlidersStartFromTheStoredChoices) {
  NotTheFirstStart();
  Clock.Set(QDateTime(QDate(2024, 2, 3), QTime(13, 45, 0)));
  struct Case {
    const char *ThreeD, *Map;
    const char *Projection;
    double Longitude, Latitude;
  };
  const Case cases[] = {{"1", "0", "TSphericalPrj", -0.13, 51.51},
                        {"0", "0", "TMercatorPrj", -0.13, 16},
                        {"0", "10", "TMercatorPrj", 0, 16}};
  SetKey("CONTRAST.INI", "Contrast", "Events Contrast: ", "-40");
  SetKey("CONTRAST.INI", "Contrast", "Moon Contrast: ", "25");
  SetKey("CONTRAST.INI", "Contrast", "Astronomy Contrast: ", "60");
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.ThreeD) + " " + c.Map);
    SetKey("QZ2005.INI", "Sundial", "3D:", c.ThreeD);
    SetKey("QZ2005.INI", "Sundial", "Chosen Map:", c.Map);
    ASSERT_EQ(Create(), -1);
    const TGlobeProjection &p =
        PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->Projection();
    EXPECT_EQ(p.ProjectionClass().toStdString(), c.Projection);
    // The centre is a whole pixel of the view: within half a pixel of the place.
    const double halfPixel = 0.5 / (double(p.ScaleFactor) * 5'400'000);
    EXPECT_NEAR(double(p.CenterLongitude()), c.Longitude, halfPixel);
    EXPECT_NEAR(double(p.CenterLatitude()), c.Latitude, halfPixel);
    EXPECT_EQ(PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton22")->isChecked(),
              *c.ThreeD == '1');
    EXPECT_EQ(MenuItemOf(*Form, "PopupMenu3", "World1")->isChecked(), QString(c.Map) == "10");
    // The sunlight controls: minutes of the day, days since 1 January.
    EXPECT_EQ(PageControl<QScrollBar>(*Form, TForm1::SunDialPage, "sbtime")->value(), 13 * 60 + 45);
    EXPECT_EQ(PageControl<QScrollBar>(*Form, TForm1::SunDialPage, "sbdate")->value(), 33);
    EXPECT_EQ(TrackBar1(*Form)->value(), -40);
    EXPECT_EQ(PageControl<QSlider>(*Form, TForm1::MoonPage, "TrackBar3")->value(), 25);
    EXPECT_EQ(PageControl<QSlider>(*Form, TForm1::AstronomyPage, "TrackBar4")->value(), 60);
  }
}

// With the Daily Diary as the stored lower panel, the first view shows today's
// entry: slot 166 of 2005 (15 June) is line (166 - 1) * 10 + 5 + 1 of the ten-year
// file.
TEST_F(CreationTest, FirstViewShowsTodaysDiaryEntry) {
  NotTheFirstStart();
  Clock.Set(QDateTime(QDate(2005, 6, 15), QTime(10, 0, 0)));
  SetKey("QZ2003.INI", "Prefs 2003", "Mini Calendar: ", "3");
  QStringList lines(3660);
  lines[1655] = "Dentist at ten";
  QFile diary(Folder.FilePath("Data/DIARY.TXT"));
  ASSERT_TRUE(diary.open(QIODevice::WriteOnly));
  diary.write(lines.join("\r\n").toLatin1() + "\r\n");
  diary.close();
  ASSERT_EQ(Create(), -1);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(Form->CalendarPanelMode, 3);
  EXPECT_EQ(TransMemo2(*Form)->toPlainText().toStdString(), "Dentist at ten");
}

// A home in another zone than the PC's: every clock takes the instant from the
// PC's UTC and shows it on the home's clock, so the world clocks read each place's
// true hour (London 04:52 at 04:52 UTC with home Paris, not the PC's 04:52 less
// Paris's hour), in winter and in summer.
TEST_F(CreationTest, HomeInAnotherZoneThanThePcRunsOnTheHomesClock) {
  struct Case {
    QDate Date;
    const char *Paris, *London, *Tokyo;
    int ParisMinutes;
  } const cases[] = {
      {QDate(2024, 12, 10), "05:52", "04:52", "13:52", 5 * 60 + 52},
      {QDate(2024, 7, 10), "06:52", "05:52", "13:52", 6 * 60 + 52},
  };
  PcZone.Set("UTC");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
    Form.reset();
    NotTheFirstStart();
    SetKey("Data/SCHEMES.INI", "Location", "Location Code: ", "5");
    SetKey("Data/SCHEMES.INI", "Location", "Mem Location: ", "6");
    const QDateTime utc(c.Date, QTime(4, 52, 0), Qt::UTC);
    Clock.Set(utc);
    ASSERT_EQ(Create(), -1);
    ASSERT_EQ(FavouriteControls(*Form, 6).City->text().left(5), "Paris");
    struct Place {
      int Favourite;
      const char *Time;
    } const places[] = {{6, c.Paris}, {2, c.London}, {8, c.Tokyo}};
    for (const Place &p : places) {
      const TFavouriteControls controls = FavouriteControls(*Form, p.Favourite);
      EXPECT_EQ(controls.ClocksTime->text(), p.Time) << p.Favourite;
      EXPECT_TRUE(controls.SundialTime->text().endsWith(p.Time))
          << controls.SundialTime->text().toStdString();
    }
    // The tick's own clock and the Sundial read the home's hour too.
    EXPECT_TRUE(Label489(*Form)->text().contains(c.Paris)) << Label489(*Form)->text().toStdString();
    EXPECT_TRUE(
        PageControl<QLabel>(*Form, TForm1::SunDialPage, "Datetime77")->text().contains(c.Paris))
        << PageControl<QLabel>(*Form, TForm1::SunDialPage, "Datetime77")->text().toStdString();
    EXPECT_EQ(PageControl<QScrollBar>(*Form, TForm1::SunDialPage, "sbtime")->value(),
              c.ParisMinutes);
    // The Sundial's sun stands where it stands at the true instant.
    Form->Sundial().sbtimeChange();
    EXPECT_NEAR(Form->Sundial().PredictionUtcDays(), DateTimeToDays(utc), 1.0 / 1440);
  }
}

// The PC in the home's zone keeps the PC's own clock, as before.
TEST_F(CreationTest, HomeInThePcsZoneRunsOnThePcsClock) {
  PcZone.Set("Europe/Paris");
  NotTheFirstStart();
  SetKey("Data/SCHEMES.INI", "Location", "Location Code: ", "5");
  SetKey("Data/SCHEMES.INI", "Location", "Mem Location: ", "6");
  Clock.Set(QDateTime(QDate(2024, 12, 10), QTime(5, 52, 0)));
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(FavouriteControls(*Form, 6).ClocksTime->text(), "05:52");
  EXPECT_EQ(FavouriteControls(*Form, 2).ClocksTime->text(), "04:52");
}
