// The JPEG encoder follows libjpeg's own example (example.c of the IJG library):
// an error manager that jumps back instead of exiting, a memory destination, and
// scanlines written in order.
#include "tools/Snapshot.h"

#include "platform/AtomicFile.h"

#include <QBuffer>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// Public must stay the first member: libjpeg passes back info->err, which points at Public, and
// ErrorExit casts it to the whole struct to reach Jump.
struct TErrorManager {
  jpeg_error_mgr Public;
  std::jmp_buf Jump;
};

// Takes the place of libjpeg's default fatal-error handler, which ends the process; the jump
// resumes at EncodeJpeg's setjmp with a result of 1.
[[noreturn]] void ErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<TErrorManager *>(info->err)->Jump, 1);
}

// Drops libjpeg's warning and trace messages.
void NoMessage(j_common_ptr) {}

// Everything the encoder touches lives here, so nothing the jump back could
// leave stale sits in a local variable of the encoding frame.
struct TJob {
  jpeg_compress_struct Info;
  TErrorManager Errors;
  unsigned char *Output = nullptr;
  unsigned long OutputSize = 0;
};

} // namespace

// HH is a 24-hour clock and seconds are the finest unit, so two snapshots within one second get
// the same name.
QString SnapshotFileName(const QDateTime &At, bool Jpeg) {
  return QStringLiteral("QZSNAP_") + At.toString(QStringLiteral("ddMMyy_HHmmss")) +
         (Jpeg ? QStringLiteral(".JPG") : QStringLiteral(".BMP"));
}

QByteArray EncodeJpeg(const QImage &Picture, int Quality) {
  if (Picture.isNull())
    return {};
  const QImage rgb = Picture.convertToFormat(QImage::Format_RGB888);
  // Value-initialised, so Output is null and OutputSize 0; jpeg_mem_dest then allocates the buffer
  // itself with malloc, which is why it is released with free.
  auto *job = new TJob{};
  job->Info.err = jpeg_std_error(&job->Errors.Public);
  job->Errors.Public.error_exit = ErrorExit;
  job->Errors.Public.output_message = NoMessage;
  // setjmp gives 0 on the way in and 1 after ErrorExit jumps back; that path frees the encoder and
  // buffer and returns empty bytes.
  if (setjmp(job->Errors.Jump)) {
    jpeg_destroy_compress(&job->Info);
    std::free(job->Output);
    delete job;
    return {};
  }
  jpeg_create_compress(&job->Info);
  jpeg_mem_dest(&job->Info, &job->Output, &job->OutputSize);
  job->Info.image_width = JDIMENSION(rgb.width());
  job->Info.image_height = JDIMENSION(rgb.height());
  job->Info.input_components = 3;
  job->Info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&job->Info);
  jpeg_set_quality(&job->Info, std::clamp(Quality, 0, 100), TRUE);
  // The unclamped value is tested, so 100 or more samples every component 1x1, giving 4:4:4 with
  // no chroma reduction.
  if (Quality >= 100)
    for (int c = 0; c < job->Info.num_components; ++c)
      job->Info.comp_info[c].h_samp_factor = job->Info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&job->Info, TRUE);
  while (job->Info.next_scanline < job->Info.image_height) {
    // RGB888 rows hold 3 bytes a pixel, matching input_components; jpeg_write_scanlines advances
    // next_scanline, which ends the loop.
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(job->Info.next_scanline)));
    jpeg_write_scanlines(&job->Info, &row, 1);
  }
  jpeg_finish_compress(&job->Info);
  QByteArray bytes(reinterpret_cast<const char *>(job->Output), qsizetype(job->OutputSize));
  jpeg_destroy_compress(&job->Info);
  std::free(job->Output);
  delete job;
  return bytes;
}

bool SaveSnapshot(const QImage &Picture, const QString &Path, bool Jpeg) {
  if (Picture.isNull())
    return false;
  QByteArray bytes;
  if (Jpeg) {
    bytes = EncodeJpeg(Picture, 100);
  } else {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Converted to RGB888 so the bitmap is 24-bit; a failed save clears bytes, so nothing is
    // written.
    if (!Picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
      bytes.clear();
  }
  if (bytes.isEmpty())
    return false;
  return WriteFileAtomically(Path, bytes);
}
