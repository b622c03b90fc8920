#pragma once

// The text side of the numeric edits and the pop-up calculator: turning what the
// user typed into a number and numbers into the edit's and the display's texts,
// with the locale's decimal and thousand separators. No widgets.

#include <QChar>
#include <QString>

#include <optional>

struct TNumberSeparators {
  QChar Decimal = QLatin1Char('.');
  QChar Thousand = QLatin1Char(',');
  // The separators of the current default locale (QLocale()).
  static TNumberSeparators Current();
};

// Which thousand separators a text may hold: only in well-formed groups of three
// (a text the program wrote, "1,234.5"), or anywhere in the integer part (the
// edit's own grouping while the user types into it).
enum class TGroupRule { WellFormed, Own };

// Blanks trimmed; thousand separators dropped as the rule allows (never a "."
// or a separator equal to the decimal one); "." taken as the decimal separator
// in every locale; "" becomes "0" and "-" becomes "-0". Anything else stays, so
// a misplaced separator ("6,5" where "," groups thousands) is not a number.
QString NormaliseNumberText(const QString &text, const TNumberSeparators &seps,
                            TGroupRule rule = TGroupRule::WellFormed);

// A whole text as an extended number: optional sign, digits with at most one
// decimal separator (at least one digit in all), optional exponent "E" with an
// optional sign and digits. Nothing else, not even blanks.
std::optional<long double> ParseNumberText(const QString &text, QChar decimal);

// Only digits, signs, "e", "E" and the decimal separator, and the first 63
// characters a number.
bool IsValidNumberText(const QString &text, QChar decimal);

// Thousand separators put into the integer part when grouping is on; a leading
// sign, the fraction and the exponent stay as they are.
QString GroupThousands(const QString &text, bool grouping, const TNumberSeparators &seps);

// A number through a format picture: "0" a digit always shown, "#" a digit shown
// when it matters, "." the decimal separator, "," anywhere thousand separators.
// Rounded half away from zero at the last decimal of the picture (from the
// number's 18 significant digits). An empty picture gives the general form.
QString FormatFloatPicture(long double value, const QString &picture,
                           const TNumberSeparators &seps);

// The shortest form with at most digits significant digits; scientific ("1E-5",
// "1.5E20") when the exponent is below -4 or not below digits.
QString FormatGeneral(long double value, int digits, QChar decimal);

// A value kept inside a range. Equal bounds: no range. Max above min: both bounds.
// Max below min: only min when max is 0, only max when min is 0, else none.
long double ClampToRange(long double value, long double minValue, long double maxValue);

// "Value must be between <min> and <max>", both with decimals decimals.
QString RangeErrorMessage(int decimals, long double minValue, long double maxValue, QChar decimal);

// The edit form of a value: "0" or "0." and decimals "#" as the picture; empty for
// exactly 0 when zeroEmpty.
QString EditFormText(long double value, int decimals, bool zeroEmpty,
                     const TNumberSeparators &seps);

// The message of a text that is not a number.
QString NotANumberMessage(const QString &text);
