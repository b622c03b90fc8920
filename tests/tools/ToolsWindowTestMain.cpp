#include <QApplication>
#include <gtest/gtest.h>

// Window tests drive the real TForm1, so they need one QApplication for the run.
int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
