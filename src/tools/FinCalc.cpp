/*
 * Answers the financial calculator's thirteen questions and draws up a mortgage schedule.
 * CalculateFinMode checks that all four input texts are filled, then reads each one against the
 * range FinInputRange gives it; those ranges come from the mode's row in kModes. It then applies
 * that mode's formula and formats the result as money, a six-place rate or a whole count. For the
 * mortgage, CheckMortgageInputs and MortgageCheckMessage validate the three texts before
 * ProcessMortgage builds the rows and the report lines.
 */
#include "tools/FinCalc.h"

#include <climits>
#include <cmath>

namespace {

// Row mode - 1 describes one mode. Whole marks the count inputs, and RateInput is the annual
// rate's input. RateInput is 2 for the term modes, because the rate follows the two amounts there.
// Mode 3 has no rate input (-1), since the rate is its answer.
const TFinMode kModes[13] = {
    {"Financial Calculator (INVESTMENT - Final Value)",
     "Calculate the final value of an investment, with given investment specifications",
     {"Principal (Initial amount invested)", "Annual Interest Rate (in percent)",
      "Number of compounding periods per year", "Term - Length of investment (in months)"},
     "Final Value at maturity",
     {false, false, true, true},
     1},
    {"Financial Calculator (INVESTMENT - Principal)",
     "Calculate the initial investment required to reach a certain final value",
     {"Final Value of the investment", "Annual Interest Rate (in percent)",
      "Number of compounding periods per year", "Term - Length of investment (in months)"},
     "Principal (initial investment)",
     {false, false, true, true},
     1},
    {"Financial Calculator (INVESTMENT - Interest Rate)",
     "Calculate the interest rate required to produce a specified return",
     {"Principal (initial amount invested)", "Final Value of the investment",
      "Number of compounding periods per year", "Term - Length of investment (in months)"},
     "Annual Interest Rate (in percent)",
     {false, false, true, true},
     -1},
    {"Financial Calculator (INVESTMENT - Term)",
     "Calculate the Term required for an investment to mature",
     {"Principal (initial amount invested)", "Final Value of the investment",
      "Annual interest rate (in percent)", "Number of compounding periods per year"},
     "Term - Length of investment (in months)",
     {false, false, false, true},
     2},
    {"Loan Payment Calculator",
     "Calculate the amount of each payment required to payback a loan",
     {"Amount Borrowed", "Annual Interest Rate (%)", "Term (Total Number of Payments)",
      "Number of Payments Per Year"},
     "Amount of Each Payment",
     {false, false, true, true},
     1},
    {"Financial Calculator (LOAN - Principal)",
     "Calculate the principal (initial amount borrowed) for a loan",
     {"Amount of each payment", "Annual interest rate (in percent)",
      "Term (Total number of payments)", "Number of payments per year"},
     "Principal (initial amount borrowed)",
     {false, false, true, true},
     1},
    {"Financial Calculator (LOAN - Term)",
     "Calculate the term (total number of payments) required to pay back a loan",
     {"Principal (the amount borrowed)", "Amount of each payment",
      "Annual interest rate (in percent)", "Number of payments per year"},
     "Total number of payments",
     {false, false, false, true},
     2},
    {"Financial Calculator (ANNUITY - Final Value)",
     "Calculate the final value of an annuity with deposits made in regular intervals",
     {"Amount of each deposit", "Annual interest rate (in percent)",
      "Term (Total number of deposits)", "Number of deposits per year"},
     "Final value of the annuity",
     {false, false, true, true},
     1},
    {"Financial Calculator (ANNUITY - Amount of Deposit)",
     "Calculate the amount of each deposit required to reach a specified final value",
     {"Final value of the annuity", "Annual interest rate (in percent)",
      "Term (Total number of deposits)", "Number of deposits per year"},
     "Amount of each deposit",
     {false, false, true, true},
     1},
    {"Financial Calculator (ANNUITY - Term)",
     "Calculate the total number of deposits required for an annuity to mature",
     {"Amount of each deposit", "Final value of the annuity", "Annual interest rate (in percent)",
      "Number of deposits made each year"},
     "Term (total number of deposits)",
     {false, false, false, true},
     2},
    {"Financial Calculator (ANNUITY - Principal)",
     "Principal required to sustain an investment with regular withdrawals",
     {"Amount of each withdrawal", "Annual interest rate (in percent)",
      "Term (total number of withdrawals)", "Number of withdrawals made each year"},
     "Principal (initial investment) required",
     {false, false, true, true},
     1},
    {"Financial Calculator (ANNUITY - Withdrawal Amount)",
     "Calculate the withdrawal amount, enabling an investment to sustain itself",
     {"Principal (initial investment)", "Annual interest rate (in percent)",
      "Term (total number of withdrawals)", "Number of withdrawals made each year"},
     "Maximum amount of each withdrawal",
     {false, false, true, true},
     1},
    {"Financial Calculator (ANNUITY - Number of Withdrawals)",
     "Calculate the number of withdrawals until an investment is depleted to zero",
     {"Principal (initial investment)", "Amount of each withdrawal",
      "Annual interest rate (in percent)", "Number of withdrawals made each year"},
     "Total number of withdrawals",
     {false, false, false, true},
     2},
};

// x^y as exp(y ln x).
double PowerByLogs(double base, double exponent) {
  // A negative base makes the logarithm NaN, and so the result NaN. CalculateFinMode then reports
  // that as NotANumber.
  return std::exp(exponent * std::log(base));
}

double HalfEvenCents(double value) {
  // nearbyint uses the default rounding mode, round half to even. For example, 0.125 becomes 12.5
  // cents and rounds to 0.12, while 0.375 becomes 37.5 cents and rounds to 0.38.
  return std::nearbyint(value * 100.0) / 100.0;
}

// Formats one double with a printf-style format, so the output ignores the locale.
QString Fixed(const char *format, double value) {
  return QString::asprintf(format, value);
}

} // namespace

