#include "platform/UserCopy.h"

#include "platform/AtomicFile.h"
#include "platform/BulkWriter.h"
#include "platform/PathResolver.h"
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>
#include <vector>

namespace {

const QByteArray kHeader = QByteArrayLiteral("Veltrano shipped files 1");
// The bulk writer's marker of the copy's set, in the copy.
constexpr char kCopySetMarker[] = ".veltrano-copy-set";
// Far above any real manifest (one short line per shipped file); a bigger file is
// not taken for one.
constexpr qint64 kMaxManifestBytes = 16 * 1024 * 1024;
// The program's main settings file, whose loss is a reset of the settings.
constexpr char kMainSettings[] = "QZ600.INI";
// Files are compared this much at a time, so that two large ones never sit in
// memory whole.
constexpr qint64 kCompareChunk = 1024 * 1024;

QByteArray HashOf(const QByteArray &bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Bytes of files read into memory by this thread's UpdateUserCopy.
thread_local qint64 tBytesRead = 0;

// The whole file, or nullopt when it cannot be read.
std::optional<QByteArray> ReadWhole(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return std::nullopt;
  QByteArray bytes = f.readAll();
  tBytesRead += bytes.size();
  if (f.error() != QFileDevice::NoError)
    return std::nullopt;
  return bytes;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool ParseNumber(const QByteArray &text, qint64 &out) {
  bool ok = false;
  out = text.toLongLong(&ok);
  return ok && out >= 0;
}

struct TShippedFile {
  QString Relative;
  QString Path;
  qint64 Size = 0;
  qint64 Time = 0;
  bool InCopy = false; // the copy has something by that name
};

// Walks the shipped folder with one open folder per level, so that each file
// costs one short lookup in the shipped folder and one in the copy's folder of
// the same name: a start with nothing new does little more than this.
class TShippedWalk {
public:
  TShippedWalk(const QString &shipped, const QString &copy) : Shipped(shipped) {
    struct stat st;
    if (::stat(QFile::encodeName(copy).constData(), &st) == 0) {
      CopyDevice = st.st_dev;
      CopyInode = st.st_ino;
    }
    const int from =
        ::open(QFile::encodeName(shipped).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int to = ::open(QFile::encodeName(copy).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (from >= 0)
      Walk(from, to, QByteArray());
    if (to >= 0)
      ::close(to);
  }

  std::vector<TShippedFile> Files;

private:
  // Takes over from (closes it); to stays the caller's.
  void Walk(int from, int to, const QByteArray &relative) {
    DIR *folder = ::fdopendir(from);
    if (!folder) {
      ::close(from);
      return;
    }
    while (const dirent *entry = ::readdir(folder)) {
      const QByteArray name(entry->d_name);
      if (name == "." || name == "..")
        continue;
      // A name the manifest's lines could not hold is not a shipped file of ours.
      if (name.contains('\n') || name.contains('\r'))
        continue;
      if (relative.isEmpty() && name == kShippedDigests)
        continue;
      struct stat st;
      if (::fstatat(from, entry->d_name, &st, 0) != 0)
        continue;
      if (S_ISDIR(st.st_mode)) {
        // A copy kept inside the shipped folder is not part of what it ships.
        if (st.st_dev == CopyDevice && st.st_ino == CopyInode)
          continue;
        const int sub = ::openat(from, entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int copySub =
            to < 0 ? -1 : ::openat(to, entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (sub >= 0)
          Walk(sub, copySub, relative + name + '/');
        if (copySub >= 0)
          ::close(copySub);
      } else if (S_ISREG(st.st_mode) && !(st.st_mode & S_IXUSR)) {
        // Files the owner may run are the program itself, not its data.
        const QString path = QFile::decodeName(relative + name);
        Files.push_back({path, Shipped + path, qint64(st.st_size),
                         qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000,
                         to >= 0 && ::faccessat(to, entry->d_name, F_OK, 0) == 0});
      }
    }
    ::closedir(folder);
  }

  QString Shipped;
  dev_t CopyDevice = 0;
  ino_t CopyInode = 0;
};

// The shipped folder's own digests, read when first asked for.
class TShippedDigests {
public:
  explicit TShippedDigests(const QString &shipped)
      : Path(shipped + QLatin1String(kShippedDigests)) {}

  // The file's hash as the list gives it, when the list still describes the file;
  // empty when it has to be hashed.
  QByteArray Known(const TShippedFile &file) {
    if (!Loaded) {
      Loaded = true;
      QFile f(Path);
      if (f.open(QIODevice::ReadOnly) && f.size() <= kMaxManifestBytes)
        Entries = ParseShippedManifest(f.readAll()).value_or(TShippedManifest{});
    }
    const auto found = Entries.find(file.Relative);
    if (found == Entries.end() || found->second.Size != file.Size ||
        found->second.Time / 1000 != file.Time / 1000)
      return QByteArray();
    return found->second.Hash;
  }

  // The hash of the shipped file's bytes, as read.
  QByteArray Of(const TShippedFile &file, const QByteArray &bytes) {
    const QByteArray known = qint64(bytes.size()) == file.Size ? Known(file) : QByteArray();
    return known.isEmpty() ? HashOf(bytes) : known;
  }

private:
  QString Path;
  bool Loaded = false;
  TShippedManifest Entries;
};

// The hash of the shipped file when own holds the same bytes (read a piece of
// each at a time, up to the first that differs), else empty.
QByteArray HashIfSame(const QString &shippedPath, const QString &own) {
  QFile shipped(shippedPath), mine(own);
  if (!shipped.open(QIODevice::ReadOnly) || !mine.open(QIODevice::ReadOnly))
    return QByteArray();
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (;;) {
    const QByteArray a = shipped.read(kCompareChunk);
    const QByteArray b = mine.read(kCompareChunk);
    tBytesRead += a.size() + b.size();
    if (shipped.error() != QFileDevice::NoError || mine.error() != QFileDevice::NoError || a != b)
      return QByteArray();
    if (a.isEmpty())
      return hash.result().toHex();
    hash.addData(a);
  }
}

// Every file the copy is given goes through here. A folder that is not yet in
// place (or a copy made again) is one set of the bulk writer: written straight
// and synced once, then marked complete; during a start the sync comes after the
// window shows, the copy being in place by then. A copy in use gets each file
// whole or not at all.
class TCopyWriter {
public:
  TCopyWriter(bool freshFolder, const QString &folder)
      : Fresh(freshFolder), Set(folder + QLatin1String(kCopySetMarker)) {
    if (Fresh)
      Set.Begin();
  }

  bool Write(const QString &path, const QByteArray &bytes) {
    MakeFolderOf(path);
    if (!Fresh)
      return WriteFileAtomically(path, bytes);
    if (Set.Write(path, bytes))
      return true;
    Withdraw(path);
    return false;
  }

  // Copies the shipped file whole, unread, into a folder the bulk writer fills;
  // false when it cannot, or when it no longer has the size it was listed with
  // (it is then read, written and hashed like any other).
  bool CopyWhole(const TShippedFile &file, const QString &target) {
    if (!Fresh)
      return false;
    QFile in(file.Path);
    if (!in.open(QIODevice::ReadOnly))
      return false;
    MakeFolderOf(target);
    qint64 copied = 0;
    if (Set.CopyFrom(in.handle(), target, &copied))
      return copied == file.Size;
    Withdraw(target);
    return false;
  }

  bool IsFresh() const { return Fresh; }

  void Finish() {
    if (Fresh)
      Set.Commit();
  }

private:
  // A file that could not be written is taken out again: missing, it is copied
  // at the next start, while a part-written one would count as the user's. It
  // is named in Failed and does not keep the copy's set "pending": that would
  // have every later start make the whole copy again over what the user changed
  // since, for a file that may never be writable.
  void Withdraw(const QString &path) {
    QFile::remove(path);
    Set.FailureUndone();
  }

  // The folder a file goes to; made once, not once for each of its files.
  void MakeFolderOf(const QString &path) {
    const QString folder = QFileInfo(path).path();
    if (folder != LastFolder && QDir().mkpath(folder))
      LastFolder = folder;
  }

  bool Fresh;
  TBulkWriter Set;
  QString LastFolder;
};

void CopyMissingFile(const TShippedFile &file, const QString &target, TCopyWriter &writer,
                     TShippedDigests &digests, TShippedManifest &manifest,
                     TUserCopyResult &result) {
  // A file the shipped list vouches for goes across without being read here.
  const QByteArray known = writer.IsFresh() ? digests.Known(file) : QByteArray();
  if (!known.isEmpty() && writer.CopyWhole(file, target)) {
    manifest[file.Relative] = {file.Size, file.Time, known};
    result.Copied << file.Relative;
    return;
  }
  const std::optional<QByteArray> bytes = ReadWhole(file.Path);
  if (!bytes)
    return; // nothing to give; the start-up's own checks say what is missing
  if (!writer.Write(target, *bytes)) {
    result.Failed << target;
    return;
  }
  // Hashed as read unless the list still describes it, size included.
  manifest[file.Relative] = {file.Size, file.Time, digests.Of(file, *bytes)};
  result.Copied << file.Relative;
}

// Brings one file of an existing copy up to date; true when its entry changed.
bool UpdateFile(const TShippedFile &file, const QString &target, bool haveManifest,
                TCopyWriter &writer, TShippedDigests &digests, TShippedManifest &manifest,
                TUserCopyResult &result) {
  const auto found = manifest.find(file.Relative);
  if (found != manifest.end() && found->second.Size == file.Size && found->second.Time == file.Time)
    return false;
  if (found == manifest.end()) {
    // The copy had this file before it was given it. Without a manifest every
    // such file is the user's. With one, it is the user's unless it is the
    // shipped file itself (a copy whose manifest could not be written last time);
    // one of another size is not, and is not read to find that out.
    const QFileInfo own(target);
    const QByteArray hash = haveManifest && own.isFile() && own.size() == file.Size
                                ? HashIfSame(file.Path, target)
                                : QByteArray();
    manifest[file.Relative] = {file.Size, file.Time, hash};
    return true;
  }
  TShippedEntry &entry = found->second;
  const std::optional<QByteArray> shipped = ReadWhole(file.Path);
  if (!shipped)
    return false;
  const QByteArray shippedHash = digests.Of(file, *shipped);
  entry.Size = file.Size;
  entry.Time = file.Time;
  if (shippedHash == entry.Hash)
    return true; // only touched (a rebuild staged it again)
  if (entry.Hash.isEmpty()) {
    result.Kept << file.Relative;
    return true;
  }
  const std::optional<QByteArray> own = ReadWhole(target);
  const QByteArray ownHash = own ? HashOf(*own) : QByteArray();
  if (ownHash == shippedHash) {
    entry.Hash = shippedHash; // already the new version
  } else if (ownHash == entry.Hash) {
    if (writer.Write(target, *shipped)) {
      entry.Hash = shippedHash;
      result.Replaced << file.Relative;
    } else {
      result.Failed << target;
    }
  } else {
    // The user's own version; the hash of what was last given stays, so that a
    // later shipped version is never taken for the user's either.
    result.Kept << file.Relative;
  }
  return true;
}

// Fresh: a folder not yet in place. Again: a copy whose making never finished,
// made again over itself. Update: a copy in use.
enum class TCopyMode { Fresh, Again, Update };

void Synchronise(const QString &shipped, const QString &copy, TCopyMode mode,
                 TUserCopyResult &result) {
  const bool fresh = mode != TCopyMode::Update;
  const QString manifestPath = copy + QLatin1String(kUserCopyManifest);
  std::optional<TShippedManifest> read;
  if (!fresh) {
    QFile f(manifestPath);
    if (f.open(QIODevice::ReadOnly) && f.size() <= kMaxManifestBytes)
      read = ParseShippedManifest(f.readAll());
  }
  const bool haveManifest = read.has_value();
  TShippedManifest manifest = read.value_or(TShippedManifest{});
  bool changed = fresh || !haveManifest;

  TCopyWriter writer(fresh, copy);
  TShippedDigests digests(shipped);
  std::vector<TShippedFile> files = TShippedWalk(shipped, copy).Files;
  // A copy made whole goes in name order, so that a file named after another (a
  // layer's index, "X.lyr.md" after "X.lyr") is written after it and is not the
  // older of the two: the globe takes an index older than its layer for stale
  // and makes it again. A copy in use writes a file now and then; there an
  // index written before its layer is only made again once, and a start with
  // nothing new does not sort.
  if (fresh)
    std::sort(files.begin(), files.end(),
              [](const TShippedFile &a, const TShippedFile &b) { return a.Relative < b.Relative; });
  for (const TShippedFile &file : files) {
    const QString target = copy + file.Relative;
    if (!file.InCopy || mode == TCopyMode::Again) {
      CopyMissingFile(file, target, writer, digests, manifest, result);
      changed = true;
    } else if (UpdateFile(file, target, haveManifest, writer, digests, manifest, result)) {
      changed = true;
    }
  }
  // Entries of files no longer shipped go; the files themselves stay. Every
  // shipped file has at most one entry: only more entries than files means there
  // is one to drop.
  if (manifest.size() > files.size()) {
    std::set<QString> shippedNow;
    for (const TShippedFile &file : files)
      shippedNow.insert(file.Relative);
    for (auto it = manifest.begin(); it != manifest.end();) {
      if (shippedNow.count(it->first)) {
        ++it;
      } else {
        it = manifest.erase(it);
        changed = true;
      }
    }
  }
  if (changed && !writer.Write(manifestPath, FormatShippedManifest(manifest)))
    result.Failed << manifestPath;
  writer.Finish();
}

QString WithoutSlash(QString folder) {
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
    folder.chop(1);
  return folder;
}

// When this process started, near enough: taken as the program's static data is
// set up, before anything of it runs.
const qint64 gProcessStartMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();

// Removes the folders that a first start killed while it made the copy left
// beside it (".<name>-new-XXXXXX", up to the whole program folder each). Only
// while no other process makes a copy there (the lock, held while the copy is
// made, says so), and only folders older than this process: another running
// start's copy is never touched. Returns how many were removed.
int SweepUnfinishedCopies(const QString &parent, const QString &name) {
  const QDir folder(parent);
  const QString stem = QLatin1Char('.') + name + QStringLiteral("-new-");
  const QFileInfoList found =
      folder.entryInfoList({stem + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
  int removed = 0;
  for (const QFileInfo &leftover : found) {
    if (leftover.fileName().size() != stem.size() + 6 ||
        leftover.lastModified().toMSecsSinceEpoch() >= gProcessStartMs)
      continue;
    if (QDir(leftover.absoluteFilePath()).removeRecursively())
      ++removed;
  }
  return removed;
}

} // namespace

std::optional<TShippedManifest> ParseShippedManifest(const QByteArray &bytes) {
  if (bytes.size() > kMaxManifestBytes)
    return std::nullopt;
  // Read in place, line by line: every later start reads the copy's manifest.
  const char *const data = bytes.constData();
  const qsizetype size = bytes.size();
  const auto lineEnd = [&](qsizetype from) {
    const void *found = std::memchr(data + from, '\n', size_t(size - from));
    return found ? qsizetype(static_cast<const char *>(found) - data) : size;
  };
  qsizetype end = lineEnd(0);
  if (QByteArray::fromRawData(data, end).trimmed() != kHeader)
    return std::nullopt;
  TShippedManifest manifest;
  while (end < size) {
    const qsizetype begin = end + 1;
    end = lineEnd(begin);
    const QByteArray line =
        QByteArray::fromRawData(data + begin, end - begin - (end > begin && data[end - 1] == '\r'));
    // hash, size, time, path: the path last, so that it may hold tabs.
    const qsizetype a = line.indexOf('\t');
    const qsizetype b = a < 0 ? -1 : line.indexOf('\t', a + 1);
    const qsizetype c = b < 0 ? -1 : line.indexOf('\t', b + 1);
    if (c < 0 || c + 1 >= line.size())
      continue;
    TShippedEntry entry;
    const char *hash = line.constData();
    if (!(a == 1 && hash[0] == '-')) {
      if (a != 64 || !std::all_of(hash, hash + a, IsHexDigit))
        continue;
      entry.Hash = QByteArray(hash, a);
      if (std::any_of(hash, hash + a, [](char h) { return h >= 'A' && h <= 'F'; }))
        entry.Hash = entry.Hash.toLower();
    }
    if (!ParseNumber(QByteArray::fromRawData(line.constData() + a + 1, b - a - 1), entry.Size) ||
        !ParseNumber(QByteArray::fromRawData(line.constData() + b + 1, c - b - 1), entry.Time))
      continue;
    const char *relative = line.constData() + c + 1;
    const qsizetype length = line.size() - c - 1;
    // No shipped file's name holds a line end (ListShipped passes such names over).
    if (std::memchr(relative, '\r', size_t(length)))
      continue;
    // Written in order, so each entry goes at the end.
    manifest.insert_or_assign(manifest.end(), QString::fromUtf8(relative, length), entry);
  }
  return manifest;
}

QByteArray FormatShippedManifest(const TShippedManifest &manifest) {
  QByteArray out = kHeader + '\n';
  for (const auto &[relative, entry] : manifest) {
    out += entry.Hash.isEmpty() ? QByteArray("-") : entry.Hash;
    out += '\t' + QByteArray::number(entry.Size) + '\t' + QByteArray::number(entry.Time) + '\t';
    out += relative.toUtf8() + '\n';
  }
  return out;
}

bool HoldsProgramLayout(const QString &shipped, const QString &folder) {
  const QString from = shipped.endsWith(QLatin1Char('/')) ? shipped : shipped + QLatin1Char('/');
  const QString to = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
  for (const char *part : {"On This Day", "Data"}) {
    const QString ours = from + QLatin1String(part);
    const QString theirs = ResolvePath(to + QLatin1String(part));
    if (!QFileInfo(ours).isDir() || !QFileInfo(theirs).isDir())
      return false;
    // One file of ours is enough; a folder of other files is looked through once.
    bool found = false;
    QDirIterator it(ours, QDir::Files, QDirIterator::Subdirectories);
    while (!found && it.hasNext()) {
      const QString relative = it.next().mid(ours.size());
      found = QFileInfo(ResolvePath(theirs + relative)).isFile();
    }
    if (!found)
      return false;
  }
  return true;
}

namespace {
TUserCopyResult UpdateUserCopyOf(const QString &shippedFolder, const QString &copy) {
  TUserCopyResult result;
  const QString shipped =
      shippedFolder.endsWith(QLatin1Char('/')) ? shippedFolder : shippedFolder + QLatin1Char('/');
  const QString target = WithoutSlash(copy);
  const bool hadManifest =
      QFileInfo(target + QLatin1Char('/') + QLatin1String(kUserCopyManifest)).isFile();
  const QString parent = QFileInfo(target).path();
  // Held while a copy is made beside its place; a start killed meanwhile leaves
  // it stale, which the next taker finds by its process being gone.
  QLockFile making(parent + QStringLiteral("/.") + QFileInfo(target).fileName() +
                   QStringLiteral("-new.lock"));
  const bool makingHeld = QDir().mkpath(parent) && making.tryLock(0);
  if (makingHeld)
    result.SweptUnfinished = SweepUnfinishedCopies(parent, QFileInfo(target).fileName());
  if (!QFileInfo::exists(target)) {
    // Made whole beside its place and moved in only when complete.
    QTemporaryDir fresh(parent + QStringLiteral("/.") + QFileInfo(target).fileName() +
                        QStringLiteral("-new-XXXXXX"));
    if (fresh.isValid()) {
      Synchronise(shipped, fresh.path() + QLatin1Char('/'), TCopyMode::Fresh, result);
      if (QDir().rename(fresh.path(), target)) {
        fresh.setAutoRemove(false);
        result.Created = true;
        // The names in Failed are those of the copy, not of the folder it was made in.
        for (QString &failed : result.Failed)
          failed.replace(0, fresh.path().size(), target);
        return result;
      }
    }
    // No folder beside it could be made or moved in: fill the copy in place.
    const int swept = result.SweptUnfinished;
    result = TUserCopyResult{};
    result.SweptUnfinished = swept;
    if (!QDir().mkpath(target)) {
      result.Failed << target + QLatin1Char('/');
      return result;
    }
  }
  // A folder that holds nothing but the running program's lock (taken in it
  // before anything is copied) is filled in place as one set of the bulk
  // writer: a start cut short leaves the set "pending", and the next makes the
  // copy again whole.
  if (TSingleInstance::HoldsNothingButTheLock(target)) {
    Synchronise(shipped, target + QLatin1Char('/'), TCopyMode::Fresh, result);
    result.Created = true;
    return result;
  }
  const bool unfinished =
      TBulkWriter::Unfinished(target + QLatin1Char('/') + QLatin1String(kCopySetMarker));
  // A copy whose making never finished is made again whole: no start ran on it.
  // One that lost its manifest as well as its settings file is still the
  // program's by its layout; with its settings file and no manifest it is a
  // copy of the shipped folder made by hand, whose start is the first.
  const bool settingsLost =
      !QFileInfo::exists(ResolvePath(target + QLatin1Char('/') + QLatin1String(kMainSettings)));
  result.WasFilled =
      !unfinished && (hadManifest || (settingsLost && HoldsProgramLayout(shipped, target)));
  Synchronise(shipped, target + QLatin1Char('/'), unfinished ? TCopyMode::Again : TCopyMode::Update,
              result);
  return result;
}
} // namespace

TUserCopyResult UpdateUserCopy(const QString &shippedFolder, const QString &copy) {
  const qint64 readBefore = tBytesRead;
  TUserCopyResult result = UpdateUserCopyOf(shippedFolder, copy);
  result.BytesRead = tBytesRead - readBefore;
  return result;
}
