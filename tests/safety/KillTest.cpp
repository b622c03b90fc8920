// A save killed at a random moment leaves the file whole: its old content or its
// new one, never a part. A helper process saves one kind of file in a loop and is
// killed with SIGKILL; after each kill the file must be one whole version. 30
// kills per kind here; scripts/kill-test runs 200 per kind (VELTRANO_KILLS).
#include "SaveKinds.h"

#include "platform/AtomicFile.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
int Kills() {
  bool ok = false;
  const int n = qEnvironmentVariable("VELTRANO_KILLS").toInt(&ok);
  return ok && n > 0 ? n : 30;
}

class KillTest : public ::testing::TestWithParam<int> {
protected:
  const TSaveKind &Kind() const { return SaveKinds()[std::size_t(GetParam())]; }

  // The bytes version g of the file has: saved in a scratch copy of the folder.
  QByteArray Expected(int g) {
    const QString file = Scratch.FilePath(QString::fromLatin1(Kind().File));
    if (!Kind().Save(Scratch.Path(), g))
      ADD_FAILURE() << "the scratch save failed";
    return ReadAll(file);
  }

  TempProgramFolder Folder{false};
  TempProgramFolder Scratch{false};
};
} // namespace

TEST_P(KillTest, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
  ASSERT_TRUE(CopySaveKindParts(Folder.Path()) && CopySaveKindParts(Scratch.Path()));
  const QString file = Folder.FilePath(QString::fromLatin1(Kind().File));
  ASSERT_TRUE(Kind().Save(Folder.Path(), 0));
  const QString folder = QFileInfo(file).path();
  const QStringList listing = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  // How long one save of this kind takes here: the kills fall anywhere within the
  // first few saves, so a slow kind is killed inside a save as often as a quick one.
  QElapsedTimer timer;
  timer.start();
  constexpr int kTimedSaves = 5;
  for (int g = 1; g <= kTimedSaves; ++g)
    ASSERT_TRUE(Kind().Save(Scratch.Path(), g));
  const qint64 saveMicroseconds = std::max<qint64>(timer.nsecsElapsed() / 1000 / kTimedSaves, 1);
  const quint32 window = quint32(std::min<qint64>(4 * saveMicroseconds, 2000000)) + 1;
  int current = 0; // the version the file holds
  int next = 1;
  int killedMidSave = 0;
  auto *random = QRandomGenerator::global();
  for (int k = 0; k < Kills(); ++k) {
    QProcess helper;
    helper.start(QStringLiteral(VELTRANO_SAVE_LOOP),
                 {QString::fromLatin1(Kind().Name), Folder.Path(), QString::number(next)});
    ASSERT_TRUE(helper.waitForStarted(10000));
    ASSERT_TRUE(helper.waitForReadyRead(10000)) << "the helper never started saving";
    // A random moment among its first saves.
    QThread::usleep(random->bounded(window));
    helper.kill();
    ASSERT_TRUE(helper.waitForFinished(10000));
    ASSERT_EQ(helper.exitStatus(), QProcess::CrashExit)
        << helper.readAllStandardError().toStdString();

    int last = -1;       // the last version the helper saw saved
    bool inSave = false; // the kill came after a save's start and before its report
    for (const QByteArray &line : helper.readAllStandardOutput().split('\n')) {
      bool ok = false;
      const int g = line.toInt(&ok);
      if (ok)
        last = g;
      if (!line.isEmpty())
        inSave = line.startsWith('s');
    }
    const QByteArray bytes = ReadAll(file);
    // Whole means exactly one version: the one before, the last saved, or the
    // one being saved when the kill came.
    QList<int> candidates{current};
    if (last >= 0)
      candidates << last;
    candidates << (last >= 0 ? last + 1 : next);
    int found = -1;
    for (int g : candidates)
      if (bytes == Expected(g))
        found = g;
    ASSERT_GE(found, 0) << "kill " << k << ": the file is no whole version (" << bytes.size()
                        << " bytes; last saved " << last << ")";
    if (inSave)
      ++killedMidSave;
    current = found;
    next = std::max(last, found) + 1;
  }
  // What the kills leave behind besides the file is only temporary files, which the
  // next start's sweep takes away: the folder is then as it was before the kills.
  SweepStrayTemporaries(folder);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), listing);
  // Kills that never land inside a save would prove nothing.
  EXPECT_GT(killedMidSave, 0) << "no kill came during a save";
  std::printf("%s: a save takes %.2f ms; %d kills, %d between a save's start and its report, "
              "0 files lost\n",
              Kind().Name, saveMicroseconds / 1000.0, Kills(), killedMidSave);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KillTest, ::testing::Range(0, int(SaveKinds().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                           return std::string(SaveKinds()[std::size_t(info.param)].Name);
                         });
