/*
 * Exercises three UI pieces against fakes instead of the real desktop: the tips window, the zoom
 * window and the transparent memo. The tips form takes its random draws from a Draws object and
 * reads a tips file written to a temporary folder. The zoom form takes a TScreenSeam whose cursor,
 * grab and screen-size callbacks read the fixture's fields, so each test can move the pointer or
 * make grabbing fail between ticks. Most zoom steps call Timer11Timer directly; one test runs the
 * real event loop to see when the timer grabs.
 */
#include "ui/NewTip.h"
#include "ui/components/TranComp.h"
#include "ui/uZoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

#include "TipDraws.h"

TEST(TipsWindow, ShowsTheFirstTipAndNextOnesAndAMissingFileGivesNothing) {
  QTemporaryDir folder;
  const QString path = folder.filePath("TIPS.TXT");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Tip one\r\nTip two\r\nTip three\r\n");
  file.close();
  // Draws are used in order: the first 2 picks the first tip and the second 2 picks the tip after
  // Next Tip, which with three lines should give Tip one and then Tip three.
  Draws draws{{2, 2}};
  TNewTipForm form(nullptr, draws.Random(), path);
  EXPECT_EQ(form.windowTitle(), "Veltrano Tips");
  EXPECT_EQ(form.size(), QSize(261, 187));
  EXPECT_EQ(form.Memo1->size(), QSize(244, 107));
  EXPECT_EQ(form.Tip(), "Tip one");
  form.Button4->click();
  EXPECT_EQ(form.Tip(), "Tip three");
  EXPECT_EQ(form.Label1->text(), "Did You Know?");

  Draws none{{0}};
  // A tips file that does not exist must give an empty tip rather than fail.
  TNewTipForm missing(nullptr, none.Random(), folder.filePath("NONE.TXT"));
  EXPECT_EQ(missing.Tip(), "");
}

namespace {

// A test pattern of 8-pixel squares as the screen.
QImage Pattern() {
  QImage image(400, 300, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 200));
  return image;
}

// The seam's lambdas read pointer and available through this at every call, so changing these
// fields affects the next tick without a new seam.
struct ZoomFixture : ::testing::Test {
  QPoint pointer{200, 150};
  bool available = true;
  TScreenSeam Seam() {
    TScreenSeam seam;
    seam.CursorPos = [this] { return pointer; };
    // With available false the grab returns a null QImage, which is the case the last zoom test
    // checks for its message.
    seam.Grab = [this](const QRect &area) { return available ? Pattern().copy(area) : QImage(); };
    seam.ScreenSize = [] { return QSize(400, 300); };
    return seam;
  }
};

} // namespace

TEST_F(ZoomFixture, PointerOverTheWindowShowsTheSettingsElseThePicture) {
  TForm11 zoom(nullptr, Seam());
  EXPECT_EQ(zoom.windowTitle(), "Zoom");
  EXPECT_EQ(zoom.Timer11->interval(), 25);
  EXPECT_FALSE(zoom.Timer11->isActive());
  EXPECT_EQ(zoom.GroupBox11->title(), " Zoom factor ");
  zoom.move(500, 500);
  zoom.resize(158, 177);
  pointer = zoom.frameGeometry().center();
  // Called directly so each step is exactly one tick; the timer itself is not running because the
  // window was never shown.
  zoom.Timer11Timer();
  EXPECT_FALSE(zoom.Panel11->isHidden());
  EXPECT_TRUE(zoom.Image11->isHidden());
  // For 158 by 177 this is (4, 13): half the window size less 75 on each axis.
  EXPECT_EQ(zoom.Panel11->pos(), QPoint(158 / 2 - 75, 177 / 2 - 75));
  pointer = {200, 150};
  zoom.Timer11Timer();
  EXPECT_TRUE(zoom.Panel11->isHidden());
  EXPECT_FALSE(zoom.Image11->isHidden());
  ASSERT_EQ(zoom.Picture().size(), QSize(158, 177));
  // Factor 2: each screen pixel is two picture pixels wide.
  EXPECT_EQ(zoom.Picture().pixel(0, 0), zoom.Picture().pixel(1, 0));
}

