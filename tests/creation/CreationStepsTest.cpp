/*
 * Checks helpers used while the main window is created, each called directly with fixed inputs,
 * with only temporary files touched. The helpers build file stems and names from dates, category
 * numbers, months and hemispheres. Others give the window's start position, the backup stamp text,
 * font substitution pairs and brightened pictures.
 */
#include "app/CreationSteps.h"
#include "ui/Brightness.h"
#include "ui/MonthPicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Creation;

TEST(OnThisDayStem, LeapYearNumberingAndMonthFolders) {
  struct Case {
    int year, month, day;
    const char *stem;
  };
  // Stems number days as in a leap year, so 1 March is always 061 and 31 December is always 366,
  // and the folder names the month's range of days.
  const Case cases[] = {
      {2024, 2, 29, "032 - 060 February\\060FEB29"},
      {2023, 3, 1, "061 - 091 March\\061MAR01"}, // a common year skips day 60
      {2023, 2, 28, "032 - 060 February\\059FEB28"},
      {2023, 3, 2, "061 - 091 March\\062MAR02"},
      {2024, 3, 1, "061 - 091 March\\061MAR01"},
      {2023, 1, 1, "001 - 031 January\\001JAN01"},
      {2023, 12, 31, "336 - 366 December\\366DEC31"},
      {2024, 12, 31, "336 - 366 December\\366DEC31"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(OnThisDayStem(c.year, c.month, c.day).toStdString(), c.stem)
        << c.year << "-" << c.month << "-" << c.day;
}

TEST(OnThisDayStem, ImpossibleDatesGiveNoStem) {
  // 29 February in a common year, month 13 and day 0 all give an empty stem.
  EXPECT_TRUE(OnThisDayStem(2023, 2, 29).isEmpty());
  EXPECT_TRUE(OnThisDayStem(2023, 13, 1).isEmpty());
  EXPECT_TRUE(OnThisDayStem(2023, 4, 0).isEmpty());
}

TEST(CreationWindowPosition, CentresAndRoundsTowardZero) {
  // The first case fits a 536 by 480 window: (1024 - 536) / 2 is 244 and (768 - 480) / 2 is 144;
  // the second case drops its odd extra pixel.
  EXPECT_EQ(CreationWindowPosition(QSize(1024, 768), 0), QPoint(244, 144));
  EXPECT_EQ(CreationWindowPosition(QSize(1025, 769), 0), QPoint(244, 144));
  EXPECT_EQ(CreationWindowPosition(QSize(640, 480), 56), QPoint(52, 28));
  // A screen narrower than the window: -37 div 2 is -18, not -19.
  EXPECT_EQ(CreationWindowPosition(QSize(499, 400), 0), QPoint(-18, -40));
}

TEST(CategoryPictureFile, TwoDigitNumberAndName) {
  EXPECT_EQ(CategoryPictureFile(0).toStdString(), "Backgrounds\\00 - Anniversary.bmp");
  EXPECT_EQ(CategoryPictureFile(8).toStdString(), "Backgrounds\\08 - Day Out.bmp");
  EXPECT_EQ(CategoryPictureFile(19).toStdString(), "Backgrounds\\19 - Wedding.bmp");
  // 20 is past the last category and names no picture.
  EXPECT_TRUE(CategoryPictureFile(20).isEmpty());
}

TEST(LastBackupText, StampOrNotKnown) {
  QTemporaryDir dir;
  const QString stamp = dir.filePath("DATA.INI");
  // With no stamp file, the text says the last backup is not known.
  EXPECT_EQ(LastBackupTextFrom(stamp).toStdString(), "Last Backup: Not Known");
  QFile file(stamp);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Data Backup]\r\nDate: =Monday, 4 March 2024\r\nTime: =9:05:00\r\n");
  file.close();
  EXPECT_EQ(LastBackupTextFrom(stamp).toStdString(), "Last Backup: Monday, 4 March 2024 - 9:05:00");
}

TEST(FontSubstitutions, ReadsPairsAndSkipsTheRest) {
  QTemporaryDir dir;
  QFile file(dir.filePath("substitutions.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Lines starting with '#', blank lines, lines without '=' and pairs with an empty side are
  // skipped; spaces around each side are trimmed, and both CRLF and LF endings are read.
  file.write("# comment\r\n\r\nZE Vaziv Over 8=DejaVu Sans\r\n  Arial = Liberation Sans \n"
             "no equals sign\n=Orphan\nWidow=\n");
  file.close();
  const auto pairs = ReadFontSubstitutions(file.fileName());
  ASSERT_EQ(pairs.size(), 2);
  EXPECT_EQ(pairs[0].first.toStdString(), "ZE Vaziv Over 8");
  EXPECT_EQ(pairs[0].second.toStdString(), "DejaVu Sans");
  EXPECT_EQ(pairs[1].first.toStdString(), "Arial");
  EXPECT_EQ(pairs[1].second.toStdString(), "Liberation Sans");
  EXPECT_TRUE(ReadFontSubstitutions(dir.filePath("missing.txt")).isEmpty());
}

TEST(MonthPictureName, PackFolderAndHemisphere) {
  struct Case {
    int month, pack;
    double latitude;
    const char *name;
  };
  // A negative latitude takes the month six away, so June shows December, while latitude 0 counts
  // as north.
  const Case cases[] = {
      {6, 1, -0.5, "Seasons_Nature_01\\December.JPG"},
      {6, 1, 0.0, "Seasons_Nature_01\\June.JPG"},
      {3, 2, 51.5, "Seasons_Nature_02\\March.JPG"},
      {1, 3, -33.9, "Seasons_Nature_03\\July.JPG"},
      {7, 3, -33.9, "Seasons_Nature_03\\January.JPG"},
      {11, 4, 10.0, "\\November.JPG"}, // no folder for another pack
  };
  for (const Case &c : cases)
    EXPECT_EQ(MonthPictureName(c.month, c.pack, c.latitude).toStdString(), c.name);
  EXPECT_TRUE(MonthPictureName(13, 1, 0).isEmpty());
}

TEST(Brightness, AddsToEveryByteWithinRange) {
  QImage base(2, 1, QImage::Format_RGB888);
  base.setPixelColor(0, 0, QColor(180, 100, 0));
  base.setPixelColor(1, 0, QColor(75, 76, 255));
  // Each byte is clamped to 0 to 255: 180 + 75 gives 255, and 76 - 75 gives 1.
  const QImage lighter = BrightenedImage(base, 75);
  EXPECT_EQ(lighter.pixelColor(0, 0), QColor(255, 175, 75));
  EXPECT_EQ(lighter.pixelColor(1, 0), QColor(150, 151, 255));
  const QImage darker = BrightenedImage(base, -75);
  EXPECT_EQ(darker.pixelColor(0, 0), QColor(105, 25, 0));
  EXPECT_EQ(darker.pixelColor(1, 0), QColor(0, 1, 180));
  // The base is never changed, so 0 gives its pixels back.
  EXPECT_EQ(BrightenedImage(base, 0), base);
  // A null image stays null.
  EXPECT_TRUE(BrightenedImage(QImage(), 30).isNull());
}
