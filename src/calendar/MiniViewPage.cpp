// Handlers of the Mini-View page: its step buttons and day cells, which move the
// main date in the Gregorian view, and the Julian view of any month from January
// of year 1 to December 1752, with its reform notes and the sun and moon of a day.
#include "calendar/MiniViewPage.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "calendar/CalendarRange.h"
#include "calendar/DateTexts.h"
#include "calendar/DayView.h"
#include "calendar/DayViewDrawing.h"
#include "calendar/MiniViewJulian.h"
#include "calendar/MonthGrid.h"
#include "platform/HomeClock.h"
#include "ui/SchemeColours.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

using namespace DayViewDrawing;

namespace {
// Marks a Julian cell of a neighbouring month; such cells take no clicks and keep their colour.
constexpr std::uint32_t kSilver = 0xC0C0C0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
} // namespace

TMiniViewPage::TMiniViewPage(TForm1 &form) : Form(form) {}

// The buttons are null until the page is made, so each is checked.
void TMiniViewPage::EnableMiniViewDaySteps(bool enabled) {
  for (QToolButton *step : {SpeedButton30, SpeedButton31})
    if (step)
      step->setEnabled(enabled);
}

// Moving the highlight to y 200, below the 146-pixel grid panel, takes it out of view while it
// keeps its column.
void TMiniViewPage::HideMiniViewHighlight() {
  Shape46->move(Shape46->x(), 200);
}

void TMiniViewPage::ShowJulianNotes() {
  // White text on a black bar while the Julian view is on.
  QPalette white = Label446->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  white.setColor(QPalette::Window, Qt::black);
  Label446->setPalette(white);
  Label446->setAutoFillBackground(true);
  // The first line names the reform date that the Options page's 1752 tick chooses; the second is
  // answered by MiniViewCellMouseDown with the day's sun times.
  Label446->setText(Form.Options().Changeover1752Ticked()
                        ? QStringLiteral("Gregorian Calendar starts 14th Sep 1752 AD")
                        : QStringLiteral("Gregorian Calendar starts 15th Oct 1582 AD"));
  Label448->setText(QStringLiteral("Click on any date to view the rise/set times!"));
}

// Builds the window's MiniViewMonth and MiniViewYear under the week start and reform choice, draws
// it and titles the month box. The cells are kept so that later clicks can read a day's number and
// colour. The year box is left as it is.
void TMiniViewPage::DrawJulianMonth() {
  int startWeekday = 0;
  TDayGrid grid;
  std::array<int, 6> weeks{};
  BuildMonthGrid(Form.Settings().WeekStartsSunday(), Form.Changeover1752 != 0, Form.MiniViewMonth,
                 Form.MiniViewYear, startWeekday, grid, weeks);
  JulCalDisplay(grid, weeks);
  QString name;
  LongMonthNameText(Form.MiniViewMonth, name);
  JulLabel->setText(name);
  MiniViewCells = grid;
}

void TMiniViewPage::JulianRedraw() {
  DrawJulianMonth();
  // The year box shows the year drawn; the grid is already right.
  const QSignalBlocker block(JulYearEdit2);
  JulYearEdit2->setText(QString::number(Form.MiniViewYear));
}

// Undoes ShowJulianNotes' black bar. The null check lets it run before the page is made.
void TMiniViewPage::EndJulianNotes() {
  if (!Label446)
    return;
  QPalette plain = Label446->palette();
  plain.setColor(QPalette::WindowText, Qt::black);
  Label446->setPalette(plain);
  Label446->setAutoFillBackground(false);
}

