// Texture mapping of 256-colour georeferenced bitmaps straight into the
// canvas's off-screen picture: cells split until they are below one degree,
// triangles scan-converted with linear interpolation of the texel coordinates.
#include "globe/canvas/GlobeCanvas.h"
#include "globe/control/GlobeControl.h"
#include "globe/geometry/PointBuffer.h"

#include <cmath>

// Builds a cell from the globe points of the texture's first texel and of its opposite corner
// texel, then lets DrawTextureCell split it. Without a loaded texture nothing is drawn.
void TGlobeCanvas::DrawTexture(const TTextureData &texture) {
  if (!texture.HasTexture())
    return;
  const GlobePoint a = texture.TexelToGlobe({0, 0});
  const GlobePoint b = texture.TexelToGlobe({texture.RowBytes() - 1, texture.ImageHeight() - 1});
  DrawTextureCell(a, b, texture);
}

// e and f are half the cell's longitude and latitude spans in globe units. When B is not east of
// A, the cell crosses the antimeridian and 360° is added: A at 170° and B at -170° give (-340° +
// 360°) / 2, so e = 10°. A cell with no extent returns. Quadrants are laid out downward in
// latitude from A, so A is taken as the corner with the greater latitude.
void TGlobeCanvas::DrawTextureCell(const GlobePoint &A, const GlobePoint &B,
                                   const TTextureData &texture) {
  const int64_t e = B.Longitude > A.Longitude
                        ? (int64_t(B.Longitude) - A.Longitude) / 2
                        : (int64_t(B.Longitude) - A.Longitude + GU_360DEGREE) / 2;
  const int64_t f = std::llabs(int64_t(B.Latitude) - A.Latitude) / 2;
  if (e <= 0 || f <= 0)
    return;
  // Below one degree in either half-span, the cell is drawn as two triangles that share the A–B
  // diagonal. Splitting first keeps the linear texel interpolation close to the curved projection.
  // For B 10° east of A, e is 5°, so the halves are [A, A+5°−1] and [A+5°, A+10°−1].
  if (e < GU_DEGREE || f < GU_DEGREE) {
    DrawTexturedTriangle(A, MakeGlobePoint(B.Longitude, A.Latitude), B, texture);
    DrawTexturedTriangle(A, MakeGlobePoint(A.Longitude, B.Latitude), B, texture);
    return;
  }
  auto W = [](int64_t v) { return WrapLongitude(v); };
  const int64_t lon = A.Longitude, lat = A.Latitude;
  DrawTextureCell(MakeGlobePoint(int32_t(lon), int32_t(lat)),
                  MakeGlobePoint(W(lon + e - 1), int32_t(lat - f - 1)), texture);
  DrawTextureCell(MakeGlobePoint(W(lon + e), int32_t(lat)),
                  MakeGlobePoint(W(lon + 2 * e - 1), int32_t(lat - f - 1)), texture);
  DrawTextureCell(MakeGlobePoint(W(lon + e), int32_t(lat - f - 1)),
                  MakeGlobePoint(W(lon + 2 * e - 1), int32_t(lat - 2 * f - 1)), texture);
  DrawTextureCell(MakeGlobePoint(int32_t(lon), int32_t(lat - f)),
                  MakeGlobePoint(W(lon + e - 1), int32_t(lat - 2 * f - 1)), texture);
}

namespace {
struct TVertex {
  long double X, Y, U, V;
};
// One side of the triangle while it is being scanned. Lines is the number of rows left on the
// side, taken from the truncated Y difference. X, U and V move by DX, DU and DV per row. A side
// with no rows gets zero steps, which avoids a division by zero.
struct TEdge {
  long double X = 0, U = 0, V = 0, DX = 0, DU = 0, DV = 0;
  int64_t Lines = 0;
  void Set(const TVertex &from, const TVertex &to) {
    Lines = int64_t(to.Y - from.Y);
    X = from.X;
    U = from.U;
    V = from.V;
    if (Lines > 0) {
      DX = (to.X - from.X) / Lines;
      DU = (to.U - from.U) / Lines;
      DV = (to.V - from.V) / Lines;
    } else {
      DX = DU = DV = 0;
    }
  }
  void Step(int64_t n) {
    X += DX * n;
    U += DU * n;
    V += DV * n;
    Lines -= n;
  }
};
} // namespace

