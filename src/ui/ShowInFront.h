#pragma once

class QWidget;

// Shows one of the program's own windows in front, where its user looks: in the
// owner's top-most band when the owner stands in it (a window manager keeps a
// top-most window above every ordinary one, its own dialogs included), centred
// over the owner the first time it is shown unless code has placed it, and
// always moved wholly onto the free area of the owner's screen; then raised and
// given the focus. Without an owner it is placed on the primary screen.
void ShowInFront(QWidget *window, const QWidget *owner);

// As ShowInFront, for a window that stays on top by its own design: it keeps its
// top-most flag when the owner is an ordinary window (and joins the owner's band
// when the owner is top-most).
void ShowNearOwner(QWidget *window, const QWidget *owner);

// Places a window that opens centred on the screen: on the centre of the free
// area of the owner's screen (the primary screen without an owner), wholly on
// it. Does not show the window.
void CentreOnScreen(QWidget *window, const QWidget *owner);
