/*
 * Gives the window tests typed access to the Calendar page's widgets by object name, each looked
 * up anew through PageControl on that page at every call. Single controls have one accessor each.
 * The grid, the mini months and the week numbers come as ordered arrays built by NumberedLabels.
 * NumberedLabels indexes every label on the page in one pass and records a non-fatal failure for
 * each name that is missing or used twice. ShowDate, ShowDaily and ShowWeekly drive the page as a
 * person would: they set a control and then run the handler that control's use triggers. Nothing
 * is cached between calls.
 */
#pragma once

// The Calendar page's controls that tests drive and read, each found by its name
// on the page as a person finds it (support/PageControls.h). The grid's, the mini
// months' and the month menu's controls come as lists in the page's order.

#include "calendar/CalendarPage.h"
#include "calendar/DayViewControls.h"
#include "support/PageControls.h"
#include "ui/ColorGrid.h"

#include <QByteArray>
#include <QDateEdit>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <array>
#include <cstddef>

namespace CalendarControls {
// Forwards the name to PageControl with the Calendar page fixed. T is the widget type the caller
// expects back.
template <class T> T *Control(const TForm1 &form, const char *name) {
  return PageControl<T>(form, TForm1::CalendarPage, name);
}
// clang-format off
inline QDateEdit *DateTimePicker1(const TForm1 &f) { return Control<QDateEdit>(f, "DateTimePicker1"); }
// Bevels, panels and shapes are all looked up as QFrame, the type asked of PageControl for them.
inline QFrame *Bevel7(const TForm1 &f) { return Control<QFrame>(f, "Bevel7"); }
inline QFrame *Bevel8(const TForm1 &f) { return Control<QFrame>(f, "Bevel8"); }
inline QFrame *Panel14(const TForm1 &f) { return Control<QFrame>(f, "Panel14"); }
inline QFrame *Panel17(const TForm1 &f) { return Control<QFrame>(f, "Panel17"); }
inline QFrame *Panel18(const TForm1 &f) { return Control<QFrame>(f, "Panel18"); }
inline QFrame *Panel19(const TForm1 &f) { return Control<QFrame>(f, "Panel19"); }
inline QFrame *Panel3(const TForm1 &f) { return Control<QFrame>(f, "Panel3"); }
inline QFrame *Panel30(const TForm1 &f) { return Control<QFrame>(f, "Panel30"); }
inline QFrame *Panel50(const TForm1 &f) { return Control<QFrame>(f, "Panel50"); }
inline QFrame *Panel51(const TForm1 &f) { return Control<QFrame>(f, "Panel51"); }
inline QFrame *Shape10(const TForm1 &f) { return Control<QFrame>(f, "Shape10"); }
inline QFrame *Shape32(const TForm1 &f) { return Control<QFrame>(f, "Shape32"); }
inline QFrame *Shape5(const TForm1 &f) { return Control<QFrame>(f, "Shape5"); }
inline QFrame *Shape6(const TForm1 &f) { return Control<QFrame>(f, "Shape6"); }
inline QFrame *Shape9(const TForm1 &f) { return Control<QFrame>(f, "Shape9"); }
// The pictures, named Image or ending in Image, are looked up as QLabel like the text labels.
inline QLabel *DSTClockImage(const TForm1 &f) { return Control<QLabel>(f, "DSTClockImage"); }
inline QLabel *Image1(const TForm1 &f) { return Control<QLabel>(f, "Image1"); }
inline QLabel *Image2(const TForm1 &f) { return Control<QLabel>(f, "Image2"); }
inline QLabel *Label102(const TForm1 &f) { return Control<QLabel>(f, "Label102"); }
inline QLabel *Label109(const TForm1 &f) { return Control<QLabel>(f, "Label109"); }
inline QLabel *Label279(const TForm1 &f) { return Control<QLabel>(f, "Label279"); }
inline QLabel *Label3(const TForm1 &f) { return Control<QLabel>(f, "Label3"); }
inline QLabel *Label347(const TForm1 &f) { return Control<QLabel>(f, "Label347"); }
inline QLabel *Label374(const TForm1 &f) { return Control<QLabel>(f, "Label374"); }
inline QLabel *Label487(const TForm1 &f) { return Control<QLabel>(f, "Label487"); }
inline QLabel *Label489(const TForm1 &f) { return Control<QLabel>(f, "Label489"); }
inline QLabel *Label490(const TForm1 &f) { return Control<QLabel>(f, "Label490"); }
inline QLabel *Label492(const TForm1 &f) { return Control<QLabel>(f, "Label492"); }
inline QLabel *Label493(const TForm1 &f) { return Control<QLabel>(f, "Label493"); }
inline QLabel *Label517(const TForm1 &f) { return Control<QLabel>(f, "Label517"); }
inline QLabel *LeapImage(const TForm1 &f) { return Control<QLabel>(f, "LeapImage"); }
inline QLabel *MAltText(const TForm1 &f) { return Control<QLabel>(f, "MAltText"); }
inline QLabel *MAzText(const TForm1 &f) { return Control<QLabel>(f, "MAzText"); }
inline QLabel *SAzText(const TForm1 &f) { return Control<QLabel>(f, "SAzText"); }
inline QLabel *SaltText(const TForm1 &f) { return Control<QLabel>(f, "SaltText"); }
inline QLabel *StarSignImage(const TForm1 &f) { return Control<QLabel>(f, "StarSignImage"); }
inline QLabel *TextDiary(const TForm1 &f) { return Control<QLabel>(f, "TextDiary"); }
inline QLabel *TextFriday(const TForm1 &f) { return Control<QLabel>(f, "TextFriday"); }
inline QLabel *TextMonday(const TForm1 &f) { return Control<QLabel>(f, "TextMonday"); }
inline QLabel *TextSaturday(const TForm1 &f) { return Control<QLabel>(f, "TextSaturday"); }
inline QLabel *TextSunday(const TForm1 &f) { return Control<QLabel>(f, "TextSunday"); }
inline QLabel *TextThursday(const TForm1 &f) { return Control<QLabel>(f, "TextThursday"); }
inline QLabel *TextTuesday(const TForm1 &f) { return Control<QLabel>(f, "TextTuesday"); }
inline QLabel *TextWednesday(const TForm1 &f) { return Control<QLabel>(f, "TextWednesday"); }
// Memos are looked up as QPlainTextEdit.
inline QPlainTextEdit *Memo10(const TForm1 &f) { return Control<QPlainTextEdit>(f, "Memo10"); }
inline QPlainTextEdit *Memo11(const TForm1 &f) { return Control<QPlainTextEdit>(f, "Memo11"); }
inline QPlainTextEdit *Memo4(const TForm1 &f) { return Control<QPlainTextEdit>(f, "Memo4"); }
inline QPlainTextEdit *Memo5(const TForm1 &f) { return Control<QPlainTextEdit>(f, "Memo5"); }
inline QPlainTextEdit *Memo6(const TForm1 &f) { return Control<QPlainTextEdit>(f, "Memo6"); }
inline QPlainTextEdit *Memo7(const TForm1 &f) { return Control<QPlainTextEdit>(f, "Memo7"); }
inline QPlainTextEdit *Memo8(const TForm1 &f) { return Control<QPlainTextEdit>(f, "Memo8"); }
inline QPlainTextEdit *Memo9(const TForm1 &f) { return Control<QPlainTextEdit>(f, "Memo9"); }
inline QPlainTextEdit *TransMemo2(const TForm1 &f) { return Control<QPlainTextEdit>(f, "TransMemo2"); }
// UpDown controls are looked up as QSpinBox.
inline QSpinBox *UpDown10(const TForm1 &f) { return Control<QSpinBox>(f, "UpDown10"); }
inline QSpinBox *UpDown7(const TForm1 &f) { return Control<QSpinBox>(f, "UpDown7"); }
// ShowDaily and ShowWeekly use ToolButton55 and ToolButton58 below.
inline QToolButton *DayLessButton(const TForm1 &f) { return Control<QToolButton>(f, "DayLessButton"); }
inline QToolButton *SpeedButton1(const TForm1 &f) { return Control<QToolButton>(f, "SpeedButton1"); }
inline QToolButton *SpeedButton13(const TForm1 &f) { return Control<QToolButton>(f, "SpeedButton13"); }
inline QToolButton *SpeedButton2(const TForm1 &f) { return Control<QToolButton>(f, "SpeedButton2"); }
inline QToolButton *ToolButton53(const TForm1 &f) { return Control<QToolButton>(f, "ToolButton53"); }
inline QToolButton *ToolButton55(const TForm1 &f) { return Control<QToolButton>(f, "ToolButton55"); }
inline QToolButton *ToolButton56(const TForm1 &f) { return Control<QToolButton>(f, "ToolButton56"); }
inline QToolButton *ToolButton57(const TForm1 &f) { return Control<QToolButton>(f, "ToolButton57"); }
inline QToolButton *ToolButton58(const TForm1 &f) { return Control<QToolButton>(f, "ToolButton58"); }
inline QPushButton *SaveColourButton(const TForm1 &f) { return Control<QPushButton>(f, "SaveColourButton"); }
// Fetched as a plain QWidget, then cast, so the result is null both when no such control exists
// and when it is not a TColorGrid.
inline TColorGrid *ColorGrid1(const TForm1 &f) { return dynamic_cast<TColorGrid *>(Control<QWidget>(f, "ColorGrid1")); }
// clang-format on

// The moon-phase view's phase line i (0..4): its picture (Image16..), weekday
// (Label646..) and date (Label652..).
inline QLabel *PanelPhaseImage(const TForm1 &form, int i) {
  // i = 2 asks for Image18. The temporary QByteArray lives to the end of the full expression, so
  // constData stays valid during the lookup.
  return Control<QLabel>(form, ("Image" + QByteArray::number(16 + i)).constData());
}
inline QLabel *PanelWeekdayLabel(const TForm1 &form, int i) {
  // i = 0 gives Label646 and i = 4 gives Label650.
  return Control<QLabel>(form, ("Label" + QByteArray::number(646 + i)).constData());
}
inline QLabel *PanelDateLabel(const TForm1 &form, int i) {
  // i = 0 gives Label652 and i = 4 gives Label656.
  return Control<QLabel>(form, ("Label" + QByteArray::number(652 + i)).constData());
}

// The month menu that the picture beside the year opens (a menu of the window).
inline QMenu *MonthSelector(const TForm1 &form) {
  // Searched among all the window's children, not just the page's, because the menu belongs to the
  // window. When it is missing, a non-fatal failure is recorded and null is returned.
  auto *menu = form.findChild<QMenu *>(QStringLiteral("MonthSelector"));
  if (!menu)
    ADD_FAILURE() << "the window has no menu MonthSelector";
  return menu;
}

// Its items, January to December.
inline std::array<QAction *, 12> MonthItems(const TForm1 &form) {
  // names[m] is month m + 1, so items[0] is January.
  static const char *const names[12] = {"January1",   "February1", "March1",    "April1",
                                        "May1",       "June1",     "July1",     "August1",
                                        "September1", "October1",  "November1", "December1"};
  std::array<QAction *, 12> items{};
  for (std::size_t m = 0; m < items.size(); ++m)
    items[m] = MenuItemOf(form, "MonthSelector", names[m]);
  return items;
}

// The labels "Label<n>" (and "L01" for 0) of the page for the numbers given, in
// their order, looked up in one pass over the page.
template <std::size_t N>
std::array<QLabel *, N> NumberedLabels(const TForm1 &form, const int (&numbers)[N]) {
  // One findChildren pass over the page. Each name maps to every label carrying it, so duplicates
  // can be counted below.
  QHash<QString, QList<QLabel *>> byName;
  // With no page, byName stays empty, so every name is reported missing and every entry is null.
  if (const QWidget *page = form.Page(TForm1::CalendarPage))
    for (QLabel *label : page->findChildren<QLabel *>())
      byName[label->objectName()] << label;
  std::array<QLabel *, N> labels{};
  for (std::size_t k = 0; k < N; ++k) {
    // 0 stands for the one label outside the Label<n> scheme: {81, 0} looks up "Label81" then
    // "L01".
    const QString name =
        numbers[k] == 0 ? QStringLiteral("L01") : QStringLiteral("Label%1").arg(numbers[k]);
    const QList<QLabel *> found = byName.value(name);
    // value(0) gives null for an empty list and the first match when there are several.
    labels[k] = found.value(0);
    // Non-fatal failures, so the test carries on and meets the null entries itself.
    if (found.isEmpty())
      ADD_FAILURE() << "the Calendar page has no label " << name.toStdString();
    else if (found.size() > 1)
      ADD_FAILURE() << "the Calendar page has " << found.size() << " labels named "
                    << name.toStdString();
  }
  return labels;
}

// The month grid's weekday headings, left to right.
inline std::array<QLabel *, 7> WeekdayHeadings(const TForm1 &form) {
  // Names are listed in on-screen order, which differs from their numeric order.
  static const int numbers[7] = {81, 251, 252, 253, 254, 255, 256};
  return NumberedLabels(form, numbers);
}

// The month grid's 42 day cells in row order.
inline std::array<QLabel *, 42> DayCellLabels(const TForm1 &form) {
  // 42 cells are 6 rows of 7 days. Entry k is row k / 7, column k % 7.
  static const int numbers[42] = {21,  84,  101, 104, 200, 201, 202, 210, 211, 212, 213,
                                  214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224,
                                  225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235,
                                  236, 237, 238, 239, 240, 241, 242, 243, 244};
  return NumberedLabels(form, numbers);
}

// The month grid's six week numbers, top to bottom.
inline std::array<QLabel *, 6> WeekNumberLabels(const TForm1 &form) {
  static const int numbers[6] = {245, 246, 247, 248, 249, 250};
  return NumberedLabels(form, numbers);
}

// The left (0) and right (1) mini month's title.
inline std::array<QLabel *, 2> MiniMonthTitles(const TForm1 &form) {
  static const int numbers[2] = {553, 640};
  return NumberedLabels(form, numbers);
}

// The mini months' weekday headings, left to right.
inline std::array<std::array<QLabel *, 7>, 2> MiniMonthHeadings(const TForm1 &form) {
  static const int left[7] = {572, 573, 574, 575, 576, 577, 578};
  static const int right[7] = {627, 628, 629, 630, 631, 632, 633};
  return {NumberedLabels(form, left), NumberedLabels(form, right)};
}

// The mini months' 42 day labels in row order (numbered down the columns).
inline std::array<std::array<QLabel *, 42>, 2> MiniMonthCells(const TForm1 &form) {
  // leftColumns[c][r] is the name of column c, row r; the 0 in column 0, row 1 is the label L01.
  static const int leftColumns[7][6] = {
      {275, 0, 529, 530, 531, 532},   {533, 534, 535, 536, 537, 538},
      {540, 541, 542, 543, 544, 545}, {546, 547, 548, 549, 550, 551},
      {552, 554, 555, 556, 557, 558}, {559, 560, 561, 562, 563, 564},
      {566, 567, 568, 569, 570, 571}};
  int left[42], right[42];
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 6; ++r) {
      // Transposes into row order: c = 1, r = 0 lands at left[1] = 533.
      left[r * 7 + c] = leftColumns[c][r];
      // The right month's names run down the columns from 585, 6 per column: c = 0, r = 5 gives
      // 590, c = 1, r = 0 gives 591, and right[7] (r = 1, c = 0) is 586.
      right[r * 7 + c] = 585 + 6 * c + r;
    }
  return {NumberedLabels(form, left), NumberedLabels(form, right)};
}

