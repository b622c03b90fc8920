#pragma once

#include "worldtime/HomeLocation.h"

#include <QObject>

#include <utility>

// The home location as one shared value: the window owns it and hands it by
// reference to what reads it. Every change goes through Set or Update, so those
// that follow the home hear of it once per change, and a write that leaves the
// home as it was is heard by no one.
class THome : public QObject {
  Q_OBJECT

public:
  explicit THome(QObject *parent = nullptr);

  const THomeLocation &Location() const { return FLocation; }

  // Stores home and sends Changed when it differs from the home stored.
  void Set(const THomeLocation &home);

  // Runs change on a copy of the home and stores the result as Set does: a
  // change made of several steps is told once, when it is complete.
  template <typename Change> void Update(Change &&change) {
    THomeLocation next = FLocation;
    std::forward<Change>(change)(next);
    Set(next);
  }

  // While a hold lives, each write is stored at once, so every reader of the home
  // sees it, but Changed waits: when the last hold ends, Changed comes once if the
  // home then differs from the home when the first began. For a change made of
  // steps that read the home between them.
  class THold {
  public:
    explicit THold(THome &home);
    ~THold();
    THold(const THold &) = delete;
    THold &operator=(const THold &) = delete;

  private:
    THome &Home;
  };

signals:
  void Changed();

private:
  THomeLocation FLocation;
  int FHolds = 0;
  THomeLocation FBeforeHold;
};
