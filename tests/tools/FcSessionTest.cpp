// Random sessions of the financial calculator window on the real main window,
// opened from the Convert page's loan button: modes chosen from the window's menu,
// amounts, rates, periods and terms typed key by key (in the C locale and in
// German), Calculate pressed by its button or by Enter in the fourth input, Retry.
//
// The test keeps its own model of the four inputs and of what the result shows,
// worked from the textbook compound-interest and annuity formulas (with their
// zero-rate limits) in its own arithmetic, and the exact message a refused
// calculation shows. After every step it compares the window with the model:
// the inputs, the result within its rounding, the loan's totals line, the caption
// and the messages shown. Each seed of the fixed list is a session of its own
// (SessionSeed.h), once per locale.
#include "support/PageControls.h"
#include "support/SessionSeed.h"
#include "support/WindowFixture.h"
#include "tools/ConversionPage.h"
#include "tools/Fc_unit1.h"
#include "ui/components/AlignEdit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <tuple>

namespace {

constexpr int kSteps = 250;

struct TLocaleCase {
  const char *Name;
  const char *Locale;
  QChar Point, Group;
};
const TLocaleCase kLocales[] = {{"C", "C", '.', ','}, {"German", "de_DE", ',', '.'}};

// The mode's inputs as the test knows them: what each one is, in order.
enum TInput { Amount, Rate, PerYear, Count };
// Modes 1 to 13; the labels are the window's own captions of the inputs.
struct TModeCase {
  const char *Caption;
  TInput Inputs[4];
  const char *Labels[4];
};
const TModeCase kModes[14] = {
    {},
    {"Financial Calculator (INVESTMENT - Final Value)",
     {Amount, Rate, PerYear, Count},
     {"Principal (Initial amount invested)", "Annual Interest Rate (in percent)",
      "Number of compounding periods per year", "Term - Length of investment (in months)"}},
    {"Financial Calculator (INVESTMENT - Principal)",
     {Amount, Rate, PerYear, Count},
     {"Final Value of the investment", "Annual Interest Rate (in percent)",
      "Number of compounding periods per year", "Term - Length of investment (in months)"}},
    {"Financial Calculator (INVESTMENT - Interest Rate)",
     {Amount, Amount, PerYear, Count},
     {"Principal (initial amount invested)", "Final Value of the investment",
      "Number of compounding periods per year", "Term - Length of investment (in months)"}},
    {"Financial Calculator (INVESTMENT - Term)",
     {Amount, Amount, Rate, PerYear},
     {"Principal (initial amount invested)", "Final Value of the investment",
      "Annual interest rate (in percent)", "Number of compounding periods per year"}},
    {"Loan Payment Calculator",
     {Amount, Rate, Count, PerYear},
     {"Amount Borrowed", "Annual Interest Rate (%)", "Term (Total Number of Payments)",
      "Number of Payments Per Year"}},
    {"Financial Calculator (LOAN - Principal)",
     {Amount, Rate, Count, PerYear},
     {"Amount of each payment", "Annual interest rate (in percent)",
      "Term (Total number of payments)", "Number of payments per year"}},
    {"Financial Calculator (LOAN - Term)",
     {Amount, Amount, Rate, PerYear},
     {"Principal (the amount borrowed)", "Amount of each payment",
      "Annual interest rate (in percent)", "Number of payments per year"}},
    {"Financial Calculator (ANNUITY - Final Value)",
     {Amount, Rate, Count, PerYear},
     {"Amount of each deposit", "Annual interest rate (in percent)",
      "Term (Total number of deposits)", "Number of deposits per year"}},
    {"Financial Calculator (ANNUITY - Amount of Deposit)",
     {Amount, Rate, Count, PerYear},
     {"Final value of the annuity", "Annual interest rate (in percent)",
      "Term (Total number of deposits)", "Number of deposits per year"}},
    {"Financial Calculator (ANNUITY - Term)",
     {Amount, Amount, Rate, PerYear},
     {"Amount of each deposit", "Final value of the annuity", "Annual interest rate (in percent)",
      "Number of deposits made each year"}},
    {"Financial Calculator (ANNUITY - Principal)",
     {Amount, Rate, Count, PerYear},
     {"Amount of each withdrawal", "Annual interest rate (in percent)",
      "Term (total number of withdrawals)", "Number of withdrawals made each year"}},
    {"Financial Calculator (ANNUITY - Withdrawal Amount)",
     {Amount, Rate, Count, PerYear},
     {"Principal (initial investment)", "Annual interest rate (in percent)",
      "Term (total number of withdrawals)", "Number of withdrawals made each year"}},
    {"Financial Calculator (ANNUITY - Number of Withdrawals)",
     {Amount, Amount, Rate, PerYear},
     {"Principal (initial investment)", "Amount of each withdrawal",
      "Annual interest rate (in percent)", "Number of withdrawals made each year"}},
};

// What the window must show after a calculation.
struct TExpected {
  enum { Money, Rate6, Whole, Error } Kind = Money;
  double Value = 0;
  double Totals = 0;   // the loan payment's total payable
  double Borrowed = 0; // and the amount borrowed it is worked from
  QString Message;     // the error box, empty when none
};

// Rounding up as the calculator does it: the fraction dropped, one added when
// there was one. A value within a hair of a whole number may round either way.
double Up(double x) {
  return std::trunc(x) == x ? x : std::trunc(x) + 1;
}

// The textbook answer of a mode to four read values.
TExpected Answer(int mode, const double v[4]) {
  TExpected e;
  const auto money = [&](double x) {
    e.Value = x;
    if (!std::isfinite(x))
      e.Kind = TExpected::Error;
  };
  const auto whole = [&](double x) {
    e.Kind = std::isfinite(x) && std::fabs(x) <= 2147483647.0 ? TExpected::Whole : TExpected::Error;
    e.Value = x;
  };
  switch (mode) {
  case 1:
  case 2: { // compound growth over m months at n periods a year
    const double growth = std::pow(1 + v[1] / (100 * v[2]), v[2] * v[3] / 12);
    money(mode == 1 ? v[0] * growth : v[0] / growth);
    break;
  }
  case 3: // the nominal rate that grows P to F
    e.Value = 100 * v[2] * (std::pow(v[1] / v[0], 12 / (v[2] * v[3])) - 1);
    e.Kind = std::isfinite(e.Value) ? TExpected::Rate6 : TExpected::Error;
    break;
  case 4:
    // An investment already worth its final value needs no term.
    if (v[1] <= v[0]) {
      whole(0);
      break;
    }
    if (v[2] == 0) {
      e.Kind = TExpected::Error;
      e.Message = "At 0 % interest the investment never grows to its final value.";
      break;
    }
    whole(Up(12 * std::log(v[1] / v[0]) / (v[3] * std::log(1 + v[2] / (100 * v[3])))));
    break;
  default: {
    // The annuity modes: i the rate per period, N the count of payments.
    const bool pnK = mode == 7 || mode == 10 || mode == 13;
    const double rate = pnK ? v[2] : v[1];
    const double i = rate / (100 * v[3]);
    const double N = v[2];
    const double a = std::pow(1 + i, N); // (1 + i)^N
    switch (mode) {
    case 5:
      money(rate == 0 ? v[0] / N : v[0] * i / (1 - 1 / a));
      e.Totals = N * e.Value;
      e.Borrowed = v[0];
      break;
    case 6:
      money(rate == 0 ? v[0] * N : v[0] * (1 - 1 / a) / i);
      break;
    case 8:
      money(rate == 0 ? v[0] * N : v[0] * (a - 1) / i);
      break;
    case 9:
      money(rate == 0 ? v[0] / N : v[0] * i / (a - 1));
      break;
    case 11:
      money(rate == 0 ? v[0] * N : v[0] * (1 - 1 / a) / i);
      break;
    case 12: // the annuity payment that empties P in N withdrawals
      money(rate == 0 ? v[0] / N : v[0] * i * (1 / (a - 1) + 1));
      break;
    case 10:
      whole(rate == 0 ? Up(v[1] / v[0]) : Up(std::log(1 + v[1] * i / v[0]) / std::log(1 + i)));
      break;
    case 7:
    case 13: {
      // Payments that never cover the interest never end the loan.
      const double cover = v[0] * i / v[1];
      const double count = rate == 0    ? Up(v[0] / v[1])
                           : cover >= 1 ? 0
                                        : Up(-std::log(1 - cover) / std::log(1 + i));
      whole(count);
      if (e.Kind == TExpected::Whole && count == 0) {
        e.Kind = TExpected::Error;
        e.Message = mode == 7 ? "Your loan payments are too small to achieve amortization"
                              : "Your withdrawals are not large enough to deplete the annuity";
      }
      break;
    }
    }
  }
  }
  return e;
}

// A number as the window writes it, read back by the test: its own separators
// dropped, its decimal point made a ".".
std::optional<double> ReadShown(QString text, const TLocaleCase &loc) {
  text = text.trimmed();
  text.remove(loc.Group);
  text.replace(loc.Point, QLatin1Char('.'));
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

void Key(QWidget *target, int key, const QString &text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

class FcSession : public WindowFixture,
                  public ::testing::WithParamInterface<std::tuple<int, unsigned>> {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    Loc = kLocales[std::get<0>(GetParam())];
    Saved = QLocale();
    QLocale::setDefault(QLocale(QString::fromLatin1(Loc.Locale)));
    Random.seed(std::get<1>(GetParam()));
    ASSERT_NO_FATAL_FAILURE(NotTheFirstStart());
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    Form->PageControl1->setCurrentIndex(TForm1::ConversionPage);
    Settle();
    PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn2")->click();
    Settle();
    F = Form->Conversion().FinancialCalculator();
    ASSERT_NE(F, nullptr);
    Edits[0] = F->InputEdit1;
    Edits[1] = F->InputEdit2;
    Edits[2] = F->InputEdit3;
    Edits[3] = F->InputEdit4;
    // The loan button opens the loan payment's mode on an empty window.
    Mode = 5;
  }
  void TearDown() override {
    if (F)
      F->close();
    QLocale::setDefault(Saved);
    WindowFixture::TearDown();
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }

  // A number written as the user types it: the locale's point, now and then ".".
  QString Written(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    if (text.contains('.') && Pick(3) != 0)
      text.replace('.', Loc.Point);
    return text;
  }

  // A valid value of an input of the given kind, with its typed text.
  std::pair<QString, double> Valid(TInput kind) {
    if (Pick(6) == 0) { // the ends of the ranges
      switch (kind) {
      case Amount: {
        const double v = Pick(2) ? 1e12 : 0.01 * (1 + Pick(3));
        return {Pick(2) && v == 1e12 ? QString("1e12") : Written(v, 2), v};
      }
      case Rate: {
        const double v = Pick(2) ? 1000 : 0.01 * Pick(3);
        return {Written(v, 2), v};
      }
      case PerYear: {
        const int v = Pick(2) ? 365 : 1;
        return {QString::number(v), double(v)};
      }
      case Count: {
        const int v = Pick(2) ? 100000 : 1 + Pick(3);
        return {QString::number(v), double(v)};
      }
      }
    }
    switch (kind) {
    case Amount: {
      static const double kAmounts[] = {0.01, 1, 100, 999.99, 1000, 2500.5, 10000, 250000};
      const double v = Pick(2) ? kAmounts[Pick(8)] : std::round(Pick(5000000) + 1) / 100;
      return {Written(v, Pick(2) ? 2 : (v == std::round(v) ? 0 : 2)), v};
    }
    case Rate: {
      static const double kRates[] = {0, 0.5, 3, 6, 12, 18.25, 100};
      const double v = Pick(2) ? kRates[Pick(7)] : Pick(3001) / 100.0;
      return {Written(v, v == std::round(v) ? 0 : 2), v};
    }
    case PerYear: {
      static const int kPer[] = {1, 2, 4, 12, 52, 300, 365};
      const int v = kPer[Pick(7)];
      return {QString::number(v), double(v)};
    }
    case Count: {
      static const int kCounts[] = {1, 2, 12, 36, 120, 360, 480};
      const int v = Pick(2) ? kCounts[Pick(7)] : 1 + Pick(600);
      return {QString::number(v), double(v)};
    }
    }
    return {};
  }

  // The range message of an input, in the window's words.
  QString RangeMessage(int input) const {
    const QString what = QString::fromLatin1(kModes[Mode].Labels[input]);
    const bool german = Loc.Point == ',';
    switch (kModes[Mode].Inputs[input]) {
    case Amount:
      return what + " must be between " +
             (german ? "0,01 and 1.000.000.000.000." : "0.01 and 1,000,000,000,000.");
    case Rate:
      return what + " must be between 0 and 1000.";
    case PerYear:
      return what + " must be a whole number between 1 and 365.";
    case Count:
      return what + " must be a whole number between 1 and " + (german ? "100.000." : "100,000.");
    }
    return {};
  }

  void ForgetInputs() {
    for (int k = 0; k < 4; ++k) {
      Texts[k].clear();
      Values[k].reset();
      Refusal[k].clear();
    }
  }

  // --- The user's steps ---

  void ChooseMode() {
    const int mode = 1 + Pick(13);
    Log += " mode" + std::to_string(mode);
    QAction *item = F->ModeMenuBar->findChild<QAction *>(QStringLiteral("Mode%1").arg(mode));
    ASSERT_NE(item, nullptr) << mode;
    item->trigger();
    Settle();
    Mode = mode;
    ForgetInputs();
    Prompt = true;
    Result.clear();
    Totals = false;
  }

  // Empties an input by its keys and types a new text into it, key by key.
  void Type(int input, const QString &text) {
    Log += " in" + std::to_string(input + 1) + "=\"" + text.toStdString() + "\"";
    TAlignEdit *edit = Edits[input];
    edit->setFocus(Qt::MouseFocusReason);
    Key(edit, Qt::Key_End);
    for (qsizetype k = edit->text().size(); k > 0; --k)
      Key(edit, Qt::Key_Backspace);
    for (const QChar c : text)
      Key(edit, 0, QString(c));
    Texts[input] = text;
  }

  void TypeInput() {
    const int input = Pick(4);
    const TInput kind = kModes[Mode].Inputs[input];
    switch (Pick(10)) {
    case 0: // emptied
      Type(input, QString());
      Values[input].reset();
      Refusal[input].clear();
      return;
    case 1: { // out of its range: below, above, or a fraction of a whole number
      static const char *const kLow[] = {"0", "-1", "0.001", "-0.5"};
      static const char *const kHigh[] = {"1e13", "1001", "366", "100001"};
      QString text = Pick(2) ? kLow[Pick(4)] : kHigh[kind];
      if ((kind == PerYear || kind == Count) && Pick(2))
        text = "2.5";
      // A zero is a valid rate; the low ones below zero are not.
      if (kind == Rate && (text == "0" || text == "0.001"))
        text = "-1";
      text.replace('.', Loc.Point);
      Type(input, text);
      Values[input].reset();
      Refusal[input] = RangeMessage(input);
      return;
    }
    case 2: { // not a number: the start of one only
      static const char *const kStarts[] = {"-", ".", "1e", "-."};
      QString text = kStarts[Pick(4)];
      text.replace('.', Loc.Point);
      Type(input, text);
      Values[input].reset();
      const QString hint =
          Loc.Point == ','
              ? "Type a number: digits, a sign, one \",\" or \".\" as the decimal point and an "
                "exponent such as 1e3."
              : "Type a number: digits, a sign, one \".\" as the decimal point and an exponent "
                "such as 1e3.";
      Refusal[input] = QString::fromLatin1(kModes[Mode].Labels[input]) + ": \"" + text +
                       "\" is not a number.\r" + hint;
      return;
    }
    default: {
      const auto [text, value] = Valid(kind);
      Type(input, text);
      Values[input] = value;
      Refusal[input].clear();
      return;
    }
    }
  }

  // Fills every input with a valid value, as a user does before Calculate.
  void FillAll() {
    Log += " fill";
    for (int input = 0; input < 4; ++input) {
      const auto [text, value] = Valid(kModes[Mode].Inputs[input]);
      Type(input, text);
      Values[input] = value;
      Refusal[input].clear();
    }
  }

  void Calculate() {
    const bool byEnter = Pick(2);
    Log += byEnter ? " enter" : " calc";
    const qsizetype before = Dialogs.Shown.size();
    if (byEnter) {
      Edits[3]->setFocus(Qt::MouseFocusReason);
      Key(Edits[3], Qt::Key_Return, "\r");
    } else {
      F->CalcBtn->click();
    }
    Settle();
    // The model's answer: the first empty input stops it, then the first refused.
    QString message;
    bool empty = false;
    for (const QString &text : Texts)
      empty = empty || text.trimmed().isEmpty();
    if (empty) {
      message = "Data entries incomplete!";
    } else {
      const QString *refused = nullptr;
      for (const QString &why : Refusal)
        if (!refused && !why.isEmpty())
          refused = &why;
      if (refused) {
        message = *refused;
        Result.clear();
        Totals = false;
        Prompt = true;
      } else {
        double v[4];
        for (int k = 0; k < 4; ++k)
          v[k] = *Values[k];
        Expected = Answer(Mode, v);
        message = Expected.Message;
        Result = "computed";
        Totals = Mode == 5 && Expected.Kind != TExpected::Error;
      }
    }
    const qsizetype shown = Dialogs.Shown.size() - before;
    if (message.isEmpty()) {
      EXPECT_EQ(shown, 0) << Trace() << " shows " << Dialogs.Shown.last().Text.toStdString();
    } else {
      ASSERT_EQ(shown, 1) << Trace() << " should show " << message.toStdString();
      EXPECT_EQ(Dialogs.Shown.last().Text, message) << Trace();
      EXPECT_EQ(Dialogs.Shown.last().Kind, TMsgKind::Error) << Trace();
    }
  }

  void Retry() {
    Log += " retry";
    F->RptBtn->click();
    Settle();
    ForgetInputs();
    Result.clear();
    Totals = false;
    // Retry empties the status line's prompt with the inputs.
    Prompt = false;
  }

  std::string Trace() const { return "mode " + std::to_string(Mode) + ", steps:" + Log; }

  // What the window shows against the model.
  void Check() {
    ASSERT_EQ(F->CalcMode, Mode) << Trace();
    EXPECT_EQ(F->windowTitle(), kModes[Mode].Caption) << Trace();
    for (int k = 0; k < 4; ++k)
      ASSERT_EQ(Edits[k]->text(), Texts[k]) << "input " << k + 1 << ", " << Trace();
    const QString shown = F->ResultEdit->text();
    if (Result.isEmpty()) {
      EXPECT_EQ(shown, "") << Trace();
    } else if (Expected.Kind == TExpected::Error) {
      EXPECT_EQ(shown, "Error!") << Trace();
    } else {
      const auto read = ReadShown(shown, Loc);
      ASSERT_TRUE(read) << "result \"" << shown.toStdString() << "\", " << Trace();
      const double want = Expected.Value;
      switch (Expected.Kind) {
      case TExpected::Money:
        EXPECT_EQ(shown.lastIndexOf(Loc.Point), shown.size() - 3) << shown.toStdString();
        EXPECT_NEAR(*read, want, 0.0051 + 1e-9 * std::fabs(want))
            << "result " << shown.toStdString() << ", " << Trace();
        break;
      case TExpected::Rate6:
        EXPECT_NEAR(*read, want, 6e-7 + 1e-9 * std::fabs(want))
            << "result " << shown.toStdString() << ", " << Trace();
        break;
      case TExpected::Whole:
        // A count a hair off a whole number may round up either way.
        EXPECT_LE(std::fabs(*read - want), 1)
            << "result " << shown.toStdString() << ", " << Trace();
        if (std::fabs(*read - want) >= 1)
          break;
        EXPECT_EQ(*read, std::round(*read)) << shown.toStdString();
        break;
      case TExpected::Error:
        break;
      }
    }
    if (Mode == 5) {
      const QString line = F->Label1->text();
      if (!Totals) {
        EXPECT_EQ(line,
                  Prompt ? "Calculate the amount of each payment required to payback a loan" : "")
            << Trace();
      } else {
        ASSERT_TRUE(line.startsWith("Total Amount Payable: ")) << line.toStdString();
        const QString rest = line.mid(22);
        const qsizetype comma = rest.indexOf(", Interest Charged: ");
        ASSERT_GE(comma, 0) << line.toStdString();
        const auto total = ReadShown(rest.left(comma), Loc);
        const auto interest = ReadShown(rest.mid(comma + 20), Loc);
        ASSERT_TRUE(total && interest) << line.toStdString();
        const double tolerance = 0.0051 + 1e-9 * std::fabs(Expected.Totals);
        EXPECT_NEAR(*total, Expected.Totals, tolerance) << line.toStdString() << ", " << Trace();
        EXPECT_NEAR(*interest, Expected.Totals - Expected.Borrowed, tolerance)
            << line.toStdString() << ", " << Trace();
      }
    }
  }

  TLocaleCase Loc;
  QLocale Saved;
  std::mt19937 Random;
  TFc_Form1 *F = nullptr;
  TAlignEdit *Edits[4] = {};
  int Mode = 0;
  QString Texts[4];
  std::optional<double> Values[4];
  QString Refusal[4];  // the message of an input that is not valid, empty when it is
  QString Result;      // empty while the result is empty, else "computed"
  bool Totals = false; // the loan's totals line shows
  bool Prompt = true;  // else the mode's prompt, or nothing after Retry
  TExpected Expected;
  std::string Log;
};

TEST_P(FcSession, ShowsWhatTheFormulasGive) {
  SCOPED_TRACE(SessionSeedTrace(std::get<1>(GetParam())));
  ASSERT_NO_FATAL_FAILURE(Check());
  for (int step = 0; step < kSteps && !HasFailure(); ++step) {
    switch (Pick(10)) {
    case 0:
      ChooseMode();
      break;
    case 1:
    case 2:
    case 3:
      FillAll();
      break;
    case 4:
    case 5:
      TypeInput();
      break;
    case 6:
    case 7:
    case 8:
      Calculate();
      break;
    default:
      if (Pick(3) == 0)
        Retry();
      else
        TypeInput();
      break;
    }
    ASSERT_NO_FATAL_FAILURE(Check());
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FcSession,
                         ::testing::Combine(::testing::Range(0, 2),
                                            ::testing::ValuesIn(SessionSeeds())),
                         [](const auto &info) {
                           return std::string(kLocales[std::get<0>(info.param)].Name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

} // namespace
