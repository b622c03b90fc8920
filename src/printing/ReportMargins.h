#pragma once

// The Reports page's "Left Margin" and "Top Margin" edits: a text that is not a
// number of centimetres is refused with a message, and the edit gets back the
// margin it last held.

#include "calendar/CalendarRange.h"
#include "platform/TypedNumber.h"

#include <QString>

class QLineEdit;

// The margins the pages take, in centimetres, and the report years: the
// calendar's own.
inline constexpr TNumberRange kReportMarginRange{-30, 30, false};
inline constexpr TNumberRange kReportYearRange{kCalendarFirstYear, kCalendarLastYear, true};

// Whether a margin text is a number of centimetres as the user types it (the
// locale's decimal point or ".", an exponent) within kReportMarginRange, or empty (0).
bool IsOffsetNumber(const QString &text);
// The margin as the pages read it: the number in the C locale's form ("1,5" and
// "1.5" give "1.5", "1e1" gives "10"); a text that is no number as it stands.
QString MarginForPages(const QString &text);
// Why a report year text is refused, empty for a year within kReportYearRange.
QString ReportYearProblem(const QString &text);
// Takes the edits' texts as the margins to go back to (a stored text that is no
// number as the margin the pages read from it).
void AcceptReportMargins(QLineEdit *xOffset, QLineEdit *yOffset);
// Checks both edits: a number is accepted; anything else is replaced by the margin
// accepted last, after a warning that names it. False when one was refused.
bool CheckReportMargins(QLineEdit *xOffset, QLineEdit *yOffset);
