// The per-user copy's update at every start. With nothing new in the shipped
// folder it must stay well under 5 ms: the whole shipped folder is listed and
// each file's size and time compared with the manifest, and nothing is read.
#include "platform/BulkWriter.h"
#include "platform/UserCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString kShipped = QStringLiteral(VELTRANO_DATA_DIR "/");
// The staged folder, as the program finds it beside itself, with its list.
const QString kStaged = QStringLiteral(VELTRANO_BIN_DIR "/");

void BM_UnchangedFolder(benchmark::State &state) {
  QTemporaryDir root;
  const QString copy = root.path() + "/Veltrano/";
  if (!UpdateUserCopy(kStaged, copy).Created) {
    state.SkipWithError("the copy could not be made");
    return;
  }
  for (auto _ : state) {
    const TUserCopyResult result = UpdateUserCopy(kStaged, copy);
    if (!result.Copied.isEmpty() || !result.Failed.isEmpty()) {
      state.SkipWithError("an unchanged folder was written to");
      break;
    }
  }
}
BENCHMARK(BM_UnchangedFolder)->Unit(benchmark::kMillisecond);

// The first start's whole copy, as a start makes it: from the staged folder,
// whose list of hashes spares reading and hashing each file, with its sync handed
// to the start's commits (waited for outside the watch, as the window shows then).
void BM_FirstCopy(benchmark::State &state) {
  const QString &staged = kStaged;
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir root;
    {
      TStartCommits commits;
      state.ResumeTiming();
      benchmark::DoNotOptimize(UpdateUserCopy(staged, root.path() + "/Veltrano/").Created);
      state.PauseTiming();
      commits.Finish();
    }
    root.remove();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstCopy)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same from a folder without its list (every file read and hashed), synced
// before it returns: the copy as it was made before.
void BM_FirstCopyHashedAndSynced(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir root;
    state.ResumeTiming();
    benchmark::DoNotOptimize(UpdateUserCopy(kShipped, root.path() + "/Veltrano/").Created);
    state.PauseTiming();
    root.remove();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstCopyHashedAndSynced)->Unit(benchmark::kMillisecond)->Iterations(5);

// A start on a copy whose manifest has no entry for a file the user made large
// (a 100 MB time-zone list): its size differs from the shipped one's, so it is
// the user's unread. Before, both files were read whole first (seconds).
void BM_LargeFileUnknownToTheManifest(benchmark::State &state) {
  QTemporaryDir root;
  const QString copy = root.path() + "/Veltrano/";
  if (!UpdateUserCopy(kStaged, copy).Created) {
    state.SkipWithError("the copy could not be made");
    return;
  }
  const QString manifestPath = copy + kUserCopyManifest;
  const QString large = copy + "Data/TimeZones.TXT";
  {
    QFile f(large);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(100 * 1024 * 1024)) {
      state.SkipWithError("the large file could not be written");
      return;
    }
  }
  QFile in(manifestPath);
  in.open(QIODevice::ReadOnly);
  TShippedManifest manifest = ParseShippedManifest(in.readAll()).value_or(TShippedManifest{});
  manifest.erase("Data/TimeZones.TXT");
  const QByteArray unlisted = FormatShippedManifest(manifest);
  for (auto _ : state) {
    state.PauseTiming();
    QFile out(manifestPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(unlisted) != unlisted.size()) {
      state.SkipWithError("the manifest could not be written");
      break;
    }
    out.close();
    state.ResumeTiming();
    benchmark::DoNotOptimize(UpdateUserCopy(kStaged, copy).WasFilled);
  }
}
BENCHMARK(BM_LargeFileUnknownToTheManifest)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
