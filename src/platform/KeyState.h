#pragma once

#include <Qt>

// The state of the modifier keys. The start-up reads which of five keys are held
// once; the program's handlers ask whether a Ctrl, Shift or Alt key is down at
// the moment. Tests install TFixedKeyState.

struct TStartKeys {
  bool LeftShift = false;
  bool RightShift = false;
  bool LeftCtrl = false;
  bool RightCtrl = false;
  bool Alt = false; // either Alt key
};

class TKeyState {
public:
  virtual ~TKeyState() = default;
  // Read from the X11 key map when an X display can be reached; otherwise from the
  // modifiers the window system reports, which cannot tell left from right and
  // count as the left keys.
  virtual TStartKeys StartKeys() const = 0;
  // The modifiers held now.
  virtual Qt::KeyboardModifiers Modifiers() const = 0;
};

class TSystemKeyState : public TKeyState {
public:
  TStartKeys StartKeys() const override;
  Qt::KeyboardModifiers Modifiers() const override;
};

class TFixedKeyState : public TKeyState {
public:
  TStartKeys Keys;
  Qt::KeyboardModifiers Held;
  TStartKeys StartKeys() const override { return Keys; }
  Qt::KeyboardModifiers Modifiers() const override { return Held; }
};

// The key state in use, and the one to use from now on (nullptr: the system's).
TKeyState &CurrentKeyState();
void SetKeyState(TKeyState *state);

// Either key of the pair is down now.
bool IsCtrlDown();
bool IsShiftDown();
bool IsAltDown();
