#include <QGuiApplication>
#include <gtest/gtest.h>

// The globe library draws text and images, so it needs a GUI application; no
// window is made.
int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
