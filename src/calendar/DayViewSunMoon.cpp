// The day view's texts about the shown date: the two statistics lines under the
// grid, the sun line under the month picture with its countdown and twilight, the
// moon lines of the Calendar page and the Mini-View, and the small handlers around
// them (the "Calendar Stats" options, the clicks on the lines, the diary counter).
#include "app/AstroLibrary.h"
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "astronomy/AstroTexts.h"
#include "astronomy/MoonPage.h"
#include "astronomy/RealTimeTexts.h"
#include "astronomy/SunMoonTexts.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/CalendarPage.h"
#include "calendar/DateTexts.h"
#include "calendar/DayViewControls.h"
#include "calendar/DayViewTexts.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayPage.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"
#include "platform/KeyState.h"
#include "ui/BoxText.h"

#include <QDateEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Returns the clock text of an hour and minute, passing the 24-hour choice to ClockTimeText as 1
// or 0.
QString ClockText(int hour, int minute, bool use24Hour) {
  QString text;
  ClockTimeText(hour, minute, use24Hour ? 1 : 0, text);
  return text;
}

// Unlike the drawing helpers, this writes the text even when it is unchanged; a null label is
// skipped.
void SetLabel(QLabel *label, const QString &text) {
  if (label)
    label->setText(text);
}

} // namespace

// The date the statistics and the countdown are measured from: the day of `now` when counting from
// today, otherwise the date last taken from the Options page's picker.
QDate TForm1::StatsReferenceDate(const QDateTime &now) const {
  return StatsFromToday ? now.date() : StatsChosenDate;
}

// Fills both statistics lines from the day count between the reference date and the shown date.
// The summary takes its weekend figure from Counts[5], the Saturdays, and adds the days left in
// the year: 1 March 2024 is day 61 of a leap year, which leaves 305.
void TForm1::ShowDateStatistics(const QDateTime &now) {
  const QDate r = StatsReferenceDate(now);
  int days = 0;
  AstroLibHandle().DateDifference(r.day(), r.month(), r.year(), ShownDay, ShownMonth, ShownYear,
                                  &days);
  const QDate shown(ShownYear, ShownMonth, ShownDay);
  // Monday is 0 here, as in the counts; an invalid shown date counts as Monday.
  const int weekday = shown.isValid() ? shown.dayOfWeek() - 1 : 0;
  const TDateStats stats =
      DateStatsText(days, weekday, r.day(), r.month(), r.year(), ShownDay, ShownMonth, ShownYear);
  const int dayOfYear = CalDayOfYear(ShownDay, ShownMonth, ShownYear);
  const int left = (CalIsLeapYear(ShownYear) ? 366 : 365) - dayOfYear;
  Calendar().ShowStatisticsLines(
      stats.Text, DateStatsSummaryText(days, stats.Counts[5], stats.Work, dayOfYear, left));
}

// Sets the sun line for the shown date and fills DayViewSun, which ShowMoonAndTwilightLines reads
// later in the same refresh, so this must run first.
void TForm1::ShowSunRiseAndSetLine(const QDateTime &now) {
  // The daylight-saving probe of the shown date and HomeUkFlag come with the Sun's
  // own call; the library is given today's weekday, not the shown date's.
  const int todayWeekday = now.date().dayOfWeek() - 1;
  const TSunTexts sun = SunRiseSetText(todayWeekday, ShownDay, ShownMonth, ShownYear, kSunTextFull);
  const TRiseSetResult &r = sun.Raw;
  TDayViewSun &s = DayViewSun;
  // Cleared first, so that no rise, set or azimuth of the date shown before survives into this
  // date's texts.
  s = TDayViewSun{};
  s.TakeEvents(r);
  s.Instants = sun.Instants;
  s.LibraryText = r.Text;

  // For Status 1 or 2 the line says the sun stays above or below the horizon, and the rise,
  // transit and set texts stay empty for the later steps.
  if (r.Status == 1 || r.Status == 2) {
    Calendar().ShowSunLine(SunConstantLine(r.Above));
    return;
  }
  s.RiseText = ClockText(r.RiseHour, r.RiseMinute, Settings().Use24HourClock());
  s.TransitText = ClockText(r.TransitHour, r.TransitMinute, Settings().Use24HourClock());
  s.SetText = ClockText(r.SetHour, r.SetMinute, Settings().Use24HourClock());
  // With the countdown on, the line changes here only when the shown date is the reference date;
  // on any other date it is left to the final sun line.
  if (SolarEventCountdown) {
    if (QDate(ShownYear, ShownMonth, ShownDay) == StatsReferenceDate(now)) {
      // Real time to each event, across a change of the clock between.
      const auto onClockNow = [&](int hour, int minute) -> THourMinute {
        // An invalid time from OnClockInForceAt leaves the library's own hour and minute.
        const QTime moved = OnClockInForceAt(now.date(), QTime(hour, minute), now);
        return moved.isValid() ? THourMinute{moved.hour(), moved.minute()}
                               : THourMinute{hour, minute};
      };
      Calendar().ShowSunLine(SolarCountdownText(
          onClockNow(r.RiseHour, r.RiseMinute), onClockNow(r.TransitHour, r.TransitMinute),
          onClockNow(r.SetHour, r.SetMinute), {now.time().hour(), now.time().minute()}, s.RiseText,
          s.TransitText, s.SetText));
    }
  } else {
    Calendar().ShowSunLine(SunCompassLine(s.RiseText, s.RiseAzimuth,
                                          CompassPointName(s.RiseAzimuth), s.SetText, s.SetAzimuth,
                                          CompassPointName(s.SetAzimuth)));
  }
}

