#pragma once

#include <QtCore/qnamespace.h>

// The frames the program asks the window manager for. Without the customise hint
// a window manager gives every window a minimise and a maximise button; the
// program's windows are laid out at one size, so only the buttons that make sense
// are asked for.

// A message box or a small window: its caption and a close button, no minimise
// or maximise. extra adds hints such as staying on top.
inline Qt::WindowFlags DialogFrame(Qt::WindowFlags extra = {}) {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowCloseButtonHint | extra;
}

// The main window, whose size the pages fix: caption, window menu, minimise and
// close, no maximise.
inline Qt::WindowFlags MainWindowFrame(Qt::WindowFlags extra = {}) {
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | extra;
}
