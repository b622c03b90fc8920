// The quotation editor and the On This Day page on the real main window: labels,
// buttons and messages around the file operations, and the page's day text.
#include "app/PagesF.h"
#include "calendar/OnThisDayPage.h"

#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayFiles.h"
#include "calendar/QuotesRecord.h"
#include "platform/Clock.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "platform/Sound.h"
#include "platform/UrlOpener.h"
#include "support/CalendarPageControls.h"
#include "support/OptionsPageControls.h"
#include "support/PageControls.h"
#include "support/RecordingUrls.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace CalendarControls;
using namespace OptionsControls;

namespace {

// TRecordingSound takes over as the sound player while it lives and gives the place up when
// destroyed. It records the name of each file played instead of playing it.
class TRecordingSound : public TSoundPlayer {
public:
  TRecordingSound() { SetSoundPlayer(this); }
  ~TRecordingSound() override { SetSoundPlayer(nullptr); }
  void Play(const QString &file) override { Played << file; }
  QStringList Played;
};

// Record builds the bytes through the same text conversion the program uses, so line breaks and
// lengths match what a Save writes.
QByteArray Record(const QString &text, const QString &author, const QString &type) {
  TQuotationRecord record;
  SetQuotationTexts(record, {text, author, type});
  return record.ToByteArray();
}

class QuotesWindowTest : public ::testing::Test {
protected:
  // The process-end and clock hooks are installed before any form exists. The three quotations are
  // written before Open reads the file.
  void SetUp() override {
    ASSERT_TRUE(Folder.IsValid());
    SetProcessEnd(&End);
    SetClock(&Clock);
    WriteQuotes({Record("One", "Mark Twain", "Wit"), Record("Two", "Plato", "Philosophy"),
                 Record("Three", "Mark Twain", "Wit")});
  }

  void TearDown() override {
    // The form is destroyed before the hooks are cleared, so it never runs while they are null.
    Form.reset();
    SetClock(nullptr);
    SetProcessEnd(nullptr);
  }

