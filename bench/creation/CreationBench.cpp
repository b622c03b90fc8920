// What the user waits for at every start: from the process's start to the end of
// the main window's creation. A later start runs on a copy of the staged build
// folder whose start counter says "a later start", so the first-start tasks (which
// run once in a program's life) are not timed; a first start runs on fresh user
// folders, with the per-user copy of the program folder made and the first-start
// tasks run. Each start has folders of its own for the single-instance lock, so a
// copy of the program running elsewhere on the machine does not take the start
// over. The "cpu_ms" counter is the started process's own processor time, its
// teardown included.
#include "app/PagesF.h"
#include "calendar/OnThisDayFiles.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "../support/ProgramFolderCopy.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

QTemporaryDir *Root = nullptr;

bool PrepareBenchFolder() {
  return CopyProgramFolderForBench(QStringLiteral(VELTRANO_BIN_DIR), Root->path());
}

double ChildrenCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The runtime folder (the single-instance lock) on a memory file system, as a
// desktop session has it (/run/user/<uid>), where /dev/shm is one; else under the
// start's root.
QString RuntimeFolder(const QString &root) {
  static QTemporaryDir memory(QStringLiteral("/dev/shm/veltrano-bench-XXXXXX"));
  static int count = 0;
  const QString folder =
      memory.isValid() ? memory.path() + "/run" + QString::number(++count) : root + "/run";
  QDir().mkpath(folder);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder;
}

// The started program's environment: user folders under root (home, data, config,
// cache), offscreen, ending after the window's creation, every message answered
// on standard error.
QProcessEnvironment StartEnvironment(const QString &root) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"home", "share", "config", "cache"})
    QDir().mkpath(root + "/" + name);
  environment.insert("HOME", root + "/home");
  environment.insert("XDG_DATA_HOME", root + "/share");
  environment.insert("XDG_CONFIG_HOME", root + "/config");
  environment.insert("XDG_RUNTIME_DIR", RuntimeFolder(root));
  environment.insert("XDG_CACHE_HOME", root + "/cache");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  environment.insert("VELTRANO_TEST_DIALOGS", "stderr");
  return environment;
}

// Starts the program and waits for its line at the end of the window's creation;
// the watch stops there (the teardown after it is no part of a start) and runs on
// once the process has ended.
bool StartOnce(benchmark::State &state, const QProcessEnvironment &environment) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setStandardErrorFile(QProcess::nullDevice());
  program.start(QStringLiteral(VELTRANO_BIN_DIR "/veltrano"), {});
  QByteArray output;
  while (!output.contains("created\n") && program.waitForReadyRead(30000))
    output += program.readAllStandardOutput();
  state.PauseTiming();
  const bool ended = program.waitForFinished(30000);
  state.ResumeTiming();
  return output.contains("created\n") && ended && program.exitStatus() == QProcess::NormalExit &&
         program.exitCode() == 0;
}

// The whole program, started as a process and ended right after the creation, on
// a program folder that has been started before.
void BM_StartToEndOfCreation(benchmark::State &state) {
  const QProcessEnvironment environment = StartEnvironment(Root->path());
  const double cpuBefore = ChildrenCpuMs();
  for (auto _ : state) {
    if (!StartOnce(state, environment)) {
      state.SkipWithError("the program did not end after its creation");
      break;
    }
  }
  state.counters["cpu_ms"] = benchmark::Counter((ChildrenCpuMs() - cpuBefore) / state.iterations());
}
BENCHMARK(BM_StartToEndOfCreation)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The first start of a user who never ran the program: the per-user copy of the
// shipped folder, the first-start tasks (On This Day split, factory backup) and
// the window.
void BM_FirstStartToEndOfCreation(benchmark::State &state) {
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir root;
    const QProcessEnvironment environment = StartEnvironment(root.path());
    const double cpuBefore = ChildrenCpuMs();
    state.ResumeTiming();
    const bool started = StartOnce(state, environment);
    state.PauseTiming();
    cpu += ChildrenCpuMs() - cpuBefore;
    if (!started || !QFileInfo::exists(root.path() + "/share/Veltrano/QZ600.INI")) {
      state.SkipWithError("the first start did not make the per-user folder");
      break;
    }
    root.remove();
    state.ResumeTiming();
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu / std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_FirstStartToEndOfCreation)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// A later start with every file the start reads whole at 100 MB (today's On This
// Day text, the time zones, the favourites, the contacts, the time servers, the
// globe's environment file and the user's key store): each is set aside unread,
// so the start should take no more than twice BM_StartToEndOfCreation. Between
// starts the files set aside are moved back into place, outside the timing.
void BM_StartWithOversizedFiles(benchmark::State &state) {
  const QString program = Root->path() + "/program/";
  const QString today =
      OnThisDayRelativeBase(QDate::currentDate().day(), QDate::currentDate().month(),
                            QDate::currentDate().year()) +
      ".TXT";
  QStringList files;
  for (const QString &file :
       {today, QStringLiteral("Data\\TimeZones.TXT"),
        QStringLiteral("Data\\Memorised Locations.TXT"), QStringLiteral("Data\\CONTACTS.TXT"),
        QStringLiteral("TIMESERVER.TXT"), QStringLiteral("tglobe.env")})
    files << ResolvePath(program + file);
  files << Root->path() + "/config/Veltrano/HKCU.json";
  const QByteArray line = "1999 - A line of text that repeats, some fifty characters long\r\n";
  QByteArray block;
  while (block.size() < 1024 * 1024)
    block += line;
  for (const QString &file : files) {
    QFile big(file);
    if (!big.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      state.SkipWithError("cannot write the large files");
      return;
    }
    for (int i = 0; i < 100; ++i)
      big.write(block);
  }
  ::sync(); // the files are on disk, as a user's would be, before the first start
  const QProcessEnvironment environment = StartEnvironment(Root->path());
  for (auto _ : state) {
    state.PauseTiming();
    for (const QString &file : files)
      if (QFileInfo::exists(file + ".corrupt")) {
        QFile::remove(file);
        QFile::rename(file + ".corrupt", file);
      }
    state.ResumeTiming();
    if (!StartOnce(state, environment)) {
      state.SkipWithError("the program did not end after its creation");
      break;
    }
  }
  for (const QString &file : files)
    QFile::remove(file + ".corrupt");
}
BENCHMARK(BM_StartWithOversizedFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The window's construction and creation alone, in a running application.
void BM_WindowCreation(benchmark::State &state) {
  for (auto _ : state) {
    TForm1 form;
    form.FormCreate();
    benchmark::DoNotOptimize(form.StartCount);
  }
}
BENCHMARK(BM_WindowCreation)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir root;
  Root = &root;
  if (!PrepareBenchFolder()) {
    std::fprintf(stderr, "cannot prepare a program folder from %s\n", VELTRANO_BIN_DIR);
    return 1;
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
