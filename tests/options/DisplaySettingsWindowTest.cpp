// The display choices in the real main window: the Options page's boxes change
// them through the settings model, the pages follow, and "Save Settings" keeps
// them for the next start.
#include "app/DisplaySettings.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "support/CalendarPageControls.h"
#include "support/OptionsPageControls.h"
#include "support/RecordingSound.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class DisplaySettingsWindow : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(NotTheFirstStart());
    ASSERT_NO_FATAL_FAILURE(Start());
  }

  void Start() {
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    Dialogs.Shown.clear();
    Dialogs.Unanswered = 0;
    Sent = 0;
    QObject::connect(&Form->Settings(), &TDisplaySettings::Changed, [this] { ++Sent; });
  }

  // One tick of the main timer at that time of the fixture's day.
  void TickAt(int h, int m, int s) {
    Clock.Set(QDateTime(Clock.Now().date(), QTime(h, m, s)));
    Form->Timer1Timer();
  }

  TRecordingSoundPlayer Sound;
  int Sent = 0;
};

TEST_F(DisplaySettingsWindow, TheClockBoxChangesTheSettingOnceAndTheCaptionClockFollows) {
  QCheckBox *box = OptionsControls::Hour24CheckBox(*Form);
  box->setChecked(false);
  Sent = 0;
  box->click();
  EXPECT_EQ(Sent, 1);
  EXPECT_TRUE(Form->Settings().Use24HourClock());
  TickAt(14, 2, 2);
  EXPECT_EQ(CalendarControls::Label489(*Form)->text(), "Saturday, 2 March 2024 at 14:02:02");

  box->click();
  EXPECT_EQ(Sent, 2);
  EXPECT_FALSE(Form->Settings().Use24HourClock());
  TickAt(14, 2, 3);
  EXPECT_EQ(CalendarControls::Label489(*Form)->text(), "Saturday, 2 March 2024 at 2:02:03 pm");

  // Writes of the value already held send nothing.
  box->setChecked(false);
  Form->Settings().SetUse24HourClock(false);
  EXPECT_EQ(Sent, 2);
}

TEST_F(DisplaySettingsWindow, TheWeekStartBoxChangesTheSettingOnceAndTheMonthGridFollows) {
  QCheckBox *box = OptionsControls::SunMonCheckBox(*Form);
  box->setChecked(false);
  Sent = 0;
  box->click();
  EXPECT_EQ(Sent, 1);
  EXPECT_TRUE(Form->Settings().WeekStartsSunday());
  EXPECT_EQ(CalendarControls::WeekdayHeadings(*Form)[0]->text(), "Su");
  // March 2024 begins on a Friday: the 1st is the sixth cell from Sunday.
  EXPECT_EQ(Form->DayGrid[5].DayText, "1");

  box->click();
  EXPECT_EQ(Sent, 2);
  EXPECT_FALSE(Form->Settings().WeekStartsSunday());
  EXPECT_EQ(CalendarControls::WeekdayHeadings(*Form)[0]->text(), "Mo");
  EXPECT_EQ(Form->DayGrid[4].DayText, "1");

  box->setChecked(false);
  Form->Settings().SetWeekStartsSunday(false);
  EXPECT_EQ(Sent, 2);

  // The right button on a heading turns the box too; the setting still changes
  // once.
  Form->Calendar().WeekdayHeadingMouseDown(3, Qt::RightButton);
  EXPECT_EQ(Sent, 3);
  EXPECT_TRUE(Form->Settings().WeekStartsSunday());
  EXPECT_TRUE(box->isChecked());
}

TEST_F(DisplaySettingsWindow, SavedChoicesComeBackAfterARestart) {
  const TDisplayChoices shipped = Form->Settings().Choices();
  OptionsControls::Hour24CheckBox(*Form)->click();
  OptionsControls::SunMonCheckBox(*Form)->click();
  OptionsControls::DMS_CheckBox(*Form)->click();
  OptionsControls::CheckBox10(*Form)->click();
  // The list acts on a choice by the user, as a pick of its entry.
  const int unit = shipped.DistanceUnit == 2 ? 3 : 2;
  OptionsControls::DistanceBox(*Form)->setCurrentIndex(unit);
  emit OptionsControls::DistanceBox(*Form)->activated(unit);
  EXPECT_EQ(Sent, 5);
  const TDisplayChoices chosen = Form->Settings().Choices();
  EXPECT_NE(chosen.Use24HourClock, shipped.Use24HourClock);
  EXPECT_NE(chosen.WeekStartsSunday, shipped.WeekStartsSunday);
  EXPECT_NE(chosen.ShowDegreesMinutes, shipped.ShowDegreesMinutes);
  EXPECT_NE(chosen.AutoCentre, shipped.AutoCentre);
  EXPECT_NE(chosen.DistanceUnit, shipped.DistanceUnit);

  Form->Options().BitBtnApplyClick();
  Form.reset();
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(Form->Settings().Choices(), chosen);
  EXPECT_EQ(OptionsControls::Hour24CheckBox(*Form)->isChecked(), chosen.Use24HourClock);
  EXPECT_EQ(OptionsControls::SunMonCheckBox(*Form)->isChecked(), chosen.WeekStartsSunday);
  EXPECT_EQ(OptionsControls::DistanceBox(*Form)->currentIndex(), chosen.DistanceUnit);
}

} // namespace