void TGlobeCanvas::DrawTexturedTriangle(const GlobePoint &t0, const GlobePoint &t1,
                                        const GlobePoint &t2, const TTextureData &texture) {
  if (!texture.HasTexture())
    return;
  TGlobeProjection &p = Projection();
  const GlobePoint corners[3] = {t0, t1, t2};
  // Integer division of the wrapped offset by 90° truncates toward zero, so only corners more than
  // 90° from the central meridian give a side of 1 or -1. With the meridian at 0°, corners at 100°
  // and -95° mark both halves, and the triangle is skipped.
  if (!(p.ModelFlags & 1)) {
    // A triangle with corners in both far halves of a flat map (one beyond 90°
    // east of the central meridian, one beyond 90° west) would span the whole
    // map: it is not drawn.
    const int32_t cm = int32_t(std::trunc(p.CentralMeridian * GU_DEGREE));
    bool east = false, west = false;
    for (const GlobePoint &t : corners) {
      const int side = WrapLongitude(int64_t(t.Longitude) - cm) / GU_90DEGREE;
      east = east || side > 0;
      west = west || side < 0;
    }
    if (east && west)
      return;
  }
  TVertex v[3];
  // PointToScreen(corner, i) fills PointBuffer[i], and the texel of the same corner is paired with
  // it. If any corner fails to project, the whole triangle is dropped.
  for (int i = 0; i < 3; ++i) {
    const TScreenPoint texel = texture.GlobeToTexel(corners[i]);
    if (!p.Model->PointToScreen(corners[i], i))
      return;
    v[i] = {(long double)PointBuffer[size_t(i)].X, (long double)PointBuffer[size_t(i)].Y,
            (long double)texel.X, (long double)texel.Y};
  }
  const TScreenRect box = PointsBoundsRect(PointBuffer.data(), 3);
  if (box.Right < 0 || box.Bottom < 0 || box.Left > Width || box.Top > Height)
    return;
  // Scanning starts from the vertex with the least Y. The edges A→B and A→C run down from it. When
  // either edge runs out it is replaced once by the B–C edge, and a second run-out ends the
  // triangle.
  int top = 0;
  for (int i = 1; i < 3; ++i)
    if (v[i].Y < v[top].Y)
      top = i;
  const TVertex &A = v[top], &B = v[(top + 1) % 3], &C = v[(top + 2) % 3];
  TEdge left, right;
  left.Set(A, B);
  right.Set(A, C);
  int replacements = 0;
  int64_t y = int64_t(A.Y);
  // Spans are written straight into Picture's rows, so the painter must be off meanwhile. It is
  // resumed afterward only if it was drawing before, which leaves an inactive painter untouched.
  const bool wasPainting = Drawing();
  SuspendPainter();
  while (true) {
    if (left.Lines <= 0) {
      if (++replacements == 2)
        break;
      left.Set(B, C);
    }
    if (right.Lines <= 0) {
      if (++replacements == 2)
        break;
      right.Set(C, B);
    }
    if (left.Lines <= 0 || right.Lines <= 0)
      continue;
    if (y >= Height)
      break;
    // Rows above the picture are passed over in one step: each edge is advanced by the rows
    // skipped, limited by the shorter edge so that no edge replacement is missed.
    if (y < 0) {
      const int64_t skip = std::min({-y, left.Lines, right.Lines});
      left.Step(skip);
      right.Step(skip);
      y += skip;
      continue;
    }
    DrawTextureSpan(int(y), left.X, left.U, left.V, right.X, right.U, right.V, texture);
    left.Step(1);
    right.Step(1);
    ++y;
  }
  if (wasPainting)
    ResumePainter();
}

void TGlobeCanvas::DrawTextureSpan(int y, long double x0, long double u0, long double v0,
                                   long double x1, long double u1, long double v1,
                                   const TTextureData &texture) {
  // Puts the span in left-to-right order so the pixel loop can always step forward. A span that
  // rounds to no width, lies wholly outside the picture, or falls on a row outside it writes
  // nothing.
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(u0, u1);
    std::swap(v0, v1);
  }
  const int64_t left = GRound64(x0), right = GRound64(x1);
  if (right <= left || right < 0 || left > Width)
    return;
  if (y < 0 || y >= Picture.height())
    return;
  const long double du = (u1 - u0) / (right - left), dv = (v1 - v0) / (right - left);
  int64_t x = left;
  long double u = u0, v = v0;
  // A span that starts left of the picture keeps its texel coordinates in step by advancing them
  // by the clipped pixels. For left = -3 the coordinates move by 3·du and 3·dv before x becomes 0.
  if (x < 0) {
    u += du * -x;
    v += dv * -x;
    x = 0;
  }
  const int64_t end = std::min<int64_t>({right, Width, Picture.width()});
  auto *row = reinterpret_cast<QRgb *>(Picture.scanLine(y));
  const int transparent = texture.TransparentIndex;
  for (; x < end; ++x, u += du, v += dv) {
    // A texel that rounds outside the image is skipped, never read.
    const int index = texture.TexelAt(GRound(u), GRound(std::max(v, 0.0L)));
    if (index < 0 || index == transparent)
      continue;
    // Texels that are transparent or out of range leave the pixel as it was. The palette entry's
    // third byte becomes red and its first byte blue.
    const uint8_t *e = texture.PaletteEntry(index);
    row[x] = qRgb(e[2], e[1], e[0]);
  }
}
