#pragma once

// The preview window's arithmetic: the zoom of each zoom choice, where the page
// panels go in the scroll area, and the rubber-band and click zooms.

#include "platform/Printers.h"

#include <QPoint>
#include <QPointF>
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

// The rubber-band zoom: the rectangle dragged on the page view (from start to end,
// in page-view pixels at the zoom in force) is brought to the client area's
// proportions about its centre and magnified to fill the area. A rectangle larger
// than the client area counts as the client area (no magnification).
struct TRubberBandZoom {
  double Zoom = 1.0; // the new zoom factor, the zoom in force times the magnification
  QPointF Centre;    // the rectangle's centre, in page-view pixels before the zoom
};
TRubberBandZoom RubberBandZoom(QPoint start, QPoint end, QSize client, double zoomNow);

// The scroll position that brings a point of the page (given as fractions of the
// page's width and height) to the middle of the client area, for a layout.
QPoint ScrollToPagePoint(const TPreviewLayout &layout, QPointF pageFraction, QSize client);
