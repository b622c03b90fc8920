// Handlers of the Mini-View page: its step buttons and day cells, which move the
// main date in the Gregorian view, and the Julian view of any month from January
// of year 1 to December 1752, with its reform notes and the sun and moon of a day.
#include "app/PagesF.h"
#include "calendar/DateTexts.h"
#include "calendar/DayView.h"
#include "calendar/DayViewDrawing.h"
#include "calendar/MiniViewJulian.h"
#include "calendar/MonthGrid.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

using namespace DayViewDrawing;

namespace {
constexpr std::uint32_t kSilver = 0xC0C0C0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
} // namespace

void TForm1::EnableMiniViewDaySteps(bool enabled) {
  for (QToolButton *step : {SpeedButton30, SpeedButton31})
    if (step)
      step->setEnabled(enabled);
}

void TForm1::HideMiniViewHighlight() {
  Shape46->move(Shape46->x(), 200);
}

void TForm1::ShowJulianNotes() {
  // White text on a black bar while the Julian view is on.
  QPalette white = Label446->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  white.setColor(QPalette::Window, Qt::black);
  Label446->setPalette(white);
  Label446->setAutoFillBackground(true);
  Label446->setText(CheckBox22->isChecked()
                        ? QStringLiteral("Gregorian Calendar starts 14th Sep 1752 AD")
                        : QStringLiteral("Gregorian Calendar starts 15th Oct 1582 AD"));
  Label448->setText(QStringLiteral("Click on any date to view the rise/set times!"));
}

void TForm1::DrawJulianMonth() {
  int startWeekday = 0;
  TDayGrid grid;
  std::array<int, 6> weeks{};
  BuildMonthGrid(WeekStartsSunday, Changeover1752 != 0, MiniViewMonth, MiniViewYear, startWeekday,
                 grid, weeks);
  JulCalDisplay(grid, weeks);
  QString name;
  LongMonthNameText(MiniViewMonth, name);
  JulLabel->setText(name);
  MiniViewCells = grid;
}

void TForm1::JulianRedraw() {
  DrawJulianMonth();
  // The year box shows the year drawn; the grid is already right.
  const QSignalBlocker block(JulYearEdit2);
  JulYearEdit2->setText(QString::number(MiniViewYear));
}

void TForm1::EndJulianNotes() {
  if (!Label446)
    return;
  QPalette plain = Label446->palette();
  plain.setColor(QPalette::WindowText, Qt::black);
  Label446->setPalette(plain);
  Label446->setAutoFillBackground(false);
}

void TForm1::ClearJulianCalendar() {
  CalendarMode = 0;
  EndJulianNotes();
  if (ToolButton9) {
    const QSignalBlocker block(ToolButton9);
    ToolButton9->setChecked(false);
  }
  if (Panel33)
    Panel33->hide();
  if (Panel34)
    Panel34->hide();
  if (DateTimePicker3)
    DateTimePicker3->show();
  EnableMiniViewDaySteps(true);
}

void TForm1::ToolButton9Click() {
  if (!ToolButton9->isChecked()) {
    CalendarMode = 0;
    EndJulianNotes();
    Panel33->hide();
    Panel34->hide();
    DateTimePicker3->show();
    RightButtonCal();
    EnableMiniViewDaySteps(true);
    return;
  }
  EnableMiniViewDaySteps(false);
  CalendarMode = 1;
  DateTimePicker3->hide();
  Panel33->show();
  Panel34->show();
  JulianRedraw();
  Shape44->hide();
  HideMiniViewHighlight();
  ShowJulianNotes();
}

void TForm1::RootJulianCal(int month, int year) {
  MiniViewMonth = month;
  MiniViewYear = year;
  const std::array<QString, 7> headings = WeekdayHeadingTexts(WeekStartsSunday);
  for (int c = 0; c < 7; ++c)
    MiniViewHeadings[c]->setText(headings[static_cast<std::size_t>(c)].left(2));
  JulianRedraw();
  HideMiniViewHighlight();
  ShowJulianNotes();
}

void TForm1::ReformJump() {
  if (Changeover1752 != 0)
    RootJulianCal(9, 1752);
  else
    RootJulianCal(10, 1582);
}

