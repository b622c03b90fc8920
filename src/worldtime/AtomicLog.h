#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The files and texts of the atomic-clock window: its settings (TIMEMEMO.INI),
// its running log (TIMEMEMO.TXT) and the time of the last clock setting
// (TIMESTAMP.TXT), all in the program folder ("/path/", ending in '/').

// The shortest interval of the automatic checks, seconds.
constexpr int kMinRefRate = 15;

struct TAtomicSettings {
  int RefRate = 15;     // seconds between automatic checks
  int SyncEvery = 60;   // least seconds between two automatic settings
  double MinSync = 0.1; // smallest offset that sets the clock, seconds
  double MaxSync = 3600.0;
  QString NTPhost;
};

TAtomicSettings ReadAtomicSettings(const QString &folder, const QString &defaultHost);
// Every key of section "Default" with the three fixed ones; false when the file
// could not be written.
bool WriteAtomicSettings(const QString &folder, const TAtomicSettings &settings);

// "Not known!" when TIMESTAMP.TXT does not exist, else its first line.
QString ReadLastSyncStamp(const QString &folder);
bool WriteSyncStamp(const QString &folder, const QString &stamp);
// Appends one line (CR LF) to TIMEMEMO.TXT, made when missing; false when the
// line could not be written whole.
bool AppendTimeMemo(const QString &folder, const QString &line);
// The server list; empty when TIMESERVER.TXT cannot be read.
QStringList ReadTimeServers(const QString &folder);

// "07-03-2008 14:05:09.123" from a date-time value.
QString AtomicDateTimeText(double dateTime);
// "Friday, 7 March 2008 at 9:05:09" in the user's locale.
QString SyncStampText(const QDateTime &local);
// A result line: UTC now, server time, offset "%8.2f", delay "%5.2f", then the
// sync column: empty for a check, "OK!" or "Failed!" for a setting.
QString AtomicResultLine(double utcNow, double serverTime, double offset, double delay,
                         const QString &sync);

// The memo loses its 50 oldest lines when its count is a multiple of 100.
void TrimTimeLog(QStringList &memo);

inline const QString AtomicLogHeader =
    QStringLiteral("Local PC Time UT        | NTP Server Time UT      | Offset   | Delay | Sync. ");
inline const QString AtomicLogSeparator =
    QStringLiteral("----------------------- | ----------------------- | -------- | ----- | -----");
