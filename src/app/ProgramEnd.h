#pragma once

// The program's end where no one can be asked, as the start and its quit filter
// hand it over: served by the window once it exists (TForm1::EndOnSignal and
// EndWithSession in ProgramEnd.cpp: the typed text saved unasked, then exit code
// 0), else by the start, which only ends with code 0 and a line on standard error,
// since nothing can have been typed yet. Either way the process end's duties run.

// SIGTERM, SIGHUP or SIGINT, handed over by the event loop.
void EndProgramOnSignal(int signal);
// The session manager's end (its "die", the toolkit's quit).
void EndProgramWithSession();

// The end that the toolkit or a library forces with exit(): Qt does so when the
// connection to the X server breaks ("The X11 connection broke"), and so does
// Xlib's handler of a lost display. No box can be shown then, and without this
// nothing of the program's end would run: no text saved, no line logged, the lock
// and the channel's socket left behind. While one of these lives, such an exit on
// the window's thread ends the program as the session's end does instead (the
// typed text saved, or kept in its rescue file when the save fails; one line in
// the log; the process end's duties), with exit code 1; an end already under way
// only runs its duties. Nothing of the kind runs for a return from main, nor
// where Qt's Wayland client ends the process with _exit on a lost compositor.
class TEndOnExit {
public:
  TEndOnExit();
  ~TEndOnExit();
  TEndOnExit(const TEndOnExit &) = delete;
  TEndOnExit &operator=(const TEndOnExit &) = delete;

  // Puts the handler at the head of the exit's queue once more. Objects made
  // since the last registration (a toolkit's, made on first use) are destroyed by
  // the exit before the handlers registered earlier run; the start calls this
  // just before its event loop, so that the end finds everything it uses whole.
  void Renew();
};

// The display's end is being served: nothing may be shown or asked of the
// desktop any more (the tray icons go with the display).
bool DisplayGone();
