/*
 * Gathers the program's file copying and system facts: copies of single files, wildcard sets and
 * whole folders, optionally through a TBulkWriter; an autorun policy bit kept in the key store;
 * and memory, uptime, processor, time-zone, device and drive facts read from /proc, Qt and the
 * mounted volumes. Each fact taken from a /proc file has one overload that parses given text and
 * one that reads the file through SystemFileText and passes it on.
 */
#include "tools/SystemServices.h"

#include "platform/AtomicFile.h"
#include "platform/BulkWriter.h"
#include "platform/Clock.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QInputDevice>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Without a TBulkWriter the whole file is read into memory and written through
// WriteFileAtomically; a read error returns false before anything is written.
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

// The destination must already be a folder and is not created. A folder source lands as a
// subfolder of the same name: copying .../QZ 2008 URLs into F gives F/QZ 2008 URLs.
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
  // The wildcard must cover the whole file name, ignoring case, so *.url matches A.URL but not
  // A.url.bak; only files of that one folder are tried, and no match at all still returns true.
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
  // A DWORD value is taken as is, a binary one as up to four little-endian bytes (0x20, 0x01 give
  // 0x0120), any other type as 0.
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

bool CdAutorunEnabled() {
  // Autorun counts as on while bit 0x20 of the policy is clear.
  return (AutorunPolicyBits() & 0x20) == 0;
}

bool SetCdAutorun(bool on) {
  quint32 bits = AutorunPolicyBits();
  // Only 0x20 changes and the other bits are kept; the value is written back as four little-endian
  // binary bytes even if it was a DWORD, so 0x91 turned off is written as B1 00 00 00.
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
  // Days and hours appear only when nonzero, minutes always, and seconds are dropped: 90061000 ms
  // gives "Uptime: 1 Day 1 Hour 1 Min", and 0 gives "Uptime: 0 Mins".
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
  return UptimeText(UptimeMilliseconds());
}

QString AvailablePhysicalMemoryText(qint64 Bytes) {
  // 524288 bytes gives " 0.50", padded with spaces to at least five characters.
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
        // Skips the 13 characters of "MemAvailable:" and keeps the first number, in kilobytes; no
        // file or no line leaves 0, shown as " 0.00".
        kilobytes = text.mid(13).trimmed().split(' ').value(0).toLongLong();
        break;
      }
  }
  return AvailablePhysicalMemoryText(kilobytes * 1024);
}

bool ScreenSaverActive() {
  const auto value =
      TKeyStore(TRegRoot::CurrentUser)
          .ReadString(QString::fromLatin1(kScreenSaverKey), QString::fromLatin1(kScreenSaverValue));
  // A missing value counts as active; only a value of exactly 0 after trimming counts as off.
  return !value || value->trimmed() != QLatin1String("0");
}

namespace {

// A system file read whole (its reported size is 0), at most 1 MiB.
QString SystemFileText(const char *path) {
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  // A file that cannot be opened gives empty text, which each parser turns into its empty result.
  return QString::fromLatin1(file.read(1 << 20));
}

// The value of the first "key : value" line of a /proc file's text, or nothing.
std::optional<QString> ProcValue(const QString &text, const QString &key) {
  // Each line is split at its first colon and the trimmed key compared exactly and with case, so
  // "model" does not match a "model name" line; in /proc/cpuinfo, which repeats its keys per
  // processor, the first processor's value wins.
  for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
      continue;
    if (line.left(colon).trimmed() == key)
      return line.mid(colon + 1).trimmed().toString();
  }
  return std::nullopt;
}

} // namespace

QString TotalPhysicalMemoryMB(const QString &Meminfo) {
  const auto total = ProcValue(Meminfo, QStringLiteral("MemTotal"));
  if (!total)
    return {};
  bool ok = false;
  const qint64 kilobytes = total->section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
  if (!ok || kilobytes < 0 || kilobytes > (qint64(1) << 50))
    return {};
  // Adds 655360 bytes before rounding to the nearest MiB: 1024 kB gives (1048576 + 655360) /
  // 1048576 = 1.625, returned as "2".
  const long double megabytes = (static_cast<long double>(kilobytes) * 1024 + 655360) / 1048576;
  return QString::number(qint64(std::nearbyint(megabytes)));
}

QString TotalPhysicalMemoryMB() {
  return TotalPhysicalMemoryMB(SystemFileText("/proc/meminfo"));
}

qint64 UptimeMilliseconds(const QString &ProcUptime) {
  bool ok = false;
  // "12345.67 54321.00" gives 12345670 ms; the test !(seconds >= 0) also rejects NaN, so
  // unreadable, negative or over-1e12 input gives 0.
  const double seconds = ProcUptime.trimmed().section(QLatin1Char(' '), 0, 0).toDouble(&ok);
  if (!ok || !(seconds >= 0) || seconds > 1e12)
    return 0;
  return qint64(seconds * 1000.0);
}

qint64 UptimeMilliseconds() {
  return UptimeMilliseconds(SystemFileText("/proc/uptime"));
}

double UptimeDays(qint64 Milliseconds) {
  const qint64 ms = Milliseconds < 0 ? 0 : Milliseconds;
  const qint64 days = ms / 86400000;
  const qint64 hours = ms % 86400000 / 3600000;
  const qint64 minutes = ms % 3600000 / 60000;
  // Counts to the minute like UptimeText: 90061000 ms gives 1 + (1 + 1/60) / 24 ≈ 1.0424 days.
  return double(days) + (double(hours) + double(minutes) / 60.0) / 24.0;
}

