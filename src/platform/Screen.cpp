#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
const TScreenMetrics *gFixed = nullptr;
} // namespace

TScreenMetrics PrimaryScreenMetrics() {
  if (gFixed)
    return *gFixed;
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    return {screen->geometry(), screen->availableGeometry()};
  return {QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768)};
}

void SetScreenMetrics(const TScreenMetrics *metrics) { gFixed = metrics; }
