#pragma once

#include <QImage>

#include <functional>

class QObject;

// Copying the active window's area of the screen goes through this seam, so that
// tests hand over a picture of their own.
class TWindowCapture {
public:
  virtual ~TWindowCapture() = default;
  // The active window with its frame as the screen shows it; an empty picture
  // where the system gives programs no picture of the screen (Wayland, no display).
  virtual QImage CaptureForegroundWindow() = 0;
};

// The seam in use (the screen unless a test set another), and the one to use
// from now on (nullptr: the screen). The caller keeps ownership.
TWindowCapture &CurrentWindowCapture();
void SetWindowCapture(TWindowCapture *capture);

// The whole screen, as one picture of the primary screen's size, read from the
// X11 server; an empty picture on any other platform.
QImage CaptureWholeScreenX11();

// Under Wayland a program may not read the screen; the desktop's screenshot
// portal (org.freedesktop.portal.Screenshot) hands out a picture of the whole
// screen, asking the user first where the desktop wants to. Starts one request
// and calls done once, later, with the picture, or with an empty one when the
// portal is missing, refuses or gives nothing within a minute. False, with done
// not called, when the request could not be sent at all. done is dropped when
// context goes first.
bool RequestScreenFromPortal(QObject *context, std::function<void(const QImage &)> done);
