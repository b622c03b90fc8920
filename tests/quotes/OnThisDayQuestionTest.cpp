// The question about On This Day text typed and not saved, on the real main
// window: it comes only when another day's text is about to take the box's place
// (or at Exit), and its Cancel leaves the text, the date and the page as they were.
#include "calendar/OnThisDayFiles.h"
#include "calendar/ShownDate.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "support/RecordingSound.h"
#include "support/SessionSteps.h"
#include "support/TestFiles.h"
#include "support/WindowFixture.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <cctype>
#include <functional>
#include <optional>
#include <ostream>

namespace {

const QDate kToday(2024, 3, 2); // the fixture's clock
// The day after kToday; the "+D" cases and the Calendar's "+D" expect the shown date to land on
// it.
const QDate kNextDay(2024, 3, 3);
// One line of plain ASCII, so it encodes to Cp1252 and back unchanged, and a saved file holds
// exactly its bytes followed by one CR LF.
const QString kTyped = QStringLiteral("Typed for the day and not saved");

class OnThisDayQuestionTest : public WindowFixture {
public:
  // Each test starts from a window that is past its first start, has been created, and shows the
  // On This Day page, so the tests differ only in what they do next.
  void SetUp() override {
    WindowFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(NotTheFirstStart());
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    ShowPage(TForm1::OnThisDayPage);
  }

  // Settling after the switch lets the page's handling of the change run before the caller steps
  // or checks.
  void ShowPage(int page) {
    Form->PageControl1->setCurrentIndex(page);
    Settle();
  }
  // Finds controls by name on the On This Day page only; Picker and Memo1 are that page's date
  // picker and text box.
  template <class T> T *Control(const char *name) const {
    return PageControl<T>(*Form, TForm1::OnThisDayPage, name);
  }
  QDateEdit *Picker() const { return Control<QDateEdit>("OnThisDayPicker"); }
  QPlainTextEdit *Memo1() const { return Control<QPlainTextEdit>("Memo1"); }

  // The day's file is the program folder plus the base that OnThisDayRelativeBase gives for the
  // day, month and year, with ".TXT" appended and the result resolved to a real path.
  QString DayFile(const QDate &date) const {
    return ResolvePath(Form->ProgramFolder +
                       OnThisDayRelativeBase(date.day(), date.month(), date.year()) + ".TXT");
  }
  // The box's text for what a day file holds.
  QString DayText(const QDate &date) const {
    // The bytes are decoded as Cp1252, CR LF becomes LF, and one final line end is dropped, so
    // "a\r\nb\r\n" gives "a\nb".
    QString text = Cp1252Decode(ReadAll(DayFile(date)));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith('\n'))
      text.chop(1);
    return text;
  }

  TRecordingSoundPlayer Sound;
};

// The defaults describe a case that asks nothing and stays on the On This Day page, so each case
// sets only what differs, and always sets DateAfter.
struct TQuestionCase {
  const char *Name = "";
  // The day the text is typed for.
  QDate Typed = kToday;
  // The step runs with the fixture and the form; a step that ends the program throws
  // EProcessEnded, which the test catches.
  std::function<void(OnThisDayQuestionTest &, TForm1 &)> Step = {};
  // The answer given, when the question must come; none: no question.
  std::optional<TMsgResult> Answer = std::nullopt;
  // What follows: the day shown everywhere, the box's text (kTyped or that day's
  // file), the page on show, the typed text in its day's file, the program ended.
  QDate DateAfter = {};
  // When true, the box must still show kTyped; when false, it must show DayText of DateAfter.
  bool TextKept = false;
  int PageAfter = TForm1::OnThisDayPage;
  // When true, the typed day's file must hold kTyped in Cp1252 plus CR LF; when false, its bytes
  // must be the same as before the step.
  bool Saved = false;
  bool Ended = false;
};

// Names the case in the test's report.
void PrintTo(const TQuestionCase &c, std::ostream *os) {
  *os << c.Name;
}

// QAbstractButton covers both the tool buttons and the push buttons that the cases press.
void Click(TForm1 &form, const char *name) {
  PageControl<QAbstractButton>(form, TForm1::OnThisDayPage, name)->click();
}

