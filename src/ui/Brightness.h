#pragma once

#include <QImage>

// A 24-bit copy of a picture with Offset added to every colour byte, each result
// held within 0..255. The original is not changed, so an offset of 0 gives its
// pixels back exactly. Offsets run -75..75 on the sliders; any int is accepted.
QImage BrightenedImage(const QImage &original, int offset);
