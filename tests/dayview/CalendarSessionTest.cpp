// Random sessions of the Calendar page's navigation on the real main window: the
// day and month steps, the year and month up-downs with the month's wrap, the main
// picker typed and stepped, the month menu, the day grid's keys, presses on day
// cells, headings, up-downs and the page's background, and on the Mini-View its
// steps, picker, grid, month menu and Julian view, with the pages changed between.
//
// The test keeps its own model of the date shown, moved by its own date arithmetic
// with each control's rule, and of the week start. After every step it compares
// what the user sees with that model: both pickers, the up-downs, the month
// picture, the headings, the day numbers of the visible grid with the selected
// day's and today's markers, and the shown-date model with what it told. Each seed
// of the fixed list is a session of its own (SessionSeed.h), once with the PC in a
// zone a day ahead of the home and once a day behind it.
#include "calendar/CalendarPage.h"
#include "calendar/ShownDate.h"
#include "support/CalendarPageControls.h"
#include "support/MiniViewControls.h"
#include "support/OptionsPageControls.h"
#include "support/PageControls.h"
#include "support/SessionSeed.h"
#include "support/SessionSteps.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>
#include <vector>

using namespace CalendarControls;

namespace {

constexpr int kSteps = 200;
const QDate kFirst(1753, 1, 1), kLast(2150, 12, 31);

// The PC's zone and the instant of the session: the home (London) and the PC read
// different dates, so a today taken from the PC's clock would be seen.
struct TZoneCase {
  const char *Name;
  const char *Zone;
  QDateTime Instant;
  QDate HomeToday;
};
const TZoneCase kZones[] = {
    // 13:30 UTC: London 14:30 on 31 March, Lord Howe 00:30 on 1 April.
    {"LordHowe", "Australia/Lord_Howe", QDateTime(QDate(2024, 3, 31), QTime(13, 30), Qt::UTC),
     QDate(2024, 3, 31)},
    // 04:00 UTC: London 04:00 on 1 March, Los Angeles 20:00 on 29 February.
    {"LosAngeles", "America/Los_Angeles", QDateTime(QDate(2024, 3, 1), QTime(4, 0), Qt::UTC),
     QDate(2024, 3, 1)},
};

QDate Clamped(const QDate &date) {
  return std::clamp(date, kFirst, kLast);
}
const char *const kMonday[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
const char *const kSunday[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// The grid of a month as the user reads it: leading days of the previous month,
// the month, the next month's first days; a Sunday-first grid of a month that
// starts on a Sunday leads with a whole week of the previous month.
struct TGridCell {
  int Day = 0;
  bool InMonth = false;
};
std::vector<TGridCell> MonthCells(const QDate &shown, bool sundayFirst) {
  const QDate first(shown.year(), shown.month(), 1);
  const int leading = sundayFirst ? first.dayOfWeek() : first.dayOfWeek() - 1;
  std::vector<TGridCell> cells;
  for (int k = leading; k > 0; --k)
    cells.push_back({first.addDays(-k).day(), false});
  for (int d = 1; d <= first.daysInMonth(); ++d)
    cells.push_back({d, true});
  for (int d = 1; cells.size() < 42; ++d)
    cells.push_back({d, false});
  return cells;
}
int CellOf(const QDate &date, bool sundayFirst) {
  const QDate first(date.year(), date.month(), 1);
  return (sundayFirst ? first.dayOfWeek() : first.dayOfWeek() - 1) + date.day() - 1;
}

void Press(QWidget *widget, Qt::MouseButton button, QPoint at = QPoint(3, 3)) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(widget->mapToGlobal(at)), button,
                    button, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
}
void Key(QWidget *widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
}
class CalendarSession : public WindowFixture,
                        public ::testing::WithParamInterface<std::tuple<int, unsigned>> {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    const TZoneCase &zone = kZones[std::get<0>(GetParam())];
    PcZone.Set(zone.Zone);
    Clock.Set(zone.Instant);
    Today = zone.HomeToday;
    Random.seed(std::get<1>(GetParam()));
    ASSERT_NO_FATAL_FAILURE(NotTheFirstStart());
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
    Settle();
    QObject::connect(&Form->ShownDate(), &TShownDate::Changed,
                     [this](const QDate &date) { Told.push_back(date); });
    // The session starts on today with the week start the Options page shows.
    Date = Today;
    SundayFirst = OptionsControls::SunMonCheckBox(*Form)->isChecked();
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
  bool OnCalendarPage() const { return Form->PageControl1->currentIndex() == TForm1::CalendarPage; }
  QWidget *MiniViewWidget(const char *name) const {
    return PageControl<QWidget>(*Form, TForm1::QZOriginalPage, name);
  }
  QDateEdit *MiniViewPicker() const {
    return PageControl<QDateEdit>(*Form, TForm1::QZOriginalPage, "DateTimePicker3");
  }
  QToolButton *MiniViewStep(const char *name) const {
    return PageControl<QToolButton>(*Form, TForm1::QZOriginalPage, name);
  }

  // A date the session jumps to: near the calendar's ends, a leap day, a month's
  // end, or any day of the range; now and then one outside it.
  QDate RandomDate() {
    static const QDate anchors[] = {QDate(1753, 1, 1),  QDate(1753, 1, 31),  QDate(1753, 2, 28),
                                    QDate(1800, 2, 28), QDate(1900, 3, 1),   QDate(2000, 2, 29),
                                    QDate(2024, 1, 31), QDate(2024, 2, 29),  QDate(2023, 12, 31),
                                    QDate(2150, 12, 1), QDate(2150, 12, 31), QDate(2150, 11, 30)};
    switch (Pick(4)) {
    case 0:
    case 1:
      return anchors[Pick(int(std::size(anchors)))];
    case 2:
      return kFirst.addDays(Pick(int(kFirst.daysTo(kLast)) + 1));
    default:
      return Pick(2) ? QDate(1700 + Pick(53), 1 + Pick(12), 1 + Pick(28))
                     : QDate(2151 + Pick(50), 1 + Pick(12), 1 + Pick(28));
    }
  }

  // --- The user's steps, each with its rule on the model ---

  void CalendarStep() {
    switch (Pick(16)) {
    case 0: { // "+D", "-D"
      const bool up = Pick(2);
      Log += up ? " +D" : " -D";
      (up ? SpeedButton1(*Form) : DayLessButton(*Form))->click();
      Date = Clamped(Date.addDays(up ? 1 : -1));
      break;
    }
    case 1: { // "+M", "-M": held in the first and last month
      const bool up = Pick(2);
      Log += up ? " +M" : " -M";
      (up ? SpeedButton13(*Form) : SpeedButton2(*Form))->click();
      const QDate first(Date.year(), Date.month(), 1);
      const QDate to = first.addMonths(up ? 1 : -1);
      if (to >= kFirst && to <= kLast)
        Date = Cut(to.year(), to.month(), Date.day());
      break;
    }
    case 2: { // the year up-down's arrows
      const int step = Pick(2) ? 1 : -1;
      Log += step > 0 ? " year up" : " year down";
      UpDown7(*Form)->stepBy(step);
      const int year = std::clamp(Date.year() + step, kFirst.year(), kLast.year());
      Date = Cut(year, Date.month(), Date.day());
      break;
    }
    case 3:
    case 4: { // the month up-down's arrows, which wrap into the next or previous year
      const int step = Pick(2) ? 1 : -1;
      Log += step > 0 ? " month up" : " month down";
      UpDown10(*Form)->stepBy(step);
      const QDate to = QDate(Date.year(), Date.month(), 1).addMonths(step);
      if (to >= kFirst && to <= kLast)
        Date = Cut(to.year(), to.month(), Date.day());
      break;
    }
    case 5: { // a date typed into the main picker; one outside the range is refused
      const QDate typed = RandomDate();
      Log += " type " + typed.toString(Qt::ISODate);
      QDateEdit *picker = DateTimePicker1(*Form);
      TypeAndEnter(picker, picker->locale().toString(typed, picker->displayFormat()));
      if (typed >= kFirst && typed <= kLast)
        Date = typed;
      else
        ExpectedMessage = "Please enter a date from the year 1753 to 2150.";
      break;
    }
    case 6: { // the main picker's arrows on one of its parts
      const int part = Pick(3), step = Pick(2) ? 1 : -1;
      Log += QStringLiteral(" picker %1 %2").arg(QChar("dmy"[part])).arg(step);
      StepPart(DateTimePicker1(*Form), part, step);
      // Each part is held in its own range: the day in its month, the month in its
      // year; a year outside the calendar is refused.
      if (part == 0)
        Date =
            QDate(Date.year(), Date.month(), std::clamp(Date.day() + step, 1, Date.daysInMonth()));
      else if (part == 1)
        Date = Cut(Date.year(), std::clamp(Date.month() + step, 1, 12), Date.day());
      else if (Date.year() + step < kFirst.year() || Date.year() + step > kLast.year())
        ExpectedMessage = "Please enter a date from the year 1753 to 2150.";
      else
        Date = Cut(Date.year() + step, Date.month(), Date.day());
      break;
    }
    case 7: { // the month menu from the month picture
      const int month = 1 + Pick(12);
      Log += QStringLiteral(" menu %1").arg(month);
      Press(Image2(*Form), Qt::LeftButton);
      MonthItems(*Form)[month - 1]->trigger();
      MonthSelector(*Form)->hide();
      Date = Cut(Date.year(), month, Date.day());
      break;
    }
    case 8:
    case 9: { // the day grid's keys
      static const int keys[] = {Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,  Qt::Key_Down,
                                 Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home};
      const int key = keys[Pick(7)];
      Log += QStringLiteral(" key %1").arg(key, 0, 16);
      Key(Form->CalendarTabSheet, key);
      switch (key) {
      case Qt::Key_Left:
        Date = Clamped(Date.addDays(-1));
        break;
      case Qt::Key_Right:
        Date = Clamped(Date.addDays(1));
        break;
      case Qt::Key_Up:
        Date = Clamped(Date.addDays(-7));
        break;
      case Qt::Key_Down:
        Date = Clamped(Date.addDays(7));
        break;
      case Qt::Key_PageUp:
        Date = Clamped(Date.addMonths(-1));
        break;
      case Qt::Key_PageDown:
        Date = Clamped(Date.addMonths(1));
        break;
      default:
        Date = Today;
      }
      break;
    }
    case 10:
    case 11: { // a press on a day cell: the left button picks a day of the month
      const int cell = Pick(42);
      const bool right = Pick(4) == 0;
      Log += QStringLiteral(" %1 cell %2").arg(right ? "right" : "left").arg(cell);
      Press(DayCellLabels(*Form)[std::size_t(cell)], right ? Qt::RightButton : Qt::LeftButton);
      PressedCell(cell, right);
      break;
    }
    case 12: { // a press on the page's background between the picture and the grid
      const bool right = Pick(2);
      Log += right ? " right page" : " left page";
      Press(Form->CalendarTabSheet, right ? Qt::RightButton : Qt::LeftButton, QPoint(288, 150));
      if (right)
        Date = Today;
      break;
    }
    case 13: { // a heading: the right button turns the week start and shows today
      const int column = Pick(7);
      const bool right = Pick(2);
      Log += QStringLiteral(" %1 heading %2").arg(right ? "right" : "left").arg(column);
      Press(WeekdayHeadings(*Form)[std::size_t(column)], right ? Qt::RightButton : Qt::LeftButton);
      if (right) {
        SundayFirst = !SundayFirst;
        Date = Today;
      }
      break;
    }
    case 14: { // the right button on an up-down shows today
      const bool year = Pick(2);
      Log += year ? " right year" : " right month";
      Press(year ? UpDown7(*Form) : UpDown10(*Form), Qt::RightButton);
      Date = Today;
      break;
    }
    default:
      Log += " to Mini-View";
      Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
      Settle();
    }
  }

  // The rule of a press on day cell 0..41 of the Gregorian grid.
  void PressedCell(int cell, bool right) {
    if (right) {
      Date = Today;
      return;
    }
    const TGridCell pressed = MonthCells(Date, SundayFirst)[std::size_t(cell)];
    if (pressed.InMonth)
      Date = QDate(Date.year(), Date.month(), pressed.Day);
  }

  void MiniViewStep() {
    switch (Pick(13)) {
    case 0: { // "+D", "-D"
      const bool up = Pick(2);
      Log += up ? " mini +D" : " mini -D";
      MiniViewStep(up ? "SpeedButton31" : "SpeedButton30")->click();
      Date = Clamped(Date.addDays(up ? 1 : -1));
      break;
    }
    case 1: { // "+M", "-M"
      const bool up = Pick(2);
      Log += up ? " mini +M" : " mini -M";
      MiniViewStep(up ? "SpeedButton32" : "SpeedButton29")->click();
      const QDate to = QDate(Date.year(), Date.month(), 1).addMonths(up ? 1 : -1);
      if (to >= kFirst && to <= kLast)
        Date = Cut(to.year(), to.month(), Date.day());
      break;
    }
    case 2: { // "+Y", "-Y"
      const bool up = Pick(2);
      Log += up ? " mini +Y" : " mini -Y";
      MiniViewStep(up ? "SpeedButton33" : "SpeedButton23")->click();
      const int year = std::clamp(Date.year() + (up ? 1 : -1), kFirst.year(), kLast.year());
      Date = Cut(year, Date.month(), Date.day());
      break;
    }
    case 3:
    case 4: { // a press on a day cell, as on the Calendar page's grid
      const int cell = Pick(42);
      const bool right = Pick(4) == 0;
      Log += QStringLiteral(" mini %1 cell %2").arg(right ? "right" : "left").arg(cell);
      Press(MiniViewCell(*Form, cell), right ? Qt::RightButton : Qt::LeftButton);
      PressedCell(cell, right);
      break;
    }
    case 5: { // a date typed into the Mini-View's picker, as into the main one
      const QDate typed = RandomDate();
      Log += " mini type " + typed.toString(Qt::ISODate);
      QDateEdit *picker = MiniViewPicker();
      TypeAndEnter(picker, picker->locale().toString(typed, picker->displayFormat()));
      if (typed >= kFirst && typed <= kLast)
        Date = typed;
      else
        ExpectedMessage = "Please enter a date from the year 1753 to 2150.";
      break;
    }
    case 6: { // the Mini-View picker's arrows, as the main picker's
      const int part = Pick(3), step = Pick(2) ? 1 : -1;
      Log += QStringLiteral(" mini picker %1 %2").arg(QChar("dmy"[part])).arg(step);
      StepPart(MiniViewPicker(), part, step);
      if (part == 0)
        Date =
            QDate(Date.year(), Date.month(), std::clamp(Date.day() + step, 1, Date.daysInMonth()));
      else if (part == 1)
        Date = Cut(Date.year(), std::clamp(Date.month() + step, 1, 12), Date.day());
      else if (Date.year() + step < kFirst.year() || Date.year() + step > kLast.year())
        ExpectedMessage = "Please enter a date from the year 1753 to 2150.";
      else
        Date = Cut(Date.year() + step, Date.month(), Date.day());
      break;
    }
    case 7: { // the month menu from the Mini-View's month picture
      const int month = 1 + Pick(12);
      Log += QStringLiteral(" mini menu %1").arg(month);
      Press(MiniViewWidget("Image5"), Qt::LeftButton);
      MonthItems(*Form)[month - 1]->trigger();
      MonthSelector(*Form)->hide();
      Date = Cut(Date.year(), month, Date.day());
      break;
    }
    case 8: { // a heading: the right button turns the week start and shows today
      const int column = Pick(7);
      const bool right = Pick(2);
      Log += QStringLiteral(" mini %1 heading %2").arg(right ? "right" : "left").arg(column);
      Press(MiniViewHeading(*Form, column), right ? Qt::RightButton : Qt::LeftButton);
      if (right) {
        SundayFirst = !SundayFirst;
        Date = Today;
      }
      break;
    }
    case 9: { // the right button on the grid's background shows today
      Log += " mini right grid";
      Press(MiniViewWidget("Panel8"), Qt::RightButton, QPoint(225, 5));
      Date = Today;
      break;
    }
    case 10: // the Julian view
      Log += " J on";
      JulianToggle(*Form)->click();
      Julian = true;
      break;
    default:
      Log += " to Calendar";
      Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
      Settle();
    }
  }

  // In the Julian view the Mini-View shows months before the reform: none of its
  // controls moves the shown date, and turning it off shows today.
  void JulianStep() {
    switch (Pick(8)) {
    case 0: {
      const int month = 1 + Pick(12);
      Log += QStringLiteral(" julian menu %1").arg(month);
      Press(MiniViewWidget("Image5"), Qt::LeftButton);
      MonthItems(*Form)[month - 1]->trigger();
      MonthSelector(*Form)->hide();
      break;
    }
    case 1: {
      static const char *const steps[] = {"SpeedButton23", "SpeedButton29", "SpeedButton30",
                                          "SpeedButton31", "SpeedButton32", "SpeedButton33"};
      const char *step = steps[Pick(6)];
      Log += QStringLiteral(" julian %1").arg(step);
      MiniViewStep(step)->click();
      break;
    }
    case 2: {
      const int cell = Pick(42);
      Log += QStringLiteral(" julian cell %1").arg(cell);
      Press(MiniViewCell(*Form, cell), Qt::LeftButton);
      break;
    }
    case 3: { // a heading turns the week start, whichever button
      const int column = Pick(7);
      Log += QStringLiteral(" julian heading %1").arg(column);
      Press(MiniViewHeading(*Form, column), Pick(2) ? Qt::RightButton : Qt::LeftButton);
      SundayFirst = !SundayFirst;
      break;
    }
    case 4:
    case 5:
      Log += " J off";
      JulianToggle(*Form)->click();
      Julian = false;
      Date = Today;
      break;
    default:
      Log += " julian to Calendar";
      Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
      Settle();
      Julian = false;
    }
  }

  void Step() {
    if (OnCalendarPage())
      CalendarStep();
    else if (Julian)
      JulianStep();
    else
      MiniViewStep();
  }

  // --- Checks ---

  // The grid's texts and the marker behind the cell of the model's day.
  void CheckGrid(const std::array<QLabel *, 7> &headings, const std::array<QLabel *, 42> &cells,
                 QWidget *selected, QWidget *todayMarker) {
    for (int c = 0; c < 7; ++c) {
      ASSERT_EQ(headings[std::size_t(c)]->text().toStdString(),
                (SundayFirst ? kSunday : kMonday)[c])
          << "heading " << c;
    }
    const std::vector<TGridCell> expected = MonthCells(Date, SundayFirst);
    for (std::size_t i = 0; i < 42; ++i) {
      ASSERT_EQ(cells[i]->text().trimmed().toInt(), expected[i].Day) << "cell " << i;
      const QColor ink = cells[i]->palette().color(QPalette::WindowText);
      if (!expected[i].InMonth) {
        ASSERT_EQ(ink, QColor(192, 192, 192)) << "cell " << i << " is not silver";
      }
    }
    const QLabel *shownCell = cells[std::size_t(CellOf(Date, SundayFirst))];
    ASSERT_EQ(shownCell->palette().color(QPalette::WindowText),
              Date == Today ? QColor(0, 0, 128) : QColor(255, 255, 255));
    ASSERT_FALSE(selected->isHidden());
    ASSERT_TRUE(selected->geometry().contains(shownCell->geometry().center()))
        << "the selected-day marker stands at " << selected->x() << "," << selected->y();
    const bool todayMonth = Today.year() == Date.year() && Today.month() == Date.month();
    ASSERT_EQ(!todayMarker->isHidden(), todayMonth) << "today's marker";
    if (todayMonth) {
      ASSERT_TRUE(todayMarker->geometry().contains(
          cells[std::size_t(CellOf(Today, SundayFirst))]->geometry().center()))
          << "today's marker stands at " << todayMarker->x() << "," << todayMarker->y();
    }
  }

  void CheckScreen() {
    ASSERT_EQ(Iso(DateTimePicker1(*Form)->date()), Iso(Date));
    ASSERT_EQ(UpDown7(*Form)->value(), Date.year());
    ASSERT_EQ(UpDown10(*Form)->value(), Date.month());
    ASSERT_EQ(Iso(MiniViewPicker()->date()), Iso(Date));
    ASSERT_EQ(Iso(Form->ShownDate().Date()), Iso(Date));
    ASSERT_EQ(OptionsControls::SunMonCheckBox(*Form)->isChecked(), SundayFirst);
    // The month picture: one picture for each month, the same every time.
    const QImage picture = Form->Calendar().ShownMonthPicture();
    ASSERT_FALSE(picture.isNull());
    const auto known = Pictures.find(Date.month());
    if (known == Pictures.end()) {
      for (const auto &[month, other] : Pictures)
        ASSERT_FALSE(other == picture) << "month " << Date.month() << " shows month " << month;
      Pictures.emplace(Date.month(), picture);
    } else {
      ASSERT_TRUE(known->second == picture) << "another picture for month " << Date.month();
    }
    if (OnCalendarPage()) {
      ASSERT_NO_FATAL_FAILURE(
          CheckGrid(WeekdayHeadings(*Form), DayCellLabels(*Form), Shape9(*Form), Shape10(*Form)));
    } else if (!Julian) {
      std::array<QLabel *, 7> headings{};
      std::array<QLabel *, 42> cells{};
      for (int c = 0; c < 7; ++c)
        headings[std::size_t(c)] = MiniViewHeading(*Form, c);
      for (int i = 0; i < 42; ++i)
        cells[std::size_t(i)] = MiniViewCell(*Form, i);
      ASSERT_NO_FATAL_FAILURE(
          CheckGrid(headings, cells, MiniViewWidget("Shape46"), MiniViewWidget("Shape44")));
    }
  }

  std::mt19937 Random;
  QDate Today;
  // The model: the date shown, the week start, whether the Mini-View's Julian
  // view is on, and the message the step must show (none when empty).
  QDate Date;
  bool SundayFirst = false;
  bool Julian = false;
  QString ExpectedMessage;
  // What the shown-date model told since the step began.
  std::vector<QDate> Told;
  std::map<int, QImage> Pictures;
  QString Log;
};

} // namespace

TEST_P(CalendarSession, EveryPathShowsTheDateOfItsRule) {
  SCOPED_TRACE(SessionSeedTrace(std::get<1>(GetParam())) + " in " +
               kZones[std::get<0>(GetParam())].Zone);
  ASSERT_NO_FATAL_FAILURE(CheckScreen());
  TSessionTrail trail;
  const auto where = [&](int step) { return trail.Where(step); };
  for (int step = 1; step <= kSteps; ++step) {
    Log.clear();
    ExpectedMessage.clear();
    Dialogs.Shown.clear();
    Told.clear();
    const QDate before = Date;
    Step();
    trail.Add(step, Log);
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    CheckScreen();
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    // The shown-date model tells each new date once, and nothing else.
    const std::vector<QDate> expected =
        Date == before ? std::vector<QDate>{} : std::vector<QDate>{Date};
    ASSERT_EQ(Told, expected) << where(step);
    QStringList messages;
    for (const auto &shown : Dialogs.Shown)
      messages << shown.Text;
    ASSERT_EQ(messages.join(" | ").toStdString(), ExpectedMessage.toStdString()) << where(step);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CalendarSession,
                         ::testing::Combine(::testing::Range(0, int(std::size(kZones))),
                                            ::testing::ValuesIn(SessionSeeds())),
                         [](const ::testing::TestParamInfo<std::tuple<int, unsigned>> &info) {
                           return std::string(kZones[std::get<0>(info.param)].Name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

namespace {
class CalendarSessionCase : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(NotTheFirstStart());
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
  }
};
} // namespace

// Shrunk from the sessions: a date picked in the Mini-View's picker, by its arrows
// or typed, is the date shown everywhere; one outside the calendar is refused with
// its range, as the main picker refuses it, not taken as the range's first day.
TEST_F(CalendarSessionCase, TheMiniViewPickersDateIsShown) {
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  Settle();
  auto *picker = PageControl<QDateEdit>(*Form, TForm1::QZOriginalPage, "DateTimePicker3");
  StepPart(picker, 0, 1);
  EXPECT_EQ(Iso(Form->ShownDate().Date()), "2024-03-03");
  EXPECT_EQ(Iso(DateTimePicker1(*Form)->date()), "2024-03-03");
  TypeAndEnter(picker, picker->locale().toString(QDate(1990, 6, 5), picker->displayFormat()));
  EXPECT_EQ(Iso(Form->ShownDate().Date()), "1990-06-05");
  EXPECT_EQ(UpDown7(*Form)->value(), 1990);
  EXPECT_EQ(Iso(picker->date()), "1990-06-05");
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  TypeAndEnter(picker, picker->locale().toString(QDate(1748, 3, 16), picker->displayFormat()));
  EXPECT_EQ(Iso(Form->ShownDate().Date()), "1990-06-05");
  EXPECT_EQ(Iso(picker->date()), "1990-06-05");
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(), "Please enter a date from the year 1753 to 2150.");
}