  void WriteQuotes(const QList<QByteArray> &records) {
    // Data is not among the folder's shipped entries, so it may have to be made first.
    QDir().mkpath(Folder.FilePath("Data"));
    QFile out(Folder.FilePath("Data/QUOTES.DAT"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray &r : records)
      out.write(r);
  }

  QByteArray Disk() const {
    QFile in(Folder.FilePath("Data/QUOTES.DAT"));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

  // DiskCount is the number of whole records on disk. A partial record at the end is not counted.
  int DiskCount() const { return int(Disk().size() / 768); }

  // Each Open builds a fresh form. The program folder and nature pack are set before
  // OpenQuotesFile, so the quotes file is found under the test folder.
  void Open() {
    Form = std::make_unique<TForm1>();
    Form->ProgramFolder = Folder.Path();
    Form->NaturePack = 1;
    Form->OnThisDay().OpenQuotesFile();
  }

  // The page's controls, by their names on the page.
  QLineEdit *AuthorEdit() const {
    // Every control is looked up by its object name on the On This Day page.
    return PageControl<QLineEdit>(*Form, TForm1::OnThisDayPage, "AuthorEdit");
  }
  QPushButton *AuthorNextButton() const {
    return PageControl<QPushButton>(*Form, TForm1::OnThisDayPage, "AuthorNextButton");
  }
  QToolButton *AuthorSearchButton() const {
    return PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "AuthorSearchButton");
  }
  QPushButton *Button13() const {
    return PageControl<QPushButton>(*Form, TForm1::OnThisDayPage, "Button13");
  }
  QPushButton *Button18() const {
    return PageControl<QPushButton>(*Form, TForm1::OnThisDayPage, "Button18");
  }
  QPushButton *Button20() const {
    return PageControl<QPushButton>(*Form, TForm1::OnThisDayPage, "Button20");
  }
  QPushButton *Button6() const {
    return PageControl<QPushButton>(*Form, TForm1::OnThisDayPage, "Button6");
  }
  QLineEdit *CategoryEdit() const {
    return PageControl<QLineEdit>(*Form, TForm1::OnThisDayPage, "CategoryEdit");
  }
  QPushButton *InsertButton() const {
    return PageControl<QPushButton>(*Form, TForm1::OnThisDayPage, "InsertButton");
  }
  QLabel *Label333() const { return PageControl<QLabel>(*Form, TForm1::OnThisDayPage, "Label333"); }
  QPlainTextEdit *Memo1() const {
    return PageControl<QPlainTextEdit>(*Form, TForm1::OnThisDayPage, "Memo1");
  }
  QPlainTextEdit *Memo3() const {
    return PageControl<QPlainTextEdit>(*Form, TForm1::OnThisDayPage, "Memo3");
  }
  QDateEdit *OnThisDayPicker() const {
    return PageControl<QDateEdit>(*Form, TForm1::OnThisDayPage, "OnThisDayPicker");
  }
  QToolButton *QuoteBut() const {
    return PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "QuoteBut");
  }
  QFrame *QuotePanel() const {
    return PageControl<QFrame>(*Form, TForm1::OnThisDayPage, "QuotePanel");
  }
  QToolButton *SpeedButton6() const {
    return PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "SpeedButton6");
  }
  QToolButton *SpeedButton7() const {
    return PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "SpeedButton7");
  }
  QToolButton *SpeedButton8() const {
    return PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "SpeedButton8");
  }
  QToolButton *SpeedButton9() const {
    return PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "SpeedButton9");
  }
  QToolButton *ToolButton19() const {
    return PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "ToolButton19");
  }
  QToolButton *ToolButton27() const {
    return PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "ToolButton27");
  }
  QToolButton *TypeSearchButton() const {
    return PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "TypeSearchButton");
  }
  // Editor is the quotation memo, and Position is the label showing "n/count".
  QString Editor() const { return Memo3()->toPlainText(); }
  QString Position() const { return Label333()->text(); }

  // The month pictures of one pack for the day view's refresh.
  TempProgramFolder Folder{{"On This Day", "Sounds/SNAP.WAV", "DIAGNOSTICS", "Seasons_Nature_01"}};
  TTestProcessEnd End;
  // The fixed clock reads 1 March 2008, 10:00:00.123. "Today" tests rely on that date.
  TFixedClock Clock{QDateTime(QDate(2008, 3, 1), QTime(10, 0, 0, 123))};
  TScriptedDialogs Dialogs;
  TRecordingSound Sound;
  TRecordingUrls Urls;
  std::unique_ptr<TForm1> Form;
};

// Opening shows record 0 in the editor fields with "1/3", stores the count of 3, and leaves no new
// quotation pending.
TEST_F(QuotesWindowTest, OpenShowsTheFirstQuotationAndItsNumber) {
  Open();
  EXPECT_EQ(Editor(), "One");
  EXPECT_EQ(AuthorEdit()->text(), "Mark Twain");
  EXPECT_EQ(CategoryEdit()->text(), "Wit");
  EXPECT_EQ(Position(), "1/3");
  EXPECT_EQ(Form->OnThisDay().StoredQuoteCount(), 3);
  EXPECT_FALSE(Form->OnThisDay().QuotationPending());
}

// On an empty file, Random shows "0/0" and an empty editor. It leaves Label109, the day view's
// quotation label, untouched, and Next changes nothing either. No message is shown.
TEST_F(QuotesWindowTest, EmptyFileShowsNothingAndRandomShowsZeroOverZero) {
  WriteQuotes({});
  Open();
  // A marker text makes any later change to the label visible.
  Label109(*Form)->setText("statistics");
  Form->OnThisDay().SpeedButton81Click();
  EXPECT_EQ(Position(), "0/0");
  EXPECT_EQ(Editor(), "");
  EXPECT_EQ(Label109(*Form)->text(), "statistics");
  Form->OnThisDay().GoToQuotation(TQuotationMove::Next);
  EXPECT_EQ(Position(), "0/0");
  EXPECT_EQ(Dialogs.Shown.size(), 0);
}

