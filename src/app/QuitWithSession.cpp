#include "app/QuitWithSession.h"

#include "app/GuardedSlot.h"
#include "app/ProgramEnd.h"

#include <QCoreApplication>
#include <QEvent>

bool TQuitWithSession::eventFilter(QObject *watched, QEvent *event) {
  return GuardedFilterCall([&] {
    // An application's filter sees every event: the quit is told by its type first.
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance())
      return false;
    EndProgramWithSession();
    return true;
  });
}
