#include <QApplication>
#include <gtest/gtest.h>

// The application object sets the process's locale from the environment, as it
// does when the program starts: these tests run where the program's numbers do.
int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