// Does what ToolButton9Click's unticked branch does, but checks every control for null and unticks
// the toggle with its signals blocked so ToolButton9Click does not run. The Calendar page is not
// redrawn.
void TMiniViewPage::ClearJulianCalendar() {
  Form.CalendarMode = 0;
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

// Runs with the toggle's new state: unticked returns to mode 0 and redraws the Calendar page;
// ticked sets mode 1, swaps the picker for the month and year boxes, draws the Julian month and
// hides today's marker and the highlight.
void TMiniViewPage::ToolButton9Click() {
  if (!ToolButton9->isChecked()) {
    Form.CalendarMode = 0;
    EndJulianNotes();
    Panel33->hide();
    Panel34->hide();
    DateTimePicker3->show();
    Form.Calendar().RightButtonCal();
    EnableMiniViewDaySteps(true);
    return;
  }
  EnableMiniViewDaySteps(false);
  Form.CalendarMode = 1;
  DateTimePicker3->hide();
  Panel33->show();
  Panel34->show();
  JulianRedraw();
  Shape44->hide();
  HideMiniViewHighlight();
  ShowJulianNotes();
}

void TMiniViewPage::RootJulianCal(int month, int year) {
  Form.MiniViewMonth = month;
  Form.MiniViewYear = year;
  const std::array<QString, 7> headings = WeekdayHeadingTexts(Form.Settings().WeekStartsSunday());
  for (int c = 0; c < 7; ++c)
    MiniViewHeadings[c]->setText(headings[static_cast<std::size_t>(c)].left(2));
  JulianRedraw();
  HideMiniViewHighlight();
  ShowJulianNotes();
}

// Shows the month the reform falls in: September 1752 with the 1752 changeover, October 1582
// otherwise.
void TMiniViewPage::ReformJump() {
  if (Form.Changeover1752 != 0)
    RootJulianCal(9, 1752);
  else
    RootJulianCal(10, 1582);
}

void TMiniViewPage::CleanJulCalendar(int cell) {
  // Cell 0, meaning no pick, returns here. For example, cell 13 is column 5, red when the week
  // starts on Monday.
  if (cell < 1 || cell > 42)
    return;
  const TDayCell &day = MiniViewCells[static_cast<std::size_t>(cell - 1)];
  if (day.TextColour == kSilver)
    return;
  SetTextColour(MiniViewCellLabels[cell - 1],
                static_cast<std::uint32_t>(
                    MiniViewDayColour((cell - 1) % 7, Form.Settings().WeekStartsSunday())));
}

void TMiniViewPage::MiniViewCellMouseDown(int cell, Qt::MouseButton button) {
  if (cell < 1 || cell > 42)
    return;
  // Both grids lay out 42 cells in the same rows and columns, so the index carries over.
  if (Form.CalendarMode == 0) {
    // The same as the Calendar page's cell in that row and column.
    Form.Calendar().DayCellMouseDown(cell - 1, button);
    return;
  }
  if (button == Qt::RightButton) {
    ReformJump();
    return;
  }
  const TDayCell &day = MiniViewCells[static_cast<std::size_t>(cell - 1)];
  if (day.TextColour == kSilver)
    return;
  // Cell 10 (row 1, column 2) puts the highlight at 62, 42, three pixels left of that cell's
  // label.
  const int row = (cell - 1) / 7, column = (cell - 1) % 7;
  Shape46->move(2 + 30 * column, 22 + 20 * row);
  // Lowered so it stands behind the cell labels.
  Shape46->lower();
  // Must come before MiniViewSelectedCell is overwritten, since it recolours the previous pick.
  CleanJulCalendar(MiniViewSelectedCell);
  SetTextColour(MiniViewCellLabels[cell - 1], kWhite);
  MiniViewSelectedCell = cell;
  Form.JulianSunAstronomy(day.DayText.toInt());
}

void TMiniViewPage::MiniViewHeadingMouseDown(int column, Qt::MouseButton button) {
  if (Form.CalendarMode == 0) {
    Form.Calendar().WeekdayHeadingMouseDown(column, button);
    return;
  }
  // Flips the week start, sets the Options box quietly, runs its click handler so the rest of the
  // window follows, then redraws the Julian month with the new headings.
  Form.Settings().SetWeekStartsSunday(!Form.Settings().WeekStartsSunday());
  Form.Options().SetWeekStartBoxQuietly(Form.Settings().WeekStartsSunday());
  Form.Options().SunMonCheckBoxClick();
  RootJulianCal(Form.MiniViewMonth, Form.MiniViewYear);
}

void TMiniViewPage::Panel8MouseDown(Qt::MouseButton button) {
  // Only right clicks act; presses on the labels never reach here.
  if (button != Qt::RightButton)
    return;
  if (Form.CalendarMode != 0) {
    ReformJump();
    return;
  }
  // Brings the main date to today and refreshes, then copies the Calendar page's picker date into
  // this page's picker and runs its change handler.
  Form.Calendar().ShowPickerDateQuietly(HomeToday());
  Form.DateTimePicker1Change();
  SetQuietly(DateTimePicker3, Form.Calendar().PickerDate());
  DateTimePicker3Change();
}

void TMiniViewPage::MiniViewStepMonthClick(int delta) {
  if (Form.CalendarMode == 0) {
    if (delta > 0)
      Form.Calendar().SpeedButton13Click();
    else
      Form.Calendar().SpeedButton2Click();
    return;
  }
  HideMiniViewHighlight();
  // In the Julian view, a forward step from December 1752 leaves the month as it is.
  MiniViewStepMonth(Form.MiniViewMonth, Form.MiniViewYear, delta);
  JulianRedraw();
}

void TMiniViewPage::MiniViewStepYearClick(int delta) {
  if (Form.CalendarMode != 0) {
    HideMiniViewHighlight();
    MiniViewStepYear(Form.MiniViewYear, delta);
    JulianRedraw();
    return;
  }
  // A forward step at the last year returns before any refresh.
  if (delta > 0 && Form.ShownYear >= kCalendarLastYear)
    return;
  Form.ShownYear = std::clamp(Form.ShownYear + delta, kCalendarFirstYear, kCalendarLastYear);
  // The day is cut to the new month's length: 29 February 2024 stepped forward one year becomes 28
  // February 2025.
  Form.ShownDay = std::min(Form.ShownDay, CalDaysInMonth(Form.ShownMonth, Form.ShownYear));
  Form.ShowSteppedDate();
}

void TMiniViewPage::SpeedButton32Click() {
  MiniViewStepMonthClick(1);
}
void TMiniViewPage::SpeedButton29Click() {
  MiniViewStepMonthClick(-1);
}
void TMiniViewPage::SpeedButton33Click() {
  MiniViewStepYearClick(1);
}
void TMiniViewPage::SpeedButton23Click() {
  MiniViewStepYearClick(-1);
}
void TMiniViewPage::SpeedButton31Click() {
  Form.Calendar().SpeedButton1Click();
}
void TMiniViewPage::SpeedButton30Click() {
  Form.Calendar().DayLessButtonClick();
}

void TMiniViewPage::JulYearEdit2Change() {
  HideMiniViewHighlight();
  // Any year outside 1..1752 is read as the nearest end, while the box keeps the text as typed.
  Form.MiniViewYear = MiniViewTypedYear(JulYearEdit2->text());
  // A year corrected into 1..1752 is drawn at once, so that the days shown and the
  // year a click reads always belong together.
  DrawJulianMonth();
}

void TMiniViewPage::ShowDaylightSavingClock(bool shown) {
  if (DSTClockImage2)
    DSTClockImage2->setVisible(shown);
}

void TMiniViewPage::JulLabelMouseDown(const QPoint &globalPosition) {
  // Opens the Calendar page's month menu 13 pixels below the press.
  Form.Calendar().PopUpMonthSelector(globalPosition + QPoint(0, 13));
}

void TMiniViewPage::DateTimePicker3Change() {
  Form.Calendar().ShowPickerDateQuietly(PickedDate());
  Form.DateTimePicker1Change();
}

QDate TMiniViewPage::PickedDate() const {
  return DateTimePicker3 ? DateTimePicker3->date() : QDate();
}

void TMiniViewPage::SetDateQuietly(const QDate &date) {
  SetQuietly(DateTimePicker3, date);
}

void TMiniViewPage::SetJulianToggle(QToolButton *toggle) {
  ToolButton9 = toggle;
}

void TMiniViewPage::SetClockLine(const QString &text) {
  SetText(Label447, text);
}

void TMiniViewPage::SetSunLine(const QString &text) {
  SetText(Label448, text);
}

void TMiniViewPage::SetMoonLine(const QString &text) {
  SetText(Label446, text);
}

TMiniViewPage::TLine TMiniViewPage::LineOf(const QObject *watched) const {
  // Before the page is made all three labels are null; this return keeps a null object from
  // matching them.
  if (!watched)
    return TLine::None;
  if (watched == Label447)
    return TLine::Clock;
  if (watched == Label448)
    return TLine::Sun;
  if (watched == Label446)
    return TLine::Moon;
  return TLine::None;
}

void TMiniViewPage::WatchLines(QObject *filter) {
  // Must run after BuildMiniViewPage, because each label is used without a null check.
  for (QLabel *line : {Label447, Label448, Label446})
    line->installEventFilter(filter);
}

void TMiniViewPage::ShowMonthGrid(const TDayGrid &grid, const std::array<int, 6> &weeks,
                                  bool weekStartsSunday) {
  ShowGrid(MiniViewCellLabels, MiniViewWeekLabels, grid, weeks, weekStartsSunday);
}

void TMiniViewPage::ShowHeadings(const std::array<QString, 7> &headings) {
  for (int c = 0; c < 7; ++c)
    SetText(MiniViewHeadings[c], headings[static_cast<std::size_t>(c)]);
}

void TMiniViewPage::ShowHighlightAt(const QPoint &topLeft) {
  // Unlike HideMiniViewHighlight, which only moves the shape, this also shows it.
  Shape46->move(topLeft);
  Shape46->show();
}

void TMiniViewPage::ShowTodayMarker(bool shown, const QPoint &topLeft) {
  // When hidden, the marker keeps its last place.
  if (shown)
    Shape44->move(topLeft);
  Shape44->setVisible(shown);
}

void TMiniViewPage::SetMarkerHeight(int height) {
  for (QWidget *shape : {Shape44, Shape46})
    shape->resize(shape->width(), height);
}

// Holds seven headings, then the 42 cells in row order, then six week labels: 55 pointers, all
// null before the page is made.
std::vector<QLabel *> TMiniViewPage::GridLabels() const {
  std::vector<QLabel *> labels;
  labels.insert(labels.end(), std::begin(MiniViewHeadings), std::end(MiniViewHeadings));
  labels.insert(labels.end(), std::begin(MiniViewCellLabels), std::end(MiniViewCellLabels));
  labels.insert(labels.end(), std::begin(MiniViewWeekLabels), std::end(MiniViewWeekLabels));
  return labels;
}

void TMiniViewPage::SetHeadingLineTop(int top) {
  Bevel2->move(Bevel2->x(), top);
}

void TMiniViewPage::ApplySchemeColours(const QColor &topText, const QColor &topBack,
                                       const QColor &bottomText, const QColor &bottomBack) {
  SchemeColours::SetTextColour(Label447, topText);
  SchemeColours::SetBackColour(Shape45, topBack);
  SchemeColours::SetTextColour(Label448, bottomText);
  SchemeColours::SetBackColour(Shape47, bottomBack);
}

void TMiniViewPage::ShowJulianView() {
  // Ticking in code sends no clicked signal, so the handler is called directly to run its ticked
  // branch.
  ToolButton9->setChecked(true);
  ToolButton9Click();
}

void TMiniViewPage::ShowJulianMonth(int month) {
  // Unlike DrawJulianMonth, the year box's change is not blocked here.
  Form.MiniViewMonth = month;
  int startWeekday = 0;
  TDayGrid grid;
  std::array<int, 6> weeks{};
  BuildMonthGrid(Form.Settings().WeekStartsSunday(), Form.Changeover1752 != 0, month,
                 Form.MiniViewYear, startWeekday, grid, weeks);
  JulCalDisplay(grid, weeks);
  QString name;
  LongMonthNameText(month, name);
  JulLabel->setText(name);
  // Setting the year box's text runs its own change handler.
  JulYearEdit2->setText(QString::number(Form.MiniViewYear));
  // Stored last, so the cells that clicks read are this month's, whatever the year box's handler
  // drew.
  MiniViewCells = grid;
}
