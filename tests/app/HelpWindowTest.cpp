// The help: every page's topic by the help key, the Help page's buttons, the
// toolbar help buttons and the help window itself.
#include "ui/HelpWindow.h"
#include "app/HelpTopics.h"
#include "app/PagesOnFirstVisit.h"
#include "calendar/MonthGrid.h"
#include "platform/HelpViewer.h"
#include "platform/UrlOpener.h"
#include "support/PageControls.h"
#include "support/RecordingUrls.h"
#include "support/WindowFixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Records each folder and topic asked for, in call order, instead of showing anything.
class RecordingHelp : public THelpViewer {
public:
  void ShowTopic(const QString &helpFolder, const QString &topic) override {
    Folders << helpFolder;
    Topics << topic;
  }
  QStringList Folders, Topics;
};

// Builds the window as on a later start with both recorders installed, then makes the Help page so
// tests can reach its buttons.
class HelpTest : public WindowFixture {
protected:
  void SetUp() override {
    MakeWindow();
    // An ASSERT inside MakeWindow returns only from MakeWindow, so the fatal-failure check keeps
    // SetUp from going on with a window that was never made.
    if (!HasFatalFailure())
      EnsurePageBuilt(*Form, TForm1::HelpPage);
  }
  // The viewer and opener are installed before Create so the window's handlers reach the recorders
  // from the start; the test expects Create to return -1.
  void MakeWindow() {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetHelpViewer(&Help);
    SetUrlOpener(&Urls);
    ASSERT_EQ(Create(), -1);
  }
  // The base fixture tears down first, while the recorders are still installed, and only then are
  // the global pointers cleared, so nothing reaches these members after they are destroyed.
  void TearDown() override {
    WindowFixture::TearDown();
    SetUrlOpener(nullptr);
    SetHelpViewer(nullptr);
  }
  // The help key as the user presses it on the window.
  void PressHelpKey() {
    // The shortcut is found by object name, and emitting its signal acts as the key press without
    // sending a key event.
    auto *key = Form->findChild<QShortcut *>("HelpKey");
    ASSERT_NE(key, nullptr);
    emit key->activated();
  }
  RecordingHelp Help;
  TRecordingUrls Urls;
};

TEST_F(HelpTest, TheHelpKeyOpensTheTopicOfThePageOnShow) {
  struct Row {
    int page;
    const char *topic; // "" for none
  };
  // Page 13 expects no topic, and page 14 shares page 12's topic.
  const Row rows[] = {
      {0, "HDK3B9ACA1D"},  {1, "HDK3B9ACA1E"},
      {2, "HDK3B9ACA1F"},  {3, "HDK3B9ACA20"},
      {4, "HDK3B9ACA21"},  {5, "HDK3B9ACA22"},
      {6, "HDK3B9ACA23"},  {7, "HDK3B9ACA24"},
      {8, "HDK3B9ACA25"},  {9, "HDK3B9ACA26"},
      {10, "HDK3B9ACA27"}, {11, "HDK3B9ACA2B"},
      {12, "HDK3B9ACA28"}, {13, ""},
      {14, "HDK3B9ACA28"}, {15, "HDK3B9ACA29"},
      {16, "HDK3B9ACA2C"}, {17, "HDK3B9ACA2A"},
      {18, "HDK3B9ACA2D"},
  };
  for (const Row &r : rows) {
    // Cleared for each row so the comparison sees only this press.
    Help.Topics.clear();
    Form->PageControl1->setCurrentIndex(r.page);
    PressHelpKey();
    // An empty topic string marks a page where the key must open nothing.
    if (*r.topic)
      EXPECT_EQ(Help.Topics, QStringList{r.topic}) << "page " << r.page;
    else
      EXPECT_TRUE(Help.Topics.isEmpty()) << "page " << r.page;
  }
  // The folder is checked on the first recorded call only: it must lie in the test's program
  // folder and end in "/Help/".
  EXPECT_TRUE(Help.Folders.first().endsWith("/Help/"));
  EXPECT_TRUE(Help.Folders.first().startsWith(Folder.Path()));
}

// The window as it starts: the Help page is made only on its first visit.
class HelpBeforeTheHelpPage : public HelpTest {
protected:
  // Skips EnsurePageBuilt, so the Help page is still unbuilt when each test starts.
  void SetUp() override { MakeWindow(); }
};

