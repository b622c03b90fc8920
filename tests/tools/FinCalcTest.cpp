/*
 * Tests CalculateFinMode's thirteen modes, each fed four text inputs parsed under an en_GB locale,
 * and the mortgage schedule and its input checks. The mode tests compare each answer's Value and
 * displayed Result against closed-form formulas computed with std::pow and std::log. They also
 * check the result layouts, the zero-rate limits, and the refusals, with the index of the
 * offending input. The mortgage tests compare a 1000-over-12-months schedule against a golden text
 * file.
 */
#include "tools/FinCalc.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// en_GB means a dot decimal point and comma group separators, as in "10,327.97".
const QLocale kGB(QStringLiteral("en_GB"));

TFinAnswer Calc(int mode, const char *a, const char *b, const char *c, const char *d) {
  return CalculateFinMode(mode,
                          {QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c),
                           QString::fromLatin1(d)},
                          kGB);
}

// Modes whose answer is a number of periods round up, so their expected values use ceil.
double Up(double x) {
  return std::ceil(x);
}

// In holds the four inputs in box order. Tolerance is 0 for whole-period answers.
struct TModeCase {
  int Mode;
  const char *In[4];
  double Expected; // computed here with std::pow
  double Tolerance;
};

} // namespace

TEST(FinCalc, LoanPaymentAndItsTotals) {
  // 10000 at 6% over 12 monthly payments gives 860.664…. The totals use the unrounded payment: 12
  // × 860.664 = 10,327.97, not 12 × 860.66.
  const TFinAnswer a = Calc(5, "10000", "6", "12", "12");
  EXPECT_EQ(a.Kind, TFinAnswer::Ok);
  EXPECT_EQ(a.Result, "860.66");
  EXPECT_EQ(a.Totals, "Total Amount Payable: 10,327.97, Interest Charged: 327.97");
}

TEST(FinCalc, EveryModeAgainstTheTextbookFormula) {
  // Periodic rates: the annual rate divided by the periods per year.
  const double i6m = 0.06 / 12, i5q = 0.05 / 4, i8y = 0.08 / 300;
  const TModeCase cases[] = {
      {1, {"1000", "5", "12", "24"}, 1000 * std::pow(1 + 0.05 / 12, 24), 0.005},
      {2, {"2000", "5", "4", "36"}, 2000 / std::pow(1 + 0.05 / 4, 12), 0.005},
      {3, {"1000", "1500", "12", "60"}, 100 * 12 * (std::pow(1.5, 1.0 / 60) - 1), 5e-7},
      {4, {"1000", "2000", "6", "12"}, Up(12 * std::log(2.0) / (12 * std::log(1 + i6m))), 0},
      {5, {"5000", "6", "24", "12"}, 5000 * i6m / (1 - std::pow(1 + i6m, -24)), 0.005},
      {6, {"200", "6", "36", "12"}, 200 * (1 - std::pow(1 + i6m, -36)) / i6m, 0.005},
      {7, {"5000", "200", "6", "12"}, Up(-std::log(1 - 5000 * i6m / 200) / std::log(1 + i6m)), 0},
      {8, {"100", "5", "40", "4"}, 100 * (std::pow(1 + i5q, 40) - 1) / i5q, 0.005},
      {9, {"10000", "5", "40", "4"}, 10000 * i5q / (std::pow(1 + i5q, 40) - 1), 0.005},
      {10, {"100", "5000", "5", "4"}, Up(std::log(1 + 5000 * i5q / 100) / std::log(1 + i5q)), 0},
      {11, {"500", "5", "40", "4"}, 500 * (1 - 1 / std::pow(1 + i5q, 40)) / i5q, 0.005},
      {12, {"20000", "5", "40", "4"}, 20000 * i5q * (1 / (std::pow(1 + i5q, 40) - 1) + 1), 0.005},
      // 300 withdrawals a year make 300 periods a year.
      {13, {"10000", "50", "8", "300"}, Up(-std::log(1 - 10000 * i8y / 50) / std::log(1 + i8y)), 0},
  };
  for (const TModeCase &c : cases) {
    const TFinAnswer a = Calc(c.Mode, c.In[0], c.In[1], c.In[2], c.In[3]);
    ASSERT_EQ(a.Kind, TFinAnswer::Ok) << "mode " << c.Mode;
    // The extra 1e-9 lets whole-period modes with zero tolerance pass despite floating rounding of
    // Value.
    EXPECT_NEAR(static_cast<double>(a.Value), c.Expected, c.Tolerance + 1e-9) << "mode " << c.Mode;
    QString plain = a.Result;
    plain.remove(',');
    // Group commas and the padding are stripped from Result; 0.0051 allows for two-decimal
    // rounding of the displayed money.
    EXPECT_NEAR(plain.trimmed().toDouble(), c.Expected, c.Tolerance > 0 ? 0.0051 : 0)
        << "mode " << c.Mode << " " << a.Result.toStdString();
  }
}

