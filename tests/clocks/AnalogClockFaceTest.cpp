// The clock face without its window: dial geometry, hand angles and outlines, the
// time shown with offsets, and the pixels of dial and hands on a QImage drawn
// without antialiasing.
#include "worldtime/AnalogClockFace.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(ClockGeometry, FollowsTheSmallerSideAndTheMarks) {
  struct Case {
    int width, height;
    bool digits;
    int digitHalfWidth, largeTick;
    int cx, cy, m0, m, r, ring;
  };
  // clang-format off
  const Case cases[] = {
      // The world-clock faces' size.
      {.width = 140, .height = 135, .digits = false, .digitHalfWidth = 8, .largeTick = 4, .cx = 70, .cy = 67, .m0 = 67, .m = 9, .r = 54, .ring = 58},
      // The mark offset never drops below 6.
      {.width = 40, .height = 40, .digits = false, .digitHalfWidth = 8, .largeTick = 4, .cx = 20, .cy = 20, .m0 = 20, .m = 6, .r = 10, .ring = 13},
      // Digits take the digit box's half-width off the hands instead of the mark.
      {.width = 140, .height = 135, .digits = true, .digitHalfWidth = 8, .largeTick = 4, .cx = 70, .cy = 67, .m0 = 67, .m = 9, .r = 50, .ring = 54},
      // The default 150 x 150 control.
      {.width = 150, .height = 150, .digits = false, .digitHalfWidth = 8, .largeTick = 4, .cx = 75, .cy = 75, .m0 = 75, .m = 10, .r = 61, .ring = 66},
  };
  // clang-format on
  for (const Case &c : cases) {
    const TClockGeometry g =
        ClockGeometry(c.width, c.height, c.digits, c.digitHalfWidth, c.largeTick);
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " digits " << c.digits);
    EXPECT_EQ(g.CX, c.cx);
    EXPECT_EQ(g.CY, c.cy);
    EXPECT_EQ(g.M0, c.m0);
    EXPECT_EQ(g.M, c.m);
    EXPECT_EQ(g.R, c.r);
    EXPECT_EQ(g.MarkRadius(), c.ring);
  }
}

TEST(ClockGeometry, ZeroSizedControlHasNoNegativeCentre) {
  const TClockGeometry g = ClockGeometry(0, 0, false, 8, 4);
  EXPECT_EQ(g.M0, 0);
  EXPECT_LE(g.R, 0);
}

