// The parts of the day-view refresh that other Parts of the day view supply. Each
// body here is the least that keeps the refresh whole until its owner fills it in
// its own page file (and removes it from here): the statistics lines, the sun and
// moon lines with the twilight (now in DayViewSunMoon.cpp), the diary panel (now in
// DayViewDiary.cpp), and the Mini-View's picker.
#include "app/PagesF.h"
#include "calendar/DayViewDrawing.h"

#include <QPlainTextEdit>
#include <QToolButton>

void TForm1::DateTimePicker3Change() {
  DayViewDrawing::SetQuietly(DateTimePicker1, DateTimePicker3->date());
  DateTimePicker1Change();
  DateTimePicker3->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
}

// The daily diary view, shown for the diary years 2000 to 2012.
void TForm1::ToolButton55Click() {
  if (!ToolButton55->isChecked() || ShownYear < 2000 || ShownYear > 2012)
    return;
  CalendarPanelMode = 3;
  DayViewDrawing::SetQuietly(MiniCalendarBox, 3);
  DateTimePicker1Change();
  Panel17->hide();
  Panel19->show();
  Panel30->show();
  TransMemo2->show();
}

// The weekly diary view, shown for the diary years 2000 to 2012.
void TForm1::ToolButton58Click() {
  if (!ToolButton58->isChecked())
    return;
  if (ShownYear < 2000 || ShownYear > 2012) {
    Panel50->hide();
    Panel51->hide();
  } else {
    CalendarPanelMode = 4;
    DayViewDrawing::SetQuietly(MiniCalendarBox, 4);
    Panel50->show();
    Panel51->show();
    DateTimePicker1Change();
  }
  Panel30->hide();
}