TEST(FinCalc, ResultForms) {
  // Rates show six decimals; mode 4 counts are right-aligned in ten characters; mode 13 shows a
  // bare integer; money shows two decimals with group commas.
  EXPECT_EQ(Calc(3, "1000", "1500", "12", "60").Result, "8.136764");
  EXPECT_EQ(Calc(4, "1000", "2000", "6", "12").Result, "       139");
  EXPECT_EQ(Calc(13, "10000", "50", "8", "300").Result,
            QString::number(static_cast<int>(Calc(13, "10000", "50", "8", "300").Value)));
  EXPECT_EQ(Calc(1, "1000000", "5", "1", "12").Result, "1,050,000.00");
}

// An investment already worth its final value needs no term, whatever the rate;
// the logarithm of a final value below the principal gave a negative term.
TEST(FinCalc, AFinalValueAlreadyHeldNeedsNoTerm) {
  // Covers final values below or equal to the principal, including rate 0 and rate 1000; each must
  // give "0" with no message.
  const struct {
    const char *In[4];
  } cases[] = {
      {{"1000", "500", "6", "12"}},
      {{"1000", "999.99", "1000", "1"}},
      {{"1000", "1000", "6", "12"}},
      {{"1000", "500", "0", "12"}},
  };
  for (const auto &c : cases) {
    const TFinAnswer a = Calc(4, c.In[0], c.In[1], c.In[2], c.In[3]);
    EXPECT_EQ(a.Kind, TFinAnswer::Ok) << c.In[1] << " at " << c.In[2];
    EXPECT_EQ(a.Result, "         0") << c.In[1] << " at " << c.In[2];
    EXPECT_TRUE(a.Message.isEmpty()) << a.Message.toStdString();
  }
}

// At 6% over 12 periods, 10000 accrues 50 interest per period. A payment of 50 makes L i / A
// exactly 1; a payment of 10 makes it 5.
TEST(FinCalc, PaymentsTooSmall) {
  // e = L i / A exactly 1 took the logarithm of 0; above 1 the loan never ends.
  for (const char *payment : {"50", "10"}) {
    const TFinAnswer a = Calc(7, "10000", payment, "6", "12");
    EXPECT_EQ(a.Kind, TFinAnswer::TooSmall) << payment;
    EXPECT_EQ(a.Result, "Error!");
    EXPECT_EQ(a.Message, "Your loan payments are too small to achieve amortization");
  }
  // 10000 at 12% over 12 periods earns 100 per period, more than the 10 withdrawn.
  const TFinAnswer w = Calc(13, "10000", "10", "12", "12");
  EXPECT_EQ(w.Result, "Error!");
  EXPECT_EQ(w.Message, "Your withdrawals are not large enough to deplete the annuity");
}