// A move refreshes the editor, the position label and the day view's quotation (Label109, in
// quotes) and author (Label102). Next from the last record changes none of them and shows no
// message.
TEST_F(QuotesWindowTest, MovesRefreshTheLabelsAndStopSilentlyAtTheEnds) {
  Open();
  Form->OnThisDay().GoToQuotation(TQuotationMove::Last);
  EXPECT_EQ(Editor(), "Three");
  EXPECT_EQ(Position(), "3/3");
  EXPECT_EQ(Label109(*Form)->text(), "\"Three\"");
  EXPECT_EQ(Label102(*Form)->text(), "Mark Twain");
  Label109(*Form)->setText("statistics");
  Form->OnThisDay().GoToQuotation(TQuotationMove::Next);
  EXPECT_EQ(Label109(*Form)->text(), "statistics");
  Form->OnThisDay().GoToQuotation(TQuotationMove::Previous);
  EXPECT_EQ(Position(), "2/3");
  EXPECT_EQ(Dialogs.Shown.size(), 0);
}

TEST_F(QuotesWindowTest, SavingANewQuotationAppendsItOnceAndKeepsItCurrent) {
  Open();
  // New empties the editor and disables New, Delete and Insert while the new quotation is pending.
  Button18()->click(); // New
  EXPECT_FALSE(Button18()->isEnabled());
  EXPECT_FALSE(Button6()->isEnabled());
  EXPECT_FALSE(InsertButton()->isEnabled());
  EXPECT_EQ(Editor(), "");
  Memo3()->setPlainText("Four");
  AuthorEdit()->setText("Aesop");
  // Save appends the new quotation, makes it current, refreshes the day view, enables the buttons
  // again and plays the snap sound once.
  Button20()->click(); // Save
  EXPECT_EQ(DiskCount(), 4);
  EXPECT_EQ(Position(), "4/4");
  EXPECT_EQ(Label109(*Form)->text(), "\"Four\"");
  EXPECT_TRUE(Button18()->isEnabled());
  EXPECT_TRUE(Button6()->isEnabled());
  ASSERT_EQ(Sound.Played.size(), 1);
  EXPECT_TRUE(Sound.Played[0].endsWith("SNAP.WAV"));

  // A second Save writes over the new quotation instead of adding it again.
  Memo3()->setPlainText("Four, amended");
  Button20()->click();
  EXPECT_EQ(DiskCount(), 4);
  EXPECT_EQ(Position(), "4/4");
  TQuotationRecord last;
  // The new quotation is record 3, at byte offset 3 × 768.
  last.SetBytes(Disk().mid(3 * 768, 768));
  EXPECT_EQ(last.Field(TQuotationRecord::QuoteText), "Four, amended");
  TQuotationRecord third;
  third.SetBytes(Disk().mid(2 * 768, 768));
  EXPECT_EQ(third.Field(TQuotationRecord::QuoteText), "Three");
}

// Saving an edited quotation keeps its number and writes at most 255 characters. The editor and
// the day view keep all 300 until the record is read back.
TEST_F(QuotesWindowTest, SavingAnEditedQuotationKeepsItsNumberAndCutsTo255) {
  Open();
  Form->OnThisDay().GoToQuotation(TQuotationMove::Next);
  const QString longText(300, QLatin1Char('x'));
  Memo3()->setPlainText(longText);
  Button20()->click();
  EXPECT_EQ(Position(), "2/3");
  EXPECT_EQ(DiskCount(), 3);
  // The editor and the day view keep the uncut text until the record is shown again.
  EXPECT_EQ(Editor(), longText);
  EXPECT_EQ(Label109(*Form)->text(), "\"" + longText + "\"");
  // First and then Next reads record 2 from disk again, now cut to 255.
  Form->OnThisDay().GoToQuotation(TQuotationMove::First);
  Form->OnThisDay().GoToQuotation(TQuotationMove::Next);
  EXPECT_EQ(Editor(), QString(255, QLatin1Char('x')));
}

