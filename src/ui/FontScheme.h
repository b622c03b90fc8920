#pragma once

#include <QString>

#include <array>

// One calendar font scheme ("Font Name: n", "Font Size: n" in QZ600.INI [Fonts]
// and its four colours in [Colours]). Colours are 24-bit RGB, red in the low byte.
struct TFontScheme {
  enum TColour { TopText, TopBack, BottomText, BottomBack };
  QString Name;
  int Size = 0;
  std::array<int, 4> Colours{};
};
