/*
 * Wraps the toolkit's tray icon as the program's TTrayIcon. Activations go through TTrayClicks,
 * with the milliseconds since the icon was made, to become mouse messages. A balloon's click and
 * its timeout become balloon notices. A single-shot timer stands in for the timeout the toolkit
 * does not report, and BalloonShown lets each balloon report at most one notice, or none if Remove
 * comes first. TSystemTray says whether a tray is there and makes these icons.
 */
#include "app/TrayIconSystem.h"

#include "app/GuardedSlot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

// Any other reason, a plain click or one this switch does not name, counts as Trigger.
TTrayActivation ActivationOf(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
  case QSystemTrayIcon::DoubleClick:
    return TTrayActivation::DoubleClick;
  case QSystemTrayIcon::Context:
    return TTrayActivation::Context;
  case QSystemTrayIcon::MiddleClick:
    return TTrayActivation::MiddleClick;
  default:
    return TTrayActivation::Trigger;
  }
}

class TSystemTrayIcon : public TTrayIcon {
public:
  // Clicks gets the desktop's double-click interval, and the clock starts here, so the times given
  // to Clicks count from the icon's making.
  TSystemTrayIcon() : Clicks(QApplication::doubleClickInterval()) {
    Clock.start();
    // No context menu is given to the toolkit: the program opens its own menu on
    // the right button, so that it can refuse while it is ending.
    ConnectGuarded(&Icon, &QSystemTrayIcon::activated, &Icon,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     // Each message that Clicks makes of this activation at this time goes to
                     // OnMouse, when one is set.
                     for (TTrayMouse message :
                          Clicks.Messages(ActivationOf(reason), Clock.elapsed()))
                       if (OnMouse)
                         OnMouse(message);
                   });
    ConnectGuarded(&Icon, &QSystemTrayIcon::messageClicked, &Icon, [this] {
      // A click on a balloon that has already timed out or been removed is ignored.
      if (!BalloonShown)
        return;
      BalloonShown = false;
      BalloonTimer.stop();
      if (OnBalloon)
        OnBalloon(TBalloonNotice::UserClicked);
    });
    // The toolkit tells of a click on a note but not of its time running out.
    BalloonTimer.setSingleShot(true);
    ConnectGuarded(&BalloonTimer, &QTimer::timeout, &Icon, [this] {
      if (!BalloonShown)
        return;
      BalloonShown = false;
      if (OnBalloon)
        OnBalloon(TBalloonNotice::TimedOut);
    });
  }

  ~TSystemTrayIcon() override { Icon.hide(); }

  bool Add(const QIcon &icon, const QString &tip) override {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
      return false;
    Icon.setIcon(icon);
    Icon.setToolTip(tip);
    Icon.show();
    // False when there is no tray, or when the toolkit did not make the icon visible.
    return Icon.isVisible();
  }

  bool Modify(const QIcon &icon, const QString &tip) override {
    // Only an icon that is shown is changed; a hidden one reports false and keeps its old picture.
    if (!Icon.isVisible())
      return false;
    Icon.setIcon(icon);
    Icon.setToolTip(tip);
    return true;
  }

  void Remove() override {
    BalloonShown = false;
    BalloonTimer.stop();
    Icon.hide();
  }

  bool IsAdded() const override { return Icon.isVisible(); }

  bool ShowBalloon(const QString &title, const QString &text, int timeoutMs) override {
    if (!Icon.isVisible() || !QSystemTrayIcon::supportsMessages())
      return false;
    Icon.showMessage(title, text, QSystemTrayIcon::Information, timeoutMs);
    BalloonShown = true;
    // Restarting the timer gives a balloon shown over an earlier one that balloon's own deadline.
    BalloonTimer.start(timeoutMs);
    return true;
  }

private:
  QSystemTrayIcon Icon;
  TTrayClicks Clicks;
  QElapsedTimer Clock;
  QTimer BalloonTimer;
  bool BalloonShown = false;
};

} // namespace

bool TSystemTray::Available() const {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

std::unique_ptr<TTrayIcon> TSystemTray::CreateIcon() {
  return std::make_unique<TSystemTrayIcon>();
}
