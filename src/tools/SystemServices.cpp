#include "tools/SystemServices.h"

#include "platform/AtomicFile.h"
#include "platform/BulkWriter.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool CopyOneFile(const QString &from, const QString &to, TBulkWriter *set) {
  if (set)
    return set->Copy(from, to);
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly))
    return false;
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError)
    return false;
  return WriteFileAtomically(to, bytes);
}

bool CopyFolder(const QString &from, const QString &to, TBulkWriter *set) {
  if (!QDir().mkpath(to))
    return false;
  bool ok = true;
  const QDir source(from);
  for (const QFileInfo &entry :
       source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    const QString target = to + QLatin1Char('/') + entry.fileName();
    if (entry.isDir())
      ok = CopyFolder(entry.filePath(), target, set) && ok;
    else
      ok = CopyOneFile(entry.filePath(), target, set) && ok;
  }
  return ok;
}

} // namespace

bool CopyFilesToFolder(const QString &Source, const QString &Destination, TBulkWriter *set) {
  const QString destination = ResolvePath(Destination);
  if (!QFileInfo(destination).isDir())
    return false;
  const QString source = ResolvePath(Source);
  const QFileInfo sourceInfo(source);
  if (sourceInfo.isDir())
    return CopyFolder(source, QDir(destination).filePath(sourceInfo.fileName()), set);

  const QString pattern = sourceInfo.fileName();
  if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?'))) {
    if (!sourceInfo.isFile())
      return false;
    return CopyOneFile(source, QDir(destination).filePath(pattern), set);
  }
  const QDir folder(sourceInfo.path());
  if (!folder.exists())
    return false;
  const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                 QRegularExpression::CaseInsensitiveOption);
  bool ok = true;
  for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
    if (match.match(entry.fileName()).hasMatch())
      ok = CopyOneFile(entry.filePath(), QDir(destination).filePath(entry.fileName()), set) && ok;
  }
  return ok;
}

namespace {
const QString kAutorunPolicyKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer");
const QString kAutorunPolicyValue = QStringLiteral("NoDriveTypeAutoRun");

// The policy's bits (a missing value counts as 0).
quint32 AutorunPolicyBits() {
  const TKeyStore user(TRegRoot::CurrentUser);
  const auto value = user.ReadValue(kAutorunPolicyKey, kAutorunPolicyValue);
  quint32 bits = 0;
  if (value) {
    if (value->Type == TRegType::DWord)
      bits = value->Number;
    else if (value->Type == TRegType::Binary)
      for (int i = 0; i < qMin(4, int(value->Data.size())); ++i)
        bits |= quint32(static_cast<quint8>(value->Data.at(i))) << (8 * i);
  }
  return bits;
}
} // namespace

bool CdAutorunEnabled() { return (AutorunPolicyBits() & 0x20) == 0; }

bool SetCdAutorun(bool on) {
  quint32 bits = AutorunPolicyBits();
  bits = on ? (bits & ~quint32(0x20)) : (bits | 0x20);
  QByteArray data(4, '\0');
  for (int i = 0; i < 4; ++i)
    data[i] = char((bits >> (8 * i)) & 0xFF);
  return TKeyStore(TRegRoot::CurrentUser).WriteBinary(kAutorunPolicyKey, kAutorunPolicyValue, data);
}

bool ChangeDisplayMode(int, int, int) {
  return false;
}

QString WindowsDirectory(const QString &ProgramFolder) {
  return WindowsFolder(ProgramFolder);
}

QString UptimeText(qint64 Milliseconds) {
  const qint64 ms = Milliseconds < 0 ? 0 : Milliseconds;
  const qint64 days = ms / 86400000;
  const qint64 hours = ms % 86400000 / 3600000;
  const qint64 minutes = ms % 3600000 / 60000;
  QString text = QStringLiteral("Uptime: ");
  if (days)
    text +=
        QString::number(days) + (days == 1 ? QStringLiteral(" Day ") : QStringLiteral(" Days "));
  if (hours)
    text += QString::number(hours) +
            (hours == 1 ? QStringLiteral(" Hour ") : QStringLiteral(" Hours "));
  text +=
      QString::number(minutes) + (minutes == 1 ? QStringLiteral(" Min") : QStringLiteral(" Mins"));
  return text;
}

QString UptimeText() {
  QFile file(QStringLiteral("/proc/uptime"));
  double seconds = 0;
  if (file.open(QIODevice::ReadOnly)) {
    bool ok = false;
    seconds =
        QString::fromLatin1(file.readAll().left(64)).section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    if (!ok || !(seconds >= 0))
      seconds = 0;
  }
  return UptimeText(qint64(seconds * 1000.0));
}

QString AvailablePhysicalMemoryText(qint64 Bytes) {
  return QStringLiteral("%1").arg(double(Bytes) / 1048576.0, 5, 'f', 2, QLatin1Char(' '));
}

QString AvailablePhysicalMemoryMB() {
  QFile file(QStringLiteral("/proc/meminfo"));
  qint64 kilobytes = 0;
  // The system's files report a size of 0: they are read whole, line by line.
  if (file.open(QIODevice::ReadOnly)) {
    const QList<QByteArray> lines = file.readAll().left(65536).split('\n');
    for (const QByteArray &text : lines)
      if (text.startsWith("MemAvailable:")) {
        kilobytes = text.mid(13).trimmed().split(' ').value(0).toLongLong();
        break;
      }
  }
  return AvailablePhysicalMemoryText(kilobytes * 1024);
}

bool ScreenSaverActive() {
  return true;
}
