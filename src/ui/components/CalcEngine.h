#pragma once

// The arithmetic of the pop-up calculator: a display text, an entry state, the
// pending operator with its left operand and a memory register, driven one key
// character at a time. The calculator panel holds one and draws its keys; the
// engine reaches the outside (beep, clipboard) only through its callbacks.

#include <QChar>
#include <QString>

#include <functional>

enum class TCalcState { csFirst, csValid, csError }; // waiting, typing, error

class TCalcEngine {
public:
  // Key characters besides the printable ones.
  static constexpr char16_t kEnter = 13, kEscape = 27, kBackspace = 8, kCopy = 3, kPaste = 22;

  QString DisplayText() const { return FText; }
  TCalcState State() const { return FState; }
  void SetState(TCalcState state) { FState = state; }
  QChar Operator() const { return FOperator; }
  void SetOperator(QChar op) { FOperator = op; }
  double Operand() const { return FOperand; }
  double Memory() const { return FMemory; }
  void SetMemory(double value) { FMemory = value; }
  int Precision() const { return FPrecision; }
  void SetPrecision(int digits) { FPrecision = digits; }
  bool BeepOnError = true;
  QChar DecimalSeparator = QLatin1Char('.');
  QString CurrencySymbol;

  void ProcessCalcKey(QChar c);
  // Waiting: the next digit starts a new number.
  void StartNewEntry();
  // The general form with max(2, precision) significant digits.
  void ShowNumber(double value);
  // 0 in the error state, else the display as a number (0 when it is not one).
  long double DisplayedNumber() const;
  void ShowError();
  void ClearCalculator();
  void CopyDisplay();
  void PasteNumber();
  void SetDisplayText(const QString &text);

  std::function<void()> OnBeep;
  std::function<void()> OnResultReady;
  std::function<void()> OnDisplayTextChanged;
  std::function<void()> OnError;
  std::function<QString()> ClipboardText; // empty: the clipboard holds no text
  std::function<void(const QString &)> SetClipboardText;

private:
  void Beep() {
    if (BeepOnError && OnBeep)
      OnBeep();
  }
  int MaxDigits() const { return FPrecision < 2 ? 2 : FPrecision; }

  QString FText = QStringLiteral("0");
  TCalcState FState = TCalcState::csFirst;
  QChar FOperator = QChar(0);
  double FOperand = 0;
  double FMemory = 0;
  int FPrecision = 15;
};
