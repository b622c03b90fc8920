#pragma once

// The keys of a number box: a key that would leave the box holding neither a
// number nor the start of one (see platform/TypedNumber.h) is not taken, and the
// box says why in its tip, shown at once; nothing is dropped in silence.

#include "platform/TypedNumber.h"

#include <QString>

class QKeyEvent;
class QLineEdit;

// True when the key (a character or a paste) is refused; the tip then says why.
// Keys without a character (arrows, Tab, Enter) and the other shortcuts pass.
bool RefuseNumberKey(QLineEdit *edit, const QKeyEvent *event);

// The text the edit would hold after inserting text at its caret, over its selection.
QString TextAfterInsert(const QLineEdit *edit, const QString &text);

// Puts why into the box's tip and shows it beside the box.
void ShowNumberBoxTip(QLineEdit *edit, const QString &why);

// A box that reads while the user types: with a problem its text turns red and its
// tip says why; an empty problem puts both back.
void SetNumberBoxProblem(QLineEdit *edit, const QString &problem);

// Filters a plain line edit's keys as above (the filter is the edit's child).
void FilterNumberKeys(QLineEdit *edit);

// What a box that converts as the user types reads: the number (the locale's
// decimal point or ".", an exponent), 0 for an empty box or a lone sign, and for
// anything else the problem, which the box then shows (SetNumberBoxProblem).
struct TNumberBoxReading {
  double Value = 0;
  QString Problem;
};
TNumberBoxReading ReadNumberBox(QLineEdit *edit, const QString &caption, const TNumberRange &range);
