#include <QApplication>
#include <gtest/gtest.h>

// The contacts window tests drive the real main window, so they need one QApplication.
int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