// A text the parser accepts can still yield an infinite or NaN value, so both are refused as well.
std::optional<double> ReadFinInput(const QString &text, const QLocale &locale) {
  const TTypedNumber read = ReadTypedNumber(text, locale);
  if (!read.Ok() || !std::isfinite(read.Value))
    return std::nullopt;
  return read.Value;
}

std::optional<double> ReadFinWholeInput(const QString &text, const QLocale &locale) {
  const auto value = ReadFinInput(text, locale);
  // For example, "12" passes and "12.5" gives none.
  if (!value || std::trunc(*value) != *value)
    return std::nullopt;
  return *value;
}

// The checks run in order, so the rate test wins over the periods-a-year test. In mode 1, input 1
// is the rate (0 to 1000), input 2 is the periods a year (1 to 365), input 3 is a whole count, and
// input 0 is an amount. An unknown mode or an input outside 0..3 gets a default range.
TNumberRange FinInputRange(int mode, int input) {
  const TFinMode &info = FinMode(mode);
  if (input < 0 || input > 3 || info.Caption.isEmpty())
    return {};
  if (input == info.RateInput)
    return {0, kMaxFinRate, false};
  // The periods a year: the third input of the investment modes 1 to 3, the
  // fourth of every other.
  const int perYear = mode <= 3 ? 2 : 3;
  if (input == perYear)
    return {1, kMaxFinPeriodsPerYear, true};
  if (info.Whole[static_cast<std::size_t>(input)])
    return {1, kMaxFinCount, true};
  return {0.01, kMaxFinAmount, false};
}

const TFinMode &FinMode(int mode) {
  static const TFinMode none{};
  // An unknown mode gets a shared empty description, and callers detect it by its empty Caption.
  return mode >= 1 && mode <= 13 ? kModes[mode - 1] : none;
}

QString FormatMoney(long double value, const QLocale &locale) {
  QLocale money = locale;
  // Group separators are always forced on. For example, 1234567.891 prints as "1,234,567.89" in an
  // English locale.
  money.setNumberOptions(money.numberOptions() & ~QLocale::OmitGroupSeparator);
  return money.toString(static_cast<double>(value), 'f', 2);
}

long double RoundUp(long double value) {
  const long double whole = std::trunc(value);
  // For a positive value, 3.2 becomes 4 and 3.0 stays 3.
  return whole != value ? whole + 1 : whole;
}

// A loop of n multiplications with no logarithm, so a whole-number term compounds exactly as n
// products. When n <= 0 the loop never runs and the result is 1.
double RepeatedPower(double base, int n) {
  double product = 1;
  for (int k = 0; k < n; ++k)
    product *= base;
  return product;
}