// The cases with no Answer must show no dialog at all: tabbing away and back, Today while today is
// shown, and the same day of another year, which moves the date but keeps the typed text.
const TQuestionCase kCases[] = {
    {.Name = "tab away and back, the day unchanged",
     .Step =
         [](OnThisDayQuestionTest &t, TForm1 &) {
           // Both switches settle, so the page's show handling runs with the day unchanged, and no
           // question may come.
           t.ShowPage(TForm1::CalendarPage);
           t.ShowPage(TForm1::OnThisDayPage);
         },
     .DateAfter = kToday,
     .TextKept = true},
    {.Name = "Today while today is shown",
     .Step = [](OnThisDayQuestionTest &, TForm1 &f) { Click(f, "Button13"); },
     .DateAfter = kToday,
     .TextKept = true},
    {.Name = "+D, Cancel",
     .Step = [](OnThisDayQuestionTest &, TForm1 &f) { Click(f, "SpeedButton8"); },
     .Answer = TMsgResult::Cancel,
     .DateAfter = kToday,
     .TextKept = true},
    {.Name = "+M, Cancel",
     .Step = [](OnThisDayQuestionTest &, TForm1 &f) { Click(f, "SpeedButton9"); },
     .Answer = TMsgResult::Cancel,
     .DateAfter = kToday,
     .TextKept = true},
    {.Name = "+D, Yes",
     .Step = [](OnThisDayQuestionTest &, TForm1 &f) { Click(f, "SpeedButton8"); },
     .Answer = TMsgResult::Yes,
     .DateAfter = kNextDay,
     .Saved = true},
    {.Name = "+D, No",
     .Step = [](OnThisDayQuestionTest &, TForm1 &f) { Click(f, "SpeedButton8"); },
     .Answer = TMsgResult::No,
     .DateAfter = kNextDay},
    {.Name = "Today while another day is shown, Cancel",
     .Typed = QDate(2024, 3, 5),
     .Step = [](OnThisDayQuestionTest &, TForm1 &f) { Click(f, "Button13"); },
     .Answer = TMsgResult::Cancel,
     .DateAfter = QDate(2024, 3, 5),
     .TextKept = true},
    {.Name = "another day typed into the picker, Cancel",
     .Step =
         [](OnThisDayQuestionTest &t, TForm1 &) {
           // The date is written in the picker's own locale and display format, so the picker
           // reads back 2024-03-10 whatever the locale is.
           TypeAndEnter(t.Picker(), t.Picker()->locale().toString(QDate(2024, 3, 10),
                                                                  t.Picker()->displayFormat()));
         },
     .Answer = TMsgResult::Cancel,
     .DateAfter = kToday,
     .TextKept = true},
    {.Name = "the same day of another year typed into the picker",
     .Step =
         [](OnThisDayQuestionTest &t, TForm1 &) {
           // 2023-03-02 shares its day and month with kToday; the case expects the date to move
           // with no question and kTyped kept in the box.
           TypeAndEnter(t.Picker(), t.Picker()->locale().toString(QDate(2023, 3, 2),
                                                                  t.Picker()->displayFormat()));
         },
     .DateAfter = QDate(2023, 3, 2),
     .TextKept = true},
    {.Name = "back to the page after the Calendar moved the day, Cancel",
     .Step =
         [](OnThisDayQuestionTest &t, TForm1 &form) {
           // The Calendar moves the shown date to kNextDay while the box still holds text typed
           // for kToday, so showing the page again is the load that asks; Cancel leaves the
           // Calendar page on show.
           t.ShowPage(TForm1::CalendarPage);
           CalendarControls::SpeedButton1(form)->click(); // "+D"
           t.ShowPage(TForm1::OnThisDayPage);
         },
     .Answer = TMsgResult::Cancel,
     .DateAfter = kNextDay,
     .TextKept = true,
     .PageAfter = TForm1::CalendarPage},
    {.Name = "back to the page after the Calendar moved the day, No",
     .Step =
         [](OnThisDayQuestionTest &t, TForm1 &form) {
           // With No, the page shows and loads kNextDay's file, and kToday's file keeps its bytes.
           t.ShowPage(TForm1::CalendarPage);
           CalendarControls::SpeedButton1(form)->click(); // "+D"
           t.ShowPage(TForm1::OnThisDayPage);
         },
     .Answer = TMsgResult::No,
     .DateAfter = kNextDay},
    {.Name = "Exit, Cancel",
     .Step = [](OnThisDayQuestionTest &, TForm1 &form) { form.About1Click(); },
     .Answer = TMsgResult::Cancel,
     .DateAfter = kToday,
     .TextKept = true},
    {.Name = "Exit, Yes",
     .Step = [](OnThisDayQuestionTest &, TForm1 &form) { form.About1Click(); },
     .Answer = TMsgResult::Yes,
     .DateAfter = kToday,
     .TextKept = true,
     .Saved = true,
     .Ended = true},
    {.Name = "Exit, No",
     .Step = [](OnThisDayQuestionTest &, TForm1 &form) { form.About1Click(); },
     .Answer = TMsgResult::No,
     .DateAfter = kToday,
     .TextKept = true,
     .Ended = true},
};

} // namespace

