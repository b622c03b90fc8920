// The Mini-View on the real main window: its day cells and steps move the main
// date, its Julian view shows the months of years 1 to 1752 with the reform, and a
// double click on a Calendar page day shows the Jewish date.
#include "app/OptionsPage.h"
#include "calendar/CalendarPage.h"
#include "dayview/DayViewFixture.h"

#include "calendar/JewishDateDialog.h"
#include "calendar/MiniViewPage.h"
#include "support/CalendarPageControls.h"
#include "support/MiniViewControls.h"
#include "support/OptionsPageControls.h"
#include "support/PageControls.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>

using namespace CalendarControls;
using namespace OptionsControls;

namespace {
class MiniViewWindow : public DayViewWindow {
protected:
  void SetUp() override {
    DayViewWindow::SetUp();
    Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
    Settle();
  }
  // The page's controls, by their names on the page.
  QDateEdit *DateTimePicker3() const {
    return PageControl<QDateEdit>(*Form, TForm1::QZOriginalPage, "DateTimePicker3");
  }
  QLabel *JulLabel() const {
    return PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "JulLabel");
  }
  QLineEdit *JulYearEdit2() const {
    return PageControl<QLineEdit>(*Form, TForm1::QZOriginalPage, "JulYearEdit2");
  }
  QLabel *Label446() const {
    return PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label446");
  }
  QLabel *Label448() const {
    return PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label448");
  }
  QFrame *Panel33() const { return PageControl<QFrame>(*Form, TForm1::QZOriginalPage, "Panel33"); }
  QFrame *Panel8() const { return PageControl<QFrame>(*Form, TForm1::QZOriginalPage, "Panel8"); }
  QToolButton *SpeedButton29() const {
    return PageControl<QToolButton>(*Form, TForm1::QZOriginalPage, "SpeedButton29");
  }
  QToolButton *SpeedButton30() const {
    return PageControl<QToolButton>(*Form, TForm1::QZOriginalPage, "SpeedButton30");
  }
  QToolButton *SpeedButton31() const {
    return PageControl<QToolButton>(*Form, TForm1::QZOriginalPage, "SpeedButton31");
  }
  QToolButton *SpeedButton32() const {
    return PageControl<QToolButton>(*Form, TForm1::QZOriginalPage, "SpeedButton32");
  }
  QToolButton *SpeedButton33() const {
    return PageControl<QToolButton>(*Form, TForm1::QZOriginalPage, "SpeedButton33");
  }
  QStringList Cells() const {
    QStringList days;
    for (int i = 0; i < 42; ++i)
      days << MiniViewCell(*Form, i)->text();
    return days;
  }
  void Julian(bool on) {
    JulianToggle(*Form)->setChecked(on);
    Form->MiniView().ToolButton9Click();
  }
};
} // namespace

TEST_F(MiniViewWindow, DayCellsAndStepsMoveTheMainDate) {
  Show(QDate(2024, 3, 2));
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  // Monday-first March 2024 starts on a Friday: cell 5 is the 1st, cell 18 the 14th.
  ASSERT_EQ(MiniViewCell(*Form, 17)->text(), "14");
  Press(MiniViewCell(*Form, 17), Qt::LeftButton);
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2024, 3, 14));
  EXPECT_EQ(Shown(), QDate(2024, 3, 14));
  SpeedButton33()->click(); // +Y
  EXPECT_EQ(Shown(), QDate(2025, 3, 14));
  Show(QDate(2024, 2, 29));
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  SpeedButton33()->click();
  EXPECT_EQ(Shown(), QDate(2025, 2, 28));
  EXPECT_EQ(Form->MiniView().PickedDate(), QDate(2025, 2, 28));
  SpeedButton31()->click(); // +D
  EXPECT_EQ(Shown(), QDate(2025, 3, 1));
}

// The picker's narrow box shows the longest date whole, in whatever font the
// desktop gives it (a smaller size where that font is wide).
TEST_F(MiniViewWindow, TheLongestDateFitsThePicker) {
  QDateEdit *picker = DateTimePicker3();
  picker->setDate(QDate(2026, 9, 28));
  QStyleOptionSpinBox option;
  option.initFrom(picker);
  option.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  const QRect field = picker->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      QStyle::SC_SpinBoxEditField, picker);
  EXPECT_LE(QFontMetrics(picker->font()).horizontalAdvance(picker->text()), field.width() - 4)
      << picker->text().toStdString();
}