// The mini months' six week numbers, top to bottom.
inline std::array<std::array<QLabel *, 6>, 2> MiniMonthWeeks(const TForm1 &form) {
  static const int left[6] = {579, 580, 581, 582, 583, 584};
  static const int right[6] = {634, 635, 636, 637, 638, 639};
  return {NumberedLabels(form, left), NumberedLabels(form, right)};
}
// A date shown, and the daily or weekly view chosen, as a person does it: through
// the date picker and the view's button.
inline void ShowDate(TForm1 &f, const QDate &date) {
  // The page's response to the new date is run by calling its handler directly once the picker
  // holds the date.
  DateTimePicker1(f)->setDate(date);
  f.DateTimePicker1Change();
}
inline void ShowDaily(TForm1 &f, const QDate &date) {
  ShowDate(f, date);
  // The button is checked before its click handler runs, the state a real click would leave
  // behind.
  ToolButton55(f)->setChecked(true);
  f.Calendar().ToolButton55Click();
}
inline void ShowWeekly(TForm1 &f, const QDate &date) {
  ShowDate(f, date);
  // Same order as ShowDaily: the date first, then the view's button checked, then its handler.
  ToolButton58(f)->setChecked(true);
  f.Calendar().ToolButton58Click();
}

} // namespace CalendarControls