class OnThisDayQuestionCases : public OnThisDayQuestionTest,
                               public ::testing::WithParamInterface<TQuestionCase> {};

TEST_P(OnThisDayQuestionCases, AskedOnlyWhenAnotherDaysTextWouldTakeThePlace) {
  const TQuestionCase &c = GetParam();
  // The page on the day the text is typed for, the day view with it.
  CalendarControls::DateTimePicker1(*Form)->setDate(c.Typed);
  // Setting the main picker and then calling its change handler on the Calendar page moves the
  // shown date, and showing the On This Day page loads the Typed day before any text is typed.
  ShowPage(TForm1::CalendarPage);
  Form->DateTimePicker1Change();
  ShowPage(TForm1::OnThisDayPage);
  ASSERT_EQ(Iso(Picker()->date()), Iso(c.Typed));
  // These bytes are what the file must still hold after No, Cancel, or no question.
  const QByteArray typedDayFile = ReadAll(DayFile(c.Typed));
  Memo1()->setPlainText(kTyped);
  // Only the step's dialogs are counted, and an answer is queued only when the case expects a
  // question.
  Dialogs.Shown.clear();
  if (c.Answer)
    Dialogs.Answer(*c.Answer);

  bool ended = false;
  // Catching the end of the program lets the remaining checks still run on the Exit cases.
  try {
    c.Step(*this, *Form);
    Settle();
  } catch (const EProcessEnded &) {
    ended = true;
  }

  // An ASSERT here stops the test before Shown[0] is read when no dialog came.
  ASSERT_EQ(Dialogs.Shown.size(), c.Answer ? 1 : 0);
  if (c.Answer) {
    EXPECT_EQ(Dialogs.Shown[0].Text, "Save On This Day changes?");
    EXPECT_EQ(Dialogs.Shown[0].Buttons, TMsgButtons::YesNoCancel);
  }
  // Every queued answer was used, so no question was skipped.
  EXPECT_EQ(Dialogs.Unanswered, 0);
  EXPECT_EQ(ended, c.Ended);
  EXPECT_EQ(Form->PageControl1->currentIndex(), c.PageAfter);
  // The date is checked on the main picker and on the form's shown day; the page's own picker is
  // checked only while the page is on show.
  EXPECT_EQ(Iso(CalendarControls::DateTimePicker1(*Form)->date()), Iso(c.DateAfter));
  EXPECT_EQ(Iso(QDate(Form->ShownYear, Form->ShownMonth, Form->ShownDay)), Iso(c.DateAfter));
  if (c.PageAfter == TForm1::OnThisDayPage) {
    EXPECT_EQ(Iso(Picker()->date()), Iso(c.DateAfter));
  }
  EXPECT_EQ(Memo1()->toPlainText(), c.TextKept ? kTyped : DayText(c.DateAfter));
  EXPECT_EQ(ReadAll(DayFile(c.Typed)), c.Saved ? Cp1252Encode(kTyped) + "\r\n" : typedDayFile);
}

// Test names keep only letters and digits from Name, so "+D, Cancel" becomes "DCancel" and "+D,
// Yes" becomes "DYes"; the names must stay distinct.
INSTANTIATE_TEST_SUITE_P(Cases, OnThisDayQuestionCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TQuestionCase> &info) {
                           std::string name;
                           // The cast to unsigned char keeps isalnum defined for bytes above 127.
                           for (const char *c = info.param.Name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c)))
                               name += *c;
                           return name;
                         });

// A Save that the disk refuses says why, keeps the typed text in the box and
// leaves the day's file as it was.
TEST_F(OnThisDayQuestionTest, ASaveOnAFullDiskSaysWhyAndKeepsTheText) {
  // These bytes are what the day's file must still hold after the refused Save.
  const QByteArray before = ReadAll(DayFile(kToday));
  Memo1()->setPlainText(kTyped);
  Dialogs.Shown.clear();
  // The write fault is set only around the Save click and lifted at once, so only that Save's
  // write meets it.
  SetWriteFault(1, true);
  Control<QToolButton>("ToolButton19")->click();
  SetWriteFault(0);
  // Exactly one dialog must appear, an error naming the file it could not write and the disk-full
  // cause; on failure the whole message text is printed.
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Unable to write to "))
      << Dialogs.Shown[0].Text.toStdString();
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("The disk is full"))
      << Dialogs.Shown[0].Text.toStdString();
  EXPECT_EQ(Memo1()->toPlainText(), kTyped);
  EXPECT_EQ(ReadAll(DayFile(kToday)), before);
}
