// Desktop entries in the freedesktop.org desktop-entry format, in the autostart
// folders the freedesktop.org desktops read at login.
#include "tools/AutorunEntries.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <array>

namespace {

// No real entry comes near this; a larger file is not read.
constexpr qint64 kMaxEntryBytes = 256 * 1024;

// The machine keys are read under HKEY_LOCAL_MACHINE in this order, which sets the order of their
// rows; the user keys below are listed in a different order.
constexpr std::array<const char *, 5> kMachineRunKeys = {
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx",
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunServices",
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunServicesOnce"};
constexpr std::array<const char *, 5> kUserRunKeys = {
    "Software\\Microsoft\\Windows\\CurrentVersion\\Run",
    "Software\\Microsoft\\Windows\\CurrentVersion\\RunServices",
    "Software\\Microsoft\\Windows\\CurrentVersion\\RunServicesOnce",
    "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
    "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx"};

// AutorunRoot compares a name only with kMachine, so any other name, kUser included, maps to the
// current user's root.
const QString kMachine = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString kUser = QStringLiteral("HKEY_CURRENT_USER");

// Undoes a backslash before s, n, t, r or another backslash. Any other pair is kept as both
// characters, and a lone backslash at the very end is kept too: "a\sb" becomes "a b", while "\x"
// stays "\x".
QString UnescapeValue(const QString &value) {
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c != QLatin1Char('\\') || i + 1 == value.size()) {
      out += c;
      continue;
    }
    const QChar next = value[++i];
    switch (next.unicode()) {
    case 's':
      out += QLatin1Char(' ');
      break;
    case 'n':
      out += QLatin1Char('\n');
      break;
    case 't':
      out += QLatin1Char('\t');
      break;
    case 'r':
      out += QLatin1Char('\r');
      break;
    case '\\':
      out += QLatin1Char('\\');
      break;
    default:
      out += QLatin1Char('\\');
      out += next;
      break;
    }
  }
  return out;
}

// The row and the entry of a table that has 50 slots: rows beyond them are
// listed without an entry, so they can never be removed by mistake.
void AddRow(TAutorunList &list, TAutorunRow row, const TAutorunEntry *entry) {
  // Entries are numbered in the order they are added. For example, the 51st row that has an entry
  // is still listed but gets Entry -1, so it has no check box and Save never touches it.
  if (entry && static_cast<int>(list.Entries.size()) < kAutorunSlots) {
    row.Entry = static_cast<int>(list.Entries.size());
    list.Entries.push_back(*entry);
  }
  list.Rows.push_back(std::move(row));
}

// A missing key lists nothing, and values that cannot be read as strings or whose shown text is
// empty are skipped. The icon name is the program's base name: "/usr/bin/foo --x" gives "foo".
void ListRegistryAutoruns(TAutorunList &list, const QString &rootName, const QString &key) {
  const TKeyStore store(AutorunRoot(rootName));
  if (!store.KeyExists(key))
    return;
  for (const QString &name : store.ValueNames(key)) {
    const auto value = store.ReadString(key, name);
    if (!value)
      continue;
    const QString text = AutorunCommandText(*value);
    if (text.isEmpty())
      continue;
    TAutorunRow row{name, text, rootName, QFileInfo(ExecProgram(text)).completeBaseName()};
    const TAutorunEntry entry{rootName, key, name, text, QString(), true, true};
    AddRow(list, std::move(row), &entry);
  }
}

// Keeps a lone "/" as it is, because only sizes above 1 are trimmed.
QString FolderWithoutSlash(QString folder) {
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
    folder.chop(1);
  return folder;
}

void ListStartupFolder(TAutorunList &list, const QString &folder, const QString &locale,
                       const QSet<QString> &skip, QSet<QString> *seen) {
  if (folder.isEmpty())
    return;
  const QDir dir(folder);
  // Files come sorted by name, so rows within one folder follow file-name order.
  for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name)) {
    if (skip.contains(file.fileName()))
      continue;
    // A name is recorded as seen before the Hidden test, so a hidden system entry still masks
    // files of the same name in later folders.
    if (seen)
      seen->insert(file.fileName());
    TDesktopEntry entry;
    QFile f(file.absoluteFilePath());
    // An oversized or unreadable file leaves the entry invalid. It is still listed, captioned with
    // its base name, because only a valid entry can be hidden.
    if (file.size() <= kMaxEntryBytes && f.open(QIODevice::ReadOnly))
      entry = ParseDesktopEntry(f.readAll(), locale);
    if (entry.Valid && entry.Hidden)
      continue;
    const QString caption =
        entry.Valid && !entry.Name.isEmpty() ? entry.Name : file.completeBaseName();
    const QString target = ResolveShortcutTarget(file.absoluteFilePath());
    TAutorunRow row{caption, target, FolderWithoutSlash(folder), entry.Icon};
    // For a folder entry the record's Name holds the resolved target, its Command holds the entry
    // file's path and its DisplayName holds the caption.
    const TAutorunEntry record{QString(), QString(), target, file.absoluteFilePath(),
                               caption,   false,     true};
    AddRow(list, std::move(row), &record);
  }
}