// Shows the moon lines and the home's twilight, then replaces the sun line with the final one,
// reading the sun values that ShowSunRiseAndSetLine left in DayViewSun.
void TForm1::ShowMoonAndTwilightLines(const QDateTime &now) {
  const TDayViewSun &s = DayViewSun;
  const int todayWeekday = now.date().dayOfWeek() - 1;
  const TMoonTexts moon =
      MoonRiseSetText(todayWeekday, ShownDay, ShownMonth, ShownYear, Settings().Use24HourClock());
  // The Mini-View's sun and moon lines are written only in calendar mode 0.
  if (CalendarMode == 0) {
    MiniView().SetMoonLine(moon.Short);
    MiniView().SetSunLine(QStringLiteral("Rise: ") + s.RiseText + QStringLiteral(", Transit: ") +
                          s.TransitText + QStringLiteral(", Set: ") + s.SetText);
  }

  // The twilight of the shown date.
  double jd = 0;
  // The Julian day of the shown date, which DayLengthText needs together with the sun's
  // declination and hour angle to give the twilight length.
  AstroLibHandle().GregToJul(ShownMonth, ShownYear, &jd, ShownDay);
  QString lengthText;
  const double length = DayLengthText(s.Status, TwilightKind, HomeLocation.HomeLatitude,
                                      s.Declination, s.RiseHourAngle, jd, lengthText)
                            .TwilightLength;
  // Each end on the home's clock at its own instant.
  const TTwilightTimes twilight =
      TwilightTimesOnHomeClock(QDate(ShownYear, ShownMonth, ShownDay), s.Instants[0], s.Instants[2],
                               s.RiseHour + s.RiseMinute / 60.0, s.SetHour + s.SetMinute / 60.0,
                               length, Settings().Use24HourClock());
  // The home's twilight goes to slot 0 of the locations' twilight table (the
  // favourites use 1..8), where the location highlighting finds it.
  if (twilight.StartValid)
    LocationSunFractions.TwilightStart[0] = twilight.StartFraction;
  // An end that is not valid leaves the slot's previous value in place.
  if (twilight.EndValid)
    LocationSunFractions.TwilightEnd[0] = twilight.EndFraction;

  // The final sun line, unless the countdown of today stays.
  const bool referenceDay =
      QDate(ShownYear, ShownMonth, ShownDay) == StatsReferenceDate(now) && ShowingToday;
  // The countdown stays only when the shown date is the reference date and ShowingToday holds;
  // otherwise the held key picks the form of the line.
  if (!referenceDay) {
    TSunLineKey key = TSunLineKey::None;
    // Shift is tested before Ctrl and Ctrl before Alt, so with several keys held the first of
    // these wins.
    if (IsShiftDown())
      key = TSunLineKey::Shift;
    else if (IsCtrlDown())
      key = TSunLineKey::Ctrl;
    else if (IsAltDown())
      key = TSunLineKey::Alt;
    const QString compass =
        SunCompassLine(s.RiseText, s.RiseAzimuth, CompassPointName(s.RiseAzimuth), s.SetText,
                       s.SetAzimuth, CompassPointName(s.SetAzimuth));
    Calendar().ShowSunLine(FinalSunLineText(key, s.RiseText, s.TransitText, s.SetText, compass,
                                            s.LibraryText, DayViewTwilightText(twilight)));
  }
  // The moon line is written on every refresh, whichever sun line stays.
  Calendar().ShowMoonLine(moon.Medium);
}

