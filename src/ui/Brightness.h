#pragma once

#include <QImage>
#include <QSize>

// A 24-bit copy of a picture with Offset added to every colour byte, each result
// held within 0..255. The original is not changed, so an offset of 0 gives its
// pixels back exactly. Offsets run -75..75 on the sliders; any int is accepted.
QImage BrightenedImage(const QImage &original, int offset);

// One step of the About picture's fade from black: a 24-bit picture of Size whose
// every colour byte is the byte of Base at the same place times Step, shifted
// right by 6 (Step 0 is black, 64 gives Base back). Places outside Base are
// black; Step is held within 0..64.
inline constexpr int kFadeLastStep = 64;
QImage FadedImage(const QImage &base, int step, QSize size);
