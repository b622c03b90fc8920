#pragma once

#include "organiser/ActiveEvents.h"

#include <Qt>

#include <array>

class TForm1;

// The Events page: its picture with the brightness slider and label, the year
// arrows and year line, the scheme, clock and week lines, the fifty event rows
// and the countdown banner, with the page's handlers. The window owns one
// (TForm1::Events()) and makes its controls with the other pages at start-up.
// The events themselves (EventTable, ActiveEvents, the reading and writing of the
// scheme, the sort order and EventDisplay2, which fills the rows) stay with the
// window, which the day view, the Event Editor page, the reports and the settings
// share; so do the picture pane's base picture and brightness and the
// picture-pane handlers that drive the page's slider. Only the sources that use
// the page include this header.
class TEventsPage {
public:
  explicit TEventsPage(TForm1 &form);
  TEventsPage(const TEventsPage &) = delete;
  TEventsPage &operator=(const TEventsPage &) = delete;

  // The window whose shared state the page reads and writes.
  TForm1 &Form;

  // Controls of the Events page (EventsPageBuild.cpp).
  void BuildEventsPage();
  class QLabel *EventsImage = nullptr;
  class QLabel *fxLabel15 = nullptr;
  class QSlider *TrackBar1 = nullptr;
  class QSpinBox *UpDown5 = nullptr; // event year
  class QLabel *EventLabel100 = nullptr, *EventLabel193 = nullptr, *EventLabel194 = nullptr,
               *VtEventLabel368 = nullptr;
  // The rows, row k at k - 1: name, weekday and date labels.
  std::array<class QLabel *, kMaxActiveEvents> EventRowNameLabels{}, EventRowWeekdayLabels{},
      EventRowDateLabels{};
  class QLabel *Label195 = nullptr; // the page's year
  // Asked by other pages instead of reading UpDown5: the year the Events page
  // shows (the shown year before the page is made).
  int EventsPageYear() const;

  // --- The page's handlers (EventsPage.cpp) ---
  void SelectWindow(int n); // jump the calendar to the date of record n (1..50)
  void EventRowClick(int n);
  void UpDown5Click();
  void UpDown5MouseDown(Qt::MouseButton button);
  void EventsImageMouseDown(Qt::MouseButton button);
  void TrackBar1Change();
};
