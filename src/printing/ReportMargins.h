#pragma once

// The Reports page's "Left Margin" and "Top Margin" edits: a text that is not a
// number of centimetres is refused with a message, and the edit gets back the
// margin it last held.

#include <QString>

class QLineEdit;

// Whether a margin text is a plain decimal number of centimetres (spaces around, a
// sign, "." or "," as decimal point), or empty (0).
bool IsOffsetNumber(const QString &text);
// Takes the edits' texts as the margins to go back to (a stored text that is no
// number as the margin the pages read from it).
void AcceptReportMargins(QLineEdit *xOffset, QLineEdit *yOffset);
// Checks both edits: a number is accepted; anything else is replaced by the margin
// accepted last, after a warning that names it. False when one was refused.
bool CheckReportMargins(QLineEdit *xOffset, QLineEdit *yOffset);
