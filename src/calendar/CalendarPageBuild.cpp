// The Calendar page's controls: the top band with its four text lines, the date
// picker with the month and year steps, the calendar picture, the month grid, the
// lower panel's views and the bottom band with the event and quotation lines.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QDateEdit>
#include <QSpinBox>
#include <QToolButton>

using namespace PageBuild;

namespace {
QToolButton *PanelButton(QWidget *page, const char *name, const char *text, const char *hint,
                         int left) {
  auto *button = Place<QToolButton>(page, name, left, 78, 40, 22);
  button->setText(QString::fromLatin1(text));
  button->setToolTip(QString::fromLatin1(hint));
  button->setCheckable(true);
  return button;
}
} // namespace

void TForm1::BuildCalendarPage() {
  QWidget *page = CalendarTabSheet;

  Panel14 = Panel(page, "Panel14", 0, 0, 528, 74);
  Label489 = Label(Panel14, "Label489", QString(), 6, 2, 516, 17);
  Label490 = Label(Panel14, "Label490", QString(), 6, 19, 516, 17);
  Label492 = Label(Panel14, "Label492", QString(), 6, 36, 516, 17);
  Label493 = Label(Panel14, "Label493", QString(), 6, 53, 516, 17);

  DateTimePicker1 = Place<QDateEdit>(page, "DateTimePicker1", 6, 78, 150, 22);
  DateTimePicker1->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
  UpDown10 = Place<QSpinBox>(page, "UpDown10", 160, 78, 46, 22);
  UpDown10->setRange(0, 13);
  UpDown10->setToolTip(QStringLiteral("Change Month"));
  UpDown7 = Place<QSpinBox>(page, "UpDown7", 210, 78, 64, 22);
  UpDown7->setRange(1753, 2150);
  UpDown7->setToolTip(QStringLiteral("Change Year"));
  Image2 = Image(page, "Image2", 278, 78, 22, 22);
  Image2->setToolTip(QStringLiteral("Calendar Month Selector"));
  LeapImage = Image(page, "LeapImage", 304, 78, 22, 22);
  ToolButton56 = PanelButton(page, "ToolButton56", "MP", "Moon Phases", 330);
  ToolButton57 = PanelButton(page, "ToolButton57", "MC", "Mini-Calendars", 372);
  ToolButton55 = PanelButton(page, "ToolButton55", "D", "Diary", 414);
  ToolButton58 = PanelButton(page, "ToolButton58", "WD", "Weekly Diary", 456);

  StarSignImage = Image(page, "StarSignImage", 6, 104, 272, 138);

  Panel3 = Panel(page, "Panel3", 284, 104, 244, 18);
  Shape32 = Panel(Panel3, "Shape32", 0, 0, 244, 18);
  Label487 = Label(Panel3, "Label487", QString(), 4, 1, 236, 16);

  // The month grid: weekday headings, six rows of seven day cells, week numbers.
  Shape5 = Panel(page, "Shape5", 284, 124, 244, 118);
  const char *headings[7] = {"Label81",  "Label251", "Label252", "Label253",
                             "Label254", "Label255", "Label256"};
  for (int c = 0; c < 7; ++c)
    WeekdayHeadings[c] = Label(page, headings[c], QString(), 286 + c * 30, 125, 28, 15);
  static const int cells[42] = {21,  84,  101, 104, 200, 201, 202, 210, 211, 212, 213,
                                214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224,
                                225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235,
                                236, 237, 238, 239, 240, 241, 242, 243, 244};
  for (int i = 0; i < 42; ++i) {
    const QByteArray name = "Label" + QByteArray::number(cells[i]);
    DayCellLabels[i] =
        Label(page, name.constData(), QString(), 286 + (i % 7) * 30, 141 + (i / 7) * 17, 28, 16);
    DayCellLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int r = 0; r < 6; ++r) {
    const QByteArray name = "Label" + QByteArray::number(245 + r);
    WeekNumberLabels[r] = Label(page, name.constData(), QString(), 498, 141 + r * 17, 28, 16);
  }

  // The lower panel: the moon-phase view, or the mini calendars, or the diaries.
  Panel19 = Panel(page, "Panel19", 6, 246, 522, 112);
  Panel17 = Panel(page, "Panel17", 285, 246, 243, 112);
  Panel17->hide();
  Panel50 = Panel(page, "Panel50", 6, 246, 272, 112);
  Panel50->hide();
  Panel51 = Panel(page, "Panel51", 284, 246, 244, 112);
  Panel51->hide();

  Shape6 = Panel(page, "Shape6", 0, 360, 528, 64);
  Label374 = Label(Shape6, "Label374", QString(), 6, 1, 516, 15);
  Label279 = Label(Shape6, "Label279", QString(), 6, 16, 516, 15);
  Label109 = Label(Shape6, "Label109", QString(), 6, 31, 516, 15);
  Label102 = Label(Shape6, "Label102", QString(), 6, 46, 516, 15);

  MonthSelector = new QMenu(this);
  MonthSelector->setObjectName(QStringLiteral("MonthSelector"));
  const char *items[12] = {"January1",   "February1", "March1",    "April1",
                           "May1",       "June1",     "July1",     "August1",
                           "September1", "October1",  "November1", "December1"};
  for (int m = 0; m < 12; ++m)
    MonthItems[m] = MenuItem(MonthSelector, items[m], QString());
}