TEST_F(HelpBeforeTheHelpPage, TheHelpKeyAndTheEventEditorsButtonWorkFromTheStart) {
  ASSERT_FALSE(IsPageBuilt(*Form, TForm1::HelpPage));
  Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
  PressHelpKey();
  EXPECT_EQ(Help.Topics, QStringList{"HDK3B9ACA1D"});
  Help.Topics.clear();
  QToolButton *help = PageControl<QToolButton>(*Form, TForm1::EventEditorPage, "ToolButton34");
  ASSERT_NE(help, nullptr);
  help->click();
  EXPECT_EQ(Help.Topics, QStringList{"HDKEventEditor"});
  // Neither the key nor the Event Editor's button needed the Help page to be built.
  EXPECT_FALSE(IsPageBuilt(*Form, TForm1::HelpPage));
  // The page made later adds no second key or connection: one press, one topic.
  EnsurePageBuilt(*Form, TForm1::HelpPage);
  EXPECT_EQ(Form->findChildren<QShortcut *>("HelpKey").size(), 1);
  Help.Topics.clear();
  PressHelpKey();
  help->click();
  // Each press records one topic; a second key or connection made with the page would record
  // duplicates.
  EXPECT_EQ(Help.Topics, (QStringList{"HDK3B9ACA1D", "HDKEventEditor"}));
}

