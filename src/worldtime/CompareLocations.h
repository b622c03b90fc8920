#pragma once

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class TFenwelAnalogClock;

// The compare-locations window ("Compare Locations"): a tool window that stays on
// top, made with the main window and hidden until a favourite is compared. Each
// world-clock refresh writes the home favourite into its left column and the
// compared favourite into its right, with both clocks and the two 24-hour strips.
// Closing it only hides it.
class TForm4 : public QDialog {
public:
  explicit TForm4(QWidget *parent = nullptr);

  // "Ok": hides the window; the main window (its parent) then re-centres itself
  // when its options ask for it.
  void Button1Click();

  QPushButton *Button1 = nullptr;
  // Top panels: name, position, zone and distance, date and time.
  QFrame *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label7 = nullptr, *Label3 = nullptr;
  QLabel *Label4 = nullptr, *Label5 = nullptr, *Label10 = nullptr, *Label6 = nullptr;
  // Bottom panels: twilight, rise-transit-set, difference.
  QLabel *Label63 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
  QLabel *Label64 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
  TFenwelAnalogClock *HomeAnalogClock = nullptr, *HolidayAnalogClock = nullptr;
  // The strips: names, cells, hour and minute labels (cell k is hour k of the PC).
  QLabel *Label61 = nullptr, *Label62 = nullptr;
  std::array<QFrame *, 24> Home{}, Away{};
  std::array<QLabel *, 24> TextA{}, TextB{}, HomeMinutes{}, AwayMinutes{};
};