void TForm1::CleanJulCalendar(int cell) {
  if (cell < 1 || cell > 42)
    return;
  const TDayCell &day = MiniViewCells[static_cast<std::size_t>(cell - 1)];
  if (day.TextColour == kSilver)
    return;
  SetTextColour(MiniViewCellLabels[cell - 1],
                static_cast<std::uint32_t>(MiniViewDayColour((cell - 1) % 7, WeekStartsSunday)));
}

void TForm1::MiniViewCellMouseDown(int cell, Qt::MouseButton button) {
  if (cell < 1 || cell > 42)
    return;
  if (CalendarMode == 0) {
    // The same as the Calendar page's cell in that row and column.
    DayCellMouseDown(cell - 1, button);
    return;
  }
  if (button == Qt::RightButton) {
    ReformJump();
    return;
  }
  const TDayCell &day = MiniViewCells[static_cast<std::size_t>(cell - 1)];
  if (day.TextColour == kSilver)
    return;
  const int row = (cell - 1) / 7, column = (cell - 1) % 7;
  Shape46->move(2 + 30 * column, 22 + 20 * row);
  Shape46->lower();
  CleanJulCalendar(MiniViewSelectedCell);
  SetTextColour(MiniViewCellLabels[cell - 1], kWhite);
  MiniViewSelectedCell = cell;
  JulianSunAstronomy(day.DayText.toInt());
}

void TForm1::MiniViewHeadingMouseDown(int column, Qt::MouseButton button) {
  if (CalendarMode == 0) {
    WeekdayHeadingMouseDown(column, button);
    return;
  }
  WeekStartsSunday = !WeekStartsSunday;
  {
    const QSignalBlocker block(SunMonCheckBox);
    SunMonCheckBox->setChecked(WeekStartsSunday);
  }
  SunMonCheckBoxClick();
  RootJulianCal(MiniViewMonth, MiniViewYear);
}

void TForm1::Panel8MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  if (CalendarMode != 0) {
    ReformJump();
    return;
  }
  SetQuietly(DateTimePicker1, CurrentClock().Today());
  DateTimePicker1Change();
  SetQuietly(DateTimePicker3, DateTimePicker1->date());
  DateTimePicker3Change();
}

void TForm1::MiniViewStepMonthClick(int delta) {
  if (CalendarMode == 0) {
    if (delta > 0)
      SpeedButton13Click();
    else
      SpeedButton2Click();
    return;
  }
  HideMiniViewHighlight();
  MiniViewStepMonth(MiniViewMonth, MiniViewYear, delta);
  JulianRedraw();
}

void TForm1::MiniViewStepYearClick(int delta) {
  if (CalendarMode != 0) {
    HideMiniViewHighlight();
    MiniViewStepYear(MiniViewYear, delta);
    JulianRedraw();
    return;
  }
  if (delta > 0 && ShownYear >= 2150)
    return;
  ShownYear = std::clamp(ShownYear + delta, 1753, 2150);
  ShownDay = std::min(ShownDay, CalDaysInMonth(ShownMonth, ShownYear));
  ShowSteppedDate();
}

void TForm1::SpeedButton32Click() {
  MiniViewStepMonthClick(1);
}
void TForm1::SpeedButton29Click() {
  MiniViewStepMonthClick(-1);
}
void TForm1::SpeedButton33Click() {
  MiniViewStepYearClick(1);
}
void TForm1::SpeedButton23Click() {
  MiniViewStepYearClick(-1);
}
void TForm1::SpeedButton31Click() {
  SpeedButton1Click();
}
void TForm1::SpeedButton30Click() {
  DayLessButtonClick();
}

void TForm1::JulYearEdit2Change() {
  HideMiniViewHighlight();
  MiniViewYear = MiniViewTypedYear(JulYearEdit2->text());
  // A year corrected into 1..1752 is drawn at once, so that the days shown and the
  // year a click reads always belong together.
  DrawJulianMonth();
}

void TForm1::JulLabelMouseDown(const QPoint &globalPosition) {
  if (MonthSelector)
    MonthSelector->popup(globalPosition + QPoint(0, 13));
}

void TForm1::DateTimePicker3Change() {
  SetQuietly(DateTimePicker1, DateTimePicker3->date());
  DateTimePicker1Change();
  DateTimePicker3->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
}

QDate TForm1::MiniViewPageDate() const {
  return DateTimePicker3 ? DateTimePicker3->date() : QDate();
}