// Every input is tested for emptiness before any is parsed. So a blank field is reported even when
// an earlier field is malformed.
TFinAnswer CalculateFinMode(int mode, const std::array<QString, 4> &inputs, const QLocale &locale) {
  TFinAnswer answer;
  const TFinMode &info = FinMode(mode);
  if (info.Caption.isEmpty())
    return answer;
  std::array<double, 4> v{};
  for (int k = 0; k < 4; ++k)
    if (inputs[static_cast<std::size_t>(k)].trimmed().isEmpty()) {
      answer.Kind = TFinAnswer::Incomplete;
      answer.Message = QStringLiteral("Data entries incomplete!");
      answer.Input = k;
      return answer;
    }
  for (int k = 0; k < 4; ++k) {
    const TNumberRange range = FinInputRange(mode, k);
    const QString &text = inputs[static_cast<std::size_t>(k)];
    // The range test happens here too: an out-of-range value fails Ok(), and the message names the
    // input's label and its range.
    const TTypedNumber read = ReadTypedNumber(text, range, locale);
    if (!read.Ok()) {
      answer.Kind = TFinAnswer::Refused;
      answer.Message =
          TypedNumberMessage(info.Inputs[static_cast<std::size_t>(k)], text, read, range, locale);
      answer.Input = k;
      return answer;
    }
    v[static_cast<std::size_t>(k)] = read.Value;
  }
  // The rate per period of the modes that take periods a year in their last input.
  const double k = v[3];
  // This is the rate per period. For example, 6 % with 12 periods a year gives 0.06 / 12 = 0.005.
  // Mode 3 has no rate input, so its i is 0.
  const double i = info.RateInput >= 0 ? v[info.RateInput] / (100.0 * k) : 0;
  const bool zeroRate = info.RateInput >= 0 && v[info.RateInput] == 0;
  // The counts are already whole and within their range. The guard only keeps a non-finite value
  // out of the int cast.
  const int N = std::isfinite(v[2]) && std::fabs(v[2]) < INT_MAX ? static_cast<int>(v[2]) : 0;

  long double result = 0;
  // The chosen value decides how the result is written.
  enum { Money, Rate6, Count, Plain } shown = Money;
  switch (mode) {
  case 1: // P (1 + R / (100 n))^(n m / 12)
    // For example, P = 1000, R = 12, n = 12 and m = 24 give 1000 · 1.01^24 ≈ 1269.73.
    result = v[0] * PowerByLogs(1 + v[1] / (100 * v[2]), v[2] * v[3] / 12);
    break;
  case 2:
    result = v[0] / PowerByLogs(1 + v[1] / (100 * v[2]), v[2] * v[3] / 12);
    break;
  case 3:
    // This inverts mode 1. For example, P = 1000 and F = 1269.73 over 24 months at n = 12 give
    // 1.26973^(1/24) ≈ 1.01, so the rate is 100 · 12 · 0.01 = 12 %.
    result = 100 * v[2] * (PowerByLogs(v[1] / v[0], 12 / (v[2] * v[3])) - 1);
    shown = Rate6;
    break;
  case 4:
    if (v[1] <= v[0]) {
      // Already worth its final value: no term is needed. The logarithm of a
      // final value below the principal would give a negative term, or one month
      // once rounded up from a hair below zero.
      result = 0;
      shown = Count;
      break;
    }
    if (v[2] == 0) {
      // Without interest the investment never grows: no term reaches the value.
      answer.Kind = TFinAnswer::NotANumber;
      answer.Result = QStringLiteral("Error!");
      answer.Message = QStringLiteral("At 0 % interest the investment never grows to its final "
                                      "value.");
      return answer;
    }
    // This solves mode 1 for the months and rounds up. For example, doubling 1000 at 12 % with n =
    // 12 gives 12 · ln 2 / (12 · ln 1.01) ≈ 69.66, which becomes 70 months.
    result = RoundUp(12 * std::log(v[1] / v[0]) / (v[3] * std::log(1 + v[2] / (100 * v[3]))));
    shown = Count;
    break;
  case 5: {
    const double L = v[0];
    // For example, borrowing 1000 at 12 % over 12 monthly payments gives i = 0.01. The payment is
    // 10 / (1 − 1.01^−12) ≈ 88.85.
    const double payment = zeroRate ? L / v[2] : L * i / (1 - PowerByLogs(1 + i, -v[2]));
    result = payment;
    // The totals use the unrounded payment: 12 · 88.8488 ≈ 1066.19 payable and 66.19 interest.
    answer.Totals = QStringLiteral("Total Amount Payable: ") + FormatMoney(v[2] * payment, locale) +
                    QStringLiteral(", ") + QStringLiteral("Interest Charged: ") +
                    FormatMoney(v[2] * payment - L, locale);
    break;
  }
  case 6:
    result = zeroRate ? v[0] * v[2] : v[0] * (1 - PowerByLogs(1 + i, -v[2])) / i;
    break;
  case 7: {
    shown = Count;
    if (zeroRate) {
      // Without interest, the count is the principal over the payment, rounded up. For example,
      // 1000 / 300 becomes 4.
      result = RoundUp(static_cast<long double>(v[0]) / v[1]);
      break;
    }
    // e is the first period's interest as a share of the payment. For example, 1000 at 12 %
    // monthly with a payment of 10 gives e = 1, so the result is 0 and is reported below as
    // TooSmall.
    const double e = v[0] * i / v[1];
    // The payments never cover the interest (e = 1 would take the logarithm of 0).
    result = e >= 1 ? 0 : RoundUp(-std::log(1 - e) / std::log(1 + i));
    break;
  }
  case 8:
    // This is the future value of N deposits, using N whole factors rather than the exp-log power.
    result = zeroRate ? v[0] * N : v[0] * (RepeatedPower(1 + i, N) - 1) / i;
    break;
  case 9:
    result = zeroRate ? v[0] / N : v[0] * i / (RepeatedPower(1 + i, N) - 1);
    break;
  case 10:
    shown = Count;
    // This solves the deposit count from F = D((1 + i)^n − 1)/i, giving n = ln(1 + F·i/D)/ln(1 +
    // i), rounded up.
    result = zeroRate ? RoundUp(static_cast<long double>(v[1]) / v[0])
                      : RoundUp(std::log(1 + v[1] * i / v[0]) / std::log(1 + i));
    break;
  case 11:
    result = zeroRate ? v[0] * N : v[0] * (1 - 1 / RepeatedPower(1 + i, N)) / i;
    break;
  case 12:
    result = zeroRate ? static_cast<double>(v[0]) / N
                      : v[0] * i * (1 / (RepeatedPower(1 + i, N) - 1) + 1);
    break;
  case 13: {
    shown = Plain;
    if (zeroRate) {
      result = RoundUp(static_cast<long double>(v[0]) / v[1]);
      break;
    }
    // When e <= 0, each withdrawal is no more than a period's interest. The result is then 0, and
    // it becomes TooSmall below.
    const double e = 1 - v[0] * i / v[1];
    result = e <= 0 ? 0 : RoundUp(-std::log(e) / std::log(1 + i));
    break;
  }
  default:
    break;
  }
  answer.Value = result;
  const bool whole = shown == Count || shown == Plain;
  // An infinite or NaN result, or a count too large for an int, becomes NotANumber. Mode 5's
  // totals are cleared so that no totals appear beside "Error!".
  if (!std::isfinite(result) || (whole && std::fabs(result) > INT_MAX)) {
    answer.Kind = TFinAnswer::NotANumber;
    answer.Result = QStringLiteral("Error!");
    answer.Totals.clear();
    return answer;
  }
  // Only modes 7 and 13 treat a zero count as an error. Mode 4's zero term is a valid answer.
  if ((mode == 7 || mode == 13) && result == 0) {
    answer.Kind = TFinAnswer::TooSmall;
    answer.Result = QStringLiteral("Error!");
    answer.Message =
        mode == 7 ? QStringLiteral("Your loan payments are too small to achieve amortization")
                  : QStringLiteral("Your withdrawals are not large enough to deplete the annuity");
    return answer;
  }
  switch (shown) {
  case Money:
    answer.Result = FormatMoney(result, locale);
    break;
  case Rate6:
    // The rate is written with six places and no group separators.
    answer.Result = [&] {
      QLocale plain = locale;
      plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
      return plain.toString(static_cast<double>(result), 'f', 6);
    }();
    break;
  case Count:
    // The count is padded on the left to ten characters.
    answer.Result = QString::asprintf("%10d", static_cast<int>(result));
    break;
  case Plain:
    answer.Result = QString::number(static_cast<int>(result));
    break;
  }
  return answer;
}