TEST_F(QuotesWindowTest, AFailedSaveSaysSoAndKeepsTheNewQuotationPending) {
  Open();
  Button18()->click();
  Memo3()->setPlainText("Unsaved");
  // The file can no longer be written.
  Form->QuotesFile.close();
  // Reopening the form's quotes file read-only makes every write fail.
  ASSERT_TRUE(Form->QuotesFile.open(QIODevice::ReadOnly));
  Button20()->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Unable to write to "));
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
  EXPECT_EQ(DiskCount(), 3);
  EXPECT_EQ(Editor(), "Unsaved");
  // The new quotation stays pending and New stays disabled, so a later Save appends instead of
  // overwriting record 0.
  EXPECT_TRUE(Form->OnThisDay().QuotationPending());
  EXPECT_FALSE(Button18()->isEnabled()); // a later Save still appends
}

// Only Yes deletes; No and Cancel leave all three records. The third dialog is the question
// answered Yes, asked with Yes and No buttons only.
TEST_F(QuotesWindowTest, OnlyYesDeletes) {
  Open();
  Form->OnThisDay().GoToQuotation(TQuotationMove::Next);
  for (TMsgResult answer : {TMsgResult::No, TMsgResult::Cancel}) {
    Dialogs.Answer(answer);
    Button6()->click();
    EXPECT_EQ(DiskCount(), 3);
  }
  Dialogs.Answer(TMsgResult::Yes);
  Button6()->click();
  ASSERT_EQ(Dialogs.Shown.size(), 3);
  EXPECT_EQ(Dialogs.Shown[2].Text, "Are you sure you want to delete this quotation?");
  EXPECT_EQ(Dialogs.Shown[2].Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(DiskCount(), 2);
  // The follower takes the deleted quotation's number.
  EXPECT_EQ(Editor(), "Three");
  EXPECT_EQ(Position(), "2/2");
  EXPECT_EQ(Label109(*Form)->text(), "\"Three\"");

  // Deleting the last quotation makes the one before it current.
  Dialogs.Answer(TMsgResult::Yes);
  Button6()->click();
  EXPECT_EQ(Editor(), "One");
  EXPECT_EQ(Position(), "1/1");

  // The only remaining quotation stays.
  Button6()->click();
  EXPECT_EQ(Dialogs.Shown.last().Text, "You cannot delete the only remaining quotation");
  EXPECT_EQ(DiskCount(), 1);
}

// A just-saved new quotation is current, so Delete removes it and shows the record before it,
// "Three" at 3/3.
TEST_F(QuotesWindowTest, DeleteRightAfterSavingANewQuotationDeletesThatQuotation) {
  Open();
  Button18()->click();
  Memo3()->setPlainText("Mistake");
  Button20()->click();
  ASSERT_EQ(DiskCount(), 4);
  Dialogs.Answer(TMsgResult::Yes);
  Button6()->click();
  EXPECT_EQ(DiskCount(), 3);
  EXPECT_EQ(Editor(), "Three");
  EXPECT_EQ(Position(), "3/3");
}

// Insert writes a second record to disk, but the stored count and the position label stay at 1,
// and the editor keeps the typed text.
TEST_F(QuotesWindowTest, InsertShowsTheNewQuotationButKeepsTheStoredCount) {
  WriteQuotes({Record("One", "Mark Twain", "Wit")});
  Open();
  Memo3()->setPlainText("Before one");
  InsertButton()->click();
  EXPECT_EQ(DiskCount(), 2);
  EXPECT_EQ(Editor(), "Before one");
  EXPECT_EQ(Position(), "1/1");
  EXPECT_EQ(Form->OnThisDay().StoredQuoteCount(), 1);
  // Delete judges by the stored count.
  Button6()->click();
  EXPECT_EQ(Dialogs.Shown.last().Text, "You cannot delete the only remaining quotation");
  EXPECT_EQ(DiskCount(), 2);
}

// A search first asks for the text, giving the title and prompt separated by "|". A miss shows a
// warning and leaves the editor and the number as they were. A lowercase author misses because
// matching is case sensitive.
TEST_F(QuotesWindowTest, SearchesAskFirstAndMissesLeaveEverythingAsItWas) {
  Open();
  Dialogs.AnswerInput("mark twain");
  AuthorSearchButton()->click();
  ASSERT_EQ(Dialogs.Asked.size(), 1);
  EXPECT_EQ(Dialogs.Asked[0], "Search Quotations By Author|Please enter your author name.");
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Record not found in database!");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(Editor(), "One");
  EXPECT_EQ(Position(), "1/3");

  // After the miss Save still writes over the quotation shown.
  Memo3()->setPlainText("One!");
  Button20()->click();
  EXPECT_EQ(DiskCount(), 3);
  TQuotationRecord first;
  first.SetBytes(Disk().left(768));
  EXPECT_EQ(first.Field(TQuotationRecord::QuoteText), "One!");

  Dialogs.AnswerInput("Philosophy");
  TypeSearchButton()->click();
  EXPECT_EQ(Dialogs.Asked.last(), "Search Quotations By Type|Please enter the type name.");
  EXPECT_EQ(Editor(), "Two");
  EXPECT_EQ(Position(), "2/3");
  // A search shows its hit only in the editor, so Label102 keeps the first record's author.
  EXPECT_EQ(Label102(*Form)->text(), "Mark Twain"); // the day view is not touched

  // Cancelling the question or answering with an empty name searches nothing and shows no message,
  // so only the first miss was ever shown.
  Dialogs.AnswerInputCancel();
  AuthorSearchButton()->click();
  Dialogs.AnswerInput("");
  AuthorSearchButton()->click();
  EXPECT_EQ(Editor(), "Two");
  EXPECT_EQ(Dialogs.Shown.size(), 1);
}

// Next beside the author searches the records after the current one for the author in AuthorEdit.
// From "One" it finds "Three", and from there it misses and stays.
TEST_F(QuotesWindowTest, NextBesideAuthorFindsTheAuthorsNextQuotationThenNone) {
  Open();
  AuthorNextButton()->click();
  EXPECT_EQ(Editor(), "Three");
  EXPECT_EQ(Position(), "3/3");
  AuthorNextButton()->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Record not found in database!");
  EXPECT_EQ(Editor(), "Three");
}

// A pending new quotation is appended before the search runs. The search then finds it at 4/4, and
// it is no longer pending.
TEST_F(QuotesWindowTest, SearchWithANewQuotationPendingSavesItFirst) {
  Open();
  Button18()->click();
  Memo3()->setPlainText("Pending");
  AuthorEdit()->setText("Aesop");
  Dialogs.AnswerInput("Aesop");
  AuthorSearchButton()->click();
  EXPECT_EQ(DiskCount(), 4);
  EXPECT_EQ(Editor(), "Pending");
  EXPECT_EQ(Position(), "4/4");
  EXPECT_FALSE(Form->OnThisDay().QuotationPending());
}

TEST_F(QuotesWindowTest, RightPressOnSaveExportsEveryQuotation) {
  Open();
  // A right-button press on Save writes every quotation to QUOTES.TXT in the diagnostics folder,
  // four CR LF lines each, and leaves the file of quotations unchanged.
  Form->OnThisDay().Button20MouseDown(Qt::RightButton);
  QFile exported(ResolvePath(Folder.Path() + "Diagnostics\\QUOTES.TXT"));
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  EXPECT_EQ(exported.readAll(), QByteArray("1/3\r\n\"One\"\r\nMark Twain\r\n\r\n"
                                           "2/3\r\n\"Two\"\r\nPlato\r\n\r\n"
                                           "3/3\r\n\"Three\"\r\nMark Twain\r\n\r\n"));
  // The editor ends on the last quotation, the labels stay on the first.
  EXPECT_EQ(Editor(), "Three");
  EXPECT_EQ(Position(), "1/3");
  EXPECT_EQ(Label109(*Form)->text(), "\"One\"");
  EXPECT_EQ(DiskCount(), 3);
  EXPECT_EQ(Dialogs.Shown.size(), 0);
}

// Without the diagnostics folder the export fails with a message and does not create the folder.
TEST_F(QuotesWindowTest, ExportWithoutTheDiagnosticsFolderSaysItCouldNotWrite) {
  ASSERT_TRUE(QDir(ResolvePath(Folder.Path() + "DIAGNOSTICS")).removeRecursively());
  Open();
  Form->OnThisDay().Button20MouseDown(Qt::RightButton);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Unable to write to "));
  EXPECT_FALSE(QDir(ResolvePath(Folder.Path() + "DIAGNOSTICS")).exists());
}

TEST_F(QuotesWindowTest, QButtonShowsAndHidesTheEditor) {
  Open();
  // The form is shown with the page current, so isVisible reflects the panel itself.
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::OnThisDayPage);
  // Unchecking first makes the first click check the button and show the panel; the second click
  // hides it again.
  QuoteBut()->setChecked(false);
  QuoteBut()->click();
  EXPECT_TRUE(QuotePanel()->isVisible());
  EXPECT_FALSE(Form->HideQuoteEditor);
  QuoteBut()->click();
  EXPECT_FALSE(QuotePanel()->isVisible());
  EXPECT_TRUE(Form->HideQuoteEditor);
}

