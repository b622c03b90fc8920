// What a start reads of the system's zone database: the zones of the clocks it
// shows (the home and the favourites), never every zone the places' file names.
// Counted as the kernel sees it, by tracing the built program's opens, so that a
// read by any path counts.
#include "platform/KeyStore.h"
#include "support/TempProgramFolder.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/LocationRecord.h"
#include "worldtime/PlaceZones.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The zone files (named from the zone database's folder on) the traced process opened.
QSet<QString> ZoneFilesOpened(const QString &trace) {
  QFile file(trace);
  QSet<QString> zones;
  if (!file.open(QIODevice::ReadOnly))
    return zones;
  static const QRegularExpression open(
      QStringLiteral("open(at)?\\(.*\"[^\"]*/zoneinfo/([^\"]+)\""));
  for (const QByteArray &line : file.readAll().split('\n')) {
    const QRegularExpressionMatch m = open.match(QString::fromUtf8(line));
    if (m.hasMatch())
      zones << m.captured(2);
  }
  return zones;
}

TEST(StartZoneReads, AStartReadsOnlyTheZonesOfTheClocksItShows) {
  const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
  if (strace.isEmpty())
    GTEST_SKIP() << "strace is not installed: the zone files a start opens cannot be counted";
  TempProgramFolder folder;
  ASSERT_TRUE(folder.IsValid());
  TKeyStore(TRegRoot::LocalMachine)
      .WriteString("Software\\Veltrano", "Path", folder.Path() + "veltrano");
  const QString runtime = folder.ConfigHome() + "/../runtime";
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", QDir(runtime).canonicalPath());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("VELTRANO_TEST_DIALOGS", "stderr");
  env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  env.insert("TZ", "UTC");
  const QString trace = folder.ConfigHome() + "/../opens.txt";
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(strace, {"-f", "-qq", "-e", "trace=open,openat", "-o", trace,
                   qEnvironmentVariable("VELTRANO_BIN_DIR") + "/veltrano"});
  ASSERT_TRUE(p.waitForFinished(120000));
  const QString err = QString::fromLocal8Bit(p.readAllStandardError());
  if (p.exitCode() != 0 && err.contains("ptrace"))
    GTEST_SKIP() << "this system does not let strace follow a process: " << err.toStdString();
  ASSERT_EQ(p.exitCode(), 0) << err.toStdString();

  // The clocks a start shows: the favourites (the home is one of them) and the PC's.
  QSet<QString> shown = {"UTC", "Etc/UTC", "localtime", "zone.tab", "zone1970.tab", "tzdata.zi"};
  const TPlaceZones places = ReadPlaceZonesFile(folder.Path()).Places;
  QStringList lines;
  ASSERT_TRUE(ReadLocationListFile(folder.Path(), MemorisedList, lines));
  for (int k = 0; LocationRecordPresent(lines, MemorisedList, k); ++k)
    shown << QString::fromLatin1(PlaceZoneId(places, ReadLocationRecord(lines, MemorisedList, k)));
  ASSERT_GT(shown.size(), 8);

  const QSet<QString> opened = ZoneFilesOpened(trace);
  EXPECT_FALSE(opened.isEmpty()) << "the trace saw no zone file at all; is it read?";
  QStringList others;
  for (const QString &zone : opened)
    if (!shown.contains(zone))
      others << zone;
  others.sort();
  EXPECT_TRUE(others.isEmpty()) << others.size() << " zone files of clocks not shown were read: "
                                << others.mid(0, 10).join(", ").toStdString();
}

} // namespace
