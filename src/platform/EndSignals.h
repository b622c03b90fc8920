#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// The signals that ask the program to end (SIGTERM from a logout or a shutdown,
// SIGHUP, SIGINT), handed to the event loop: the handler itself only writes the
// signal's number to a pipe, and a notifier on the pipe's other end calls OnSignal
// on the thread that made this object, from whichever event loop runs there (a
// modal box's too). One at a time; the handlers in place before are put back when
// it goes.
//
// The start makes it first, before the application object: a signal that comes
// before any event loop runs waits in the pipe, and is served once the notifier
// listens (Listen) and a loop runs, or at ServeWaiting. A signal that the program
// was started with ignored (nohup, a job started in the background) stays
// ignored: the user asked to keep the program through it.
class TEndSignals : public QObject {
public:
  // Installs the handlers; listens at once when the application object exists.
  explicit TEndSignals(std::function<void(int signal)> onSignal);
  ~TEndSignals() override;
  TEndSignals(const TEndSignals &) = delete;
  TEndSignals &operator=(const TEndSignals &) = delete;

  // False when the pipe or a handler could not be set up (the signals then keep
  // their earlier handling), or another TEndSignals is in place.
  bool Installed() const { return Owner; }

  // Serves the signals through the event loop from now on; needs the application
  // object. Nothing when already listening or not installed.
  void Listen();
  // Serves a signal that waits now, if any (OnSignal runs before it returns), for
  // the stretches of the start where no event loop runs.
  void ServeWaiting();
  // The pipe's end that becomes readable when a signal waits, for a wait with no
  // event loop to watch (a second start's); -1 when not installed.
  int WaitingDescriptor() const;

private:
  void Serve();

  std::function<void(int)> OnSignal;
  QSocketNotifier *Notifier = nullptr;
  bool Owner = false;
};

// The signal's name as the log writes it: "SIGTERM", "SIGHUP", "SIGINT", else
// "signal <number>".
QString EndSignalName(int signal);
