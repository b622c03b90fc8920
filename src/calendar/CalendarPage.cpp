// Handlers of the Calendar page: the month displays, the week-start and reform
// boxes of the Options page, and everything that moves the shown date (day cells,
// headings, the month menu, the day and month steps, the up-downs, "Today") or
// switches the lower panel between the moon phases and the mini calendars.
#include "calendar/CalendarPage.h"
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "app/WindowEventFilter.h"
#include "astronomy/MoonPage.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/CalendarRange.h"
#include "calendar/DateTexts.h"
#include "calendar/DayView.h"
#include "calendar/DayViewControls.h"
#include "calendar/DayViewDrawing.h"
#include "calendar/MiniViewPage.h"
#include "calendar/MonthGrid.h"
#include "calendar/OnThisDayPage.h"
#include "organiser/EventsPage.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "printing/ReportsPage.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

using namespace DayViewDrawing;

namespace {

constexpr int kFirstYear = kCalendarFirstYear; // the date pickers' range
constexpr int kLastYear = kCalendarLastYear;

// How many cells showing Grid changes in text or colour: a new month most of
// them, another day of the shown month the two selected ones.
int ChangedCells(QLabel *const (&cells)[42], const TDayGrid &grid) {
  int changed = 0;
  for (int i = 0; i < 42; ++i) {
    const TDayCell &cell = grid[static_cast<std::size_t>(i)];
    if (cells[i] && (cells[i]->text() != cell.DayText ||
                     cells[i]->palette().color(QPalette::WindowText) != ColourOf(cell.TextColour)))
      ++changed;
  }
  return changed;
}

} // namespace

namespace {

// The day grid's keys reach the page while it holds the focus; the keys with
// Ctrl or Alt go on to the page control and the menus.
class TDayGridKeys : public TWindowEventFilter {
public:
  explicit TDayGridKeys(TForm1 *form) : TWindowEventFilter(form), Form(form) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (event->type() != QEvent::KeyPress || watched != Form->CalendarTabSheet)
        return false;
      const auto *key = static_cast<QKeyEvent *>(event);
      if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
      return Form->Calendar().DayGridKey(key->key());
    });
  }

private:
  TForm1 *Form;
};

} // namespace

// --- Connections ---

