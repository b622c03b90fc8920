#pragma once

#include "app/PagesF.h"

#include <QObject>

// The base of every event filter that hands events to the main window. The window
// deletes all of them first thing in its destructor: its widgets still receive
// events (hides among them) while they are taken down after its members are gone,
// and a filter reading those members then would read freed memory.
class TWindowEventFilter : public QObject {
public:
  explicit TWindowEventFilter(TForm1 *form) : QObject(form) {}
};
