#pragma once

// The financial calculator's arithmetic: thirteen investment, loan and annuity
// questions answered from four typed values, and the month-by-month schedule of a
// capital-and-interest mortgage with the text of its report file. Time-value-of-
// money formulas as in any standard text on the mathematics of finance
// (compound interest, ordinary annuities); no widgets.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// An input as the calculator reads it: a real number, or none for an empty text
// or one that is not a number (a lone sign or point, "1e"). Whole-number inputs
// take the whole part (a term of 12.5 is 12).
std::optional<double> ReadFinInput(const QString &text);
std::optional<double> ReadFinWholeInput(const QString &text);

struct TFinMode {
  QString Caption;
  QString Prompt;
  std::array<QString, 4> Inputs; // Label2 .. Label5
  QString Result;                // Label6
  std::array<bool, 4> Whole;     // inputs read as whole numbers
  int RateInput;                 // the annual rate's input (0..3), -1 when none
};
// Modes 1 to 13; raises nothing, an unknown mode gives an empty description.
const TFinMode &FinMode(int mode);

struct TFinAnswer {
  enum TKind { Ok, Incomplete, InvalidRate, TooSmall, NotANumber } Kind = Ok;
  QString Result;  // what ResultEdit shows ("Error!" for TooSmall and NotANumber)
  QString Totals;  // mode 5's Label1 text
  QString Message; // the error box's text, empty when none
  long double Value = 0;
};
// The answer of a mode to the four input texts; locale gives the thousand and
// decimal separators of "#,##0.00".
TFinAnswer CalculateFinMode(int mode, const std::array<QString, 4> &inputs,
                            const QLocale &locale = QLocale());

// "#,##0.00" with the locale's separators.
QString FormatMoney(long double value, const QLocale &locale = QLocale());
// Drops the fraction towards zero and adds one when there was one.
long double RoundUp(long double value);
// (1 + i)^n as the product of n factors (1 for n <= 0), each product a double.
double RepeatedPower(double base, int n);

// The mortgage schedule.
struct TMortgageRow {
  int Period = 0;
  double Balance = 0, Interest = 0, InterestToDate = 0, Capital = 0, CapitalToDate = 0;
};
struct TMortgageSchedule {
  double Payment = 0;     // the regular payment, to the cent
  double LastPayment = 0; // the payment of the last period
  double TotalPaid = 0;
  double Cost = 0; // total paid less the amount borrowed
  std::vector<TMortgageRow> Rows;
  QStringList Lines; // MORTGAGE.TXT, one entry per line
};
// The longest term the schedule draws up (its period column holds five digits).
inline constexpr int kMaxMortgageTerm = 9999;
// The largest amount borrowed the schedule draws up: its columns hold amounts of
// up to thirteen characters, and a schedule of thousands of rows of far larger
// numbers takes seconds to write out for nothing anyone could read.
inline constexpr double kMaxMortgagePrincipal = 1e12;

enum class TMortgageCheck { Ok, InvalidPrincipal, InvalidRate, InvalidTerm };
// The three input checks in order; the first failure.
TMortgageCheck CheckMortgageInputs(const QString &principal, const QString &rate,
                                   const QString &term);
// The message of a failed check.
QString MortgageCheckMessage(TMortgageCheck check);

// The schedule of amount at the annual rate (percent) over term months, one
// payment a month, with cents rounded half to even. A rate of 0 repays amount / term.
TMortgageSchedule ProcessMortgage(double amount, double rate, int term);
