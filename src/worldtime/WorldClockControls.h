#pragma once

// Favourite n's controls on the Clocks, Location and Sundial pages, gathered so
// the world-clock routines can treat the eight favourites alike.

class QAction;
class QFrame;
class QLabel;
class TFenwelAnalogClock;
class TForm1;

struct TFavouriteControls {
  // Location page: shape, name, position, zone and distance, difference (rise
  // and set until the clocks run), date and time.
  QFrame *LocationShape = nullptr;
  QLabel *City = nullptr, *Location = nullptr, *ZoneDistance = nullptr, *Difference = nullptr,
         *DateTime = nullptr;
  // Sundial page: panel, name, twilight, zone, rise and set, date and time.
  QFrame *SundialPanel = nullptr;
  QLabel *SundialCity = nullptr, *SundialTwilight = nullptr, *SundialZone = nullptr,
         *SundialRiseSet = nullptr, *SundialTime = nullptr;
  // Clocks page: face, name, the shapes above and below the face, time, date, zone.
  TFenwelAnalogClock *Face = nullptr;
  QLabel *ClocksCity = nullptr;
  QFrame *ClocksShapeA = nullptr, *ClocksShapeB = nullptr;
  QLabel *ClocksTime = nullptr, *ClocksDate = nullptr, *ClocksZone = nullptr;
  // The Sundial globe's menu item that makes this favourite home.
  QAction *MenuItem = nullptr;
};

// n is 1..8; any other number gives no controls.
TFavouriteControls FavouriteControls(const TForm1 &form, int n);