// --- On This Day ---

QString DayText(const TempProgramFolder &folder, int day, int month, int year) {
  // DayText reads the day file as Latin-1 and returns an empty string if it cannot be opened.
  QFile in(ResolvePath(folder.Path() + OnThisDayRelativeBase(day, month, year) + ".TXT"));
  return in.open(QIODevice::ReadOnly) ? QString::fromLatin1(in.readAll()) : QString();
}

TEST_F(QuotesWindowTest, PickingADayLoadsItsTextAndMovesTheShownDateWithoutARefresh) {
  Open();
  OnThisDayPicker()->setDate(QDate(2007, 3, 1));
  // Changing the picker loads the day's file into Memo1 and carries the date to the shown year,
  // month and day, the main date picker, the mini view and the year spinner on the reports page.
  Form->OnThisDay().OnThisDayPickerChange();
  EXPECT_EQ(Form->OnThisDay().DayFileBase(),
            Folder.Path() + "On This Day\\061 - 091 March\\061MAR01");
  // The memo drops the file's final line break and shows CR LF as "\n", so one "\n" is added
  // before comparing.
  EXPECT_EQ(Memo1()->toPlainText() + "\n", DayText(Folder, 1, 3, 2007).replace("\r\n", "\n"));
  EXPECT_FALSE(Memo1()->toPlainText().isEmpty());
  EXPECT_EQ(Form->ShownYear, 2007);
  EXPECT_EQ(Form->ShownMonth, 3);
  EXPECT_EQ(Form->ShownDay, 1);
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2007, 3, 1));
  EXPECT_EQ(Form->MiniView().PickedDate(), QDate(2007, 3, 1));
  EXPECT_EQ(PageControl<QSpinBox>(*Form, TForm1::ReportsPage, "UpDown12")->value(), 2007);

  OnThisDayPicker()->setDate(QDate(2008, 2, 29));
  Form->OnThisDay().OnThisDayPickerChange();
  // 29 February 2008 loads the file numbered 060.
  EXPECT_TRUE(Form->OnThisDay().DayFileBase().endsWith("060FEB29"));

  // The user's own step of the picker loads the day; a date set by code does not.
  OnThisDayPicker()->setDate(QDate(2008, 3, 10));
  EXPECT_TRUE(Form->OnThisDay().DayFileBase().endsWith("060FEB29"));
  OnThisDayPicker()->stepBy(1);
  EXPECT_TRUE(Form->OnThisDay().DayFileBase().endsWith("071MAR11"));
}

