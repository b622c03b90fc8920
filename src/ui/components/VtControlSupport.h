#pragma once

// The window side of the components' support routines: painting what lies
// behind a control, dropping a queued event and the foreground test.

#include <QEvent>

class QPainter;
class QWidget;
class QObject;

// Paints into painter, with the control's top-left corner as origin and clipped
// to the parent, the parent's own painting and every visible sibling that comes
// before the control in the parent's child order and overlaps it.
void PaintParentBackground(QWidget *control, QPainter &painter);
// Removes the pending posted events of that type for the receiver. A removed
// quit request is posted again, so that the program still ends.
void DropPendingMessage(QObject *receiver, QEvent::Type type);
// True when the active window belongs to this program.
bool IsForegroundApp();

// The two extra cursors of the component set, kept under their numbers in the
// program's cursor table (nothing uses them).
constexpr int crVtHand = 14000;
constexpr int crVtDragHand = 14001;
void RegisterComponentCursors();
// A cursor of the table; the arrow for a number that is not there.
class QCursor ComponentCursor(int number);
