// What the user waits for at every start: from the process's start to the end of
// the main window's creation, on the shipped program folder. The program folder is
// a copy of the staged build folder whose start counter says "a later start", so
// the first-start tasks (which run once in a program's life) are not timed.
#include "app/PagesF.h"
#include "platform/KeyStore.h"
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

#include <cstdio>

namespace {

QTemporaryDir *Root = nullptr;

bool PrepareBenchFolder() {
  return CopyProgramFolderForBench(QStringLiteral(VELTRANO_BIN_DIR), Root->path());
}

// The whole program, started as a process and ended right after the creation.
void BM_StartToEndOfCreation(benchmark::State &state) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  for (auto _ : state) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELTRANO_BIN_DIR "/veltrano"), {});
    if (!program.waitForFinished(30000) || program.exitCode() != 0) {
      state.SkipWithError("the program did not end after its creation");
      break;
    }
  }
}
BENCHMARK(BM_StartToEndOfCreation)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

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
