#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's one whole-file write. The bytes go to a temporary file in the
// target's folder; every write, the flush to disk (fsync) and the close are
// checked, and only then is the temporary file renamed over the target. So the
// target holds either its old content or the whole new content, never a part,
// also when the disk fills up or the process is killed halfway.
//
// True only when the new content is on disk under the final name. On false the
// old file is untouched and no temporary file is left behind; the caller keeps
// its data and tells the user. A target that exists but may not be written (a
// read-only file) or is a folder fails without touching anything. A symbolic
// link is written through: the file it names is replaced. An existing file's
// permission bits carry over to the new one.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Why the last failed whole-file write of this thread failed (the system's text,
// for example "No space left on device"); empty after a success.
QString LastWriteError();

// The same in words for the user: "The disk is full" for a full disk or a used-up
// quota, else the system's text with a capital; empty after a success.
QString LastWriteReason();

// The user's message for a whole file that could not be written: the file (its
// native path) and why, from the last failed write of this thread, for example
// "/home/u/Desktop.rc could not be saved: The disk is full.".
QString WriteFailureText(const QString &path);

// Temporary files are named "." + the target's file name + ".vtsave-" + six
// letters or digits, hidden from folder listings. True when name is one of ours.
bool IsStrayTemporaryName(const QString &fileName);

// Removes the temporary files of our own pattern that a killed save left in
// folder (not below it). Returns how many were removed.
int SweepStrayTemporaries(const QString &folder);

// Test seam: makes a whole-file write fail as a full disk does, after part of
// the data has gone to the temporary file. The n-th write from now fails (1 is
// the next one), and with sticky every write after it too, until the fault is
// set again; n = 0 switches it off. Process-wide.
void SetWriteFault(int n, bool sticky = false);
