// The main timer's tick: the program's heartbeat. Every second it reads the PC
// clock, keeps the clock texts current, notices a jump of the clock and a change
// of date, sounds the hourly chime, keeps the tray picture by time of day and
// rings the alarms; once a minute (or when ForceRefresh asks) it renews the
// costlier texts and the world clocks.
#include "app/AboutPage.h"
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "astronomy/PlanetsPage.h"
#include "astronomy/moon.h"
#include "calendar/CalendarPage.h"
#include "globe/SundialPage.h"
#include "organiser/AlarmClockGroup.h"
#include "organiser/EventsPage.h"
#include "platform/NetworkWait.h"

#include "app/AstroLibrary.h"
#include "app/MainTimerLogic.h"
#include "app/TrayPictures.h"
#include "app/WindowPlacement.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/DateTexts.h"
#include "calendar/DaylightSaving.h"
#include "calendar/FormatDateTime.h"
#include "calendar/MiniViewPage.h"
#include "organiser/AlarmClock.h"
#include "organiser/Chime.h"
#include "organiser/DiaryFiles.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/OSVersion.h"
#include "platform/Screen.h"
#include "tools/SystemServices.h"
#include "tools/ToolMenus.h"
#include "ui/components/fxLabel.h"
#include "worldtime/HomeLocation.h"

#include <QDateEdit>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {
// Counts a tick, or a tick's alarm step, for as long as it runs.
class TCounted {
public:
  explicit TCounted(int &count) : Count(count) { ++Count; }
  ~TCounted() { --Count; }
  TCounted(const TCounted &) = delete;
  TCounted &operator=(const TCounted &) = delete;

private:
  int &Count;
};

// The program's short title, at the head of the caption clock.
const char kShortTitle[] = "Veltrano";
} // namespace

