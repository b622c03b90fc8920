// Decoding follows libjpeg's own example (example.c of the IJG library): a memory
// source, an error manager that jumps back instead of exiting, and scanlines read
// in order.
#include "ui/JpegReader.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>

namespace {

struct TErrorManager {
  jpeg_error_mgr Public;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

// Everything the decoder touches lives here on the heap, so nothing the jump
// back could leave stale sits in a local variable of the decoding frame.
struct TJob {
  jpeg_decompress_struct Info;
  TErrorManager Errors;
  QImage::Format Format = QImage::Format_RGB888; // Format_RGB888 or Format_RGB32
  QImage Picture;                                // decoded straight into its rows
  const char *Refusal = nullptr;                 // set when the header is refused before decoding
};

[[noreturn]] void ErrorExit(j_common_ptr info) {
  auto *errors = reinterpret_cast<TErrorManager *>(info->err);
  (*info->err->format_message)(info, errors->Message);
  std::longjmp(errors->Jump, 1);
}

// Warnings (a corrupt but readable stream) are not worth a message: the picture
// is shown as far as it decodes.
void SilentMessage(j_common_ptr) {}

unsigned char ClampByte(int value) {
  return static_cast<unsigned char>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// The decoder's own colour space that lays pixels out as a Format_RGB32 row does
// (0xffRRGGBB words); libjpeg fills the spare byte with 0xff.
constexpr J_COLOR_SPACE kRgb32Space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Returns true with Job->Picture filled, or false with Job->Errors.Message or
// Job->Refusal saying why.
bool Decode(TJob *job, const unsigned char *data, unsigned long size) {
  job->Info.err = jpeg_std_error(&job->Errors.Public);
  job->Errors.Public.error_exit = ErrorExit;
  job->Errors.Public.output_message = SilentMessage;
  job->Errors.Message[0] = '\0';
  if (setjmp(job->Errors.Jump)) {
    jpeg_destroy_decompress(&job->Info);
    job->Picture = QImage();
    return false;
  }
  jpeg_create_decompress(&job->Info);
  jpeg_mem_src(&job->Info, const_cast<unsigned char *>(data), size);
  jpeg_read_header(&job->Info, TRUE);

  const J_COLOR_SPACE source = job->Info.jpeg_color_space;
  const bool cmyk = source == JCS_CMYK || source == JCS_YCCK;
  const bool rgb32 = job->Format == QImage::Format_RGB32;
  job->Info.out_color_space = cmyk ? JCS_CMYK : rgb32 ? kRgb32Space : JCS_RGB;
  const qint64 width = job->Info.image_width;
  const qint64 height = job->Info.image_height;
  if (width < 1 || height < 1 || width > kJpegMaxSide || height > kJpegMaxSide ||
      width * height > kJpegMaxPixels) {
    job->Refusal = "the picture is too large";
    jpeg_destroy_decompress(&job->Info);
    return false;
  }
  jpeg_start_decompress(&job->Info);
  const int components = job->Info.output_components;
  if ((cmyk && components != 4) || (!cmyk && components != (rgb32 ? 4 : 3))) {
    job->Refusal = "the picture's colours cannot be read";
    jpeg_destroy_decompress(&job->Info);
    return false;
  }
  const int w = static_cast<int>(job->Info.output_width);
  const int h = static_cast<int>(job->Info.output_height);
  job->Picture = QImage(w, h, job->Format);
  if (job->Picture.isNull()) {
    job->Refusal = "not enough memory for the picture";
    jpeg_destroy_decompress(&job->Info);
    return false;
  }
  // The rows of the picture are the decoder's output rows; only CMYK goes through
  // a scanline of its own and is turned into RGB row by row. A picture cut inside
  // its pixels keeps the decoder's grey for the rest, so every row is written.
  JSAMPARRAY cmykRow =
      cmyk ? (*job->Info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&job->Info), JPOOL_IMAGE,
                                            job->Info.output_width * static_cast<JDIMENSION>(4), 1)
           : nullptr;
  // Adobe's CMYK files store the inks inverted.
  const bool inverted = job->Info.saw_Adobe_marker;
  while (job->Info.output_scanline < job->Info.output_height) {
    const int y = static_cast<int>(job->Info.output_scanline);
    unsigned char *out = job->Picture.scanLine(y);
    if (!cmyk) {
      JSAMPROW row = out;
      jpeg_read_scanlines(&job->Info, &row, 1);
      continue;
    }
    jpeg_read_scanlines(&job->Info, cmykRow, 1);
    const unsigned char *in = cmykRow[0];
    for (int x = 0; x < w; ++x, in += 4) {
      const int c = inverted ? in[0] : 255 - in[0];
      const int m = inverted ? in[1] : 255 - in[1];
      const int yl = inverted ? in[2] : 255 - in[2];
      const int k = inverted ? in[3] : 255 - in[3];
      const unsigned char r = ClampByte(c * k / 255), g = ClampByte(m * k / 255),
                          b = ClampByte(yl * k / 255);
      if (rgb32) {
        reinterpret_cast<QRgb *>(out)[x] = qRgb(r, g, b);
      } else {
        out[3 * x] = r;
        out[3 * x + 1] = g;
        out[3 * x + 2] = b;
      }
    }
  }
  jpeg_finish_decompress(&job->Info);
  jpeg_destroy_decompress(&job->Info);
  return true;
}

} // namespace

bool ReadJpegData(const QByteArray &Data, QImage &Image, QString &Error) {
  return ReadJpegData(Data, Image, Error, QImage::Format_RGB888);
}

bool ReadJpegData(const QByteArray &Data, QImage &Image, QString &Error, QImage::Format Format) {
  Image = QImage();
  if (Data.isEmpty()) {
    Error = QStringLiteral("the file is empty");
    return false;
  }
  if (Format != QImage::Format_RGB32)
    Format = QImage::Format_RGB888;
  auto job = std::make_unique<TJob>();
  std::memset(&job->Info, 0, sizeof job->Info);
  job->Format = Format;
  if (Decode(job.get(), reinterpret_cast<const unsigned char *>(Data.constData()),
             static_cast<unsigned long>(Data.size()))) {
    Image = std::move(job->Picture);
  } else {
    Error =
        job->Refusal ? QString::fromLatin1(job->Refusal) : QString::fromLatin1(job->Errors.Message);
    if (Error.isEmpty())
      Error = QStringLiteral("the picture cannot be decoded");
  }
  return !Image.isNull();
}

bool ReadJpegFile(const QString &FileName, QImage &Image, QString &Error) {
  return ReadJpegFile(FileName, Image, Error, QImage::Format_RGB888);
}

bool ReadJpegFile(const QString &FileName, QImage &Image, QString &Error, QImage::Format Format) {
  Image = QImage();
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly)) {
    Error = QStringLiteral("the file cannot be opened");
    return false;
  }
  // A picture file far larger than any picture the limits allow is not read whole.
  if (file.size() > kJpegMaxPixels * 3) {
    Error = QStringLiteral("the picture is too large");
    return false;
  }
  return ReadJpegData(file.readAll(), Image, Error, Format);
}