// Either statistics line runs the same handler, for any mouse button.
void TCalendarPage::Label109MouseDown(Qt::MouseButton) {
  Form.OnThisDay().SpeedButton81Click();
}
void TCalendarPage::Label102MouseDown(Qt::MouseButton) {
  Form.OnThisDay().SpeedButton81Click();
}

// A left click puts the Moon page's banner text on the moon line when there is one; any other
// button switches the page control to tab 3.
void TCalendarPage::Label487MouseDown(Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    if (const std::optional<QString> banner = Form.Moon().MoonPageBannerText())
      SetLabel(Label3, *banner);
  } else if (Form.PageControl1) {
    Form.PageControl1->setCurrentIndex(3);
  }
}

void TOptionsPage::DateTimePicker2Change() {
  Form.StatsChosenDate = DateTimePicker2->date();
}

void TOptionsPage::CurrentdateButton1Click() {
  Form.StatsFromToday = true;
  DateTimePicker2->setEnabled(false);
}

void TOptionsPage::CurrentDateButton2Click() {
  // The picker's date is copied at once, so the chosen date is in force without waiting for the
  // picker to change.
  Form.StatsFromToday = false;
  DateTimePicker2->setEnabled(true);
  Form.StatsChosenDate = DateTimePicker2->date();
}

// Replaces the counter label's text with the diary title and the box's character count out of 255;
// both labels must exist.
void TCalendarPage::ShowDiaryLengthCounter(const QString &boxText) {
  if (Label347 && TextDiary)
    Label347->setText(DiaryLengthCounterText(TextDiary->text(), boxText));
}

void TCalendarPage::Memo4Change() {
  if (Memo4)
    ShowDiaryLengthCounter(BoxText(Memo4));
}

void TCalendarPage::TransMemo2Change() {
  if (TransMemo2)
    ShowDiaryLengthCounter(BoxText(TransMemo2));
}

void TCalendarPage::ShowStatisticsLines(const QString &counts, const QString &summary) {
  SetLabel(Label109, counts);
  SetLabel(Label102, summary);
}

void TCalendarPage::ShowMoonLine(const QString &text) {
  SetLabel(Label3, text);
}

void TForm1::ConnectDayViewTexts() {
  Options().ConnectStatsDateControls();
  Calendar().ConnectDayViewTexts();
}

void TOptionsPage::ConnectStatsDateControls() {
  // The picker starts disabled when counting from today, matching what the two buttons' handlers
  // keep afterwards.
  DateTimePicker2->setEnabled(!Form.StatsFromToday);
  ConnectGuarded(DateTimePicker2, &QDateEdit::dateChanged, &Form,
                 [this] { DateTimePicker2Change(); });
  // Checking a button from code (the start-up's settings) runs its handler too.
  ConnectGuarded(CurrentdateButton1, &QRadioButton::toggled, &Form, [this](bool on) {
    if (on)
      CurrentdateButton1Click();
  });
  ConnectGuarded(CurrentDateButton2, &QRadioButton::toggled, &Form, [this](bool on) {
    if (on)
      CurrentDateButton2Click();
  });
}

void TCalendarPage::ConnectDayViewTexts() {
  new TMouseDownFilter(Label109, [this](QMouseEvent *e) {
    Label109MouseDown(e->button());
    return true;
  });
  new TMouseDownFilter(Label102, [this](QMouseEvent *e) {
    Label102MouseDown(e->button());
    return true;
  });
  new TMouseDownFilter(Label487, [this](QMouseEvent *e) {
    Label487MouseDown(e->button());
    return true;
  });
  if (Memo4)
    ConnectGuarded(Memo4, &QPlainTextEdit::textChanged, &Form, [this] { Memo4Change(); });
  if (TransMemo2)
    ConnectGuarded(TransMemo2, &QPlainTextEdit::textChanged, &Form, [this] { TransMemo2Change(); });
}
