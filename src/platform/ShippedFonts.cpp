#include "platform/ShippedFonts.h"

#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void RegisterShippedFonts(const QString &fontsFolder) {
  // A font file registers once per process, however often a window is created.
  static QStringList registered;
  // Without a subdirectory flag the iterator lists only this folder's own files, not nested ones.
  QDirIterator it(fontsFolder, QDir::Files);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString suffix = QFileInfo(file).suffix().toLower();
    const bool font = suffix == QStringLiteral("ttf") || suffix == QStringLiteral("otf") ||
                      suffix == QStringLiteral("fon");
    if (font && !registered.contains(file)) {
      QFontDatabase::addApplicationFont(file);
      // The path is recorded whatever addApplicationFont returned, so a file is tried once per
      // process.
      registered.append(file);
    }
  }
  for (const auto &[family, standIn] :
       ReadFontSubstitutions(QDir(fontsFolder).filePath(QStringLiteral("substitutions.txt"))))
    QFont::insertSubstitution(family, standIn);
}

QList<QPair<QString, QString>> ReadFontSubstitutions(const QString &file) {
  QFile in(ResolvePath(file));
  // A table is a few lines; anything far larger is not one.
  if (!in.open(QIODevice::ReadOnly) || in.size() > kFontSubstitutionsMaxSize)
    return {};
  return ParseFontSubstitutions(in.readAll());
}

QList<QPair<QString, QString>> ParseFontSubstitutions(const QByteArray &bytes) {
  QList<QPair<QString, QString>> result;
  if (bytes.size() > kFontSubstitutionsMaxSize)
    return result;
  const QString text = Cp1252Decode(bytes);
  for (QString line : text.split(QLatin1Char('\n'))) {
    // Trimming also drops the '\r' left by CR LF line ends, since lines are split on '\n' alone.
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
      continue;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Skips lines with no '=' (-1) and lines that begin with one (0, an empty family), e.g.
    // "=Arial".
    if (eq <= 0)
      continue;
    const QString family = line.left(eq).trimmed();
    const QString standIn = line.mid(eq + 1).trimmed();
    if (!family.isEmpty() && !standIn.isEmpty())
      result.append({family, standIn});
  }
  return result;
}
