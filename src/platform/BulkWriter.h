#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <vector>

// Writes a set of files that belong together (the On This Day day files, the
// factory backup, the per-user copy of the program folder) without a sync per
// file: each file is written straight into place, the file systems are synced
// once for the whole set (syncfs), and only then is the set's marker file
// written. A single save of one file keeps its own whole-file write
// (WriteFileAtomically); this is for sets of many files made in one go.
//
// The marker holds "pending" from Begin until Commit, then "complete". A run
// killed in between (or a power cut before the sync) leaves "pending" behind,
// and Unfinished tells the next start to make the set again, so a half set is
// never taken as done. A marker that is missing altogether means the set was
// never begun through a writer (an older folder), and is left to the caller's
// own rule (for example "on the first start").
//
//   TBulkWriter set(folder + "/.veltrano-set");
//   if (set.Begin()) {
//     for (...) set.Write(path, bytes);
//     set.Commit();
//   }
class TBulkWriter {
public:
  explicit TBulkWriter(QString markerPath);
  TBulkWriter(const TBulkWriter &) = delete;
  TBulkWriter &operator=(const TBulkWriter &) = delete;
  ~TBulkWriter();

  // True when the marker says a set was begun and never committed.
  static bool Unfinished(const QString &markerPath);
  // True when the marker says the set was committed.
  static bool Complete(const QString &markerPath);

  // Marks the set "pending", durably, before any of its files is touched.
  // Creates the marker's folder. False when the marker cannot be written; the
  // caller may still write the files, but they will not be marked complete.
  bool Begin();

  // Writes bytes to path, replacing the file; the folder must exist. No sync.
  // False, and counted as a failure, when the file cannot be written whole.
  bool Write(const QString &path, const QByteArray &bytes);

  // Copies from over to; the same as Write with from's content.
  bool Copy(const QString &from, const QString &to);

  // Syncs every file system written to, then writes the marker "complete".
  // When a write failed, or Begin was not called or failed, the files are synced
  // but the marker stays "pending", so the next start makes the set again.
  // Returns true only when the set is complete and on disk.
  bool Commit();

  int Failures() const { return FailureCount; }
  int Written() const { return WrittenCount; }

private:
  void RememberFileSystem(int fd);

  QString MarkerPath;
  bool Begun = false;
  int FailureCount = 0;
  int WrittenCount = 0;
  // One open folder per file system written to, for syncfs at Commit.
  std::vector<dev_t> Devices;
  std::vector<int> DeviceFds;
};
