#pragma once

// The PC's time zone for one test: TZ names it while the object lives, and the
// runner's own zone (or none) is back afterwards. Tests that read the present set
// it, so they pass whatever zone the machine runs in.

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

class TPcZone {
public:
  explicit TPcZone(const char *zone)
      : Saved(qgetenv("TZ")), HadZone(qEnvironmentVariableIsSet("TZ")) {
    Set(zone);
  }
  ~TPcZone() {
    if (HadZone)
      qputenv("TZ", Saved);
    else
      qunsetenv("TZ");
    tzset();
  }
  TPcZone(const TPcZone &) = delete;
  TPcZone &operator=(const TPcZone &) = delete;

  // Moves the PC to another zone; a clock reading made in local time before keeps
  // its wall time, so set the clock after this.
  void Set(const char *zone) {
    qputenv("TZ", zone);
    tzset();
  }

private:
  QByteArray Saved;
  bool HadZone;
};
