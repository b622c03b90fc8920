// Compiled into every test binary: sets the variables the tests read when the
// runner has not set them, so a test binary runs the same under ctest and by hand.
#include "platform/Download.h"
#include "platform/UdpSocket.h"

#include <cstdlib>

namespace {
struct TestEnvironment {
  TestEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VELTRANO_DATA_DIR", VELTRANO_TEST_DATA_DIR, 0);
    setenv("VELTRANO_BIN_DIR", VELTRANO_TEST_BIN_DIR, 0);
    // No test reaches past this machine: downloads and time queries to any other
    // host fail.
    SetDownloader(&LoopbackOnly);
    TUdpSocket::SetLoopbackOnly(true);
  }
  TNetworkDownloader LoopbackOnly{TDownloadLimits{}, true};
} const kTestEnvironment;
} // namespace
