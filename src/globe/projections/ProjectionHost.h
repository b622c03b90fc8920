#pragma once

// The globe as its projection sees it: the drawing surface's size, the window's
// client area and view rectangle, the drawing that the surface and graticule
// passes ask for, and word of a pan or zoom. TCustomGlobe4 is the host; held to
// this, the projections stay below the canvas and the control.

#include "globe/geometry/GlobeUnits.h"
#include "globe/geometry/ObjectState.h"

#include <QRect>
#include <QSize>

#include <cstdint>

class TProjectionHost {
public:
  virtual ~TProjectionHost() = default;

  // The drawing surface in pixels, and its resolution in dots per inch.
  virtual QSize SurfaceSize() const = 0;
  virtual int32_t SurfaceResolution() const = 0;
  // The window's client area in pixels (the surface's size without a window).
  virtual QSize ClientArea() const = 0;
  // The visible area in globe units, which a zoom sets.
  virtual void SetViewRectangle(const QRect &rect) = 0;
  virtual QRect ViewRectangle() const = 0;
  // Whether the models may keep the points they project.
  virtual bool CachesProjectedPoints() const = 0;

  // Word of a change of view; sender is the projection.
  virtual void ProjectionPanned(void *sender) = 0;
  virtual void ProjectionZoomed(void *sender) = 0;
  virtual void RequestRedraw() = 0;
  virtual void UpdateScrollBars() = 0;
  virtual void ZoomToRect(const GRect &r) = 0;
  virtual void SetCenter(int32_t longitude, int32_t latitude) = 0;

  // The graticule pass: steps in degrees (0: none) and one line, in globe units.
  virtual int32_t GraticuleLatitudeStep() const = 0;
  virtual int32_t GraticuleLongitudeStep() const = 0;
  virtual void DrawSegmentedLine(const GlobePoint &from, const GlobePoint &to, int segments) = 0;

  // The surface pass: the outline in the point buffer, or the surface texture
  // (whole, or one triangle of the globe's in globe units).
  virtual void DrawBufferedPoints(int count, TGlobeObjectStateSet state, int margin) = 0;
  virtual bool HasSurfaceTexture() const = 0;
  virtual void DrawSurfaceTexture() = 0;
  virtual void DrawSurfaceTriangle(const GlobePoint &t0, const GlobePoint &t1,
                                   const GlobePoint &t2) = 0;
};
