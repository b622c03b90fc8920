// Feeds arbitrary bytes to the JPEG reader of the month pictures and checks what
// must hold whatever the bytes are: a picture comes back whole, 24-bit and within
// the size limits, or no picture comes back and a reason does.
#include "ui/JpegReader.h"

#include <cstdint>
#include <cstdlib>

namespace {
void Check(bool ok) {
  if (!ok)
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  QImage image;
  QString error;
  if (ReadJpegData(bytes, image, error)) {
    Check(!image.isNull());
    Check(image.format() == QImage::Format_RGB888);
    Check(image.width() >= 1 && image.width() <= kJpegMaxSide);
    Check(image.height() >= 1 && image.height() <= kJpegMaxSide);
    Check(qint64(image.width()) * image.height() <= kJpegMaxPixels);
  } else {
    Check(image.isNull());
    Check(!error.isEmpty());
  }
  return 0;
}