// The checks run in the order principal, rate, term, and the first failure is returned.
TMortgageCheck CheckMortgageInputs(const QString &principal, const QString &rate,
                                   const QString &term, const QLocale &locale) {
  const auto amount = ReadFinInput(principal, locale);
  if (!amount || *amount < 0.01 || *amount > kMaxMortgagePrincipal)
    return TMortgageCheck::InvalidPrincipal;
  const auto percent = ReadFinInput(rate, locale);
  // A rate of exactly 100 is refused, while a rate of 0 is accepted.
  if (!percent || *percent >= 100 || *percent < 0)
    return TMortgageCheck::InvalidRate;
  const auto months = ReadFinWholeInput(term, locale);
  if (!months || *months < 1 || *months > kMaxMortgageTerm)
    return TMortgageCheck::InvalidTerm;
  return TMortgageCheck::Ok;
}

QString MortgageCheckMessage(TMortgageCheck check, const QLocale &locale) {
  switch (check) {
  case TMortgageCheck::InvalidPrincipal:
    // "\r" separates the title line from the range text.
    return QStringLiteral("Invalid Principal Value\r") +
           TypedRangeMessage(QStringLiteral("The amount borrowed"), {0.01, kMaxMortgagePrincipal},
                             locale);
  case TMortgageCheck::InvalidRate:
    return QStringLiteral("Invalid Interest Rate\rThe annual interest must be at least 0 and "
                          "below 100 %.");
  case TMortgageCheck::InvalidTerm:
    return QStringLiteral("Invalid Term of Loan\r") +
           TypedRangeMessage(QStringLiteral("The term in months"), {1, kMaxMortgageTerm, true},
                             locale);
  case TMortgageCheck::Ok:
    break;
  }
  return QString();
}