void TForm1::ConnectCalendarControls() {
  // Typed dates, years and months are taken too; a value the calendar cannot
  // show is refused with the range it can.
  const auto refuseYear = [] {
    MessageDlg(QStringLiteral("Please enter a date from the year 1753 to 2150."), TMsgKind::Warning,
               TMsgButtons::Ok);
  };
  if (auto *picker = dynamic_cast<TUserDateEdit *>(Calendar().DateTimePicker1)) {
    picker->OnUserChange = [this] { DateTimePicker1Change(); };
    picker->SetAllowedRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
    picker->OnRefused = refuseYear;
  }
  if (auto *year = dynamic_cast<TUserSpinBox *>(Calendar().UpDown7)) {
    year->OnUserChange = [this] { Calendar().UpDown7Click(); };
    year->AllowTyping(
        [](const QString &text) -> std::optional<int> {
          bool number = false;
          const int value = text.toInt(&number);
          return number ? std::optional<int>(value) : std::nullopt;
        },
        kFirstYear, kLastYear,
        [] {
          MessageDlg(QStringLiteral("Please enter a year from 1753 to 2150."), TMsgKind::Warning,
                     TMsgButtons::Ok);
        });
  }
  if (auto *month = dynamic_cast<TUserSpinBox *>(Calendar().UpDown10)) {
    month->OnUserChange = [this] { Calendar().UpDown10Click(); };
    month->AllowTyping(MonthFromText, 1, 12, [] {
      MessageDlg(QStringLiteral("Please enter a month from 1 to 12, or its name."),
                 TMsgKind::Warning, TMsgButtons::Ok);
    });
  }
  // The day grid takes the focus and the keys: arrows move the day, Page Up and
  // Page Down the month, Home goes to today.
  CalendarTabSheet->setFocusPolicy(Qt::StrongFocus);
  CalendarTabSheet->installEventFilter(new TDayGridKeys(this));
  // The up-downs keep their left button for their arrows.
  new TMouseDownFilter(Calendar().UpDown7, [this](QMouseEvent *e) {
    if (e->button() != Qt::RightButton)
      return false;
    Calendar().UpDown7MouseDown(e->button());
    return true;
  });
  new TMouseDownFilter(Calendar().UpDown10, [this](QMouseEvent *e) {
    if (e->button() != Qt::RightButton)
      return false;
    Calendar().UpDown10MouseDown(e->button());
    return true;
  });
  for (int i = 0; i < 42; ++i)
    new TMouseDownFilter(Calendar().DayCellLabels[i], [this, i](QMouseEvent *e) {
      Calendar().DayCellMouseDown(i, e->button());
      return true;
    });
  for (int c = 0; c < 7; ++c)
    new TMouseDownFilter(Calendar().WeekdayHeadings[c], [this, c](QMouseEvent *e) {
      Calendar().WeekdayHeadingMouseDown(c, e->button());
      return true;
    });
  new TMouseDownFilter(Calendar().Shape5, [this](QMouseEvent *e) {
    Calendar().Shape5MouseDown(e->button());
    return true;
  });
  new TMouseDownFilter(Calendar().Image2, [this](QMouseEvent *e) {
    Calendar().Image2MouseDown(e->globalPosition().toPoint());
    return true;
  });
  new TMouseDownFilter(Calendar().Label3, [this](QMouseEvent *e) {
    Calendar().Label3MouseDown(e->button());
    return true;
  });
  new TMouseDownFilter(
      CalendarTabSheet,
      [this](QMouseEvent *e) {
        Calendar().CalendarTabSheetMouseDown(e->button());
        return true;
      },
      true);
  new TMouseDownFilter(
      this,
      [this](QMouseEvent *e) {
        FormMouseDown(e->button());
        return true;
      },
      true);
  for (int m = 0; m < 12; ++m)
    ConnectGuarded(Calendar().MonthItems[m], &QAction::triggered, this,
                   [this, m] { Calendar().MonthSelectorClick(m + 1); });
  ConnectGuarded(Calendar().SpeedButton1, &QToolButton::clicked, this,
                 [this] { Calendar().SpeedButton1Click(); });
  ConnectGuarded(Calendar().DayLessButton, &QToolButton::clicked, this,
                 [this] { Calendar().DayLessButtonClick(); });
  ConnectGuarded(Calendar().SpeedButton13, &QToolButton::clicked, this,
                 [this] { Calendar().SpeedButton13Click(); });
  ConnectGuarded(Calendar().SpeedButton2, &QToolButton::clicked, this,
                 [this] { Calendar().SpeedButton2Click(); });
  ConnectGuarded(Calendar().ToolButton56, &QToolButton::clicked, this,
                 [this] { Calendar().ToolButton56Click(); });
  ConnectGuarded(Calendar().ToolButton57, &QToolButton::clicked, this,
                 [this] { Calendar().ToolButton57Click(); });
  ConnectGuarded(Calendar().ToolButton55, &QToolButton::clicked, this,
                 [this] { Calendar().ToolButton55Click(); });
  ConnectGuarded(Calendar().ToolButton58, &QToolButton::clicked, this,
                 [this] { Calendar().ToolButton58Click(); });
  Calendar().ConnectDiaryPage();
  // A box changed from code runs its handler as a click does; the list's handler
  // is for the user's choice only.
  ConnectGuarded(Options().SunMonCheckBox, &QCheckBox::toggled, this,
                 [this] { Options().SunMonCheckBoxClick(); });
  ConnectGuarded(Options().CheckBox22, &QCheckBox::toggled, this,
                 [this] { Options().CheckBox22Click(); });
  ConnectGuarded(Options().MiniCalendarBox, &QComboBox::activated, this,
                 [this] { Options().MiniCalendarBoxChange(); });
}

// --- Month displays ---

void TForm1::OldCalDisplay(const TDayGrid &grid, const std::array<int, 6> &weeks) {
  // A few cells are cheaper repainted on their own.
  if (Calendar().DayGridArea && ChangedCells(Calendar().DayCellLabels, grid) > 8)
    Calendar().DayGridArea->Mark();
  ShowGrid(Calendar().DayCellLabels, Calendar().WeekNumberLabels, grid, weeks, WeekStartsSunday);
}

void TForm1::NewCalDisplay(const TDayGrid &grid, const std::array<int, 6> &weeks) {
  MiniView().ShowMonthGrid(grid, weeks, WeekStartsSunday);
}

void TForm1::JulCalDisplay(const TDayGrid &grid, const std::array<int, 6> &weeks) {
  std::array<int, 6> shown = weeks;
  if (!WeekStartsSunday)
    ReformMonthWeekNumbers(Changeover1752 != 0, MiniViewMonth, MiniViewYear, shown);
  MiniView().ShowMonthGrid(grid, shown, WeekStartsSunday);
}

