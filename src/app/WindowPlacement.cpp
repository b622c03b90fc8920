/*
 * Computes where the main pages and the Mini-View sit on the screen, and finds the primary
 * screen's task bar as the thickest band between the screen's whole geometry and its available
 * area. GetTaskbarEdge chains TaskbarRect and TaskbarEdgeOf on the primary screen's metrics.
 * TaskbarOffsetFor turns the found flag and edge into the main pages' vertical offset.
 */
#include "app/WindowPlacement.h"

QPoint MainPagePosition(QSize screen, int taskbarOffset) {
  // On a 1024 x 768 screen with no offset: left (1024 - 576) / 2 = 224, top (768 - 480) / 2 = 144.
  return {(screen.width() - kPageClientWidth) / 2, (screen.height() - 480 + taskbarOffset) / 2};
}

int MiniViewClientHeight(bool toolbarShown) {
  return toolbarShown ? 288 : 258;
}

QPoint MiniViewPosition(QSize screen, int clientHeight) {
  return {(screen.width() - 236) / 2, (screen.height() - clientHeight) / 2};
}

int TaskbarEdgeOf(const TRect &r, QSize screen) {
  const int w = screen.width(), h = screen.height();
  if (r.Top > h / 2 && r.Right >= w)
    return 0;
  if (r.Top < h / 2 && r.Bottom <= w / 2)
    return 1;
  if (r.Left < w / 2 && r.Top <= 0)
    return 2;
  if (r.Left >= w / 2)
    return 3;
  return -1;
}

bool TaskbarRect(const TScreenMetrics &metrics, TRect &rect) {
  const QRect g = metrics.Geometry;
  // A free area reaching past the screen is clipped first, so only the part inside the screen
  // counts.
  const QRect a = metrics.Available.intersected(g);
  if (g.isEmpty() || a.isEmpty() || a == g)
    return false;
  const int w = g.width(), h = g.height();
  // The free area relative to the screen, right and bottom just outside it.
  const int left = a.left() - g.left(), top = a.top() - g.top();
  // Example: screen at 0,0 sized 1024 x 768, free area at 0,0 sized 1024 x 728: bottom = 728, so
  // the bottom strip is 40 thick and becomes {0, 728, 1024, 768}.
  const int right = left + a.width(), bottom = top + a.height();
  struct Strip {
    int Thickness;
    TRect Rect;
  } strips[] = {
      {h - bottom, {0, bottom, w, h}}, // bottom
      {top, {0, 0, w, top}},           // top
      {left, {0, 0, left, h}},         // left
      {w - right, {right, 0, w, h}},   // right
  };
  const Strip *best = nullptr;
  for (const Strip &s : strips)
    if (s.Thickness > 0 && (!best || s.Thickness > best->Thickness))
      best = &s;
  if (!best)
    return false;
  rect = best->Rect;
  return true;
}

bool GetTaskbarEdge(int &Edge, TRect &Rect) {
  const TScreenMetrics metrics = PrimaryScreenMetrics();
  TRect found;
  if (!TaskbarRect(metrics, found))
    return false;
  Rect = found;
  const int edge = TaskbarEdgeOf(found, metrics.Geometry.size());
  if (edge >= 0)
    Edge = edge;
  return true;
}

int TaskbarOffsetFor(bool found, int edge, int screenHeight) {
  // Found on edge 1 with a 480-high screen gives 56; the same bar on a 600-high screen gives 0.
  return found && edge == 1 && screenHeight <= 480 ? 56 : 0;
}
