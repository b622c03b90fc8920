// Decoding follows libjpeg's own example (example.c of the IJG library): a memory
// source, an error manager that jumps back instead of exiting, and scanlines read
// in order.
#include "ui/JpegReader.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
  unsigned char *Pixels = nullptr; // Width * Height * 3 bytes, RGB
  int Width = 0;
  int Height = 0;
  const char *Refusal = nullptr; // set when the header is refused before decoding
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

// Returns true with Job->Pixels filled, or false with Job->Errors.Message or
// Job->Refusal saying why. The caller frees Job->Pixels.
bool Decode(TJob *job, const unsigned char *data, unsigned long size) {
  job->Info.err = jpeg_std_error(&job->Errors.Public);
  job->Errors.Public.error_exit = ErrorExit;
  job->Errors.Public.output_message = SilentMessage;
  job->Errors.Message[0] = '\0';
  if (setjmp(job->Errors.Jump)) {
    jpeg_destroy_decompress(&job->Info);
    return false;
  }
  jpeg_create_decompress(&job->Info);
  jpeg_mem_src(&job->Info, const_cast<unsigned char *>(data), size);
  jpeg_read_header(&job->Info, TRUE);

  const J_COLOR_SPACE source = job->Info.jpeg_color_space;
  const bool cmyk = source == JCS_CMYK || source == JCS_YCCK;
  job->Info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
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
  if ((cmyk && components != 4) || (!cmyk && components != 3)) {
    job->Refusal = "the picture's colours cannot be read";
    jpeg_destroy_decompress(&job->Info);
    return false;
  }
  job->Width = static_cast<int>(job->Info.output_width);
  job->Height = static_cast<int>(job->Info.output_height);
  job->Pixels = static_cast<unsigned char *>(
      std::malloc(static_cast<std::size_t>(job->Width) * job->Height * 3));
  if (!job->Pixels) {
    job->Refusal = "not enough memory for the picture";
    jpeg_destroy_decompress(&job->Info);
    return false;
  }
  // One scanline of the decoder's own width; CMYK is turned into RGB row by row.
  JSAMPARRAY row = (*job->Info.mem->alloc_sarray)(
      reinterpret_cast<j_common_ptr>(&job->Info), JPOOL_IMAGE,
      job->Info.output_width * static_cast<JDIMENSION>(components), 1);
  // Adobe's CMYK files store the inks inverted.
  const bool inverted = job->Info.saw_Adobe_marker;
  while (job->Info.output_scanline < job->Info.output_height) {
    const int y = static_cast<int>(job->Info.output_scanline);
    jpeg_read_scanlines(&job->Info, row, 1);
    unsigned char *out = job->Pixels + static_cast<std::size_t>(y) * job->Width * 3;
    if (!cmyk) {
      std::memcpy(out, row[0], static_cast<std::size_t>(job->Width) * 3);
      continue;
    }
    const unsigned char *in = row[0];
    for (int x = 0; x < job->Width; ++x, in += 4, out += 3) {
      const int c = inverted ? in[0] : 255 - in[0];
      const int m = inverted ? in[1] : 255 - in[1];
      const int yl = inverted ? in[2] : 255 - in[2];
      const int k = inverted ? in[3] : 255 - in[3];
      out[0] = ClampByte(c * k / 255);
      out[1] = ClampByte(m * k / 255);
      out[2] = ClampByte(yl * k / 255);
    }
  }
  jpeg_finish_decompress(&job->Info);
  jpeg_destroy_decompress(&job->Info);
  return true;
}

} // namespace

bool ReadJpegData(const QByteArray &Data, QImage &Image, QString &Error) {
  Image = QImage();
  if (Data.isEmpty()) {
    Error = QStringLiteral("the file is empty");
    return false;
  }
  auto *job = new TJob;
  std::memset(&job->Info, 0, sizeof job->Info);
  const bool decoded = Decode(job, reinterpret_cast<const unsigned char *>(Data.constData()),
                              static_cast<unsigned long>(Data.size()));
  if (decoded) {
    QImage picture(job->Width, job->Height, QImage::Format_RGB888);
    if (picture.isNull()) {
      Error = QStringLiteral("not enough memory for the picture");
    } else {
      for (int y = 0; y < job->Height; ++y)
        std::memcpy(picture.scanLine(y), job->Pixels + static_cast<std::size_t>(y) * job->Width * 3,
                    static_cast<std::size_t>(job->Width) * 3);
      Image = picture;
    }
  } else {
    Error =
        job->Refusal ? QString::fromLatin1(job->Refusal) : QString::fromLatin1(job->Errors.Message);
    if (Error.isEmpty())
      Error = QStringLiteral("the picture cannot be decoded");
  }
  std::free(job->Pixels);
  delete job;
  return !Image.isNull();
}

bool ReadJpegFile(const QString &FileName, QImage &Image, QString &Error) {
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
  return ReadJpegData(file.readAll(), Image, Error);
}
