#pragma once

#include <QString>

// The print settings of one report (slots 1..23): the margins as typed, the report
// font with its size step, and the italic and centred-title toggles.
struct TReportPrintSetting {
  QString XOffset;     // "X Offset n:" (centimetres, as typed)
  QString YOffset;     // "Y Offset n:"
  QString FontName;    // "FontName n:"
  int FontBit = 0;     // "Font Bit n:", the size step
  bool Italic = false; // "Italic n:"
  bool Centre = false; // "Centre n:"
};
