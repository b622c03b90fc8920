#include "platform/KeyStore.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/OversizedFiles.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>
#include <time.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace {
// One key: its spelling and its values (name as first spelled -> value).
struct TKey {
  QString Name;
  QJsonObject Values;
};

struct TStore {
  QList<TKey> Keys;
  bool Corrupt = false;
  // A malformed store's bytes, kept aside before the first write replaces them.
  QByteArray Raw;
  bool Unreadable = false;
};

QString NormaliseKey(const QString &key) {
  QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  return parts.join(QLatin1Char('\\'));
}

// Set by a test: the setting aside of an oversized store fails.
std::atomic<bool> RenameFault{false};

std::mutex ProblemsLock;
QStringList ProblemsTold;    // every problem met in this process, each once
QStringList ProblemsPending; // met while no handler was set
std::function<void(const QString &)> ProblemHandler;

// True when the problem is new to this process.
bool NoteProblem(const QString &text) {
  std::function<void(const QString &)> handler;
  {
    const std::lock_guard<std::mutex> hold(ProblemsLock);
    if (ProblemsTold.contains(text))
      return false;
    ProblemsTold.append(text);
    if (!ProblemHandler) {
      ProblemsPending.append(text);
      return true;
    }
    handler = ProblemHandler;
  }
  handler(text);
  return true;
}

void Report(const QString &file, const char *why) {
  std::fprintf(stderr, "Veltrano: the key store %s %s; it is read as empty.\n",
               QFile::encodeName(file).constData(), why);
  NoteProblem(QStringLiteral("The settings store %1 %2, so Veltrano goes on with the first "
                             "values of what it holds.")
                  .arg(QDir::toNativeSeparators(file), QString::fromLatin1(why)));
}

void ReportUnwritten(const QString &file) {
  const QString why = LastWriteError();
  std::fprintf(stderr, "Veltrano: the key store %s cannot be written: %s\n",
               QFile::encodeName(file).constData(), qPrintable(why));
  const bool full = why == QString::fromLocal8Bit(std::strerror(ENOSPC));
  NoteProblem(
      full ? QStringLiteral("The disk is full: the settings store cannot be written: %1")
                 .arg(QDir::toNativeSeparators(file))
           : QStringLiteral("The settings store cannot be written: %1%2")
                 .arg(QDir::toNativeSeparators(file),
                      why.isEmpty() ? QString() : QStringLiteral(" (") + why + QLatin1Char(')')));
}

std::optional<TRegValue> FromJson(const QJsonValue &v);

// Why a parsed store does not have the shape the program writes, or null when
// it does: an object whose "keys" is an array of objects, each with a string
// "key" and an object "values" of well-formed values.
const char *ShapeFault(const QJsonDocument &doc) {
  if (!doc.isObject())
    return "is not readable";
  const QJsonValue keys = doc.object().value(QStringLiteral("keys"));
  if (!keys.isArray())
    return "holds no list of keys";
  for (const QJsonValue &k : keys.toArray()) {
    if (!k.isObject())
      return "holds a key that is not a key";
    const QJsonObject o = k.toObject();
    if (!o.value(QStringLiteral("key")).isString())
      return "holds a key without a name";
    const QJsonValue values = o.value(QStringLiteral("values"));
    if (!values.isUndefined() && !values.isObject())
      return "holds a key whose values are not a list";
    for (const QJsonValue &v : values.toObject())
      if (!FromJson(v))
        return "holds a value of no known kind";
  }
  return nullptr;
}