TEST(ClockAngles, HourHandMovesEachMinuteOnBothDials) {
  EXPECT_DOUBLE_EQ(MinuteAngle(15), kPi / 2);
  EXPECT_DOUBLE_EQ(MinuteAngle(30), kPi);
  EXPECT_DOUBLE_EQ(HourAngle(3, 0, acmHours12), kPi / 2);
  EXPECT_DOUBLE_EQ(HourAngle(15, 0, acmHours12), kPi / 2);
  EXPECT_DOUBLE_EQ(HourAngle(6, 30, acmHours12), kPi + kPi / 12);
  EXPECT_DOUBLE_EQ(HourAngle(6, 0, acmHours24), kPi / 2);
  EXPECT_DOUBLE_EQ(HourAngle(18, 0, acmHours24), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(HourAngle(12, 30, acmHours24), kPi + kPi / 24);
  // A displayed hour past 24 folds like any other.
  EXPECT_DOUBLE_EQ(HourAngle(25, 0, acmHours12), HourAngle(1, 0, acmHours12));
}

TEST(ClockAngles, PointsCutTowardTheCentre) {
  // sin(pi/4) x 10 = 7.07 on both axes: 7 pixels right and 7 up.
  EXPECT_EQ(ClockPoint(50, 50, kPi / 4, 10), QPoint(57, 43));
  // At 7:30 the point lies left and below; -7.07 cuts to -7, not -8.
  EXPECT_EQ(ClockPoint(50, 50, 5 * kPi / 4, 10), QPoint(43, 57));
}

TEST(DisplayedTime, OffsetsMoveTheHandsAroundTheDay) {
  struct Case {
    int hour, minute, second, difHour, difMinute;
    int shownHour, shownMinute;
  };
  const Case cases[] = {
      // Five hours back from 03:10 reads ten past ten in the evening.
      {3, 10, 5, -5, 0, 22, 10},
      {22, 30, 0, 5, 30, 28, 0}, // past midnight the hour runs on; the
                                 // dial folds it
      {0, 0, 0, 0, -1, 23, 59},
      {12, 0, 0, 0, 0, 12, 0},
      {23, 59, 59, 11, 59, 35, 58},
  };
  for (const Case &c : cases) {
    const TClockReading shown = DisplayedTime(c.hour, c.minute, c.second, c.difHour, c.difMinute);
    EXPECT_EQ(shown.Hour, c.shownHour) << c.hour << ":" << c.minute;
    EXPECT_EQ(shown.Minute, c.shownMinute) << c.hour << ":" << c.minute;
    EXPECT_EQ(shown.Second, c.second);
  }
  // 22:10 draws the hour hand where 10:10 does.
  const TClockReading shown = DisplayedTime(3, 10, 0, -5, 0);
  EXPECT_DOUBLE_EQ(HourAngle(shown.Hour, shown.Minute, acmHours12), HourAngle(10, 10, acmHours12));
}

TEST(StoredOffsets, HoursFoldByTheDialAndKeepTheirSign) {
  EXPECT_EQ(StoredDifHour(13, acmHours12), 1);
  EXPECT_EQ(StoredDifHour(13, acmHours24), 13);
  EXPECT_EQ(StoredDifHour(-13, acmHours12), -1);
  EXPECT_EQ(StoredDifHour(25, acmHours24), 1);
  EXPECT_EQ(StoredDifMinute(75), 15);
  EXPECT_EQ(StoredDifMinute(-75), -15);
}

TEST(DialLabels, ReadClockwiseFromTheTop) {
  QStringList twelve, twentyFour;
  for (int n = 0; n < 12; ++n) {
    twelve << DialLabel(n, acmHours12);
    twentyFour << DialLabel(n, acmHours24);
  }
  EXPECT_EQ(twelve.join(' ').toStdString(), "12 1 2 3 4 5 6 7 8 9 10 11");
  EXPECT_EQ(twentyFour.join(' ').toStdString(), "0 2 4 6 8 10 12 14 16 18 20 22");
}

TEST(DigitBox, FromTheFontsAverageWidthAndHeight) {
  // 1.6 x 5 = 8; (13 + 13/3) / 2 = 8.67 -> 9.
  EXPECT_EQ(DigitBox(5, 13).HalfWidth, 8);
  EXPECT_EQ(DigitBox(5, 13).HalfHeight, 9);
  // (12 + 4) / 2 = 8 exactly; 1.6 x 10 = 16.
  EXPECT_EQ(DigitBox(10, 12).HalfHeight, 8);
  EXPECT_EQ(DigitBox(10, 12).HalfWidth, 16);
  // (3 + 1) / 2 = 2; 1.6 x 0 = 0.
  EXPECT_EQ(DigitBox(0, 3).HalfHeight, 2);
}

TEST(HandOutline, FourCornersWithTheTailBehindTheCentre) {
  const TClockGeometry g = ClockGeometry(140, 135, false, 8, 4); // centre (70, 67), R 54
  // The minute hand at a quarter past: 0.07 x 54 = 3.78 wide, 0.95 x 54 = 51.3 long,
  // the tail 2.5 x 3.78 = 9.45 behind the centre.
  const QPolygon minute = HandOutline(g, MinuteAngle(15), 0.07, 0.95);
  ASSERT_EQ(minute.size(), 4);
  EXPECT_EQ(minute[0], QPoint(70, 64));
  EXPECT_EQ(minute[1], QPoint(121, 67));
  EXPECT_EQ(minute[2], QPoint(70, 70));
  EXPECT_EQ(minute[3], QPoint(61, 67));
  // The hour hand at six: 0.09 x 54 = 4.86, 0.73 x 54 = 39.42 down.
  const QPolygon hour = HandOutline(g, HourAngle(6, 0, acmHours12), 0.09, 0.73);
  EXPECT_EQ(hour[1], QPoint(70, 106));
  EXPECT_EQ(hour[3], QPoint(70, 55)); // 12.15 above the centre
  // Width 0: a line from the centre.
  const QPolygon second = HandOutline(g, MinuteAngle(0), 0, 0.95);
  ASSERT_EQ(second.size(), 2);
  EXPECT_EQ(second[0], QPoint(70, 67));
  EXPECT_EQ(second[1], QPoint(70, 16));
}

TEST(TickEvents, MinuteAndHourFollowTheWrap) {
  const TTickEvents inMinute = TickEvents({10, 15, 30}, {10, 15, 31});
  EXPECT_TRUE(inMinute.Second);
  EXPECT_FALSE(inMinute.Minute);
  EXPECT_FALSE(inMinute.Hour);
  const TTickEvents newMinute = TickEvents({10, 15, 59}, {10, 16, 0});
  EXPECT_TRUE(newMinute.Minute);
  EXPECT_FALSE(newMinute.Hour);
  const TTickEvents newHour = TickEvents({10, 59, 59}, {11, 0, 0});
  EXPECT_TRUE(newHour.Minute);
  EXPECT_TRUE(newHour.Hour);
  // A cleared previous time reads 00:00:00 and raises neither.
  const TTickEvents cleared = TickEvents({0, 0, 0}, {10, 59, 59});
  EXPECT_FALSE(cleared.Minute);
  EXPECT_FALSE(cleared.Hour);
}

// --- Pixels: a 140 x 135 face, colours chosen to be told apart, no antialiasing.

class FacePixels : public ::testing::Test {
protected:
  FacePixels() {
    Look.Antialiased = false;
    Look.ColorBack = QColor(10, 10, 10);
    Look.ColorFace = QColor(200, 200, 200);
    Look.ColorFaceOutline = QColor(0, 0, 255);
    Look.ColorSmallTick = QColor(0, 200, 0);
    Look.ColorLargeTick = QColor(200, 0, 200);
    Look.ColorSecondsTick = QColor(90, 60, 30);
    Look.ColorHour = QColor(255, 0, 0);
    Look.ColorMinute = QColor(0, 255, 255);
    Look.ColorSecond = QColor(255, 255, 0);
    Look.ColorHourOutline = Look.ColorHour;
    Look.ColorMinuteOutline = Look.ColorMinute;
    Look.ColorSecondOutline = QColor(255, 128, 0);
    Look.ButtonFace = QColor(230, 220, 210);
    Look.ButtonHighlight = QColor(250, 250, 250);
    Look.ButtonShadow = QColor(60, 60, 60);
  }

  QImage Dial() {
    Geometry = ClockGeometry(140, 135, Look.ShowDigitsOnClock, Digits.HalfWidth, Look.LargeTick);
    QImage image(140, 135, QImage::Format_RGB32);
    PaintClockDial(image, Look, Geometry, Digits);
    return image;
  }

  QImage Face(const TClockReading &shown) {
    QImage image = Dial();
    QPainter painter(&image);
    PaintClockHands(painter, Look, Geometry, shown);
    return image;
  }

  static QColor At(const QImage &image, QPoint p) { return image.pixelColor(p); }

  TAnalogClockLook Look;
  TDigitBox Digits{8, 9};
  TClockGeometry Geometry;
};

TEST_F(FacePixels, DialHasBackFaceOutlineAndMarks) {
  const QImage dial = Dial();
  EXPECT_EQ(At(dial, {0, 0}), Look.ColorBack);
  EXPECT_EQ(At(dial, {139, 134}), Look.ColorBack);
  EXPECT_EQ(At(dial, {70, 67}), Look.ColorFace);
  // The top of the circle, on the first row near the middle.
  int outline = 0;
  for (int x = 66; x <= 74; ++x)
    outline += At(dial, {x, 0}) == Look.ColorFaceOutline;
  EXPECT_GT(outline, 0);
  // The quarter mark at 3 o'clock sits on radius 58: (128, 67), half-size 4 with a
  // frame 2 deep, so its middle is the tick colour and its top-left corner light.
  EXPECT_EQ(At(dial, {128, 67}), Look.ColorLargeTick);
  EXPECT_EQ(At(dial, {124, 63}), Look.ButtonHighlight);
  EXPECT_EQ(At(dial, {131, 66}), Look.ButtonShadow);
  // The hour mark at 1 o'clock: minute 5 on the ring.
  const QPoint one = ClockPoint(70, 67, MinuteAngle(5), 58);
  EXPECT_EQ(At(dial, one), Look.ColorSmallTick);
  // A seconds mark (minute 1) is only 2 pixels wide: framed, no fill left to see
  // but the frame's light top-left pixel.
  const QPoint minuteOne = ClockPoint(70, 67, MinuteAngle(1), 58);
  EXPECT_EQ(At(dial, minuteOne - QPoint(1, 1)), Look.ButtonHighlight);
}

TEST_F(FacePixels, OnlyQuarterMarksWithoutSmallTicks) {
  Look.ShowSmallTick = false;
  Look.ShowSecondsTick = false;
  const QImage dial = Dial();
  for (int k = 0; k < 60; k += 5) {
    const QPoint at = ClockPoint(70, 67, MinuteAngle(k), 58);
    if (k % 15 == 0)
      EXPECT_EQ(At(dial, at), Look.ColorLargeTick) << "position " << k;
    else
      EXPECT_EQ(At(dial, at), Look.ColorFace) << "position " << k;
  }
}

TEST_F(FacePixels, HandsPointAtTheShownTime) {
  // 03:00:45: hour hand east, minute hand north, seconds hand west-south-west.
  const QImage face = Face({3, 0, 45});
  EXPECT_EQ(At(face, {70 + 30, 67}), Look.ColorHour);
  EXPECT_EQ(At(face, {70, 67 - 40}), Look.ColorMinute);
  EXPECT_EQ(At(face, {70 - 45, 67}), Look.ColorSecondOutline); // width 0: a line
  // Nothing is drawn south of the centre beyond the tails.
  EXPECT_EQ(At(face, {70, 67 + 30}), Look.ColorFace);
  // The seconds hand's own fill colour never shows on a line hand.
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x)
      ASSERT_NE(At(face, {x, y}), Look.ColorSecond) << x << "," << y;
}

