#pragma once

#include <QImage>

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
