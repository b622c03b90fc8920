// The main window's life in the tray, driven through a fake tray: the click rules
// of "One Click To Open", closing into the tray, Exit through the process end,
// the end of the desktop session and the news balloon.
#include "FakeTray.h"

#include "app/MessageDialogs.h"
#include "app/Registry.h"
#include "creation/CreationFixture.h"
#include "platform/KeyStore.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands in for the sound player while it lives: the constructor installs it and the destructor
// takes it away, so it must stay in scope across the call that plays, and each played file name is
// recorded instead of being heard.
class TRecordedSounds : public TSoundPlayer {
public:
  TRecordedSounds() { SetSoundPlayer(this); }
  ~TRecordedSounds() override { SetSoundPlayer(nullptr); }
  void Play(const QString &file) override { Played << file; }
  QStringList Played;
};

// A created window with a fake tray, not yet shown.
class TrayTest : public CreationTest {
protected:
  // The Show At Startup key is written before the base set-up and the creation, so the window
  // comes out of the creation hidden; Create is skipped when the base set-up already failed
  // fatally.
  void SetUp() override {
    // Made without "Show at Startup", so the window is not yet shown.
    SetKey("QZ600.INI", "Settings", "Show At Startup: ", "0");
    CreationTest::SetUp();
    if (!HasFatalFailure()) {
      ASSERT_EQ(Create(), -1) << "the creation ended the program";
    }
    // Boxes shown during the creation are dropped, so each test counts only the boxes its own
    // steps show.
    Dialogs.Shown.clear();
  }

  // Makes the window again, after the tray has been changed.
  void Recreate() {
    // The old window goes first, and the recorded icons are cleared so that the new window's main
    // icon is again at index 0.
    Form.reset();
    Tray.Icons.clear();
    ASSERT_EQ(Create(), -1);
    Dialogs.Shown.clear();
  }

  // The main icon is the first one recorded; the creation adds it before any news icon.
  TFakeIconRecord &MainIcon() { return *Tray.Icons.at(0); }
  void Click(TTrayMouse message) {
    // A null icon fails the test and skips the click; it does not crash on it.
    ASSERT_NE(MainIcon().Icon, nullptr);
    MainIcon().Icon->Click(message);
  }

  TFakeTray Tray;
};

TEST_F(TrayTest, CreationAddsTheMainIconWithItsTip) {
  ASSERT_EQ(Tray.Icons.size(), 1u);
  EXPECT_TRUE(MainIcon().Added);
  EXPECT_EQ(MainIcon().AddedTip, "2008");
  // The creation's first tick has put the place and time into it since.
  EXPECT_EQ(MainIcon().Tip, Form->TrayTip);
  // A tip longer than the tray takes is cut: 80 characters become 63.
  Form->ModifyMainTrayIcon(QIcon(), QString(80, QLatin1Char('x')));
  EXPECT_EQ(MainIcon().Tip.size(), 63);
}

