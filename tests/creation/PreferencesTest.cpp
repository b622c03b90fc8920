/*
 * Checks that preferences written into the test folder's settings files before the main window is
 * created reach the form's fields and its page controls. Each SettingCase lists keys to set or
 * delete and a check; one parameterised test runs each case by its index in Cases(), builds every
 * page, then runs the check. Other tests cover the optional sounds offered in the chime lists, the
 * options and desk clock stages called again on a created form, and the zone map's saved place
 * through the enlarge button.
 */
#include "CreationFixture.h"
#include "calendar/OnThisDayPage.h"
#include "tools/ToolMenus.h"
#include "ui/CatalogPage.h"
#include "worldtime/LocationPage.h"

#include "app/PagesOnFirstVisit.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "organiser/EventEditorPage.h"
#include "printing/ReportsPage.h"
#include "support/CalendarPageControls.h"
#include "support/OptionsPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "ui/components/fxComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>

#include <functional>

using namespace CalendarControls;
using namespace OptionsControls;
using namespace EventEditorControls;

namespace {

// One entry of one settings file; the key text keeps its trailing separator as written here, such
// as "Hours: " or "X:", so the spelling must match exactly.
struct Key {
  const char *File, *Section, *Key, *Value; // Value nullptr: remove the key
};

// One preference of each stage, or an edge of its rule, and where it must arrive.
struct SettingCase {
  // Becomes the gtest name of the instance, so it must stay unique across the list and use only
  // letters, digits and underscores.
  const char *Name;
  // Applied in list order before the form is created.
  std::vector<Key> Keys;
  // Runs after every page has been built, so it may read the controls of any page.
  std::function<void(TForm1 &)> Check;
};

// A function-local static, so the instantiation's range and name generator, which run while tests
// register, and the test body all read one list built on first use.
const std::vector<SettingCase> &Cases() {
  static const std::vector<SettingCase> cases = {
      {"MainSettings",
       {{"QZ600.INI", "Settings", "Distance Type: ", "2"},
        {"QZ600.INI", "Settings", "Twilight Type: ", "1"},
        {"QZ600.INI", "Settings", "24 Hour Clock: ", "0"},
        {"QZ600.INI", "Settings", "Sunday Monday: ", "2"},
        {"QZ600.INI", "Settings", "Always On Top: ", "1"},
        {"QZ600.INI", "Settings", "Disable Sundial: ", "1"}},
       [](TForm1 &f) {
         // The stored 2 reaches both the setting and the combo box's index, with no offset between
         // them.
         EXPECT_EQ(f.Settings().DistanceUnit(), 2);
         EXPECT_EQ(DistanceBox(f)->currentIndex(), 2);
         EXPECT_EQ(f.TwilightKind, 1);
         EXPECT_EQ(TwilightBox(f)->currentIndex(), 1);
         EXPECT_FALSE(f.Settings().Use24HourClock());
         EXPECT_TRUE(f.Settings().WeekStartsSunday()); // a flag stored as 2 reads as true
         EXPECT_TRUE(f.AlwaysOnTop);
         EXPECT_TRUE(f.SundialDisabled);
         EXPECT_TRUE(CheckBox13(f)->isChecked());
       }},
      {"SchemesFileOverridesTheLocationNumbers",
       {{"QZ600.INI", "Settings", "Mem Location: ", "3"},
        {"Data\\SCHEMES.INI", "Location", "Mem Location: ", "5"},
        {"QZ600.INI", "Settings", "Continent: ", "4"},
        {"Data\\SCHEMES.INI", "Location", "Continent: ", nullptr}},
       [](TForm1 &f) {
         // SCHEMES.INI's 5 wins over QZ600.INI's 3; with Continent deleted from SCHEMES.INI,
         // QZ600.INI's 4 is the value that arrives.
         EXPECT_EQ(f.HomeLocation.MemLocation, 5);
         EXPECT_EQ(f.HomeLocation.Continent, 4);
       }},
      {"NaturePackIsClamped",
       {{"QZ600.INI", "Settings", "Wallpapers By: ", "7"}},
       [](TForm1 &f) {
         // A stored 7 is clamped to 3, and the catalog's caption follows the clamped value, not
         // the stored one.
         EXPECT_EQ(f.NaturePack, 3);
         EXPECT_EQ(f.Catalog().PackCaption().toStdString(), "Nature 3");
       }},
      {"PageIndexNineStartsOnTheCalendar",
       {{"QZ600.INI", "Settings", "Page Index: ", "9"}},
       [](TForm1 &f) {
         // A stored 9 gives start page 0, and the tab widget opens on the calendar.
         EXPECT_EQ(f.StartPage, 0);
         EXPECT_EQ(f.PageControl1->currentIndex(), 0);
       }},
      {"StartPageAndHexNumbers",
       {{"QZ600.INI", "Settings", "Page Index: ", "0x10"}},
       [](TForm1 &f) {
         // "0x10" is read as hexadecimal: 16, on the field, the tab widget and the page selector
         // alike.
         EXPECT_EQ(f.StartPage, 16);
         EXPECT_EQ(f.PageControl1->currentIndex(), 16);
         EXPECT_EQ(PageSelector(f)->currentIndex(), 16);
       }},
      {"DaylightTypeOneReadsAsAutomatic",
       {{"QZ600.INI", "Settings", "Daylight Type: ", "1"}},
       [](TForm1 &f) {
         // A stored 1 reads as 0, and the combo shows index 0.
         EXPECT_EQ(f.HomeLocation.DaylightType, 0);
         EXPECT_EQ(DaylightCombo(f)->currentIndex(), 0);
       }},
      {"SundialBrightnessDefaultsTo128",
       {{"QZ2004.INI", "Contrast", "Sundial Brightness: ", nullptr}},
       [](TForm1 &f) {
         // With the key deleted, 128 is used and the slider shows it.
         EXPECT_EQ(f.SundialBrightness, 128);
         EXPECT_EQ(PageControl<QSlider>(f, TForm1::SunDialPage, "TrackBar2")->value(), 128);
       }},
      {"Changeover1752",
       {{"QZ2004.INI", "Julian Calendar", "AD1752: ", "1"},
        {"QZ2004.INI", "Cursor", "Cursor Position: ", "1"}},
       [](TForm1 &f) {
         // With both keys set, the mini view opens on month 9 of 1752, and the sundial page shows
         // ToolButton49 down and the Compass label not hidden.
         EXPECT_EQ(f.Changeover1752, 1);
         EXPECT_TRUE(CheckBox22(f)->isChecked());
         EXPECT_EQ(f.MiniViewMonth, 9);
         EXPECT_EQ(f.MiniViewYear, 1752);
         EXPECT_TRUE(PageControl<QToolButton>(f, TForm1::SunDialPage, "ToolButton49")->isChecked());
         EXPECT_FALSE(PageControl<QLabel>(f, TForm1::SunDialPage, "Compass")->isHidden());
       }},
      {"AlarmSlots",
       {{"QZ2004.INI", "Alarm Clock 2", "Hours: ", "7"},
        {"QZ2004.INI", "Alarm Clock 2", "Note: ", "Dentist"},
        {"QZ2004.INI", "Alarm Clock 2", "Alarm On: ", "1"}},
       [](TForm1 &f) {
         // The section "Alarm Clock 2" fills slot index 2 of the alarm slots.
         EXPECT_EQ(f.AlarmSlots[2].Hours, 7);
         EXPECT_EQ(f.AlarmSlots[2].Note.toStdString(), "Dentist");
         EXPECT_TRUE(f.AlarmSlots[2].AlarmOn);
       }},
      {"LocationPageKeys",
       {{"QZ2005.INI", "Location", "Show Time Zone Map:", "1"},
        {"QZ2005.INI", "Location", "X:", "-40"},
        {"QZ2005.INI", "Location", "Y:", "-12"},
        {"QZ2005.INI", "Location", "DMS:", "1"},
        {"QZ2005.INI", "Location", "3D:", "1"}},
       [](TForm1 &f) {
         // Showing the time zone map hides the globe and both buttons, and the map lies at the
         // stored X and Y; the reset offset takes the same point.
         EXPECT_TRUE(
             PageControl<QToolButton>(f, TForm1::LocationPage, "ToolButton46")->isChecked());
         EXPECT_TRUE(PageControl<TGlobe4>(f, TForm1::LocationPage, "Globe42")->isHidden());
         EXPECT_TRUE(PageControl<QPushButton>(f, TForm1::LocationPage, "BitBtn40")->isHidden());
         EXPECT_TRUE(PageControl<QPushButton>(f, TForm1::LocationPage, "BitBtn41")->isHidden());
         EXPECT_EQ(PageControl<QLabel>(f, TForm1::LocationPage, "Image7")->pos(), QPoint(-40, -12));
         EXPECT_EQ(f.ZoneMapResetOffset, QPoint(-40, -12));
         EXPECT_TRUE(f.Settings().ShowDegreesMinutes());
         EXPECT_TRUE(DMS_CheckBox(f)->isChecked());
         EXPECT_TRUE(
             PageControl<QToolButton>(f, TForm1::LocationPage, "ToolButton39")->isChecked());
       }},
      {"FontSchemeInUse",
       {{"QZ600.INI", "Fonts", "Font Size: 12", "9"},
        {"QZ600.INI", "Fonts", "Font Name: 11", "DejaVu Sans"},
        {"QZ600.INI", "Fonts", "Font Size: 11", "11"},
        {"QZ600.INI", "Colours", "Top Back: 11", "255"}},
       [](TForm1 &f) {
         // Font keys ending in 11 are the scheme in use; the stored colour 255 shows as pure red
         // on the panel.
         EXPECT_EQ(fxFontBox(f)->FontName().toStdString(), "DejaVu Sans");
         EXPECT_EQ(UpDown4(f)->value(), 11);
         EXPECT_EQ(Panel14(f)->palette().color(QPalette::Window), QColor(255, 0, 0));
         // Scheme 11 is the one in use, never an entry of the scheme list.
         for (int i = 0; i < ComboBox3(f)->count(); ++i)
           EXPECT_NE(ComboBox3(f)->itemText(i).toStdString(), "DejaVu Sans (11)");
       }},
      {"HoroscopeAndSchemeNames",
       {{"QZ2002.INI", "Horoscope", "Starsign: ", "7"},
        {"Data\\SCHEMES.INI", "Location", "Scheme Count: ", "2"},
        {"Data\\SCHEMES.INI", "Events", "Scheme Name: 2", "Holidays"}},
       [](TForm1 &f) {
         // Starsign 7 selects list index 7; "Scheme Name: 2" names the second of the two entries,
         // index 1, so names count from 1.
         EXPECT_EQ(f.StarSignChoice, 7);
         EXPECT_EQ(HoroscopeList(f)->currentIndex(), 7);
         ASSERT_EQ(SchemeBox(f)->count(), 2);
         EXPECT_EQ(SchemeBox(f)->itemText(1).toStdString(), "Holidays");
       }},
      {"SchemeCountFromADamagedFileIsBounded",
       {{"Data\\SCHEMES.INI", "Location", "Scheme Count: ", "2000000000"}},
       [](TForm1 &f) { EXPECT_EQ(SchemeBox(f)->count(), 10); }},
      {"WebLinksAndSupportQuery",
       {{"news2008.ini", "Web", "Nasa", "https://example.org/nasa"},
        {"news2008.ini", "Web", "Query", "help@example.org"}},
       [](TForm1 &f) {
         // The stored Query address reaches both the contact button's tooltip and the Help526
         // label's text.
         EXPECT_EQ(f.WebLinks.value("Nasa").toStdString(), "https://example.org/nasa");
         EXPECT_EQ(PageControl<QPushButton>(f, TForm1::HelpPage, "ContactButton")
                       ->toolTip()
                       .toStdString(),
                   "help@example.org");
         EXPECT_EQ(PageControl<QLabel>(f, TForm1::HelpPage, "Help526")->text().toStdString(),
                   "Support E-Mail: help@example.org; Last Backup: Not Known");
       }},
      {"PrintSettingsAndResolution",
       {{"QZ2003.INI", "Print Preview", "X Offset 1:", "1.5"},
        {"QZ2003.INI", "Print Preview", "X Offset 10:", "2.25"},
        {"QZ2006.INI", "Print Selection", "Italic 10:", "1"},
        {"QZ2003.INI", "Print Preview", "DPI:", "360"}},
       [](TForm1 &f) {
         // Report 10's entries come from two files, its offset from QZ2003.INI and its italic flag
         // from QZ2006.INI; the XOffset edit shows report 1's 1.5.
         EXPECT_EQ(f.ReportPrintSettings[10].XOffset.toStdString(), "2.25");
         EXPECT_TRUE(f.ReportPrintSettings[10].Italic);
         EXPECT_EQ(PageControl<QLineEdit>(f, TForm1::ReportsPage, "XOffset")->text().toStdString(),
                   "1.5");
         EXPECT_TRUE(PageControl<QRadioButton>(f, TForm1::ReportsPage, "DPIBut2")->isChecked());
         EXPECT_EQ(PageControl<QLabel>(f, TForm1::ReportsPage, "Label260")->text().toStdString(),
                   "Example Font!");
       }},
      {"StatisticsImpossibleDateKeepsDayZero",
       {{"QZ600.INI", "Statistics", "Current Date ", "0"},
        {"QZ600.INI", "Statistics", "Chosen Date ", "31/02/2008"}},
       [](TForm1 &f) {
         // 31 February does not exist, so the chosen date keeps the day-zero value of 30 December
         // 1899 rather than being moved to a nearby day.
         EXPECT_FALSE(f.StatsFromToday);
         EXPECT_EQ(f.StatsChosenDate, QDate(1899, 12, 30));
         EXPECT_TRUE(CurrentDateButton2(f)->isChecked());
       }},
      {"ChimeUserSoundEnablesNew",
       {{"QZ600.INI", "Chimes", "Chime ", "3"}},
       [](TForm1 &f) {
         // Choice 3 enables the sound button; the next case shows that choice 1 leaves it
         // disabled.
         EXPECT_EQ(f.ChimeChoice, 3);
         EXPECT_EQ(ChimeComboBox(f)->currentIndex(), 3);
         EXPECT_TRUE(SoundButton(f)->isEnabled());
       }},
      {"OtherChimeLeavesNewDisabled",
       {{"QZ600.INI", "Chimes", "Chime ", "1"}},
       [](TForm1 &f) { EXPECT_FALSE(SoundButton(f)->isEnabled()); }},
      {"Brightness",
       {{"CONTRAST.INI", "Contrast", "AutoBrightness: ", "1"},
        {"CONTRAST.INI", "Contrast", "Events Contrast: ", "-30"}},
       [](TForm1 &f) {
         // The stored -30 arrives unchanged, so negative brightness values are kept.
         EXPECT_TRUE(f.ShowBrightnessControls);
         EXPECT_EQ(f.EventsBrightness, -30);
       }},
      {"AtomicClockAndBackups",
       {{"QZ2006.INI", "Atomic Clock", "Synchro:", "1"},
        {"QZ2006.INI", "Auto Backups", "Automatic:", "1"}},
       [](TForm1 &f) {
         // Each flag reaches both the form's field and its check box.
         EXPECT_TRUE(f.ClockSyncEnabled);
         EXPECT_TRUE(SynchCheckBox(f)->isChecked());
         EXPECT_TRUE(f.AutoBackups);
         EXPECT_TRUE(AutoBackCheckBox(f)->isChecked());
       }},
      {"StoredOptionBoxes",
       {{"QZ600.INI", "Settings", "Hide Icons: ", "1"},
        {"QZ600.INI", "Settings", "Run At Startup: ", "1"},
        {"QZ600.INI", "Settings", "Show At Startup: ", "0"}},
       [](TForm1 &f) {
         // Hiding the icons also turns the window menu item's text into the opposite action, "Show
         // Desktop Icons"; a stored 0 leaves CheckBox3 unchecked.
         EXPECT_TRUE(CheckBox1(f)->isChecked());
         EXPECT_TRUE(f.HideDesktopIcons);
         EXPECT_EQ(WindowMenuItem(f, "HideDesktopIcons1")->text().toStdString(),
                   "Show Desktop Icons");
         EXPECT_TRUE(CheckBox4(f)->isChecked());
         EXPECT_FALSE(CheckBox3(f)->isChecked());
       }},
  };
  return cases;
}

// The parameter is an index into Cases(), not the case itself.
class SettingsReachTheState : public CreationTest,
                              public ::testing::WithParamInterface<std::size_t> {};

} // namespace

