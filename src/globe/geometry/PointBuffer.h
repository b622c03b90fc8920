#pragma once

#include "globe/geometry/GlobeUnits.h"

#include <vector>

// The two point arrays that projection and clipping share across every globe of
// the process. They start at 131,073 points and grow when a chain needs more, so
// nothing is ever written past their end.
extern std::vector<TScreenPoint> PointBuffer, ClipBuffer;
constexpr int PointBufferInitialSize = 131'073;
// Makes both arrays hold at least count points.
inline void EnsurePointBuffers(size_t count) {
  if (PointBuffer.size() < count)
    PointBuffer.resize(std::max(count, PointBuffer.size() * 2));
  if (ClipBuffer.size() < PointBuffer.size())
    ClipBuffer.resize(PointBuffer.size());
}
