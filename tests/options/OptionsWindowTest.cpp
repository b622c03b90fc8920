// The Options page's general controls, "Save Settings" and the file operations
// window in the real main window, on a fresh program folder with a fixed clock.
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "app/Registry.h"
#include "app/TForm5.h"
#include "calendar/OnThisDayFiles.h"
#include "calendar/OnThisDayPage.h"
#include "globe/SundialPage.h"
#include "platform/Autostart.h"
#include "platform/Clock.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"
#include "support/PageControls.h"
#include "support/RecordingSound.h"
#include "support/ScriptedDialogs.h"
#include "support/SessionSeed.h"
#include "support/TempProgramFolder.h"
#include "tools/SystemServices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <gtest/gtest.h>

#include "support/OptionsPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "support/TestFiles.h"
#include "support/WindowFixture.h"

#include <map>
#include <memory>
#include <random>
#include <string>

using namespace OptionsControls;
using namespace EventsControls;

namespace {

// The sections of an INI text, each with its lines, in file order.
QMap<QString, QByteArray> Sections(const QByteArray &text) {
  // Lines are trimmed, so CRLF ends lose their "\r". Blank lines and lines before the first header
  // are dropped, and each kept line gets a "\n". A header seen twice starts its section again from
  // empty.
  QMap<QString, QByteArray> sections;
  QString current;
  for (const QByteArray &line : text.split('\n')) {
    const QByteArray bare = line.trimmed();
    if (bare.startsWith('[') && bare.endsWith(']')) {
      current = QString::fromLatin1(bare.mid(1, bare.size() - 2));
      sections[current] = QByteArray();
    } else if (!current.isEmpty() && !bare.isEmpty()) {
      sections[current] += bare + '\n';
    }
  }
  return sections;
}

class OptionsTest : public WindowFixture {
protected:
  // The clock is set before the base SetUp, so the creation already runs on 5 March 2008. Create
  // returning -1 means the creation did not end the program.
  void SetUp() override {
    // Wednesday 5 March 2008, 09:05:07.
    Clock.Set(QDateTime(QDate(2008, 3, 5), QTime(9, 5, 7)));
    WindowFixture::SetUp();
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    // What the creation showed is not under test here.
    Dialogs.Shown.clear();
    Dialogs.Unanswered = 0;
    Sound.Calls.clear();
  }

  // Appends the relative name directly to the program folder path, with no separator added, and
  // passes the result through ResolvePath. Every file read and expected path below uses this form.
  QString Real(const QString &relative) const { return ResolvePath(Folder.Path() + relative); }

  // A state in which every saved value differs from the shipped one, so that a
  // key written from the wrong variable shows.
  void SetFixtureState() {
    // Display choices go through the settings model's setters rather than form fields. Each home
    // field gets its own Update call.
    TForm1 &f = *Form;
    f.Settings().SetDistanceUnit(2);
    f.TwilightKind = 1;
    f.Settings().SetUse24HourClock(false);
    f.NaturePack = 3;
    f.Home().Update([](THomeLocation &h) { h.LocationCode = 17; });
    f.Home().Update([](THomeLocation &h) { h.Continent = 4; });
    f.Home().Update([](THomeLocation &h) { h.DaylightType = 2; });
    f.Home().Update([](THomeLocation &h) { h.MemLocation = 5; });
    f.Home().Update([](THomeLocation &h) { h.MemContinent = 6; });
    f.Settings().SetWeekStartsSunday(true);
    f.StartPage = 14;
    f.SchemeCount = 7;
    f.SchemeChosen = 3;
    f.SystemClockSetting = 9;
    f.AlwaysOnTop = true;
    f.HideDesktopIcons = true;
    f.HideTitleBar = true;
    f.RunAtStartup = true;
    f.StartCount = 42;
    f.ShowAtStartup = false;
    f.SundialDisabled = true;
    f.OneClickOpen = false;
    f.Settings().SetAutoCentre(false);
    f.WallpapersByText = "Autumn";
    f.EventsPictureFile = "/pictures/events.jpg";
    f.SunMoonPictureFile = "/pictures/sun.jpg";
    f.MoonPhasePictureFile = "/pictures/moon.jpg";
    f.StatsFromToday = true;
    f.StatsChosenDate = QDate(2008, 3, 5);
    f.ChimeChoice = 3;
    f.ChimeUserSound = "/sounds/bell.wav";
    f.StarSignChoice = 11;
    f.ShowSaints = true;
    f.EnlargedSundial = true;
    f.SolarEventCountdown = true;
    f.FullScreenBrowser = true;
    f.AutoDetectNews = false;
    f.NightDayIcon = true;
    f.CalendarPanelMode = 4;
    f.ClockFaceColour = 5;
    f.ClockHandsColour = 6;
    f.ClockShowDigits = true;
    f.ClockWhiteText = true;
    f.PromptOnRestart = true;
    f.ShowQuotations = false;
    f.HideQuoteEditor = true;
    f.RealTimeAstronomy = false;
    f.FavouriteContact = 8;
    f.FavouriteReport = 21;
    // Assigning a fresh TAlarmSlot first resets every field not set below.
    f.AlarmPanel = TAlarmSlot();
    f.AlarmPanel.Day = 5;
    f.AlarmPanel.Month = 3;
    f.AlarmPanel.Year = 2008;
    f.AlarmPanel.Hours = 7;
    f.AlarmPanel.Minutes = 30;
    f.AlarmPanel.Seconds = 15;
    f.AlarmPanel.Sound = 2;
    f.AlarmPanel.Path = "/sounds/alarm.wav";
    f.AlarmPanel.Note = "Wake up";
    f.AlarmPanel.AlarmOn = true;
    f.AlarmPanel.AlarmDate = false;
    f.AlarmPanel.AlarmTime = true;
    // Each slot's values come from its number, so a slot written to the wrong index shows. Slot 3,
    // for example, gives day 3, month 4, year 2023, 13:23:33 and sound 2. It is on (3 % 2 == 1),
    // has AlarmDate set (3 >= 3) and AlarmTime clear (3 > 2).
    for (int slot = 1; slot <= 4; ++slot) {
      TAlarmSlot &a = f.AlarmSlots[slot];
      a = TAlarmSlot();
      a.Day = quint16(slot);
      a.Month = quint16(slot + 1);
      a.Year = quint16(2020 + slot);
      a.Hours = quint16(10 + slot);
      a.Minutes = quint16(20 + slot);
      a.Seconds = quint16(30 + slot);
      a.Sound = quint16(slot - 1);
      a.Path = QString("/sounds/slot%1.wav").arg(slot);
      a.Note = QString("Note %1").arg(slot);
      a.AlarmOn = slot % 2 == 1;
      a.AlarmDate = slot >= 3;
      a.AlarmTime = slot <= 2;
    }
    f.ZoneMapSetting = true;
    f.CursorPositionShown = true;
    f.CityLabels = true;
    f.SundialBrightness = 200;
    f.HolidayLocation = 6;
    f.Changeover1752 = 1;
    f.LocationGlobeIs3D = true;
    f.LockedZoom = true;
    f.ShowTimeZoneMap = true;
    f.ZoneMapX = -120;
    f.ZoneMapY = 33;
    f.Settings().SetShowDegreesMinutes(true);
    f.OutlookCalendarAccess = true;
    f.SundialIs3D = true;
    f.RegionView = 7;
    f.UserCalendarImage = true;
    f.UserCalendarImageFile = "/pictures/mine.jpg";
    f.ShowBrightnessControls = true;
    f.MoonBrightness = -75;
    f.EventsBrightness = 40;
    f.AstronomyBrightness = 75;
    f.ClockSyncEnabled = true;
    f.AutoBackups = true;
  }

