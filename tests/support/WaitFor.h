#pragma once

// Waits for another process to reach a state the test can see (a file made, a
// socket listening, the process gone), looking every 20 ms without running this
// process's event loop. False when ms passed first: the test then fails with its
// own message instead of hanging.

#include <QElapsedTimer>
#include <QThread>

#include <functional>

inline bool WaitFor(const std::function<bool()> &done, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms)
      return false;
    QThread::msleep(20);
  }
  return true;
}
