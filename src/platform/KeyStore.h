#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The program's registry: a small file-backed key store per root, kept in
// $XDG_CONFIG_HOME/Veltrano/ ("HKLM.json" and "HKCU.json"). Both roots are
// per-user on this system. Key paths use backslashes ("Software\Veltrano"); a
// leading or trailing backslash is ignored, and key and value names match ignoring
// case, as the Windows registry does. Every call reads the file, does its one
// operation and, when it changes something, writes the file back through a
// temporary file renamed into place; nothing is cached between calls.
//
// A store file that is malformed in any way (not JSON, or JSON of another shape:
// no list of keys, a key without a name, values that are not a list, a value of
// no known kind) is treated as empty and reported once per call on stderr; the
// first write after that keeps the malformed file beside the new one as
// "<name>.corrupt" before replacing it. A store far larger than any store (over
// 16 MB) is renamed aside unread, and the program goes on with an empty one. A
// store that exists but cannot be read (no permission, a folder of that name, an
// oversized one that could not be renamed aside) is never replaced: every write
// fails.

#include <QList>

#include <functional>

enum class TRegRoot { LocalMachine, CurrentUser };
enum class TRegType { String, Binary, DWord };

struct TRegValue {
  TRegType Type = TRegType::String;
  QString Text;       // String
  QByteArray Data;    // Binary
  quint32 Number = 0; // DWord
};

class TKeyStore {
public:
  // The store of a root in the per-user configuration folder.
  explicit TKeyStore(TRegRoot root);
  // A store kept in a given file (tests, tools).
  explicit TKeyStore(const QString &file);

  const QString &FileName() const { return File; }

  bool KeyExists(const QString &key) const;
  // Creates the key (and the keys above it). False when the store could not be written.
  bool CreateKey(const QString &key);
  // Deletes the key with its values and every key below it. True when it is gone.
  bool DeleteKey(const QString &key);
  // The names of the keys directly below key, as first spelled.
  QStringList SubKeyNames(const QString &key) const;
  QStringList ValueNames(const QString &key) const;

  std::optional<TRegValue> ReadValue(const QString &key, const QString &name) const;
  // Writes a value, creating the key. False when the store could not be written.
  bool WriteValue(const QString &key, const QString &name, const TRegValue &value);
  // True when the value is gone (also when it never existed).
  bool DeleteValue(const QString &key, const QString &name);

  // A string value's text; nothing when the value is missing or not a string.
  std::optional<QString> ReadString(const QString &key, const QString &name) const;
  std::optional<quint32> ReadDWord(const QString &key, const QString &name) const;
  bool WriteString(const QString &key, const QString &name, const QString &text);
  bool WriteDWord(const QString &key, const QString &name, quint32 number);
  bool WriteBinary(const QString &key, const QString &name, const QByteArray &data);

private:
  QString File;
};

// While one is alive, saves of the stores are gathered and made when the last
// one ends, one whole-file save per store; reads see what was written. For a run
// of writes that belong together (the first start's entries): they reach the
// disk together or not at all, with one sync instead of one each. A store that
// cannot be read is still never replaced.
class TKeyStoreBatch {
public:
  TKeyStoreBatch();
  TKeyStoreBatch(const TKeyStoreBatch &) = delete;
  TKeyStoreBatch &operator=(const TKeyStoreBatch &) = delete;
  ~TKeyStoreBatch();
  // Makes the gathered saves now (when this is the outermost batch); false when
  // one failed.
  bool Finish();

private:
  bool Finished = false;
};

// Problems of the key store in plain words, each once per process: a store that
// cannot be read or is damaged, a save that failed (a full disk named as such).
// The handler hears each problem the first time it happens, also those that
// happened before it was set; it may be called on any thread. An empty handler
// stops the notices (the problems are still kept back for the next handler).
void SetKeyStoreProblemHandler(std::function<void(const QString &)> handler);
// Test seam: forgets which problems were told, so a test sees them again.
void ResetKeyStoreProblems();

// Test seam: a store read well is kept (and read again only when its file
// changes) once the file was last changed this many seconds ago; 2 unless a
// test sets another.
void SetKeyStoreSettleSeconds(int seconds);

// Test seam: makes the setting aside of an oversized store fail as a rename the
// system refuses does; off again with false. Process-wide.
void SetKeyStoreRenameFault(bool on);

// A store file's content as every call reads it: its keys in file order, each
// with its values by name.
struct TKeyStoreKey {
  QString Name;
  QList<QPair<QString, TRegValue>> Values;
};
struct TKeyStoreContent {
  QList<TKeyStoreKey> Keys;
};

// Reads a store file's bytes; nothing when they are malformed in any way (the
// store then reads as empty and is kept aside at the next write).
std::optional<TKeyStoreContent> ParseKeyStore(const QByteArray &bytes);
// The bytes the store writes for content.
QByteArray FormatKeyStore(const TKeyStoreContent &content);
