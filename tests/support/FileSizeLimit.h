#pragma once

// A full disk made for one stretch of a test: while one of these lives, the
// process may write no file past the given size, also as the super-user, and a
// write past it fails instead of ending the process.

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t bytes) : OldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    if (getrlimit(RLIMIT_FSIZE, &Saved) != 0) {
      ADD_FAILURE() << "the file size limit cannot be read";
      return;
    }
    struct rlimit small = Saved;
    small.rlim_cur = bytes;
    Set = setrlimit(RLIMIT_FSIZE, &small) == 0;
    if (!Set)
      ADD_FAILURE() << "the file size limit cannot be set";
  }
  ~TFileSizeLimit() {
    if (Set)
      setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit &) = delete;
  TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

private:
  struct rlimit Saved {};
  bool Set = false;
  void (*OldHandler)(int);
};
