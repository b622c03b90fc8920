// The About page's actions, the Help page's installation notices, the benchmark
// and the diagnostics report as the user starts them.
#include "app/AboutPage.h"
#include "app/HelpPage.h"
#include "app/PagesOnFirstVisit.h"
#include "app/Registry.h"
#include "astronomy/TenYearBenchmark.h"
#include "platform/KeyState.h"
#include "platform/ProgramFolder.h"
#include "platform/UrlOpener.h"
#include "support/PageControls.h"
#include "support/RecordingUrls.h"
#include "support/WindowFixture.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// Builds the main window with URL opening and key state routed to the fixture's Urls and Keys, so
// tests can set held modifiers and read which addresses were opened.
class AboutTest : public WindowFixture {
protected:
  // The opener and key state are installed before Create so the window uses them from the start;
  // the About and Help pages are built so PageControl finds their controls, and dialogs from
  // start-up are cleared so each test counts only those its own presses bring.
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetUrlOpener(&Urls);
    SetKeyState(&Keys);
    ASSERT_EQ(Create(), -1);
    EnsurePageBuilt(*Form, TForm1::AboutPage);
    EnsurePageBuilt(*Form, TForm1::HelpPage);
    Dialogs.Shown.clear();
  }
  // The hooks are cleared after the window's teardown, so nothing later reaches Urls and Keys,
  // which are destroyed with the fixture.
  void TearDown() override {
    WindowFixture::TearDown();
    SetKeyState(nullptr);
    SetUrlOpener(nullptr);
  }
  // A press of a mouse button on a control, as the user gives it.
  static void Press(QWidget *widget, Qt::MouseButton button) {
    // The press lands at (2, 2) inside the control with the matching global point, and sendEvent
    // delivers it at once, so its effects can be checked as soon as Press returns.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                      button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  }
  // A label of the About page, by its name on the page.
  QLabel *AboutLabel(const char *name) const {
    return PageControl<QLabel>(*Form, TForm1::AboutPage, name);
  }
  TRecordingUrls Urls;
  TFixedKeyState Keys;
};

// A right press on an About label writes a fact into About274 and a left press clears it; About348
// shows Label371 on a right press and hides it on a left one.
TEST_F(AboutTest, RightButtonsWriteTheirFactsIntoTheInformationLine) {
  Press(AboutLabel("About273"), Qt::RightButton);
  EXPECT_TRUE(AboutLabel("About274")->text().startsWith(Folder.Path()))
      << AboutLabel("About274")->text().toStdString();
  Press(AboutLabel("About273"), Qt::LeftButton);
  EXPECT_EQ(AboutLabel("About274")->text(), "");
  Press(AboutLabel("About83"), Qt::RightButton);
  EXPECT_EQ(AboutLabel("About274")->text(), "v1.02 - 15th September 2008 (Release 1)");
  Press(AboutLabel("About274"), Qt::RightButton);
  EXPECT_TRUE(AboutLabel("About274")->text().contains(", "))
      << AboutLabel("About274")->text().toStdString();
  Press(AboutLabel("About274"), Qt::LeftButton);
  EXPECT_EQ(AboutLabel("About274")->text(), "");
  Press(AboutLabel("About348"), Qt::RightButton);
  EXPECT_FALSE(AboutLabel("Label371")->isHidden());
  Press(AboutLabel("About348"), Qt::LeftButton);
  EXPECT_TRUE(AboutLabel("Label371")->isHidden());
  // By now exactly one dialog has been shown: the session start text, ending in a 12-hour time
  // such as " at 9:05 am".
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("System session started on:\r\r"));
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains(QRegularExpression(" at \\d{1,2}:\\d\\d [ap]m$")));
  Press(AboutLabel("About651"), Qt::RightButton);
  EXPECT_TRUE(Dialogs.Shown.last().Text.startsWith("System Language: "));
}

TEST_F(AboutTest, TheTitleOpensTheEncyclopediaAndReportsTheConnection) {
  // The left press opens one address, counted in Urls.Opened; the right press shows the connection
  // dialog.
  Press(AboutLabel("Label645"), Qt::LeftButton);
  EXPECT_EQ(Urls.Opened.size(), 1);
  Press(AboutLabel("Label645"), Qt::RightButton);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  const QString text = Dialogs.Shown[0].Text;
  EXPECT_TRUE(text.endsWith(" connection detected!")) << text.toStdString();
}

TEST_F(AboutTest, TheDateActionAnswersOnlyOnItsDate) {
  Form->ShownYear = 1971;
  Form->ShownMonth = 1;
  Form->ShownDay = 22;
  // On 22 January 1971 this press shows nothing; on the 23rd it and the About273 press together
  // bring two dialogs.
  Press(AboutLabel("Label273"), Qt::LeftButton);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  Form->ShownDay = 23;
  Press(AboutLabel("Label273"), Qt::LeftButton);
  Press(AboutLabel("About273"), Qt::LeftButton);
  EXPECT_EQ(Dialogs.Shown.size(), 2);
}

