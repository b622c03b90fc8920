/*
 * Turns the preview's zoom choices into screen geometry: a zoom-box row becomes a clamped factor,
 * and that factor gives the page's pixel size, a container at least as large as the client area,
 * and centred page positions. It also turns a dragged rubber band into a new zoom and centre, and
 * finds the scroll offset that brings a page point to the middle of the view. The functions keep
 * no state; screen resolution and device metrics come in as arguments, with 96 ppi standing in for
 * a missing resolution.
 */
#include "printing/preview/PreviewZoom.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// NaN or infinity gives 100%.
double ClampZoom(double zoom) {
  if (!std::isfinite(zoom))
    return 1.0;
  return std::clamp(zoom, kMinZoom, kMaxZoom);
}

// Fit rows divide the client size, less a 20-pixel margin, by the page's size on screen. For
// example, a client 980 high at 96 ppi with an 11-inch page gives 960 / 96 / 11 ≈ 0.909.
double ZoomFactorForRow(int row, double lastZoom, QSize client, int screenPpi,
                        const TDeviceMetrics &device) {
  static const double kPercent[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
  const double ppi = screenPpi > 0 ? screenPpi : 96;
  switch (row) {
  case zrFitToPage:
    if (device.PhysHeight <= 0 || device.VertRes <= 0)
      return 1.0;
    return (client.height() - 20) / ppi / (static_cast<double>(device.PhysHeight) / device.VertRes);
  case zrFitToWidth:
    if (device.PhysWidth <= 0 || device.HorzRes <= 0)
      return 1.0;
    return (client.width() - 20) / ppi / (static_cast<double>(device.PhysWidth) / device.HorzRes);
  case zrCustom:
    return lastZoom;
  default:
    // Rows zr25 through zr400 index kPercent in order; any other row falls back to 100%.
    if (row >= zr25 && row <= zr400)
      return kPercent[row - zr25];
    return 1.0;
  }
}

TPreviewLayout LayoutPreview(int row, double lastZoom, QSize client, int screenPpi,
                             const TDeviceMetrics &device, bool twoPages) {
  TPreviewLayout layout;
  layout.Zoom = ClampZoom(ZoomFactorForRow(row, lastZoom, client, screenPpi, device));
  // Two pages side by side only apply to the fit-to-page row.
  layout.TwoPages = twoPages && row == zrFitToPage;
  const double ppi = screenPpi > 0 ? screenPpi : 96;
  const double inchesHigh =
      device.VertRes > 0 ? static_cast<double>(device.PhysHeight) / device.VertRes : 11;
  const double inchesWide =
      device.HorzRes > 0 ? static_cast<double>(device.PhysWidth) / device.HorzRes : 8.5;
  layout.PageHeight = static_cast<int>(ppi * layout.Zoom * inchesHigh);
  layout.PageWidth = static_cast<int>(ppi * layout.Zoom * inchesWide);
  int contentWidth = layout.PageWidth + 20;
  if (layout.TwoPages)
    contentWidth += layout.PageWidth + 20;
  const int contentHeight = layout.PageHeight + 20;
  layout.ContainerHeight = contentHeight < client.height() ? client.height() - 1 : contentHeight;
  layout.ContainerWidth = contentWidth < client.width() ? client.width() - 1 : contentWidth;
  // The page is centred vertically when it and its margin fit; otherwise it sits 10 pixels from
  // the top.
  layout.PageTop = layout.PageHeight + 20 < layout.ContainerHeight
                       ? layout.ContainerHeight / 2 - layout.PageHeight / 2
                       : 10;
  // Centres the whole content width, both pages in two-page mode, not just the first page.
  layout.PageLeft = contentWidth < layout.ContainerWidth
                        ? layout.ContainerWidth / 2 - (contentWidth - 20) / 2
                        : 10;
  layout.Page2Left = layout.PageLeft + layout.PageWidth + 20;
  return layout;
}

QString ZoomLabelText(double zoom) {
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(zoom * 100, 'f', 0) +
         QLatin1Char('%');
}

TRubberBandZoom RubberBandZoom(QPoint start, QPoint end, QSize client, double zoomNow) {
  TRubberBandZoom result;
  const int cw = std::max(1, client.width());
  const int ch = std::max(1, client.height());
  int w = std::abs(end.x() - start.x());
  int h = std::abs(end.y() - start.y());
  result.Centre = QPointF((start.x() + end.x()) / 2.0, (start.y() + end.y()) / 2.0);
  // Whole-number steps of the client size; a rectangle wider or higher than the
  // client area is taken as the client area itself.
  w = (w == 0 || w > cw) ? cw : cw / (cw / w);
  h = (h == 0 || h > ch) ? ch : ch / (ch / h);
  const double aspect = static_cast<double>(std::min(cw, ch)) / std::max(cw, ch);
  // The rectangle is stretched to the client's shape. With an 800 x 600 client and a 400 x 200
  // band, h becomes 300, so fx and fy are both 2.
  if (cw > ch) {
    if (w < h)
      w = static_cast<int>(std::lround(h / aspect));
    else
      h = static_cast<int>(std::lround(w * aspect));
  } else {
    if (h < w)
      h = static_cast<int>(std::lround(w / aspect));
    else
      w = static_cast<int>(std::lround(h * aspect));
  }
  const double fx = w != 0 ? static_cast<double>(cw) / w : 1.0;
  const double fy = h != 0 ? static_cast<double>(ch) / h : 1.0;
  double magnification = std::min(fx, fy);
  if (!(magnification > 0))
    magnification = 1.0;
  // The view is already zoomed: the rectangle is magnified from what it shows.
  const double now = std::isfinite(zoomNow) && zoomNow > 0 ? zoomNow : 1.0;
  result.Zoom = ClampZoom(now * magnification);
  return result;
}

// Subtracting half the client size puts the page point at the centre of the view.
QPoint ScrollToPagePoint(const TPreviewLayout &layout, QPointF pageFraction, QSize client) {
  const double x = layout.PageLeft + pageFraction.x() * layout.PageWidth - client.width() / 2.0;
  const double y = layout.PageTop + pageFraction.y() * layout.PageHeight - client.height() / 2.0;
  return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}
