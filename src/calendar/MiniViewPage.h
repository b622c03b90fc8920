#pragma once

#include "calendar/DayCell.h"

#include <Qt>

class QPoint;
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

  // The window whose shared state the page reads and writes.
  TForm1 &Form;

  // Controls of the Mini-View page (MiniViewPageBuild.cpp).
  void BuildMiniViewPage();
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
  class QToolButton *ToolButton9 = nullptr; // the Julian view's toggle on the page's toolbar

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
};