TEST_F(FacePixels, TenPastTenAfterFiveHoursBack) {
  // 03:10 with five hours taken off shows ten past ten.
  const TClockReading shown = DisplayedTime(3, 10, 0, -5, 0);
  Look.ShowSeconds = false;
  const QImage face = Face(shown);
  const QPoint hourTip = ClockPoint(70, 67, HourAngle(shown.Hour, shown.Minute, acmHours12), 30);
  const QPoint minuteTip = ClockPoint(70, 67, MinuteAngle(10), 40);
  EXPECT_EQ(At(face, hourTip), Look.ColorHour);
  EXPECT_EQ(At(face, minuteTip), Look.ColorMinute);
  // Not where 3:10 would put the hour hand.
  EXPECT_NE(At(face, ClockPoint(70, 67, HourAngle(3, 10, acmHours12), 30)), Look.ColorHour);
}

TEST_F(FacePixels, ShadowHourReplacesTheRealHourHand) {
  Look.ShadowHour = 3;
  Look.ShowSeconds = false;
  // Real time 9:00: the shadow stands at 3 o'clock instead, in the button colour
  // with a grey outline; nothing red anywhere.
  const QImage face = Face({9, 0, 0});
  EXPECT_EQ(At(face, {70 + 15, 67}), Look.ButtonFace);
  EXPECT_EQ(At(face, {70 - 30, 67}), Look.ColorFace);
  bool greyOutline = false;
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x) {
      ASSERT_NE(At(face, {x, y}), Look.ColorHour);
      greyOutline = greyOutline || At(face, {x, y}) == QColor(128, 128, 128);
    }
  EXPECT_TRUE(greyOutline);
}

