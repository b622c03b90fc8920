// Compiled into every test binary: sets the variables the tests read when the
// runner has not set them, so a test binary runs the same under ctest and by hand.
#include "platform/Download.h"
#include "platform/ShippedFonts.h"
#include "platform/UdpSocket.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Text is drawn in the shipped fonts, registered as the program registers them, so
// that no test measures or draws with whatever fonts the machine happens to have.
// Runs once the test binary has made its application, before the first test.
class TShippedFontsEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
      RegisterShippedFonts(QStringLiteral(VELTRANO_TEST_DATA_DIR "/Windows/FONTS"));
  }
};

struct TestEnvironment {
  TestEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VELTRANO_DATA_DIR", VELTRANO_TEST_DATA_DIR, 0);
    setenv("VELTRANO_BIN_DIR", VELTRANO_TEST_BIN_DIR, 0);
    // The suite's zone when the runner names none; a runner's own zone reaches
    // every test, and the tests that read the present set theirs.
    setenv("TZ", "UTC", 0);
    // The process runs in the runner's locale, as the program runs in the user's:
    // ./test runs the number tests again under German and French. A binary whose
    // expected texts are the C locale's is built with C_LOCALE, and its CMake
    // call says which texts those are.
#ifdef VELTRANO_TEST_C_LOCALE
    // A test that starts a child of its own binary in a user's locale (a date in
    // that locale's own script) names the locale in VELTRANO_TEST_LOCALE.
    const char *child = getenv("VELTRANO_TEST_LOCALE");
    setenv("LC_ALL", child && *child ? child : "C.UTF-8", 1);
    unsetenv("LANGUAGE");
#endif
    // No test reaches past this machine: downloads and time queries to any other
    // host fail.
    SetDownloader(&LoopbackOnly);
    TUdpSocket::SetLoopbackOnly(true);
    ::testing::AddGlobalTestEnvironment(new TShippedFontsEnvironment);
  }
  TNetworkDownloader LoopbackOnly{TDownloadLimits{}, true};
} const kTestEnvironment;
} // namespace
