#pragma once

#include "worldtime/LocationRecord.h"
#include "worldtime/ZoneMapLabels.h"

#include <QIcon>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class TForm1;
struct TFavouriteControls;

// The Location page: its controls, the place it shows and the handlers of its
// place boxes and web look-ups, kept to itself. The window owns one
// (TForm1::Location()) and makes its controls with the other pages at start-up;
// what the page's store and use buttons run (the favourites and the home), the
// globes' saved settings and the time-zone map's saved offsets stay with the
// window, reached through Form. Other code asks the page the named questions and
// calls the named actions below. Only the sources that use the page include this
// header.
class TLocationPage {
public:
  explicit TLocationPage(TForm1 &form);
  TLocationPage(const TLocationPage &) = delete;
  TLocationPage &operator=(const TLocationPage &) = delete;

  // Makes the page's controls on the window's page (LocationPageBuild.cpp).
  void BuildLocationPage();
  // The favourites' rows, made with the Sundial page's panels after both pages
  // (the window's BuildWorldClockRows), and the page's share of favourite n's
  // controls (1..8): shape, name, position, zone and distance, difference, date
  // and time.
  void BuildFavouriteRows();
  void AddFavouriteControls(int n, TFavouriteControls &controls) const;

  // The place the Location page shows (LocationPage.cpp): its record, latitude
  // (north positive), longitude (west positive) and city; the home at start-up.
  struct TLocationPageRecord {
    TLocationRecord Record;
    double Latitude = 0;
    double Longitude = 0;
    QString CityName;
  };
  const TLocationPageRecord &ShownPlace() const { return LocationPageRecord; }
  void SetShownPlace(const TLocationPageRecord &place) { LocationPageRecord = place; }
  // The place of `record`, its coordinates and city read from it.
  void SetShownRecord(const TLocationRecord &record);

  // Wires the page's place boxes and buttons (the window's ConnectLocationPage
  // calls it once the page and the favourites menu exist), and the page's globe
  // and its buttons (the window's ConnectGlobePages).
  void ConnectLocationPage();
  void ConnectLocationGlobe();
  // Whether the place boxes have been made.
  bool PlaceBoxesMade() const;
  // The start-up's lists: the zone box's lines, and list `listIndex` chosen in
  // the continent box with `cities` in the city box, `cityIndex` chosen (none
  // past the end), without running the boxes' handlers.
  void SetTimeZoneLines(const QStringList &lines);
  void ShowList(int listIndex, const QStringList &cities, int cityIndex);
  // List `listIndex` or city `cityIndex` chosen as a person chooses it: the box
  // set and its handler run. An index outside the box chooses none.
  void ChooseList(int listIndex);
  void ChooseCity(int cityIndex);
  int CityCount() const;
  // The coordinate boxes show these texts (the home's, in the unit in force).
  void ShowCoordinates(const QString &latitude, const QString &longitude);
  // The country, coordinate, zone and rule boxes show `record` ("N/A" rules
  // without daylight saving).
  void ShowLocationRecord(const TLocationRecord &record);
  // Sets the zone line's font so that its text shows whole.
  void FitZoneLine();
  void ContinentComboChange();
  void CityComboChange();
  // Centres the Location page's globe on the page's place at the zoom of list
  // `listIndex`, or at altitude 0 while the enlarged view is on.
  void CentreLocationGlobe(int listIndex);
  // The web look-ups: "CIA" (SpeedButton45, BitBtn55) and "Getty" (BitBtn54).
  void SpeedButton45Click();
  void BitBtn55Click();
  void BitBtn54Click();
  // The weekday and month names of the rule lists, each list ending in "N/A", in
  // the program's formats (start-up).
  void FillDaylightRuleNames();
  // The place buttons' pictures: "Use", "Store", "Add", "Edit" and "Memorise".
  void GivePlaceButtonPictures(const QIcon &use, const QIcon &store, const QIcon &add,
                               const QIcon &edit, const QIcon &memorise);
  // The clocks' "Minimize", made beside the favourites' rows once they are wired
  // (WorldClockPanels.cpp), and its picture.
  void BuildMinimizeButton();
  void GiveMinimizePicture(const QIcon &picture);

  // The time-zone map (ZoneMap.cpp): switched in for the globe, dragged and
  // enlarged; its place is the window's saved ZoneMapOffset.
  void BuildZoneMapControls();
  void LoadTimeZoneMap();
  void RecordZoneMapOffset();
  // Puts the view area's controls in their stacking order for the view shown.
  void StackZoneMapView();
  // The saved view at start: the map at `mapPlace` (its drag starting there), the
  // globe's 3D switch, "Maximise Sundial" and the map switch as saved, and the
  // globe or the map on show.
  void RestoreSavedView(QPoint mapPlace, bool globe3D, bool lockedZoom, bool showZoneMap);
  // The map's drag: its place, offset and size.
  const TZoneMapDrag &ZoneMap() const { return ZoneMapDrag; }
  void ToolButton46MouseDown();
  void ToolButton46Click();
  void Image7MouseDown(Qt::MouseButton button, Qt::MouseButtons held, QPoint pointer);
  void Image7MouseMove(QPoint pointer);
  void Image7MouseUp(QPoint pointer);
  void BitBtn45Click();
  void SpeedButton17Click();
  void SpeedButton18Click();
  void LocationTabSheetMouseMove();
  void ToolButton38Click();
  void Label494MouseDown(Qt::MouseButton button);

