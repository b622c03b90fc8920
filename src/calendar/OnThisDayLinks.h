#pragma once

#include <QString>

// The portraits of the On This Day picture ("Backgrounds\On This Day 2.jpg",
// 571 x 409) and the encyclopedia articles they link to.

constexpr int kOnThisDayLinkCount = 17;

// The link (1..17) whose area holds the point (x, y) in the picture's pixels,
// edges included; the first area in link order wins where two overlap. 0 for a
// point outside every area.
int OnThisDayLinkAt(int x, int y);

// The address of the article of link 1..17; empty outside that range.
QString OnThisDayLinkAddress(int link);
