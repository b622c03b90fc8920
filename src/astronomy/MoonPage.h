#pragma once

#include "astronomy/BrightenedPicture.h"

#include <QImage>
#include <QString>
#include <Qt>

#include <array>
#include <optional>

class QPoint;
class TForm1;
struct TPageSlot;

// The Moon Phases page: its controls, the dates its phase slots jump to and its
// handlers. The window owns one (TForm1::Moon()) and makes its controls with the
// other pages; it keeps what the page shares with the others: the phase marks,
// the picture pane's base picture and brightness (with the picture-pane handlers
// that drive the page's slider), the home caption and the tick's texts, which it
// hands to the page's named actions. Only the sources that use the page include this
// header.
class TMoonPage : public TBrightenedPicture {
public:
  explicit TMoonPage(TForm1 &form);
  TMoonPage(const TMoonPage &) = delete;
  TMoonPage &operator=(const TMoonPage &) = delete;

  // Makes the page's controls on the window's page (MoonPageBuild.cpp).
  void BuildMoonPage();
  // Connects the phase grid's slots, its two buttons and the month menu to the
  // page's handlers.
  void ConnectPhaseGrid();
  // Connects the picture pane's brightness label to the window's picture-pane
  // handler, which keeps one slider open at a time, and the slider to the page's.
  void ConnectPicturePane();
  // The slider's change: the picture brightened from its base, the caption and
  // the setting (PagePictures.cpp).
  void TrackBar3Change();

  // --- The page's displays and handlers (MoonPhasePage.cpp) ---
  void MoonPhaseDisplayB(); // the shown month and the next two
  void MoonPhaseDisplayC(); // the full moons of the shown year
  // Slot 1..15: an entry's date into the main date picker and the Calendar page shown.
  void SelectMoonWindow(int Slot);
  // A click on any picture or label of slot 1..15 (Moon1ImgClick .. M520Click).
  void MoonSlotClick(int Slot);
  void ToolButton15Click();
  void ToolButton16Click();
  void Image8MouseDown(Qt::MouseButton Button, const QPoint &GlobalPosition);
  // The date that slot 1..15 jumps to, {day, month, year}; a day or month of 0
  // when the slot is empty (index 0 is unused and always empty).
  std::array<int, 3> SlotDate(int slot) const;

  // Asked by other pages instead of reading VtMoonLabel198: the Moon Phases page's
  // banner line, none before the page is made.
  std::optional<QString> MoonPageBannerText() const;
  // Asked by the reports instead of reading MoonPhaseImage: the page's picture as
  // it shows it, empty before the page is made.
  QImage MoonPageShownPicture() const;

  // --- What the window writes on the page ---
  // The home with its daylight-saving state, the clock line, the week and day
  // count line and the next phase's banner.
  void ShowHomeCaption(const QString &caption);
  void ShowClockLine(const QString &line);
  void ShowDayCountLine(const QString &line);
  void ShowNextPhaseBanner(const QString &text);

private:
  TForm1 &Form;
  class QLabel *MoonLabel353 = nullptr; // the home with its daylight-saving state
  class QLabel *MoonLabel196 = nullptr, *MoonLabel197 = nullptr, *VtMoonLabel198 = nullptr;

  // --- The phase grid (MoonPageBuild.cpp, MoonPhasePage.cpp) ---
  // Slot k (1..15) at index k - 1: its picture (Moon1Img..Moon15Img) and its four
  // labels: phase (MoonLabel24..38), weekday (M39..M53), date (M54..M68) and year
  // (M373, M498, M500..M508, M516, M518..M520).
  class QLabel *MoonSlotImages[15] = {};
  class QLabel *MoonSlotPhaseLabels[15] = {};
  class QLabel *MoonSlotWeekdayLabels[15] = {};
  class QLabel *MoonSlotDateLabels[15] = {};
  class QLabel *MoonSlotYearLabels[15] = {};
  class QToolButton *ToolButton15 = nullptr; // this month and the next two
  class QToolButton *ToolButton16 = nullptr; // the full moons of the year
  class QLabel *Image8 = nullptr;            // the month menu; right button: today
  // The dates the slots jump to, slot k at index k; an entry whose day or month
  // is 0 is empty. Written by MoonPhaseDisplayB and C.
  std::array<std::array<int, 3>, 16> MoonWindowTable{}; // {day, month, year}
  // The 15 slots as worked out for the three months or the full moons.
  void ShowPageSlots(const std::array<TPageSlot, 15> &page, bool fullMoons);
};
