/*
 * Tests the financial calculator window opened from the Convert page of the real main window. It
 * covers the loan-payment mode (5), each of the thirteen menu modes and the capital-and-interest
 * mortgage mode (14). Each test gets the window through Loan or Mortgage, which click a page
 * button, let events run with Settle and return the calculator the conversion page holds. The test
 * then fills inputs, presses Calculate, Enter, Cancel or Print, and compares captions, results,
 * status labels, recorded dialogs, printed text and written files with expected values. SetUp
 * makes en_GB the default locale so money such as "10,327.97" can be compared as plain text, and
 * TearDown restores the locale that was in force before.
 */
#include "app/PagesOnFirstVisit.h"
#include "platform/HelpViewer.h"
#include "support/PageControls.h"
#include "support/PdfPrinters.h"
#include "support/WindowFixture.h"
#include "tools/ConversionPage.h"
#include "tools/ConvertItUnit.h"
#include "tools/EuroConv.h"
#include "tools/Fc_unit1.h"
#include "tools/FinCalc.h"
#include "tools/StdConvs.h"
#include "ui/components/AlignEdit.h"
#include "ui/components/CurrEdit.h"
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Sends the press and the release straight to the target rather than through the focus widget, so
// Enter reaches the chosen edit; text carries the character, "\r" for Return.
void Key(QWidget *target, int key, const QString &text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// The Convert page's loan and mortgage buttons on the real main window.
class FcForm : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // Kept so TearDown can put the previous default back; without it later tests in the same
    // process would keep running in en_GB.
    Saved = QLocale();
    // en_GB groups with "," and uses "." as the decimal point, which every expected money string
    // below assumes.
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    NotTheFirstStart();
    // Any value other than -1 means creation ended the program, so nothing else here could run.
    ASSERT_EQ(Create(), -1);
    // The test reads pages' controls without visiting them first.
    EnsureAllPagesBuilt(*Form);
  }
  void TearDown() override {
    QLocale::setDefault(Saved);
    WindowFixture::TearDown();
  }
  // Settle lets the click's queued events run, so the window is shown and laid out before the
  // caller reads it.
  TFc_Form1 *Loan() {
    PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn2")->click();
    Settle();
    return Form->Conversion().FinancialCalculator();
  }
  // The three mortgage fields are set directly rather than typed, and nothing is calculated, so
  // each caller chooses how Calculate is pressed.
  TFc_Form1 *Mortgage(const QString &amount, const QString &rate, const QString &term) {
    PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn5")->click();
    Settle();
    TFc_Form1 *f = Form->Conversion().FinancialCalculator();
    f->PrincipalEdit->setText(amount);
    f->RateEdit->setText(rate);
    f->TermEdit->setText(term);
    return f;
  }
  // The default locale from before SetUp.
  QLocale Saved;
};

} // namespace

TEST_F(FcForm, TheLoanSetUp) {
  TFc_Form1 *f = Loan();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "Loan Payment Calculator");
  EXPECT_EQ(f->size(), QSize(484, 324));
  // Equal minimum and maximum sizes make the loan window fixed; the mortgage test expects the
  // opposite.
  EXPECT_EQ(f->minimumSize(), f->maximumSize());
  EXPECT_EQ(f->CalcMode, 5);
  EXPECT_FALSE(f->Panel5->isVisible());
  // isVisibleTo measures against the window itself, so these count as hidden by the form's own
  // layout, whatever the window's state.
  EXPECT_FALSE(f->Label17->isVisibleTo(f));
  EXPECT_FALSE(f->RepaymentsPerMonthEdit->isVisibleTo(f));
  EXPECT_EQ(f->Label1->text(), "Calculate the amount of each payment required to payback a loan");
  EXPECT_EQ(f->Label2->text(), "Amount Borrowed");
  EXPECT_EQ(f->Label6->text(), "Amount of Each Payment");
  for (QWidget *edit : {f->InputEdit1, f->InputEdit2, f->InputEdit3, f->InputEdit4, f->ResultEdit})
    EXPECT_TRUE(edit->isVisible());
  EXPECT_TRUE(f->CalcBtn->isEnabled());
  EXPECT_EQ(f->CalcBtn->text(), "   &Calculate   ");
  // The same window every time.
  f->close();
  // After close the button brings back the same instance, not a new window.
  EXPECT_EQ(Loan(), f);
  f->close();
}