double UptimeDays() {
  return UptimeDays(UptimeMilliseconds());
}

QString ProcessorName(const QString &Cpuinfo) {
  return ProcValue(Cpuinfo, QStringLiteral("model name")).value_or(QString());
}

QString ProcessorName() {
  return ProcessorName(SystemFileText("/proc/cpuinfo"));
}

QString ProcessorIdentifier(const QString &Cpuinfo, const QString &Architecture) {
  const auto family = ProcValue(Cpuinfo, QStringLiteral("cpu family"));
  const auto model = ProcValue(Cpuinfo, QStringLiteral("model"));
  const auto stepping = ProcValue(Cpuinfo, QStringLiteral("stepping"));
  // x86-style fields are tried before ARM ones; any one of a group is enough, and missing ones
  // stay empty: family 6, model 158, stepping 10 on x86_64 gives "x86_64 Family 6 Model 158
  // Stepping 10".
  if (family || model || stepping)
    return QStringLiteral("%1 Family %2 Model %3 Stepping %4")
        .arg(Architecture, family.value_or(QString()), model.value_or(QString()),
             stepping.value_or(QString()));
  const auto armArchitecture = ProcValue(Cpuinfo, QStringLiteral("CPU architecture"));
  const auto part = ProcValue(Cpuinfo, QStringLiteral("CPU part"));
  const auto revision = ProcValue(Cpuinfo, QStringLiteral("CPU revision"));
  if (armArchitecture || part || revision)
    return QStringLiteral("%1 Family %2 Model %3 Stepping %4")
        .arg(Architecture, armArchitecture.value_or(QString()), part.value_or(QString()),
             revision.value_or(QString()));
  return {};
}

QString ProcessorIdentifier() {
  return ProcessorIdentifier(SystemFileText("/proc/cpuinfo"), QSysInfo::currentCpuArchitecture());
}

QString TempDirectory() {
  return QDir::tempPath() + QLatin1Char('/');
}

double WindowsUtcOffsetHours(const QTimeZone &Zone, const QDateTime &At) {
  if (!Zone.isValid())
    return 0;
  // The standard-time offset, ignoring daylight saving: 19800 s gives 5.5 hours; an invalid zone
  // gives 0.
  return Zone.standardTimeOffset(At) / 3600.0;
}

double WindowsUtcOffsetHours() {
  return WindowsUtcOffsetHours(QTimeZone::systemTimeZone(), CurrentClock().Now());
}

bool SoundCardPresent() {
  return SoundOutputPresent();
}

bool MousePresent() {
  for (const QInputDevice *device : QInputDevice::devices())
    if (device->type() == QInputDevice::DeviceType::Mouse ||
        device->type() == QInputDevice::DeviceType::TouchPad)
      return true;
  return false;
}

bool InternetExplorerVersion(QString &Version) {
  Version.clear();
  return false;
}

void SetLockKeyState(int, int) {}

bool IsTaskbarAutoHide() {
  return false;
}

std::vector<TFixedDrive> FixedDrives() {
  static const QStringList kNotDrives = {QStringLiteral("squashfs"), QStringLiteral("nfs"),
                                         QStringLiteral("nfs4"),     QStringLiteral("cifs"),
                                         QStringLiteral("smbfs"),    QStringLiteral("iso9660"),
                                         QStringLiteral("udf")};
  std::vector<TFixedDrive> drives;
  // Keeps only ready volumes with a size on a /dev device, leaving out loop devices and the file
  // systems listed above.
  for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady() || volume.bytesTotal() <= 0)
      continue;
    if (!volume.device().startsWith("/dev/") || volume.device().startsWith("/dev/loop") ||
        kNotDrives.contains(QString::fromLatin1(volume.fileSystemType())))
      continue;
    drives.push_back({volume.rootPath(), volume.bytesAvailable(), volume.bytesTotal()});
  }
  return drives;
}

QStringList FixedDriveLines(const std::vector<TFixedDrive> &Drives, std::array<int, 26> &Usage) {
  // Every slot starts at 128 and only slots with a line get a percentage, slot i going with line
  // i; at most 26 drives are listed, and drives with no total take no slot.
  Usage.fill(128);
  QStringList lines;
  const QLocale locale = QLocale::system();
  const auto grouped = [&locale](qint64 bytes) {
    return locale.toString(bytes).rightJustified(12, QLatin1Char(' '));
  };
  for (const TFixedDrive &drive : Drives) {
    if (lines.size() == int(Usage.size()))
      break;
    if (drive.Total <= 0)
      continue;
    // Free is clamped into 0..Total before the used share is rounded: Total 1000 and Free 333 give
    // 66.7, so Used 67% and Free 33%.
    const qint64 free = std::clamp(drive.Free, qint64(0), drive.Total);
    const int used = int(std::nearbyint(double(drive.Total - free) / double(drive.Total) * 100.0));
    Usage[std::size_t(lines.size())] = used;
    lines << drive.Root + QStringLiteral(", Free Space: ") + grouped(free) +
                 QStringLiteral(", Total Space: ") + grouped(drive.Total) +
                 QStringLiteral(",  Used: ") + QString::number(used) + QStringLiteral("%, Free: ") +
                 QString::number(100 - used) + QLatin1Char('%');
  }
  return lines;
}
