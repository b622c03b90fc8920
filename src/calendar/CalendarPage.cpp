// Handlers of the Calendar page: the month displays, the week-start and reform
// boxes of the Options page, and everything that moves the shown date (day cells,
// headings, the month menu, the day and month steps, the up-downs, "Today") or
// switches the lower panel between the moon phases and the mini calendars; and
// what the window, the tick and the other pages ask of the page or hand it.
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
#include "organiser/DiaryFiles.h"
#include "organiser/EventsPage.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "printing/ReportsPage.h"
#include "ui/components/fxLabel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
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

void TCalendarPage::ConnectCalendarControls() {
  // Typed dates, years and months are taken too; a value the calendar cannot
  // show is refused with the range it can.
  const auto refuseYear = [] {
    MessageDlg(QStringLiteral("Please enter a date from the year 1753 to 2150."), TMsgKind::Warning,
               TMsgButtons::Ok);
  };
  if (auto *picker = dynamic_cast<TUserDateEdit *>(DateTimePicker1)) {
    picker->OnUserChange = [this] { Form.DateTimePicker1Change(); };
    picker->SetAllowedRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
    picker->OnRefused = refuseYear;
  }
  if (auto *year = dynamic_cast<TUserSpinBox *>(UpDown7)) {
    year->OnUserChange = [this] { UpDown7Click(); };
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
  if (auto *month = dynamic_cast<TUserSpinBox *>(UpDown10)) {
    month->OnUserChange = [this] { UpDown10Click(); };
    month->AllowTyping(MonthFromText, 1, 12, [] {
      MessageDlg(QStringLiteral("Please enter a month from 1 to 12, or its name."),
                 TMsgKind::Warning, TMsgButtons::Ok);
    });
  }
  // The day grid takes the focus and the keys: arrows move the day, Page Up and
  // Page Down the month, Home goes to today.
  Form.CalendarTabSheet->setFocusPolicy(Qt::StrongFocus);
  Form.CalendarTabSheet->installEventFilter(new TDayGridKeys(&Form));
  // The up-downs keep their left button for their arrows.
  new TMouseDownFilter(UpDown7, [this](QMouseEvent *e) {
    if (e->button() != Qt::RightButton)
      return false;
    UpDown7MouseDown(e->button());
    return true;
  });
  new TMouseDownFilter(UpDown10, [this](QMouseEvent *e) {
    if (e->button() != Qt::RightButton)
      return false;
    UpDown10MouseDown(e->button());
    return true;
  });
  for (int i = 0; i < 42; ++i)
    new TMouseDownFilter(DayCellLabels[i], [this, i](QMouseEvent *e) {
      DayCellMouseDown(i, e->button());
      return true;
    });
  for (int c = 0; c < 7; ++c)
    new TMouseDownFilter(WeekdayHeadings[c], [this, c](QMouseEvent *e) {
      WeekdayHeadingMouseDown(c, e->button());
      return true;
    });
  new TMouseDownFilter(Shape5, [this](QMouseEvent *e) {
    Shape5MouseDown(e->button());
    return true;
  });
  new TMouseDownFilter(Image2, [this](QMouseEvent *e) {
    Image2MouseDown(e->globalPosition().toPoint());
    return true;
  });
  new TMouseDownFilter(Label3, [this](QMouseEvent *e) {
    Label3MouseDown(e->button());
    return true;
  });
  new TMouseDownFilter(
      Form.CalendarTabSheet,
      [this](QMouseEvent *e) {
        CalendarTabSheetMouseDown(e->button());
        return true;
      },
      true);
  new TMouseDownFilter(
      &Form,
      [this](QMouseEvent *e) {
        FormMouseDown(e->button());
        return true;
      },
      true);
  for (int m = 0; m < 12; ++m)
    ConnectGuarded(MonthItems[m], &QAction::triggered, &Form,
                   [this, m] { MonthSelectorClick(m + 1); });
  ConnectGuarded(SpeedButton1, &QToolButton::clicked, &Form, [this] { SpeedButton1Click(); });
  ConnectGuarded(DayLessButton, &QToolButton::clicked, &Form, [this] { DayLessButtonClick(); });
  ConnectGuarded(SpeedButton13, &QToolButton::clicked, &Form, [this] { SpeedButton13Click(); });
  ConnectGuarded(SpeedButton2, &QToolButton::clicked, &Form, [this] { SpeedButton2Click(); });
  ConnectGuarded(ToolButton56, &QToolButton::clicked, &Form, [this] { ToolButton56Click(); });
  ConnectGuarded(ToolButton57, &QToolButton::clicked, &Form, [this] { ToolButton57Click(); });
  ConnectGuarded(ToolButton55, &QToolButton::clicked, &Form, [this] { ToolButton55Click(); });
  ConnectGuarded(ToolButton58, &QToolButton::clicked, &Form, [this] { ToolButton58Click(); });
  ConnectDiaryPage();
}

void TOptionsPage::ConnectCalendarBoxes() {
  // A box changed from code runs its handler as a click does; the list's handler
  // is for the user's choice only.
  ConnectGuarded(SunMonCheckBox, &QCheckBox::toggled, &Form, [this] { SunMonCheckBoxClick(); });
  ConnectGuarded(CheckBox22, &QCheckBox::toggled, &Form, [this] { CheckBox22Click(); });
  ConnectGuarded(MiniCalendarBox, &QComboBox::activated, &Form,
                 [this] { MiniCalendarBoxChange(); });
}

void TOptionsPage::SetWeekStartBox(bool sunday) {
  SunMonCheckBox->setChecked(sunday);
}

void TOptionsPage::SetWeekStartBoxQuietly(bool sunday) {
  const QSignalBlocker block(SunMonCheckBox);
  SunMonCheckBox->setChecked(sunday);
}

bool TOptionsPage::Changeover1752Ticked() const {
  return CheckBox22->isChecked();
}

// --- Month displays ---

void TCalendarPage::OldCalDisplay(const TDayGrid &grid, const std::array<int, 6> &weeks) {
  // A few cells are cheaper repainted on their own.
  if (DayGridArea && ChangedCells(DayCellLabels, grid) > 8)
    DayGridArea->Mark();
  ShowGrid(DayCellLabels, WeekNumberLabels, grid, weeks, Form.Settings().WeekStartsSunday());
}

void TMiniViewPage::NewCalDisplay(const TDayGrid &grid, const std::array<int, 6> &weeks) {
  ShowMonthGrid(grid, weeks, Form.Settings().WeekStartsSunday());
}

void TMiniViewPage::JulCalDisplay(const TDayGrid &grid, const std::array<int, 6> &weeks) {
  std::array<int, 6> shown = weeks;
  if (!Form.Settings().WeekStartsSunday())
    ReformMonthWeekNumbers(Form.Changeover1752 != 0, Form.MiniViewMonth, Form.MiniViewYear, shown);
  ShowMonthGrid(grid, shown, Form.Settings().WeekStartsSunday());
}

void TOptionsPage::PrefCalDisplay() {
  // The headings follow the week start from the first drawing on, not only once
  // the box has been toggled.
  const std::array<QString, 7> headings = WeekdayHeadingTexts(Form.Settings().WeekStartsSunday());
  for (int c = 0; c < 7; ++c)
    SetText(SampleHeadings[c], headings[static_cast<std::size_t>(c)]);
  for (int i = 0; i < 42; ++i) {
    const TDayCell &day = Form.DayGrid[static_cast<std::size_t>(i)];
    SetText(SampleCells[i], day.DayText);
    SetTextColour(SampleCells[i], day.TextColour);
  }
}

void TOptionsPage::SunMonCheckBoxClick() {
  Form.Settings().SetWeekStartsSunday(SunMonCheckBox->isChecked());
  Form.Calendar().CalcMiniCalendar();
  const std::array<QString, 7> headings = WeekdayHeadingTexts(Form.Settings().WeekStartsSunday());
  for (int c = 0; c < 7; ++c)
    SetText(SampleHeadings[c], headings[static_cast<std::size_t>(c)]);
  Form.GridRebuildPending = true;
  Form.Calendar().RightButtonCal();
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
  Calendar().ShowPickerDateQuietly(date);
  MiniView().SetDateQuietly(date);
  OnThisDay().SetDateQuietly(date);
  switch (PageControl1->currentIndex()) {
  case CalendarPage:
    DateTimePicker1Change();
    break;
  case QZOriginalPage:
    MiniView().DateTimePicker3Change();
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
    RightButtonCal();
    return true;
  default:
    return false;
  }
  date = std::clamp(date, QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
  if (date != shown) {
    SetQuietly(DateTimePicker1, date);
    LeftButtonCal();
  }
  return true;
}

void TCalendarPage::DayCellMouseDown(int cell, Qt::MouseButton button) {
  // A click in the grid gives it the keys.
  Form.CalendarTabSheet->setFocus(Qt::MouseFocusReason);
  if (button == Qt::RightButton) {
    RightButtonCal();
    return;
  }
  if (cell < 0 || cell >= 42)
    return;
  const int row = cell / 7 + 1, column = cell % 7 + 1;
  const int day = 7 * (row - 1) + column - Form.ShownMonthStartWeekday -
                  (Form.Settings().WeekStartsSunday() ? 1 : 0);
  const TCalendarMode mode{Form.CalendarMode, Form.Changeover1752};
  // Cells of the months around the shown one do nothing.
  if (day < 1 || (row >= 5 && day > CalDaysInMonth(Form.ShownMonth, Form.ShownYear, mode)))
    return;
  const QDate date(Form.ShownYear, Form.ShownMonth, day);
  if (!date.isValid())
    return;
  SetQuietly(DateTimePicker1, date);
  LeftButtonCal();
}

void TCalendarPage::Shape5MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    RightButtonCal();
}

void TCalendarPage::LeftButtonCal() {
  Form.ShowingToday = false;
  const QDate date = DateTimePicker1->date();
  Form.MiniView().SetDateQuietly(date);
  Form.OnThisDay().SetDateQuietly(date);
  if (Form.PageControl1->currentIndex() == TForm1::CalendarPage)
    Form.DateTimePicker1Change();
  else
    Form.MiniView().DateTimePicker3Change();
}

void TCalendarPage::RightButtonCal(TTodayBy by) {
  Form.ShowingToday = true;
  const QDate today = HomeToday();
  // With the Mini-View's Julian view open the shown date stays as it is.
  if (Form.CalendarMode == 0) {
    Form.ShownYear = today.year();
    Form.ShownMonth = today.month();
    Form.ShownDay = today.day();
    Form.Events().ShowYearQuietly(Form.ShownYear);
    SetQuietly(UpDown10, Form.ShownMonth);
    Form.Reports().ShowReportYear(Form.ShownYear);
    SetQuietly(DateTimePicker1, today);
    Form.MiniView().SetDateQuietly(today);
    Form.OnThisDay().SetDateQuietly(today);
    EnableDiaryButtons(Form.ShownYear);
    if (Form.PageControl1->currentIndex() == TForm1::CalendarPage)
      Form.DateTimePicker1Change();
    else
      Form.MiniView().DateTimePicker3Change();
    if (Form.ShowQuotations && by == TTodayBy::User)
      Form.OnThisDay().ShowDayQuotation();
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

void TCalendarPage::FormMouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  SetQuietly(DateTimePicker1, HomeToday());
  Form.DateTimePicker1Change();
}

void TCalendarPage::WeekdayHeadingMouseDown(int column, Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  Form.Settings().SetWeekStartsSunday(!Form.Settings().WeekStartsSunday());
  // The box's change runs the week-start handler (mini calendars, the sample
  // headings, the grid rebuild and a jump to today).
  Form.Options().SetWeekStartBox(Form.Settings().WeekStartsSunday());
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

void TCalendarPage::Image5MouseDown(const QPoint &globalPosition) {
  PopUpMonthSelector(globalPosition + QPoint(0, 13));
}

void TCalendarPage::PopUpMonthSelector(const QPoint &at) {
  if (MonthSelector)
    MonthSelector->popup(at);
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
    RightButtonCal();
}

void TCalendarPage::UpDown10MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    RightButtonCal();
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
  Form.Options().ShowCalendarPanelMode(0);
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
  CalcMiniCalendar();
  ShowMiniCalendarsPanel();
  Panel30->hide();
  Form.Options().ShowCalendarPanelMode(2);
  ToolButton53->setEnabled(true);
}

void TCalendarPage::PressPanelButton(int view) {
  QToolButton *button = view == 0                ? ToolButton56
                        : view == 1 || view == 2 ? ToolButton57
                        : view == 3              ? ToolButton55
                        : view == 4              ? ToolButton58
                                                 : nullptr;
  if (button)
    button->setChecked(true);
}

void TCalendarPage::ShowMoonPhasesView() {
  PressPanelButton(0);
  ToolButton56Click();
}

bool TCalendarPage::DailyDiaryShown() const {
  return ToolButton55 && ToolButton55->isChecked();
}

// --- What the window, the tick and the other pages ask and hand ---

QDate TCalendarPage::PickerDate() const {
  return DateTimePicker1 ? DateTimePicker1->date() : QDate();
}

void TCalendarPage::ShowPickerDateQuietly(const QDate &date) {
  SetQuietly(DateTimePicker1, date);
}

void TCalendarPage::ShowMonthQuietly(int month) {
  SetQuietly(UpDown10, month);
}

void TCalendarPage::ShowYearQuietly(int year) {
  SetQuietly(UpDown7, year);
}

QImage TCalendarPage::ShownMonthPicture() const {
  return StarSignImage ? StarSignImage->pixmap().toImage() : QImage();
}

void TCalendarPage::ShowClockLine(const QString &text) {
  SetChangedCaption(Label489, text);
}

void TCalendarPage::ShowDayCountLine(const QString &text) {
  SetChangedCaption(Label490, text);
}

void TCalendarPage::ShowHomeLine(const QString &text) {
  SetChangedCaption(Label492, text);
}

void TCalendarPage::ShowSunRiseSetLine(const QString &text) {
  SetChangedCaption(Label493, text);
}

void TCalendarPage::ShowSunLine(const QString &text) {
  SetChangedCaption(Label487, text);
}

void TCalendarPage::ShowDaylightSavingClock(bool shown) {
  if (DSTClockImage)
    DSTClockImage->setVisible(shown);
}

void TCalendarPage::ShowLeapYearSign(bool leap) {
  if (LeapImage && LeapImage->isHidden() == leap)
    LeapImage->setVisible(leap);
}

void TCalendarPage::ShowEventLines(const QString &eventLine, const QString &countdown) {
  if (Label374)
    Label374->setText(eventLine);
  if (Label279)
    Label279->setText(countdown);
}

void TCalendarPage::ShowQuotation(const QString &quotation, const QString &author) {
  Label109->setText(quotation);
  Label109->setToolTip(quotation);
  Label102->setText(author);
}

TCalendarPage::TWatched TCalendarPage::WatchedControl(const QObject *watched) const {
  if (!watched)
    return TWatched::None;
  if (watched == StarSignImage)
    return TWatched::MonthPicture;
  if (watched == ToolButton56)
    return TWatched::MoonPhasesButton;
  if (watched == ToolButton55)
    return TWatched::DiaryButton;
  return TWatched::None;
}

void TCalendarPage::WatchControls(QObject *filter) {
  for (QWidget *control :
       std::initializer_list<QWidget *>{StarSignImage, ToolButton56, ToolButton55})
    control->installEventFilter(filter);
}
