#include "app/Logs.h"

#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

QString LogDateTimeText(const QDateTime &moment) {
  // Written with the C library, not the toolkit's locale and calendar: the line
  // of an end forced by exit() is written after the toolkit's own objects made on
  // first use may have gone.
  const QDate d = moment.date();
  if (!d.isValid())
    return QString();
  char text[32];
  const QTime t = moment.time();
  if (t != QTime(0, 0))
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", d.day(), d.month(), d.year(),
                  t.hour(), t.minute(), t.second());
  else
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.day(), d.month(), d.year());
  return QString::fromLatin1(text);
}

bool AppendLogLine(const QString &path, const QString &line) {
  const QString real = ResolvePath(path);
  if (!QFileInfo(QFileInfo(real).path()).isDir())
    return false;
  // A log only grows, so it is appended to, not replaced (but for the one
  // rewrite that turns it to UTF-8); a line that does not fit (a full disk) is
  // taken back whole rather than left torn.
  return AppendTextLine(real, line);
}

bool LogLineAndPrint(const QString &path, const QString &line) {
  const bool logged = AppendLogLine(path, line);
  QString printed = line;
  if (!logged)
    printed += QStringLiteral(" (not in the error log: ") +
               QDir::toNativeSeparators(ResolvePath(path)) +
               QStringLiteral(" could not be written)");
  std::fprintf(stderr, "%s\n", qPrintable(printed));
  return logged;
}

QString ErrorLogPath(const QString &programFolder) {
  return ResolvePath(programFolder + QStringLiteral("DIAGNOSTICS\\QZERRLOG.TXT"));
}

QString RunLogPath(const QString &programFolder) {
  return ResolvePath(programFolder + QStringLiteral("Diagnostics\\QZRUNLOG.TXT"));
}

void AppendRunLog(const QString &programFolder, bool enabled, int checkpoint,
                  const QDateTime &now) {
  if (!enabled)
    return;
  const QString path = RunLogPath(programFolder);
  if (checkpoint != 0 && QFile::exists(path)) {
    AppendLogLine(path, QString::number(checkpoint));
    return;
  }
  WriteTextLines(path, {LogDateTimeText(now), QString(), QString::number(checkpoint)});
}

QString MissingFileMessage(const QString &fileName) {
  return QStringLiteral("Veltrano file missing! \r\r") + fileName +
         QStringLiteral("\r\rPlease re-install Veltrano.");
}

QString MissingSaxbrinFileMessage(const QString &fileName) {
  return QStringLiteral("Veltrano file missing! \r") + fileName +
         QStringLiteral("\r\rPlease re-install the Veltrano Saxbrin.");
}

QString MissingFileLogLine(const QDateTime &now, const QString &fileName) {
  return QStringLiteral("Last Program Termination: ") + LogDateTimeText(now) +
         QStringLiteral(", ") + fileName;
}

QString ExceptionBoxText(const QString &message) {
  const QString m = message.trimmed();
  return m.endsWith(QLatin1Char('.')) ? message : m + QLatin1Char('.');
}
