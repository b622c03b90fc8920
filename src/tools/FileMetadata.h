#pragma once

#include <QString>

// Attributes a desktop keeps about files beside their content (GNOME's desktop
// icons keep their places in "metadata::nautilus-icon-position"), read and
// written through GIO; a seam, so tests keep them in memory.
class TFileMetadata {
public:
  virtual ~TFileMetadata() = default;
  // Whether files in folder can carry metadata here (the desktop's metadata
  // service is installed and running).
  virtual bool Available(const QString &folder) = 0;
  // The attribute's text, or "" when the file has none.
  virtual QString Read(const QString &file, const QString &attribute) = 0;
  virtual bool Write(const QString &file, const QString &attribute, const QString &value) = 0;
};

// The metadata through GIO.
TFileMetadata &GioFileMetadata();
