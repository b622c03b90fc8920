#include "platform/TypedNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The one-character marks of a locale (a locale may give a longer text, which
// then is no typed key and is not taken).
QChar SingleMark(const QString &mark, QChar fallback) {
  return mark.size() == 1 ? mark.at(0) : fallback;
}

struct TMarks {
  QChar Decimal, Minus, Plus, Exponent;
  explicit TMarks(const QLocale &locale)
      : Decimal(SingleMark(locale.decimalPoint(), QLatin1Char('.'))),
        Minus(SingleMark(locale.negativeSign(), QLatin1Char('-'))),
        Plus(SingleMark(locale.positiveSign(), QLatin1Char('+'))),
        Exponent(SingleMark(locale.exponential(), QLatin1Char('e'))) {}
  bool IsDecimal(QChar c) const { return c == QLatin1Char('.') || c == Decimal; }
  bool IsMinus(QChar c) const { return c == QLatin1Char('-') || c == Minus; }
  bool IsSign(QChar c) const { return IsMinus(c) || c == QLatin1Char('+') || c == Plus; }
  bool IsExponent(QChar c) const {
    return c == QLatin1Char('e') || c == QLatin1Char('E') || c.toLower() == Exponent.toLower();
  }
};

bool IsDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The scan of a text: how far it is a number, and its C-locale spelling.
struct TScan {
  std::string Plain; // "-12.5e3"
  int MantissaDigits = 0;
  bool Exponent = false;
  int ExponentDigits = 0;
  bool Complete = false; // the whole text was read as far as it goes
};

// Reads text (already trimmed) as far as it forms a number or its start.
TScan Scan(const QString &text, const TMarks &marks) {
  TScan s;
  qsizetype i = 0;
  const qsizetype n = text.size();
  if (i < n && marks.IsSign(text.at(i)))
    s.Plain += marks.IsMinus(text.at(i++)) ? '-' : '+';
  while (i < n && IsDigit(text.at(i))) {
    s.Plain += static_cast<char>(text.at(i++).unicode());
    ++s.MantissaDigits;
  }
  if (i < n && marks.IsDecimal(text.at(i))) {
    s.Plain += '.';
    ++i;
    while (i < n && IsDigit(text.at(i))) {
      s.Plain += static_cast<char>(text.at(i++).unicode());
      ++s.MantissaDigits;
    }
  }
  if (i < n && s.MantissaDigits > 0 && marks.IsExponent(text.at(i))) {
    s.Plain += 'e';
    s.Exponent = true;
    ++i;
    if (i < n && marks.IsSign(text.at(i)))
      s.Plain += marks.IsMinus(text.at(i++)) ? '-' : '+';
    while (i < n && IsDigit(text.at(i))) {
      s.Plain += static_cast<char>(text.at(i++).unicode());
      ++s.ExponentDigits;
    }
  }
  s.Complete = i == n;
  return s;
}

QString Bound(double value, const QLocale &locale) {
  // Bounds as a person reads them: digits with the locale's separators for the
  // ordinary ones, the exponent form for the very large.
  if (std::fabs(value) >= 1e15)
    return locale.toString(value, 'g', 6);
  // Years and the like read best without separators; long numbers with them.
  QLocale grouped = locale;
  if (std::fabs(value) >= 10000)
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
  else
    grouped.setNumberOptions(grouped.numberOptions() | QLocale::OmitGroupSeparator);
  QString text = grouped.toString(value, 'f', 6);
  const QString point = locale.decimalPoint();
  if (text.contains(point)) {
    while (text.endsWith(QLatin1Char('0')))
      text.chop(1);
    if (text.endsWith(point))
      text.chop(point.size());
  }
  return text;
}

} // namespace

