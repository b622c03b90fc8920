#include "ui/components/fxGeometry.h"

#include <gtest/gtest.h>

TEST(LabelGeometry, StartPointCentresTheRotatedCaption) {
  struct Case {
    int angle;
    QPoint start;
  };
  // A 100 x 40 label, a 30 x 12 caption: centre (50, 20).
  const Case cases[] = {
      {.angle = 0, .start = {35, 14}},
      {.angle = 90, .start = {44, 35}}, // reads upward: starts low, left of centre
      {.angle = 180, .start = {65, 26}},
      {.angle = 360, .start = {35, 14}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(LabelStartPoint(100, 40, c.angle, 30, 12), c.start) << c.angle;
  // Halves go to the even neighbour: 45 degrees of a 10 x 10 caption gives
  // cos x 5 = 3.54 -> 4 and sin x 5 -> 4.
  EXPECT_EQ(LabelStartPoint(20, 20, 45, 10, 10), QPoint(2, 10));
  // Exact halves: 2.5 -> 2 and 1.5 -> 2.
  EXPECT_EQ(LabelStartPoint(20, 20, 0, 5, 3), QPoint(8, 8));
}

TEST(LabelGeometry, EffectOffsetFollowsTheOrientation) {
  using O = TfxOrientation;
  struct Case {
    O orientation;
    QPoint offset;
  };
  const Case cases[] = {{O::fxLeft, {-3, 0}},     {O::fxRight, {3, 0}},
                        {O::fxTop, {0, -3}},      {O::fxBottom, {0, 3}},
                        {O::fxLeftTop, {-3, -3}}, {O::fxLeftBottom, {-3, 3}},
                        {O::fxRightTop, {3, -3}}, {O::fxRightBottom, {3, 3}}};
  for (const Case &c : cases)
    EXPECT_EQ(EffectOffset(3, c.orientation), c.offset);
  EXPECT_EQ(EffectOffset(0, O::fxRightBottom), QPoint(0, 0));
}

// Where the centred caption and its effect fall in a box of the given size.
bool CaptionFits(const QRect &box, int tw, int th, int depth, TfxOrientation o) {
  const QPoint start = LabelStartPoint(box.width(), box.height(), 0, tw, th);
  const QPoint offset = EffectOffset(depth, o);
  const int left = start.x() + std::min(0, offset.x()), top = start.y() + std::min(0, offset.y());
  const int right = start.x() + tw + std::max(0, offset.x());
  const int bottom = start.y() + th + std::max(0, offset.y());
  return left >= 0 && top >= 0 && right <= box.width() && bottom <= box.height();
}

TEST(LabelGeometry, FittedBoxKeepsItsAnchoredEdge) {
  using O = TfxOrientation;
  struct Case {
    TLabelAnchor anchor;
    int tw;
    QRect fitted;
  };
  // A 100-pixel row at x = 10 (right edge 110, centre 60); a 13-pixel-high
  // caption with the one-pixel shadow to the lower right.
  const QRect row(10, 5, 100, 16);
  const Case cases[] = {
      {.anchor = TLabelAnchor::Left, .tw = 40, .fitted = {10, 5, 41, 15}},
      {.anchor = TLabelAnchor::Left, .tw = 160, .fitted = {10, 5, 161, 15}}, // grows right
      {.anchor = TLabelAnchor::Right, .tw = 40, .fitted = {69, 5, 41, 15}},
      {.anchor = TLabelAnchor::Right, .tw = 160, .fitted = {-51, 5, 161, 15}}, // grows left
      {.anchor = TLabelAnchor::Centre, .tw = 40, .fitted = {40, 5, 41, 15}},
      // An odd half rounds toward the even neighbour and shifts the caption a
      // pixel to the right: one more pixel keeps the shadow whole.
      {.anchor = TLabelAnchor::Left, .tw = 41, .fitted = {10, 5, 43, 15}},
      // Nothing to show leaves room for the shadow alone.
      {.anchor = TLabelAnchor::Right, .tw = 0, .fitted = {109, 5, 1, 15}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FittedLabelBox(row, c.anchor, c.tw, 13, 1, O::fxRightBottom, 10000), c.fitted)
        << int(c.anchor) << " " << c.tw;
  // Refitting the same caption leaves the box where it is.
  const QRect once = FittedLabelBox(row, TLabelAnchor::Centre, 37, 13, 1, O::fxRightBottom, 10000);
  EXPECT_EQ(FittedLabelBox(once, TLabelAnchor::Centre, 37, 13, 1, O::fxRightBottom, 10000), once);
}

TEST(LabelGeometry, FittedBoxIsTheSmallestThatCutsNothing) {
  using O = TfxOrientation;
  const QRect row(0, 0, 50, 20);
  for (O o : {O::fxLeft, O::fxRight, O::fxTop, O::fxBottom, O::fxLeftTop, O::fxLeftBottom,
              O::fxRightTop, O::fxRightBottom})
    for (int depth : {0, 1, 2, 3})
      for (int tw = 0; tw < 40; ++tw)
        for (int th : {11, 12, 13, 14}) {
          const QRect box = FittedLabelBox(row, TLabelAnchor::Left, tw, th, depth, o, 10000);
          ASSERT_TRUE(CaptionFits(box, tw, th, depth, o)) << int(o) << " " << depth << " " << tw;
          EXPECT_FALSE(CaptionFits(box.adjusted(0, 0, -1, 0), tw, th, depth, o) && box.width() > 1)
              << "narrower fits: " << int(o) << " " << depth << " " << tw;
          EXPECT_FALSE(CaptionFits(box.adjusted(0, 0, 0, -1), tw, th, depth, o))
              << "lower fits: " << int(o) << " " << depth << " " << th;
        }
}

TEST(LabelGeometry, FittedBoxStopsAtItsMaximumWidth) {
  const QRect row(10, 5, 100, 16);
  // A caption too long for the row keeps the anchored edge and is cut.
  EXPECT_EQ(FittedLabelBox(row, TLabelAnchor::Left, 300, 13, 1, TfxOrientation::fxRightBottom, 120),
            QRect(10, 5, 120, 15));
  EXPECT_EQ(
      FittedLabelBox(row, TLabelAnchor::Right, 300, 13, 1, TfxOrientation::fxRightBottom, 120),
      QRect(-10, 5, 120, 15));
}

TEST(LabelGeometry, FunCopiesFadeFromTheShadowToTheBackground) {
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
  const int expected[] = {0, 63, 127, 191}; // copies 1 (nearest) to 4
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(qRed(FunCopyColour(black, white, i, 4)), expected[i - 1]) << i;
  // A system colour blends toward silver.
  EXPECT_EQ(FunCopyColour(black, qRgb(192, 192, 192), 2, 2), qRgb(96, 96, 96));
  // Truncation toward zero also when fading down.
  EXPECT_EQ(BlendColour(qRgb(255, 10, 0), qRgb(0, 0, 0), 1, 3), qRgb(170, 6, 0));
}

TEST(ComboGeometry, HeightImageAndTextArea) {
  EXPECT_EQ(ComboHeightFromFont(13), 21);
  // 13 x 13 pictures in a 21-pixel box: s = 13, centred at 4, moved 2 up.
  const QRect image = ComboImageRect(21, 13, 13);
  EXPECT_EQ(image, QRect(2, 2, 13, 13));
  EXPECT_TRUE(ComboImageRect(21, 0, 0).isNull());
  // A box lower than the pictures shrinks them to its height less 8.
  EXPECT_EQ(ComboImageRect(17, 13, 13).size(), QSize(9, 9));
  const QRect withImage = ComboTextArea(145, 21, 13, 17, image, true);
  EXPECT_EQ(withImage, QRect(QPoint(17, 2), QPoint(121, 16)));
  const QRect plain = ComboTextArea(145, 21, 13, 17, image, false);
  EXPECT_EQ(plain.left(), 2);
}

TEST(ComboGeometry, PopupPlacement) {
  const QSize screen(800, 600);
  struct Case {
    const char *what;
    QPoint box;
    QSize popup;
    QRect placed;
  };
  const Case cases[] = {
      {"below", {100, 100}, {145, 150}, {100, 121, 145, 150}},
      {"above when it does not fit below", {100, 500}, {145, 150}, {100, 350, 145, 150}},
      {"shortened above: more room there", {100, 330}, {145, 400}, {100, 0, 145, 330}},
      {"shortened below: more room there", {100, 250}, {145, 400}, {100, 271, 145, 329}},
      {"moved left off the right edge", {700, 100}, {145, 150}, {655, 121, 145, 150}},
      {"wider than the screen starts at 0", {10, 100}, {900, 150}, {0, 121, 900, 150}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(PlacePopup(c.box, 21, c.popup, screen), c.placed) << c.what;
}

TEST(ComboGeometry, CornerTypes) {
  const QRect box(100, 100, 145, 21);
  EXPECT_EQ(PopupCornerType(box, QRect(100, 121, 145, 150), 800), 3); // below, grip right
  EXPECT_EQ(PopupCornerType(box, QRect(100, -50, 145, 150), 800), 1); // above, grip right
  // Against the right screen edge the grip moves to the left.
  EXPECT_EQ(PopupCornerType(QRect(655, 100, 145, 21), QRect(655, 121, 145, 150), 800), 2);
  EXPECT_EQ(PopupCornerType(QRect(655, 500, 145, 21), QRect(655, 350, 145, 150), 800), 0);
  EXPECT_TRUE(CornerGripLeft(2));
  EXPECT_FALSE(CornerBarOnTop(2));
}

TEST(ComboGeometry, RowsAndHover) {
  EXPECT_EQ(PopupRowHeight(15, 13, false), 15);
  EXPECT_EQ(PopupRowHeight(12, 13, false), 15); // pictures + 2
  EXPECT_EQ(PopupRowHeight(15, 13, true), 18);  // the last recent row holds the double line
  EXPECT_EQ(PopupRowHeight(15, 0, false), 15);
  // Above the box (bar on top) a row must start 19 pixels down to take the hover.
  EXPECT_FALSE(PopupRowHoverable(0, 0, 15, 150));
  EXPECT_FALSE(PopupRowHoverable(1, 18, 33, 150));
  EXPECT_TRUE(PopupRowHoverable(1, 19, 34, 150));
  // Below the box a row must end 21 pixels above the window's bottom.
  EXPECT_TRUE(PopupRowHoverable(3, 100, 129, 150));
  EXPECT_FALSE(PopupRowHoverable(3, 115, 130, 150));
}

TEST(ComboGeometry, Tags) {
  EXPECT_EQ(ImageIndexOfTag(0), -1);
  EXPECT_EQ(TagWithImageIndex(0, 0), 2);
  EXPECT_EQ(TagWithImageIndex(0, 1), 4);
  EXPECT_EQ(TagWithImageIndex(1, 0), 3); // the lowest bit stays
  EXPECT_EQ(ImageIndexOfTag(3), 0);
  EXPECT_EQ(ImageIndexOfTag(5), 1);
}

TEST(ComboGeometry, BarGripAndCloseButton) {
  const QRect topBar(1, 1, 143, 18), bottomBar(1, 131, 143, 18);
  EXPECT_EQ(PopupGripRect(0, topBar, {16, 16}), QRect(3, 3, 16, 16));
  EXPECT_EQ(PopupGripRect(3, bottomBar, {16, 16}), QRect(126, 131, 16, 16));
  // The close button sits at the end opposite the grip.
  EXPECT_LT(PopupCloseRect(3, bottomBar).left(), 10);
  EXPECT_GT(PopupCloseRect(0, topBar).left(), 120);
  EXPECT_EQ(PopupCloseRect(0, topBar).height(), 15);
}