TEST_F(MiniViewWindow, JulianViewShowsTheReformMonths) {
  CheckBox22(*Form)->setChecked(false);
  Form->Options().CheckBox22Click();
  Julian(true);
  EXPECT_EQ(Form->CalendarMode, 1);
  EXPECT_FALSE(SpeedButton30()->isEnabled());
  EXPECT_TRUE(DateTimePicker3()->isHidden());
  EXPECT_FALSE(Panel33()->isHidden());
  EXPECT_EQ(JulLabel()->text(), "October");
  EXPECT_EQ(JulYearEdit2()->text(), "1582");
  EXPECT_EQ(Label446()->text(), "Gregorian Calendar starts 15th Oct 1582 AD");
  EXPECT_EQ(Label448()->text(), "Click on any date to view the rise/set times!");
  // Monday-first October 1582: Monday 1 .. Thursday 4, then Friday 15.
  const QStringList cells = Cells();
  EXPECT_EQ(cells.mid(0, 7), QStringList({"1", "2", "3", "4", "15", "16", "17"}));
  EXPECT_EQ(Form->MiniView().JulianCells()[4].DayText, "15");

  // The steps: December 1582 + M is January 1583.
  Form->MiniViewMonth = 12;
  SpeedButton32()->click();
  EXPECT_EQ(Form->MiniViewMonth, 1);
  EXPECT_EQ(Form->MiniViewYear, 1583);
  EXPECT_EQ(JulYearEdit2()->text(), "1583");

  // The 1752 reform: September 1752 goes from Wednesday 2 to Thursday 14.
  CheckBox22(*Form)->setChecked(true);
  Form->Options().CheckBox22Click();
  Press(Panel8(), Qt::RightButton, QPoint(250, 140));
  EXPECT_EQ(Form->MiniViewMonth, 9);
  EXPECT_EQ(Form->MiniViewYear, 1752);
  EXPECT_EQ(Label446()->text(), "Gregorian Calendar starts 14th Sep 1752 AD");
  EXPECT_EQ(Cells().mid(0, 7), QStringList({"31", "1", "2", "14", "15", "16", "17"}));
  Form->MiniViewMonth = 12;
  SpeedButton32()->click();
  EXPECT_EQ(Form->MiniViewMonth, 12);
  EXPECT_EQ(Form->MiniViewYear, 1752);

  // Typed years are drawn one keystroke at a time; a year out of range is drawn
  // corrected at once.
  JulYearEdit2()->clear();
  for (const char *typed : {"1", "16", "160", "1600"}) {
    JulYearEdit2()->setText(typed);
    EXPECT_EQ(Form->MiniViewYear, QString(typed).toInt());
  }
  JulYearEdit2()->setText("4000");
  EXPECT_EQ(Form->MiniViewYear, 1752);
  // December 1752 drawn at once: Friday 1 December in the fifth Monday-first column.
  EXPECT_EQ(JulLabel()->text(), "December");
  EXPECT_EQ(Form->MiniView().JulianCells()[4].DayText, "1");

  // A day click selects the cell and shows its sun; a silver cell does nothing.
  Form->MiniViewMonth = 1;
  Form->MiniViewYear = 1;
  SpeedButton29()->click(); // -M holds January of year 1
  EXPECT_EQ(Form->MiniViewMonth, 1);
  EXPECT_EQ(Form->MiniViewYear, 1);
  int firstDay = 0;
  while (Form->MiniView().JulianCells()[static_cast<std::size_t>(firstDay)].TextColour == 0xC0C0C0)
    ++firstDay;
  Press(MiniViewCell(*Form, firstDay), Qt::LeftButton);
  EXPECT_EQ(Form->MiniView().SelectedCell(), firstDay + 1);
  EXPECT_EQ(ColourOf(MiniViewCell(*Form, firstDay)), kWhite);
  EXPECT_NE(Label448()->text(), "Click on any date to view the rise/set times!");

  // Leaving the page ends the Julian view.
  Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
  Form->MiniView().ClearJulianCalendar();
  EXPECT_EQ(Form->CalendarMode, 0);
  EXPECT_FALSE(JulianToggle(*Form)->isChecked());
  EXPECT_TRUE(SpeedButton30()->isEnabled());
}

TEST_F(MiniViewWindow, JewishDatesOfTheDoubleClick) {
  const struct {
    QDate Date;
    const char *Pieces;
  } rows[] = {
      // 1 Tishri 5785; Adar I and Adar II of the leap year 5784.
      {QDate(2024, 10, 3), "Day: 1\rMonth: Tishri\rYear: 5785"},
      {QDate(2024, 2, 20), "Day: 11\rMonth: Adar\rYear: 5784"},
      {QDate(2024, 3, 21), "Day: 11\rMonth: Adar 2\rYear: 5784"},
  };
  for (const auto &r : rows) {
    const QString text = JewishConversionText(r.Date.year(), r.Date.month(), r.Date.day());
    EXPECT_TRUE(text.contains(QString::fromLatin1(r.Pieces))) << text.toStdString();
  }
  const QString first = JewishConversionText(2024, 1, 1);
  EXPECT_TRUE(
      first.startsWith("Christian to Jewish Calendar Conversion.\r\rMonday, 1 January 2024\r\r"));
  EXPECT_TRUE(first.contains("Roman Year: MMXXIV\r\rDays Gone: 1, Days Left: 365\rStar Sign: "));

  // A double click on a Calendar page day shows it, also with the other program's
  // option stored.
  Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
  Show(QDate(2024, 3, 21));
  Form->OutlookCalendarAccess = true;
  Dialogs.Shown.clear();
  QLabel *cell = DayCellLabels(*Form)[24]; // Thursday 21 March 2024, Monday first
  ASSERT_EQ(cell->text(), "21");
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(3, 3),
                    QPointF(cell->mapToGlobal(QPoint(3, 3))), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(cell, &twice);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Information);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("Month: Adar 2"));
}
