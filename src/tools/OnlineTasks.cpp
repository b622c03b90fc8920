// The scheduled online tasks of the main timer: on the second-45 ticks, the news
// file, the euro rates, the feeds and the clock synchronisation, and the newsletter
// when the news is newer than the last seen.
#include "app/HelpPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"

#include "platform/Connection.h"
#include "platform/OSVersion.h"
#include "platform/SettingsFile.h"
#include "platform/Tray.h"
#include "tools/NewsFile.h"
#include "tools/RssPage.h"
#include "worldtime/AtomicForm.h"

#include <QLabel>
#include <QTabWidget>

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

} // namespace

void TForm1::OnlineTasksTick() {
  if (Tick.Second != 45)
    return;
  // Served while a time query waits for its answer: the tasks' own query would
  // run inside it. The tick does not count, as one missed during a download.
  if (AtomicForm && AtomicForm->Client.Querying())
    return;
  // The first second-45 tick after the start is left to the start-up's own work.
  if (++NewsTickCount == 1)
    return;
  if (NewsCheckedOnce) {
    const bool setHour =
        Tick.Minute == 0 && (Tick.Hour == 10 || Tick.Hour == 15 || Tick.Hour == 20);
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
    WhenPageMade(
        *this, HelpPage,
        [this] {
          Help().Help526->setText(QStringLiteral(">> N.B. Firewall blocking Internet access or no "
                                                 "connection. Please investigate! <<"));
        },
        &Help().Help526);
    return;
  }

  if (!LastBackupText.isEmpty()) {
    const QString line = SupportQueryText.isEmpty()
                             ? QStringLiteral(">> ") + LastBackupText + QStringLiteral(" <<")
                             : QStringLiteral("E-Mail Support: ") + SupportQueryText +
                                   QStringLiteral("; ") + LastBackupText;
    WhenPageMade(
        *this, HelpPage, [this, line] { Help().Help526->setText(line); }, &Help().Help526);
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
                        ProgramFolder + QStringLiteral("news2008.rtf"), IsNewsletter))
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