// Rate 0: mode 5 gives 1200 / 12 = 100; mode 7 gives 1000 / 300 = 3.33, rounded up to 4; mode 10
// gives 1250 / 100 = 12.5, rounded up to 13.
TEST(FinCalc, ARateOfZeroTakesTheLimit) {
  const struct {
    int Mode;
    const char *In[4];
    const char *Result;
  } cases[] = {
      {5, {"1200", "0", "12", "12"}, "100.00"},      {6, {"100", "0", "12", "12"}, "1,200.00"},
      {7, {"1000", "300", "0", "12"}, "         4"}, {8, {"100", "0", "12", "12"}, "1,200.00"},
      {9, {"1200", "0", "12", "12"}, "100.00"},      {10, {"100", "1250", "0", "12"}, "        13"},
      {11, {"100", "0", "12", "12"}, "1,200.00"},    {12, {"1200", "0", "12", "12"}, "100.00"},
      {13, {"1000", "300", "0", "12"}, "4"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Calc(c.Mode, c.In[0], c.In[1], c.In[2], c.In[3]).Result, c.Result)
        << "mode " << c.Mode;
  EXPECT_EQ(Calc(5, "1200", "0", "12", "12").Totals,
            "Total Amount Payable: 1,200.00, Interest Charged: 0.00");
}

// Input is the 0-based index of the refused box. Its label and range depend on the mode: index 2
// is the term in mode 5 but the compounding periods per year in mode 1.
TEST(FinCalc, InputsOutsideTheirRangesOrNotNumbersAreRefused) {
  const struct {
    int Mode;
    const char *In[4];
    int Input;
    const char *Message;
  } refused[] = {
      {5, {"1000", "-5", "12", "12"}, 1, "Annual Interest Rate (%) must be between 0 and 1000."},
      {5, {"1000", "1001", "12", "12"}, 1, "Annual Interest Rate (%) must be between 0 and 1000."},
      {5,
       {"10000", "6", "12", "-12"},
       3,
       "Number of Payments Per Year must be a whole number between 1 and 365."},
      {5,
       {"10000", "6", "12", "0"},
       3,
       "Number of Payments Per Year must be a whole number between 1 and 365."},
      {13,
       {"1000", "300", "5", "366"},
       3,
       "Number of withdrawals made each year must be a whole number between 1 and 365."},
      {5,
       {"10000", "6", "12.5", "12"},
       2,
       "Term (Total Number of Payments) must be a whole number between 1 and 100,000."},
      {1,
       {"1000", "6", "0", "12"},
       2,
       "Number of compounding periods per year must be a whole number between 1 and 365."},
      {3,
       {"0", "2000", "12", "12"},
       0,
       "Principal (initial amount invested) must be between 0.01 and 1,000,000,000,000."},
      {4,
       {"1000", "2000", "6", "0"},
       3,
       "Number of compounding periods per year must be a whole number between 1 and 365."},
  };
  for (const auto &r : refused) {
    const TFinAnswer a = Calc(r.Mode, r.In[0], r.In[1], r.In[2], r.In[3]);
    EXPECT_EQ(a.Kind, TFinAnswer::Refused) << r.Message;
    EXPECT_EQ(a.Input, r.Input) << r.Message;
    EXPECT_EQ(a.Message.toStdString(), r.Message);
    // A refusal leaves both Result and Totals empty.
    EXPECT_TRUE(a.Result.isEmpty());
    EXPECT_TRUE(a.Totals.isEmpty());
  }
  // Texts that are no number say so and name the text; an empty box makes the
  // entries incomplete.
  for (const char *bad : {"-", ".", "1e", "abc", "6,5", "6,5,1", "1.5.1"}) {
    // Signs or points alone, a bare exponent, letters, misplaced group separators and repeated
    // points are all refused with a message quoting the text.
    const TFinAnswer a = Calc(5, bad, "6", "12", "12");
    EXPECT_EQ(a.Kind, TFinAnswer::Refused) << bad;
    EXPECT_TRUE(a.Message.startsWith(
        QStringLiteral("Amount Borrowed: \"%1\" is not a number.").arg(QString::fromLatin1(bad))))
        << a.Message.toStdString();
  }
  for (const char *empty : {"", " "}) {
    // Empty or blank input is Incomplete rather than Refused.
    const TFinAnswer a = Calc(5, empty, "6", "12", "12");
    EXPECT_EQ(a.Kind, TFinAnswer::Incomplete);
    EXPECT_EQ(a.Message, "Data entries incomplete!");
  }
  // Exponents are read as the user wrote them.
  EXPECT_EQ(Calc(5, "1e4", "6", "1.2e1", "12").Result, "860.66");
  // Without interest an investment never grows: a message, not a division by zero.
  const TFinAnswer never = Calc(4, "1000", "2000", "0", "12");
  // Mode 4 at rate 0 with a final value above the principal gives "Error!" and a message.
  EXPECT_EQ(never.Result, "Error!");
  EXPECT_FALSE(never.Message.isEmpty());
}

TEST(FinCalc, RepeatedPowerAndRoundUp) {
  // Exponent 0 or below gives 1; 1.5³ = 3.375.
  EXPECT_EQ(RepeatedPower(1.5, 0), 1);
  EXPECT_EQ(RepeatedPower(1.5, -3), 1);
  EXPECT_DOUBLE_EQ(RepeatedPower(1.5, 3), 3.375);
  EXPECT_EQ(RoundUp(4.0L), 4);
  EXPECT_EQ(RoundUp(4.01L), 5);
  EXPECT_EQ(RoundUp(-4.5L), -3); // towards zero, then up
}

TEST(Mortgage, AThousandAtTwelvePercentOverAYear) {
  // 1% a month: the first interest is 10.00, the capital 88.85 − 10.00 = 78.85 and the balance
  // 921.15. The last payment of 88.84 clears the rest, so the cost is 11 × 88.85 + 88.84 − 1000 =
  // 66.19.
  const TMortgageSchedule s = ProcessMortgage(1000, 12, 12);
  EXPECT_DOUBLE_EQ(s.Payment, 88.85);
  ASSERT_EQ(s.Rows.size(), 12u);
  EXPECT_DOUBLE_EQ(s.Rows[0].Balance, 921.15);
  EXPECT_DOUBLE_EQ(s.Rows[0].Interest, 10.00);
  EXPECT_NEAR(s.Rows[0].Capital, 78.85, 1e-9);
  EXPECT_NEAR(s.Rows.back().Balance, 0, 1e-9);
  EXPECT_NEAR(s.LastPayment, 88.84, 1e-9);
  EXPECT_NEAR(s.Cost, 66.19, 1e-9);
}

TEST(Mortgage, TheFileLineByLine) {
  const TMortgageSchedule s = ProcessMortgage(1000, 12, 12);
  // The golden file is Latin-1 text with CRLF line ends, compared line by line.
  QFile golden(QStringLiteral(VELTRANO_TOOLS_GOLDEN "/mortgage-1000-12-12.txt"));
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
  const QStringList expected = QString::fromLatin1(golden.readAll()).split("\r\n");
  // The file ends with a line break: no further line.
  ASSERT_EQ(expected.size(), s.Lines.size() + 1);
  for (qsizetype k = 0; k < s.Lines.size(); ++k)
    EXPECT_EQ(s.Lines[k], expected[k]) << "line " << k + 1;
}

TEST(Mortgage, ARateOfZeroRepaysInEqualParts) {
  // 1000 / 3 = 333.33 a month; the last payment is 1000 − 2 × 333.33 = 333.34.
  const TMortgageSchedule s = ProcessMortgage(1000, 0, 3);
  EXPECT_DOUBLE_EQ(s.Payment, 333.33);
  ASSERT_EQ(s.Rows.size(), 3u);
  EXPECT_NEAR(s.LastPayment, 333.34, 1e-9);
  EXPECT_NEAR(s.Cost, 0, 1e-9);
}

TEST(Mortgage, InputChecksInOrder) {
  // Checks run principal, then rate, then term, so the first bad input is reported, as in the last
  // row. The principal may go up to 1e12 inclusive; the rate must be at least 0 and below 100; the
  // term must be whole, from 1 to 9999. The C locale refuses "6,5" but accepts exponents.
  const struct {
    const char *Principal, *Rate, *Term;
    TMortgageCheck Check;
  } cases[] = {
      {"", "5", "12", TMortgageCheck::InvalidPrincipal},
      {"0", "5", "12", TMortgageCheck::InvalidPrincipal},
      {"-", "5", "12", TMortgageCheck::InvalidPrincipal},
      {"1e300", "99.99", "9999", TMortgageCheck::InvalidPrincipal},
      {"1000000000001", "5", "12", TMortgageCheck::InvalidPrincipal},
      {"1000000000000", "5", "12", TMortgageCheck::Ok},
      {"1000", "", "12", TMortgageCheck::InvalidRate},
      {"1000", "100", "12", TMortgageCheck::InvalidRate},
      {"1000", "-1", "12", TMortgageCheck::InvalidRate},
      {"1000", "99.99", "12", TMortgageCheck::Ok},
      {"1000", "0", "12", TMortgageCheck::Ok},
      {"1000", "5", "", TMortgageCheck::InvalidTerm},
      {"1000", "5", "0.5", TMortgageCheck::InvalidTerm},
      {"1000", "5", "12.5", TMortgageCheck::InvalidTerm},
      {"1000", "6,5", "12", TMortgageCheck::InvalidRate},
      {"1e3", "6.5", "1.2e1", TMortgageCheck::Ok},
      {"1000", "5", "10000", TMortgageCheck::InvalidTerm},
      {"", "100", "", TMortgageCheck::InvalidPrincipal},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CheckMortgageInputs(c.Principal, c.Rate, c.Term, QLocale::c()), c.Check)
        << c.Principal << "/" << c.Rate << "/" << c.Term;
  // A carriage return separates the heading from the explanation.
  EXPECT_EQ(MortgageCheckMessage(TMortgageCheck::InvalidTerm, QLocale::c()),
            "Invalid Term of Loan\rThe term in months must be a whole number between 1 and "
            "9999.");
}