// Each toolbar step changes the picked date and loads its file, and the shown date follows. "+M"
// from 29 February gives 29 March, and "-M" from 29 March returns to 29 February, because 2008 is
// a leap year.
TEST_F(QuotesWindowTest, StepsOnThePageLoadTheNewDayAndTodayRefreshesTheDayView) {
  Open();
  Form->PageControl1->setCurrentIndex(TForm1::OnThisDayPage);
  OnThisDayPicker()->setDate(QDate(2008, 2, 29));
  Form->OnThisDay().OnThisDayPickerChange();
  struct {
    QToolButton *Button;
    QDate Date;
    const char *Stem;
  } steps[] = {
      {SpeedButton8(), QDate(2008, 3, 1), "061MAR01"},  // "+D"
      {SpeedButton7(), QDate(2008, 2, 29), "060FEB29"}, // "-D"
      {SpeedButton9(), QDate(2008, 3, 29), "089MAR29"}, // "+M"
      {SpeedButton6(), QDate(2008, 2, 29), "060FEB29"}, // "-M"
  };
  for (const auto &step : steps) {
    step.Button->click();
    EXPECT_EQ(Form->OnThisDay().PickedDate(), step.Date) << step.Stem;
    EXPECT_TRUE(Form->OnThisDay().DayFileBase().endsWith(step.Stem)) << step.Stem;
    EXPECT_EQ(QDate(Form->ShownYear, Form->ShownMonth, Form->ShownDay), step.Date);
  }

  // Zeroing LastShownDate makes it visible when the "Today" press refreshes the day view.
  Form->LastShownDate = 0;
  Button13()->click(); // "Today": the fixed clock's 1 March 2008
  EXPECT_EQ(Form->OnThisDay().PickedDate(), QDate(2008, 3, 1));
  EXPECT_TRUE(Form->OnThisDay().DayFileBase().endsWith("061MAR01"));
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2008, 3, 1));
  EXPECT_EQ(Form->MiniView().PickedDate(), QDate(2008, 3, 1));
  // The day view was refreshed for today.
  EXPECT_EQ(Form->LastShownDate, EncodeDate(2008, 3, 1));
}

