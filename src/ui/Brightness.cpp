/*
 * Makes 24-bit copies of pictures by passing every colour byte through a 256-entry table built per
 * call. Brightening adds an offset held within 0..255, and fading multiplies by the step over 64.
 * Both convert to RGB888 first, so each row is width × 3 plain bytes.
 */
#include "ui/Brightness.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Every byte of a pass maps through one table: a lookup is cheaper than the
// arithmetic and the clamp per byte.
using TByteTable = std::array<uchar, 256>;

void MapBytes(const QImage &from, QImage &to, const TByteTable &table) {
  // Only the overlap of the two pictures is written; the rest of the target keeps its fill.
  const int rows = std::min(from.height(), to.height());
  const int bytes = std::min(from.width(), to.width()) * 3;
  for (int y = 0; y < rows; ++y) {
    const uchar *in = from.constScanLine(y);
    uchar *out = to.scanLine(y);
    for (int x = 0; x < bytes; ++x)
      out[x] = table[in[x]];
  }
}
} // namespace

QImage BrightenedImage(const QImage &original, int offset) {
  const QImage base = original.convertToFormat(QImage::Format_RGB888);
  if (offset == 0 || base.isNull())
    return base;
  TByteTable table;
  for (int b = 0; b < 256; ++b)
    table[b] = static_cast<uchar>(std::clamp(b + offset, 0, 255));
  QImage result(base.size(), QImage::Format_RGB888);
  MapBytes(base, result, table);
  return result;
}

QImage FadedImage(const QImage &base, int step, QSize size) {
  step = std::clamp(step, 0, kFadeLastStep);
  QImage result(size.expandedTo(QSize(0, 0)), QImage::Format_RGB888);
  if (result.isNull())
    return result;
  result.fill(Qt::black);
  const QImage from = base.convertToFormat(QImage::Format_RGB888);
  if (from.isNull())
    return result;
  TByteTable table;
  for (int b = 0; b < 256; ++b)
    table[b] = static_cast<uchar>((b * step) >> 6);
  MapBytes(from, result, table);
  return result;
}