// Fills store from a file's bytes; the reason when they are malformed.
const char *Parse(const QByteArray &bytes, TStore &store) {
  QJsonParseError err{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
  const char *fault = err.error != QJsonParseError::NoError ? "is not readable" : ShapeFault(doc);
  if (fault)
    return fault;
  const QJsonArray keys = doc.object().value(QStringLiteral("keys")).toArray();
  for (const QJsonValue &k : keys) {
    const QJsonObject o = k.toObject();
    store.Keys.push_back({NormaliseKey(o.value(QStringLiteral("key")).toString()),
                          o.value(QStringLiteral("values")).toObject()});
  }
  return nullptr;
}

QByteArray Format(const TStore &store) {
  QJsonArray keys;
  for (const TKey &k : store.Keys)
    keys.append(QJsonObject{{QStringLiteral("key"), k.Name}, {QStringLiteral("values"), k.Values}});
  return QJsonDocument(QJsonObject{{QStringLiteral("keys"), keys}}).toJson(QJsonDocument::Indented);
}

// The last store read well from each file, with the file's identity then: a
// start reads the stores a few hundred times (every setting read is a read of
// its file) and they rarely change. Any change of the file (a save replaces it
// whole, a new inode; a write in place moves its change time) shows in its
// identity and has it read again; a save of our own drops it at once. Stores
// that did not read well are never kept, so each read reports them as before.
struct TFileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  struct timespec Modified {};
  struct timespec Changed {};
  bool operator==(const TFileIdentity &o) const {
    return Device == o.Device && Inode == o.Inode && Size == o.Size &&
           Modified.tv_sec == o.Modified.tv_sec && Modified.tv_nsec == o.Modified.tv_nsec &&
           Changed.tv_sec == o.Changed.tv_sec && Changed.tv_nsec == o.Changed.tv_nsec;
  }
};

// Within some seconds of its last change a file's identity cannot vouch for its
// content; its bytes can: a store read again with the very bytes it had is
// taken as it was, without parsing them again (a first start reads its store,
// just written, a few hundred times).
struct TReadStore {
  TFileIdentity Identity;
  TStore Store;
  QByteArray Bytes;
  bool Settled = false; // its identity alone vouches for it
};

std::mutex ReadStoresLock;
std::map<QString, TReadStore> ReadStores;
int SettleSeconds = 2;
// Open TKeyStoreBatch objects, and the stores they gathered by file.
int BatchDepth = 0;
std::map<QString, TStore> Gathered;

// The identity of a regular file (links followed); nullopt for anything else.
std::optional<TFileIdentity> IdentityOf(const QString &file) {
  struct stat st {};
  if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
    return std::nullopt;
  return TFileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

void Forget(const QString &file) {
  const std::lock_guard<std::mutex> hold(ReadStoresLock);
  ReadStores.erase(file);
}

// Reads file's store; when its bytes are those of the store read before
// (previous, when given), that store is taken as it is. bytes is set to what
// was read.
TStore ReadStore(const QString &file, const TReadStore *previous = nullptr,
                 QByteArray *read = nullptr) {
  TStore store;
  QFileInfo info(file);
  if (!info.exists() && !info.isSymLink())
    return store;
  // A store is a few kilobytes; one far past that is no store of ours, and
  // reading it at every look-up would hold the program up: it is kept aside whole
  // and the program goes on with an empty store.
  constexpr qint64 kMaxStoreBytes = 16 * 1024 * 1024;
  if (info.isFile() && info.size() > kMaxStoreBytes) {
    const QString aside = UnusedAsideName(file);
    if (!RenameFault.load() && QFile::rename(file, aside)) {
      std::fprintf(stderr, "Veltrano: the key store %s is too large; it was kept as %s.\n",
                   QFile::encodeName(file).constData(), QFile::encodeName(aside).constData());
      NoteProblem(QStringLiteral("The settings store %1 was far larger than any settings store "
                                 "(%2 MB), so it was kept as %3 and Veltrano goes on with an "
                                 "empty one.")
                      .arg(QDir::toNativeSeparators(file))
                      .arg(info.size() / (1024 * 1024))
                      .arg(QDir::toNativeSeparators(aside)));
      return store;
    }
    // Left in its place it is no more a store than before: it is not read, and
    // as a store that cannot be read it is never written over. Told once, as
    // every look-up comes here again.
    const QString text =
        QStringLiteral("The settings store %1 is far larger than any settings store (%2 MB) and "
                       "could not be kept aside, so Veltrano goes on with an empty one and leaves "
                       "the file as it is.")
            .arg(QDir::toNativeSeparators(file))
            .arg(info.size() / (1024 * 1024));
    if (NoteProblem(text))
      std::fprintf(stderr,
                   "Veltrano: the key store %s is too large and cannot be kept aside; it is not "
                   "read and not replaced.\n",
                   QFile::encodeName(file).constData());
    store.Corrupt = true;
    store.Unreadable = true;
    return store;
  }
  QFile f(file);
  if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
    Report(file, "cannot be opened");
    store.Corrupt = true;
    store.Unreadable = true;
    return store;
  }
  const QByteArray bytes = f.readAll();
  if (read)
    *read = bytes;
  if (previous && f.error() == QFileDevice::NoError && previous->Bytes == bytes)
    return previous->Store;
  const char *fault = Parse(bytes, store);
  if (fault) {
    Report(file, fault);
    store.Corrupt = true;
    store.Raw = bytes;
  }
  return store;
}

