/*
 * Maps Windows-style names onto the case-sensitive file system one component at a time, falling
 * back to a case-insensitive directory listing only where the exact spelling does not exist.
 */
#include "platform/PathResolver.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The entry of folder whose name equals name ignoring case, or an empty string.
QString FindIgnoringCase(const QString &folder, const QString &name) {
  // An empty folder means the working directory.
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // When several entries match ignoring case, the first in the listing wins.
  for (const QString &e : entries)
    if (e.compare(name, Qt::CaseInsensitive) == 0)
      return e;
  return {};
}
} // namespace

QString ResolvePath(const QString &path) {
  QString s = path;
  s.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // A path that already exists as given is returned at once, with any repeated slashes left in.
  if (s.isEmpty() || QFileInfo::exists(s))
    return s;

  const bool absolute = s.startsWith(QLatin1Char('/'));
  const bool trailing = s.endsWith(QLatin1Char('/'));
  const QStringList parts = s.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString result = absolute ? QStringLiteral("/") : QString();
  bool missing = false;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    QString part = parts[i];
    // "." and ".." are never looked up, and once one component is missing none after it is. So
    // Data\New\X.INI, with no New folder under data, gives data/New/X.INI.
    if (!missing && part != QLatin1String(".") && part != QLatin1String("..") &&
        !QFileInfo::exists(result + part)) {
      const QString found = FindIgnoringCase(result, part);
      if (found.isEmpty())
        missing = true;
      else
        part = found;
    }
    result += part;
    if (i + 1 < parts.size() || trailing)
      result += QLatin1Char('/');
  }
  return result;
}

QString FolderPart(const QString &path) {
  const qsizetype cut =
      std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  // For a\b/c the later separator wins, giving a\b/.
  return cut < 0 ? QString() : path.left(cut + 1);
}