TEST_F(FcForm, EnterInTheFourthInputCalculatesAndMovesOn) {
  TFc_Form1 *f = Loan();
  f->activateWindow();
  f->InputEdit1->setText("10000");
  f->InputEdit2->setText("6");
  f->InputEdit3->setText("12");
  f->InputEdit4->setText("12");
  // Enter elsewhere does neither.
  f->InputEdit2->setFocus();
  Settle();
  // Return in the second input must neither calculate nor move the focus.
  Key(f->InputEdit2, Qt::Key_Return, "\r");
  Settle();
  EXPECT_EQ(f->ResultEdit->text(), "");
  EXPECT_TRUE(f->InputEdit2->hasFocus());

  f->InputEdit4->setFocus();
  Settle();
  Key(f->InputEdit4, Qt::Key_Return, "\r");
  Settle();
  // 10000 at 0.5 % a month over 12 payments: 10000 × 0.005 / (1 − 1.005^−12) = 860.664…, shown
  // rounded.
  EXPECT_EQ(f->ResultEdit->text(), "860.66");
  // The total is 12 × 860.664… = 10,327.97, worked from the unrounded payment; 12 × 860.66 would
  // give 10,327.92.
  EXPECT_EQ(f->Label1->text(), "Total Amount Payable: 10,327.97, Interest Charged: 327.97");
  EXPECT_FALSE(f->InputEdit4->hasFocus());
  EXPECT_EQ(Dialogs.Shown.size(), 0);
  f->close();
}

