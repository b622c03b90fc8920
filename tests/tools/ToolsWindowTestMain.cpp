#include <QApplication>
#include <gtest/gtest.h>

// Window tests drive the real TForm1, so they need one QApplication for the run.
// Offscreen unless the runner chose a platform (the real snapshot test runs under
// Xvfb with QT_QPA_PLATFORM=xcb).
int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
