// Settings put back to their first values in a folder the program filled before:
// the user's own files (today's On This Day text, the events) are never copied
// over, and the start says what happened.
#include "creation/CreationFixture.h"

#include "app/FileOperations.h"
#include "calendar/OnThisDayFiles.h"
#include "platform/BulkWriter.h"
#include "platform/UserCopy.h"
#include "support/TestFiles.h"

#include <QWindow>

namespace {

// Notes, for each message box, whether the main window stood on the screen
// behind it, shown and exposed; the fixture's script answers.
class TWindowBehindBoxes : public TDialogs {
public:
  TWindowBehindBoxes(TScriptedDialogs &answers, const std::unique_ptr<TForm1> &form)
      : Answers(answers), Form(form), Previous(&CurrentDialogs()) {
    SetDialogs(this);
  }
  ~TWindowBehindBoxes() override { SetDialogs(Previous); }
  TWindowBehindBoxes(const TWindowBehindBoxes &) = delete;
  TWindowBehindBoxes &operator=(const TWindowBehindBoxes &) = delete;

  TMsgResult Show(const TMessage &message) override {
    const QWindow *window = Form ? Form->windowHandle() : nullptr;
    if (!(Form && Form->isVisible() && window && window->isExposed()))
      NoWindowBehind << message.Text;
    return Answers.Show(message);
  }
  QStringList NoWindowBehind;

private:
  TScriptedDialogs &Answers;
  const std::unique_ptr<TForm1> &Form;
  TDialogs *Previous;
};

class ResetSettings : public CreationTest {
protected:
  // The first start, then what a user does afterwards: today's On This Day text
  // and an event of their own, and a setting saved to the factory backup's file.
  void FirstStartAndTheUsersEdits() {
    ASSERT_EQ(Create(), -1);
    ASSERT_EQ(Form->StartCount, 1);
    Form.reset();
    ASSERT_TRUE(QFile::exists(Folder.FilePath(kUserCopyManifest)));
    DayFile = Real(OnThisDayRelativeBase(2, 3, 2024) + ".TXT");
    ASSERT_TRUE(WriteAll(DayFile, "1965 - MY OWN NOTE\r\n"));
    QByteArray events = ReadAll(Real("Data\\Scheme601.TXT"));
    ASSERT_TRUE(events.contains("(Scotland)"));
    events.replace("(Scotland)", "(Scotland) and my own");
    ASSERT_TRUE(WriteAll(Real("Data\\Scheme601.TXT"), events));
    Events = events;
    Backup = ReadAll(Real("Backups\\INI\\QZ2002.INI"));
    SetKey("QZ2002.INI", "Horoscope", "Starsign: ", "7");
    Dialogs.Shown.clear();
  }

  void ExpectTheUsersFilesKept() {
    EXPECT_EQ(ReadAll(DayFile), "1965 - MY OWN NOTE\r\n") << "today's On This Day text";
    EXPECT_EQ(ReadAll(Real("Data\\Scheme601.TXT")), Events) << "the events";
    EXPECT_EQ(ReadAll(Real("Backups\\INI\\QZ2002.INI")), Backup) << "the factory backup";
    EXPECT_EQ(ShownWith(Dialogs, "successfully installed!"), 0);
  }

  QString DayFile;
  QByteArray Events, Backup;
};

} // namespace

struct TResetCase {
  const char *Name;
  const char *Content; // of QZ600.INI's count; nullptr: the file deleted, "": the file emptied
  const char *Told;    // part of the message the start shows
};

class LostCount : public ResetSettings, public ::testing::WithParamInterface<TResetCase> {};

// Deleting QZ600.INI (a user's way to reset the settings) or a start count that
// is not a number made the next start a first start: the installation box, and
// every On This Day day file split again over the user's own.
TEST_P(LostCount, IsNoFirstStartAndTheUsersFilesStay) {
  const TResetCase &c = GetParam();
  FirstStartAndTheUsersEdits();
  const QString settings = Real("QZ600.INI");
  const bool onlyTheCount = c.Content && *c.Content;
  // A start in the tray: the box still opens over the main window.
  SetKey("QZ600.INI", "Settings", "Show At Startup: ", "0");
  if (!c.Content) {
    ASSERT_TRUE(QFile::remove(settings));
  } else if (!onlyTheCount) {
    ASSERT_TRUE(WriteAll(settings, ""));
  } else {
    SetKey("QZ600.INI", "Settings", "Times QZ Used: ", QString::fromLatin1(c.Content));
    SetKey("QZ600.INI", "Settings", "Always On Top: ", "1");
  }
  TWindowBehindBoxes behind(Dialogs, Form);
  ASSERT_EQ(Create(), -1);
  ExpectTheUsersFilesKept();
  EXPECT_EQ(ShownWith(Dialogs, QString::fromUtf8(c.Told)), 1);
  EXPECT_EQ(behind.NoWindowBehind.join(" | ").toStdString(), "")
      << "boxes shown with no main window on the screen behind them";
  EXPECT_EQ(Form->StartCount, 3);
  EXPECT_EQ(TSettingsFile(settings).ReadInteger("Settings", "Times QZ Used: ", -1), 3);
  // Only the count was at fault: the other settings are the user's still.
  if (onlyTheCount) {
    EXPECT_TRUE(Form->AlwaysOnTop);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, LostCount,
    ::testing::Values(TResetCase{"deleted", nullptr, "was missing"},
                      TResetCase{"emptied", "", ".corrupt"},
                      TResetCase{"not_a_number", "x7", "could not be read (\"x7\")"},
                      TResetCase{"blank", "   ", "could not be read"}),
    [](const ::testing::TestParamInfo<TResetCase> &info) { return std::string(info.param.Name); });

// The factory restore (left Ctrl at start) puts QZ600.INI back with a count of
// 0: the next start shows the first start's box and counts 1, but leaves the
// On This Day texts and the factory backup of the real first start.
TEST_F(ResetSettings, ACountOfNoughtAfterAFactoryRestoreKeepsTheUsersFiles) {
  FirstStartAndTheUsersEdits();
  SetKey("QZ600.INI", "Settings", "Times QZ Used: ", "0");
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(Form->StartCount, 1);
  EXPECT_EQ(ReadAll(DayFile), "1965 - MY OWN NOTE\r\n");
  EXPECT_EQ(ReadAll(Real("Data\\Scheme601.TXT")), Events);
  EXPECT_EQ(ReadAll(Real("Backups\\INI\\QZ2002.INI")), Backup);
  EXPECT_EQ(ShownWith(Dialogs, "successfully installed!"), 1);
  EXPECT_TRUE(TBulkWriter::Complete(OnThisDaySplitMarker(Folder.Path())));
}

// With the factory backup gone as well, a lost QZ600.INI cannot be put back: the
// start ends with the missing-file message rather than running a first start.
TEST_F(ResetSettings, ALostSettingsFileWithNothingToRestoreItFromEndsTheStart) {
  FirstStartAndTheUsersEdits();
  ASSERT_TRUE(QFile::remove(Real("QZ600.INI")));
  ASSERT_TRUE(QFile::remove(Real("Backups\\INI\\QZ600.INI")));
  EXPECT_EQ(Create(), 1);
  EXPECT_EQ(ReadAll(DayFile), "1965 - MY OWN NOTE\r\n");
}
