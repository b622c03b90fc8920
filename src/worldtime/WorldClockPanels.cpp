// Every label of a favourite's display on the Clocks, Location and Sundial pages,
// and each Clocks-page face, compares that favourite with home in the
// compare-locations window.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/DayViewControls.h"
#include "platform/Screen.h"
#include "worldtime/CompareLocations.h"
#include "worldtime/CompareLogic.h"
#include "worldtime/LocationPage.h"
#include "worldtime/WorldClockControls.h"

#include <QLabel>
#include <QPushButton>

void TForm1::ConnectWorldClockPanels() {
  for (int n = 1; n <= FavouriteCount; ++n) {
    const TFavouriteControls c = FavouriteControls(*this, n);
    for (QLabel *label : {c.ClocksCity, c.ClocksTime, c.ClocksDate, c.ClocksZone, c.City,
                          c.Location, c.ZoneDistance, c.Difference, c.DateTime, c.SundialCity,
                          c.SundialTwilight, c.SundialZone, c.SundialRiseSet, c.SundialTime}) {
      // A page may leave some of a favourite's labels null, so each one is checked before it gets
      // a cursor and a filter.
      if (!label)
        continue;
      label->setCursor(Qt::PointingHandCursor);
      // Every button acts.
      new TMouseDownFilter(label, [this, n](QMouseEvent *) {
        CompareFavourite(n);
        return true;
      });
    }
  }
  Location().BuildMinimizeButton();
  ConnectClockFaceOptions();
}

void TForm1::CompareFavourite(int n) {
  // The choice is recorded and the displays refreshed even when the compare window does not exist
  // yet.
  ComparedFavourite = n;
  UpdateWorldLocations();
  UpdateWorldClocks();
  if (!Form4)
    return;
  // The placement depends on the primary screen's width; when it asks for a move, the main window
  // shifts only sideways and the compare window goes to CompareLeft, CompareTopBelowMain pixels
  // below the main window's top.
  const TComparePlacement place = ComparePlacement(PrimaryScreenMetrics().Geometry.width());
  if (place.Move)
    move(place.MainLeft, y());
  Form4->show();
  if (place.Move)
    Form4->move(place.CompareLeft, y() + place.CompareTopBelowMain);
  // Raising brings the window to the front even when it was already showing.
  Form4->raise();
}

void TLocationPage::BuildMinimizeButton() {
  // Placed on the Location tab at (412, 136), 112 by 21 pixels, with its click handler connected
  // through ConnectGuarded in the form's context.
  Button12 = PageBuild::Place<QPushButton>(Form.LocationTabSheet, "Button12", 412, 136, 112, 21);
  Button12->setText(QStringLiteral("Minimize"));
  ConnectGuarded(Button12, &QPushButton::clicked, &Form, [this] { Button12Click(); });
}

void TLocationPage::GiveMinimizePicture(const QIcon &picture) {
  // Before BuildMinimizeButton has run the button is null, and the picture is dropped.
  if (Button12)
    Button12->setIcon(picture);
}

void TLocationPage::Button12Click() {
  // Only the height shrinks, to a 172-pixel client area; the width is kept.
  Form.SetClientSize(Form.width(), 172);
}
