#pragma once

#include "astronomy/U_Astronomy.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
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

  // Makes the page's controls on the window's page (PlanetsPageBuild.cpp), then
  // connects them.
  void BuildPlanetsPage();
  void ConnectPlanetsPage();

  // The page's actions, each as its control runs it. "Display": the planets for
  // the date and time of the page's two pickers; "NOW": the pickers back to the
  // present; the home caption switches between the present and an instant of the
  // user's own; the date line redisplays.
  void DisplayPlanetsClick();
  void Button2Click();
  void Label11Click();
  void Label12Click();
  // x, y in the picture's own 568 x 408 pixels.
  void PlanetsImgMouseDown(int x, int y);

  // The start's present moment into the pickers, as the user would set it.
  void SetMoment(const QDate &date, const QTime &time);
  // The pickers to the moment without a redisplay; false before the page is made.
  // The present comes as an instant and is computed at that instant while the
  // pickers show it; a date and a time are the home clock's reading.
  bool SetMomentQuietly(const QDateTime &instant);
  bool SetMomentQuietly(const QDate &date, const QTime &time);
  // The astronomy engine set to home at that moment through the pickers, without a
  // redisplay: the "1 Month + Planets" report computes each day's line this way.
  void SetAstronomyMoment(const QDate &date, const QTime &time);
  // True while the page follows the present (the manual pickers hidden); false
  // before the page is made.
  bool FollowsClock() const;
  // True while the manual date picker is on the screen.
  bool ManualPickersShown() const;
  // The date line and the home caption at the top of the page.
  void ShowMomentLine(const QString &line);
  void ShowHomeCaption(const QString &caption);
  // The picture behind the planets' lines, from the program folder.
  void ShowPictureLater(const QString &relativeName);
  // The text of planet 0..7's (Mercury to Pluto) line 0..4: name, rise and set,
  // azimuths, transit, position; empty for one out of range or before the page is
  // made.
  QString PlanetLine(int planet, int line) const;
  // The next display works out the day lines afresh instead of keeping them.
  void ForgetDayLines() { PlanetDayLines.Valid = false; }

private:
  TForm1 &Form;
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
  bool GetBaseData2();
  // The moment the pickers show, with its offset on the home's clock.
  QDateTime PickedMoment() const;
  // The last instant given, and the pickers' reading of it.
  QDateTime Moment;
  QDate MomentDate;
  QTime MomentTime;
  bool PlanetsComputing = false; // set while the page computes its lines
  TCoordinate PlanetHorizon;     // the last conversion to the horizon
  // Each planet's rise and set, azimuth and transit lines depend on the date, the
  // home and the clock kind but not on the time of day; they are kept by those
  // inputs so that the minute tick recomputes only the present positions. The
  // home clock's offsets at the date's start and end stand for its changes.
  struct TPlanetDayLines {
    bool Valid = false;
    qint64 JulianDay = 0;
    double Zone = 0, Longitude = 0, Latitude = 0;
    int StartOffset = 0, EndOffset = 0, DaylightType = 0;
    bool Hour24 = false;
    std::array<std::array<QString, 3>, 8> Lines; // rise and set, azimuths, transit
  } PlanetDayLines;
};
