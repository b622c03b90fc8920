#pragma once

#include <QString>
#include <Qt>

#include <functional>

class QImage;
class QLabel;
class QWidget;

// The Calendar page's moon-phase view, on the left of the lower panel: the moon
// picture, the shown month's five phase lines (picture, weekday, date and time)
// and beside them the Sun's and the Moon's place now. The Calendar page owns one
// (TCalendarPage::MoonPhasePanel()); the month's refresh hands it the phase
// lines, and the main timer's tick the picture and the sky lines. Its controls
// are its own; of the window it knows only the two actions its picture's
// presses lead to.
class TMoonPhasePanel {
public:
  // What the moon picture's presses do: show the Astronomy page, and open a web
  // address in the browser.
  struct TActions {
    std::function<void()> ShowAstronomyPage;
    std::function<void(const QString &address)> OpenWebSite;
  };
  explicit TMoonPhasePanel(TActions actions);
  TMoonPhasePanel(const TMoonPhasePanel &) = delete;
  TMoonPhasePanel &operator=(const TMoonPhasePanel &) = delete;

  // Makes the controls inside the lower panel (MoonPhasePanelBuild.cpp).
  void Build(QWidget *panel);
  bool IsBuilt() const;
  // The moon picture's presses, once every page exists.
  void ConnectMoonPicture();

  // Slot 0..4 of the month's phase lines: its phase mark, weekday and date.
  void ShowPhase(int slot, const QImage &mark, const QString &weekday, const QString &date);
  void ShowMoonPicture(const QImage &picture);
  // The sky lines, each written only when its text changes.
  void ShowSunPlace(const QString &azimuth, const QString &altitude);
  void ShowMoonPlace(const QString &azimuth, const QString &altitude);
  void ShowMoonIllumination(const QString &percent);

  // A press on the moon picture: the left button shows the Astronomy page, the
  // others open the sky chart.
  void Image1MouseDown(Qt::MouseButton button);

private:
  TActions Actions;
  class QLabel *Image1 = nullptr; // the moon picture, 105 x 105
  // Slot i (1..5) at index i - 1: Image16..Image20, Label646..Label650 (weekday),
  // Label652..Label656 (date and time).
  class QLabel *PhaseImages[5] = {};
  class QLabel *WeekdayLabels[5] = {};
  class QLabel *DateLabels[5] = {};
  // The Sun's and the Moon's azimuth and altitude, and the Moon's lit percentage.
  class QLabel *SAzText = nullptr, *SaltText = nullptr, *MAzText = nullptr, *MAltText = nullptr,
               *Label517 = nullptr;
};
