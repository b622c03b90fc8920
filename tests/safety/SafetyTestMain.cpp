#include <QCoreApplication>
#include <gtest/gtest.h>

// The start-up readers and the process starts need a Qt application object.
int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