TEST_F(AboutTest, Help19ShowsTheNoticeOfTheFirstModifierHeld) {
  // With Ctrl and Shift both held the upgrade notice comes, not Shift's install notice; with no
  // modifier held the press adds no dialog, since only two are counted.
  Keys.Held = Qt::ControlModifier | Qt::ShiftModifier;
  Press(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help19"), Qt::LeftButton);
  Keys.Held = Qt::ShiftModifier;
  Press(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help19"), Qt::RightButton);
  Keys.Held = Qt::NoModifier;
  Press(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help19"), Qt::LeftButton);
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Upgrade to Veltrano 2008, v1.02 successful."));
  EXPECT_TRUE(Dialogs.Shown[1].Text.startsWith("Veltrano 2008, v1.02 successfully installed!"));
  // The Ok answer is queued before the Alt press, so the warning it shows is answered Ok, after
  // which the window is on the Location page.
  Keys.Held = Qt::AltModifier;
  Dialogs.Answer(TMsgResult::Ok);
  Press(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help19"), Qt::LeftButton);
  EXPECT_EQ(Dialogs.Shown.last().Kind, TMsgKind::Warning);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::LocationPage);
}

TEST_F(AboutTest, TheBenchmarkRunsTenYearsAndReportsItsTime) {
  int highest = 0;
  bool shownWhileRunning = false;
  // The slot is connected before the press because the benchmark has finished once the press
  // returns; it keeps the highest value reached and whether the bar was visible at any update.
  QObject::connect(
      PageControl<QProgressBar>(*Form, TForm1::AboutPage, "ProgressBar2"),
      &QProgressBar::valueChanged, [&](int value) {
        highest = std::max(highest, value);
        shownWhileRunning =
            shownWhileRunning ||
            !PageControl<QProgressBar>(*Form, TForm1::AboutPage, "ProgressBar2")->isHidden();
      });
  Press(AboutLabel("About651"), Qt::LeftButton);
  // The bar's value tops out at 10, and the bar is hidden again by the time the report dialog is
  // checked.
  EXPECT_EQ(highest, 10);
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_TRUE(PageControl<QProgressBar>(*Form, TForm1::AboutPage, "ProgressBar2")->isHidden());
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains(
      QRegularExpression("^10 years of Sun and Moon rise times calculated \\.\\.\\.\\r\\r"
                         "Time elapsed for computations: \\d+\\.\\d{3} Seconds\\.$")))
      << Dialogs.Shown[0].Text.toStdString();
}

TEST(BenchmarkText, ThreeDecimalsAndSeconds) {
  // Seconds are shown to three decimals, so 0.0004 reads 0.000; a negative time is reported as not
  // measured.
  EXPECT_EQ(BenchmarkMessage(2.5), "10 years of Sun and Moon rise times calculated ...\r\r"
                                   "Time elapsed for computations: 2.500 Seconds.");
  EXPECT_TRUE(BenchmarkMessage(0.0004).endsWith(": 0.000 Seconds."));
  EXPECT_TRUE(BenchmarkMessage(-1).contains("not measured"));
}

TEST_F(AboutTest, DiagnosticsWritesTheReportAndOpensItOnOk) {
  // The Ok answer is set before the click, so the saved-report message is answered Ok and the
  // report is then opened as a file URL.
  Dialogs.Answer(TMsgResult::Ok);
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button45")->click();
  const QString report = Folder.Path() + "DIAGNOSTICS/DIAGNOSE.TXT";
  ASSERT_TRUE(QFile::exists(report));
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.contains("\r\nv1.02\r\nBuild 1\r\n15th September 2008\r\n"));
  // The report heads the settings file with its full path inside the program folder.
  EXPECT_TRUE(bytes.contains(">>> " + Folder.Path().toUtf8() + "QZ600.INI <<<"));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Veltrano diagnostics successfully saved!\r\r"));
  EXPECT_EQ(Urls.Opened, QStringList{QUrl::fromLocalFile(report).toString()});
  // Cancel leaves the report unopened.
  Dialogs.Answer(TMsgResult::Cancel);
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button45")->click();
  EXPECT_EQ(Urls.Opened.size(), 1);
}

// With Shift held the report goes to the program's own folder, which is the
// per-user copy: the shipped folder beside the executable is never written.
TEST_F(AboutTest, DiagnosticsWithShiftGoToThePerUserCopy) {
  Keys.Held = Qt::ShiftModifier;
  const QString copy = Folder.DataHome() + "/Veltrano/";
  // The per-user DIAGNOSTICS folder is made first; without it the save fails, as the last test
  // shows.
  ASSERT_TRUE(QDir().mkpath(copy + "DIAGNOSTICS"));
  // A listing of the shipped folder taken before the save and compared after it, showing nothing
  // was added there.
  const QStringList shipped =
      QDir(ShippedFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  Dialogs.Answer(TMsgResult::Cancel);
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button45")->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Veltrano diagnostics successfully saved!"))
      << Dialogs.Shown[0].Text.toStdString();
  // The message names the folder as Diagnostics while the file is checked under DIAGNOSTICS.
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains(copy + "Diagnostics"));
  EXPECT_TRUE(QFile::exists(copy + "DIAGNOSTICS/DIAGNOSE.TXT"));
  EXPECT_FALSE(QFile::exists(ExecutableFolder() + "DIAGNOSTICS/DIAGNOSE.TXT"));
  EXPECT_EQ(QDir(ShippedFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), shipped);
}

TEST_F(AboutTest, DiagnosticsWithoutItsFolderSaysItCouldNotSave) {
  // With the program folder's DIAGNOSTICS removed the save fails with a warning and nothing is
  // opened.
  ASSERT_TRUE(QDir(Folder.Path() + "DIAGNOSTICS").removeRecursively());
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button45")->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Veltrano diagnostics could not be saved"));
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
  EXPECT_TRUE(Urls.Opened.isEmpty());
}

} // namespace
