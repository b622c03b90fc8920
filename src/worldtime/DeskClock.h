#pragma once

#include "worldtime/DeskClockLogic.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class TfxFontNameComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QToolButton;
class TForm1;

// "Desktop Clock": a small frameless window on the desktop with the PC time, the
// date, or two or eight favourites' clocks copied from the Clocks page. Expanded
// it shows its settings under the clock; compact it is the bare strip at a screen
// edge. Made once by the Calendar page's clock icon and kept; closing hides it.
class TForm6 : public QWidget {
public:
  TForm6(TForm1 &main, const QString &programFolder);

  void Timer1Timer();
  void UpdateMyClocks();
  void Image1Click();                    // expanded
  void Image2Click();                    // compact
  void Button4Click() { Image2Click(); } // "Minimize"
  void Button3Click();                   // "Save"; false results are reported
  void Button5Click();                   // "Close"
  void SetClockSize(int clockSize);
  // The holiday list refilled with the favourites' names, the holiday chosen.
  void RefillHolidayList();

  // Shown with its settings under the clock, or as the bare strip.
  bool IsExpanded() const { return Expanded; }
  // The style chosen: 0 Small .. 5 8 Clocks.
  int ClockSize() const { return Settings.ClockSize; }

protected:
  void closeEvent(class QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void ApplyColours(int foreground, int background);
  // The colour dialog for the texts or the clock area; `keep` stores the choice
  // for Save (the Foreground and Background buttons), else it lasts this session.
  void ChooseColour(bool text, bool keep);
  void ArrangeClock();
  void ShowDate();
  TForm1 &Main;
  QString Folder;
  TDeskClockSettings Settings;
  bool Expanded = true;
  bool Dragging = false;
  int WeekdayNudgePixels = 0;

  QFrame *ClockArea = nullptr, *Frame = nullptr, *SettingsPanel = nullptr;
  QLabel *TimeLabel = nullptr, *MonthLabel = nullptr, *DayLabel = nullptr, *WeekdayLabel = nullptr,
         *PositionLabel = nullptr;
  std::array<QFrame *, 8> ClockPanels{};
  std::array<QLabel *, 8> PanelNames{}, PanelTimes{};
  std::array<QRadioButton *, 6> StyleButtons{};
  std::array<QToolButton *, 7> PositionButtons{};
  TfxFontNameComboBox *FontBox = nullptr;
  QSpinBox *FontSize = nullptr;
  QCheckBox *OnTopBox = nullptr, *OpenedBox = nullptr;
  QComboBox *HolidayBox = nullptr;
  QPushButton *ForegroundButton = nullptr, *BackgroundButton = nullptr, *Button4 = nullptr,
              *Button3 = nullptr, *Button5 = nullptr;
  QToolButton *Image1 = nullptr, *Image2 = nullptr;
  QTimer *Timer1 = nullptr;
  // The tray's panel as the compact layout last found it: the strip keeps clear
  // of it, and the tick's bottom placement reuses it rather than asking the X
  // server every second.
  QRect TrayPanel;
};
