#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <functional>

class TForm1;
struct TFavouriteControls;

// The Clocks page: its controls, kept to itself. The window owns one
// (TForm1::Clocks()) and makes its controls with the other pages; the world-clock
// routines fill them through the favourites' controls (WorldClockControls.h), and
// the clock-face options reach the faces through the page's named actions. Only
// the sources that use the page include this header.
class TClocksPage {
public:
  explicit TClocksPage(TForm1 &form);
  TClocksPage(const TClocksPage &) = delete;
  TClocksPage &operator=(const TClocksPage &) = delete;

  // Makes the page's controls on the window's page (ClocksPageBuild.cpp): for each
  // favourite its face, the name line on its shape above the face and the time,
  // date and zone lines on the shape below it.
  void BuildClocksPage();

  // Favourite n's clock as the page shows it, for the desk clock's panels: its
  // time line, the background of the shape above its face and the colour of its
  // name (an empty time, white and black while the page has no such clock).
  struct TClockShown {
    QString Time;
    QColor Background, Text;
  };
  TClockShown ClockShown(int n) const;

  // The page's share of favourite n's controls (1..8; none before the page is
  // made), for the world-clock routines that fill the three pages' favourites
  // alike.
  void AddFavouriteControls(int n, TFavouriteControls &controls) const;

  // The clock-face options, applied to every face the page has: the face and its
  // background in `colour`, the hour and minute hands in `colour`, the hour digits
  // on or off, the colour of the texts on the faces.
  void PaintFaces(const QColor &colour);
  void PaintHands(const QColor &colour);
  void ShowDigitsOnFaces(bool show);
  void SetFaceTextColour(const QColor &colour);
  // A press of any button on favourite n's face runs `pressed(n)`.
  void OnFacePressed(const std::function<void(int favourite)> &pressed);

private:
  TForm1 &Form;
  class TFenwelAnalogClock *Analog1 = nullptr, *Analog2 = nullptr, *Analog3 = nullptr,
                           *Analog4 = nullptr, *Analog5 = nullptr, *Analog6 = nullptr,
                           *Analog7 = nullptr, *Analog8 = nullptr;
  class QLabel *CityC1 = nullptr, *CityC2 = nullptr, *CityC3 = nullptr, *CityC4 = nullptr,
               *CityC5 = nullptr, *CityC6 = nullptr, *CityC7 = nullptr, *CityC8 = nullptr;
  class QFrame *ShapeC1A = nullptr, *ShapeC2A = nullptr, *ShapeC3A = nullptr, *ShapeC4A = nullptr,
               *ShapeC5A = nullptr, *ShapeC6A = nullptr, *ShapeC7A = nullptr, *ShapeC8A = nullptr;
  class QFrame *ShapeC1B = nullptr, *ShapeC2B = nullptr, *ShapeC3B = nullptr, *ShapeC4B = nullptr,
               *ShapeC5B = nullptr, *ShapeC6B = nullptr, *ShapeC7B = nullptr, *ShapeC8B = nullptr;
  class QLabel *TimeC1 = nullptr, *TimeC2 = nullptr, *TimeC3 = nullptr, *TimeC4 = nullptr,
               *TimeC5 = nullptr, *TimeC6 = nullptr, *TimeC7 = nullptr, *TimeC8 = nullptr;
  class QLabel *DateC1 = nullptr, *DateC2 = nullptr, *DateC3 = nullptr, *DateC4 = nullptr,
               *DateC5 = nullptr, *DateC6 = nullptr, *DateC7 = nullptr, *DateC8 = nullptr;
  class QLabel *TimeZoneC1 = nullptr, *TimeZoneC2 = nullptr, *TimeZoneC3 = nullptr,
               *TimeZoneC4 = nullptr, *TimeZoneC5 = nullptr, *TimeZoneC6 = nullptr,
               *TimeZoneC7 = nullptr, *TimeZoneC8 = nullptr;

  // Each kind of control by member, in favourite order: the builder makes the
  // controls through these tables, and the favourites' control look-up reads them
  // (ClocksPageBuild.cpp).
  template <typename T> using TMembers = T *TClocksPage::*const[8];
  static const TMembers<TFenwelAnalogClock> FaceMembers;
  static const TMembers<QLabel> CityMembers, TimeMembers, DateMembers, ZoneMembers;
  static const TMembers<QFrame> ShapeAMembers, ShapeBMembers;

  // The eight faces in favourite order (nullptr before the page is made).
  std::array<TFenwelAnalogClock *, 8> Faces() const {
    return {Analog1, Analog2, Analog3, Analog4, Analog5, Analog6, Analog7, Analog8};
  }
};
