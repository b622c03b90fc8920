#pragma once

// The real main window made and created on a fresh program folder (the shipped
// data/ with the built astronomy library), with a fixed clock, scripted message
// boxes and a process end that throws instead of ending. Tests then move the shown
// date the way the program does and read the Calendar page's controls.

#include "app/PagesF.h"
#include "calendar/DayViewControls.h"
#include "platform/Clock.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "support/CalendarPageControls.h"
#include "support/WindowFixture.h"

#include <memory>

class DayViewWindow : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // The tenth start: no start-count message or backup among what the tests see.
    ASSERT_NO_FATAL_FAILURE(NotTheFirstStart());
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
    Form->Settings().SetWeekStartsSunday(false);
  }

  // Sets the main date picker from code and runs the refresh, as every caller of
  // the refresh does.
  void Show(const QDate &date) {
    {
      const QSignalBlocker block(CalendarControls::DateTimePicker1(*Form));
      CalendarControls::DateTimePicker1(*Form)->setDate(date);
    }
    Form->DateTimePicker1Change();
  }

  // Puts the month up-down where the user's next arrow starts from.
  void SetMonthUpDown(int position) {
    const QSignalBlocker block(CalendarControls::UpDown10(*Form));
    CalendarControls::UpDown10(*Form)->setValue(position);
  }

  QDate Shown() const { return QDate(Form->ShownYear, Form->ShownMonth, Form->ShownDay); }

  // The Calendar page's cell 1..42 as drawn.
  QLabel *Cell(int n) const { return CalendarControls::DayCellLabels(*Form)[n - 1]; }

  static QColor ColourOf(QLabel *label) { return label->palette().color(QPalette::WindowText); }

  // A mouse press on a widget, as the user's press arrives.
  static void Press(QWidget *widget, Qt::MouseButton button, QPoint at = QPoint(3, 3)) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(widget->mapToGlobal(at)),
                      button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
  }
};

inline const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kSilver(192, 192, 192), kWhite(255, 255, 255),
    kNavy(0, 0, 128);
