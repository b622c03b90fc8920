#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// The per-user copy of the shipped program folder. The shipped folder (beside the
// executable, read-only once installed) is never written; the program runs on a
// copy that is made whole on the first start and brought up to date on every
// later start the way a package manager treats configuration files: a file the
// copy lacks is copied, a file the user never changed follows the shipped one, a
// file the user changed is never overwritten.
//
// The copy keeps a manifest of what it was given: for each shipped file the size
// and time of the shipped file when last looked at and the hash of the version
// last copied. Only shipped files whose size or time moved since are read and
// hashed, so a start with nothing new stays quick.
//
// Files of the shipped folder that carry the owner's execute permission (the
// executable, the astronomy library) are the program itself, not data, and are
// not copied.

// The manifest's file name in the copy.
inline constexpr char kUserCopyManifest[] = ".veltrano-manifest";
// The shipped folder's own list of its files, made when it is built, in the
// manifest's format: the hash of each file with the size and time it was built
// with. A first start takes a file's hash from it instead of reading the file
// twice over, as long as the file still has that size and time (to the second,
// as installs keep it); any other file, or a list that is missing or does not
// read, is hashed as it is copied. It is not copied itself.
inline constexpr char kShippedDigests[] = ".veltrano-shipped";

struct TShippedEntry {
  qint64 Size = 0; // of the shipped file when last looked at
  qint64 Time = 0; // its modification time then, in ms since 1970 UTC
  // Hex SHA-256 of the version last copied; empty for a file that counts as the
  // user's own (it was there before the copy kept a manifest).
  QByteArray Hash;
  bool operator==(const TShippedEntry &) const = default;
};

// Relative path ('/'-separated, as in the shipped folder) to its entry.
using TShippedManifest = std::map<QString, TShippedEntry>;

// A manifest's text. Lines that do not parse are left out, so their files count
// as the user's; nullopt when the text is not a manifest at all (wrong first
// line, too large). Never reads past the given bytes.
std::optional<TShippedManifest> ParseShippedManifest(const QByteArray &bytes);
QByteArray FormatShippedManifest(const TShippedManifest &manifest);

struct TUserCopyResult {
  bool Created = false; // the copy did not exist and was made whole now
  QStringList Copied;   // relative paths the copy lacked, copied now
  QStringList Replaced; // unchanged by the user and replaced by a newer shipped version
  QStringList Kept;     // changed by the user and kept, though the shipped one changed
  QStringList Failed;   // full paths that could not be written
  // The copy had been filled by the program before (it held its manifest, or,
  // its main settings file QZ600.INI missing, the program's own layout): a
  // settings file it lacks now was lost or removed by the user, and copying it
  // again makes no first start.
  bool WasFilled = false;
  // Folders of copies that a killed start left unfinished, removed now.
  int SweptUnfinished = 0;
  // Bytes of files read into memory to compare or copy them.
  qint64 BytesRead = 0;
};

// Whether folder has the program's own layout: its "On This Day" and "Data"
// folders, each holding at least one file that the shipped folder has there by
// the same name (matched in any case). What is left of a program folder that
// lost both its manifest and QZ600.INI (a copy that skipped hidden files, then
// the settings reset by deleting QZ600.INI) still has it; a folder of other files
// that only shares a name or two with ours does not.
bool HoldsProgramLayout(const QString &shipped, const QString &folder);

// Brings the copy up to date with the shipped folder (both end in '/'). A copy
// that does not exist is made in a folder beside it and moved into place once
// written whole, as one set of the bulk writer (its marker inside the copy), so
// a start that is cut short never leaves half a copy. Where that set is still
// "pending" (the start that made it was killed, or the power failed, before its
// sync, which may come after the window shows), the copy is made again over
// itself from the shipped folder, its manifest included; files it has that were
// never shipped stay. A copy without a manifest (made before the copy kept one)
// keeps every file it has, all counted as the user's, and gets its manifest. A
// file the manifest has no entry for is compared with the shipped one by size
// first: one of another size is the user's without being read.
// Files that cannot be written are listed in Failed and the rest goes on;
// nothing of the copy is ever deleted. What a start killed while it made a copy
// left beside it (".<name>-new-XXXXXX") is removed first, when it is older than
// this process and no other process is making a copy there.
TUserCopyResult UpdateUserCopy(const QString &shipped, const QString &copy);
