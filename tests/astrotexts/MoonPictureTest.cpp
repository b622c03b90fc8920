#include "astronomy/MoonPicture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

QImage Filled(QRgb colour) {
  QImage image(kMoonPictureSize, kMoonPictureSize, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The waxing Moon's mask: the left half dark.
QImage WaxingMask() {
  QImage mask = Filled(kWhite);
  for (int y = 0; y < kMoonPictureSize; ++y)
    for (int x = 0; x < 51; ++x)
      mask.setPixel(x, y, kBlack);
  return mask;
}

// The black pixels of a row.
int BlackIn(const QImage &image, int y) {
  int n = 0;
  for (int x = 0; x < image.width(); ++x)
    n += (image.pixel(x, y) & 0xFFFFFF) == 0;
  return n;
}

} // namespace

TEST(MoonPicture, TheTerminatorEllipseByLitPercentage) {
  QImage none = Filled(kWhite);
  DrawTerminator(none, 0); // black over the whole square's disc
  EXPECT_EQ(none.pixel(51, 51), kBlack);
  EXPECT_EQ(none.pixel(1, 51), kBlack);
  EXPECT_EQ(none.pixel(51, 1), kBlack);
  EXPECT_EQ(none.pixel(0, 0), kWhite); // outside the ellipse

  QImage half = Filled(kWhite);
  DrawTerminator(half, 50); // three pixels wide: the mask decides
  EXPECT_EQ(BlackIn(half, 51), 3);

  QImage gibbous = WaxingMask();
  DrawTerminator(gibbous, 80); // a white ellipse eats into the dark half
  EXPECT_EQ(gibbous.pixel(40, 51), kWhite);
  EXPECT_EQ(gibbous.pixel(10, 51), kBlack);
  QImage crescent = WaxingMask();
  DrawTerminator(crescent, 20); // a black one into the lit half
  EXPECT_EQ(crescent.pixel(60, 51), kBlack);
  EXPECT_EQ(crescent.pixel(90, 51), kWhite);
}

TEST(MoonPicture, TheDarkPictureShowsWhereTheMaskIsBlack) {
  const QImage dark = Filled(0xFF102030);
  QImage lit = Filled(0xFFC0C0C0);
  DarkenUnlitPart(lit, WaxingMask(), dark);
  EXPECT_EQ(lit.pixel(10, 51), 0xFF102030u);
  EXPECT_EQ(lit.pixel(80, 51), 0xFFC0C0C0u);
  EXPECT_EQ(lit.pixel(10, 102), 0xFFC0C0C0u); // row 102 is left as it was
}

TEST(MoonPicture, TurningAboutTheCentre) {
  QImage lit = Filled(0xFF808080);
  lit.setPixel(80, 51, 0xFFFF0000); // a mark right of the centre
  const QImage same = TurnMoonPicture(lit, 0);
  EXPECT_EQ(same, lit.convertToFormat(QImage::Format_RGB32));

  // A quarter turn: the result at (x, y) comes from (y, 101 - x).
  const QImage turned = TurnMoonPicture(lit, 90);
  EXPECT_EQ(turned.pixel(101 - 51, 80), 0xFFFF0000u);
  EXPECT_EQ(turned.pixel(102, 40), kMoonPictureBackground.rgb()); // from outside

  // The fraction of the tilt counts a hundredth: 12.5 turns by 12.005 degrees,
  // which no pixel of the picture can tell from 12.
  EXPECT_EQ(TurnMoonPicture(lit, 12.5), TurnMoonPicture(lit, 12.0));
  EXPECT_NE(TurnMoonPicture(lit, 13.0), TurnMoonPicture(lit, 12.0));
  // A corner turned away from the picture shows the background.
  EXPECT_EQ(TurnMoonPicture(lit, 45).pixel(0, 0), kMoonPictureBackground.rgb());
}

TEST(MoonPicture, ComposedNewAndFullMoons) {
  const QImage dark = Filled(0xFF000040), lit = Filled(0xFFE0E0E0);
  const QImage newMoon = ComposeMoonPicture(WaxingMask(), lit, dark, 0, 0);
  EXPECT_EQ(newMoon.pixel(80, 51), 0xFF000040u);
  EXPECT_EQ(newMoon.pixel(20, 51), 0xFF000040u);
  const QImage fullMoon = ComposeMoonPicture(WaxingMask(), lit, dark, 100, 0);
  EXPECT_EQ(fullMoon.pixel(80, 51), 0xFFE0E0E0u);
  EXPECT_EQ(fullMoon.pixel(20, 51), 0xFFE0E0E0u);
}