// Text typed for a day and not saved was replaced by the next day's text without
// a word: the user is asked first, Yes keeps it in its own day's file, No lets it
// go, and a step that finds nothing typed asks nothing.
TEST_F(QuotesWindowTest, UnsavedDayTextIsAskedAboutBeforeAnotherDayIsShown) {
  Open();
  Form->PageControl1->setCurrentIndex(TForm1::OnThisDayPage);
  OnThisDayPicker()->setDate(QDate(2008, 2, 29));
  Form->OnThisDay().OnThisDayPickerChange();
  // The text of 1 March is captured before the step, to show the step does not overwrite that
  // file.
  const QByteArray mar1 = DayText(Folder, 1, 3, 2008).toUtf8();

  Memo1()->setPlainText("kept for the 29th");
  Dialogs.Answer(TMsgResult::Yes);
  SpeedButton8()->click(); // "+D"
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Save On This Day changes?");
  EXPECT_EQ(Dialogs.Shown[0].Buttons, TMsgButtons::YesNoCancel);
  // Yes writes the typed text to the day it was typed for, 29 February, with CR LF, and then loads
  // 1 March unchanged.
  EXPECT_EQ(DayText(Folder, 29, 2, 2008), "kept for the 29th\r\n");
  EXPECT_EQ(DayText(Folder, 1, 3, 2008).toUtf8(), mar1);
  EXPECT_EQ(Memo1()->toPlainText() + "\n", QString::fromUtf8(mar1).replace("\r\n", "\n"));

  Memo1()->setPlainText("let go");
  Dialogs.Answer(TMsgResult::No);
  SpeedButton7()->click(); // "-D"
  EXPECT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(DayText(Folder, 1, 3, 2008).toUtf8(), mar1);
  // No drops the typed text, and stepping back shows 29 February as saved by the earlier Yes.
  EXPECT_EQ(Memo1()->toPlainText(), "kept for the 29th");

  // Nothing typed since the day was shown: no question.
  SpeedButton8()->click();
  SpeedButton7()->click();
  EXPECT_EQ(Dialogs.Shown.size(), 2);
  // No answer remains queued, so neither plain step consumed one.
  EXPECT_EQ(Dialogs.Unanswered, 0);
}

// "Exit" asks about unsaved day text too, and keeps it when told to.
TEST_F(QuotesWindowTest, ExitAsksAboutUnsavedDayTextAndKeepsItOnYes) {
  Open();
  Form->PageControl1->setCurrentIndex(TForm1::OnThisDayPage);
  OnThisDayPicker()->setDate(QDate(2008, 2, 29));
  Form->OnThisDay().OnThisDayPickerChange();
  Memo1()->setPlainText("kept at the end");
  Dialogs.Answer(TMsgResult::Yes);
  // The test process end throws EProcessEnded instead of ending the program. Reaching the next
  // line means the program carried on.
  try {
    Form->About1Click();
    FAIL() << "the program went on";
  } catch (const EProcessEnded &ended) {
    EXPECT_EQ(ended.Code, 1);
  }
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Save On This Day changes?");
  // The Yes answer saved the typed text before the program ended with code 1.
  EXPECT_EQ(DayText(Folder, 29, 2, 2008), "kept at the end\r\n");
}

