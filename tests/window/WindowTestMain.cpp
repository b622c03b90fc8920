#include <QApplication>
#include <gtest/gtest.h>

// Window tests drive the real TForm1, so they need one QApplication for the run.
// They run offscreen, except on the X display of a script that asks for X11.
int main(int argc, char **argv) {
  if (!qEnvironmentVariableIsSet("VELTRANO_REQUIRE_X11"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
