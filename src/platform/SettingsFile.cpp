#include "platform/SettingsFile.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <ctime>
#include <limits>

#include <sys/stat.h>

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

QString TrimBlanks(const QString &s) {
  qsizetype a = 0, b = s.size();
  while (a < b && (s[a] == QLatin1Char(' ') || s[a] == QLatin1Char('\t')))
    ++a;
  while (b > a && (s[b - 1] == QLatin1Char(' ') || s[b - 1] == QLatin1Char('\t')))
    --b;
  return s.mid(a, b - a);
}

bool SameName(const QString &a, const QString &b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Decimal with an optional sign, or 0x with up to eight hex digits.
bool ParseInteger(const QString &text, int &out) {
  const QString t = text.trimmed();
  if (t.size() > 2 && t[0] == QLatin1Char('0') &&
      (t[1] == QLatin1Char('x') || t[1] == QLatin1Char('X'))) {
    const QString digits = t.mid(2);
    if (digits.size() > 8)
      return false;
    bool ok = false;
    const uint v = digits.toUInt(&ok, 16);
    if (!ok || digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')))
      return false;
    out = static_cast<int>(v);
    return true;
  }
  bool ok = false;
  const qlonglong v = t.toLongLong(&ok, 10);
  if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(v);
  return true;
}

QString CleanValue(const QString &value) {
  QString v = value;
  v.replace(QLatin1Char('\r'), QLatin1Char(' '));
  v.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return v;
}
} // namespace

namespace {
// What tells one version of a file from another without reading it.
struct TFileStamp {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{}, Changed{};

  explicit TFileStamp(const struct stat &st)
      : Device(st.st_dev), Inode(st.st_ino), Size(st.st_size), Modified(st.st_mtim),
        Changed(st.st_ctim) {}
  bool operator==(const TFileStamp &o) const {
    return Device == o.Device && Inode == o.Inode && Size == o.Size &&
           Modified.tv_sec == o.Modified.tv_sec && Modified.tv_nsec == o.Modified.tv_nsec &&
           Changed.tv_sec == o.Changed.tv_sec && Changed.tv_nsec == o.Changed.tv_nsec;
  }
  // A file system keeps its times to a tick (two seconds on the coarsest), so
  // a change made in the same tick as the read may leave the stamp as it was.
  // Only a file whose times lie well before the moment it was read is known by
  // them.
  bool SettledAt(const timespec &now) const {
    constexpr time_t kTick = 2;
    const auto before = [&now](const timespec &t) {
      return now.tv_sec - t.tv_sec > kTick ||
             (now.tv_sec - t.tv_sec == kTick && now.tv_nsec >= t.tv_nsec);
    };
    return before(Modified) && before(Changed);
  }
};

timespec Now() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}
} // namespace

// The parsed settings files of this process, each with the stamp of the version
// it holds, and how often each file was read from disk.
class TSettingsCache {
public:
  static TSettingsCache &Instance() {
    static TSettingsCache cache;
    return cache;
  }

  // Fills file from the kept copy of its path when that copy is of this version.
  bool Find(const TFileStamp &stamp, TSettingsFile &file) {
    const QMutexLocker locker(&Lock);
    const auto found = Entries.constFind(file.Path);
    if (found == Entries.cend() || !found->Settled || !(found->Stamp == stamp))
      return false;
    file.Raw = found->Raw;
    file.Lines = found->Lines;
    file.Utf8 = StartsWithUtf8Mark(file.Raw);
    file.WasLoaded = true;
    return true;
  }

  void Store(const TFileStamp &stamp, bool settled, const TSettingsFile &file) {
    const QMutexLocker locker(&Lock);
    // A handful of files are the program's settings; more paths than this are
    // a test or a tool going through many folders, and start the cache afresh.
    constexpr qsizetype kMaxFiles = 64;
    if (Entries.size() >= kMaxFiles && !Entries.contains(file.Path))
      Entries.clear();
    Entries.insert(file.Path, TEntry{stamp, settled, file.Raw, file.Lines});
  }

  void Forget(const QString &path) {
    const QMutexLocker locker(&Lock);
    Entries.remove(path);
  }

  void CountRead(const QString &path) {
    const QMutexLocker locker(&Lock);
    ++Reads[path];
  }