void TForm1::ShowDaylightSavingClocks(bool shown) {
  for (QLabel *image : {Calendar().DSTClockImage, DSTClockImage2})
    if (image)
      image->setVisible(shown);
}

void TForm1::PrefCalDisplay() {
  // The headings follow the week start from the first drawing on, not only once
  // the box has been toggled.
  const std::array<QString, 7> headings = WeekdayHeadingTexts(WeekStartsSunday);
  for (int c = 0; c < 7; ++c)
    SetText(SampleHeadings[c], headings[static_cast<std::size_t>(c)]);
  for (int i = 0; i < 42; ++i) {
    SetText(SampleCells[i], DayGrid[static_cast<std::size_t>(i)].DayText);
    SetTextColour(SampleCells[i], DayGrid[static_cast<std::size_t>(i)].TextColour);
  }
}

void TOptionsPage::SunMonCheckBoxClick() {
  Form.WeekStartsSunday = SunMonCheckBox->isChecked();
  Form.Calendar().CalcMiniCalendar();
  const std::array<QString, 7> headings = WeekdayHeadingTexts(Form.WeekStartsSunday);
  for (int c = 0; c < 7; ++c)
    SetText(Form.SampleHeadings[c], headings[static_cast<std::size_t>(c)]);
  Form.GridRebuildPending = true;
  Form.RightButtonCal();
}

void TOptionsPage::CheckBox22Click() {
  // The Mini-View shows the reform month the next time it draws its Julian view.
  const bool ticked = CheckBox22->isChecked();
  Form.Changeover1752 = ticked ? 1 : 0;
  Form.MiniViewMonth = ticked ? 9 : 10;
  Form.MiniViewYear = ticked ? 1752 : 1582;
}

// --- Moving the shown date ---

void TForm1::ShowSteppedDate() {
  const QDate date(ShownYear, ShownMonth, ShownDay);
  SetQuietly(Calendar().DateTimePicker1, date);
  MiniView().SetDateQuietly(date);
  OnThisDay().SetDateQuietly(date);
  switch (PageControl1->currentIndex()) {
  case CalendarPage:
    DateTimePicker1Change();
    break;
  case QZOriginalPage:
    DateTimePicker3Change();
    break;
  default:
    OnThisDay().OnThisDayPickerChange();
    break;
  }
}

bool TCalendarPage::DayGridKey(int key) {
  const QDate shown = DateTimePicker1->date();
  QDate date;
  switch (key) {
  case Qt::Key_Left:
    date = shown.addDays(-1);
    break;
  case Qt::Key_Right:
    date = shown.addDays(1);
    break;
  case Qt::Key_Up:
    date = shown.addDays(-7);
    break;
  case Qt::Key_Down:
    date = shown.addDays(7);
    break;
  case Qt::Key_PageUp:
    date = shown.addMonths(-1);
    break;
  case Qt::Key_PageDown:
    date = shown.addMonths(1);
    break;
  case Qt::Key_Home:
    Form.RightButtonCal();
    return true;
  default:
    return false;
  }
  date = std::clamp(date, QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
  if (date != shown) {
    SetQuietly(DateTimePicker1, date);
    Form.LeftButtonCal();
  }
  return true;
}

void TCalendarPage::DayCellMouseDown(int cell, Qt::MouseButton button) {
  // A click in the grid gives it the keys.
  Form.CalendarTabSheet->setFocus(Qt::MouseFocusReason);
  if (button == Qt::RightButton) {
    Form.RightButtonCal();
    return;
  }
  if (cell < 0 || cell >= 42)
    return;
  const int row = cell / 7 + 1, column = cell % 7 + 1;
  const int day =
      7 * (row - 1) + column - Form.ShownMonthStartWeekday - (Form.WeekStartsSunday ? 1 : 0);
  const TCalendarMode mode{Form.CalendarMode, Form.Changeover1752};
  // Cells of the months around the shown one do nothing.
  if (day < 1 || (row >= 5 && day > CalDaysInMonth(Form.ShownMonth, Form.ShownYear, mode)))
    return;
  const QDate date(Form.ShownYear, Form.ShownMonth, day);
  if (!date.isValid())
    return;
  SetQuietly(DateTimePicker1, date);
  Form.LeftButtonCal();
}

void TCalendarPage::Shape5MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    Form.RightButtonCal();
}

void TForm1::LeftButtonCal() {
  ShowingToday = false;
  const QDate date = Calendar().DateTimePicker1->date();
  MiniView().SetDateQuietly(date);
  OnThisDay().SetDateQuietly(date);
  if (PageControl1->currentIndex() == CalendarPage)
    DateTimePicker1Change();
  else
    DateTimePicker3Change();
}

