#include "platform/WindowCapture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace {

class TScreenCapture : public TWindowCapture {
public:
  QImage CaptureForegroundWindow() override {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
      return {};
    // Only an X11 server hands out its screen; elsewhere the grab is empty.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      return {};
    const QWindow *window = QGuiApplication::focusWindow();
    if (!window)
      return {};
    QScreen *screen = window->screen();
    if (!screen)
      return {};
    const QRect frame = window->frameGeometry();
    const QRect area = frame.translated(-screen->geometry().topLeft());
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
  }
};

TWindowCapture *Installed = nullptr;

} // namespace

TWindowCapture &CurrentWindowCapture() {
  static TScreenCapture real;
  return Installed ? *Installed : real;
}

void SetWindowCapture(TWindowCapture *capture) {
  Installed = capture;
}