TEST_P(SettingsReachTheState, AfterTheCreation) {
  const SettingCase &c = Cases()[GetParam()];
  NotTheFirstStart();
  // A null Value deletes the key, so a case can test the default used when the key is absent.
  for (const Key &k : c.Keys) {
    if (k.Value)
      SetKey(k.File, k.Section, k.Key, k.Value);
    else
      DeleteKey(k.File, k.Section, k.Key);
  }
  // Create() gives -1 when the start goes on; a start that ends gives 1.
  ASSERT_EQ(Create(), -1);
  // A stored value that is out of range must be absorbed without any message box.
  EXPECT_EQ(Dialogs.Shown.size(), 0);
  // Some pages are built only on their first visit; building them all first lets each check read
  // any page's controls.
  EnsureAllPagesBuilt(*Form);
  c.Check(*Form);
}

// Runs one instance for each index from 0 up to, not including, the list's size, named by the
// case's Name.
INSTANTIATE_TEST_SUITE_P(Stages, SettingsReachTheState,
                         ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                           return std::string(Cases()[info.param].Name);
                         });

// With GRANDFATHER.WAV removed, the chime list still has at least six entries and "Big Ben" stays
// at index 5, and the alarm list keeps "Alarm" at index 4.
TEST_F(CreationTest, OptionalSoundsAreOfferedWhenPresent) {
  // The shipped folder has every optional sound; one of them goes.
  Remove("Sounds\\GRANDFATHER.WAV");
  ASSERT_EQ(Create(), -1);
  ASSERT_GE(ChimeComboBox(*Form)->count(), 6);
  EXPECT_EQ(ChimeComboBox(*Form)->itemText(5).toStdString(), "Big Ben");
  EXPECT_EQ(ComboBox9(*Form)->itemText(4).toStdString(), "Alarm");
}