TStore Load(const QString &file) {
  {
    const std::lock_guard<std::mutex> hold(ReadStoresLock);
    const auto gathered = Gathered.find(file);
    if (gathered != Gathered.end())
      return gathered->second;
  }
  const std::optional<TFileIdentity> identity = IdentityOf(file);
  std::optional<TReadStore> previous;
  if (identity) {
    const std::lock_guard<std::mutex> hold(ReadStoresLock);
    const auto found = ReadStores.find(file);
    if (found != ReadStores.end()) {
      if (found->second.Settled && found->second.Identity == *identity)
        return found->second.Store;
      previous = found->second;
    }
  }
  QByteArray bytes;
  TStore store = ReadStore(file, previous ? &*previous : nullptr, &bytes);
  if (!identity || store.Corrupt)
    return store;
  // Its identity vouches for it once the file is the one looked at before
  // reading it, and was last changed some seconds ago: a change within the same
  // tick of the file system's clock could leave every part of the identity as
  // it was.
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const bool settled =
      identity->Changed.tv_sec + SettleSeconds < now.tv_sec && IdentityOf(file) == identity;
  const std::lock_guard<std::mutex> hold(ReadStoresLock);
  ReadStores[file] = {*identity, store, bytes, settled};
  return store;
}

bool SaveNow(const QString &file, const TStore &store);

bool Save(const QString &file, const TStore &store) {
  // What cannot be read cannot be kept aside, so it is not replaced either.
  if (store.Corrupt && store.Unreadable)
    return false;
  {
    const std::lock_guard<std::mutex> hold(ReadStoresLock);
    if (BatchDepth > 0) {
      Gathered[file] = store;
      return true;
    }
  }
  return SaveNow(file, store);
}

bool SaveNow(const QString &file, const TStore &store) {
  Forget(file);
  QDir().mkpath(QFileInfo(file).path());
  if (store.Corrupt) {
    // What cannot be read cannot be kept aside, so it is not replaced either.
    if (store.Unreadable)
      return false;
    if (!WriteFileAtomically(file + QStringLiteral(".corrupt"), store.Raw)) {
      ReportUnwritten(file + QStringLiteral(".corrupt"));
      return false;
    }
  }
  if (!WriteFileAtomically(file, Format(store))) {
    ReportUnwritten(file);
    return false;
  }
  return true;
}

