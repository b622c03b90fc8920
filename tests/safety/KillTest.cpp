// A save killed at a random moment leaves the file whole: its old content or its
// new one, never a part. A helper process saves one kind of file in a loop and is
// killed with SIGKILL; after each kill the file must be one whole version. 30
// kills per kind here; scripts/kill-test runs 200 per kind (VELTRANO_KILLS).
#include "SaveKinds.h"

#include "platform/AtomicFile.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

namespace {
QByteArray Read(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    return Read(file);
  }

  TempProgramFolder Folder{false};
  TempProgramFolder Scratch{false};
};
} // namespace

TEST_P(KillTest, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
  ASSERT_TRUE(CopySaveKindParts(Folder.Path()) && CopySaveKindParts(Scratch.Path()));
  const QString file = Folder.FilePath(QString::fromLatin1(Kind().File));
  ASSERT_TRUE(Kind().Save(Folder.Path(), 0));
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
    // A random moment among its saves.
    QThread::usleep(random->bounded(200, 40000));
    helper.kill();
    ASSERT_TRUE(helper.waitForFinished(10000));
    ASSERT_EQ(helper.exitStatus(), QProcess::CrashExit) << helper.readAllStandardError().toStdString();

    int last = -1; // the last version the helper saw saved
    for (const QByteArray &line : helper.readAllStandardOutput().split('\n')) {
      bool ok = false;
      const int g = line.toInt(&ok);
      if (ok)
        last = g;
    }
    const QByteArray bytes = Read(file);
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
    if (found != (last >= 0 ? last : current))
      ++killedMidSave;
    current = found;
    next = std::max(last, found) + 1;
  }
  // What a kill leaves behind besides the file is only our own temporary files,
  // which the next start sweeps away.
  const QString folder = QFileInfo(file).path();
  for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    EXPECT_TRUE(IsStrayTemporaryName(name) || !name.startsWith(QLatin1Char('.'))) << name.toStdString();
  SweepStrayTemporaries(folder);
  for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(IsStrayTemporaryName(name)) << name.toStdString();
  std::printf("%s: %d kills, %d between a save's start and its report, 0 files lost\n",
              Kind().Name, Kills(), killedMidSave);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KillTest, ::testing::Range(0, int(SaveKinds().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                           return std::string(SaveKinds()[std::size_t(info.param)].Name);
                         });
