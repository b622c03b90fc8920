#pragma once

#include "platform/Screen.h"

#include <QPoint>
#include <QSize>

// Where the main window goes and how large it is. Sizes are client sizes in
// pixels; divisions by two truncate toward zero, as the window has always placed
// itself (a screen narrower than the window gives a negative left edge).

inline constexpr int kPageClientWidth = 576;
inline constexpr int kPageClientHeight = 454;
// The Astronomy and Nature Pack pages are as wide as their pictures.
inline constexpr int kNarrowPageClientWidth = 536;
inline constexpr int kMiniViewClientWidth = 260;
// The sundial's globe and flat map at the normal size: the width of the page.
inline constexpr int kSundialGlobeWidth = 567;
inline constexpr int kMiniViewToolbarHeight = 26; // the Mini-View's toolbar panel

// The main pages' centre: left (W - 576) / 2, top (H - 480 + taskbarOffset) / 2.
QPoint MainPagePosition(QSize screen, int taskbarOffset);

// The Mini-View's client height: 288 with its toolbar panel, 258 without.
int MiniViewClientHeight(bool toolbarShown);
// The Mini-View's centre: left (W - 236) / 2, top (H - clientHeight) / 2.
QPoint MiniViewPosition(QSize screen, int clientHeight);

// A rectangle in the task bar's terms: right and bottom lie just outside it.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const TRect &, const TRect &) = default;
};

// Which edge a task bar rectangle stands on, on a screen of the given size:
// 0 bottom, 1 top, 2 left, 3 right, tested in that order; -1 when no rule holds.
// The top rule compares the bottom with half the width, not the height, as it
// always has.
int TaskbarEdgeOf(const TRect &taskbar, QSize screen);

// The panel strip of the screen: the widest band between the whole screen and its
// free area, in coordinates that put the screen's top left at 0, 0. False when the
// free area is the whole screen (no panel). Ties go bottom, top, left, right.
bool TaskbarRect(const TScreenMetrics &metrics, TRect &rect);

// The task bar of the primary screen: when there is one, Rect becomes its
// rectangle and Edge its edge (left unchanged when no rule holds) and the result
// is true; with no task bar both outputs are left as they were.
bool GetTaskbarEdge(int &Edge, TRect &Rect);

// The vertical centring offset the main timer keeps: 56 for a task bar on top of a
// screen at most 480 high, else 0 (also when there is no task bar).
int TaskbarOffsetFor(bool found, int edge, int screenHeight);
