/*
 * Estimates a text's width in pixels from a 256-entry table of character widths. The table is
 * built on the first call and kept in a static.
 */
#include "ui/TextWidth.h"

#include <array>

namespace {

// The width of every single-byte character, built once from the classes.
std::array<unsigned char, 256> BuildWidths() {
  std::array<unsigned char, 256> widths;
  // Every character not in a class keeps width 4.
  widths.fill(4);
  struct Class {
    int width;
    const char *characters;
  };
  static const Class classes[] = {
      {3, "':Iil"},      {5, "()*fjt"}, {6, "Jkqr"}, {7, "+0123456789EFHKLPTXYZabcdeghnopsuvxyz"},
      {8, "ABCDGNRSUV"}, {9, "OQmw"},   {10, "M"},   {14, "W"},
  };
  for (const Class &c : classes)
    for (const char *p = c.characters; *p; ++p)
      widths[static_cast<unsigned char>(*p)] = static_cast<unsigned char>(c.width);
  return widths;
}

} // namespace

int EstimateTextWidth(const QString &Text) {
  static const std::array<unsigned char, 256> widths = BuildWidths();
  int sum = 1;
  for (const QChar ch : Text)
    sum += ch.unicode() < 128 ? widths[ch.unicode()] : 4;
  return sum;
}
