#pragma once

// Hand-offs between threads that pass only through Qt's own locking, such as a
// task queued on a QThreadPool. Qt's libraries are not built for the thread
// sanitizer and lock with futexes it cannot see, so it would take the data handed
// over for a race. Under the sanitizer these two calls mark such a hand-off: the
// thread handing over calls ThreadHandOffRelease(key) after its last write to
// what it hands over and before Qt's call that hands it over, the thread taking
// it calls ThreadHandOffAcquire(key) before its first read of it; both name the
// same address, one per hand-off (the task object, not a shared global, so that
// only the hand-off itself is ordered). They compile to nothing in other builds.
// Where our own code can synchronise instead (an atomic, a mutex, a future), it
// does: these are only for what Qt alone orders.

#if defined(__SANITIZE_THREAD__)
#define VELTRANO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VELTRANO_THREAD_SANITIZER 1
#endif
#endif

#ifdef VELTRANO_THREAD_SANITIZER
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

inline void ThreadHandOffRelease([[maybe_unused]] const void *key) {
#ifdef VELTRANO_THREAD_SANITIZER
  __tsan_release(const_cast<void *>(key));
#endif
}

inline void ThreadHandOffAcquire([[maybe_unused]] const void *key) {
#ifdef VELTRANO_THREAD_SANITIZER
  __tsan_acquire(const_cast<void *>(key));
#endif
}
