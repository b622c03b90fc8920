// The whole screen read from an X11 server: run under Xvfb (ctest starts it
// through xvfb-run); on any other platform the test is skipped and the capture
// must give an empty picture.
#include "platform/WindowCapture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void Settle(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(WholeScreen, HasTheScreensSizeAndShowsAWindowDrawnThere) {
  if (QGuiApplication::platformName() != "xcb") {
    ASSERT_FALSE(qEnvironmentVariableIsSet("VELTRANO_REQUIRE_X11"))
        << "started on Xvfb but Qt runs on " << QGuiApplication::platformName().toStdString();
    EXPECT_TRUE(CaptureWholeScreenX11().isNull());
    GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb, as under xvfb-run)";
  }
  QWidget window(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(220, 20, 30));
  window.setPalette(palette);
  window.setGeometry(100, 80, 200, 150);
  window.show();
  Settle(500);

  const QImage screen = CaptureWholeScreenX11();
  ASSERT_FALSE(screen.isNull());
  EXPECT_EQ(screen.size(), QGuiApplication::primaryScreen()->geometry().size());
  EXPECT_EQ(QColor(screen.pixel(200, 155)), QColor(220, 20, 30));
  EXPECT_EQ(QColor(screen.pixel(101, 81)), QColor(220, 20, 30));
  EXPECT_NE(QColor(screen.pixel(99, 79)), QColor(220, 20, 30));
  EXPECT_NE(QColor(screen.pixel(400, 300)), QColor(220, 20, 30));

  // Gone from the screen, it is gone from the next picture.
  window.hide();
  Settle(300);
  EXPECT_NE(QColor(CaptureWholeScreenX11().pixel(200, 155)), QColor(220, 20, 30));
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
