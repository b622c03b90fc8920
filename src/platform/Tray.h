#pragma once

#include <QIcon>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The notification area of the desktop's panel. The program keeps one icon there
// for its whole run and a second one for a while when news arrives. The window
// library installs the real tray (app/TrayIconSystem.h) at start-up; tests install
// a fake. Without either, CurrentTray() is a desktop that has no tray at all.

// The mouse messages an icon reports, as the program's tray handler expects them.
enum class TTrayMouse { LeftButtonDown, LeftDoubleClick, RightButtonDown, MiddleButtonDown };

// What became of a balloon note.
enum class TBalloonNotice {
  Hidden,     // taken away before its time (the desktop's own doing)
  TimedOut,   // nobody clicked it within its time-out
  UserClicked // the user clicked it
};

class TTrayIcon {
public:
  virtual ~TTrayIcon() = default;

  // Puts the icon into the notification area. False when there is no tray or it
  // refused the icon; the icon can be added again later.
  virtual bool Add(const QIcon &icon, const QString &tip) = 0;
  // Changes the picture and the tip of an added icon. False when it is not added.
  virtual bool Modify(const QIcon &icon, const QString &tip) = 0;
  // Takes the icon away (and any balloon on it). Harmless when it was never added.
  virtual void Remove() = 0;
  virtual bool IsAdded() const = 0;
  // A balloon note with the information symbol on the added icon; the icon reports
  // what became of it through OnBalloon. False when the icon is not added or the
  // tray shows no notes.
  virtual bool ShowBalloon(const QString &title, const QString &text, int timeoutMs) = 0;

  // Set by the owner; called on the window thread.
  std::function<void(TTrayMouse)> OnMouse;
  std::function<void(TBalloonNotice)> OnBalloon;
};

class TTray {
public:
  virtual ~TTray() = default;
  // A notification area exists on this desktop now.
  virtual bool Available() const = 0;
  // A new icon, not yet added.
  virtual std::unique_ptr<TTrayIcon> CreateIcon() = 0;
};

// The tray in use, and the one to use from now on (nullptr: a desktop without a
// tray). The caller keeps ownership.
TTray &CurrentTray();
void SetTray(TTray *tray);

// How the desktop's activations of an icon turn into mouse messages. Some trays
// report a double click on their own; others report only single activations, so
// two left activations within the double-click time count as a double click, as
// a second press within that time does on a desktop that reports presses.
enum class TTrayActivation { Trigger, DoubleClick, Context, MiddleClick };

class TTrayClicks {
public:
  explicit TTrayClicks(int doubleClickMs) : Interval(doubleClickMs) {}
  // The messages that one activation at time ms (a monotonic clock) stands for.
  std::vector<TTrayMouse> Messages(TTrayActivation activation, qint64 ms);

private:
  int Interval;
  qint64 LastTrigger = -1; // -1: no single click waits for its partner
};
