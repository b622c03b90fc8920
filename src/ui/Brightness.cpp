#include "ui/Brightness.h"

#include <algorithm>

QImage BrightenedImage(const QImage &original, int offset) {
  QImage result = original.convertToFormat(QImage::Format_RGB888);
  if (offset == 0 || result.isNull())
    return result;
  const int width = result.width() * 3;
  for (int y = 0; y < result.height(); ++y) {
    uchar *row = result.scanLine(y);
    for (int x = 0; x < width; ++x)
      row[x] = static_cast<uchar>(std::clamp(row[x] + offset, 0, 255));
  }
  return result;
}
