#pragma once

// Small routines shared by the button, label and edit components: integer and
// text helpers, the engraved disabled picture and the cutting of picture cells.
// They hold no state.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

inline int IntMax(int a, int b) {
  return a > b ? a : b;
}
inline int IntMin(int a, int b) {
  return a < b ? a : b;
}
// Right - left and bottom - top, the exclusive extents of a rectangle.
inline int RectWidth(const QRect &r) {
  return r.width();
}
inline int RectHeight(const QRect &r) {
  return r.height();
}

// Every hit of pattern, scanning from the left, replaced; the scan goes on after
// the hit in the input, so a replacement is never scanned again. An empty
// pattern changes nothing.
QString ReplaceEvery(const QString &text, const QString &pattern, const QString &replacement);
// The text without any of the character.
QString DeleteChar(const QString &text, QChar character);
// The text without leading and trailing spaces (tabs and line breaks stay).
QString TrimBlanks(const QString &text);
// n copies of the character; empty for n <= 0.
QString RepeatChar(QChar character, int n);
// The text when measure(text) fits width; else the first length - i - 1
// characters and "..." for the first i = 1, 2, ... that fits (or the last tried).
QString EllipsizeText(const QString &text, const std::function<int(const QString &)> &measure,
                      int width);

// A picture of source's size on back in which the pixels of outline form an
// engraved shape: in highlight moved by (1, 1) when withHighlight, then in place
// in shadow. A one-bit source is taken as colour first.
QImage MakeDisabledImage(const QImage &source, QColor outline, QColor back, QColor highlight,
                         QColor shadow, bool withHighlight = true);
// With the button colours of the palette in use.
QImage MakeDisabledImage(const QImage &source, QColor outline);

// Cell index (row-major) of source cut into columns x rows equal cells. Columns
// or rows below 1 count as 1, a negative index as 0.
QImage CopyBitmapCell(const QImage &source, int columns, int rows, int index);
