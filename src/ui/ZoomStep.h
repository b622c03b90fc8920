#pragma once

// The arithmetic of one magnifier step: which screen area the zoom window
// copies and where its crosshair goes.

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

// The source area around the pointer for a picture of size picture at slider
// position p (factor 2p): half sizes picture / (4p) rounded half to even, then
// moved onto a screen of size screen (left, top, right, bottom in that order; a
// source larger than the screen is not shrunk).
QRect ZoomSourceRect(QPoint pointer, QSize picture, int p, QSize screen);

// The crosshair lines in picture coordinates: horizontal then vertical.
struct TCrosshair {
  QLine Horizontal, Vertical;
};
TCrosshair ZoomCrosshair(QPoint pointer, const QRect &source, QSize picture, int p);
