// Desktop entries in the freedesktop.org desktop-entry format, version 1.5.
#include "tools/Shortcuts.h"

#include "platform/Autostart.h"
#include "platform/BulkWriter.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A value of a desktop entry: its escapes for line breaks and backslashes.
QString EntryValue(const QString &text) {
  // Escapes a backslash as "\\" and a line feed as "\n", and drops carriage returns. "a\r\nb"
  // becomes "a\nb" with a literal backslash.
  QString value;
  for (const QChar c : text) {
    if (c == QLatin1Char('\\'))
      value += QStringLiteral("\\\\");
    else if (c == QLatin1Char('\n'))
      value += QStringLiteral("\\n");
    else if (c == QLatin1Char('\r'))
      continue;
    else
      value += c;
  }
  return value;
}

// The address an internet shortcut file (".url") holds, or "".
QString InternetShortcutUrl(const QFileInfo &file) {
  // Any other suffix gives "", and DesktopEntryText then falls back to a file address.
  if (file.suffix().compare(QStringLiteral("url"), Qt::CaseInsensitive) != 0)
    return {};
  QFile f(file.absoluteFilePath());
  if (!f.open(QIODevice::ReadOnly))
    return {};
  // Only the first 64 KiB are read. The first line that starts with "URL=" after trimming wins,
  // and its bytes are taken as Latin-1.
  for (const QByteArray &line : f.read(64 * 1024).split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith("URL="))
      return QString::fromLatin1(trimmed.mid(4));
  }
  return {};
}

QString DataHome() {
  const QString data = qEnvironmentVariable("XDG_DATA_HOME");
  // An unset or empty variable falls back to "~/.local/share".
  return data.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : data;
}

QString LinkPathFor(int Location, const QString &Subfolder, const QString &FileName) {
  // Location 4 takes Subfolder as the whole folder. Any other location appends Subfolder to its
  // own folder, and an unknown location gives "", so nothing is written.
  const QString folder = Location == 4 ? Subfolder : ShortcutLocationFolder(Location);
  if (folder.isEmpty())
    return {};
  QString path = folder;
  if (!Subfolder.isEmpty() && Location != 4)
    path += QLatin1Char('/') + Subfolder;
  return QDir::cleanPath(path + QLatin1Char('/') + FileName);
}

void WriteEntry(const QString &Target, int Location, const QString &Subfolder, const QString &Name,
                const QString &Description, const QString &Arguments, const QString &WorkingFolder,
                QString *LinkPath) {
  if (LinkPath)
    LinkPath->clear();
  // Only the last path component of Name is kept, so "a/b" writes "b.desktop".
  const QString name = QFileInfo(Name).fileName();
  const QString path = LinkPathFor(Location, Subfolder, name + QStringLiteral(".desktop"));
  // The folder must already exist. It is never created, and a missing one writes nothing.
  if (path.isEmpty() || name.isEmpty() || !QFileInfo(QFileInfo(path).path()).isDir())
    return;
  // A start's shortcuts are synced with the start's other files.
  if (!WriteFileSyncedWithStart(
          path, DesktopEntryText(Target, name, Description, Arguments, WorkingFolder)))
    return;
  // Desktops start only the entries marked executable.
  QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
  // LinkPath is cleared first and set only when the file was written.
  if (LinkPath)
    *LinkPath = path;
}

} // namespace

// Location 0 is the desktop and 3 the user's applications folder. Every other value gives "".
QString ShortcutLocationFolder(int Location) {
  switch (Location) {
  case 0: {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // With no desktop folder the home folder stands in; entries do not go there.
    if (desktop.isEmpty() || QDir(desktop) == QDir::home() || !QFileInfo(desktop).isDir())
      return {};
    return desktop;
  }
  case 3:
    return DataHome() + QStringLiteral("/applications");
  default:
    return {};
  }
}

