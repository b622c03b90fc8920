#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

// Window snapshots: "Snapshots\QZSNAP_ddmmyy_hhnnss.BMP" or ".JPG" in the
// program folder.

// "QZSNAP_" + the moment as "ddmmyy_hhnnss" + ".BMP" or ".JPG".
QString SnapshotFileName(const QDateTime &At, bool Jpeg);

// The picture as a JPEG file's bytes at a quality of 0..100, encoded with libjpeg
// (24-bit colour, 4:4:4 at quality 100); empty for an empty picture or when the
// encoder fails.
QByteArray EncodeJpeg(const QImage &Picture, int Quality);

// Writes the picture as a BMP or a quality-100 JPEG through a temporary file
// renamed into place (WriteFileAtomically); false when it could not be written:
// nothing new is left then, an older file of the name stays as it was, and
// LastWriteReason says why.
bool SaveSnapshot(const QImage &Picture, const QString &Path, bool Jpeg);
