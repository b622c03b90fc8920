// The Help page's news button and the newsletter it shows: the news file from the
// program's news server, the date of the newest issue seen, the newsletter in the
// Help page's text box, then the euro rates.
#include "app/HelpPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"

#include "calendar/DateTexts.h"
#include "platform/Dialogs.h"
#include "platform/NetworkWait.h"
#include "platform/PathResolver.h"
#include "platform/SettingsFile.h"
#include "tools/NewsFile.h"
#include "tools/RtfReader.h"

#include <QFile>
#include <QPushButton>
#include <QTextEdit>

namespace {
// A newsletter larger than this is not read.
constexpr qint64 kNewsletterLimit = 8 * 1024 * 1024;
} // namespace

void TForm1::BitBtn7Click() {
  // The window is in use while a download or a time query waits; this one would
  // run inside that wait.
  if (NetworkWaitRunning()) {
    MessageDlg(QStringLiteral("Another download or a time query is still running: the news "
                              "and the rates were not downloaded. Try again once it has "
                              "finished."),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  const QString newsPath = ProgramFolder + QStringLiteral("news2008.ini");
  const QString letterPath = ProgramFolder + QStringLiteral("news2008.rtf");
  const QString server = NewsServerAddress();
  const QString address = server.isEmpty() ? QStringLiteral("(no news server configured)")
                                           : server + QStringLiteral("/news2008.ini");
  // A download that is no news file (an error page, a cut-off file) counts as
  // failed and leaves the stored one, with its links, as it was.
  if (server.isEmpty() || !FetchCheckedFile(address, newsPath, IsNewsFile)) {
    MessageDlg(QStringLiteral("Unable to download news file: ") + address +
                   QStringLiteral("\rPlease try again later."),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  const TNewsDate news = ReadNewsDate(TSettingsFile(newsPath), QStringLiteral("News"));
  const TSettingsFile seen(ProgramFolder + QStringLiteral("OldNews8.INI"));
  // Written under its shipped name, so a missing file comes back as it was.
  TSettingsFile seenOut(ProgramFolder + QStringLiteral("OLDNEWS8.INI"));
  if (NewsIsLater(news, ReadNewsDate(seen, QStringLiteral("Updates")))) {
    if (!WriteNewsDate(seenOut, QStringLiteral("Updates"), news))
      MessageDlg(QStringLiteral("Unable to write to ") + seenOut.FileName(), TMsgKind::Error,
                 TMsgButtons::Ok);
  } else {
    QString month;
    LongMonthNameText(news.Month, month);
    MessageDlg(QStringLiteral("Last news update: ") + QString::number(news.Day) + QLatin1Char(' ') +
                   month + QLatin1Char(' ') + QString::number(news.Year),
               TMsgKind::Information, TMsgButtons::Ok);
  }
  if (FetchCheckedFile(server + QStringLiteral("/news2008.rtf"), letterPath, IsWholeNewsletter))
    ShowNewsletter();
  DownloadEuroRates();
}

bool TForm1::ShowNewsletter() {
  QFile file(ResolvePath(ProgramFolder + QStringLiteral("news2008.rtf")));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kNewsletterLimit)
    return false;
  const QByteArray bytes = file.readAll();
  if (!IsNewsletter(bytes))
    return false;
  Help().ShowNewsletter(RtfToHtml(bytes));
  return true;
}