QByteArray DesktopEntryText(const QString &Target, const QString &Name, const QString &Description,
                            const QString &Arguments, const QString &WorkingFolder) {
  const QFileInfo target(Target);
  // An executable file becomes an Application entry with Exec and Path. Anything else becomes a
  // Link entry with a URL.
  const bool program = target.isFile() && target.isExecutable();
  QString text = QStringLiteral("[Desktop Entry]\nVersion=1.5\n");
  text += program ? QStringLiteral("Type=Application\n") : QStringLiteral("Type=Link\n");
  text += QStringLiteral("Name=") + EntryValue(Name) + QLatin1Char('\n');
  if (!Description.isEmpty())
    text += QStringLiteral("Comment=") + EntryValue(Description) + QLatin1Char('\n');
  if (program) {
    QString exec = DesktopExecArgument(target.absoluteFilePath());
    // The arguments are split like a command line, and each is quoted on its own.
    for (const QString &argument : QProcess::splitCommand(Arguments))
      exec += QLatin1Char(' ') + DesktopExecArgument(argument);
    text += QStringLiteral("Exec=") + exec + QLatin1Char('\n');
    // With no working folder given, the target's own folder is used.
    const QString folder = WorkingFolder.isEmpty() ? target.absolutePath() : WorkingFolder;
    text += QStringLiteral("Path=") + EntryValue(folder) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
  } else {
    // A ".url" file gives its stored address. Any other target gives its own file address, fully
    // encoded.
    QString url = InternetShortcutUrl(target);
    if (url.isEmpty())
      url = QUrl::fromLocalFile(target.absoluteFilePath()).toString(QUrl::FullyEncoded);
    text += QStringLiteral("URL=") + EntryValue(url) + QLatin1Char('\n');
  }
  return text.toUtf8();
}

void ShellLinkCreate(const QString &Target, int Location, const QString &Subfolder) {
  // The name is the file name up to its last dot: "/x/tool.sh" gives "tool.desktop".
  WriteEntry(Target, Location, Subfolder, QFileInfo(Target).completeBaseName(), {}, {}, {},
             nullptr);
}

void ShellLinkCreateNamed(const QString &Target, int Location, const QString &Subfolder,
                          const QString &Name) {
  WriteEntry(Target, Location, Subfolder, Name, {}, {}, {}, nullptr);
}

void ShellLinkCreateWithDetails(const QString &Target, int Location, const QString &Subfolder,
                                QString &LinkPath, const QString &Name, const QString &Description,
                                const QString &Arguments, const QString &WorkingFolder) {
  WriteEntry(Target, Location, Subfolder, Name, Description, Arguments, WorkingFolder, &LinkPath);
}

void CommonProgramsFolder(QString &Folder) {
  Folder = ShortcutLocationFolder(3);
}

void CommonDesktopFolder(QString &Folder) {
  Folder = ShortcutLocationFolder(0);
}

// Returns false for an empty or missing path. True means the item went into the real trash.
bool DeleteToRecycleBin(const QString &Path) {
  if (Path.isEmpty() || !QFileInfo::exists(Path))
    return false;
  const QString source = QFileInfo(Path).absoluteFilePath();
  // The toolkit makes the user's trash only inside an existing data folder; without
  // one it files the item under the current folder ("files/", "info/") and still
  // reports success. A fresh account may have no data folder yet.
  QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  QString inTrash;
  if (!QFile::moveToTrash(source, &inTrash))
    return false;
  // An absolute path means the trash was the user's own.
  if (QFileInfo(inTrash).isAbsolute())
    return true;
  // Filed under the current folder after all: put it back where it was and say so.
  const QFileInfo filed(inTrash);
  const QString absolute = filed.absoluteFilePath();
  // "top" is the folder that holds "files" and "info". Each rmdir removes only an empty folder, so
  // anything else filed there stays.
  const QDir top = QFileInfo(filed.absolutePath()).dir();
  QFile::remove(top.filePath("info/" + filed.fileName() + ".trashinfo"));
  QDir(top).rmdir("info");
  QDir().rename(absolute, source);
  QDir(top).rmdir("files");
  return false;
}
