#include "platform/KeyState.h"

#include <QGuiApplication>
#include <QLibrary>

#include <algorithm>
#include <iterator>

namespace {
TSystemKeyState gSystem;
TKeyState *gCurrent = nullptr;

// The X11 key map, reached through libX11 loaded at run time so that the program
// neither links nor needs X11 where another window system runs.
struct TX11 {
  using OpenDisplay = void *(*)(const char *);
  using CloseDisplay = int (*)(void *);
  using QueryKeymap = int (*)(void *, char[32]);
  using KeysymToKeycode = unsigned char (*)(void *, unsigned long);
  OpenDisplay Open = nullptr;
  CloseDisplay Close = nullptr;
  QueryKeymap Query = nullptr;
  KeysymToKeycode Code = nullptr;
};

// The display the program already has open: Qt's own connection on X11, or
// none before the application is made and on other window systems.
void *SharedX11Display() {
  const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
  if (!app)
    return nullptr;
  const auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

bool ReadX11Keys(TStartKeys &keys) {
  if (qEnvironmentVariableIsEmpty("DISPLAY"))
    return false;
  if (QGuiApplication::instance() && QGuiApplication::platformName() != QLatin1String("xcb"))
    return false;
  QLibrary lib(QStringLiteral("X11"), 6);
  TX11 x;
  x.Open = reinterpret_cast<TX11::OpenDisplay>(lib.resolve("XOpenDisplay"));
  x.Close = reinterpret_cast<TX11::CloseDisplay>(lib.resolve("XCloseDisplay"));
  x.Query = reinterpret_cast<TX11::QueryKeymap>(lib.resolve("XQueryKeymap"));
  x.Code = reinterpret_cast<TX11::KeysymToKeycode>(lib.resolve("XKeysymToKeycode"));
  if (!x.Open || !x.Close || !x.Query || !x.Code)
    return false;
  // A connection of its own costs a start several milliseconds, and looking a
  // key's code up fetches the whole keyboard mapping: at an ordinary start no key
  // is down, which the window system's open connection tells in one request. Only
  // a held key is looked up, on a connection of its own that leaves Qt's alone.
  auto anyDown = [](const char(&map)[32]) {
    return std::any_of(std::begin(map), std::end(map), [](char bits) { return bits != 0; });
  };
  if (void *const shared = SharedX11Display()) {
    char map[32] = {};
    x.Query(shared, map);
    if (!anyDown(map))
      return true;
  }
  void *const display = x.Open(nullptr);
  if (!display)
    return false;
  char map[32] = {};
  x.Query(display, map);
  auto held = [&](unsigned long keysym) {
    const unsigned char code = x.Code(display, keysym);
    return code != 0 && (map[code / 8] & (1 << (code % 8))) != 0;
  };
  keys.LeftShift = held(0xFFE1);  // Shift_L
  keys.RightShift = held(0xFFE2); // Shift_R
  keys.LeftCtrl = held(0xFFE3);   // Control_L
  keys.RightCtrl = held(0xFFE4);  // Control_R
  // Alt_L, Alt_R, and AltGr, which many layouts put on the right Alt key.
  keys.Alt = held(0xFFE9) || held(0xFFEA) || held(0xFE03);
  x.Close(display);
  return true;
}
} // namespace

TStartKeys TSystemKeyState::StartKeys() const {
  TStartKeys keys;
  if (ReadX11Keys(keys))
    return keys;
  const Qt::KeyboardModifiers m = Modifiers();
  keys.LeftShift = m.testFlag(Qt::ShiftModifier);
  keys.LeftCtrl = m.testFlag(Qt::ControlModifier);
  keys.Alt = m.testFlag(Qt::AltModifier);
  return keys;
}

Qt::KeyboardModifiers TSystemKeyState::Modifiers() const {
  if (!QGuiApplication::instance())
    return Qt::NoModifier;
  return QGuiApplication::queryKeyboardModifiers();
}

TKeyState &CurrentKeyState() {
  return gCurrent ? *gCurrent : gSystem;
}

void SetKeyState(TKeyState *state) {
  gCurrent = state;
}

bool IsCtrlDown() {
  return CurrentKeyState().Modifiers().testFlag(Qt::ControlModifier);
}
bool IsShiftDown() {
  return CurrentKeyState().Modifiers().testFlag(Qt::ShiftModifier);
}
bool IsAltDown() {
  return CurrentKeyState().Modifiers().testFlag(Qt::AltModifier);
}
