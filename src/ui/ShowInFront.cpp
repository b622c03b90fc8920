#include "ui/ShowInFront.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
const QScreen *OwnerScreen(const QWidget *owner) {
  return owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
}

// Where the window's frame stands now, or, for a window not shown yet (which has
// no frame), where it will stand with a frame like its owner's.
QRect FrameOf(const QWidget *window, const QWidget *owner) {
  QRect place = window->frameGeometry();
  if (owner && !window->isVisible()) {
    const QRect frame = owner->frameGeometry(), client = owner->geometry();
    place.setSize(place.size().grownBy(
        QMargins(client.left() - frame.left(), client.top() - frame.top(),
                 frame.right() - client.right(), frame.bottom() - client.bottom())));
  }
  return place;
}

// The frame moved wholly onto the free area of the screen.
QRect OnScreen(QRect place, const QScreen *screen) {
  if (screen) {
    const QRect free = screen->availableGeometry();
    place.moveRight(std::min(place.right(), free.right()));
    place.moveBottom(std::min(place.bottom(), free.bottom()));
    place.moveLeft(std::max(place.left(), free.left()));
    place.moveTop(std::max(place.top(), free.top()));
  }
  return place;
}

// Centred over the owner the first time unless code has placed it, and on the
// screen.
void PlaceNearOwner(QWidget *window, const QWidget *owner) {
  QRect place = FrameOf(window, owner);
  if (!window->testAttribute(Qt::WA_Moved) && owner)
    place.moveCenter(owner->frameGeometry().center());
  window->move(OnScreen(place, OwnerScreen(owner)).topLeft());
}

void ShowRaised(QWidget *window) {
  window->show();
  window->raise();
  window->activateWindow();
}
} // namespace

void ShowInFront(QWidget *window, const QWidget *owner) {
  const bool ownerOnTop = owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != ownerOnTop)
    window->setWindowFlag(Qt::WindowStaysOnTopHint, ownerOnTop);
  PlaceNearOwner(window, owner);
  ShowRaised(window);
}

void ShowNearOwner(QWidget *window, const QWidget *owner) {
  if (owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
      !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  PlaceNearOwner(window, owner);
  ShowRaised(window);
}

void CentreOnScreen(QWidget *window, const QWidget *owner) {
  const QScreen *screen = OwnerScreen(owner);
  if (!screen)
    return;
  // A window never sized takes its size only as it is shown: take it now.
  if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized))
    window->adjustSize();
  QRect place = FrameOf(window, owner);
  place.moveCenter(screen->availableGeometry().center());
  window->move(OnScreen(place, screen).topLeft());
}
