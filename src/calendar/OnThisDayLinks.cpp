/*
 * Maps pixel positions in the On This Day picture to numbered links, and numbered links to article
 * addresses, both through the single table kLinks, whose order gives each link its number (index +
 * 1). OnThisDayLinkAt finds the link under a click, and OnThisDayLinkAddress turns that number
 * into the address to open.
 */
#include "calendar/OnThisDayLinks.h"

#include <climits>

namespace {

struct TLinkArea {
  int Left, Right, Top, Bottom; // inclusive; INT_MAX: to the picture's edge and beyond
  const char *Address;
};

// In link order: the top row from the left, the right column, the left column,
// then the bottom row from the left.
constexpr TLinkArea kLinks[kOnThisDayLinkCount] = {
    {0, 68, 0, 102, "https://en.wikipedia.org/wiki/Albert_Einstein"},
    {70, 135, 0, 102, "https://en.wikipedia.org/wiki/Marie_Curie"},
    {137, 204, 0, 102, "https://en.wikipedia.org/wiki/Isaac_Newton"},
    {365, 432, 0, 102, "https://en.wikipedia.org/wiki/William_Shakespeare"},
    {433, 500, 0, 102, "https://en.wikipedia.org/wiki/Wolfgang_Amadeus_Mozart"},
    {503, 570, 0, 102, "https://en.wikipedia.org/wiki/Galileo_Galilei"},
    {503, 570, 104, 193, "https://en.wikipedia.org/wiki/Leonardo_da_Vinci"},
    {503, 570, 195, 284, "https://en.wikipedia.org/wiki/Charles_Darwin"},
    {0, 68, 104, 193, "https://en.wikipedia.org/wiki/Florence_Nightingale"},
    {0, 68, 195, 284, "https://en.wikipedia.org/wiki/Abraham_Lincoln"},
    {0, 110, 307, INT_MAX, "https://en.wikipedia.org/wiki/Queen_Victoria"},
    {113, 180, 307, INT_MAX, "https://en.wikipedia.org/wiki/Ludwig_van_Beethoven"},
    {181, 248, 307, INT_MAX, "https://en.wikipedia.org/wiki/Mahatma_Gandhi"},
    {251, 338, 307, INT_MAX, "https://en.wikipedia.org/wiki/Neil_Armstrong"},
    {321, 388, 307, INT_MAX, "https://en.wikipedia.org/wiki/Amelia_Earhart"},
    {390, 457, 307, INT_MAX, "https://en.wikipedia.org/wiki/Nelson_Mandela"},
    {459, INT_MAX, 307, INT_MAX, "https://en.wikipedia.org/wiki/Napoleon"},
};

} // namespace

int OnThisDayLinkAt(int x, int y) {
  for (int i = 0; i < kOnThisDayLinkCount; ++i) {
    const TLinkArea &a = kLinks[i];
    // Areas are tried in table order and the first hit wins: (330, 350) lies in both the 251..338
    // and 321..388 bottom areas and gives 14. Gaps between areas, such as x = 69 in the top row,
    // give 0.
    if (x >= a.Left && x <= a.Right && y >= a.Top && y <= a.Bottom)
      return i + 1;
  }
  return 0;
}

QString OnThisDayLinkAddress(int link) {
  if (link < 1 || link > kOnThisDayLinkCount)
    return QString();
  // link is 1-based, so link 1 reads kLinks[0]. The addresses are plain ASCII, so Latin-1 decoding
  // keeps them as written.
  return QString::fromLatin1(kLinks[link - 1].Address);
}
