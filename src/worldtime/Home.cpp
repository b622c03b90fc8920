/*
 * Set stores a home that differs and signals at once unless a hold is open; holds nest by count
 * and signal once at the last end.
 */
#include "worldtime/Home.h"

THome::THome(QObject *parent) : QObject(parent) {}

void THome::Set(const THomeLocation &home) {
  if (home == FLocation)
    return;
  FLocation = home;
  if (FHolds == 0)
    emit Changed();
}

THome::THold::THold(THome &home) : Home(home) {
  if (Home.FHolds++ == 0)
    Home.FBeforeHold = Home.FLocation;
}

THome::THold::~THold() {
  if (--Home.FHolds == 0 && Home.FLocation != Home.FBeforeHold)
    emit Home.Changed();
}
