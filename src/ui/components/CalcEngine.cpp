/*
 * Runs a four-function calculator over a display string. ProcessCalcKey dispatches each key:
 * digits and the point extend the entry, and operator keys fold the displayed number into the
 * pending operator and its left operand. Every visible change goes through SetDisplayText. FState
 * decides whether the next digit replaces the display (csFirst), extends it (csValid) or is
 * ignored (csError, until C).
 */
#include "ui/components/CalcEngine.h"
#include "ui/components/NumEditText.h"

#include <cmath>

void TCalcEngine::SetDisplayText(const QString &text) {
  // Equal text fires no change callback, so listeners hear only real changes.
  if (text == FText)
    return;
  FText = text;
  if (OnDisplayTextChanged)
    OnDisplayTextChanged();
}

void TCalcEngine::StartNewEntry() {
  if (FState != TCalcState::csFirst)
    return;
  FState = TCalcState::csValid;
  SetDisplayText(QStringLiteral("0"));
}

void TCalcEngine::ShowNumber(double value) {
  SetDisplayText(FormatGeneral(value, MaxDigits(), DecimalSeparator));
}

long double TCalcEngine::DisplayedNumber() const {
  if (FState == TCalcState::csError)
    return 0;
  return ParseNumberText(FText.trimmed(), DecimalSeparator).value_or(0);
}

void TCalcEngine::ShowError() {
  FState = TCalcState::csError;
  SetDisplayText(QStringLiteral("Error"));
  Beep();
  if (OnError)
    OnError();
}

void TCalcEngine::ClearCalculator() {
  FState = TCalcState::csFirst;
  SetDisplayText(QStringLiteral("0"));
  FOperator = QLatin1Char('=');
}

void TCalcEngine::CopyDisplay() {
  if (SetClipboardText)
    SetClipboardText(FText);
}

void TCalcEngine::PasteNumber() {
  if (!ClipboardText)
    return;
  QString text = ClipboardText();
  if (text.isEmpty())
    return;
  if (!CurrencySymbol.isEmpty())
    text.remove(CurrencySymbol);
  // "." is a decimal point in every locale, as the keys take it.
  text.replace(QLatin1Char('.'), DecimalSeparator);
  const auto value = ParseNumberText(text.trimmed(), DecimalSeparator);
  if (value)
    ShowNumber(static_cast<double>(*value));
  else
    SetDisplayText(QStringLiteral("0"));
  // The pasted number is the entry, as if typed: an operator pending before the
  // paste works on it ("4*", paste 2.5, "=" is 10).
  FState = TCalcState::csValid;
}

void TCalcEngine::ProcessCalcKey(QChar c) {
  c = c.toUpper();
  // In the error state only 'C' is taken; Escape, although it clears otherwise, is ignored here.
  if (FState == TCalcState::csError && c != QLatin1Char('C'))
    return;
  const char16_t key = c.unicode();
  // ',' and '.' both insert DecimalSeparator, and a second point is dropped.
  if (c == QLatin1Char(',') || c == QLatin1Char('.') || c == DecimalSeparator) {
    StartNewEntry();
    if (!FText.contains(DecimalSeparator))
      SetDisplayText(FText + DecimalSeparator);
    return;
  }
  switch (key) {
  case kCopy:
    CopyDisplay();
    return;
  case kPaste:
    PasteNumber();
    return;
  case kBackspace:
    StartNewEntry();
    // A single character, or a sign and one digit such as "-7", leaves "0" rather than an empty or
    // bare "-" display; after a result StartNewEntry has already reset the display to "0".
    if (FText.size() == 1 || (FText.size() == 2 && FText.startsWith(QLatin1Char('-'))))
      SetDisplayText(QStringLiteral("0"));
    else
      SetDisplayText(FText.left(FText.size() - 1));
    return;
  case kEscape:
  case u'C':
    ClearCalculator();
    return;
  case u'Q':
  case u'R': {
    // Square root (Q) and reciprocal (R) act on the display at once and leave the engine waiting,
    // so the next digit starts a new number; a negative root or 1/0 is an error.
    FState = TCalcState::csFirst;
    const double x = static_cast<double>(DisplayedNumber());
    if (key == u'Q') {
      if (x < 0)
        ShowError();
      else
        ShowNumber(std::sqrt(x));
    } else {
      if (x == 0)
        ShowError();
      else
        ShowNumber(1.0 / x);
    }
    return;
  }
  case u'_':
    ShowNumber(-static_cast<double>(DisplayedNumber()));
    return;
  case kEnter:
  case u'%':
  case u'*':
  case u'+':
  case u'-':
  case u'/':
  case u'=': {
    // Only a freshly typed number is folded in; pressing operators in a row just replaces the
    // pending one.
    if (FState == TCalcState::csValid) {
      FState = TCalcState::csFirst;
      double x = static_cast<double>(DisplayedNumber());
      const char16_t pending = FOperator.unicode();
      // Percent of the left operand: 200 + 10 % gives x = 200 * 10 / 100 = 20 and shows 220, while
      // 50 * 10 % gives x = 0.1 and shows 5.
      if (key == u'%') {
        if (pending == u'*' || pending == u'/')
          x = x / 100;
        else if (pending == u'+' || pending == u'-')
          x = FOperand * x / 100;
      }
      switch (pending) {
      case u'+':
        ShowNumber(FOperand + x);
        break;
      case u'-':
        ShowNumber(FOperand - x);
        break;
      case u'*':
        ShowNumber(FOperand * x);
        break;
      case u'/':
        if (x == 0)
          ShowError();
        else
          ShowNumber(FOperand / x);
        break;
      default:
        break;
      }
    }
    FOperator = c;
    // The shown result becomes the left operand for the next operator; after an error it reads as
    // 0.
    FOperand = static_cast<double>(DisplayedNumber());
    if ((key == kEnter || key == u'%' || key == u'=') && OnResultReady)
      OnResultReady();
    return;
  }
  default:
    break;
  }
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
    StartNewEntry();
    // A lone "0" is replaced by the first digit.
    QString text = FText == QLatin1String("0") ? QString() : FText;
    // A number in exponent form takes no more digits.
    if (text.contains(QLatin1Char('E'))) {
      SetDisplayText(text.isEmpty() ? QStringLiteral("0") : text);
      return;
    }
    // The limit counts characters, so the decimal separator uses a place and a minus sign gets one
    // extra: with Precision 15, "-1234567890.1234" (16 characters) is full.
    const int limit = MaxDigits() + (text.contains(QLatin1Char('-')) ? 1 : 0);
    if (text.size() < limit)
      SetDisplayText(text + c);
    else {
      SetDisplayText(text.isEmpty() ? QStringLiteral("0") : text);
      Beep();
    }
  }
}
