#pragma once

#include <QString>

#include <optional>

// Files a start reads whole (the time zones, the favourites, today's On This Day
// text, the globe's environment file ...) each have a size far above any real
// one. One past it is no file of the program's making: reading it would hold the
// start up for seconds or minutes, so it is set aside instead, kept whole for the
// user, and a fresh copy goes in its place.

struct TOversizedFile {
  QString Path;          // the file as it lies on disk
  QString Aside;         // where it was kept: "<path>.corrupt", "<path>.corrupt2" ...
  qint64 Size = 0;       // its size in bytes
  bool Replaced = false; // a copy of the replacement (or an empty file) is in its place
};

// A name beside path that no file or link takes: "<path>.corrupt", else
// "<path>.corrupt2", "<path>.corrupt3" ...
QString UnusedAsideName(const QString &path);

// When path (a real path) is a file larger than maxBytes: renames it to
// UnusedAsideName and puts in its place a copy of replacement when that is a file
// within the limit, else an empty file (every reader takes an empty file as one
// without entries). nullopt when the file is within its limit, missing or not a
// file, or could not be renamed (then it is left as it is).
std::optional<TOversizedFile> SetAsideIfOversized(const QString &path, qint64 maxBytes,
                                                  const QString &replacement = QString());

// A size for the user, rounded down: "3 MB" from a megabyte on, else "512 KB".
QString SizeText(qint64 bytes);

// One line for the user about a file set aside: its name, size, where it was kept
// and what took its place.
QString OversizedFileLine(const TOversizedFile &file);