  int ReadsOf(const QString &path) {
    const QMutexLocker locker(&Lock);
    return Reads.value(path);
  }

private:
  struct TEntry {
    TFileStamp Stamp;
    bool Settled;
    QByteArray Raw;
    std::vector<TSettingsFile::TLine> Lines;
  };
  QMutex Lock;
  QHash<QString, TEntry> Entries;
  QHash<QString, int> Reads;
};

TSettingsFile::TSettingsFile(const QString &path) : Path(ResolvePath(path)) {
  const QByteArray name = QFile::encodeName(Path);
  struct stat st {};
  if (::stat(name.constData(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || st.st_size > kMaxFileSize) {
      Unreadable = true;
      Parse();
      return;
    }
    if (TSettingsCache::Instance().Find(TFileStamp(st), *this))
      return;
  }
  QFile f(Path);
  if (f.open(QIODevice::ReadOnly)) {
    TSettingsCache::Instance().CountRead(Path);
    // The stamp of what is read: a change after it gives the file a new one.
    struct stat opened {};
    const bool stamped = ::fstat(f.handle(), &opened) == 0 && S_ISREG(opened.st_mode);
    const timespec readAt = Now();
    // Read no more than the limit even when the file grew since it was looked at.
    Raw = f.read(kMaxFileSize + 1);
    if (Raw.size() > kMaxFileSize || f.error() != QFileDevice::NoError) {
      Raw.clear();
      Unreadable = true;
    } else {
      WasLoaded = true;
      Parse();
      if (stamped) {
        const TFileStamp stamp(opened);
        TSettingsCache::Instance().Store(stamp, stamp.SettledAt(readAt), *this);
      }
      return;
    }
  } else if (QFileInfo::exists(Path)) {
    Unreadable = true;
  }
  Parse();
}

int TSettingsFile::DiskReadsOf(const QString &path) {
  return TSettingsCache::Instance().ReadsOf(ResolvePath(path));
}

void TSettingsFile::Remember() const {
  // The bytes just written are what the file holds: this program's own write
  // needs no settling, another write in the same moment being no more likely
  // than one just after it.
  struct stat st {};
  if (::stat(QFile::encodeName(Path).constData(), &st) == 0 && S_ISREG(st.st_mode))
    TSettingsCache::Instance().Store(TFileStamp(st), true, *this);
  else
    TSettingsCache::Instance().Forget(Path);
}

TSettingsFile TSettingsFile::FromBytes(const QByteArray &bytes) {
  TSettingsFile file;
  file.Raw = bytes;
  file.WasLoaded = true;
  file.InMemory = true;
  file.Parse();
  return file;
}

QString TSettingsFile::Decoded(QByteArrayView bytes) const {
  // Bytes that are no UTF-8 (an outside editor's) read as kept bytes, so a
  // value written back keeps them instead of replacement characters.
  return Utf8 ? Utf8Decode(bytes) : Cp1252Decode(bytes.toByteArray());
}

QByteArray TSettingsFile::Encoded(const QString &text) const {
  return Utf8 ? Utf8Encode(text) : Cp1252Encode(text);
}

void TSettingsFile::ConvertToUtf8() {
  Raw = QByteArray(kUtf8Mark, 3) + Cp1252Decode(Raw).toUtf8();
  Parse();
}

void TSettingsFile::Parse() {
  Lines.clear();
  const qsizetype n = Raw.size();
  Utf8 = StartsWithUtf8Mark(Raw);
  qsizetype pos = Utf8 ? 3 : 0;
  qsizetype lineStart = 0; // the byte-order mark belongs to the first line
  while (pos < n || lineStart < n) {
    qsizetype e = pos;
    while (e < n && Raw[e] != '\r' && Raw[e] != '\n')
      ++e;
    TLine line;
    line.Start = lineStart;
    line.ContentEnd = e;
    qsizetype next = e;
    if (next < n && Raw[next] == '\r')
      ++next;
    if (next < n && Raw[next] == '\n' && (next == e || Raw[next - 1] == '\r'))
      ++next;
    line.End = next;

    qsizetype a = pos;
    while (a < e && IsBlank(Raw[a]))
      ++a;
    if (a < e && Raw[a] == '[') {
      qsizetype close = Raw.indexOf(']', a + 1);
      if (close < 0 || close > e)
        close = e;
      line.Kind = TLineKind::Section;
      line.Name = TrimBlanks(Decoded(QByteArrayView(Raw).sliced(a + 1, close - a - 1)));
    } else if (a < e && Raw[a] == ';') {
      line.Kind = TLineKind::Comment;
    } else {
      const qsizetype eq = Raw.indexOf('=', a);
      if (eq >= 0 && eq < e) {
        line.Kind = TLineKind::Key;
        line.Name = TrimBlanks(Decoded(QByteArrayView(Raw).sliced(a, eq - a)));
        line.ValueStart = eq + 1;
      }
    }
    Lines.push_back(line);
    if (next == pos && next >= n)
      break;
    pos = lineStart = next;
  }
}

qsizetype TSettingsFile::FindSection(const QString &section) const {
  const QString name = TrimBlanks(section);
  for (qsizetype i = 0; i < qsizetype(Lines.size()); ++i)
    if (Lines[i].Kind == TLineKind::Section && SameName(Lines[i].Name, name))
      return i;
  return -1;
}

qsizetype TSettingsFile::FindKey(const QString &section, const QString &key) const {
  const qsizetype s = FindSection(section);
  if (s < 0)
    return -1;
  const QString name = TrimBlanks(key);
  for (qsizetype i = s + 1; i < qsizetype(Lines.size()); ++i) {
    if (Lines[i].Kind == TLineKind::Section)
      break;
    if (Lines[i].Kind == TLineKind::Key && SameName(Lines[i].Name, name))
      return i;
  }
  return -1;
}

const QString *TSettingsFile::RawValue(const QString &section, const QString &key,
                                       QString &store) const {
  const qsizetype i = FindKey(section, key);
  if (i < 0)
    return nullptr;
  const TLine &l = Lines[i];
  QString v =
      TrimBlanks(Decoded(QByteArrayView(Raw).sliced(l.ValueStart, l.ContentEnd - l.ValueStart)));
  if (v.size() >= 2 && (v[0] == QLatin1Char('"') || v[0] == QLatin1Char('\'')) && v.back() == v[0])
    v = v.mid(1, v.size() - 2);
  store = v;
  return &store;
}

QString TSettingsFile::ReadString(const QString &section, const QString &key,
                                  const QString &def) const {
  QString store;
  const QString *v = RawValue(section, key, store);
  return v ? *v : def;
}

QString TSettingsFile::ReadShortString(const QString &section, const QString &key,
                                       const QString &def) const {
  return LeftCharacters(ReadString(section, key, def), 255);
}

int TSettingsFile::ReadInteger(const QString &section, const QString &key, int def) const {
  QString store;
  const QString *v = RawValue(section, key, store);
  int out = def;
  if (!v || !ParseInteger(*v, out))
    return def;
  return out;
}

bool TSettingsFile::ReadBool(const QString &section, const QString &key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TSettingsFile::ReadFloat(const QString &section, const QString &key, double def) const {
  QString store;
  const QString *v = RawValue(section, key, store);
  if (!v)
    return def;
  bool ok = false;
  const double d = v->trimmed().toDouble(&ok); // QString::toDouble always uses '.'
  return ok ? d : def;
}

QDate TSettingsFile::ReadDate(const QString &section, const QString &key, const QDate &def) const {
  QString store;
  const QString *v = RawValue(section, key, store);
  if (!v)
    return def;
  const QStringList parts = v->trimmed().split(QLatin1Char('/'));
  if (parts.size() != 3)
    return def;
  bool okD = false, okM = false, okY = false;
  const int d = parts[0].toInt(&okD), m = parts[1].toInt(&okM), y = parts[2].toInt(&okY);
  if (!okD || !okM || !okY || parts[2].size() != 4)
    return def;
  const QDate date(y, m, d);
  return date.isValid() ? date : def;
}

bool TSettingsFile::SectionExists(const QString &section) const {
  return FindSection(section) >= 0;
}

bool TSettingsFile::ValueExists(const QString &section, const QString &key) const {
  return FindKey(section, key) >= 0;
}

QStringList TSettingsFile::ReadSections() const {
  QStringList names;
  for (const TLine &l : Lines)
    if (l.Kind == TLineKind::Section && !names.contains(l.Name, Qt::CaseInsensitive))
      names << l.Name;
  return names;
}

QStringList TSettingsFile::ReadSection(const QString &section) const {
  QStringList keys;
  const qsizetype s = FindSection(section);
  if (s < 0)
    return keys;
  for (qsizetype i = s + 1; i < qsizetype(Lines.size()); ++i) {
    if (Lines[i].Kind == TLineKind::Section)
      break;
    if (Lines[i].Kind == TLineKind::Key && !keys.contains(Lines[i].Name, Qt::CaseInsensitive))
      keys << Lines[i].Name;
  }
  return keys;
}

bool TSettingsFile::Replace(qsizetype from, qsizetype to, const QByteArray &with) {
  // A value written as the file holds it already changes nothing: the file is
  // neither parsed again nor saved (a start writes back many values it read).
  if (!Unreadable && to - from == with.size() &&
      QByteArrayView(Raw).sliced(from, to - from) == with)
    return true;
  Raw.replace(from, to - from, with);
  Parse();
  if (Unreadable)
    return false;
  if (UpdateDepth > 0) {
    Dirty = true;
    return true;
  }
  return InMemory || Save();
}

void TSettingsFile::BeginUpdate() {
  ++UpdateDepth;
}

bool TSettingsFile::EndUpdate() {
  if (UpdateDepth == 0 || --UpdateDepth > 0)
    return !Unreadable;
  if (Unreadable)
    return false;
  if (!Dirty)
    return true;
  Dirty = false;
  return InMemory || Save();
}

bool TSettingsFile::Save() {
  if (!WriteFileAtomically(Path, Raw))
    return false;
  Remember();
  return true;
}

bool TSettingsFile::WriteString(const QString &section, const QString &key, const QString &value) {
  const QString text = CleanValue(value);
  // The first text the file's Windows-1252 cannot hold turns the whole file to
  // UTF-8 in this same write; every line before it reads as it did.
  if (!Utf8 && !Unreadable &&
      !(Cp1252HoldsText(text) && Cp1252HoldsText(key) && Cp1252HoldsText(section)))
    ConvertToUtf8();
  const QByteArray v = Encoded(text);
  const qsizetype k = FindKey(section, key);
  if (k >= 0) {
    const TLine &l = Lines[k];
    return Replace(l.ValueStart, l.ContentEnd, v);
  }
  const QByteArray entry = Encoded(key) + '=' + v + "\r\n";
  const qsizetype s = FindSection(section);
  if (s >= 0) {
    // After the last non-blank line of the section, so blank lines that part it
    // from the next section stay where they are.
    qsizetype last = s;
    for (qsizetype i = s + 1; i < qsizetype(Lines.size()) && Lines[i].Kind != TLineKind::Section;
         ++i) {
      const TLine &l = Lines[i];
      if (!Raw.mid(l.Start, l.ContentEnd - l.Start).trimmed().isEmpty())
        last = i;
    }
    const TLine &after = Lines[last];
    const QByteArray lead = after.End == after.ContentEnd ? QByteArray("\r\n") : QByteArray();
    return Replace(after.End, after.End, lead + entry);
  }
  QByteArray add;
  if (Raw.size() > (Utf8 ? 3 : 0) && !Raw.endsWith('\n') && !Raw.endsWith('\r'))
    add += "\r\n";
  add += '[' + Encoded(section) + "]\r\n" + entry;
  return Replace(Raw.size(), Raw.size(), add);
}

bool TSettingsFile::WriteInteger(const QString &section, const QString &key, int value) {
  return WriteString(section, key, QString::number(value));
}

bool TSettingsFile::WriteBool(const QString &section, const QString &key, bool value) {
  return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TSettingsFile::WriteFloat(const QString &section, const QString &key, double value) {
  return WriteString(section, key, QString::number(value, 'g', 15));
}

bool TSettingsFile::WriteDate(const QString &section, const QString &key, const QDate &value) {
  return WriteString(section, key, value.toString(QStringLiteral("dd/MM/yyyy")));
}

bool TSettingsFile::DeleteKey(const QString &section, const QString &key) {
  const qsizetype k = FindKey(section, key);
  if (k < 0)
    return true;
  return Replace(Lines[k].Start, Lines[k].End, {});
}

bool TSettingsFile::EraseSection(const QString &section) {
  const qsizetype s = FindSection(section);
  if (s < 0)
    return true;
  qsizetype e = s + 1;
  while (e < qsizetype(Lines.size()) && Lines[e].Kind != TLineKind::Section)
    ++e;
  const qsizetype to = e < qsizetype(Lines.size()) ? Lines[e].Start : Raw.size();
  return Replace(Lines[s].Start, to, {});
}