void ListSingleAutorunValue(TAutorunList &list, const QString &rootName, const QString &key,
                            const QString &name) {
  const auto value = TKeyStore(AutorunRoot(rootName)).ReadString(key, name);
  if (!value || value->isEmpty())
    return;
  // The key's own leading separator joins it to the root.
  const QString path = rootName +
                       (key.startsWith(QLatin1Char('\\')) ? QString() : QStringLiteral("\\")) +
                       key + QLatin1Char('\\') + name;
  // The row's caption is the value's own text, and passing no entry gives it Entry -1.
  AddRow(list, {*value, path, QString(), QString()}, nullptr);
}

} // namespace

QString AutorunCommandText(const QString &Value) {
  // For example, "\"C:\a b\x.exe\" -y" gives "C:\a b\x.exe -y". With no closing quote only the
  // leading quote is dropped.
  if (Value.startsWith(QLatin1Char('"'))) {
    const qsizetype close = Value.indexOf(QLatin1Char('"'), 1);
    if (close < 0)
      return Value.mid(1);
    return Value.mid(1, close - 1) + Value.mid(close + 1);
  }
  // True only when the first quote is also the last character. For an empty string, indexOf gives
  // -1 and size - 1 is also -1, which is why emptiness is tested as well.
  if (Value.indexOf(QLatin1Char('"')) == Value.size() - 1 && !Value.isEmpty())
    return Value.left(Value.size() - 1);
  return Value;
}

TDesktopEntry ParseDesktopEntry(const QByteArray &Bytes, const QString &Locale) {
  TDesktopEntry entry;
  // Only the first kMaxEntryBytes bytes are decoded, and the language is the part before "_":
  // "en_GB" gives "en".
  const QString text = QString::fromUtf8(Bytes.left(kMaxEntryBytes));
  const QString language = Locale.section(QLatin1Char('_'), 0, 0);
  bool inGroup = false;
  int nameRank = 0; // 3 Name[ll_CC], 2 Name[ll], 1 Name
  for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
      continue;
    if (line.startsWith(QLatin1Char('['))) {
      // Lines count only inside a "[Desktop Entry]" group, and another occurrence of that group
      // further on is read as well. Valid stays true once any such group has been seen.
      inGroup = line == QLatin1String("[Desktop Entry]");
      entry.Valid = entry.Valid || inGroup;
      continue;
    }
    if (!inGroup)
      continue;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // A line with no "=", or one that begins with "=", has no key and is skipped.
    if (equals <= 0)
      continue;
    QStringView key = line.left(equals).trimmed();
    const QString value = UnescapeValue(line.mid(equals + 1).trimmed().toString());
    QStringView locale;
    if (key.endsWith(QLatin1Char(']'))) {
      const qsizetype open = key.indexOf(QLatin1Char('['));
      if (open <= 0)
        continue;
      // For "Name[en_GB]", open is 4, so the locale is mid(5, 11 − 4 − 2) = "en_GB" and the key
      // becomes "Name". A key that ends in "]" without a "[" after its first character is skipped.
      locale = key.mid(open + 1, key.size() - open - 2);
      key = key.left(open);
    }
    if (key == QLatin1String("Name")) {
      const int rank = locale.isEmpty()                              ? 1
                       : (locale == Locale)                          ? 3
                       : (!language.isEmpty() && locale == language) ? 2
                                                                     : 0;
      // Because only a higher rank replaces the name, the first of equal-ranked lines wins and a
      // foreign locale (rank 0) never wins. With an empty Locale, only a plain Name can count.
      if (rank > nameRank) {
        entry.Name = value;
        nameRank = rank;
      }
      continue;
    }
    // Localised forms of every key other than Name are ignored.
    if (!locale.isEmpty())
      continue;
    if (key == QLatin1String("Type"))
      entry.Type = value;
    else if (key == QLatin1String("Exec"))
      entry.Exec = value;
    else if (key == QLatin1String("URL"))
      entry.Url = value;
    else if (key == QLatin1String("Icon"))
      entry.Icon = value;
    else if (key == QLatin1String("Hidden"))
      entry.Hidden = value == QLatin1String("true");
    else if (key == QLatin1String("TryExec"))
      entry.TryExec = value;
    else if (key == QLatin1String("Terminal"))
      entry.Terminal = value == QLatin1String("true");
    else if (key == QLatin1String("Categories"))
      entry.Categories = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    else if (key == QLatin1String("MimeType"))
      entry.MimeTypes = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  }
  return entry;
}

QString ExecProgram(const QString &Exec) {
  const QString exec = Exec.trimmed();
  QString program;
  if (exec.startsWith(QLatin1Char('"'))) {
    // Inside quotes a backslash keeps the character after it, and the closing quote ends the
    // program. An unclosed quote takes the rest of the line: "\"/opt/my app/run\" --x" gives
    // "/opt/my app/run".
    for (qsizetype i = 1; i < exec.size(); ++i) {
      const QChar c = exec[i];
      if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
        program += exec[++i];
        continue;
      }
      if (c == QLatin1Char('"'))
        return program;
      program += c;
    }
    return program;
  }
  // Without quotes the program runs up to the first space only.
  const qsizetype space = exec.indexOf(QLatin1Char(' '));
  return space < 0 ? exec : exec.left(space);
}

