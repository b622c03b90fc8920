#pragma once

#include "globe/geometry/GlobeUnits.h"

#include <cstdlib>
#include <new>
#include <type_traits>
#include <vector>

// Memory for the point buffers from calloc, whose large blocks come straight
// from the system as untouched zero pages, and points that are left at that zero
// instead of being written: the buffers then cost no page until a globe draws
// into them, where zeroing them at load time cost every start a few megabytes of
// page faults before main. A zero point is the point a default one is; the
// buffers only ever grow, so a point made at their end is still calloc's zero.
template <class T> struct TZeroPageAllocator {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  using value_type = T;
  TZeroPageAllocator() = default;
  template <class U> TZeroPageAllocator(const TZeroPageAllocator<U> &) {}
  T *allocate(size_t count) {
    if (void *memory = std::calloc(count, sizeof(T)))
      return static_cast<T *>(memory);
    throw std::bad_alloc();
  }
  void deallocate(T *memory, size_t) { std::free(memory); }
  // A new point keeps the zero calloc gave it.
  template <class U> void construct(U *) {}
  template <class U, class... Args> void construct(U *at, Args &&...args) {
    ::new (static_cast<void *>(at)) U(std::forward<Args>(args)...);
  }
  template <class U> bool operator==(const TZeroPageAllocator<U> &) const { return true; }
};

using TPointBuffer = std::vector<TScreenPoint, TZeroPageAllocator<TScreenPoint>>;

// The two point arrays that projection and clipping share across every globe of
// the process. They start at 131,073 points and grow when a chain needs more, so
// nothing is ever written past their end.
extern TPointBuffer PointBuffer, ClipBuffer;
constexpr int PointBufferInitialSize = 131'073;
// Makes both arrays hold at least count points.
inline void EnsurePointBuffers(size_t count) {
  if (PointBuffer.size() < count)
    PointBuffer.resize(std::max(count, PointBuffer.size() * 2));
  if (ClipBuffer.size() < PointBuffer.size())
    ClipBuffer.resize(PointBuffer.size());
}
