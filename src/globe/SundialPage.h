#pragma once

#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class TForm1;
struct TFavouriteControls;

// The Sundial page: its controls, its globe, its state and its handlers, kept to
// itself. The window owns one (TForm1::Sundial()) and keeps what the Sundial and
// Location pages share: the marker, the globes' loading and the saved globe
// settings (RegionView, SundialIs3D, CursorPositionShown), which the page reads
// and writes through Form. Other code asks the page the named questions and calls
// the named actions below. Only the sources that use the page include this header.
class TSundialPage {
public:
  explicit TSundialPage(TForm1 &form);
  TSundialPage(const TSundialPage &) = delete;
  TSundialPage &operator=(const TSundialPage &) = delete;

  // Makes the page's controls on the window's page (SundialPageBuild.cpp).
  void BuildSundialPage();
  // Asked by other pages instead of reading the page's controls: whether the page
  // shows the globe in 3D (ToolButton22), whether "Full Screen" is down
  // (ToolButton44), whether the title strip shows the clock rather than the cursor
  // readout or the predicted moment (ToolButton49, ToolButton50), and whether the
  // flat world map stands in for the globe.
  bool SundialShows3D() const;
  bool SundialShowsFullScreen() const;
  bool SundialTitleShowsClock() const;
  bool SundialShowsWorldMap() const;
  // Whether the full-screen layout is on (it follows "Full Screen" once laid out).
  bool FullScreenLayout() const { return FullScreenSundial; }
  // The region views' scales follow the layout: this sets which one they take
  // without laying the page out again.
  void SetFullScreenLayout(bool on) { FullScreenSundial = on; }

  // The favourites' labels on the flat world map, City659 .. City666, shown with
  // the map (ZoneMap.cpp).
  void BuildCityLabels();
  // Each favourite's label at its place on the map, named.
  void DisplayLabel();
  // The favourite panels' labels, made with the Location page's favourites' rows
  // after both pages (the window's BuildWorldClockRows).
  void BuildFavouritePanelLabels();
  // The page's share of favourite n's controls (1..8): its panel and the panel's
  // labels, and the globe menu's item for it.
  void AddFavouriteControls(int n, TFavouriteControls &controls) const;
  // The globe menu's favourite items: `label(n)` names item n, and item `home`
  // alone is ticked (none outside 1..8); a choice of item n runs `chosen(n)`.
  void NameFavouriteItems(const std::function<QString(int n)> &label, int home);
  void TickFavouriteItem(int home);
  void OnFavouriteItem(const std::function<void(int n)> &chosen);
  // The globe menu's region items show on the Sundial page only, the ocean views
  // in full screen only.
  void ShowRegionItems(bool onSundialPage);
  // The globe menu at `at` (global), when it has been made.
  bool HasGlobeMenu() const;
  void PopUpGlobeMenu(QPoint at);

