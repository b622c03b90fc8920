#pragma once

#include "astronomy/U_Astronomy.h"

#include <QString>
#include <QtGlobal>

#include <array>

class TForm1;

// The Planets page: its controls, its state and its handlers. The window owns one
// (TForm1::Planets()) and makes its controls with the other pages; the tick keeps
// its pickers on the present moment, and the "1 Month + Planets" report computes
// through them. Only the sources that use the page include this header.
class TPlanetsPage {
public:
  explicit TPlanetsPage(TForm1 &form);
  TPlanetsPage(const TPlanetsPage &) = delete;
  TPlanetsPage &operator=(const TPlanetsPage &) = delete;

  // The window whose shared state the page reads and writes.
  TForm1 &Form;

  // Controls of the Planets page (PlanetsPageBuild.cpp).
  void BuildPlanetsPage();
  class QFrame *Shape41 = nullptr;
  class QLabel *Label11 = nullptr, *Label12 = nullptr;
  class QLabel *PlanetsImg = nullptr;
  class QDateEdit *DateTimePicker6 = nullptr;
  class QTimeEdit *DateTimePicker7 = nullptr;
  class QPushButton *Button2 = nullptr, *DisplayPlanets = nullptr;
  // Per planet, Mercury to Pluto: name, rise and set, azimuths, transit, position
  // (Label13 .. Label59 in the order of the page's table).
  std::array<std::array<class QLabel *, 5>, 8> PlanetLabels{};
  void BuildPlanetLabels();
  void ConnectPlanetsPage();
  bool GetBaseData2();
  bool PlanetsComputing = false; // the page moves its own time picker meanwhile
  TCoordinate PlanetHorizon;     // the last conversion to the horizon
  // Each planet's rise and set, azimuth and transit lines depend on the date, the
  // home and the clock kind but not on the time of day; they are kept by those
  // inputs so that the minute tick recomputes only the present positions.
  struct TPlanetDayLines {
    bool Valid = false;
    qint64 JulianDay = 0;
    double Zone = 0, Longitude = 0, Latitude = 0;
    int DstStartDay = 0, DstEndDay = 0, DaylightType = 0;
    bool Hour24 = false;
    std::array<std::array<QString, 3>, 8> Lines; // rise and set, azimuths, transit
  } PlanetDayLines;
  // "Display": the planets for the date and time of the page's two pickers.
  void DisplayPlanetsClick();
  void Button2Click();
  void Label11Click();
  void Label12Click();
  // x, y in the picture's own 568 x 408 pixels.
  void PlanetsImgMouseDown(int x, int y);
};
