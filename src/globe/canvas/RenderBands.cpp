#include "globe/canvas/RenderBands.h"

#include "platform/ThreadAnnotations.h"

#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace {
constexpr int kHelpers = 3;
// Each band scans every shape that reaches it again: more bands than threads
// only spread the work better when a helper starts late.
constexpr int kMostBands = 4;
constexpr int kThinnestBand = 64;

std::atomic<bool> Parallel{true};

QThreadPool &BandPool() {
  static QThreadPool *pool = [] {
    auto *p = new QThreadPool;
    p->setMaxThreadCount(kHelpers);
    // The threads keep their font caches between renders.
    p->setExpiryTimeout(-1);
    return p;
  }();
  return *pool;
}

int Cores() {
  static const int cores = std::max(QThread::idealThreadCount(), 1);
  return cores;
}

// The bands of one run: whoever is free takes the next one, so that a helper
// that starts late (on a busy machine) leaves its bands to the others, and one
// that starts after the last band finds nothing to do and touches nothing else.
struct TBandRun {
  explicit TBandRun(int count) : Count(count), Failures(static_cast<size_t>(count)) {}
  const int Count;
  std::atomic<int> Next{0};
  std::vector<std::exception_ptr> Failures;
  std::mutex Lock;
  std::condition_variable AllDone;
  int Done = 0;

  void Work(const std::function<void(int)> *work) {
    for (int band; (band = Next.fetch_add(1)) < Count;) {
      try {
        (*work)(band);
      } catch (...) {
        Failures[size_t(band)] = std::current_exception();
      }
      const std::lock_guard<std::mutex> hold(Lock);
      if (++Done == Count)
        AllDone.notify_all();
    }
  }
};
// One helper's part of a run, on a thread of the pool, which deletes it when done.
class TBandHelper : public QRunnable {
public:
  TBandHelper(std::shared_ptr<TBandRun> run, const std::function<void(int)> *work)
      : Run(std::move(run)), Work(work) {}

  void run() override {
    // The pool hands the helper over under a lock of its own, which the thread
    // sanitizer cannot see: this pairs with the mark made before the start.
    ThreadHandOffAcquire(this);
    Run->Work(Work);
  }

private:
  const std::shared_ptr<TBandRun> Run;
  const std::function<void(int)> *const Work;
};
} // namespace

int RenderBandCount(int height) {
  if (!Parallel.load(std::memory_order_relaxed) || Cores() < 2)
    return 1;
  return std::clamp(height / kThinnestBand, 1, kMostBands);
}

void RenderBandRows(int band, int count, int height, int &top, int &bottom) {
  top = int(int64_t(height) * band / count);
  bottom = int(int64_t(height) * (band + 1) / count);
}

void RunRenderBands(int count, const std::function<void(int band)> &work) {
  if (count <= 1) {
    work(0);
    return;
  }
  auto run = std::make_shared<TBandRun>(count);
  // The work is reached only while a band is left, that is before this returns.
  const std::function<void(int)> *shared = &work;
  const int helpers = std::min({count - 1, kHelpers, Cores() - 1});
  for (int i = 0; i < helpers; ++i) {
    auto *helper = new TBandHelper(run, shared);
    // Everything the bands read is written by now: marked for the helper.
    ThreadHandOffRelease(helper);
    BandPool().start(helper);
  }
  run->Work(shared);
  {
    std::unique_lock<std::mutex> hold(run->Lock);
    run->AllDone.wait(hold, [&] { return run->Done == count; });
  }
  for (const std::exception_ptr &failure : run->Failures)
    if (failure)
      std::rethrow_exception(failure);
}

void SetParallelRenders(bool on) {
  Parallel.store(on, std::memory_order_relaxed);
}
