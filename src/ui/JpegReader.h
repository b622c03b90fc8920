#pragma once

// JPEG pictures (the month pictures, the user's calendar picture) decoded with
// libjpeg into 24-bit images. Grey, RGB, CMYK and YCCK files are read; progressive
// files too. A file that is missing, empty, not a JPEG, cut before its pixels or
// larger than the limits below gives false with a one-line reason and no picture,
// never a crash. A file cut inside its pixels shows as far as it goes (the rest
// grey), as picture viewers show it.

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures larger than this are refused before any pixel is decoded: no picture
// the program shows comes near it, and a forged header must not make it allocate
// gigabytes.
inline constexpr int kJpegMaxSide = 16384;
inline constexpr qint64 kJpegMaxPixels = 24 * 1024 * 1024;

// Decodes Data into Image (QImage::Format_RGB888). On failure Image is left null
// and Error says why.
bool ReadJpegData(const QByteArray &Data, QImage &Image, QString &Error);

// The same, decoded straight into Format (QImage::Format_RGB888 or
// QImage::Format_RGB32, the format a picture shown on screen is painted from);
// the pixels are those of the 24-bit image converted. Other formats give RGB888.
bool ReadJpegData(const QByteArray &Data, QImage &Image, QString &Error, QImage::Format Format);

// The same for a file given by its real path (see ResolvePath for the program's
// Windows-style names).
bool ReadJpegFile(const QString &FileName, QImage &Image, QString &Error);
bool ReadJpegFile(const QString &FileName, QImage &Image, QString &Error, QImage::Format Format);
