#pragma once

#include <QRect>

// The primary screen as the window's placement rules see it: its whole area and
// the part that the desktop's panels leave free. Tests install fixed metrics.
struct TScreenMetrics {
  QRect Geometry;  // the whole screen
  QRect Available; // without the panels (the task bar)
};

// The metrics in use: the installed ones, else the primary screen's, else a
// 1024 x 768 screen without panels (no screen at all, as in some headless runs).
TScreenMetrics PrimaryScreenMetrics();
// The metrics to use from now on (nullptr: the real screen). The caller keeps
// ownership.
void SetScreenMetrics(const TScreenMetrics *metrics);
