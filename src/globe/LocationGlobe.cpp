// The Location page's globe: the city marker, the readout, the projection
// switch, "Maximise Sundial", zoom, and the city choice's globe steps; and the
// Sundial page's world-map readout.
#include "app/PagesF.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "globe/control/LayerFiles.h"
#include "globe/control/Sundial.h"
#include "globe/objects/Layers.h"
#include "platform/Dialogs.h"
#include "worldtime/LocationPage.h"
#include "worldtime/LocationRecord.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// With "Maximise Sundial" (ToolButton47) down, the altitude is reset instead of taking the
// region's scale. Region indexes outside 0–10 leave the scale as it is. The record keeps longitude
// west-positive: ToolButton39Click copies it into SundialMarker, which the overlay reads as
// MarkerLongitudeWest. So it is negated for the centre and for the point whose object gets
// selected.
void TLocationPage::ShowCityOnLocationGlobe(int regionIndex) {
  TGlobeProjection &p = Globe42->Projection();
  if (ToolButton47 && ToolButton47->isChecked())
    p.SetAltitude(0);
  else if (regionIndex >= 0 && regionIndex <= 10)
    p.SetScaleFactor(LocationListScaleFactor(regionIndex));
  CityMarkerName = LocationPageRecord.CityName;
  p.SetCenterLongitude(-LocationPageRecord.Longitude);
  p.SetCenterLatitude(LocationPageRecord.Latitude);
  const GlobePoint city = MakeGlobePoint(DegreesToGlobeUnits(-LocationPageRecord.Longitude),
                                         DegreesToGlobeUnits(LocationPageRecord.Latitude));
  Globe42->Layers().SelectObject(Globe42->Layers().ObjectAtGlobePoint(city));
  Globe42->RequestRedraw();
}

void TLocationPage::Globe42Render() {
  DrawLocationOverlay(*Globe42, LocationPageRecord.Latitude, LocationPageRecord.Longitude,
                      CityMarkerName, ToolButton47 && ToolButton47->isChecked());
}

// The readout shows only strictly inside the globe, leaving out row and column 0 and the last two
// pixels; on a 385-pixel-wide globe x runs 1 to 382.
void TLocationPage::Globe42MouseMove(int x, int y) {
  if (0 < x && x < Globe42->width() - 2 && 0 < y && y < Globe42->height() - 2)
    StaticText1->setText(CursorReadout(*Globe42, x, y));
  else
    StaticText1->clear();
}

void TLocationPage::Globe42MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    Globe42->Projection().SetAltitude(0);
}

// In 3D the Sundial marker moves to this city and the Sundial globe is redrawn; both branches end
// by redrawing this globe.
void TLocationPage::ToolButton39Click() {
  TGlobeProjection &p = Globe42->Projection();
  Form.LocationGlobeIs3D = ToolButton39->isChecked();
  if (Form.LocationGlobeIs3D) {
    p.SetProjectionClass(QStringLiteral("TSphericalPrj"));
    Form.SundialMarker.Latitude = LocationPageRecord.Latitude;
    Form.SundialMarker.Longitude = LocationPageRecord.Longitude;
    Form.SundialMarker.Name = LocationPageRecord.CityName;
    CityMarkerName = LocationPageRecord.CityName;
    p.SetCenterLongitude(-LocationPageRecord.Longitude);
    p.SetCenterLatitude(LocationPageRecord.Latitude);
    Form.Sundial().RedrawGlobe();
  } else {
    p.SetProjectionClass(QStringLiteral("TMercatorPrj"));
    // The map takes the region's scale again, whether or not "Maximise
    // Sundial" was down.
    ToolButton47->setChecked(false);
    ToolButton47Click();
  }
  Globe42->RequestRedraw();
}

// BitBtn41 divides by the same 1.25, so one press of each returns to the start: 2e-06 becomes
// 2.5e-06 and back.
void TLocationPage::BitBtn40Click() {
  Globe42->Projection().SetScaleFactor(Globe42->Projection().ScaleFactor * 1.25);
}

void TLocationPage::BitBtn41Click() {
  Globe42->Projection().SetScaleFactor(Globe42->Projection().ScaleFactor / 1.25);
}

// Reached by a right press through OnRightPress; continents outside 0–10 leave the scale alone.
void TLocationPage::BitBtn40MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton && Form.HomeLocation.Continent >= 0 &&
      Form.HomeLocation.Continent <= 10)
    Globe42->Projection().SetScaleFactor(LocationListScaleFactor(Form.HomeLocation.Continent));
}

// BitBtn45's right press also comes here; it centres on the Sundial marker, not on this page's
// city.
void TLocationPage::BitBtn41MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  Globe42->Projection().SetCenterLongitude(-Form.SundialMarker.Longitude);
  Globe42->Projection().SetCenterLatitude(Form.SundialMarker.Latitude);
}

void TLocationPage::Label495MouseDown() {
  Globe42->setGeometry(Globe42->x(), 128, 385, 279);
  BitBtn41->move(332, BitBtn41->y());
  BitBtn40->move(358, BitBtn40->y());
}

// Linear mapping from pixels: x 0, y 0 gives "87.00° N, 180.00° W". x 500 gives 180 − 318 = −138,
// shown as 138.00° E. y 100 gives 16.85° N with the title strip and 43.47° N without it. Zero
// counts as N and W.
QString WorldMapReadout(int x, int y, bool titleStripShown) {
  const double longitude = 180 - 0.636 * x;
  const double latitude = 87 - (titleStripShown ? 0.7015 : 0.43534) * y;
  const QString lat =
      QString::number(std::abs(latitude), 'f', 2) +
      (latitude >= 0 ? QString::fromUtf8("\u00B0 N") : QString::fromUtf8("\u00B0 S"));
  const QString lon =
      QString::number(std::abs(longitude), 'f', 2) +
      (longitude >= 0 ? QString::fromUtf8("\u00B0 W") : QString::fromUtf8("\u00B0 E"));
  return lat + QStringLiteral(", ") + lon;
}

void TSundialPage::WorldmapImgMouseMove(int x, int y) {
  if (ToolButton49 && ToolButton49->isChecked())
    Compass->setText(WorldMapReadout(x, y, Panel13->isVisible()));
}

void TLocationPage::SetGlobeFolder(const QString &folder) {
  Globe42->ProgramFolder = folder;
  Globe42->SetPageGlobeDefaults(192, 139);
}

void TLocationPage::AddGlobeLayers(const QStringList &files) {
  for (const QString &file : files)
    AddLayerFromFile(Globe42, file);
}

// The readout is moved to x 1, level with the globe's top, before it is cleared.
void TLocationPage::ClearGlobeReadout() {
  StaticText1->move(1, Globe42->y());
  StaticText1->clear();
}
