/*
 * Converts between numbers and the texts of the numeric edits and the calculator. Separators come
 * from the default QLocale, and NormaliseNumberText turns typed or pasted text into the plain form
 * that the strict ParseNumberText reads. The formatters write values back in three forms: an edit
 * form, a picture-driven display form with its own decimal rounding, and a general form with
 * significant digits. ClampToRange and the message builders serve the edit's range checks.
 */
#include "ui/components/NumEditText.h"
#include "platform/CNumbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <string>

TNumberSeparators TNumberSeparators::Current() {
  // A default-constructed QLocale, so the application's default locale; only the first character
  // of each separator is used, and an empty one keeps the struct's default.
  const QLocale locale;
  TNumberSeparators seps;
  const QString decimal = locale.decimalPoint();
  const QString thousand = locale.groupSeparator();
  if (!decimal.isEmpty())
    seps.Decimal = decimal.at(0);
  if (!thousand.isEmpty())
    seps.Thousand = thousand.at(0);
  return seps;
}

namespace {

bool IsDigitChar(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Thousand separators only between groups of three digits of the integer part:
// "1,234", "-12,345.5e3"; not "6,5", "1,23,456" or ",5".
bool WellGrouped(const QString &text, const TNumberSeparators &seps) {
  qsizetype i = 0;
  if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
    ++i;
  // The integer part ends at the locale's point, at '.', or at an exponent; a separator after it
  // fails the text.
  qsizetype end = i;
  while (end < text.size() && text.at(end) != seps.Decimal && text.at(end) != QLatin1Char('.') &&
         text.at(end) != QLatin1Char('e') && text.at(end) != QLatin1Char('E'))
    ++end;
  if (text.indexOf(seps.Thousand, end) >= 0)
    return false;
  const QStringList groups = text.mid(i, end - i).split(seps.Thousand);
  for (qsizetype g = 0; g < groups.size(); ++g) {
    const QString &group = groups.at(g);
    // The first group has one to three digits and every later one exactly three, so "1,23,456"
    // fails on "23".
    if (group.isEmpty() || (g > 0 && group.size() != 3) || (g == 0 && group.size() > 3))
      return false;
    for (const QChar c : group)
      if (!IsDigitChar(c))
        return false;
  }
  return true;
}

} // namespace

QString NormaliseNumberText(const QString &text, const TNumberSeparators &seps, TGroupRule rule) {
  qsizetype first = 0, last = text.size();
  // Only spaces are trimmed.
  while (first < last && text.at(first) == QLatin1Char(' '))
    ++first;
  while (last > first && text.at(last - 1) == QLatin1Char(' '))
    --last;
  QString result = text.mid(first, last - first);
  const QChar dot = QLatin1Char('.');
  // Separators are dropped only when they differ from the point and are not '.', which is read as
  // a point below. Under WellFormed a badly grouped text keeps them and then fails to parse, e.g.
  // "6,5" in an English locale.
  if (seps.Decimal != seps.Thousand && seps.Thousand != dot && result.contains(seps.Thousand) &&
      (rule == TGroupRule::Own || WellGrouped(result, seps)))
    result.remove(seps.Thousand);
  // In a locale with ',' as its point, "1.5" becomes "1,5".
  if (seps.Decimal != dot)
    result.replace(dot, seps.Decimal);
  // An empty text and a bare sign stand for zero.
  if (result.isEmpty())
    return QStringLiteral("0");
  if (result == QLatin1String("-"))
    return QStringLiteral("-0");
  return result;
}

namespace {

bool IsDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::optional<long double> ParseNumberText(const QString &text, QChar decimal) {
  QByteArray plain;
  plain.reserve(text.size());
  qsizetype i = 0;
  const qsizetype n = text.size();
  // The grammar is an optional sign, digits, an optional point and digits, and an optional
  // exponent with one to five digits, with at least one digit before any exponent. Nothing else is
  // allowed, not even spaces, so ".5" and "5." pass.
  if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
    plain += static_cast<char>(text.at(i++).unicode());
  int digits = 0;
  while (i < n && IsDigit(text.at(i))) {
    plain += static_cast<char>(text.at(i++).unicode());
    ++digits;
  }
  if (i < n && text.at(i) == decimal) {
    // Rebuilt in ASCII with '.', whatever the locale's point.
    plain += '.';
    ++i;
    while (i < n && IsDigit(text.at(i))) {
      plain += static_cast<char>(text.at(i++).unicode());
      ++digits;
    }
  }
  if (digits == 0)
    return std::nullopt;
  if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
    plain += 'e';
    ++i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
      plain += static_cast<char>(text.at(i++).unicode());
    int exponentDigits = 0;
    while (i < n && IsDigit(text.at(i))) {
      plain += static_cast<char>(text.at(i++).unicode());
      ++exponentDigits;
    }
    if (exponentDigits == 0 || exponentDigits > 5)
      return std::nullopt;
  }
  if (i != n)
    return std::nullopt;
  const long double value = CStrtold(plain.constData(), nullptr);
  // A result that is not finite is no number.
  if (!std::isfinite(value))
    return std::nullopt;
  return value;
}

bool IsValidNumberText(const QString &text, QChar decimal) {
  for (const QChar c : text)
    if (!IsDigit(c) && c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('e') &&
        c != QLatin1Char('E') && c != decimal)
      return false;
  // Only the first 63 characters are parsed.
  return ParseNumberText(text.left(63), decimal).has_value();
}

QString GroupThousands(const QString &text, bool grouping, const TNumberSeparators &seps) {
  qsizetype start = 0;
  if (!text.isEmpty() && (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')))
    start = 1;
  qsizetype end = start;
  // Unlike WellGrouped, only the locale's point or an exponent ends the integer part here, not
  // '.'.
  while (end < text.size() && text.at(end) != seps.Decimal && text.at(end) != QLatin1Char('e') &&
         text.at(end) != QLatin1Char('E'))
    ++end;
  QString result = text.left(start);
  const QString integer = text.mid(start, end - start);
  if (!grouping) {
    result += integer;
  } else {
    QString grouped;
    int count = 0;
    // Walks the integer part from the right, putting a separator before each third digit when
    // another digit precedes it: "-1234567.5" gives "-1,234,567.5".
    for (qsizetype k = integer.size() - 1; k >= 0; --k) {
      grouped.prepend(integer.at(k));
      ++count;
      if (count % 3 == 0 && k > 0 && IsDigit(integer.at(k - 1)))
        grouped.prepend(seps.Thousand);
    }
    result += grouped;
  }
  return result + text.mid(end);
}

namespace {

// The decimal digits of |value| to 18 significant places and the power of ten of
// the first one.
struct TDecimalDigits {
  QByteArray Digits; // "123456789012345678"
  int Exponent = 0;  // value = 0.d1d2... * 10^Exponent
};

// The power of ten of a scientific text ("1.5e+03": 3), 0 without one.
int ExponentOf(const std::string &scientific) {
  const std::size_t e = scientific.find('e');
  if (e == std::string::npos)
    return 0;
  const char *p = scientific.data() + e + 1;
  const char *end = scientific.data() + scientific.size();
  if (p < end && *p == '+')
    ++p; // from_chars takes no plus sign
  int exponent = 0;
  // A failed read leaves the exponent at 0.
  std::from_chars(p, end, exponent);
  return exponent;
}

TDecimalDigits DecimalDigitsOf(long double value) {
  // One digit before the point and 17 after make 18 digits.
  const std::string text = CScientific(fabsl(value), 17);
  // d.ddddde[+-]xx
  TDecimalDigits result;
  for (const char c : text) {
    if (c == 'e')
      break;
    if (c >= '0' && c <= '9')
      result.Digits += c;
  }
  // One more power, since the digits are read as 0.d1d2...: 1234.5 gives "123450000000000000" and
  // exponent 4.
  result.Exponent = ExponentOf(text) + 1;
  return result;
}

} // namespace

QString FormatFloatPicture(long double value, const QString &picture,
                           const TNumberSeparators &seps) {
  // From 1e18 up, the 18 digits cannot hold the integer part, so the general form is used.
  if (picture.isEmpty() || !std::isfinite(value) || fabsl(value) >= 1e18L)
    return FormatGeneral(value, 15, seps.Decimal);
  bool grouping = false;
  int minInteger = 0, minDecimals = 0, maxDecimals = 0;
  bool afterPoint = false;
  // A ',' anywhere turns grouping on, and a '0' before the point is a required integer digit.
  // After the point, a '#' adds an optional decimal and a '0' makes every decimal so far required,
  // so "0.#0" gives two required. Other characters are ignored.
  for (const QChar c : picture) {
    if (c == QLatin1Char(','))
      grouping = true;
    else if (c == QLatin1Char('.'))
      afterPoint = true;
    else if (c == QLatin1Char('0')) {
      if (afterPoint)
        maxDecimals = minDecimals = maxDecimals + 1;
      else
        ++minInteger;
    } else if (c == QLatin1Char('#') && afterPoint) {
      ++maxDecimals;
    }
  }

  // Round the 18-digit decimal form half away from zero at maxDecimals.
  TDecimalDigits d = DecimalDigitsOf(value);
  QByteArray digits = d.Digits;
  int exponent = d.Exponent;
  const int keep = exponent + maxDecimals; // digits before the cut
  // With keep below 0, the value is under a tenth of the last kept place and rounds to zero.
  if (value == 0 || keep < 0) {
    digits.clear();
    exponent = 0;
  } else if (keep < digits.size()) {
    // 0.006 with two decimals: exponent -2 and keep 0, so the first digit 6 rounds up. The carry
    // prepends '1' with exponent -1, and the output is "0.01".
    const bool up = digits.at(keep) >= '5';
    digits.truncate(keep);
    if (up) {
      int k = keep - 1;
      // Carry through nines: 9.996 with two decimals becomes "1000" with exponent 2, shown as
      // "10".
      while (k >= 0 && digits.at(k) == '9')
        digits[k--] = '0';
      if (k >= 0)
        digits[k] = static_cast<char>(digits.at(k) + 1);
      else {
        digits.prepend('1');
        ++exponent;
      }
    }
  }
  // Integer and fraction digits.
  QString integer, fraction;
  for (int k = 0; k < exponent; ++k)
    integer += QLatin1Char(k < digits.size() ? digits.at(k) : '0');
  for (int k = 0; k < maxDecimals; ++k) {
    const int at = exponent + k;
    fraction += QLatin1Char(at >= 0 && at < digits.size() ? digits.at(at) : '0');
  }
  while (fraction.size() > minDecimals && fraction.endsWith(QLatin1Char('0')))
    fraction.chop(1);
  // Leading zeros go, then the integer is padded back to the picture's required count, so without
  // a '0' before the point 0.5 shows as ".5".
  while (integer.size() > 1 && integer.startsWith(QLatin1Char('0')))
    integer.remove(0, 1);
  if (integer == QLatin1String("0"))
    integer.clear();
  while (integer.size() < minInteger)
    integer.prepend(QLatin1Char('0'));
  // The minus sign is dropped when every shown digit is zero: -0.001 with ",0.##" gives "0".
  const bool zero = !(integer.contains(QRegularExpression(QStringLiteral("[1-9]"))) ||
                      fraction.contains(QRegularExpression(QStringLiteral("[1-9]"))));
  QString text = GroupThousands(integer, grouping, seps);
  if (!fraction.isEmpty())
    text += seps.Decimal + fraction;
  if (value < 0 && !zero)
    text.prepend(QLatin1Char('-'));
  return text;
}

QString FormatGeneral(long double value, int digits, QChar decimal) {
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (value == 0)
    return QStringLiteral("0");
  if (digits < 1)
    digits = 1;
  // Mantissa digits and exponent after rounding to digits places.
  const std::string scientific = CScientific(value, digits - 1);
  const int exponent = ExponentOf(scientific);
  QByteArray mantissa = QByteArray::fromStdString(scientific.substr(0, scientific.find('e')));
  const bool negative = mantissa.startsWith('-');
  mantissa.replace("-", "");
  mantissa.replace(".", "");
  while (mantissa.size() > 1 && mantissa.endsWith('0'))
    mantissa.chop(1);
  QString result;
  // Scientific when the exponent is below -4 or reaches the digit count: with 15 digits, 1e20
  // gives "1E20" and 0.00001 gives "1E-5", while 0.0001234 gives "0.0001234".
  if (exponent < -4 || exponent >= digits) {
    result = QLatin1Char(mantissa.at(0));
    if (mantissa.size() > 1)
      result += decimal + QString::fromLatin1(mantissa.mid(1));
    result += QStringLiteral("E") + QString::number(exponent);
  } else if (exponent < 0) {
    result = QStringLiteral("0") + decimal + QString(-exponent - 1, QLatin1Char('0')) +
             QString::fromLatin1(mantissa);
  } else {
    // Pads the mantissa to the integer length: 1200, as "12" with exponent 3, becomes "1200".
    const QByteArray whole = mantissa.leftJustified(exponent + 1, '0');
    result = QString::fromLatin1(whole.left(exponent + 1));
    if (mantissa.size() > exponent + 1)
      result += decimal + QString::fromLatin1(mantissa.mid(exponent + 1));
  }
  if (negative)
    result.prepend(QLatin1Char('-'));
  return result;
}

long double ClampToRange(long double value, long double minValue, long double maxValue) {
  // Equal bounds, such as the default 0..0, mean no range.
  if (maxValue == minValue)
    return value;
  if (maxValue > minValue) {
    if (value < minValue)
      return minValue;
    if (value > maxValue)
      return maxValue;
    return value;
  }
  // An inverted range keeps one bound: max 0 leaves only the lower bound (5..0 means at least 5),
  // min 0 only the upper, and any other inverted pair none.
  if (maxValue == 0)
    return value < minValue ? minValue : value;
  if (minValue == 0)
    return value > maxValue ? maxValue : value;
  return value;
}

QString RangeErrorMessage(int decimals, long double minValue, long double maxValue, QChar decimal) {
  QString text = QString::asprintf("Value must be between %.*Lf and %.*Lf", decimals, minValue,
                                   decimals, maxValue);
  if (decimal != QLatin1Char('.')) {
    // Only the numbers' points, not the sentence's.
    static const QRegularExpression point(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    text.replace(point, QString(decimal));
  }
  return text;
}

QString EditFormText(long double value, int decimals, bool zeroEmpty,
                     const TNumberSeparators &seps) {
  // With zeroEmpty, zero edits as an empty text.
  if (value == 0 && zeroEmpty)
    return QString();
  // No grouping and at least one integer digit; trailing zeros are dropped, so 2.50 with two
  // decimals edits as "2.5".
  const QString picture = decimals <= 0
                              ? QStringLiteral("0")
                              : QStringLiteral("0.") + QString(decimals, QLatin1Char('#'));
  TNumberSeparators plain = seps;
  return FormatFloatPicture(value, picture, plain);
}

QString NotANumberMessage(const QString &text) {
  return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}