// With every icon refused, the creation's add is the first call, one retry follows after about a
// second, and no third comes: AddCalls goes 1, 2, 2 over the two 1.2-second waits.
TEST_F(TrayTest, ARefusedIconIsTriedOnceMoreASecondLater) {
  Tray.RefuseIcons = true;
  Recreate();
  EXPECT_EQ(MainIcon().AddCalls, 1);
  Settle(1200);
  EXPECT_EQ(MainIcon().AddCalls, 2);
  Settle(1200);
  EXPECT_EQ(MainIcon().AddCalls, 2); // a second refusal is left alone
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// One row of the click rules: the mode, the mouse message sent to the hidden window, and whether
// it should open.
struct ClickCase {
  bool OneClick;
  TTrayMouse Message;
  bool Opens;
};

class TrayClickRules : public TrayTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(TrayClickRules, OpenOnlyWithTheChosenClick) {
  const ClickCase c = GetParam();
  Form->OneClickOpen = c.OneClick;
  Form->WindowHidden = true;
  Click(c.Message);
  EXPECT_EQ(Form->isVisible(), c.Opens);
  EXPECT_EQ(Form->WindowHidden, !c.Opens);
}

// Single click opens only in one-click mode and double click only otherwise; middle and right
// clicks never open the window.
INSTANTIATE_TEST_SUITE_P(BothModes, TrayClickRules,
                         ::testing::Values(ClickCase{true, TTrayMouse::LeftButtonDown, true},
                                           ClickCase{true, TTrayMouse::LeftDoubleClick, false},
                                           ClickCase{false, TTrayMouse::LeftButtonDown, false},
                                           ClickCase{false, TTrayMouse::LeftDoubleClick, true},
                                           ClickCase{true, TTrayMouse::MiddleButtonDown, false},
                                           ClickCase{false, TTrayMouse::RightButtonDown, false}));

TEST_F(TrayTest, RightClickOpensTheTrayMenuUnlessTheProgramIsEnding) {
  Click(TTrayMouse::RightButtonDown);
  EXPECT_TRUE(Form->PopupMenu1->isVisible());
  Form->PopupMenu1->hide();

  // ShuttingDown is set by hand here, standing for an end in progress.
  Form->ShuttingDown = true;
  Click(TTrayMouse::RightButtonDown);
  EXPECT_FALSE(Form->PopupMenu1->isVisible());
  // Nor does any click open the window any more.
  Form->OneClickOpen = true;
  Click(TTrayMouse::LeftButtonDown);
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(TrayTest, TheTrayMenuCarriesOpenAboutAndExit) {
  const QList<QAction *> items = Form->PopupMenu1->actions();
  ASSERT_FALSE(items.isEmpty());
  EXPECT_EQ(items.first()->text(), "Veltrano 2008");
  EXPECT_EQ(items.last()->text(), "Exit");
  EXPECT_EQ(items.at(items.size() - 2)->text(), "About Veltrano ...");
  // Details1 is the menu's open item; triggering it shows the window.
  Form->Details1->trigger();
  EXPECT_TRUE(Form->isVisible());
}

TEST_F(TrayTest, CloseHidesIntoTheTrayAndTheIconBringsTheWindowBack) {
  Form->OneClickOpen = false;
  Form->show();
  // close() returns false because the close is refused and the window is only hidden.
  EXPECT_FALSE(Form->close()); // the close is refused: the program goes on
  EXPECT_FALSE(Form->isVisible());
  EXPECT_TRUE(Form->WindowHidden);
  EXPECT_TRUE(MainIcon().Added);
  // The application must not quit when its last visible window is hidden into the tray.
  EXPECT_FALSE(QApplication::quitOnLastWindowClosed());

  Click(TTrayMouse::LeftDoubleClick);
  EXPECT_TRUE(Form->isVisible());
  EXPECT_FALSE(Form->WindowHidden);
}

// Without a tray there is nothing to keep running in: the window is shown at
// start-up, and closing it runs Exit.
TEST_F(TrayTest, WithoutATrayTheStartShowsTheWindowAndCloseEndsTheProgram) {
  // The tray is taken away before Recreate, so the creation itself sees no tray.
  Tray.HasTray = false;
  Recreate();
  // Show At Startup is off, yet the window shows, because without a tray a hidden window could not
  // be reached.
  Form->ShowAtStartup = false;
  Form->ShowAtStartUp();
  ASSERT_TRUE(Form->isVisible());
  Form->Timer1->start();
  // The flag proves that the process end runs its tear-down duties before it ends, and Exit ends
  // with code 1, not the 0 of the session's end.
  bool tornDown = false;
  End.AddTearDown([&tornDown] { tornDown = true; }); // as the library's freeing does
  int code = -1;
  try {
    Form->close();
  } catch (const EProcessEnded &ended) {
    code = ended.Code;
  }
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(tornDown);
  EXPECT_TRUE(Form->ShuttingDown);
  EXPECT_FALSE(Form->Timer1->isActive());
  EXPECT_FALSE(Form->WindowHidden);
}

TEST_F(TrayTest, ATrayThatGoesAwayLaterAlsoMakesCloseEndTheProgram) {
  Form->show();
  // The tray is checked at the close, not only at the creation.
  Tray.HasTray = false;
  EXPECT_THROW(Form->close(), EProcessEnded);
  EXPECT_TRUE(Form->ShuttingDown);
}

TEST_F(TrayTest, ATrayThatAppearsLaterTakesTheIconAndCloseHidesIntoIt) {
  Tray.HasTray = false;
  Recreate();
  ASSERT_FALSE(MainIcon().Added);
  // FollowTray adds the icon only once a tray is there, and then with the current tip.
  Form->FollowTray(); // still no tray: nothing changes
  EXPECT_FALSE(MainIcon().Added);
  Tray.HasTray = true;
  Form->FollowTray();
  EXPECT_TRUE(MainIcon().Added);
  EXPECT_EQ(MainIcon().Tip, Form->TrayTip);
  Form->show();
  EXPECT_FALSE(Form->close());
  EXPECT_FALSE(Form->isVisible());
  EXPECT_TRUE(Form->WindowHidden);
  EXPECT_FALSE(Form->ShuttingDown);
}

TEST_F(TrayTest, AWindowHiddenIntoATrayThatGoesAwayComesBack) {
  Form->show();
  ASSERT_FALSE(Form->close());
  ASSERT_FALSE(Form->isVisible());
  Tray.HasTray = false;
  // With the tray gone, FollowTray shows a window hidden into it again.
  Form->FollowTray();
  EXPECT_TRUE(Form->isVisible());
  EXPECT_FALSE(Form->WindowHidden);
}

TEST_F(TrayTest, TheWindowMenuOnTheTabsCarriesExit) {
  // The menu's items are made when it is about to show, so the signal is emitted before Exit is
  // looked up by its text.
  emit Form->SystemMenu->aboutToShow();
  QAction *exit = nullptr;
  for (QAction *item : Form->SystemMenu->actions())
    if (item->text() == "Exit")
      exit = item;
  ASSERT_NE(exit, nullptr);
  EXPECT_THROW(exit->trigger(), EProcessEnded);
  EXPECT_TRUE(Form->ShuttingDown);
}

TEST_F(TrayTest, TheMainWindowHasNoMaximiseButtonAndMessageBoxesNeither) {
  const Qt::WindowFlags main = Form->windowFlags();
  EXPECT_TRUE(main.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(main.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(main.testFlag(Qt::WindowMaximizeButtonHint));
  // A real message box, closed as soon as it shows.
  TMessageBoxDialogs boxes;
  Qt::WindowFlags boxFlags;
  // The zero-delay timer fires inside the modal box's own event loop, reads the flags of the
  // visible box and rejects it, so Show returns and the test goes on.
  QTimer::singleShot(0, [&boxFlags] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
        boxFlags = box->windowFlags();
        box->reject();
      }
  });
  boxes.Show({TMsgKind::Information, QStringLiteral("Veltrano"), QStringLiteral("A message"),
              TMsgButtons::Ok});
  EXPECT_TRUE(boxFlags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(boxFlags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(boxFlags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(boxFlags.testFlag(Qt::CustomizeWindowHint));
}

TEST_F(TrayTest, StartUpShowsTheWindowOnlyWhenAskedWhileThereIsATray) {
  Form->ShowAtStartup = false;
  Form->ShowAtStartUp();
  EXPECT_FALSE(Form->isVisible());
  Form->ShowAtStartup = true;
  Form->ShowAtStartUp();
  EXPECT_TRUE(Form->isVisible());
}

// StartCount and RunAtStartup go in; WritesRunValue is the expected outcome: only a first start
// with Run At Startup on writes the value.
struct ExitCase {
  int StartCount;
  bool RunAtStartup;
  bool WritesRunValue;
};

class TrayExit : public TrayTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(TrayExit, EndsWithCodeOneAndTakesTheIconAway) {
  const ExitCase c = GetParam();
  Form->StartCount = c.StartCount;
  Form->RunAtStartup = c.RunAtStartup;
  Form->Timer1->start();
  // The value is deleted first, so only what Exit writes is measured.
  DeleteStartWithSession(RegistryKeys::Run); // whatever the creation's options wrote
  bool ran = false;
  End.AddTearDown([&ran] { ran = true; }); // as the astronomy library's freeing does
  int code = -1;
  try {
    // About1Click is expected to end the process with code 1, after its tear-down duties, with the
    // timer stopped and the main icon removed.
    Form->About1Click();
  } catch (const EProcessEnded &ended) {
    code = ended.Code;
  }
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Form->ShuttingDown);
  EXPECT_FALSE(Form->Timer1->isActive());
  EXPECT_FALSE(MainIcon().Added);
  EXPECT_GE(MainIcon().Removals, 1);

  QString value;
  int status = -1;
  RegReadMachineString(QString::fromLatin1(RegistryKeys::Run),
                       QString::fromLatin1(RegistryKeys::RunValueName), value, status);
  // A status of 0 means the value was found, and it must name this executable.
  if (c.WritesRunValue) {
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, ExecutablePath());
  } else {
    EXPECT_NE(status, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(RunValue, TrayExit,
                         ::testing::Values(ExitCase{1, true, true}, ExitCase{1, false, false},
                                           ExitCase{2, true, false}));

TEST_F(TrayTest, TheExitDutyIsHarmlessOnceTheWindowIsGone) {
  Form.reset();
  // The process end still throws after the window is destroyed.
  EXPECT_THROW(End.End(1), EProcessEnded);
}

TEST_F(TrayTest, AboutBoxSoundsTheDrumAndNamesTheVersion) {
  TRecordedSounds sounds;
  // Close1Click plays one sound ending in DRUM.WAV and shows one box, whose text starts with the
  // program's name, a carriage return and the version.
  Form->Close1Click();
  ASSERT_EQ(sounds.Played.size(), 1);
  EXPECT_TRUE(sounds.Played[0].endsWith("DRUM.WAV", Qt::CaseInsensitive))
      << sounds.Played[0].toStdString();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Veltrano 2008\rv1.02, "));
}

TEST_F(TrayTest, SessionEndWritesTheRunValueOnTheFirstRunAndAllowsTheScreenSaver) {
  Form->StartCount = 1;
  Form->RunAtStartup = true;
  Form->ScreenSaverOn = false;
  TKeyStore user(TRegRoot::CurrentUser);
  // The desktop key is made first; SessionEndDoesNotMakeTheDesktopKey shows that QueryEndSession
  // only writes into an existing one.
  ASSERT_TRUE(user.CreateKey("Control Panel\\desktop"));
  Form->QueryEndSession();

  QString value;
  int status = -1;
  RegReadMachineString(QString::fromLatin1(RegistryKeys::Run),
                       QString::fromLatin1(RegistryKeys::RunValueName), value, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(user.ReadString("Control Panel\\desktop", "ScreenSaveActive").value_or(QString()), "1");
  // StartCount 1 with Run At Startup on writes the run value here, and the screen saver flag is
  // written as "1".
  EXPECT_FALSE(Form->ShuttingDown); // the session may end; the program does not end itself
}

TEST_F(TrayTest, SessionEndDoesNotMakeTheDesktopKey) {
  Form->ScreenSaverOn = false;
  Form->QueryEndSession();
  EXPECT_FALSE(TKeyStore(TRegRoot::CurrentUser).KeyExists("Control Panel\\desktop"));
}

TEST_F(TrayTest, TheWindowsEndTakesBothIconsAway) {
  Form->ShowNewsIcon();
  ASSERT_EQ(Tray.Icons.size(), 2u);
  // FormDestroy removes the main icon and the news icon alike.
  Form->FormDestroy();
  EXPECT_FALSE(MainIcon().Added);
  EXPECT_FALSE(Tray.Icons[1]->Added);
}

// --- The news icon and its balloon ---

struct BalloonCase {
  // NewsletterOnly picks the newsletter wording over the update wording; Version goes into the
  // update title.
  bool NewsletterOnly;
  const char *Version;
  const char *Title;
  const char *Text;
};

class NewsBalloon : public TrayTest, public ::testing::WithParamInterface<BalloonCase> {};

TEST_P(NewsBalloon, TitleAndTextFollowTheKindOfNews) {
  const BalloonCase c = GetParam();
  Form->NewsletterOnly = c.NewsletterOnly;
  Form->ShowNewsIcon();
  // Day, month, year and version: "5", "3", "2024" appear in the title as (5/3/2024).
  Form->ShowNewsBalloon("5", "3", "2024", QString::fromLatin1(c.Version));
  ASSERT_EQ(Tray.Icons.size(), 2u);
  const TFakeIconRecord &news = *Tray.Icons[1];
  EXPECT_TRUE(news.Added);
  // The news icon's tip is the same in both kinds of news.
  EXPECT_EQ(news.Tip, "Veltrano update ready for download!");
  ASSERT_EQ(news.Balloons.size(), 1u);
  EXPECT_EQ(news.Balloons[0].Title.toStdString(), c.Title);
  EXPECT_EQ(news.Balloons[0].Text.toStdString(), c.Text);
  EXPECT_EQ(news.Balloons[0].TimeoutMs, 30000);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// The long version's title is cut at 63 characters, ending inside the date as "(5/3/2".
INSTANTIATE_TEST_SUITE_P(
    Kinds, NewsBalloon,
    ::testing::Values(
        BalloonCase{true, "1.03", "Veltrano Newsletter (5/3/2024) ready for viewing!",
                    "Click the balloon to read this latest Veltrano newsletter."},
        BalloonCase{false, "1.03", "Veltrano v1.03 (5/3/2024) ready for download!",
                    "Click the balloon for full details of the new features/changes."},
        // The title holds at most 63 characters.
        BalloonCase{false, "1.03 with a very long build description indeed",
                    "Veltrano v1.03 with a very long build description indeed (5/3/2",
                    "Click the balloon for full details of the new features/changes."}));

TEST_F(TrayTest, AClickOnTheBalloonOpensTheHelpPage) {
  Form->ShowNewsIcon();
  Form->ShowNewsBalloon("5", "3", "2024", "1.03");
  Form->WindowHidden = true;
  // A click on the balloon removes the news icon at once, opens the help page and shows the window
  // even when it was hidden.
  Tray.Icons[1]->Icon->Notice(TBalloonNotice::UserClicked);
  EXPECT_FALSE(Tray.Icons[1]->Added);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::HelpPage);
  EXPECT_TRUE(Form->isVisible());
  EXPECT_FALSE(Form->WindowHidden);
  // The news icon's object is destroyed only after the events are let run, not inside the notice.
  Settle();
  EXPECT_TRUE(Tray.Icons[1]->Destroyed);
  EXPECT_TRUE(MainIcon().Added);
}

TEST_F(TrayTest, ABalloonLeftAloneTakesTheNewsIconWithIt) {
  Form->ShowNewsIcon();
  Form->ShowNewsBalloon("5", "3", "2024", "1.03");
  const int page = Form->PageControl1->currentIndex();
  // A balloon that times out takes the news icon away without changing the page or showing the
  // window.
  Tray.Icons[1]->Icon->Notice(TBalloonNotice::TimedOut);
  EXPECT_FALSE(Tray.Icons[1]->Added);
  EXPECT_EQ(Form->PageControl1->currentIndex(), page);
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(TrayTest, ABalloonTakenAwayShowsNoBoxAndKeepsTheIcon) {
  Form->ShowNewsIcon();
  Form->ShowNewsBalloon("5", "3", "2024", "1.03");
  // A balloon the tray took away leaves the news icon added and shows no box.
  Tray.Icons[1]->Icon->Notice(TBalloonNotice::Hidden);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_TRUE(Tray.Icons[1]->Added);
}

TEST_F(TrayTest, ASecondNewsIconReplacesTheFirst) {
  Form->ShowNewsIcon();
  Form->ShowNewsIcon();
  // Icons are recorded in the order made: the second news icon is at index 2, and the first one is
  // taken away.
  ASSERT_EQ(Tray.Icons.size(), 3u);
  EXPECT_FALSE(Tray.Icons[1]->Added);
  EXPECT_TRUE(Tray.Icons[2]->Added);
}

TEST_F(TrayTest, ARefusedNewsIconIsReportedForTheIconAndTheBalloon) {
  // The refusal is set after the creation, so the main icon was already added; each refused news
  // call shows one plain box.
  Tray.RefuseIcons = true;
  Form->ShowNewsIcon();
  Form->ShowNewsBalloon("5", "3", "2024", "1.03");
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  for (const TMessage &message : Dialogs.Shown) {
    EXPECT_EQ(message.Text, "Veltrano TaskBar icon creation failure!");
    EXPECT_EQ(message.Kind, TMsgKind::Plain);
  }
  EXPECT_TRUE(MainIcon().Added); // the main icon is not touched
}

TEST_F(TrayTest, RemovingANewsIconThatWasNeverAddedIsHarmless) {
  // Removing with no news icon ever made, and again after a refused one, must show no box.
  Form->RemoveNewsIcon();
  Tray.RefuseIcons = true;
  Form->ShowNewsIcon();
  Dialogs.Shown.clear();
  Form->RemoveNewsIcon();
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

} // namespace
