#pragma once

// The preview window's arithmetic: the zoom of each zoom choice, where the page
// panels go in the scroll area, and the rubber-band and click zooms.

#include "platform/Printers.h"

#include <QPoint>
#include <QSize>
#include <QString>

// The rows of the zoom choice.
enum TZoomRow { zrFitToPage = 0, zrFitToWidth = 1, zrCustom = 2, zr25 = 3, zr50 = 4, zr400 = 11 };
inline constexpr double kMinZoom = 0.15;
inline constexpr double kMaxZoom = 20.0;

double ClampZoom(double zoom);
// The zoom factor of a row before clamping; lastZoom is the "Custom" value.
double ZoomFactorForRow(int row, double lastZoom, QSize client, int screenPpi,
                        const TDeviceMetrics &device);

struct TPreviewLayout {
  double Zoom = 1.0;
  bool TwoPages = false;
  int PageWidth = 0, PageHeight = 0;
  int ContainerWidth = 0, ContainerHeight = 0;
  int PageLeft = 10, PageTop = 10, Page2Left = 0;
};

// The layout step for a zoom row in a scroll area with the given client size.
TPreviewLayout LayoutPreview(int row, double lastZoom, QSize client, int screenPpi,
                             const TDeviceMetrics &device, bool twoPages);

// "74%": the zoom in percent, rounded, with thousands separators.
QString ZoomLabelText(double zoom);

// The rubber-band zoom: the new zoom factor and where to scroll so that the
// dragged rectangle fills the client area. A rectangle larger than the client
// area counts as the client area.
struct TRubberBandZoom {
  double Zoom = 1.0;
  int ScrollX = 0, ScrollY = 0;
};
TRubberBandZoom RubberBandZoom(QPoint start, QPoint end, QSize client, QPoint container);