void TForm1::RightButtonCal() {
  ShowingToday = true;
  const QDate today = HomeToday();
  // With the Mini-View's Julian view open the shown date stays as it is.
  if (CalendarMode == 0) {
    ShownYear = today.year();
    ShownMonth = today.month();
    ShownDay = today.day();
    Events().ShowYearQuietly(ShownYear);
    SetQuietly(Calendar().UpDown10, ShownMonth);
    Reports().ShowReportYear(ShownYear);
    SetQuietly(Calendar().DateTimePicker1, today);
    MiniView().SetDateQuietly(today);
    OnThisDay().SetDateQuietly(today);
    Calendar().EnableDiaryButtons(ShownYear);
    if (PageControl1->currentIndex() == CalendarPage)
      DateTimePicker1Change();
    else
      DateTimePicker3Change();
    if (ShowQuotations)
      OnThisDay().ShowDayQuotation();
  }
  // The weekly boxes' read-only states are the refresh's: it sets them for every
  // day it shows, and a day no store holds (before 2000, after 2150) must stay
  // read-only.
}

void TCalendarPage::CalendarTabSheetMouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  SetQuietly(DateTimePicker1, HomeToday());
  Form.DateTimePicker1Change();
}

void TForm1::FormMouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  SetQuietly(Calendar().DateTimePicker1, HomeToday());
  DateTimePicker1Change();
}

void TCalendarPage::WeekdayHeadingMouseDown(int column, Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  Form.WeekStartsSunday = !Form.WeekStartsSunday;
  // The box's change runs the week-start handler (mini calendars, the sample
  // headings, the grid rebuild and a jump to today).
  Form.Options().SunMonCheckBox->setChecked(Form.WeekStartsSunday);
  if (column == 0)
    CalcMiniCalendar();
  Form.DateTimePicker1Change();
}

void TCalendarPage::MonthSelectorClick(int month) {
  if (month < 1 || month > 12)
    return;
  if (Form.CalendarMode != 0) {
    // The Mini-View's Julian view keeps its own month.
    Form.MiniView().ShowJulianMonth(month);
    return;
  }
  Form.LastShownDate = QDateToDateTime(DateTimePicker1->date());
  Form.ShownMonth = month;
  SetQuietly(UpDown10, month);
  if (month == 2 || month == 4 || month == 6 || month == 9 || month == 11)
    Form.ShownDay = std::min(Form.ShownDay, CalDaysInMonth(month, Form.ShownYear));
  const QDate date(Form.ShownYear, month, Form.ShownDay);
  SetQuietly(DateTimePicker1, date);
  Form.MiniView().SetDateQuietly(date);
  Form.DateTimePicker1Change();
  if (Form.PageControl1->currentIndex() == TForm1::MoonPage)
    Form.Moon().MoonPhaseDisplayB();
}

void TCalendarPage::Image2MouseDown(const QPoint &globalPosition) {
  MonthSelector->popup(globalPosition + QPoint(-90, 10));
}

void TForm1::Image5MouseDown(const QPoint &globalPosition) {
  Calendar().MonthSelector->popup(globalPosition + QPoint(0, 13));
}

