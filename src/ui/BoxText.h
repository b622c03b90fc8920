#pragma once

#include <QString>

class QPlainTextEdit;

// The text of a multi-line box as typed: every character kept (a no-break space
// stays one), each line break a "\n" for the store to write by its own rule.
// The box's own plain text would turn a no-break space into a space.
QString BoxText(const QPlainTextEdit *box);
