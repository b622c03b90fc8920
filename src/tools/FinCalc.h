#pragma once

// The financial calculator's arithmetic: thirteen investment, loan and annuity
// questions answered from four typed values, and the month-by-month schedule of a
// capital-and-interest mortgage with the text of its report file. Time-value-of-
// money formulas as in any standard text on the mathematics of finance
// (compound interest, ordinary annuities); no widgets.

#include "platform/TypedNumber.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// An input as the calculator reads it, in the user's locale (its decimal point or
// "."): a real number, or none for an empty text or one that is not a number (a
// lone sign or point, "1e", "6,5,1"). Whole-number inputs refuse a fraction.
std::optional<double> ReadFinInput(const QString &text, const QLocale &locale = QLocale());
std::optional<double> ReadFinWholeInput(const QString &text, const QLocale &locale = QLocale());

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

// The ranges of the inputs: amounts 0.01 to a million million, the annual rate
// 0 to 1000 %, payments or periods a year 1 to 365, terms and counts of payments
// 1 to 100000 (whole numbers).
inline constexpr double kMaxFinAmount = 1e12;
inline constexpr double kMaxFinRate = 1000;
inline constexpr double kMaxFinPeriodsPerYear = 365;
inline constexpr double kMaxFinCount = 100000;
TNumberRange FinInputRange(int mode, int input);

struct TFinAnswer {
  // Refused: an input is not a number or lies outside its range (Input says which).
  enum TKind { Ok, Incomplete, Refused, TooSmall, NotANumber } Kind = Ok;
  QString Result;  // what ResultEdit shows ("Error!" for TooSmall and NotANumber)
  QString Totals;  // mode 5's Label1 text
  QString Message; // the error box's text, empty when none
  long double Value = 0;
  int Input = -1; // the refused input (0..3)
};
// The answer of a mode to the four input texts, read in locale; the results are
// written in it too ("#,##0.00" with its separators).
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
// The three input checks in order, read in locale; the first failure. The amount
// lies within 0.01 and kMaxMortgagePrincipal, the rate at 0 or above and below
// 100, the term is a whole number of months within 1 and kMaxMortgageTerm.
TMortgageCheck CheckMortgageInputs(const QString &principal, const QString &rate,
                                   const QString &term, const QLocale &locale = QLocale());
// The message of a failed check: its title line, then the range that holds.
QString MortgageCheckMessage(TMortgageCheck check, const QLocale &locale = QLocale());

// The schedule of amount at the annual rate (percent) over term months, one
// payment a month, with cents rounded half to even. A rate of 0 repays amount / term.
TMortgageSchedule ProcessMortgage(double amount, double rate, int term);