TEST_F(FacePixels, DigitsReplaceTheMarks) {
  Look.ShowDigitsOnClock = true;
  Look.TextColor = QColor(0, 0, 0);
  Look.ShowSecondsTick = false;
  const QImage dial = Dial();
  // Some text pixels in each digit box, none of the mark colours.
  const int ring = Geometry.MarkRadius();
  for (int k = 0; k < 60; k += 5) {
    const QPoint at = ClockPoint(70, 67, MinuteAngle(k), ring);
    int ink = 0;
    for (int y = at.y() - Digits.HalfHeight; y < at.y() + Digits.HalfHeight; ++y)
      for (int x = at.x() - Digits.HalfWidth; x < at.x() + Digits.HalfWidth; ++x) {
        const QColor c = At(dial, {x, y});
        EXPECT_NE(c, Look.ColorLargeTick);
        EXPECT_NE(c, Look.ColorSmallTick);
        // Glyph edges may be drawn in greys even without antialiasing: count
        // anything dark on the light face.
        ink += qGray(c.rgb()) < 100;
      }
    EXPECT_GT(ink, 0) << "position " << k;
  }
}

TEST_F(FacePixels, PictureTakesThePlaceOfTheFace) {
  // A 20 x 20 picture: white key colour with a red square in the middle.
  QImage picture(20, 20, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int y = 5; y < 15; ++y)
    for (int x = 5; x < 15; ++x)
      picture.setPixelColor(x, y, QColor(255, 0, 0));
  TClockPicture placed{picture, -1, -1};
  Geometry = ClockGeometry(140, 135, false, 8, 4);
  QImage dial(140, 135, QImage::Format_RGB32);
  PaintClockDial(dial, Look, Geometry, Digits, &placed);
  // Centred: left 70 - 10, top 67 - 10; the key colour lets the back show.
  EXPECT_EQ(At(dial, {70, 67}), QColor(255, 0, 0));
  EXPECT_EQ(At(dial, {61, 58}), Look.ColorBack);
  // No face circle.
  EXPECT_EQ(At(dial, {70, 0}), Look.ColorBack);
}

} // namespace
