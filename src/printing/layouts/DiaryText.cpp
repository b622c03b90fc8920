/*
 * Gives the diary layouts the lines to print for one day: a short text unchanged, a longer one cut
 * into a first line of at most 128 characters and the rest.
 */
#include "printing/layouts/DiaryText.h"

TDiaryLines SplitDiaryText(const QString &text) {
  TDiaryLines lines;
  if (text.size() < 128) {
    lines.First = text;
    return lines;
  }
  qsizetype split = 0;
  if (text.size() > 128 && text[128] == QLatin1Char(' '))
    split = 128;
  else
    split = text.left(128).lastIndexOf(QLatin1Char(' ')) + 1; // 0 when there is none
  lines.TwoLines = true;
  lines.First = text.left(split);
  lines.Second = text.mid(split);
  return lines;
}
