#pragma once

// Numbers as the user types them into a box. A box reads the user's locale and
// the C locale alike: the locale's decimal separator or "." as the decimal
// point, an optional sign, and an optional exponent ("1e1" is 10). Anything
// else (a second point, a letter, a thousands separator that might be a
// misplaced decimal point) is refused, never skipped, so the number read is the
// number shown. Every box has a range, and a value outside it is refused with a
// message that names it. Results go back to the user in the same locale; files
// keep the C locale's form whatever the user's locale is.

#include <QLocale>
#include <QString>

struct TNumberRange {
  double Min = 0;
  double Max = 0;
  bool Whole = false; // only whole numbers ("12", "1.2e1"; not "12.5")
};

enum class TTypedKind {
  Number,     // a number within the range
  Empty,      // nothing but blanks
  NotANumber, // not a number as a whole ("6,5,1", "abc", "1e", or "6,5" where "," is no decimal
              // point)
  NotWhole,   // a fraction where a whole number is read
  OutOfRange, // a number outside the range
};

struct TTypedNumber {
  TTypedKind Kind = TTypedKind::Empty;
  double Value = 0; // the number read (also for NotWhole and OutOfRange)
  bool Ok() const { return Kind == TTypedKind::Number; }
};

// The text read as a number in locale, blanks around it ignored; no range.
TTypedNumber ReadTypedNumber(const QString &text, const QLocale &locale = QLocale());
// The same, then checked against the range.
TTypedNumber ReadTypedNumber(const QString &text, const TNumberRange &range,
                             const QLocale &locale = QLocale());

// Whether the text is a number or the start of one that more typing at its end
// could complete ("", "-", "1e", "6,"): what a key filter lets through.
bool IsTypedNumberStart(const QString &text, const QLocale &locale = QLocale());

// The tip a box shows when a key is refused: which characters it takes.
QString TypedNumberHint(const QLocale &locale = QLocale());

// "<what> must be between <min> and <max>" ("must be a whole number between" for
// whole ranges), the bounds in locale.
QString TypedRangeMessage(const QString &what, const TNumberRange &range,
                          const QLocale &locale = QLocale());

// Why a reading failed, for a box captioned what: the range message for numbers
// outside it or fractions in whole boxes, "<what>: "<text>" is not a number." with
// the hint otherwise, "<what> is empty." for an empty box; empty for a number.
QString TypedNumberMessage(const QString &what, const QString &text, const TTypedNumber &read,
                           const TNumberRange &range, const QLocale &locale = QLocale());

// A number for the user: locale's decimal point, no thousands separators, at most
// decimals decimals with trailing zeros dropped ("10", "6,5").
QString LocaleNumberText(double value, int decimals, const QLocale &locale = QLocale());
// The same in the C locale, the form files keep ("10", "6.5").
QString CNumberText(double value, int decimals);