  // The globe's loading at start: its program folder and page defaults, its
  // environment file (may throw what the globe's reader throws), and its layers
  // with the marker's animated layer in front.
  void SetGlobeFolder(const QString &folder);
  QString GlobeFolder() const;
  void ClearGlobe();
  void LoadGlobeEnvironment(const QString &path);
  void AddGlobeLayers(const QStringList &files);
  // The globe is drawn again at the next paint (nothing before the page is made).
  void RedrawGlobe();
  // The start's view: the saved projection centred on the home, then the saved
  // region view (ticked in the menu, Home included).
  void ShowGlobeAtStart(double homeLongitude, double homeLatitude);
  void ShowSavedRegion(int view);
  // The globe centred on a new home at the region view in force.
  void CentreOnHome(double homeLongitude);
  // The clock lines: the date under the sundial and, while the title strip shows
  // the clock, the title.
  void ShowClock(const QString &dateText, const QString &titleText);
  // The cursor readout ("Cursor Position") on or off, as its button sets it.
  void ShowCursorReadout(bool on);
  // The sundial's brightness, 1..255.
  void SetBrightness(int brightness);
  void ClearCompass();
  // "Full Screen" set to `on` as the enlarged-sundial option wants it; off also
  // puts the page back into its normal layout. On only puts the button down: the
  // page's show handler lays the page out full screen.
  void SetEnlarged(bool on);
  // Another page is shown: the page's normal layout, and the window's normal size
  // (centred with Auto-Centre), come back, while "Full Screen" stays down for the
  // page's next visit. Nothing happens outside the full-screen layout.
  void LeaveFullScreenLayout();
  // The page's normal layout with every panel on show, full screen left.
  void ShowNormalLayout();
  // Makes the title strip's zoom button "Z" (SpeedButton15) at its right end, clear
  // of the tool bar's cursor readout, and narrows the title to leave room for it;
  // the window wires it to its zoom window.
  class QToolButton *MakeTitleZoomButton();
  // The predicted moment shown: `moment` in the home's clock, `longitude` in globe
  // units east of the home's meridian, and the longitude in force.
  void SetPrediction(const QDateTime &moment, int32_t longitude);
  int32_t PredictionGlobeLongitude() const { return PredictionLongitude; }
  // Whether the live shading and the "S" are drawn.
  void SetShowSun(bool show) { ShowSun = show; }

  // Wires Globe41's events and the page's controls (the window's ConnectGlobePages
  // calls it once both globe pages exist).
  void ConnectSundialPage();
  // The page's handlers, each as its control runs it.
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
  void CheckRegionItem(int view);
  void ResetPrediction();
  // The predicted moment in universal time (the offset in force then).
  double PredictionUtcDays() const;
  void WorldmapImgMouseMove(int x, int y);

private:
  TForm1 &Form;
  // The title strip's zoom button (MakeTitleZoomButton), which the window held.
  class QToolButton *SpeedButton15 = nullptr;

  class TGlobe4 *Globe41 = nullptr;
  class QFrame *Panel13 = nullptr, *Panel32 = nullptr;
  class QLabel *Label488 = nullptr;
  class QPushButton *BitBtn44 = nullptr;
  class QToolButton *ToolButton41 = nullptr, *ToolButton49 = nullptr, *ToolButton50 = nullptr,
                    *ToolButton22 = nullptr, *ToolButton44 = nullptr, *ToolButton23 = nullptr,
                    *ToolButton24 = nullptr;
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
  // The labels of the favourite panels. Favourite n: name, twilight, zone, rise and
  // set, time.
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
  // Each favourite panel and kind of label by member, in favourite order
  // (WorldClockRowsBuild.cpp).
  template <typename T> using TMembers = T *TSundialPage::*const[8];
  static const TMembers<QFrame> PanelMembers;
  static const TMembers<QLabel> CityMembers, TwilightMembers, ZoneMembers, RiseSetMembers,
      TimeMembers;

  std::array<class QLabel *, 8> CityLabelControls{};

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
  // Where the window stood before the full-screen layout took the screen: it goes
  // back there (unless "Auto-Centre View" centres it) when the layout ends.
  std::optional<QPoint> PlaceBeforeFullScreen;
  QDateTime PredictionYearStart, PredictionDateTime;
  int32_t PredictionLongitude = 0; // globe units, picked with Ctrl and the left button
  int LastMagnifyPosition = 0;

  // The page and the window laid out full screen or normal, with the ocean views
  // offered in full screen only and the region view applied again.
  void LayOutPage(bool fullScreen);
  // Column of the region table for the layout and screen: 0 A, 1 B, 2 C.
  int RegionColumn() const;
  double FullScreenHomeScale() const;
  void ShowRegion(int view);
  void ShowOcean(int view, double latitude, double longitude);
  // The current region view again; a Home view on the map centres at this latitude.
  void ReapplyRegionView(double homeMapLatitude);
};
