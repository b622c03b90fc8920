#include <QApplication>
#include <gtest/gtest.h>

// The component tests make widgets, so they need one QApplication.
int main(int argc, char **argv) {
  // Headless unless a caller asks for a real display (screenshots of pop-ups).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