// Runs the event loop, timers included, for the given time.
void RunEvents(int ms) {
  QElapsedTimer clock;
  clock.start();
  // Each processEvents call is capped at 10 ms, so the clock is checked often and the loop ends
  // close to ms.
  while (clock.elapsed() < ms)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(ZoomFixture, TheScreenIsReadOnlyWhileTheWindowIsShown) {
  int grabs = 0;
  TScreenSeam seam = Seam();
  seam.Grab = [&grabs](const QRect &area) {
    ++grabs;
    return Pattern().copy(area);
  };
  TForm11 zoom(nullptr, seam);
  zoom.move(500, 500);
  zoom.show();
  EXPECT_TRUE(zoom.Timer11->isActive());
  // Waits in 25 ms steps, the timer interval, for at most 2 s until the first grab happens.
  for (int waited = 0; grabs == 0 && waited < 2000; waited += 25)
    RunEvents(25);
  EXPECT_GT(grabs, 0);
  zoom.close();
  EXPECT_FALSE(zoom.Timer11->isActive());
  const int afterClose = grabs;
  // 150 ms is six timer intervals, and no grab may happen while the window is closed.
  RunEvents(150);
  EXPECT_EQ(grabs, afterClose);
  zoom.show();
  EXPECT_TRUE(zoom.Timer11->isActive());
}

TEST_F(ZoomFixture, CrosshairAndResizeAndNoScreenPicture) {
  TForm11 zoom(nullptr, Seam());
  zoom.move(500, 500);
  zoom.show();
  zoom.cbSrediste->setChecked(true);
  zoom.Slider->setValue(4);
  zoom.Timer11Timer();
  const QImage picture = zoom.Picture();
  ASSERT_FALSE(picture.isNull());
  const QPoint centre(picture.width() / 2, picture.height() / 2);
  // With cbSrediste checked and the slider at 4, the pixel 10 to the right of the centre is
  // expected to lie on the black horizontal crosshair line.
  EXPECT_EQ(picture.pixel(centre.x() + 10, centre.y()), qRgb(0, 0, 0));
  zoom.resize(300, 300);
  // A resize drops the picture until the next tick grabs one of the new size.
  EXPECT_TRUE(zoom.Picture().isNull());
  zoom.Timer11Timer();
  EXPECT_EQ(zoom.Picture().size(), QSize(300, 300));
  available = false;
  zoom.Timer11Timer();
  EXPECT_EQ(zoom.Image11->text(), "Screen magnifying is not available on this system.");
}

TEST(TransMemo, TransparentOverAPictureAndAlignmentKeepsTheText) {
  QWidget parent;
  parent.resize(200, 120);
  auto *picture = new QLabel(&parent);
  QImage red(200, 120, QImage::Format_RGB32);
  red.fill(QColor(200, 0, 0));
  picture->setPixmap(QPixmap::fromImage(red));
  picture->setGeometry(0, 0, 200, 120);
  auto *memo = new TTransMemo(&parent);
  memo->setGeometry(10, 10, 150, 80);
  memo->SetTransparent(true);
  memo->setPlainText("one\ntwo");
  parent.show();
  QApplication::processEvents();
  QImage shot = parent.grab().toImage();
  // (140, 70) lies inside the memo's first rect of 10..160 by 10..90, so red there means the
  // picture shows through it.
  EXPECT_EQ(shot.pixel(140, 70), qRgb(200, 0, 0)); // the picture behind the memo
  memo->move(30, 20);
  memo->resize(160, 90);
  QApplication::processEvents();
  shot = parent.grab().toImage();
  // (180, 100) is inside the moved and resized memo (30..190 by 20..110) but outside its old rect,
  // so transparency must follow the new geometry.
  EXPECT_EQ(shot.pixel(180, 100), qRgb(200, 0, 0));

  memo->SetTransparent(false);
  QApplication::processEvents();
  shot = parent.grab().toImage();
  // (150, 90) is inside the memo, so once it is opaque that pixel must no longer be red.
  EXPECT_NE(shot.pixel(150, 90), qRgb(200, 0, 0));

  // The alignment must reach the first and the last block alike and leave the text unchanged.
  memo->SetAlignText(Qt::AlignHCenter);
  EXPECT_EQ(memo->toPlainText(), "one\ntwo");
  EXPECT_EQ(memo->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  EXPECT_EQ(memo->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
}
