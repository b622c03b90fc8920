#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// The signals that ask the program to end (SIGTERM from a logout or a shutdown,
// SIGHUP, SIGINT), handed to the event loop: the handler itself only writes the
// signal's number to a pipe, and a notifier on the pipe's other end calls OnSignal
// on the thread that made this object, from whichever event loop runs there (a
// modal box's too). One at a time; the handlers in place before are put back when
// it goes.
class TEndSignals : public QObject {
public:
  explicit TEndSignals(std::function<void(int signal)> onSignal);
  ~TEndSignals() override;
  TEndSignals(const TEndSignals &) = delete;
  TEndSignals &operator=(const TEndSignals &) = delete;

  // False when the pipe or a handler could not be set up (the signals then keep
  // their earlier handling), or another TEndSignals is in place.
  bool Installed() const { return Notifier != nullptr; }

private:
  void Serve();

  std::function<void(int)> OnSignal;
  QSocketNotifier *Notifier = nullptr;
};
