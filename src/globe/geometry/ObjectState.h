#pragma once

#include <cstdint>

// The 16-bit state set kept with every map object entry; bit n is the state of
// ordinal n, as the metadata files store it.
using TGlobeObjectStateSet = uint16_t;
enum TGlobeObjectState : uint16_t {
  osNew = 1u << 0,
  osClosed = 1u << 1,
  osHidden = 1u << 2,
  osDiscardable = 1u << 3,
  osBackFace = 1u << 4,
  osFace = 1u << 5,
  osSelected = 1u << 6,
  osValidMER = 1u << 7,
  osRedraw = 1u << 8,
  osDeleted = 1u << 9,
  osClipLeft = 1u << 10,
  osClipTop = 1u << 11,
  osClipRight = 1u << 12,
  osClipBottom = 1u << 13,
  osTiny = 1u << 14,
  osVisible = 1u << 15,
};
constexpr TGlobeObjectStateSet osClipAll = osClipLeft | osClipTop | osClipRight | osClipBottom;