QString ResolveShortcutTarget(const QString &File) {
  const QString unknown = QStringLiteral("????");
  QFile file(File);
  if (QFileInfo(File).size() > kMaxEntryBytes || !file.open(QIODevice::ReadOnly))
    return unknown;
  // No locale is passed because only Type, Exec and URL are read here.
  const TDesktopEntry entry = ParseDesktopEntry(file.readAll(), QString());
  if (!entry.Valid)
    return unknown;
  // A Link entry opens its URL, while every other type, an empty one included, is resolved through
  // its Exec line.
  QString target = entry.Type == QLatin1String("Link") ? entry.Url : ExecProgram(entry.Exec);
  return target.isEmpty() ? unknown : target;
}

QString UserStartupFolder() {
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config.isEmpty())
    config = QDir::homePath() + QStringLiteral("/.config");
  // For example, XDG_CONFIG_HOME set to "/home/u/.config/" gives "/home/u/.config/autostart/"; the
  // result always ends in "/".
  return FolderWithoutSlash(config) + QStringLiteral("/autostart/");
}

QStringList CommonStartupFolders() {
  QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
  if (dirs.isEmpty())
    dirs = QStringLiteral("/etc/xdg");
  QStringList folders;
  // Empty parts are skipped, so a variable that holds only ":" gives an empty list, and
  // CommonStartupFolder then returns an empty string.
  for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
    folders << FolderWithoutSlash(dir) + QStringLiteral("/autostart/");
  return folders;
}

QString CommonStartupFolder() {
  return CommonStartupFolders().value(0);
}

TAutorunList ReadAutorunEntries(const QString &Locale) {
  TAutorunList list;
  for (const char *key : kMachineRunKeys)
    ListRegistryAutoruns(list, kMachine, QString::fromLatin1(key));
  for (const char *key : kUserRunKeys)
    ListRegistryAutoruns(list, kUser, QString::fromLatin1(key));
  // The user's folder overrides a system entry of the same file name, and an
  // earlier system folder a later one.
  QSet<QString> userNames;
  const QString user = UserStartupFolder();
  // The user's file names are collected before any system folder is read, even though the user's
  // folder is listed after them.
  for (const QString &name : QDir(user).entryList(QDir::Files))
    userNames.insert(name);
  QSet<QString> systemSeen;
  for (const QString &folder : CommonStartupFolders()) {
    // Each system folder skips both the user's names and the names of earlier system folders, so
    // the first folder that holds a name wins.
    QSet<QString> skip = userNames;
    skip.unite(systemSeen);
    ListStartupFolder(list, folder, Locale, skip, &systemSeen);
  }
  // The user's own folder is listed in full, with nothing skipped and nothing recorded as seen.
  ListStartupFolder(list, user, Locale, {}, nullptr);
  // The leading backslash here is the separator that ListSingleAutorunValue relies on to join the
  // key to the root.
  const QString windows =
      QStringLiteral("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Windows");
  ListSingleAutorunValue(list, kMachine, windows, QStringLiteral("Load"));
  const QString userWindows =
      QStringLiteral("\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows");
  ListSingleAutorunValue(list, kUser, userWindows, QStringLiteral("Load"));
  ListSingleAutorunValue(list, kUser, userWindows, QStringLiteral("Run"));
  return list;
}

int AutorunListHeight(int Rows) {
  // The two cases meet at 15 rows, since 17 × 15 + 23 = 278.
  return Rows > 15 ? 278 : 17 * Rows + 23;
}

TRegRoot AutorunRoot(const QString &RootName) {
  return RootName == kMachine ? TRegRoot::LocalMachine : TRegRoot::CurrentUser;
}

bool RemoveAutorunValue(const QString &RootName, const QString &Key, const QString &Name) {
  TKeyStore store(AutorunRoot(RootName));
  // Reading first means an absent value returns false without attempting a delete.
  if (!store.ReadValue(Key, Name))
    return false;
  return store.DeleteValue(Key, Name);
}

bool RemoveStartupEntry(const TAutorunEntry &Entry, const QString &UserFolder) {
  const QFileInfo file(Entry.Command);
  // Only an entry file that sits in the user's own folder is deleted outright.
  if (QDir(file.absolutePath()) == QDir(UserFolder))
    return QFile::remove(file.absoluteFilePath());
  // A system-wide entry is the system's file: the user's entry of the same name
  // with Hidden=true stops it for this user only.
  if (!QDir().mkpath(UserFolder))
    return false;
  // Newlines in the name become spaces so that the name stays on its single Name= line of the file
  // being written.
  const QByteArray hidden =
      "[Desktop Entry]\nType=Application\nName=" + Entry.DisplayName.toUtf8().replace('\n', ' ') +
      "\nHidden=true\n";
  // The hiding file takes the system entry's file name, which is the name the listing and the
  // desktop match on.
  return WriteFileAtomically(QDir(UserFolder).filePath(file.fileName()), hidden);
}