// A missing day file shows a message naming that file, and the program then ends with code 1.
TEST_F(QuotesWindowTest, AMissingDayFileEndsTheProgramNamingIt) {
  Open();
  ASSERT_TRUE(
      QFile::remove(ResolvePath(Folder.Path() + OnThisDayRelativeBase(31, 12, 2007) + ".TXT")));
  OnThisDayPicker()->setDate(QDate(2007, 12, 31));
  try {
    Form->OnThisDay().OnThisDayPickerChange();
    FAIL() << "the program went on";
  } catch (const EProcessEnded &ended) {
    EXPECT_EQ(ended.Code, 1);
  }
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("366DEC31.TXT"));
}

TEST_F(QuotesWindowTest, SaveTwiceThenRestoreFromTheToolbar) {
  Open();
  OnThisDayPicker()->setDate(QDate(2008, 3, 1));
  Form->OnThisDay().OnThisDayPickerChange();
  const QString original = Memo1()->toPlainText();
  Memo1()->setPlainText("first edit");
  // ToolButton19 saves the memo as the day's file, and each save plays the sound.
  ToolButton19()->click();
  EXPECT_EQ(DayText(Folder, 1, 3, 2008), "first edit\r\n");
  Memo1()->setPlainText("second edit\nmore");
  ToolButton19()->click();
  EXPECT_EQ(DayText(Folder, 1, 3, 2008), "second edit\r\nmore\r\n");
  EXPECT_EQ(Sound.Played.size(), 2);

  // ToolButton27 restores the text from before the first of the two saves into both the memo and
  // the file, without any message.
  ToolButton27()->click();
  EXPECT_EQ(Memo1()->toPlainText(), original);
  EXPECT_EQ(DayText(Folder, 1, 3, 2008).replace("\r\n", "\n"), original + "\n");
  EXPECT_EQ(Dialogs.Shown.size(), 0);
}

// With no backup, Restore turns off always-on-top, both the check box and the form's flag, before
// showing its error.
TEST_F(QuotesWindowTest, RestoreWithoutABackupSwitchesAlwaysOnTopOffThenSaysSo) {
  Open();
  OnThisDayPicker()->setDate(QDate(2008, 3, 1));
  Form->OnThisDay().OnThisDayPickerChange();
  OnTopCheckBox(*Form)->setChecked(true);
  Form->AlwaysOnTop = true;
  ToolButton27()->click();
  EXPECT_FALSE(OnTopCheckBox(*Form)->isChecked());
  EXPECT_FALSE(Form->AlwaysOnTop);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "No On This Day record to restore!");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
}

TEST_F(QuotesWindowTest, PortraitsOpenTheirArticlesAndTheGapsNothing) {
  Open();
  // Of the four presses, only (30,50) on link 1 and (560,400) on link 17 open an address. (69,50)
  // and (30,103) fall in gaps. The addresses are opened in the order of the presses.
  Form->OnThisDay().OnThisDayImgMouseDown(30, 50);
  Form->OnThisDay().OnThisDayImgMouseDown(69, 50);
  Form->OnThisDay().OnThisDayImgMouseDown(30, 103);
  Form->OnThisDay().OnThisDayImgMouseDown(560, 400);
  EXPECT_EQ(Urls.Opened, QStringList({"https://en.wikipedia.org/wiki/Albert_Einstein",
                                      "https://en.wikipedia.org/wiki/Napoleon"}));
  // When no browser can be reached, the press shows a message instead of recording an address.
  Urls.Reachable = false;
  Form->OnThisDay().OnThisDayImgMouseDown(30, 50);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Unable to access default Internet browser."));
}

} // namespace