// Each of the thirteen modes is reached from the window's menu and answers a
// known case; the expected answers come from the textbook compound-interest and
// annuity formulas, worked here on their own.
TEST_F(FcForm, EveryModeFromTheMenuAnswersAKnownCase) {
  // money formats in the default locale, so it groups with ","; up takes a ceiling after
  // subtracting 1e-12, so a whole count sitting a rounding hair above its value is not raised by
  // one.
  const auto money = [](double v) { return QLocale().toString(v, 'f', 2); };
  const auto up = [](double v) { return QString::number(std::ceil(v - 1e-12)); };
  // i is 0.005; grow120 = 1.005^120 ≈ 1.8194 is shared by the four annuity cases.
  const double i = 0.06 / 12; // 6 % a year, monthly
  const double grow120 = std::pow(1 + i, 120);
  const struct {
    int Mode;
    const char *Menu, *Item;
    const char *Inputs[4];
    QString Expected;
  } cases[] = {
      {1,
       "&Investment",
       "Final Value",
       {"1000", "5", "12", "120"},
       money(1000 * std::pow(1 + 0.05 / 12, 120))},
      {2,
       "&Investment",
       "Principal",
       {"1647.01", "5", "12", "120"},
       money(1647.01 / std::pow(1 + 0.05 / 12, 120))},
      {3,
       "&Investment",
       "Interest Rate",
       {"1000", "2000", "1", "120"},
       QString::number(100 * (std::pow(2.0, 1 / 10.0) - 1), 'f', 6)},
      {4,
       "&Investment",
       "Term",
       {"1000", "2000", "6", "12"},
       up(12 * std::log(2.0) / (12 * std::log(1 + i)))},
      {5,
       "&Loan",
       "Payment",
       {"10000", "6", "12", "12"},
       money(10000 * i / (1 - std::pow(1 + i, -12)))},
      {6,
       "&Loan",
       "Principal",
       {"860.66", "6", "12", "12"},
       money(860.66 * (1 - std::pow(1 + i, -12)) / i)},
      {7,
       "&Loan",
       "Term",
       {"10000", "500", "6", "12"},
       up(-std::log(1 - 10000 * i / 500) / std::log(1 + i))},
      {8, "&Annuity", "Final Value", {"100", "6", "120", "12"}, money(100 * (grow120 - 1) / i)},
      {9,
       "&Annuity",
       "Amount of Deposit",
       {"16387.93", "6", "120", "12"},
       money(16387.93 * i / (grow120 - 1))},
      {10,
       "&Annuity",
       "Term",
       {"100", "10000", "6", "12"},
       up(std::log(1 + 10000 * i / 100) / std::log(1 + i))},
      {11, "&Annuity", "Principal", {"100", "6", "120", "12"}, money(100 * (1 - 1 / grow120) / i)},
      {12,
       "&Annuity",
       "Withdrawal Amount",
       {"9007.35", "6", "120", "12"},
       money(9007.35 * i / (1 - 1 / grow120))},
      {13,
       "&Annuity",
       "Number of Withdrawals",
       {"10000", "200", "6", "12"},
       up(-std::log(1 - 10000 * i / 200) / std::log(1 + i))},
  };
  // The textbook answers themselves, so that a slip in the cases shows.
  EXPECT_EQ(cases[0].Expected, "1,647.01");
  // Each pinned answer is also the first input of the next case, so modes 2, 6, 9 and 12 should
  // give back about 1000, 10000, 100 and 100.
  EXPECT_EQ(cases[4].Expected, "860.66");
  EXPECT_EQ(cases[7].Expected, "16,387.93");
  EXPECT_EQ(cases[10].Expected, "9,007.35");
  // Case 13: 10000 × 0.005 / 200 = 0.25, and −ln 0.75 / ln 1.005 ≈ 57.7, rounded up to 58.
  EXPECT_EQ(cases[12].Expected, "58");

  TFc_Form1 *f = Loan();
  ASSERT_NE(f->ModeMenuBar, nullptr);
  EXPECT_TRUE(f->ModeMenuBar->isVisible());
  for (const auto &c : cases) {
    QMenu *menu = nullptr;
    // Matching is on the exact text, mnemonic "&" included.
    for (QAction *top : f->ModeMenuBar->actions())
      if (top->text() == c.Menu)
        menu = top->menu();
    ASSERT_NE(menu, nullptr) << c.Menu;
    QAction *item = nullptr;
    for (QAction *a : menu->actions())
      if (a->text() == c.Item)
        item = a;
    ASSERT_NE(item, nullptr) << c.Item;
    item->trigger();
    Settle();
    ASSERT_EQ(f->CalcMode, c.Mode) << c.Item;
    // The caption is checked against the program's own mode table, not a literal.
    EXPECT_EQ(f->windowTitle(), FinMode(c.Mode).Caption);
    TAlignEdit *inputs[] = {f->InputEdit1, f->InputEdit2, f->InputEdit3, f->InputEdit4};
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(inputs[k]->isVisible()) << c.Mode;
      inputs[k]->setText(QString::fromLatin1(c.Inputs[k]));
    }
    // The result is read right after the click with no Settle, so the calculation runs within the
    // click.
    f->CalcBtn->click();
    // Shown is never cleared in this loop, so this holds only while no mode has shown any dialog
    // so far.
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << c.Mode;
    EXPECT_EQ(f->ResultEdit->text().trimmed(), c.Expected) << "mode " << c.Mode;
    // The answer is readable whole in its box.
    EXPECT_LE(f->ResultEdit->fontMetrics().horizontalAdvance(f->ResultEdit->text()),
              f->ResultEdit->width() - 8)
        << c.Mode;
  }
  // From the mortgage's schedule a menu mode starts on a clean window.
  f->SetUpForMortgage();
  // Reaching the schedule first shows that a menu mode afterwards hides Panel6 and the memo and
  // brings back the inputs.
  f->Mortgage1Click();
  f->PrincipalEdit->setText("1000");
  f->RateEdit->setText("12");
  f->TermEdit->setText("12");
  f->CalcBtn->click();
  ASSERT_TRUE(f->Panel6->isVisible());
  // Menu items carry object names Mode1 to Mode13; Mode8 is the annuity's final value.
  f->findChild<QAction *>("Mode8")->trigger();
  Settle();
  EXPECT_EQ(f->CalcMode, 8);
  EXPECT_FALSE(f->Panel6->isVisible());
  EXPECT_FALSE(f->Fc_Memo1->isVisible());
  EXPECT_TRUE(f->InputEdit1->isVisible());
  f->close();
}

// The loan's totals replace the prompt on the status line; the status text
// never shows under either.
TEST_F(FcForm, TheStatusLineShowsOneTextAtATime) {
  TFc_Form1 *f = Loan();
  f->activateWindow();
  f->FormActivate(); // as when the window becomes active
  Settle();
  // The labels of Panel2 that are visible and not empty; the status line must have exactly one.
  auto shownTexts = [f] {
    QList<QLabel *> shown;
    for (QLabel *label : f->Panel2->findChildren<QLabel *>())
      if (label->isVisible() && !label->text().isEmpty())
        shown << label;
    return shown;
  };
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_EQ(shownTexts()[0], f->Label1);
  f->InputEdit1->setText("10000");
  f->InputEdit2->setText("6");
  f->InputEdit3->setText("12");
  f->InputEdit4->setText("12");
  f->CalcBtn->click();
  f->FormActivate();
  Settle();
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_EQ(shownTexts()[0]->text(), "Total Amount Payable: 10,327.97, Interest Charged: 327.97");
  // Back at the start the status text has the line to itself.
  f->CancelBtnClick();
  f->FormActivate();
  Settle();
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_EQ(shownTexts()[0], f->Panel2Status);
  f->close();
}

