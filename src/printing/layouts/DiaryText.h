#pragma once

// How the monthly diary pages fit a day's text into its row: one line when it is
// shorter than 128 characters, else two lines split at a space.

#include <QString>

struct TDiaryLines {
  bool TwoLines = false;
  QString First;  // the whole text when it is one line
  QString Second; // empty when it is one line
};

// A text of 128 characters or more splits at p: 128 when the 129th character is a
// space (the second line then begins with it), else the last space among the first
// 128 characters, else 0 (an empty first line, the whole text on the second).
TDiaryLines SplitDiaryText(const QString &text);

// A diary line runs from 152 units right of the page's left edge to short of the
// day rows' right rule at 1885, set smaller down to this size and then cut.
inline constexpr int kDiaryLineWidth = 1885 - 152 - 10;
inline constexpr int kSmallestDiarySize = 4;
