/*
 * Supplies a default tray that is never available, which SetTray can swap out, and turns tray
 * activations into mouse messages, pairing two close triggers into a double click.
 */
#include "platform/Tray.h"

namespace {

class TNoTrayIcon : public TTrayIcon {
public:
  bool Add(const QIcon &, const QString &) override { return false; }
  bool Modify(const QIcon &, const QString &) override { return false; }
  void Remove() override {}
  bool IsAdded() const override { return false; }
  bool ShowBalloon(const QString &, const QString &, int) override { return false; }
};

class TNoTray : public TTray {
public:
  bool Available() const override { return false; }
  std::unique_ptr<TTrayIcon> CreateIcon() override { return std::make_unique<TNoTrayIcon>(); }
};

TNoTray gNoTray;
TTray *gCurrent = nullptr;

} // namespace

TTray &CurrentTray() {
  return gCurrent ? *gCurrent : gNoTray;
}

void SetTray(TTray *tray) {
  gCurrent = tray;
}

std::vector<TTrayMouse> TTrayClicks::Messages(TTrayActivation activation, qint64 ms) {
  switch (activation) {
  case TTrayActivation::Trigger:
    // Two triggers at most Interval ms apart make a double click. With an Interval of 500,
    // triggers at 1000 and 1400 give LeftDoubleClick and reset, so a third at 1600 starts anew. A
    // time below LastTrigger never pairs.
    if (LastTrigger >= 0 && ms >= LastTrigger && ms - LastTrigger <= Interval) {
      LastTrigger = -1;
      return {TTrayMouse::LeftDoubleClick};
    }
    LastTrigger = ms;
    return {TTrayMouse::LeftButtonDown};
  case TTrayActivation::DoubleClick:
    LastTrigger = -1;
    return {TTrayMouse::LeftDoubleClick};
  case TTrayActivation::Context:
    LastTrigger = -1; // another button between two clicks makes no double click
    return {TTrayMouse::RightButtonDown};
  case TTrayActivation::MiddleClick:
    LastTrigger = -1;
    return {TTrayMouse::MiddleButtonDown};
  }
  return {};
}
