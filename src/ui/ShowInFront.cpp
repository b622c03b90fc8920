#include "ui/ShowInFront.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void ShowInFront(QWidget *window, const QWidget *owner) {
  const bool ownerOnTop = owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != ownerOnTop)
    window->setWindowFlag(Qt::WindowStaysOnTopHint, ownerOnTop);
  const QScreen *screen =
      owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  QRect place = window->frameGeometry();
  // A window not shown yet has no frame: it will take one like its owner's.
  if (owner && !window->isVisible())
  {
    const QRect frame = owner->frameGeometry(), client = owner->geometry();
    place.setSize(place.size().grownBy(QMargins(client.left() - frame.left(),
                                                client.top() - frame.top(),
                                                frame.right() - client.right(),
                                                frame.bottom() - client.bottom())));
  }
  if (!window->testAttribute(Qt::WA_Moved) && owner)
    place.moveCenter(owner->frameGeometry().center());
  if (screen) {
    const QRect free = screen->availableGeometry();
    place.moveRight(std::min(place.right(), free.right()));
    place.moveBottom(std::min(place.bottom(), free.bottom()));
    place.moveLeft(std::max(place.left(), free.left()));
    place.moveTop(std::max(place.top(), free.top()));
  }
  window->move(place.topLeft());
  window->show();
  window->raise();
  window->activateWindow();
}