qsizetype FindKey(const TStore &s, const QString &key) {
  const QString k = NormaliseKey(key);
  for (qsizetype i = 0; i < s.Keys.size(); ++i)
    if (s.Keys[i].Name.compare(k, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

// The stored spelling of a value name in a key, or name itself when absent.
QString FindValueName(const QJsonObject &values, const QString &name) {
  for (auto it = values.begin(); it != values.end(); ++it)
    if (it.key().compare(name, Qt::CaseInsensitive) == 0)
      return it.key();
  return name;
}

// Adds key and every key above it; returns the key's index.
qsizetype AddKey(TStore &s, const QString &key) {
  const QStringList parts = NormaliseKey(key).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  qsizetype index = -1;
  QString path;
  for (const QString &p : parts) {
    path = path.isEmpty() ? p : path + QLatin1Char('\\') + p;
    index = FindKey(s, path);
    if (index < 0) {
      s.Keys.push_back({path, {}});
      index = s.Keys.size() - 1;
    }
  }
  return index;
}

std::optional<TRegValue> FromJson(const QJsonValue &v) {
  const QJsonObject o = v.toObject();
  const QString type = o.value(QStringLiteral("type")).toString();
  const QJsonValue data = o.value(QStringLiteral("data"));
  TRegValue r;
  if (type == QLatin1String("string") && data.isString()) {
    r.Type = TRegType::String;
    r.Text = data.toString();
  } else if (type == QLatin1String("dword") && data.isDouble()) {
    r.Type = TRegType::DWord;
    r.Number = static_cast<quint32>(data.toInteger());
  } else if (type == QLatin1String("binary") && data.isString()) {
    r.Type = TRegType::Binary;
    r.Data = QByteArray::fromBase64(data.toString().toLatin1());
  } else {
    return std::nullopt;
  }
  return r;
}

QJsonObject ToJson(const TRegValue &v) {
  switch (v.Type) {
  case TRegType::String:
    return {{QStringLiteral("type"), QStringLiteral("string")}, {QStringLiteral("data"), v.Text}};
  case TRegType::DWord:
    return {{QStringLiteral("type"), QStringLiteral("dword")},
            {QStringLiteral("data"), qint64(v.Number)}};
  case TRegType::Binary:
    return {{QStringLiteral("type"), QStringLiteral("binary")},
            {QStringLiteral("data"), QString::fromLatin1(v.Data.toBase64())}};
  }
  return {};
}
} // namespace

TKeyStoreBatch::TKeyStoreBatch() {
  const std::lock_guard<std::mutex> hold(ReadStoresLock);
  ++BatchDepth;
}

TKeyStoreBatch::~TKeyStoreBatch() {
  Finish();
}

bool TKeyStoreBatch::Finish() {
  if (Finished)
    return true;
  Finished = true;
  std::map<QString, TStore> gathered;
  {
    const std::lock_guard<std::mutex> hold(ReadStoresLock);
    if (--BatchDepth > 0)
      return true;
    gathered.swap(Gathered);
  }
  bool saved = true;
  for (const auto &[file, store] : gathered)
    saved = SaveNow(file, store) && saved;
  return saved;
}

void SetKeyStoreSettleSeconds(int seconds) {
  const std::lock_guard<std::mutex> hold(ReadStoresLock);
  SettleSeconds = seconds;
  ReadStores.clear();
}

TKeyStore::TKeyStore(TRegRoot root)
    : File(ConfigFolder() + (root == TRegRoot::LocalMachine ? QStringLiteral("HKLM.json")
                                                            : QStringLiteral("HKCU.json"))) {}

TKeyStore::TKeyStore(const QString &file) : File(file) {}

bool TKeyStore::KeyExists(const QString &key) const {
  return FindKey(Load(File), key) >= 0;
}

bool TKeyStore::CreateKey(const QString &key) {
  TStore s = Load(File);
  if (FindKey(s, key) >= 0)
    return true;
  AddKey(s, key);
  return Save(File, s);
}

bool TKeyStore::DeleteKey(const QString &key) {
  TStore s = Load(File);
  const QString k = NormaliseKey(key);
  const QString below = k + QLatin1Char('\\');
  const qsizetype before = s.Keys.size();
  s.Keys.removeIf([&](const TKey &e) {
    return e.Name.compare(k, Qt::CaseInsensitive) == 0 ||
           e.Name.startsWith(below, Qt::CaseInsensitive);
  });
  return s.Keys.size() == before || Save(File, s);
}

QStringList TKeyStore::SubKeyNames(const QString &key) const {
  const TStore s = Load(File);
  const QString k = NormaliseKey(key);
  const QString below = k.isEmpty() ? QString() : k + QLatin1Char('\\');
  QStringList names;
  for (const TKey &e : s.Keys) {
    if (!e.Name.startsWith(below, Qt::CaseInsensitive) || e.Name.size() <= below.size())
      continue;
    const QString child = e.Name.mid(below.size()).section(QLatin1Char('\\'), 0, 0);
    if (!names.contains(child, Qt::CaseInsensitive))
      names << child;
  }
  return names;
}

QStringList TKeyStore::ValueNames(const QString &key) const {
  const TStore s = Load(File);
  const qsizetype i = FindKey(s, key);
  return i < 0 ? QStringList() : s.Keys[i].Values.keys();
}

std::optional<TRegValue> TKeyStore::ReadValue(const QString &key, const QString &name) const {
  const TStore s = Load(File);
  const qsizetype i = FindKey(s, key);
  if (i < 0)
    return std::nullopt;
  const QJsonObject &values = s.Keys[i].Values;
  const QString stored = FindValueName(values, name);
  if (!values.contains(stored))
    return std::nullopt;
  return FromJson(values.value(stored));
}

bool TKeyStore::WriteValue(const QString &key, const QString &name, const TRegValue &value) {
  TStore s = Load(File);
  const QJsonValue stored = ToJson(value);
  // A value stored as it is already (the start's markers, written on every
  // start) leaves the file alone: a synced save on every start for nothing.
  if (!s.Corrupt) {
    const qsizetype found = FindKey(s, key);
    if (found >= 0) {
      const QJsonObject &values = s.Keys[found].Values;
      const auto it = values.constFind(FindValueName(values, name));
      if (it != values.constEnd() && *it == stored)
        return true;
    }
  }
  const qsizetype i = AddKey(s, key);
  QJsonObject &values = s.Keys[i].Values;
  values.insert(FindValueName(values, name), stored);
  return Save(File, s);
}

bool TKeyStore::DeleteValue(const QString &key, const QString &name) {
  TStore s = Load(File);
  const qsizetype i = FindKey(s, key);
  if (i < 0)
    return true;
  QJsonObject &values = s.Keys[i].Values;
  const QString stored = FindValueName(values, name);
  if (!values.contains(stored))
    return true;
  values.remove(stored);
  return Save(File, s);
}

std::optional<QString> TKeyStore::ReadString(const QString &key, const QString &name) const {
  const auto v = ReadValue(key, name);
  if (!v || v->Type != TRegType::String)
    return std::nullopt;
  return v->Text;
}

std::optional<quint32> TKeyStore::ReadDWord(const QString &key, const QString &name) const {
  const auto v = ReadValue(key, name);
  if (!v || v->Type != TRegType::DWord)
    return std::nullopt;
  return v->Number;
}

bool TKeyStore::WriteString(const QString &key, const QString &name, const QString &text) {
  TRegValue v;
  v.Text = text;
  return WriteValue(key, name, v);
}

bool TKeyStore::WriteDWord(const QString &key, const QString &name, quint32 number) {
  TRegValue v;
  v.Type = TRegType::DWord;
  v.Number = number;
  return WriteValue(key, name, v);
}

bool TKeyStore::WriteBinary(const QString &key, const QString &name, const QByteArray &data) {
  TRegValue v;
  v.Type = TRegType::Binary;
  v.Data = data;
  return WriteValue(key, name, v);
}

std::optional<TKeyStoreContent> ParseKeyStore(const QByteArray &bytes) {
  TStore store;
  if (Parse(bytes, store))
    return std::nullopt;
  TKeyStoreContent content;
  for (const TKey &k : store.Keys) {
    TKeyStoreKey key{k.Name, {}};
    for (auto it = k.Values.begin(); it != k.Values.end(); ++it)
      key.Values.append({it.key(), *FromJson(it.value())});
    content.Keys.append(key);
  }
  return content;
}

QByteArray FormatKeyStore(const TKeyStoreContent &content) {
  TStore store;
  for (const TKeyStoreKey &key : content.Keys) {
    QJsonObject values;
    for (const auto &value : key.Values)
      values.insert(value.first, ToJson(value.second));
    store.Keys.push_back({key.Name, values});
  }
  return Format(store);
}

void SetKeyStoreProblemHandler(std::function<void(const QString &)> handler) {
  QStringList pending;
  {
    const std::lock_guard<std::mutex> hold(ProblemsLock);
    ProblemHandler = handler;
    if (handler)
      pending.swap(ProblemsPending);
  }
  for (const QString &text : pending)
    handler(text);
}

void SetKeyStoreRenameFault(bool on) {
  RenameFault.store(on);
}

void ResetKeyStoreProblems() {
  const std::lock_guard<std::mutex> hold(ProblemsLock);
  ProblemsTold.clear();
  ProblemsPending.clear();
}
