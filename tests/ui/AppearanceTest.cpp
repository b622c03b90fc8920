// The appearance's picture arithmetic: the fade of the About picture and the
// month picture's name in its fixed-length form.
#include "ui/Brightness.h"
#include "ui/MonthPicture.h"

#include <gtest/gtest.h>

TEST(FadedImage, EachByteTimesStepOverSixtyFour) {
  QImage base(3, 1, QImage::Format_RGB888);
  base.setPixelColor(0, 0, QColor(255, 128, 1));
  base.setPixelColor(1, 0, QColor(64, 63, 0));
  base.setPixelColor(2, 0, QColor(200, 100, 50));
  struct Case {
    int step;
    QColor first, second;
  };
  const Case cases[] = {
      {0, QColor(0, 0, 0), QColor(0, 0, 0)},        {1, QColor(3, 2, 0), QColor(1, 0, 0)},
      {32, QColor(127, 64, 0), QColor(32, 31, 0)},  {63, QColor(251, 126, 0), QColor(63, 62, 0)},
      {64, QColor(255, 128, 1), QColor(64, 63, 0)},
  };
  for (const Case &c : cases) {
    const QImage step = FadedImage(base, c.step, base.size());
    EXPECT_EQ(step.format(), QImage::Format_RGB888);
    EXPECT_EQ(step.pixelColor(0, 0), c.first) << c.step;
    EXPECT_EQ(step.pixelColor(1, 0), c.second) << c.step;
  }
  EXPECT_EQ(FadedImage(base, kFadeLastStep, base.size()), base);
}

TEST(FadedImage, TakesTheSizeOfTheImageControl) {
  QImage base(4, 4, QImage::Format_RGB32);
  base.fill(QColor(255, 255, 255));
  // Larger than the picture: the places the picture does not cover stay black.
  const QImage wide = FadedImage(base, 64, QSize(6, 2));
  ASSERT_EQ(wide.size(), QSize(6, 2));
  EXPECT_EQ(wide.pixelColor(3, 1), QColor(255, 255, 255));
  EXPECT_EQ(wide.pixelColor(5, 1), QColor(0, 0, 0));
  // A missing picture fades a black rectangle; an empty control gives nothing.
  EXPECT_EQ(FadedImage(QImage(), 64, QSize(2, 2)).pixelColor(1, 1), QColor(0, 0, 0));
  EXPECT_TRUE(FadedImage(base, 64, QSize(0, 0)).isNull());
  // Steps outside the fade are held to its ends.
  EXPECT_EQ(FadedImage(base, 99, QSize(1, 1)).pixelColor(0, 0), QColor(255, 255, 255));
  EXPECT_EQ(FadedImage(base, -3, QSize(1, 1)).pixelColor(0, 0), QColor(0, 0, 0));
}

TEST(MonthPictureName, FixedLengthDestination) {
  QString name = QStringLiteral("kept");
  MonthPictureName(3, name, 255, 2, 51.5);
  EXPECT_EQ(name, QStringLiteral("Seasons_Nature_02\\March.JPG"));
  MonthPictureName(6, name, 20, 1, -0.5);
  EXPECT_EQ(name, QStringLiteral("Seasons_Nature_01\\De"));
  // A month outside the year leaves the destination alone.
  for (int month : {0, 13, -1}) {
    QString untouched = QStringLiteral("kept");
    MonthPictureName(month, untouched, 255, 1, 0);
    EXPECT_EQ(untouched, QStringLiteral("kept")) << month;
  }
  // Another pack number names no folder.
  MonthPictureName(1, name, 255, 7, 10);
  EXPECT_EQ(name, QStringLiteral("\\January.JPG"));
}