TEST_F(CreationTest, OptionsStageSetsThePageFromPrefs2003AndTheAlarmPanel) {
  SetKey("QZ2003.INI", "Prefs 2003", "Big Sundial: ", "1");
  SetKey("QZ2003.INI", "Prefs 2003", "Mini Calendar: ", "2");
  SetKey("QZ2003.INI", "Prefs 2003", "Auto-Detect News: ", "0");
  SetKey("QZ2003.INI", "Prefs 2003", "Hide Quote Editor: ", "1");
  SetKey("QZ2003.INI", "Prefs 2003", "Clock Face: ", "3");
  SetKey("QZ2003.INI", "Alarm Clock", "Sound: ", "2");
  SetKey("QZ2003.INI", "Alarm Clock", "Alarm On: ", "0");
  SetKey("QZ2003.INI", "Alarm Clock", "Alarm Date: ", "1");
  SetKey("QZ2003.INI", "Alarm Clock", "Day: ", "0"); // no real date
  SetKey("QZ2004.INI", "Zone", "Zone Map: ", "1");
  ASSERT_EQ(Create(), -1);
  // Runs the options stage again on the created form, after the keys above were written.
  Form->PreferencesOptionsStage();
  EXPECT_TRUE(Form->EnlargedSundial);
  EXPECT_TRUE(CheckBox14(*Form)->isChecked());
  EXPECT_EQ(Form->CalendarPanelMode, 2);
  EXPECT_EQ(MiniCalendarBox(*Form)->currentIndex(), 2);
  EXPECT_TRUE(Form->AutoDetectNews); // whatever is stored
  EXPECT_TRUE(PageControl<QFrame>(*Form, TForm1::OnThisDayPage, "QuotePanel")->isHidden());
  EXPECT_FALSE(PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "QuoteBut")->isChecked());
  EXPECT_EQ(ComboBox8(*Form)->currentIndex(), 3);
  EXPECT_EQ(Form->ClockFaceColour, 3);
  // Clock face 3 sets both the combo's index and the stored colour, and ToolButton59 is enabled.
  EXPECT_TRUE(ToolButton59(*Form)->isEnabled());
  // "Alarm On: " clear disables both pickers even with a box checked.
  EXPECT_TRUE(DateCheck(*Form)->isChecked());
  EXPECT_FALSE(DateTimePicker4(*Form)->isEnabled());
  EXPECT_FALSE(DateTimePicker5(*Form)->isEnabled());
  // Day 0 is no real date, so the date picker holds 2 March 2024 rather than a date built from day
  // 0.
  EXPECT_EQ(DateTimePicker4(*Form)->date(), QDate(2024, 3, 2));
  // "Zone Map: " set puts "Maximise Sundial" up.
  EXPECT_FALSE(PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton47")->isChecked());

  SetKey("QZCLOCK.INI", "Settings", "Opened: ", "1");
  SetKey("QZCLOCK.INI", "Settings", "Clock Size: ", "2");
  // Set beforehand so the check below shows that the desk clock stage clears it.
  Form->ForceRefresh = true;
  Form->PreferencesDeskClockStage();
  EXPECT_TRUE(Form->DeskClockOpened);
  EXPECT_EQ(Form->DeskClockSize, 2);
  EXPECT_FALSE(Form->ForceRefresh);
}

// The zone map's saved place is where the map lies: enlarging or shrinking the
// map, without a drag, must not move what Save Settings writes.
TEST_F(CreationTest, ZoneMapKeepsItsSavedPlaceThroughTheEnlargeButton) {
  NotTheFirstStart();
  SetKey("QZ2005.INI", "Location", "Show Time Zone Map:", "1");
  SetKey("QZ2005.INI", "Location", "X:", "-40");
  SetKey("QZ2005.INI", "Location", "Y:", "-12");
  ASSERT_EQ(Create(), -1);
  TLocationPage &page = Form->Location();
  QLabel *map = PageControl<QLabel>(*Form, TForm1::LocationPage, "Image7");
  ASSERT_TRUE(PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton46")->isChecked());
  for (const char *step : {"enlarged", "small again"}) {
    // Pressed twice: first to enlarge the map, then to make it small again; neither press may move
    // the map.
    page.BitBtn45Click();
    EXPECT_EQ(map->pos(), QPoint(-40, -12)) << step;
    // The coordinates that Save Settings writes must stay equal to where the map lies after each
    // press.
    EXPECT_EQ(QPoint(Form->ZoneMapX, Form->ZoneMapY), map->pos()) << step;
  }
}