TTypedNumber ReadTypedNumber(const QString &text, const QLocale &locale) {
  TTypedNumber read;
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty())
    return read;
  read.Kind = TTypedKind::NotANumber;
  const TScan s = Scan(trimmed, TMarks(locale));
  if (!s.Complete || s.MantissaDigits == 0 || (s.Exponent && s.ExponentDigits == 0))
    return read;
  std::string plain = s.Plain;
  if (!plain.empty() && plain.front() == '+')
    plain.erase(0, 1);
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Beyond a double: far outside every box's range, or too small to be told from 0.
    const std::size_t e = plain.find('e');
    const bool tiny = e != std::string::npos && plain.find('-', e) != std::string::npos;
    read.Kind = tiny ? TTypedKind::Number : TTypedKind::OutOfRange;
    read.Value = tiny ? 0.0 : (plain.front() == '-' ? -HUGE_VAL : HUGE_VAL);
    return read;
  }
  if (error != std::errc() || end != plain.data() + plain.size())
    return read;
  read.Kind = TTypedKind::Number;
  read.Value = value == 0 ? 0.0 : value; // no "-0"
  return read;
}

TTypedNumber ReadTypedNumber(const QString &text, const TNumberRange &range,
                             const QLocale &locale) {
  TTypedNumber read = ReadTypedNumber(text, locale);
  if (read.Kind == TTypedKind::OutOfRange)
    return read;
  if (read.Kind != TTypedKind::Number)
    return read;
  if (!std::isfinite(read.Value) || read.Value < range.Min || read.Value > range.Max)
    read.Kind = TTypedKind::OutOfRange;
  else if (range.Whole && std::trunc(read.Value) != read.Value)
    read.Kind = TTypedKind::NotWhole;
  return read;
}

bool IsTypedNumberStart(const QString &text, const QLocale &locale) {
  // Blanks are no part of a number: a typed one is refused like a letter.
  if (text.isEmpty())
    return true;
  return Scan(text, TMarks(locale)).Complete;
}

QString TypedNumberHint(const QLocale &locale) {
  const QChar decimal = TMarks(locale).Decimal;
  QString points = QStringLiteral("\".\"");
  if (decimal != QLatin1Char('.'))
    points = QStringLiteral("\"%1\" or \".\"").arg(decimal);
  return QStringLiteral("Type a number: digits, a sign, one %1 as the decimal point and an "
                        "exponent such as 1e3.")
      .arg(points);
}

QString TypedRangeMessage(const QString &what, const TNumberRange &range, const QLocale &locale) {
  return QStringLiteral("%1 must be %2between %3 and %4.")
      .arg(what, range.Whole ? QStringLiteral("a whole number ") : QString(),
           Bound(range.Min, locale), Bound(range.Max, locale));
}

QString TypedNumberMessage(const QString &what, const QString &text, const TTypedNumber &read,
                           const TNumberRange &range, const QLocale &locale) {
  switch (read.Kind) {
  case TTypedKind::Number:
    return QString();
  case TTypedKind::Empty:
    return QStringLiteral("%1 is empty.").arg(what);
  case TTypedKind::NotWhole:
  case TTypedKind::OutOfRange:
    return TypedRangeMessage(what, range, locale);
  case TTypedKind::NotANumber:
    break;
  }
  return QStringLiteral("%1: \"%2\" is not a number.\r%3")
      .arg(what, text.trimmed().left(40), TypedNumberHint(locale));
}

QString LocaleNumberText(double value, int decimals, const QLocale &locale) {
  QLocale plain = locale;
  plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
  QString text = plain.toString(value, 'f', decimals);
  const QString point = locale.decimalPoint();
  if (decimals > 0 && text.contains(point)) {
    while (text.endsWith(QLatin1Char('0')))
      text.chop(1);
    if (text.endsWith(point))
      text.chop(point.size());
  }
  if (text == QLatin1String("-0"))
    text = QStringLiteral("0");
  return text;
}

QString CNumberText(double value, int decimals) {
  return LocaleNumberText(value, decimals, QLocale::c());
}