  TRecordingSoundPlayer Sound;
};

// Every section "Save Settings" writes, compared with its golden text; the other
// sections of each file stay as they were.
TEST_F(OptionsTest, SaveSettingsWritesEveryFileAsTheGolden) {
  const QStringList files = {"QZ600.INI",  "QZ2002.INI", "QZ2003.INI",   "Data/SCHEMES.INI",
                             "QZ2004.INI", "QZ2005.INI", "CONTRAST.INI", "QZ2006.INI"};
  // Every section of every file is captured before the save. Sections the goldens do not cover can
  // then be checked to be left exactly as they were.
  QMap<QString, QMap<QString, QByteArray>> before;
  for (const QString &file : files)
    before[file] = Sections(ReadAll(Real(file)));
  SetFixtureState();
  Form->Options().BitBtnApplyClick();
  EXPECT_TRUE(Dialogs.Shown.isEmpty()); // "Save Settings" shows no message
  EXPECT_EQ(SaveStatusLabel(*Form)->text().toStdString(), "Settings saved at 09:05:07");
  EXPECT_EQ(Sound.Calls, QStringList{"play " + Real("Sounds/SNAP.WAV")});
  EXPECT_TRUE(Form->ForceRefresh);
  // The reset offset takes the ZoneMapX and ZoneMapY values from SetFixtureState, -120 and 33.
  EXPECT_EQ(Form->ZoneMapResetOffset, QPoint(-120, 33));

  // Each golden file is named after its settings file without the folder, so "Data/SCHEMES.INI" is
  // compared with "SCHEMES.INI.txt". A section missing from the written file reads as empty
  // through value() and so fails.
  const QString golden = QStringLiteral(VELTRANO_OPTIONS_GOLDEN);
  for (const QString &file : files) {
    const QByteArray text = ReadAll(Real(file));
    EXPECT_TRUE(text.endsWith("\r\n")) << file.toStdString();
    const QMap<QString, QByteArray> written = Sections(text);
    const QMap<QString, QByteArray> expected =
        Sections(ReadAll(golden + "/" + QFileInfo(file).fileName() + ".txt"));
    // An empty golden would let every comparison pass without checking anything.
    ASSERT_FALSE(expected.isEmpty()) << file.toStdString();
    for (auto it = expected.begin(); it != expected.end(); ++it)
      EXPECT_EQ(written.value(it.key()).toStdString(), it.value().toStdString())
          << file.toStdString() << " [" << it.key().toStdString() << "]";
    for (auto it = before[file].begin(); it != before[file].end(); ++it) {
      if (!expected.contains(it.key())) {
        EXPECT_EQ(written.value(it.key()), it.value())
            << file.toStdString() << " [" << it.key().toStdString() << "] changed";
      }
    }
  }
}

// The autostart entry follows "Run at Startup" and its caption; turning it off
// removes the entry rather than emptying it.
TEST_F(OptionsTest, RunAtStartupWritesAndRemovesTheAutostartEntry) {
  // The Run entry is checked in two places. One is a file under the fixture's config home. The
  // other is a machine-level key store value holding the executable path.
  const TKeyStore machine(TRegRoot::LocalMachine);
  const QString runFile = AutostartFile(TAutostartKind::Run);
  const QString onceFile = AutostartFile(TAutostartKind::RunOnce);
  ASSERT_TRUE(runFile.startsWith(Folder.ConfigHome()));

  CheckBox4(*Form)->setChecked(true);
  EXPECT_TRUE(Form->RunAtStartup);
  Form->Options().BitBtnApplyClick();
  EXPECT_TRUE(QFile::exists(runFile));
  EXPECT_EQ(machine.ReadString(RegistryKeys::Run, RegistryKeys::RunValueName), ExecutablePath());
  EXPECT_FALSE(QFile::exists(onceFile));

  // The right button switches to the run-once entry, and back on a second press.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  // A real press event is sent, so the right button goes through the box's own event handling. The
  // box stays checked, and its caption switches to the run-once entry, which the next save writes
  // instead.
  QApplication::sendEvent(CheckBox4(*Form), &press);
  EXPECT_EQ(CheckBox4(*Form)->text(), "Run Once at Startup");
  EXPECT_TRUE(CheckBox4(*Form)->isChecked());
  Form->Options().BitBtnApplyClick();
  EXPECT_TRUE(QFile::exists(onceFile));
  EXPECT_EQ(machine.ReadString(RegistryKeys::RunOnce, RegistryKeys::RunValueName),
            ExecutablePath());

  // Clearing the box and saving removes both the Run file and the key value, and no message box is
  // shown.
  CheckBox4(*Form)->setChecked(false);
  EXPECT_FALSE(Form->RunAtStartup);
  Form->Options().BitBtnApplyClick();
  EXPECT_FALSE(QFile::exists(runFile));
  EXPECT_FALSE(machine.ReadValue(RegistryKeys::Run, RegistryKeys::RunValueName).has_value());
  // Clearing the box deletes the Run entry only.
  EXPECT_TRUE(QFile::exists(onceFile));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  // Called directly, the right button turns the caption back. A left button then leaves it as it
  // is.
  Form->Options().CheckBox4MouseDown(Qt::RightButton);
  EXPECT_EQ(CheckBox4(*Form)->text(), "Run at Startup");
  Form->Options().CheckBox4MouseDown(Qt::LeftButton);
  EXPECT_EQ(CheckBox4(*Form)->text(), "Run at Startup");
}

// A settings file that cannot be replaced is reported; the files before it stay
// written, nothing after it changes and the program goes on.
TEST_F(OptionsTest, SaveIntoAnUnwritableFileSaysSoAndGoesOn) {
  // A folder in the file's place makes replacing "QZ2004.INI" fail. QZ600.INI then holds the new
  // page index 14 from SetFixtureState, while QZ2005.INI and the autostart file are untouched even
  // though the box is checked. The override cursor is expected to be gone afterwards.
  ASSERT_TRUE(QFile::remove(Real("QZ2004.INI")));
  ASSERT_TRUE(QDir().mkpath(Folder.FilePath("QZ2004.INI"))); // a folder in the file's place
  const QByteArray qz2005 = ReadAll(Real("QZ2005.INI"));
  SetFixtureState();
  CheckBox4(*Form)->setChecked(true);
  Form->Options().BitBtnApplyClick();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Unable to write to " + Folder.FilePath("QZ2004.INI"));
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
  EXPECT_EQ(TSettingsFile(Real("QZ600.INI")).ReadInteger("Settings", "Page Index: ", -1), 14);
  EXPECT_EQ(ReadAll(Real("QZ2005.INI")), qz2005);
  EXPECT_FALSE(QFile::exists(AutostartFile(TAutostartKind::Run)));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The boxes whose click behaviour sets one variable of the window to their check
// mark.
struct TPlainBox {
  // The object name of the check box on the Options page.
  const char *Box;
  bool TForm1::*Variable;
  // A display choice, read from the settings model, where Variable is null.
  bool (TDisplaySettings::*Setting)() const = nullptr;
  // Setting is called only when Variable is null, so every row needs one of the two.
  bool Value(const TForm1 &f) const { return Variable ? f.*Variable : (f.Settings().*Setting)(); }
};
// Sixteen rows. Only CheckBox10 and Hour24CheckBox read the settings model instead of a form
// field.
const TPlainBox kPlainBoxes[] = {
    {"CheckBox16", &TForm1::ShowSaints},
    {"CheckBox17", &TForm1::ShowQuotations},
    {"CheckBox15", &TForm1::SolarEventCountdown},
    {"CheckBox21", &TForm1::NightDayIcon},
    {"CheckBox5", &TForm1::FullScreenBrowser},
    {"CheckBox2", &TForm1::PromptOnRestart},
    {"CheckBox4", &TForm1::RunAtStartup},
    {"CheckBox3", &TForm1::ShowAtStartup},
    {"CheckBox6", &TForm1::OneClickOpen},
    {"CheckBox10", nullptr, &TDisplaySettings::AutoCentre},
    {"AutoBackCheckBox", &TForm1::AutoBackups},
    {"Hour24CheckBox", nullptr, &TDisplaySettings::Use24HourClock},
    {"CheckBox13", &TForm1::SundialDisabled},
    {"CheckBox14", &TForm1::EnlargedSundial},
    {"CheckBox11", &TForm1::ShowBrightnessControls},
    {"OnTopCheckBox", &TForm1::AlwaysOnTop},
};

// Setting a box from code runs its click behaviour as a click does.
TEST_F(OptionsTest, PlainBoxesFollowTheirCheckMark) {
  // Each box is first set to the opposite of its current state, then back, so it changes at least
  // once and ends where it began. The value has to follow setChecked alone, without a click.
  for (const TPlainBox &c : kPlainBoxes) {
    QCheckBox *box = OptionsControls::Control<QCheckBox>(*Form, c.Box);
    for (const bool checked : {!box->isChecked(), box->isChecked()}) {
      box->setChecked(checked);
      EXPECT_EQ(c.Value(*Form), checked) << box->text().toStdString();
    }
  }
}

TEST_F(OptionsTest, BoxesWithMoreThanTheirVariable) {
  // The box is toggled twice with ForceRefresh cleared in between, so the second toggle by itself
  // must set it again.
  Hour24CheckBox(*Form)->setChecked(!Hour24CheckBox(*Form)->isChecked());
  Form->ForceRefresh = false;
  Hour24CheckBox(*Form)->setChecked(!Hour24CheckBox(*Form)->isChecked());
  EXPECT_TRUE(Form->ForceRefresh);

  // Checking CheckBox13 disables the sundial and leaves ForceRefresh false. Clearing it sets
  // ForceRefresh.
  CheckBox13(*Form)->setChecked(false);
  Form->ForceRefresh = false;
  CheckBox13(*Form)->setChecked(true);
  EXPECT_FALSE(Form->ForceRefresh); // disabling needs no new drawing
  CheckBox13(*Form)->setChecked(false);
  EXPECT_TRUE(Form->ForceRefresh);

  // CheckBox14 is mirrored by ToolButton44 on the sundial page.
  CheckBox14(*Form)->setChecked(true);
  EXPECT_TRUE(PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44")->isChecked());
  CheckBox14(*Form)->setChecked(false);
  EXPECT_FALSE(PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44")->isChecked());

  // CheckBox11 shows or hides three brightness labels, one each on its own page, the Moon page and
  // the Astronomy page.
  CheckBox11(*Form)->setChecked(true);
  for (QLabel *label : {fxLabel15(*Form), PageControl<QLabel>(*Form, TForm1::MoonPage, "fxLabel16"),
                        PageControl<QLabel>(*Form, TForm1::AstronomyPage, "fxLabel17")})
    EXPECT_FALSE(label->isHidden()) << label->objectName().toStdString();
  CheckBox11(*Form)->setChecked(false);
  for (QLabel *label : {fxLabel15(*Form), PageControl<QLabel>(*Form, TForm1::MoonPage, "fxLabel16"),
                        PageControl<QLabel>(*Form, TForm1::AstronomyPage, "fxLabel17")})
    EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString();

  OnTopCheckBox(*Form)->setChecked(true);
  EXPECT_TRUE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  OnTopCheckBox(*Form)->setChecked(false);
  EXPECT_FALSE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  // Clearing the box brings the title hint back but no maximise button.
  CheckBox19(*Form)->setChecked(true);
  EXPECT_TRUE(Form->HideTitleBar);
  EXPECT_FALSE(Form->windowFlags().testFlag(Qt::WindowTitleHint));
  CheckBox19(*Form)->setChecked(false);
  EXPECT_FALSE(Form->HideTitleBar);
  EXPECT_TRUE(Form->windowFlags().testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(Form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

  // "Hide Desk Icons" keeps the flag, the tray item's caption and the box in step.
  const bool hidden = Form->HideDesktopIcons;
  CheckBox1(*Form)->setChecked(!hidden);
  EXPECT_EQ(Form->HideDesktopIcons, !hidden);
  EXPECT_EQ(WindowMenuItem(*Form, "HideDesktopIcons2")->text(),
            !hidden ? "Show Desktop Icons" : "Hide Desktop Icons");
  // Triggering the menu item flips the flag back, and the box follows.
  WindowMenuItem(*Form, "HideDesktopIcons2")->trigger();
  EXPECT_EQ(Form->HideDesktopIcons, hidden);
  EXPECT_EQ(CheckBox1(*Form)->isChecked(), hidden);

  // PageSelectorChange is called after setCurrentIndex. StartPage takes the selector's index, 14.
  PageSelector(*Form)->setCurrentIndex(14);
  Form->Options().PageSelectorChange();
  EXPECT_EQ(Form->StartPage, 14);
}

// A seeded random session on the page's boxes: clicks, changes from code, the
// menus' desktop-icons command, the other pages' switch-off of "Always On Top"
// and the right button on "Run at Startup". Other windows read the settings the
// boxes keep (the file operations window reads AlwaysOnTop and AutoBackups), so
// after every step each box and what it drives agree.
// Each seed of the fixed list is a session of its own (SessionSeed.h).
class OptionsSession : public OptionsTest, public ::testing::WithParamInterface<unsigned> {};
TEST_P(OptionsSession, RandomSessionKeepsBoxesAndSettingsInStep) {
  const unsigned seed = GetParam();
  SCOPED_TRACE(SessionSeedTrace(seed));
  std::mt19937 random(seed);
  TOptionsPage &page = Form->Options();
  // A uniform pick from 0 to n-1; n must be at least 1.
  const auto pick = [&](int n) {
    return int(std::uniform_int_distribution<int>(0, n - 1)(random));
  };
  const int plain = int(std::size(kPlainBoxes));
  // Records every action in order; only its last 200 characters go into a failure message, to show
  // what led up to the failing step.
  QString trail;
  for (int step = 1; step <= 150; ++step) {
    // Six equally likely actions: cases 0 to 4 and the default for 5.
    switch (pick(6)) {
    case 0: {
      QCheckBox *box = OptionsControls::Control<QCheckBox>(*Form, kPlainBoxes[pick(plain)].Box);
      box->click();
      trail += QStringLiteral(" click ") + box->objectName();
      break;
    }
    case 1: {
      QCheckBox *box = OptionsControls::Control<QCheckBox>(*Form, kPlainBoxes[pick(plain)].Box);
      const bool checked = pick(2) == 1;
      box->setChecked(checked);
      trail += QStringLiteral(" set ") + box->objectName() + (checked ? "+" : "-");
      break;
    }
    case 2:
      (pick(2) ? CheckBox1(*Form)->click() : WindowMenuItem(*Form, "HideDesktopIcons2")->trigger());
      trail += QStringLiteral(" icons");
      break;
    case 3:
      Form->SwitchOffAlwaysOnTop();
      trail += QStringLiteral(" on-top-off");
      break;
    case 4:
      CheckBox19(*Form)->setChecked(pick(2) == 1);
      trail += QStringLiteral(" title");
      break;
    default:
      // The handler is called directly with either button, so the caption may flip while the check
      // mark stays.
      page.CheckBox4MouseDown(pick(2) ? Qt::RightButton : Qt::LeftButton);
      trail += QStringLiteral(" run-caption");
      break;
    }
    const std::string where = "step " + std::to_string(step) + ":" + trail.right(200).toStdString();
    // ASSERT stops at the first disagreement, so the trail ends at the step that broke the
    // agreement.
    for (const TPlainBox &c : kPlainBoxes)
      ASSERT_EQ(OptionsControls::Control<QCheckBox>(*Form, c.Box)->isChecked(), c.Value(*Form))
          << OptionsControls::Control<QCheckBox>(*Form, c.Box)->text().toStdString() << " at "
          << where;
    ASSERT_EQ(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), Form->AlwaysOnTop) << where;
    ASSERT_EQ(PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44")->isChecked(),
              Form->EnlargedSundial)
        << where;
    for (QLabel *label :
         {fxLabel15(*Form), PageControl<QLabel>(*Form, TForm1::MoonPage, "fxLabel16"),
          PageControl<QLabel>(*Form, TForm1::AstronomyPage, "fxLabel17")})
      ASSERT_EQ(label->isHidden(), !Form->ShowBrightnessControls) << where;
    ASSERT_EQ(CheckBox1(*Form)->isChecked(), Form->HideDesktopIcons) << where;
    ASSERT_EQ(WindowMenuItem(*Form, "HideDesktopIcons2")->text(),
              Form->HideDesktopIcons ? "Show Desktop Icons" : "Hide Desktop Icons")
        << where;
    ASSERT_EQ(CheckBox19(*Form)->isChecked(), Form->HideTitleBar) << where;
    ASSERT_EQ(Form->windowFlags().testFlag(Qt::WindowTitleHint), !Form->HideTitleBar) << where;
    // Whatever the sequence of presses, the caption takes only one of these two texts.
    ASSERT_TRUE(CheckBox4(*Form)->text() == "Run at Startup" ||
                CheckBox4(*Form)->text() == "Run Once at Startup")
        << where;
    // Clearing after each step keeps Shown from growing across the 150 steps.
    Dialogs.Shown.clear();
  }
}
// One test instance runs for each seed that SessionSeeds returns.
INSTANTIATE_TEST_SUITE_P(Seeds, OptionsSession, ::testing::ValuesIn(SessionSeeds()));

// AskSoundFileName is replaced by lambdas that record the offered folder and return a fixed file.
// An INI file is refused with one message box, and neither the choice nor the path changes. A WAV
// file sets ChimeChoice to 3 and keeps its path.
TEST_F(OptionsTest, ChimeNewButtonTakesOnlyASoundFile) {
  Form->ChimeChoice = 0;
  Form->ChimeUserSound.clear();
  const QString wave = Real("Sounds/HONK.WAV");
  QString offered;
  Form->AskSoundFileName = [&](const QString &folder, const QString &) {
    offered = folder;
    return Real("QZ600.INI");
  };
  // QAbstractButton::click does nothing on a disabled button, so the button is enabled first.
  SoundButton(*Form)->setEnabled(true);
  SoundButton(*Form)->click();
  EXPECT_EQ(offered, Real("Sounds"));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Not a recognized file type!");
  EXPECT_EQ(Form->ChimeChoice, 0);
  EXPECT_TRUE(Form->ChimeUserSound.isEmpty());

  Form->AskSoundFileName = [&](const QString &, const QString &) { return wave; };
  SoundButton(*Form)->click();
  EXPECT_EQ(Form->ChimeChoice, 3);
  EXPECT_EQ(Form->ChimeUserSound, wave);
}

// The command switches the policy and both menu captions each time. The note appears only when the
// policy is switched off: after switching back on, the count stays at one.
TEST_F(OptionsTest, CdAutorunCommandSwitchesThePolicy) {
  ASSERT_TRUE(CdAutorunEnabled());
  Form->AutorunMenuClick();
  EXPECT_FALSE(CdAutorunEnabled());
  EXPECT_EQ(WindowMenuItem(*Form, "AutorunCD1")->text(), "Activate Autorun CD");
  EXPECT_EQ(WindowMenuItem(*Form, "AutorunCD2")->text(), "Activate Autorun CD");
  // The setting does nothing here: the user is told once, and no restart is offered.
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("no effect on this system"));

  Form->AutorunMenuClick();
  EXPECT_TRUE(CdAutorunEnabled());
  EXPECT_EQ(WindowMenuItem(*Form, "AutorunCD1")->text(), "Deactivate Autorun CD");
  EXPECT_EQ(Dialogs.Shown.size(), 1);
}

// --- The file operations window ---

class FileOperationsWindowTest : public OptionsTest {
protected:
  // The first call builds the window and clears FileOpsFormPending; later calls return the same
  // window.
  TForm5 *Window() { return Form->FileOperationsWindow(); }
  // A control of the window, by its name there.
  template <class T> T *Control(const char *name) {
    T *control = Window()->findChild<T *>(QString::fromLatin1(name));
    // gtest's fatal assertions cannot be used in a function returning a value, so EXPECT reports
    // the missing name and the test goes on.
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // The backup folder inside the Windows folder that WindowsFolder gives for this program folder.
  QString Backup() const { return ResolvePath(WindowsFolder(Folder.Path()) + "QZ2003 BACKUP"); }
  // Runs "Execute"; the exit code when it ended the program, else -1.
  int Execute() {
    // The program ends by throwing EProcessEnded carrying the exit code. Catching it lets the test
    // read the code and carry on.
    try {
      Window()->Button2Click();
    } catch (const EProcessEnded &ended) {
      return ended.Code;
    }
    return -1;
  }
};

TEST_F(FileOperationsWindowTest, WindowAndItsChoices) {
  EXPECT_TRUE(Form->FileOpsFormPending);
  TForm5 *window = Window();
  EXPECT_FALSE(Form->FileOpsFormPending);
  EXPECT_EQ(Window(), window); // made once and kept
  EXPECT_EQ(window->windowTitle(), "File Operations");
  EXPECT_EQ(Control<QRadioButton>("Restore6")->text(), "Backup Data to Hard Disk");
  for (const char *choice : {"Restore1", "Restore2", "Restore4", "Restore5", "Restore6"})
    EXPECT_FALSE(Control<QRadioButton>(choice)->isChecked()) << choice;
  // "Execute" with nothing chosen does nothing but put the main window back on
  // top when it stays there.
  OnTopCheckBox(*Form)->setChecked(true);
  // The flag is cleared by hand while AlwaysOnTop stays set, so only Execute can set it again.
  Form->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  EXPECT_EQ(Execute(), -1);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_FALSE(QFile::exists(Backup() + "/DATA.INI"));
  EXPECT_TRUE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  OnTopCheckBox(*Form)->setChecked(false);

  QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // A left press on Button19 is expected to show the window with Restore6 chosen, on top, and
  // centred on the primary screen within 16 pixels by Manhattan length.
  QApplication::sendEvent(Button19(*Form), &press);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(Control<QRadioButton>("Restore6")->isChecked());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  EXPECT_LE((window->geometry().center() - centre).manhattanLength(), 16); // the frame may shift it
  // Button1 hides the window.
  Control<QPushButton>("Button1")->click();
  EXPECT_FALSE(window->isVisible());
}

// The start-up's backup: chosen and run without showing the window.
TEST_F(FileOperationsWindowTest, HardDiskBackupAsTheStartUpRunsIt) {
  // With automatic backups on, Choose and Execute run the backup without showing the window or
  // asking. The Help page is built first so its last-backup label can be read.
  AutoBackCheckBox(*Form)->setChecked(true);
  Window()->Choose(TFileOperation::BackupToHardDisk);
  EXPECT_EQ(Execute(), -1);
  ASSERT_EQ(Dialogs.Shown.size(), 1); // no question, only the outcome
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Information);
  EXPECT_FALSE(Window()->isVisible());
  EnsurePageBuilt(*Form, TForm1::HelpPage);
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help526")->text(),
            "Last Backup: Wednesday, 5 March 2008 - 9:05:07");
  EXPECT_EQ(ReadAll(Backup() + "/Data/QUOTES.DAT"), ReadAll(Real("Data/QUOTES.DAT")));

  // With the box clear it asks first; Cancel keeps the backup as it was.
  AutoBackCheckBox(*Form)->setChecked(false);
  // With the box cleared, the question quotes the stamp from the first run. Cancel leaves nothing
  // under "Previous".
  Dialogs.Answer(TMsgResult::Cancel);
  EXPECT_EQ(Execute(), -1);
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_TRUE(Dialogs.Shown[1].Text.startsWith("Last Veltrano backup on hard-disk: Wednesday, 5 "
                                               "March 2008 - 9:05:07"));
  EXPECT_FALSE(QFile::exists(Backup() + "/Previous/DATA.INI"));
}

// The factory restore brings back the shipped settings byte for byte and closes
// the program; declining changes nothing.
TEST_F(FileOperationsWindowTest, RestoreAllPreferences) {
  // The saved QZ600.INI must differ from its factory copy first, so that a restore shows.
  SetFixtureState();
  Form->Options().BitBtnApplyClick();
  const QByteArray saved = ReadAll(Real("QZ600.INI"));
  ASSERT_NE(saved, ReadAll(Real("Backups/INI/QZ600.INI")));

  Window()->Choose(TFileOperation::RestoreAllPreferences);
  // No keeps the file and the program.
  Dialogs.Answer(TMsgResult::No);
  EXPECT_EQ(Execute(), -1);
  EXPECT_EQ(Dialogs.Shown[0].Caption, "Restore Settings");
  EXPECT_EQ(ReadAll(Real("QZ600.INI")), saved);
  EXPECT_FALSE(Form->ShuttingDown);

  Dialogs.Answer(TMsgResult::Yes);
  // Yes ends the program with code 1. Every settings file then matches the shipped data byte for
  // byte, SCHEMES.INI from the shipped "Backups/Data".
  EXPECT_EQ(Execute(), 1);
  EXPECT_TRUE(Form->ShuttingDown);
  EXPECT_EQ(Dialogs.Shown.back().Text,
            "Initial file settings restored! Veltrano will now close down. \r\rClick Ok and then "
            "double-click the Veltrano icon on your desktop.");
  for (const char *file : {"QZ600.INI", "QZ2002.INI", "QZ2003.INI", "QZ2004.INI", "QZ2005.INI",
                           "QZ2006.INI", "CONTRAST.INI"})
    EXPECT_EQ(ReadAll(Real(file)), ReadAll(TempProgramFolder::ShippedData() + "/" + file)) << file;
  EXPECT_EQ(ReadAll(Real("Data/SCHEMES.INI")),
            ReadAll(TempProgramFolder::ShippedData() + "/Backups/Data/SCHEMES.INI"));
}

// A restore whose copies fail says so, claims no success and keeps the program.
TEST_F(FileOperationsWindowTest, FailedRestoreIsReportedAndTheProgramGoesOn) {
  // Without "Backups/INI" the copies fail. The error is the second box, after the question, and
  // the program is not ended.
  QDir(Real("Backups/INI")).removeRecursively();
  Window()->Choose(TFileOperation::RestoreAllPreferences);
  Dialogs.Answer(TMsgResult::Yes);
  EXPECT_EQ(Execute(), -1);
  EXPECT_FALSE(Form->ShuttingDown);
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(Dialogs.Shown[1].Kind, TMsgKind::Error);
  EXPECT_TRUE(Dialogs.Shown[1].Text.startsWith("Unable to restore all files"));
}

TEST_F(FileOperationsWindowTest, FailedLocationRestoreKeepsTheHomeInMemory) {
  // Removing the factory "User Defined.TXT" makes the location restore fail. The home held in
  // memory keeps the values set just before.
  ASSERT_TRUE(QFile::remove(Real("Backups/Data/User Defined.TXT")));
  Form->Home().Update([](THomeLocation &h) { h.MemLocation = 7; });
  Form->Home().Update([](THomeLocation &h) { h.LocationCode = 33; });
  Window()->Choose(TFileOperation::RestoreLocations);
  Dialogs.Answer(TMsgResult::Yes);
  EXPECT_EQ(Execute(), -1);
  EXPECT_FALSE(Form->ShuttingDown);
  EXPECT_TRUE(Dialogs.Shown.back().Text.startsWith("Unable to restore all files"));
  EXPECT_EQ(Form->HomeLocation.MemLocation, 7);
  EXPECT_EQ(Form->HomeLocation.LocationCode, 33);
}

TEST_F(FileOperationsWindowTest, RestoreLocationsWritesTheFactoryLocations) {
  Window()->Choose(TFileOperation::RestoreLocations);
  Dialogs.Answer(TMsgResult::Yes);
  EXPECT_EQ(Execute(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Caption, "Veltrano Restore Settings");
  const TSettingsFile main(Real("QZ600.INI"));
  const TSettingsFile schemes(Real("Data/SCHEMES.INI"));
  // The first row is read from QZ600.INI's Settings section, the second from SCHEMES.INI's
  // Location section, one key per column in the order of keys.
  const int expected[2][4] = {{0, 10, 1, 10}, {1, 10, 2, 10}};
  const char *keys[4] = {"Location Code: ", "Continent: ", "Mem Location: ", "Mem Continent: "};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(main.ReadInteger("Settings", keys[k], -1), expected[0][k]) << keys[k];
    EXPECT_EQ(schemes.ReadInteger("Location", keys[k], -1), expected[1][k]) << keys[k];
  }
  // After the restore, the home in memory takes Mem Location 2, the value SCHEMES.INI now holds.
  EXPECT_EQ(Form->HomeLocation.MemLocation, 2);
  EXPECT_EQ(ReadAll(Real("Data/User Defined.TXT")), ReadAll(Real("Backups/Data/User Defined.TXT")));
}

// A restore that ends the program used to end it without a word about text
// typed and not saved. It asks as Exit does, after its own Yes and before it
// copies anything: Cancel restores nothing and keeps the program and the text;
// Yes saves the text, then restores.
TEST_F(FileOperationsWindowTest, RestoresAskAboutTypedTextBeforeTheyCopy) {
  // The user file is overwritten first, so any restore that copied it would show.
  ASSERT_TRUE(WriteAll(Real("Data/User Defined.TXT"), "MY OWN PLACE\r\n"));
  const QStringList files = {"QZ600.INI", "Data/SCHEMES.INI", "Data/User Defined.TXT",
                             "Data/Scheme601.TXT"};
  std::map<QString, QByteArray> before;
  for (const QString &file : files)
    before[file] = ReadAll(Real(file));
  // The date is picked before typing so the unsaved text belongs to 29 February 2008.
  EnsurePageBuilt(*Form, TForm1::OnThisDayPage);
  PageControl<QDateEdit>(*Form, TForm1::OnThisDayPage, "OnThisDayPicker")
      ->setDate(QDate(2008, 2, 29));
  Form->OnThisDay().OnThisDayPickerChange();
  auto *memo = PageControl<QPlainTextEdit>(*Form, TForm1::OnThisDayPage, "Memo1");
  memo->setPlainText("typed before the restore");

  for (const TFileOperation restore :
       {TFileOperation::RestoreAllPreferences, TFileOperation::RestoreLocations,
        TFileOperation::RestoreEventSchemes}) {
    SCOPED_TRACE(int(restore));
    Window()->Choose(restore);
    // Shown is cleared on each pass so the box indices count from zero. Yes answers the restore's
    // own question, and Cancel answers the save question that follows.
    Dialogs.Shown.clear();
    Dialogs.Answer(TMsgResult::Yes);
    Dialogs.Answer(TMsgResult::Cancel);
    EXPECT_EQ(Execute(), -1);
    ASSERT_EQ(Dialogs.Shown.size(), 2);
    EXPECT_EQ(Dialogs.Shown[1].Text, "Save On This Day changes?");
    EXPECT_EQ(Dialogs.Shown[1].Buttons, TMsgButtons::YesNoCancel);
    for (const QString &file : files)
      EXPECT_EQ(ReadAll(Real(file)), before[file]) << file.toStdString();
    EXPECT_FALSE(Form->ShuttingDown);
    EXPECT_EQ(memo->toPlainText(), "typed before the restore");
  }

  Window()->Choose(TFileOperation::RestoreLocations);
  // Yes to both saves the text with a CRLF end to the file for 29 February 2008, then restores and
  // ends the program.
  Dialogs.Answer(TMsgResult::Yes);
  Dialogs.Answer(TMsgResult::Yes);
  EXPECT_EQ(Execute(), 1);
  EXPECT_EQ(ReadAll(Real(OnThisDayRelativeBase(29, 2, 2008) + ".TXT")),
            "typed before the restore\r\n");
  EXPECT_EQ(ReadAll(Real("Data/User Defined.TXT")), ReadAll(Real("Backups/Data/User Defined.TXT")));
}

// The factory restore sets the scheme count to 6 and the chosen scheme to 1. Name 7 reads as empty
// rather than the "?" default.
TEST_F(FileOperationsWindowTest, RestoreEventSchemesWritesTheFactoryNames) {
  Window()->Choose(TFileOperation::RestoreEventSchemes);
  Dialogs.Answer(TMsgResult::Yes);
  EXPECT_EQ(Execute(), 1);
  const TSettingsFile main(Real("QZ600.INI"));
  EXPECT_EQ(main.ReadInteger("Settings", "Scheme Count: ", -1), 6);
  EXPECT_EQ(main.ReadInteger("Settings", "Scheme Chosen: ", -1), 1);
  EXPECT_EQ(main.ReadString("Events", "Scheme Name: 2", "?"), "U.S.A.");
  EXPECT_EQ(main.ReadString("Events", "Scheme Name: 6", "?"), "World");
  EXPECT_EQ(main.ReadString("Events", "Scheme Name: 7", "?"), "");
}

// A hard-disk backup is made first, so there is something to copy. A left press on BitBtn31 shows
// nothing, while a right press copies into "Data Copy/05_03_2008".
TEST_F(FileOperationsWindowTest, DataCopyByTheRightButton) {
  AutoBackCheckBox(*Form)->setChecked(true);
  Window()->Choose(TFileOperation::BackupToHardDisk);
  ASSERT_EQ(Execute(), -1);
  Dialogs.Shown.clear();
  Form->Options().BitBtn31MouseDown(Qt::LeftButton); // the left button is another command's
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  Form->Options().BitBtn31MouseDown(Qt::RightButton);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Veltrano Data copied successfully to:\r" + Real("Data Copy"));
  EXPECT_TRUE(QFile::exists(Real("Data Copy/05_03_2008/QZ2003 BACKUP/Data/QUOTES.DAT")));
}

} // namespace

namespace {} // namespace
