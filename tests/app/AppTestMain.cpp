#include "app/TApplication.h"

#include <gtest/gtest.h>

// The shell's window tests need the program's own application object, whose
// notify hands uncaught exceptions to the handler.
int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