TEST_F(HelpTest, EachHelpButtonOpensItsTopic) {
  struct Row {
    QAbstractButton *button;
    const char *topic;
  };
  // PageControl can return null, which the loop asserts on per row so the failing topic is named.
  const Row rows[] = {
      {PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button8"), "HDK3B9ACA1A"},
      {PageControl<QPushButton>(*Form, TForm1::HelpPage, "BitBtn32"), "HDK3B9ACA1A"},
      {PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button10"), "New7"},
      {PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button11"), "Bugs7"},
      {PageControl<QToolButton>(*Form, TForm1::EventEditorPage, "ToolButton34"), "HDKEventEditor"},
      {PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "ToolButton20"), "HDKOnThisDay"}};
  for (const Row &r : rows) {
    ASSERT_NE(r.button, nullptr) << r.topic;
    Help.Topics.clear();
    r.button->click();
    EXPECT_EQ(Help.Topics, QStringList{r.topic});
  }
  // While the topic files exist, no button falls back to a web address.
  EXPECT_TRUE(Urls.Opened.isEmpty());
  // "Manual" and "Latest Bug Fixes" put the window in the top-most band first.
  EXPECT_TRUE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(HelpTest, WithoutTheLatestBookTheButtonsOpenTheirWebPages) {
  // With these two topic files gone, their buttons open web addresses taken from WebLinks.
  ASSERT_TRUE(QFile::remove(Folder.FilePath("Help/New7.html")));
  ASSERT_TRUE(QFile::remove(Folder.FilePath("Help/Bugs7.html")));
  Form->WebLinks["Revisions"] = "https://example.org/revisions";
  Form->WebLinks["Bugs"] = "https://example.org/bugs";
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button10")->click();
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button11")->click();
  EXPECT_EQ(Urls.Opened,
            (QStringList{"https://example.org/revisions", "https://example.org/bugs"}));
  EXPECT_TRUE(Help.Topics.isEmpty());
  // With no address either, the user is told instead of a browser opening nothing.
  Form->WebLinks["Revisions"].clear();
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button10")->click();
  EXPECT_EQ(Urls.Opened.size(), 2);
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains("latest features"));
}

TEST_F(HelpTest, CloseWindowHidesTheNewsTextAndItself) {
  // Both are shown first, so the hidden checks can only pass because of the click.
  PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")->show();
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "RichEditButton")->show();
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "RichEditButton")->click();
  EXPECT_TRUE(PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")->isHidden());
  EXPECT_TRUE(PageControl<QPushButton>(*Form, TForm1::HelpPage, "RichEditButton")->isHidden());
}

// The help window on the shipped topics.
class HelpWindowTest : public ::testing::Test {
protected:
  // A temporary program folder with the shipped Help folder; HelpFolder derives the help path from
  // its root.
  TempProgramFolder Folder{"Help"};
  QString HelpFolderPath() { return HelpFolder(Folder.Path()); }
  THelpWindow Window;
};

TEST_F(HelpWindowTest, ShowsATopicAndFollowsItsLinksWithBackAndForward) {
  Window.ShowTopic(HelpFolderPath(), "HDK3B9ACA1A");
  EXPECT_EQ(Window.CurrentTopic(), "HDK3B9ACA1A");
  EXPECT_FALSE(Window.BackButton->isEnabled());
  // A relative .html link is followed inside the window and pushed on its history, so Back becomes
  // available.
  emit Window.Browser->anchorClicked(QUrl("HDK3B9ACA1E.html"));
  EXPECT_EQ(Window.CurrentTopic(), "HDK3B9ACA1E");
  EXPECT_TRUE(Window.Browser->toPlainText().contains("Moon Phases"));
  Window.BackButton->click();
  EXPECT_EQ(Window.CurrentTopic(), "HDK3B9ACA1A");
  Window.ForwardButton->click();
  EXPECT_EQ(Window.CurrentTopic(), "HDK3B9ACA1E");
  Window.ContentsButton->click();
  EXPECT_EQ(Window.CurrentTopic(), "index");
}

TEST_F(HelpWindowTest, AMissingTopicSaysSoAndBackReturns) {
  Window.ShowTopic(HelpFolderPath(), "HDK3B9ACA1D");
  // The missing topic still enters the history, which is why Back leads to the previous topic.
  Window.ShowTopic(HelpFolderPath(), "HDKNoSuchTopic");
  EXPECT_EQ(Window.CurrentTopic(), "HDKNoSuchTopic");
  const QString text = Window.Browser->toPlainText();
  EXPECT_TRUE(text.contains("This help topic is missing"));
  EXPECT_TRUE(text.contains("HDKNoSuchTopic"));
  EXPECT_TRUE(text.contains("HDKNoSuchTopic.html"));
  ASSERT_TRUE(Window.BackButton->isEnabled());
  Window.BackButton->click();
  EXPECT_EQ(Window.CurrentTopic(), "HDK3B9ACA1D");
  EXPECT_TRUE(Window.Browser->toPlainText().contains("Calendar"));
  // A missing help folder altogether gives the same page, never an empty window.
  THelpWindow fresh;
  // A folder that does not exist gives the missing-topic page rather than an empty browser.
  fresh.ShowTopic(Folder.Path() + "Nowhere/", "HDK3B9ACA1D");
  EXPECT_TRUE(fresh.Browser->toPlainText().contains("This help topic is missing"));
}

// The Calendar topic says the grid's colours as the grid draws them: December
// 2026 has Christmas on a Friday (black, as every weekday) and red weekends.
TEST_F(HelpWindowTest, TheCalendarTopicSaysTheGridsColours) {
  int start = 0;
  TDayGrid grid;
  std::array<int, 6> weeks{};
  BuildMonthGrid(false, true, 12, 2026, start, grid, weeks);
  // Takes the first of the first 35 cells whose text is the day and whose colour is not silver;
  // 0xFFFFFF comes back when none matches, so the assertions fail.
  const auto colourOf = [&](int day) {
    for (int cell = 0; cell < 42; ++cell)
      if (grid[std::size_t(cell)].DayText == QString::number(day) && cell < 35 &&
          grid[std::size_t(cell)].TextColour != kDayColourSilver)
        return grid[std::size_t(cell)].TextColour;
    return 0xFFFFFFu;
  };
  // These assertions tie the help text checks to the grid as it is drawn; if the grid's colours
  // change, the wording test stops here.
  ASSERT_EQ(colourOf(25), kDayColourBlack) << "Christmas, a Friday";
  ASSERT_EQ(colourOf(26), kDayColourRed) << "a Saturday";
  ASSERT_EQ(colourOf(27), kDayColourRed) << "a Sunday";

  Window.ShowTopic(HelpFolderPath(), "HDK3B9ACA1D");
  const QString text = Window.Browser->toPlainText().simplified();
  EXPECT_TRUE(text.contains("Saturdays and Sundays are red")) << text.toStdString();
  EXPECT_TRUE(text.contains("black, public holidays among them")) << text.toStdString();
  EXPECT_FALSE(text.contains("holidays are red")) << text.toStdString();
}

TEST_F(HelpWindowTest, WebAddressesOpenInTheBrowser) {
  TRecordingUrls urls;
  SetUrlOpener(&urls);
  Window.ShowTopic(HelpFolderPath(), "HDK3B9ACA1A");
  // A web address goes to the URL opener and leaves the current topic unchanged.
  emit Window.Browser->anchorClicked(QUrl("https://example.org/x"));
  // The opener is cleared before the local recorder goes out of scope.
  SetUrlOpener(nullptr);
  EXPECT_EQ(urls.Opened, QStringList{"https://example.org/x"});
  EXPECT_EQ(Window.CurrentTopic(), "HDK3B9ACA1A");
}

TEST_F(HelpWindowTest, FindSearchesTheTopicAndWrapsAround) {
  Window.ShowTopic(HelpFolderPath(), "HDK3B9ACA1D");
  // The first find puts the cursor on the first match.
  EXPECT_TRUE(Window.FindText("diary"));
  const int first = Window.Browser->textCursor().position();
  int guard = 0;
  // Finds repeat until the cursor is back on the first match, which shows the search wraps; the
  // loop also stops when a find fails or after 100 tries.
  while (Window.FindText("diary") && Window.Browser->textCursor().position() != first &&
         ++guard < 100) {
  }
  EXPECT_EQ(Window.Browser->textCursor().position(), first); // came round again
  EXPECT_FALSE(Window.FindText("zzqqxx-not-there"));
  // A failed search puts "Not found" in the search note.
  EXPECT_EQ(Window.SearchNote->text(), "Not found");
}

} // namespace