TMortgageSchedule ProcessMortgage(double amount, double rate, int term) {
  TMortgageSchedule s;
  const double monthly = rate / 1200.0;
  // The rate is per month. The regular payment is rounded half to even to the cent before the
  // schedule uses it.
  s.Payment = HalfEvenCents(
      rate == 0 ? amount / term
                : amount * monthly / (1 - PowerByLogs(1 + monthly, -static_cast<double>(term))));
  // The rule is a space followed by 63 "=" characters, which frames the report.
  const QString rule = QStringLiteral(" ") + QString(63, QLatin1Char('='));
  s.Lines << QStringLiteral("             MORTGAGE - Analysis of Loan Repayments") << rule
          << QStringLiteral(" Amount Borrowed               = ") + Fixed("%-10.2f", amount)
          << QStringLiteral(" Annual Interest Rate (%)      = ") + Fixed("%-2.6f", rate)
          << QStringLiteral(" Term of Loan (Months)         = ") + QString::asprintf("%-5d", term)
          << QStringLiteral(" Number of Payments Per Month  = ") + QString::asprintf("%-1d", 1)
          << QStringLiteral(" Regular Payment Per Period    = ") + Fixed("%-10.2f", s.Payment)
          << rule
          << QStringLiteral("                       Repayment Schedule                       ")
          << QStringLiteral(" ") + QString(63, QLatin1Char('-'));
  double balance = amount, payment = s.Payment, interestToDate = 0, capitalToDate = 0;
  for (int k = 1; k <= term; ++k) {
    // Each month's interest is rounded to the cent, so the totals add up cent amounts.
    const double interest = HalfEvenCents(balance * (rate / 12) / 100);
    // The last period pays the remaining balance plus its interest, which brings the balance down
    // to zero.
    if (k == term)
      payment = balance + interest;
    double capital = payment - interest;
    balance -= capital;
    // Any overshoot is taken off both the payment and the capital. For example, a balance of 50
    // with 0.50 interest and a payment of 88.85 leaves −38.35. The payment becomes 50.50 and the
    // capital 50.
    if (balance < 0) {
      payment += balance;
      capital += balance;
      balance = 0;
    }
    s.TotalPaid += payment;
    interestToDate += interest;
    capitalToDate += capital;
    s.Rows.push_back({k, balance, interest, interestToDate, capital, capitalToDate});
    s.Lines << QString::asprintf("%5d %13.2f %10.2f %10.2f %10.2f %11.2f", k, balance, interest,
                                 interestToDate, capital, capitalToDate);
    s.LastPayment = payment;
    // The loop stops as soon as the loan is repaid, so Rows may hold fewer than term entries.
    if (balance == 0)
      break;
  }
  // The cost of borrowing is everything paid minus the amount borrowed.
  s.Cost = s.TotalPaid - amount;
  s.Lines << rule << QString()
          << QStringLiteral(" Last payment      = ") + Fixed("%11.2f", s.LastPayment)
          << QStringLiteral(" Total payments    = ") + Fixed("%11.2f", s.TotalPaid)
          << QStringLiteral(" Cost of borrowing = ") + Fixed("%11.2f", s.Cost);
  return s;
}
