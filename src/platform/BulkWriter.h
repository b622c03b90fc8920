#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <memory>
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
//
// While a TStartCommits is open, Commit hands the set over instead of syncing at
// once: the sets of a start are synced together after the window is made (see
// there). The marker is kept by its folder, not its path, so a set whose folder
// is renamed before its sync (the per-user copy, moved into place) is still
// marked where it now lies.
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
  // False, and counted as a failure, when the file cannot be written whole. A
  // file that holds these bytes already is left as it is (and synced with the
  // set all the same).
  bool Write(const QString &path, const QByteArray &bytes);

  // Copies from over to; the same as Write with from's content.
  bool Copy(const QString &from, const QString &to);
  // The same from an open file, read whole from its start, copied within the
  // kernel where the file systems allow it. bytes, when given, is set to the
  // number of bytes the copy holds.
  bool CopyFrom(int fromFd, const QString &to, qint64 *bytes = nullptr);

  // Syncs every file system written to, then writes the marker "complete".
  // When a write failed, or Begin was not called or failed, the files are synced
  // but the marker stays "pending", so the next start makes the set again.
  // Returns true only when the set is complete and on disk. While a
  // TStartCommits is open: hands the set over to it, and returns true when every
  // file was written whole (the set is marked complete once synced).
  bool Commit();

  // The last failed write no longer keeps the set "pending": the caller took
  // its file out and handles it otherwise (the per-user copy names it, and
  // copies it again at the next start).
  void FailureUndone() {
    if (FailureCount > 0)
      --FailureCount;
  }

  int Failures() const { return FailureCount; }
  int Written() const { return WrittenCount; }

private:
  friend class TStartCommits;
  void RememberFileSystem(int fd);
  // A file found holding the bytes already (same) counts as written and is synced
  // with the set all the same; existing, when open, is closed either way.
  bool LeftAsItIs(bool same, int existing);
  // Makes the file when nothing is there by its name (most files of a set are
  // new: nothing to compare), or -1 without counting a failure.
  int OpenNew(const QByteArray &name);
  // Opens a file to be written from its start; a failure counts as one.
  int OpenToWrite(const QByteArray &name);

  QString MarkerPath;
  int MarkerFolderFd = -1; // open from Begin on
  bool Begun = false;
  int FailureCount = 0;
  int WrittenCount = 0;
  // One open folder per file system written to, for syncfs at Commit.
  std::vector<dev_t> Devices;
  std::vector<int> DeviceFds;
};

// The bulk sets of one start (the per-user copy, the On This Day split, the
// factory backup) are written before the window shows; waiting for the disk
// there made a first start several times slower than a later one on a busy
// disk. While one of these is open, each set's Commit is handed over; Start
// then syncs them all on a thread of its own (one syncfs per file system for
// every set) and writes each set's marker "complete" after that sync. Nothing
// changes in what a later start sees: a set whose sync did not finish, because
// the process was killed or the power failed, is still "pending" and is made
// again. Finish waits for the thread; the destructor and an ending of the
// process through TProcessEnd::End call it, so a normal end never leaves a set
// pending.
class TStartCommits {
public:
  TStartCommits();
  TStartCommits(const TStartCommits &) = delete;
  TStartCommits &operator=(const TStartCommits &) = delete;
  ~TStartCommits();

  // Begins syncing the sets handed over so far; later commits sync at once.
  void Start();
  // Waits for the sync (starting it if Start was not called). True when every
  // set handed over is complete and on disk.
  bool Finish();

  struct TQueue; // the sets handed over, and the thread that syncs them

private:
  std::unique_ptr<TQueue> Queue;
  int TearDownTicket = 0;
};

// Writes a file that the program makes again whenever it is missing or does not
// read well (a cache, such as a globe layer's index): the bytes go whole to a
// temporary file beside it, which is then renamed over path, so a reader never
// finds a half-written file while the system runs; but nothing is synced. After a
// power cut the file may be empty or damaged, and its reader must refuse it and
// make it again. The temporary file is named as WriteFileAtomically names its own
// (".name.vtsave-XXXXXX"), so the sweep of stray temporaries removes one left by a
// killed process. True when the new content is under the final name; on false the
// old file is untouched and no temporary file is left.
bool WriteRebuildableFile(const QString &path, const QByteArray &bytes);

// Writes a file that the user can have made again at any time (a desktop
// entry): whole through a temporary file renamed into place, like
// WriteFileAtomically. While a TStartCommits is open, the sync is left to the
// start's one sync after the window's creation instead of two syncs of its own
// before it; otherwise it is synced at once. True when the new content is under
// the final name.
bool WriteFileSyncedWithStart(const QString &path, const QByteArray &bytes);
