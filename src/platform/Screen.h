#pragma once

#include <QRect>

// The primary screen as the window's placement rules see it: its whole area and
// the part that the desktop's panels leave free. Tests install fixed metrics.
struct TScreenMetrics {
  QRect Geometry;  // the whole screen
  QRect Available; // without the panels (the task bar)
  QRect Tray{};    // the notification area's panel; empty when there is none
};

// The metrics in use: the installed ones, else the primary screen's, else a
// 1024 x 768 screen without panels (no screen at all, as in some headless runs).
TScreenMetrics PrimaryScreenMetrics();
// The metrics to use from now on (nullptr: the real screen). The caller keeps
// ownership.
void SetScreenMetrics(const TScreenMetrics *metrics);

// The panel that holds the desktop's notification area, in screen coordinates:
// the installed metrics' Tray, else, under X11, the top-level window of the
// owner of the system tray selection; an empty rectangle when there is no tray
// or the window system cannot tell. Asks the X server each time: for placing a
// window, not for every tick.
QRect TrayPanelRect();

// The free area with the tray's band left out, for a tray whose panel reserves no
// room and so lies inside the free area: the band between the tray's far side and
// the nearest edge of the free area. A tray outside the free area (its panel
// reserves its room) or one standing more than a quarter of the way in from every
// edge leaves the free area as it is.
QRect AreaClearOfTray(const QRect &available, const QRect &tray);
