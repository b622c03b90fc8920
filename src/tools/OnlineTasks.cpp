// The scheduled online tasks of the main timer: on the second-45 ticks, the news
// file, the euro rates, the feeds and the clock synchronisation, and the newsletter
// when the news is newer than the last seen.
#include "app/GuardedSlot.h"
#include "app/HelpPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"

#include "platform/Connection.h"
#include "platform/Dialogs.h"
#include "platform/NetworkWait.h"
#include "platform/OSVersion.h"
#include "platform/SettingsFile.h"
#include "platform/Tray.h"
#include "tools/NewsFile.h"
#include "tools/RssPage.h"
#include "worldtime/AtomicForm.h"

#include <QLabel>
#include <QTabWidget>
#include <QTimer>

namespace {

// Online counts only through a connection of one of the three usable kinds; a
// busy modem is as good as none.
bool UsableConnection() {
  for (const char *wanted : {"Modem", "LAN", "Proxy"}) {
    QString kind;
    if (InternetConnectionType(kind) && kind == QLatin1String(wanted))
      return true;
  }
  return false;
}

// The second-45 moment (seconds of the day) that the ticks reached since the
// one at `previous`: the tick's own second, or one the ticks passed over (a long
// box or a busy machine can hold them back); -1 for none.
// After a long pause or a clock set back, only the tick's own second counts.
int PassedSecond45(int previous, int now) {
  const int own = now % 60 == 45 ? now : -1;
  if (previous < 0)
    return own;
  const int gap = (now - previous + 86400) % 86400;
  if (gap == 0)
    return -1;
  if (gap > 120)
    return own;
  int moment = now - (now % 60 + 15) % 60; // the latest second 45 up to now
  if (moment < 0)
    moment += 86400;
  const int since = (moment - previous + 86400) % 86400;
  return since >= 1 && since <= gap ? moment : -1;
}

// Whether a second-45 moment is one of the clock synchronisation's own runs.
bool SetHourMoment(int moment) {
  const int hour = moment / 3600;
  return moment / 60 % 60 == 0 && (hour == 10 || hour == 15 || hour == 20);
}

} // namespace

void TForm1::OnlineTasksTick() {
  const int now = Tick.Hour * 3600 + Tick.Minute * 60 + Tick.Second;
  const int moment = PassedSecond45(OnlineTickSecond, now);
  OnlineTickSecond = now;
  // A run that fell due inside a wait runs once it ends, once: the first moment
  // due is kept, unless a later one is a synchronisation's own, which the first
  // may not run (once the news was checked, only those do).
  if (moment >= 0 && moment != OnlineTasksCounted &&
      (OnlineTasksDue < 0 || (SetHourMoment(moment) && !SetHourMoment(OnlineTasksDue))))
    OnlineTasksDue = moment;
  if (OnlineTasksDue < 0 || OnlineTasksRunning)
    return;
  // Their downloads and the clock's setting wait for answers: outside the tick,
  // the ticks, chimes and alarms go on meanwhile.
  QTimer::singleShot(0, this, GuardSlot([this] { RunOnlineTasksWhenFree(); }));
}

void TForm1::RunOnlineTasksWhenFree() {
  if (ShuttingDown || OnlineTasksRunning || OnlineTasksDue < 0 || TicksRunning > 0 ||
      OpenBoxCount() > 0)
    return;
  // While another download or time query waits (the user's own, or the time
  // service's password prompt) the tasks' own would run inside it: they wait for
  // its end, and run after the first tick after.
  if (NetworkWaitRunning())
    return;
  const int due = OnlineTasksDue;
  OnlineTasksDue = -1;
  OnlineTasksCounted = due;
  OnlineTasksRunning = true;
  const struct TRunEnd {
    bool &Running;
    ~TRunEnd() { Running = false; }
  } runEnd{OnlineTasksRunning};
  RunOnlineTasks(due / 3600, due / 60 % 60);
}

void TForm1::RunOnlineTasks(int hour, int minute) {
  // The first second-45 tick after the start is left to the start-up's own work.
  if (++NewsTickCount == 1)
    return;
  if (NewsCheckedOnce) {
    const bool setHour = SetHourMoment(hour * 3600 + minute * 60 + 45);
    if (!(ClockSyncEnabled && setHour))
      return;
  }
  if (!UsableConnection())
    return;
  NewsCheckedOnce = true;

  const QString newsPath = ProgramFolder + QStringLiteral("news2008.ini");
  const QString server = NewsServerAddress();
  // With no news server configured there is nothing to fetch: the tasks go on
  // with the news file on disk.
  if (!server.isEmpty() &&
      !FetchCheckedFile(server + QStringLiteral("/news2008.ini"), newsPath, IsNewsFile)) {
    Help().ReplaceStatusLine(QStringLiteral(">> N.B. Firewall blocking Internet access or no "
                                            "connection. Please investigate! <<"));
    return;
  }

  if (!LastBackupText.isEmpty()) {
    const QString line = SupportQueryText.isEmpty()
                             ? QStringLiteral(">> ") + LastBackupText + QStringLiteral(" <<")
                             : QStringLiteral("E-Mail Support: ") + SupportQueryText +
                                   QStringLiteral("; ") + LastBackupText;
    Help().ReplaceStatusLine(line);
  }
  DownloadEuroRates();
  if (!RssLoaded) {
    Rss().SetQuiet(true);
    Rss().BitBtn18Click();
    Rss().SetQuiet(false);
  }
  const TNewsFacts facts = ReadNewsFacts(TSettingsFile(newsPath));
  NewsletterOnly = facts.NewsletterOnly();

  AtomicSyncDone = false;
  SynchroniseThroughAtomicForm();
  AtomicSyncDone = true;

  const TSettingsFile seen(ProgramFolder + QStringLiteral("OldNews8.INI"));
  // Written under its shipped name, so a missing file comes back as it was.
  TSettingsFile seenOut(ProgramFolder + QStringLiteral("OLDNEWS8.INI"));
  if (!NewsIsLater(facts.Date, ReadNewsDate(seen, QStringLiteral("Updates"))))
    return;
  // A seen-news file that cannot be written would announce the same news every
  // run; the news is still shown this once.
  WriteNewsDate(seenOut, QStringLiteral("Updates"), facts.Date);
  if (server.isEmpty() ||
      !FetchCheckedFile(server + QStringLiteral("/news2008.rtf"),
                        ProgramFolder + QStringLiteral("news2008.rtf"), IsWholeNewsletter))
    return;
  if (!ShowNewsletter())
    return;
  if (!AutoDetectNews)
    return;
  if (OSVersionCode() >= 5 && CurrentTray().Available()) {
    ShowNewsIcon();
    ShowNewsBalloon(QString::number(facts.Date.Day), QString::number(facts.Date.Month),
                    QString::number(facts.Date.Year), facts.Version);
  } else {
    // No tray to show the note in: the Help page with the newsletter comes to the
    // front without taking the focus, moving or resizing the window.
    PageControl1->setCurrentIndex(HelpPage);
    if (isMinimized())
      showNormal();
    raise();
  }
}