void TForm1::ConnectMainTimer() {
  // Queued: a timer does not fire again while its own signal is still being
  // delivered, so a tick called straight from it would stop the clock for as long
  // as an alarm's box waits. Queued, the timer is free at once and the ticks go
  // on inside the box's message loop.
  ConnectGuarded(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer, Qt::QueuedConnection);
  ConnectGuarded(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
  Options().AlarmClock().ConnectAlarmControls();
}

void TForm1::Timer2Timer() {}

void TForm1::Timer1Timer() {
  // The tick goes on through every wait for a download or a time query, whoever
  // started it, so the clocks, chimes and alarms keep their time; inside one it
  // starts no download, query or box but an alarm's own (the online tasks and
  // the calendar's move to today wait for the wait's end).
  if (ShuttingDown || TicksRunning > TicksWaitingAtAlarms)
    return;
  TCounted running(TicksRunning);
  // What the start left for after the first frame comes before the next tick's
  // own work; the creation's own tick leaves it waiting.
  if (!StartingUp)
    RunFirstFrameWork();

  // Screen and menus.
  const TScreenMetrics screen = PrimaryScreenMetrics();
  ScreenWidth = screen.Geometry.width();
  ScreenHeight = screen.Geometry.height();
  int edge = -1;
  TRect taskbar{};
  const bool found = GetTaskbarEdge(edge, taskbar);
  TaskbarOffset = TaskbarOffsetFor(found, edge, ScreenHeight);
  ToolMenus().ApplyToolMenuVisibility(ToolMenuVisibility(ScreenHeight, OSVersionCode()));

  // The library's entries are looked up by name at each call (AstroLibrary.h).
  // Dates.
  if (const QDate shown = Calendar().PickerDate(); shown.isValid()) {
    ShownYear = shown.year();
    ShownMonth = shown.month();
    ShownDay = shown.day();
  }
  const QDateTime reading = HomeNow();
  const QDate today = reading.date();
  const QTime time = reading.time();
  const TDateTime now = QDateTimeToDateTime(reading);
  Tick.Hour = time.hour();
  Tick.Minute = time.minute();
  Tick.Second = time.second();
  Tick.MSec = time.msec();
  TodayYear = quint16(today.year());
  TodayMonth = quint16(today.month());
  TodayDay = quint16(today.day());
  const qint64 nowSecond = WallClockSecond(reading);
  // Before the first tick the clock is taken to have read one second earlier.
  const qint64 previousSecond = PreviousTickSecond < 0 ? nowSecond - 1 : PreviousTickSecond;

  // Clock jump (midnight included) and date change.
  int startYear = 0, startMonth = 0, startDay = 0, startHour = 0, startMinute = 0, startSecond = 0,
      startMSec = 0;
  DecodeDateTime(StartTime, startYear, startMonth, startDay, startHour, startMinute, startSecond,
                 startMSec);
  const bool jumped = ClockJumped(startHour, startMinute, Tick.Hour, Tick.Minute);
  const bool newDay = QDate(startYear, startMonth, startDay) != today;
  if (jumped)
    GridRebuildPending = true;
  if (jumped || newDay)
    Sundial().RedrawGlobe();
  if (newDay) {
    RefreshHomeZoneMatch();
    ReevaluateFavouriteDaylightAt(FavouriteTable, HomeLocation.DaylightType, reading.toUTC());
    const int home = HomeLocation.MemLocation;
    if (home >= 1 && home <= FavouriteCount) {
      const bool inEffect = FavouriteTable.Entry(home).InEffect;
      Home().Update([inEffect](THomeLocation &h) { h.HomeDstActive = inEffect; });
    }
  }
  if (jumped || newDay) {
    TodayViewPending = true;
    NewDayPending = NewDayPending || newDay;
    // Unsaved diary text is asked about before the calendar moves to today. The
    // question waits until this tick is over, so that the clocks go on while it is
    // open and an alarm due meanwhile rings after it; the day's change follows the
    // answer.
    if (!Calendar().DiaryHasUnsavedEdits())
      ShowTodayAfterClockChange();
  }

  // Scheduled online tasks (they act on second 45): they run after the tick,
  // from the event loop. A tick that runs inside an open box's message loop
  // opens no box or query of its own over it.
  if (OpenBoxCount() == 0)
    OnlineTasksTick();

  // Home daylight saving: the home clock's own offset at this instant. The home's
  // caption tells it too, so it changes with the clock, not at the next start.
  {
    const bool active = HomeSummerTimeNow();
    const QString caption =
        HomeLocation.HomeLocationZoneText.isEmpty()
            ? HomeLocation.HomeLocationText
            : LeftCharacters(CaptionWithDaylight(HomeLocation.HomeLocationZoneText, active),
                             kShortTextCapacity);
    const bool captionChanged = caption != HomeLocation.HomeLocationText;
    Home().Update([active, &caption](THomeLocation &h) {
      h.HomeDstActive = active;
      h.HomeLocationText = caption;
    });
    if (captionChanged) {
      Astronomy().SetLineCaption(TAstronomyPage::TLine::HomeCaption, caption);
      Moon().ShowHomeCaption(caption);
      Planets().ShowHomeCaption(caption);
    }
    ShowDaylightSavingClocks(HomeLocation.HomeDstActive);
  }

  // Clock texts.
  const TClockPatterns &patterns = ClockPatterns(Settings().Use24HourClock());
  Tick.LongNowText = FormatDateTime(patterns.LongNow, now);
  Tick.MinuteNowText = FormatDateTime(patterns.MinuteNow, now);
  Calendar().ShowClockLine(Tick.LongNowText);
  Options().ShowSampleDateLine(FormatDateTime(QString::fromLatin1(kOptionsDatePattern), now));
  Sundial().ShowClock(FormatDateTime(patterns.Sundial, now), Tick.LongNowText);

  // System line.
  Tick.EachMinute = MinuteWorkDue(ForceRefresh, previousSecond, nowSecond);
  if (Tick.EachMinute) {
    const QString line = SystemLineText(OSVersionName(OSVersionCode()), IsWow64(), UptimeText());
    // An About page still to be made shows the last minute's line when it is.
    About().ShowSystemLine(line);
  }

  // Day of the year.
  const int doy = CalDayOfYear(TodayDay, TodayMonth, TodayYear);
  const bool leap = CalIsLeapYear(TodayYear);
  Calendar().ShowLeapYearSign(leap);
  MiniView().SetClockLine(FormatDateTime(patterns.MiniView, now) +
                          DayCountText(doy, (leap ? 366 : 365) - doy));

  // Julian date.
  double jd = 0;
  AstroLibHandle().GregToJul(TodayMonth, TodayYear, &jd,
                             TodayDay +
                                 (Tick.Hour + Tick.Minute / 60.0 + Tick.Second / 3600.0) / 24.0);
  Tick.NowJD = jd;
  // The library takes the home's zone off the clock's Julian day itself; the
  // Julian day shown is that of the instant, counted in universal time.
  Tick.UtcNow = QDateTimeToDateTime(reading.toUTC().addMSecs(-Tick.MSec));
  Tick.UtcJD = Tick.UtcNow + double(JDOffset);
  if (Tick.EachMinute)
    ShowJulianDateLine(JulianDateText(Tick.UtcJD));

  // Today's weekday, 0 Monday.
  Tick.Weekday = today.dayOfWeek() - 1;

  // The hourly chime.
  if (ChimeDue(previousSecond, nowSecond))
    Options().AlarmClock().ChimeHour(nowSecond);

  // Globe redraw: the first tick, then every 40th.
  if (--GlobeRedrawCountdown <= 0) {
    GlobeRedrawCountdown = 40;
    Sundial().RedrawGlobe();
  }

  // Sun texts, first run.
  RealTimeSunMoonStepsAToC();

  // Screen-saver mirror.
  if (Tick.EachMinute) {
    const TScreenSaverMirror mirror = MirrorScreenSaver(
        ScreenSaverActive(), ToolMenus().PreventScreenSaverMarked(), ScreenSaverOn);
    ScreenSaverOn = mirror.ScreenSaverOn;
    if (mirror.Marked != ToolMenus().PreventScreenSaverMarked())
      ToolMenus().MarkPreventScreenSaver(mirror.Marked);
  }

  // Sun and moon texts, the pages' minute clocks and the world clocks.
  RealTimeSunMoonStepsDToF();
  if (Tick.EachMinute) {
    Events().ShowClockLine(Tick.MinuteNowText);
    Moon().ShowClockLine(Tick.MinuteNowText);
    AfterFirstFrame({LocationPage, SunDialPage, ClockFacesPage}, [this] {
      // Each place's summer hour at this instant, by its own rule and hour.
      ReevaluateFavouriteDaylightAt(FavouriteTable, HomeLocation.DaylightType, HomeNow().toUTC());
      UpdateWorldLocations();
      UpdateWorldClocks();
    });
  }
  RealTimeSunMoonStepsGToN();

  // Tray picture.
  const double dayFraction = (Tick.Hour + Tick.Minute / 60.0) / 24.0;
  TrayDayPhase = ::TrayDayPhase(
      dayFraction, {SunriseFraction, SunsetFraction, TwilightStartFraction, TwilightEndFraction});
  const QString iconName = ::TrayIconName(TrayDayPhase, ScreenSaverOn, NightDayIcon);
  ForceRefresh = false;
  const QString tip = windowTitle().left(63);
  if (iconName != TrayIconName || tip != TrayTip) {
    const QIcon picture = TrayPicture(iconName);
    if (iconName != TrayIconName)
      setWindowIcon(picture);
    TrayIconName = iconName;
    ModifyMainTrayIcon(picture, tip);
  }

  // The moment of this tick, for the next one.
  StartTime = now;
  PreviousTickSecond = nowSecond;

  // Alarms. Ticks that come while a box waits run in full but ring nothing over
  // it: the first tick after the box rings what fell due meanwhile.
  if (OpenBoxCount() == 0) {
    const qint64 from =
        AlarmsTestedSecond < 0 ? previousSecond : std::min(AlarmsTestedSecond, previousSecond);
    AlarmsTestedSecond = nowSecond;
    TCounted waiting(TicksWaitingAtAlarms);
    Options().AlarmClock().TestAlarms(from, nowSecond);
  }

  // The calendar's move to today that waits for its question.
  if (TodayViewPending)
    QTimer::singleShot(0, this, GuardSlot([this] { ShowTodayWhenFree(); }));

  // Caption clock, with the clock read again after any alarm box.
  if (CaptionClock) {
    const TDateTime after = QDateTimeToDateTime(HomeNow());
    setWindowTitle(
        CaptionClockText(QString::fromLatin1(kShortTitle),
                         FormatDateTime(QString::fromLatin1(kCaptionClockPattern), after),
                         AvailablePhysicalMemoryMB()));
  }
}

void TForm1::ShowTodayWhenFree() {
  // Never inside a tick, over an open box or inside a download's or a time
  // query's wait (its diary question is a box): the next tick asks again.
  if (TicksRunning == 0 && OpenBoxCount() == 0 && !NetworkWaitRunning() && !ShuttingDown)
    ShowTodayAfterClockChange();
}

void TForm1::ShowTodayAfterClockChange() {
  if (!TodayViewPending)
    return;
  const bool newDay = NewDayPending;
  TodayViewPending = NewDayPending = false;
  // Unsaved diary text that the move to today would take off the screen is asked
  // about while the calendar and the diary still show its day; the calendar moves
  // after Yes or No, once. Cancel keeps the day on show with its text, as a date
  // the user picked would stay.
  const bool moves = CalendarMode != 0 || Calendar().DiaryShownDate() == HomeToday() ||
                     Calendar().ConfirmDiaryChanges();
  // A new day in a year the diary does not cover leaves the daily diary.
  if (moves && newDay && !IsDiaryYear(TodayYear) && Calendar().DailyDiaryShown())
    Calendar().ShowMoonPhasesView();
  if (moves)
    Calendar().RightButtonCal(TCalendarPage::TTodayBy::Clock);
  ForceRefresh = true;
  if (!newDay)
    return;
  if (EventsSortByName)
    SortByNameButtonClick();
  else
    SortByDateButtonClick();
  EventDisplay2(ForceRefresh, false, true, true);
}

void TForm1::ShowDaylightSavingClocks(bool shown) {
  Calendar().ShowDaylightSavingClock(shown);
  MiniView().ShowDaylightSavingClock(shown);
}

void TOptionsPage::ShowSampleDateLine(const QString &text) {
  SetChangedCaption(Label70, text);
}

QIcon TForm1::TrayPicture(const QString &name) {
  auto found = TrayPictures.constFind(name);
  if (found != TrayPictures.constEnd())
    return *found;
  QIcon picture;
  if (name == QLatin1String("NQZICON") && !ProgramTrayPicture.isNull())
    picture = ProgramTrayPicture; // the night picture is the program's own
  else
    picture = QIcon(QPixmap::fromImage(DrawTrayPicture(name)));
  TrayPictures.insert(name, picture);
  return picture;
}