  // The page's globe (LocationGlobe.cpp, GlobeButtons.cpp): its program folder and
  // page defaults, its layers, and its readout line cleared at start.
  void SetGlobeFolder(const QString &folder);
  void AddGlobeLayers(const QStringList &files);
  void ClearGlobeReadout();
  // The name drawn beside the globe's city marker.
  QString MarkerName() const { return CityMarkerName; }
  void Button31Click();
  void ToolButton47Click();
  void Globe42Render();
  void Globe42MouseMove(int x, int y);
  void Globe42MouseDown(Qt::MouseButton button);
  void ToolButton39Click();
  void BitBtn40Click(), BitBtn41Click();
  void BitBtn40MouseDown(Qt::MouseButton button), BitBtn41MouseDown(Qt::MouseButton button);
  void Label495MouseDown();
  // The city choice's globe steps: the region's scale (or the whole globe while
  // "Maximise Sundial" is down), the marker name, the centre, and the country
  // under the city selected.
  void ShowCityOnLocationGlobe(int regionIndex);

  // Asked by other code instead of reading the page's controls: whether
  // "Maximise Sundial" is down; and set by it, as a press would.
  bool SundialMaximised() const;
  void MaximiseSundial(bool on);

  // Asked by other code instead of reading the page's controls: the list chosen in
  // the continent box (-1 before the page is made or while none is), and the
  // country of the place shown.
  int ChosenList() const;
  QString ShownCountry() const;

private:
  TForm1 &Form;

  class QComboBox *ContinentCombo = nullptr, *CityCombo = nullptr, *TimeZoneCombo = nullptr;
  class QLineEdit *CountryEdit = nullptr, *LatitudeEdit = nullptr, *BearingNSEdit = nullptr,
                  *LongitudeEdit = nullptr, *BearingWEEdit = nullptr, *TimeZoneEdit = nullptr;
  class QComboBox *DSTStartDayCombo = nullptr, *DSTStartWeekCombo = nullptr,
                  *DSTStartMonthCombo = nullptr, *DSTEndDayCombo = nullptr,
                  *DSTEndWeekCombo = nullptr, *DSTEndMonthCombo = nullptr;
  class QPushButton *UseButton = nullptr, *Button16 = nullptr, *Button1 = nullptr,
                    *Button5 = nullptr, *Button4 = nullptr, *MemoriseButton = nullptr;
  class QToolButton *ToolButton38 = nullptr, *ToolButton46 = nullptr;
  // "Minimize": the window shrinks to its title strip.
  class QPushButton *Button12 = nullptr;
  void Button12Click();
  class QFrame *Panel35 = nullptr;
  class QLabel *Image7 = nullptr; // the time-zone map
  class QLabel *StaticText1 = nullptr;
  class QPushButton *BitBtn40 = nullptr, *BitBtn41 = nullptr, *BitBtn45 = nullptr;

  class QPushButton *BitBtn54 = nullptr, *BitBtn55 = nullptr;
  class QToolButton *SpeedButton45 = nullptr;
  // The favourites' rows. Favourite n: shape, name, position, zone and distance,
  // difference, date and time.
  class QFrame *Shape27 = nullptr, *Shape11 = nullptr, *Shape12 = nullptr, *Shape14 = nullptr,
               *Shape15 = nullptr, *Shape16 = nullptr, *Shape17 = nullptr, *Shape18 = nullptr;
  class QLabel *City1 = nullptr, *City2 = nullptr, *City3 = nullptr, *City4 = nullptr,
               *City5 = nullptr, *City6 = nullptr, *City7 = nullptr, *City8 = nullptr;
  class QLabel *Location1 = nullptr, *Location2 = nullptr, *Location3 = nullptr,
               *Location4 = nullptr, *Location5 = nullptr, *Location6 = nullptr,
               *Location7 = nullptr, *Location8 = nullptr;
  class QLabel *Time1 = nullptr, *Time2 = nullptr, *Time3 = nullptr, *Time4 = nullptr,
               *Time5 = nullptr, *Time6 = nullptr, *Time7 = nullptr, *Time8 = nullptr;
  class QLabel *Label364 = nullptr, *Label509 = nullptr, *Label510 = nullptr, *Label511 = nullptr,
               *Label512 = nullptr, *Label513 = nullptr, *Label514 = nullptr, *Label515 = nullptr;
  class QLabel *Label499 = nullptr, *Label107 = nullptr, *Label108 = nullptr, *Label110 = nullptr,
               *Label203 = nullptr, *Label204 = nullptr, *Label205 = nullptr, *Label206 = nullptr;
  // Each kind of row control by member, in favourite order (WorldClockRowsBuild.cpp).
  template <typename T> using TMembers = T *TLocationPage::*const[8];
  static const TMembers<QFrame> ShapeMembers;
  static const TMembers<QLabel> CityMembers, PositionMembers, ZoneDistanceMembers,
      DifferenceMembers, DateTimeMembers;

  TLocationPageRecord LocationPageRecord;

  TZoneMapDrag ZoneMapDrag;
  class QToolButton *SpeedButton17 = nullptr, *SpeedButton18 = nullptr;
  class QLabel *Label494 = nullptr;

  class TGlobe4 *Globe42 = nullptr;
  // "2D/3D Sundial" (ToolButton39) and "Maximise Sundial" (ToolButton47).
  class QToolButton *ToolButton39 = nullptr, *ToolButton47 = nullptr;
  QString CityMarkerName;
  // Set by "Maximise Sundial": the page's picture shows the chosen city.
  bool CityLoadedFlag = false;
  // The city label on the page's world-map picture, and "Zoom?".
  class QLabel *LocationLabel = nullptr;
  class QPushButton *Button31 = nullptr;
};
