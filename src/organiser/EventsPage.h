#pragma once

#include "organiser/ActiveEvents.h"

#include <QString>
#include <Qt>

#include <array>
#include <functional>

class QImage;
class QSize;
class TForm1;

// The Events page: its picture with the brightness slider and label, the year
// arrows and year line, the scheme, clock and week lines, the fifty event rows
// and the countdown banner, with the page's handlers. The window owns one
// (TForm1::Events()) and makes its controls with the other pages at start-up.
// The events themselves (EventTable, ActiveEvents, the reading and writing of the
// scheme, the sort order and EventDisplay2, which has the page fill its rows) stay
// with the window, which the day view, the Event Editor page, the reports and the
// settings share; so do the picture pane's base picture and brightness and the
// picture-pane handlers that drive the page's slider through its named actions.
// Only the sources that use the page include this header.
class TEventsPage {
public:
  explicit TEventsPage(TForm1 &form);
  TEventsPage(const TEventsPage &) = delete;
  TEventsPage &operator=(const TEventsPage &) = delete;

  // Makes the page's controls on the window's page (EventsPageBuild.cpp).
  void BuildEventsPage();

  // Asked by other pages instead of reading UpDown5: the year the Events page
  // shows (the shown year before the page is made).
  int EventsPageYear() const;
  // The year on the year arrows: set as a user's change (the arrows' handler runs),
  // or quietly; and the page's year line.
  void ShowYear(int year);
  void ShowYearQuietly(int year);
  void ShowYearLine(int year);

  // The page's lines as the window's readings write them: the clock line of the
  // minute, the week and day count, the countdown banner, the scheme's name and
  // the fifty rows of the year's active events.
  void ShowClockLine(const QString &text);
  void ShowDayCount(const QString &text);
  void ShowCountdown(const QString &text);
  void ShowSchemeName(const QString &name);
  void ShowEventRows(const TActiveEventTable &events);
  // The object names of row n's (1..50) name, weekday and date labels (part 0..2).
  static QString RowLabelName(int n, int part);

  // The picture pane: its size, the picture shown at the slider's brightness or at
  // a given one, the slider set (its handler runs), shown or hidden, and the
  // brightness label's click and visibility.
  QSize PictureSize() const;
  void ShowBrightened(const QImage &base);
  void ShowPicture(const QImage &picture);
  void SetBrightness(int brightness);
  void ToggleBrightnessSlider();
  void HideBrightnessSlider();
  void OnBrightnessLabelClick(std::function<void()> click);
  void ShowBrightnessLabel(bool visible);

  // --- The page's handlers (EventsPage.cpp) ---
  void SelectWindow(int n); // jump the calendar to the date of record n (1..50)
  void EventRowClick(int n);
  void UpDown5Click();
  void UpDown5MouseDown(Qt::MouseButton button);
  void EventsImageMouseDown(Qt::MouseButton button);
  void TrackBar1Change();

private:
  TForm1 &Form;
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
};
