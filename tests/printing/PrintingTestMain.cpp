#include <QGuiApplication>
#include <gtest/gtest.h>

// Page replay, PDF files and font measures need a GUI application (offscreen).
int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
