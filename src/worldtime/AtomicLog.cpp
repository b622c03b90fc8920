/*
 * Reads and writes the atomic-clock window's files in the program folder and formats its texts.
 * Every file is reached by appending its fixed name to the folder and passing the result through
 * ResolvePath. The settings live in one INI section: reading fills in defaults and raises a
 * too-short check interval, and writing puts all keys in a single update. The log lines are built
 * here from UTC, server time, offset and delay, and TrimTimeLog keeps the in-memory result list
 * bounded.
 */
#include "worldtime/AtomicLog.h"

#include "calendar/DateTime.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"
#include "platform/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
// Both the reading and the writing of TIMEMEMO.INI use this one section, so every key shares it.
const QString kSection = QStringLiteral("Default");

// The name is appended with no separator, so the folder must already end in '/', as in "/path/" +
// "TIMEMEMO.INI".
QString Path(const QString &folder, const char *name) {
  return ResolvePath(folder + QString::fromLatin1(name));
}
} // namespace

// The fallbacks match the defaults of TAtomicSettings, and defaultHost is only the fallback of
// NTPhost. A stored RefRate of 5 comes back as 15.
TAtomicSettings ReadAtomicSettings(const QString &folder, const QString &defaultHost) {
  const TSettingsFile file(Path(folder, "TIMEMEMO.INI"));
  TAtomicSettings s;
  s.RefRate = file.ReadInteger(kSection, QStringLiteral("RefRate"), 15);
  s.SyncEvery = file.ReadInteger(kSection, QStringLiteral("SyncEvery"), 60);
  s.MinSync = file.ReadFloat(kSection, QStringLiteral("MinSync"), 0.1);
  s.MaxSync = file.ReadFloat(kSection, QStringLiteral("MaxSync"), 3600.0);
  s.NTPhost = file.ReadString(kSection, QStringLiteral("NTPhost"), defaultHost);
  // Time servers ask their clients to wait at least this long between requests.
  if (s.RefRate < kMinRefRate)
    s.RefRate = kMinRefRate;
  return s;
}

// All keys are written between BeginUpdate and EndUpdate, and EndUpdate's result is what the
// caller gets. FileName, RecFile and AutoSync are always written with the same fixed values,
// whatever the settings hold.
bool WriteAtomicSettings(const QString &folder, const TAtomicSettings &s) {
  TSettingsFile file(Path(folder, "TIMEMEMO.INI"));
  file.BeginUpdate();
  file.WriteInteger(kSection, QStringLiteral("RefRate"), s.RefRate);
  file.WriteInteger(kSection, QStringLiteral("SyncEvery"), s.SyncEvery);
  file.WriteFloat(kSection, QStringLiteral("MinSync"), s.MinSync);
  file.WriteFloat(kSection, QStringLiteral("MaxSync"), s.MaxSync);
  file.WriteString(kSection, QStringLiteral("NTPhost"), s.NTPhost);
  file.WriteString(kSection, QStringLiteral("FileName"), QStringLiteral("TIMEMEMO.TXT"));
  file.WriteBool(kSection, QStringLiteral("RecFile"), true);
  file.WriteBool(kSection, QStringLiteral("AutoSync"), true);
  return file.EndUpdate();
}

// The existence check keeps a missing file ("Not known!") apart from an empty or unreadable one,
// which gives an empty string.
QString ReadLastSyncStamp(const QString &folder) {
  QStringList lines;
  if (!QFileInfo::exists(Path(folder, "TIMESTAMP.TXT")))
    return QStringLiteral("Not known!");
  ReadTextLines(Path(folder, "TIMESTAMP.TXT"), lines);
  return lines.isEmpty() ? QString() : lines.first();
}

bool WriteSyncStamp(const QString &folder, const QString &stamp) {
  return WriteTextLines(Path(folder, "TIMESTAMP.TXT"), {stamp});
}

bool AppendTimeMemo(const QString &folder, const QString &line) {
  return AppendTextLine(Path(folder, "TIMEMEMO.TXT"), line);
}

// removeAll(QString()) drops both null and empty lines, because QString equality treats them as
// the same. A line of spaces stays in the list.
QStringList ReadTimeServers(const QString &folder) {
  QStringList lines;
  ReadTextLines(Path(folder, "TIMESERVER.TXT"), lines);
  lines.removeAll(QString());
  return lines;
}

QString AtomicDateTimeText(double dateTime) {
  return DateTimeToQDateTime(dateTime).toString(QStringLiteral("dd-MM-yyyy HH:mm:ss.zzz"));
}

// The text is built by hand so that the day and hour have no leading zero while minutes and
// seconds keep two digits: 9:05:09. Day and month names come from the default QLocale.
QString SyncStampText(const QDateTime &local) {
  const QLocale locale;
  return locale.dayName(local.date().dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ") +
         QString::number(local.date().day()) + QLatin1Char(' ') +
         locale.monthName(local.date().month(), QLocale::LongFormat) + QLatin1Char(' ') +
         QString::number(local.date().year()) + QStringLiteral(" at ") +
         QString::number(local.time().hour()) + local.time().toString(QStringLiteral(":mm:ss"));
}

// The fixed widths keep the columns under AtomicLogHeader. An offset of 1.5 becomes "    1.50" and
// a delay of 0.03 becomes " 0.03".
QString AtomicResultLine(double utcNow, double serverTime, double offset, double delay,
                         const QString &sync) {
  return AtomicDateTimeText(utcNow) + QStringLiteral(" | ") + AtomicDateTimeText(serverTime) +
         QStringLiteral(" | ") + QString::asprintf("%8.2f", offset) + QStringLiteral(" | ") +
         QString::asprintf("%5.2f", delay) + QStringLiteral(" | ") + sync;
}

// Only exact multiples of 100 trigger the trim. At 100 lines the memo drops to 50, and at 99 or
// 101 nothing happens, so a caller adding one line before each call never lets it pass 100.
void TrimTimeLog(QStringList &memo) {
  if (!memo.isEmpty() && memo.size() % 100 == 0)
    memo.erase(memo.begin(), memo.begin() + 50);
}
