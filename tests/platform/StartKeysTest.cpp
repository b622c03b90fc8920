// The keys held at a start, read from a real X server: run under Xvfb (ctest
// starts it through xvfb-run), with the keys pressed through the XTest extension
// on a connection of the test's own.
#include "platform/KeyState.h"

#include <QGuiApplication>
#include <QLibrary>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Presses and releases keys on the X server, as a user's keyboard would.
class TFakeKeyboard {
public:
  // Loads libX11 and libXtst by major version 6 and resolves each function by name. The display is
  // opened only when all five resolved, so Ready() is false both for a missing library or symbol
  // and for a server that does not answer. XOpenDisplay with a null name takes the display from
  // DISPLAY.
  TFakeKeyboard() : X11(QStringLiteral("X11"), 6), XTest(QStringLiteral("Xtst"), 6) {
    Open = reinterpret_cast<OpenDisplay>(X11.resolve("XOpenDisplay"));
    Close = reinterpret_cast<CloseDisplay>(X11.resolve("XCloseDisplay"));
    Sync = reinterpret_cast<SyncDisplay>(X11.resolve("XSync"));
    Code = reinterpret_cast<KeysymToKeycode>(X11.resolve("XKeysymToKeycode"));
    Fake = reinterpret_cast<FakeKeyEvent>(XTest.resolve("XTestFakeKeyEvent"));
    if (Open && Close && Sync && Code && Fake)
      Display = Open(nullptr);
  }
  // Lets go of any key still held before closing. A failed ASSERT in the middle of a row still
  // leaves no key down on the server.
  ~TFakeKeyboard() {
    if (!Display)
      return;
    Release();
    Close(Display);
  }
  // Not copyable: two copies would each close the same display and release the same keys.
  TFakeKeyboard(const TFakeKeyboard &) = delete;
  TFakeKeyboard &operator=(const TFakeKeyboard &) = delete;

  bool Ready() const { return Display != nullptr; }
  // False when the server's keyboard has no key for one of the symbols.
  bool Press(std::initializer_list<unsigned long> keysyms) {
    for (unsigned long keysym : keysyms) {
      const unsigned char code = Code(Display, keysym);
      if (code == 0)
        return false;
      // Arguments are press = 1 and no delay.
      Fake(Display, code, 1, 0);
      Held.push_back(code);
    }
    // XSync returns once the server has handled the events, so a state read after Press already
    // sees these keys down.
    Sync(Display, 0);
    return true;
  }
  // Sends a release for each held keycode, then syncs so the next row starts with nothing down.
  void Release() {
    for (unsigned char code : Held)
      Fake(Display, code, 0, 0);
    Held.clear();
    Sync(Display, 0);
  }

private:
  using OpenDisplay = void *(*)(const char *);
  using CloseDisplay = int (*)(void *);
  using SyncDisplay = int (*)(void *, int);
  using KeysymToKeycode = unsigned char (*)(void *, unsigned long);
  using FakeKeyEvent = int (*)(void *, unsigned int, int, unsigned long);
  QLibrary X11, XTest;
  OpenDisplay Open = nullptr;
  CloseDisplay Close = nullptr;
  SyncDisplay Sync = nullptr;
  KeysymToKeycode Code = nullptr;
  FakeKeyEvent Fake = nullptr;
  void *Display = nullptr;
  std::vector<unsigned char> Held;
};

TEST(StartKeys, TellsWhichOfTheFiveKeysAreHeldOnX11) {
  // Skips anywhere but xcb, unless VELTRANO_REQUIRE_X11 is set; then a run meant for Xvfb fails
  // instead of passing with nothing checked.
  if (QGuiApplication::platformName() != "xcb") {
    ASSERT_FALSE(qEnvironmentVariableIsSet("VELTRANO_REQUIRE_X11"))
        << "started on Xvfb but Qt runs on " << QGuiApplication::platformName().toStdString();
    GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb, as under xvfb-run)";
  }
  TFakeKeyboard keyboard;
  if (!keyboard.Ready())
    GTEST_SKIP() << "the XTest extension (libxtst6) is not there to press keys";
  // The last row repeats the first, showing that Release after each row left no key held.
  struct Row {
    const char *Name;
    std::initializer_list<unsigned long> Held; // key symbols
    TStartKeys Expected;
  } rows[] = {
      {"no key", {}, {}},
      {"left Shift", {0xFFE1}, {.LeftShift = true}},
      {"right Shift", {0xFFE2}, {.RightShift = true}},
      {"left Ctrl", {0xFFE3}, {.LeftCtrl = true}},
      {"right Ctrl", {0xFFE4}, {.RightCtrl = true}},
      {"left Alt", {0xFFE9}, {.Alt = true}},
      {"right Shift with left Ctrl", {0xFFE2, 0xFFE3}, {.RightShift = true, .LeftCtrl = true}},
      {"a letter, none of the five", {0x61}, {}},
      {"no key once more", {}, {}},
  };
  const TSystemKeyState system;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Name);
    ASSERT_TRUE(keyboard.Press(row.Held)) << "no key for a symbol on this server";
    // Read while the keys are down, and released before the checks, so a failed expectation leaves
    // nothing held for the next row.
    const TStartKeys keys = system.StartKeys();
    keyboard.Release();
    EXPECT_EQ(keys.LeftShift, row.Expected.LeftShift);
    EXPECT_EQ(keys.RightShift, row.Expected.RightShift);
    EXPECT_EQ(keys.LeftCtrl, row.Expected.LeftCtrl);
    EXPECT_EQ(keys.RightCtrl, row.Expected.RightCtrl);
    EXPECT_EQ(keys.Alt, row.Expected.Alt);
  }
}

} // namespace

// Without a platform set, Qt runs offscreen and the test skips, rather than failing to find a
// display; the Xvfb run sets xcb itself.
int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