TEST_F(FcForm, IncompleteEntriesAndCancel) {
  TFc_Form1 *f = Loan();
  f->InputEdit1->setText("10000");
  f->CalcBtn->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Data entries incomplete!");
  f->CancelBtnClick();
  // Cancel leaves the start screen: the generic caption, Panel5 shown, inputs hidden and Calculate
  // disabled.
  EXPECT_EQ(f->CalcMode, 0);
  EXPECT_EQ(f->windowTitle(), "Financial Calculator");
  EXPECT_TRUE(f->Panel5->isVisible());
  EXPECT_FALSE(f->InputEdit1->isVisible());
  EXPECT_FALSE(f->CalcBtn->isEnabled());
  // A press on Cancel puts the window away.
  f->Payment1Click();
  // A press alone, with no release, must hide the window.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f->CancelBtn, &press);
  EXPECT_FALSE(f->isVisible());
}

TEST_F(FcForm, TheMortgageScheduleIsWrittenShownAndKept) {
  TFc_Form1 *f = Mortgage("1000", "12", "12");
  EXPECT_EQ(f->windowTitle(), "Capital & Interest Mortgage Calculator");
  EXPECT_EQ(f->CalcMode, 14);
  EXPECT_LT(f->minimumSize().width(), f->maximumSize().width());
  f->CalcBtn->click();
  EXPECT_EQ(Dialogs.Shown.size(), 0);
  // 1000 at 1 % a month over 12 periods: 10 / (1 − 1.01^−12) = 88.85.
  EXPECT_EQ(f->ResultEdit->text(), "88.85");
  EXPECT_EQ(f->Label6->text(), "MORTGAGE - Payment per period");
  EXPECT_TRUE(f->Fc_Memo1->isVisible());
  EXPECT_TRUE(f->Panel6->isVisible());
  EXPECT_TRUE(f->PrintBtn->isVisible());
  EXPECT_FALSE(f->Panel1->isVisible());

  // The schedule is written into the fixture's folder and compared byte for byte with the stored
  // file.
  QFile written(Folder.Path() + "MORTGAGE.TXT");
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  QFile golden(QStringLiteral(VELTRANO_TOOLS_GOLDEN "/mortgage-1000-12-12.txt"));
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), golden.readAll());
  const QStringList memo = f->Fc_Memo1->toPlainText().split('\n');
  EXPECT_EQ(memo[0], "             MORTGAGE - Analysis of Loan Repayments");
  // One row per payment between fixed lines; the 30-year case below gives 10 + 360 + 5 = 375.
  EXPECT_EQ(memo.size(), 10 + 12 + 5);

  f->ClearBtn2Click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->CalcMode, 0);
  // Clearing hides the window but leaves the written schedule on disk.
  EXPECT_TRUE(QFile::exists(Folder.Path() + "MORTGAGE.TXT"));
}

TEST_F(FcForm, TheThreeChecksPutTheFocusOnTheFailingField) {
  // Rates 100 and −2 are refused while 99.99 passes below; an empty principal is the only check
  // shown with the Information kind.
  const struct {
    const char *Amount, *Rate, *Term, *Message;
    TMsgKind Kind;
    const char *Field;
  } cases[] = {
      {"", "5", "12", "Invalid Principal Value", TMsgKind::Information, "PrincipalEdit"},
      {"1000", "100", "12", "Invalid Interest Rate", TMsgKind::Error, "RateEdit"},
      {"1000", "-2", "12", "Invalid Interest Rate", TMsgKind::Error, "RateEdit"},
      {"1000", "5", "0", "Invalid Term of Loan", TMsgKind::Error, "TermEdit"},
  };
  for (const auto &c : cases) {
    TFc_Form1 *f = Mortgage(c.Amount, c.Rate, c.Term);
    f->activateWindow();
    Settle();
    // Cleared so that the count covers only this press of Calculate.
    Dialogs.Shown.clear();
    f->CalcBtn->click();
    Settle();
    ASSERT_EQ(Dialogs.Shown.size(), 1) << c.Message;
    // The message's title line, then the range that holds.
    EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith(QString::fromLatin1(c.Message) + "\r"))
        << Dialogs.Shown[0].Text.toStdString();
    EXPECT_EQ(Dialogs.Shown[0].Kind, c.Kind);
    EXPECT_EQ(f->CalcMode, 14);
    // The inputs stay for correcting.
    EXPECT_EQ(f->RateEdit->text(), c.Rate);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.Field) << c.Message;
    f->close();
  }
  TFc_Form1 *f = Mortgage("1000", "99.99", "12");
  Dialogs.Shown.clear();
  f->CalcBtn->click();
  EXPECT_EQ(Dialogs.Shown.size(), 0);
  EXPECT_TRUE(f->Fc_Memo1->isVisible());
  f->close();
}