void TCalendarPage::SpeedButton1Click() {
  int day = Form.ShownDay + 1, month = Form.ShownMonth, year = Form.ShownYear;
  if (day > CalDaysInMonth(month, year)) {
    day = 1;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  if (year > kLastYear) {
    year = kLastYear;
    month = 12;
    day = 31;
  }
  Form.ShownYear = year;
  Form.ShownMonth = month;
  Form.ShownDay = day;
  Form.ShowSteppedDate();
}

void TCalendarPage::DayLessButtonClick() {
  int day = Form.ShownDay - 1, month = Form.ShownMonth, year = Form.ShownYear;
  if (day < 1) {
    if (--month < 1) {
      month = 12;
      --year;
    }
    day = CalDaysInMonth(month, year);
  }
  if (year < kFirstYear) {
    year = kFirstYear;
    month = 1;
    day = 1;
  }
  Form.ShownYear = year;
  Form.ShownMonth = month;
  Form.ShownDay = day;
  Form.ShowSteppedDate();
}

void TCalendarPage::SpeedButton13Click() {
  Form.LastShownDate = QDateToDateTime(DateTimePicker1->date());
  if (++Form.ShownMonth > 12) {
    Form.ShownMonth = 1;
    ++Form.ShownYear;
  }
  if (Form.ShownYear > kLastYear) {
    Form.ShownYear = kLastYear;
    Form.ShownMonth = 12;
  }
  Form.ShownDay = std::min(Form.ShownDay, CalDaysInMonth(Form.ShownMonth, Form.ShownYear));
  Form.ShowSteppedDate();
  SetQuietly(UpDown10, Form.ShownMonth);
}

void TCalendarPage::SpeedButton2Click() {
  Form.LastShownDate = QDateToDateTime(DateTimePicker1->date());
  if (--Form.ShownMonth < 1) {
    Form.ShownMonth = 12;
    --Form.ShownYear;
  }
  if (Form.ShownYear < kFirstYear) {
    Form.ShownYear = kFirstYear;
    Form.ShownMonth = 1;
  }
  Form.ShownDay = std::min(Form.ShownDay, CalDaysInMonth(Form.ShownMonth, Form.ShownYear));
  Form.ShowSteppedDate();
}

void TCalendarPage::UpDown7Click() {
  Form.ShownYear = std::clamp(UpDown7->value(), kFirstYear, kLastYear);
  const bool diaryView = Form.CalendarPanelMode == 3 || Form.CalendarPanelMode == 4;
  SetDiaryBoxesLocked(diaryView && !IsDiaryYear(Form.ShownYear), true);
  EnableDiaryButtons(Form.ShownYear);
  Form.ShownDay = std::min(Form.ShownDay, CalDaysInMonth(Form.ShownMonth, Form.ShownYear));
  Form.ShowSteppedDate();
  Form.Reports().ShowReportYear(Form.ShownYear);
}

void TCalendarPage::UpDown10Click() {
  int position = UpDown10->value();
  if (position >= 13) {
    if (Form.ShownYear >= kLastYear) {
      position = 12;
    } else {
      ++Form.ShownYear;
      position = 1;
    }
  } else if (position <= 0) {
    if (Form.ShownYear <= kFirstYear) {
      position = 1;
    } else {
      --Form.ShownYear;
      position = 12;
    }
  }
  SetQuietly(UpDown10, position);
  Form.ShownMonth = position;
  EnableDiaryButtons(Form.ShownYear);
  SetDiaryBoxesLocked(!IsDiaryYear(Form.ShownYear), false);
  Form.ShownDay = std::min(Form.ShownDay, CalDaysInMonth(Form.ShownMonth, Form.ShownYear));
  Form.ShowSteppedDate();
}

void TCalendarPage::SetDiaryBoxesLocked(bool locked, bool dayBoxToo) {
  // Unsaved text is the refresh's to ask about before anything of it goes.
  if (DiaryHasUnsavedEdits())
    return;
  // Unlocked, the refresh that follows makes the weekly days no store holds
  // (before 2000, after 2150) read-only once more.
  for (QPlainTextEdit *memo : {Memo5, Memo6, Memo7, Memo8, Memo9, Memo10, Memo11})
    memo->setReadOnly(locked);
  if (dayBoxToo)
    TransMemo2->setReadOnly(locked);
  if (locked)
    TransMemo2->clear();
}

void TCalendarPage::UpDown7MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    Form.RightButtonCal();
}

void TCalendarPage::UpDown10MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    Form.RightButtonCal();
}

// --- The lower panel's two toolbar views ---

void TCalendarPage::ToolButton56Click() {
  if (!DiaryViewMayChange(0))
    return;
  Form.CalendarPanelMode = 0;
  Form.MoonPhaseDisplayA();
  Panel17->move(285, 246);
  Panel17->hide();
  Panel19->show();
  Memo4->hide();
  TransMemo2->hide();
  SetQuietly(Form.Options().MiniCalendarBox, 0);
  Panel50->hide();
  Panel51->hide();
  Panel30->hide();
  ToolButton53->setEnabled(true);
}

void TCalendarPage::ToolButton57Click() {
  if (!DiaryViewMayChange(2))
    return;
  Form.CalendarPanelMode = 2;
  // Filled for the new mode, so that the months shown are the two after the
  // shown one whatever view the panel had before.
  Form.Calendar().CalcMiniCalendar();
  Form.Calendar().ShowMiniCalendarsPanel();
  Panel30->hide();
  SetQuietly(Form.Options().MiniCalendarBox, 2);
  ToolButton53->setEnabled(true);
}

QDate TForm1::CalendarPageDate() const {
  return Calendar().DateTimePicker1 ? Calendar().DateTimePicker1->date() : QDate();
}

QImage TForm1::CalendarPagePicture() const {
  return Calendar().StarSignImage ? Calendar().StarSignImage->pixmap().toImage() : QImage();
}
