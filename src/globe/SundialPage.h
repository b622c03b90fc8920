#pragma once

#include <QDateTime>
#include <Qt>

#include <array>
#include <cstdint>

class TForm1;

// The Sundial page: its controls, its globe, its state and its handlers. The window
// owns one (TForm1::Sundial()) and keeps what the Sundial and Location pages share:
// the marker, the globes' loading and the saved globe settings (RegionView,
// SundialIs3D, CursorPositionShown), which the page reads and writes through Form.
// Only the sources that use the page include this header.
class TSundialPage {
public:
  explicit TSundialPage(TForm1 &form);
  TSundialPage(const TSundialPage &) = delete;
  TSundialPage &operator=(const TSundialPage &) = delete;

  // The window whose shared state the page reads and writes.
  TForm1 &Form;

  // Controls of the Sundial page (SundialPageBuild.cpp).
  void BuildSundialPage();
  class TGlobe4 *Globe41 = nullptr;
  class QFrame *Panel13 = nullptr, *Panel32 = nullptr;
  class QLabel *Label488 = nullptr;
  class QPushButton *BitBtn44 = nullptr;
  class QToolButton *ToolButton41 = nullptr, *ToolButton49 = nullptr, *ToolButton50 = nullptr,
                    *ToolButton22 = nullptr, *ToolButton44 = nullptr, *ToolButton23 = nullptr,
                    *ToolButton24 = nullptr;
  // Asked by other pages instead of reading the page's controls: whether the page
  // shows the globe in 3D (ToolButton22), whether "Full Screen" is down
  // (ToolButton44), whether the title strip shows the clock rather than the cursor
  // readout or the predicted moment (ToolButton49, ToolButton50), and whether the
  // flat world map stands in for the globe.
  bool SundialShows3D() const;
  bool SundialShowsFullScreen() const;
  bool SundialTitleShowsClock() const;
  bool SundialShowsWorldMap() const;
  class QSpinBox *UpDown13 = nullptr;
  class QLabel *Compass = nullptr, *Datetime77 = nullptr;
  class QScrollBar *sbtime = nullptr, *sbdate = nullptr;
  // "Time" and "Date" beside the prediction scroll bars, shown with them.
  class QLabel *sbtimeCaption = nullptr, *sbdateCaption = nullptr;
  void PlacePredictionCaptions();
  class QSlider *TrackBar2 = nullptr; // sundial brightness, 1..255
  class QLabel *WorldmapImg = nullptr;
  class QFrame *Panel22 = nullptr, *Panel23 = nullptr, *Panel24 = nullptr, *Panel25 = nullptr,
               *Panel26 = nullptr, *Panel27 = nullptr, *Panel28 = nullptr, *Panel29 = nullptr;
  // The labels of the favourite panels, made with the Location page's favourites'
  // rows after both pages (the window's BuildWorldClockRows). Favourite n: name,
  // twilight, zone, rise and set, time.
  class QLabel *CityB1B = nullptr, *CityB2B = nullptr, *CityB3B = nullptr, *CityB4B = nullptr,
               *CityB5B = nullptr, *CityB6B = nullptr, *CityB7B = nullptr, *CityB8B = nullptr;
  class QLabel *LocationB1B = nullptr, *LocationB2B = nullptr, *LocationB3B = nullptr,
               *LocationB4B = nullptr, *LocationB5B = nullptr, *LocationB6B = nullptr,
               *LocationB7B = nullptr, *LocationB8B = nullptr;
  class QLabel *TimeZoneB1B = nullptr, *TimeZoneB2B = nullptr, *TimeZoneB3B = nullptr,
               *TimeZoneB4B = nullptr, *TimeZoneB5B = nullptr, *TimeZoneB6B = nullptr,
               *TimeZoneB7B = nullptr, *TimeZoneB8B = nullptr;
  class QLabel *RiseSetB1B = nullptr, *RiseSetB2B = nullptr, *RiseSetB3B = nullptr,
               *RiseSetB4B = nullptr, *RiseSetB5B = nullptr, *RiseSetB6B = nullptr,
               *RiseSetB7B = nullptr, *RiseSetB8B = nullptr;
  class QLabel *TimeB1B = nullptr, *TimeB2B = nullptr, *TimeB3B = nullptr, *TimeB4B = nullptr,
               *TimeB5B = nullptr, *TimeB6B = nullptr, *TimeB7B = nullptr, *TimeB8B = nullptr;

  // The favourites' labels on the flat world map, City659 .. City666, shown with
  // the map (ZoneMap.cpp).
  void BuildCityLabels();
  std::array<class QLabel *, 8> CityLabelControls{};
  // Each favourite's label at its place on the map, named.
  void DisplayLabel();

  class QMenu *PopupMenu3 = nullptr;
  class QAction *FavouriteMenuItems[8] = {};
  class QAction *Home1 = nullptr, *Europe1 = nullptr, *USA1 = nullptr, *Australasia1 = nullptr,
                *Asia1 = nullptr, *MiddleEast1 = nullptr, *Africa1 = nullptr,
                *SouthAmerica1 = nullptr, *AtlanticOcean1 = nullptr, *IndianOcean1 = nullptr,
                *World1 = nullptr, *CentralEurope1 = nullptr;

  // State of the Sundial page (SundialPage.cpp). The marker is the window's
  // SundialMarker; RegionView, SundialIs3D and CursorPositionShown are the window's
  // saved settings.
  bool ShowSun = true;            // draw the live shading and the "S"
  bool FullScreenSundial = false; // the full-screen layout is on
  QDateTime PredictionYearStart, PredictionDateTime;
  int32_t PredictionLongitude = 0; // globe units, picked with Ctrl and the left button
  int LastMagnifyPosition = 0;

  // Wires Globe41's events and the page's controls (the window's ConnectGlobePages
  // calls it once both globe pages exist).
  void ConnectSundialPage();
  void Globe41Render();
  void Globe41Paint();
  void Globe41MouseMove(int x, int y);
  void Globe41MouseDown(Qt::MouseButton button, bool ctrl, int x, int y);
  void ToolButton49Click();
  void ToolButton44Click();
  void ToolButton41Click();
  void ToolButton22Click();
  void ToolButton23Click(), ToolButton24Click();
  void ToolButton23MouseDown(Qt::MouseButton button), ToolButton24MouseDown(Qt::MouseButton button);
  void ToolButton50Click();
  void UpDown13Click();
  void sbtimeChange(), sbdateChange();
  void TrackBar2Change();
  void BitBtn44Click();
  // The region views of PopupMenu3.
  void Home1Click(), Europe1Click(), USA1Click(), Australasia1Click(), Asia1Click(),
      MiddleEast1Click(), Africa1Click(), SouthAmerica1Click(), AtlanticOcean1Click(),
      IndianOcean1Click(), World1Click(), CentralEurope1Click();
  // Column of the region table for the layout and screen: 0 A, 1 B, 2 C.
  int RegionColumn() const;
  double FullScreenHomeScale() const;
  void CheckRegionItem(int view);
  void ShowRegion(int view);
  void ShowOcean(int view, double latitude, double longitude);
  // The current region view again; a Home view on the map centres at this latitude.
  void ReapplyRegionView(double homeMapLatitude);
  void ResetPrediction();
  // The predicted moment in universal time (the offset in force then).
  double PredictionUtcDays() const;
  void WorldmapImgMouseMove(int x, int y);
};