TEST_F(FcForm, AThirtyYearScheduleBreaksPagesEvery56Lines) {
  // 150000 at 6.5 % over 360 payments.
  TFc_Form1 *f = Mortgage("150000", "6.5", "360");
  f->CalcBtn->click();
  const QStringList text = f->PrinterText();
  // The form feeds follow memo lines 55, 111, ...: six of them for 375 lines.
  EXPECT_EQ(text.filter("\f").size(), 6);
  // Each page opens with four line feeds and a carriage return.
  EXPECT_EQ(text[0], "\n\n\n\n\r");
  EXPECT_EQ(text[9], "           Payment  Remaining   ---Interest Paid---   -- Capital Paid--");
  const QStringList memo = f->Fc_Memo1->toPlainText().split('\n');
  ASSERT_EQ(memo.size(), 375);
  // Memo line 8, the schedule heading, is left out; line 55 is followed by the feed.
  EXPECT_FALSE(text.contains(QString(10, ' ') + memo[8]));
  const int at55 = text.indexOf(QString(10, ' ') + memo[55]);
  ASSERT_GT(at55, 0);
  EXPECT_EQ(text[at55 + 1], "\f\n\n\n\n\r");

  QTemporaryDir out;
  TPdfPrinters printers(out.path(), 300);
  // Queued answers are used by later dialogs in order; No here keeps the window open.
  Dialogs.Answer(TMsgResult::No); // keep the window after printing
  f->PrintBtn->click();
  ASSERT_EQ(printers.Jobs.size(), 1);
  // Six feeds split the text into seven pages.
  EXPECT_EQ(PdfPageCount(printers.Jobs[0]), 7);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Required data have been sent to printer.\rDo you want to close Mortgage-Calculation "
            "Form?");
  EXPECT_EQ(f->CalcMode, 14);
  if (const QByteArray keep = qgetenv("VELTRANO_SCREENSHOT_DIR"); !keep.isEmpty())
    QFile::copy(printers.Jobs[0], QString::fromLocal8Bit(keep) + "/mortgage-print.pdf");
  // Yes returns the window to its start.
  QDir().mkpath(out.path() + "/2");
  // A second printer set in its own folder takes the second job.
  TPdfPrinters again(out.path() + "/2", 300);
  Dialogs.Answer(TMsgResult::Yes);
  f->PrintBtn->click();
  EXPECT_EQ(f->CalcMode, 0);
  f->close();
}

// No TPdfPrinters is set up here; the queued answers go, in order, to the save dialog, the
// warning, the saved notice and the closing question.
TEST_F(FcForm, WithoutAPrinterThePagesMayBeSavedAsPdf) {
  TFc_Form1 *f = Mortgage("1000", "12", "12");
  f->CalcBtn->click();
  QTemporaryDir out;
  const QString file = out.path() + "/schedule.pdf";
  Dialogs.AnswerSave(file);
  Dialogs.Answer(TMsgResult::Ok); // the warning
  Dialogs.Answer(TMsgResult::Ok); // saved
  Dialogs.Answer(TMsgResult::No); // keep the window
  f->PrintBtn->click();
  EXPECT_TRUE(QFile::exists(file));
  // The 27-line schedule fits on one page.
  EXPECT_EQ(PdfPageCount(file), 1);
  f->close();
}

namespace {
// Records each topic and help folder in place of showing it.
class RecordingHelp : public THelpViewer {
public:
  void ShowTopic(const QString &helpFolder, const QString &topic) override {
    Shown << topic;
    Folders << helpFolder;
  }
  QStringList Shown, Folders;
};
} // namespace

TEST_F(FcForm, HelpAndContentsOpenTheirTopics) {
  RecordingHelp help;
  // Reset to nullptr below, before help, a local, goes out of scope.
  SetHelpViewer(&help);
  TFc_Form1 *f = Loan();
  f->HelpBtn1->click();
  f->Contents1Click();
  SetHelpViewer(nullptr);
  // In call order: the Help button, then Contents.
  EXPECT_EQ(help.Shown, QStringList({"HDKConversions", "FIN_CALC"}));
  for (const QString &topic : help.Shown)
    EXPECT_TRUE(QFile::exists(HelpTopicFile(help.Folders[0], topic))) << topic.toStdString();
  f->close();
}
