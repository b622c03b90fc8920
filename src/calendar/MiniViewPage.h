#pragma once

#include "calendar/DayCell.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <Qt>

#include <array>
#include <vector>

class QObject;
class QPoint;
class QWidget;
class TForm1;

// The Mini-View page: the compact window's month grid with its date bar, and the
// Julian view of any month before the reform. The window owns one
// (TForm1::MiniView()) and makes its controls with the other pages at start-up;
// the shown date, the Julian month and year and the calendar mode stay with the
// window, reached through Form, because the Calendar page and the tick share them.
// Only the sources that use the page include this header.
class TMiniViewPage {
public:
  explicit TMiniViewPage(TForm1 &form);
  TMiniViewPage(const TMiniViewPage &) = delete;
  TMiniViewPage &operator=(const TMiniViewPage &) = delete;

  // Makes the page's controls on the window's page (MiniViewPageBuild.cpp).
  void BuildMiniViewPage();
  // The Julian view's toggle "J", which the window makes on its page toolbar and
  // connects to ToolButton9Click.
  void SetJulianToggle(class QToolButton *toggle);

  // The date in the page's picker, invalid before the page is made; and the date
  // set without any page following it.
  QDate PickedDate() const;
  void SetDateQuietly(const QDate &date);

  // The page's three lines: the clock line in the title band, and the sun line and
  // the moon line (or the Julian view's notes, or the sky's positions) in the
  // bottom band. Each is written only when its text changes.
  void SetClockLine(const QString &text);
  void SetSunLine(const QString &text);
  void SetMoonLine(const QString &text);
  // Which of the three lines a watched object is (the window's mouse filter).
  enum class TLine { None, Clock, Sun, Moon };
  TLine LineOf(const QObject *watched) const;
  // Puts the window's mouse filter on the three lines.
  void WatchLines(QObject *filter);

  // The grid: the 42 day cells and the week numbers (none when the week starts
  // on Sunday) take a month as drawn, the headings their texts, the highlight and
  // today's marker their places and height.
  void ShowMonthGrid(const TDayGrid &grid, const std::array<int, 6> &weeks, bool weekStartsSunday);
  void ShowHeadings(const std::array<QString, 7> &headings);
  void ShowHighlightAt(const QPoint &topLeft);
  // Today's marker at topLeft, or hidden when today's month is not shown.
  void ShowTodayMarker(bool shown, const QPoint &topLeft);
  void SetMarkerHeight(int height);
  // The grid's labels (headings, day cells, week numbers), which take the
  // calendar font of the window's scheme.
  std::vector<class QLabel *> GridLabels() const;
  // The top of the line under the headings, which follows the calendar font's size.
  void SetHeadingLineTop(int top);
  // The scheme's colours: the title band's text and background, the bottom
  // band's text and background.
  void ApplySchemeColours(const QColor &topText, const QColor &topBack, const QColor &bottomText,
                          const QColor &bottomBack);

  // The Julian view: turned on as "J" does it; a month chosen from the month menu
  // shown with the year in the year box.
  void ShowJulianView();
  void ShowJulianMonth(int month);
  // The 42 cells the Julian view drew last.
  const TDayGrid &JulianCells() const { return MiniViewCells; }

  // --- The Mini-View's handlers (MiniViewPage.cpp) ---
  // Ends the Julian view without drawing.
  void ClearJulianCalendar();
  void ToolButton9Click();
  // Draws the Julian view of month and year with its headings and notes.
  void RootJulianCal(int month, int year);
  void ReformJump();
  // Gives a Julian cell (1..42) its own colour back.
  void CleanJulCalendar(int cell);
  void DrawJulianMonth();
  void JulianRedraw();
  void ShowJulianNotes();
  void EndJulianNotes();
  void HideMiniViewHighlight();
  void EnableMiniViewDaySteps(bool enabled);
  void MiniViewCellMouseDown(int cell, Qt::MouseButton button); // cell 1..42
  void MiniViewHeadingMouseDown(int column, Qt::MouseButton button);
  void Panel8MouseDown(Qt::MouseButton button);
  void MiniViewStepMonthClick(int delta);
  void MiniViewStepYearClick(int delta);
  void SpeedButton32Click(); // "+M"
  void SpeedButton29Click(); // "-M"
  void SpeedButton33Click(); // "+Y"
  void SpeedButton23Click(); // "-Y"
  void SpeedButton31Click(); // "+D"
  void SpeedButton30Click(); // "-D"
  void JulYearEdit2Change();
  void JulLabelMouseDown(const QPoint &globalPosition);

  // --- The page's own drawing, picking and colour choice, which the window held ---
  // The daylight-saving clock picture in the title band, shown with the Calendar
  // page's.
  void ShowDaylightSavingClock(bool shown);
  // The month as the refresh drew it in the Gregorian view, and a month of the
  // Julian view, whose week numbers count across the reform.
  void NewCalDisplay(const TDayGrid &grid, const std::array<int, 6> &weeks);
  void JulCalDisplay(const TDayGrid &grid, const std::array<int, 6> &weeks);
  // The Julian view's picked day cell (1..42), 0 for none.
  int SelectedCell() const { return MiniViewSelectedCell; }
  void ClearSelectedCell() { MiniViewSelectedCell = 0; }
  // The picker's change: the main date follows it, then the refresh.
  void DateTimePicker3Change();
  // The title band's colour choice, for the band of the text clicked last.
  void Shape45MouseDown(Qt::MouseButton button);

private:
  TForm1 &Form;
  // The page's own state, which the window held: the daylight-saving clock picture
  // and the Julian view's picked day cell.
  class QLabel *DSTClockImage2 = nullptr;
  int MiniViewSelectedCell = 0;

  class QFrame *Panel5 = nullptr, *Shape45 = nullptr, *Panel7 = nullptr, *Shape47 = nullptr;
  class QLabel *Label446 = nullptr, *Label447 = nullptr, *Label448 = nullptr;
  class QDateEdit *DateTimePicker3 = nullptr;
  class QLabel *Image5 = nullptr;
  // The Mini-View's day steps "-D" and "+D"; the diary's save and the Julian
  // shortcut turn them on and off.
  class QToolButton *SpeedButton30 = nullptr, *SpeedButton31 = nullptr;
  // The grid: Panel8 with the headings (Label375, Label383, ...), the 42 day labels
  // in row order (Label377, Label384, ...), the week numbers (Label426..Label431),
  // the highlight Shape46 and today's marker Shape44; the Julian month and year
  // boxes Panel33 (JulLabel) and Panel34 (JulYearEdit2).
  class QFrame *Panel8 = nullptr, *Shape46 = nullptr, *Shape44 = nullptr;
  class QFrame *Bevel2 = nullptr; // the line under the headings
  class QLabel *MiniViewHeadings[7] = {};
  class QLabel *MiniViewCellLabels[42] = {};
  class QLabel *MiniViewWeekLabels[6] = {};
  class QFrame *Panel33 = nullptr, *Panel34 = nullptr;
  class QLabel *JulLabel = nullptr;
  class QLineEdit *JulYearEdit2 = nullptr;
  // The 42 cells the Julian view drew last (BuildMonthGrid's form).
  TDayGrid MiniViewCells;
  // The date bar's steps "-Y", "-M", "+M", "+Y" ("-D" and "+D" are SpeedButton30, 31).
  class QToolButton *SpeedButton23 = nullptr, *SpeedButton29 = nullptr, *SpeedButton32 = nullptr,
                    *SpeedButton33 = nullptr;
  // The Julian view's toggle "J" on the window's page toolbar (SetJulianToggle).
  class QToolButton *ToolButton9 = nullptr;
};
