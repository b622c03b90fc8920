#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

// Pixel widths of the city-label font: 6 plus the width of each character.
int CharWidthClass(QChar c);
int CityLabelWidth(const QString &text);

// A place over the Location page's picture area (latitude north positive,
// longitude west positive, degrees): its top and left in pixels.
struct TLabelPoint {
  int Top = 0;
  int Left = 0;
};
TLabelPoint CalculateLabelXYZ(double latitude, double longitude);

// A favourite's label on the Sundial page's flat world map: position, width and
// caption, the apostrophe at the place's side.
struct TCityLabel {
  int Top = 0;
  int Left = 0;
  int Width = 0;
  QString Caption;
};
TCityLabel CalculateLabelXY(const QString &city, double latitude, double longitude);

// The time-zone map dragged inside its panel. Positions are the map's left and
// top in the panel: 0 or negative once a release has clamped them.
struct TZoneMapDrag {
  QPoint Position; // where the map lies now
  QPoint Offset;   // the recorded offset
  QSize MapSize;   // the picture's size: the drag limits
  QPoint Grab;     // pointer at the last press, in the map's coordinates
  QPoint Last;     // pointer at the last step or release
  bool Dragging = false;

  void Press(QPoint pointer, bool leftHeld);
  // One step of a drag inside a panel of the given size; false when not dragging.
  bool Move(QPoint pointer, QSize panel);
  // The release clamps the map so that it covers the panel.
  void Release(QPoint pointer, QSize panel);
};
