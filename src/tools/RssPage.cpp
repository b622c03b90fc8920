// The RSS page: the feed list from "Data\BLOGS.TXT", the headlines of the chosen
// feed, and a click that opens a headline's page.
#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"

#include "app/Logs.h"
#include "platform/Clock.h"
#include "platform/Connection.h"
#include "platform/Dialogs.h"
#include "platform/Download.h"
#include "platform/NetworkWait.h"
#include "platform/PathResolver.h"
#include "tools/RssFeed.h"
#include "tools/RssPage.h"
#include "ui/components/fxLabel.h"

#include <QComboBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

TRssPage::TRssPage(TForm1 &form) : Form(form) {}

namespace {
QString Quoted(const QString &name) {
  return QLatin1Char('"') + name + QLatin1Char('"');
}
} // namespace

void TRssPage::ConnectRSSPage() {
  // The window is every connection's context: the page goes with it.
  ConnectGuarded(BitBtn18, &QPushButton::clicked, &Form, [this] { BitBtn18Click(); });
  ConnectGuarded(RSSRefresh, &QPushButton::clicked, &Form, [this] { RSSRefreshClick(); });
  ConnectGuarded(ComboBox10, &QComboBox::activated, &Form, [this] { ComboBox10Change(); });
  ConnectGuarded(Lv, &QTreeWidget::itemClicked, &Form, [this] { LvClick(); });
  for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
    auto *open = new QShortcut(key, Lv);
    open->setContext(Qt::WidgetShortcut);
    ConnectGuarded(open, &QShortcut::activated, &Form, [this] { LvClick(); });
  }
}

// The download's wait keeps taking input, so a key or a click can ask for a feed
// while another download (or a time query) runs: it starts nothing, the list goes
// back to the feed that is shown, and the user is told. True when that was so.
bool TRssPage::RefusedWhileDownloading(int index) {
  if (!NetworkWaitRunning())
    return false;
  if (ComboBox10 && ShownIndex >= 0 && ShownIndex < ComboBox10->count()) {
    const QSignalBlocker quiet(ComboBox10);
    ComboBox10->setCurrentIndex(ShownIndex);
  }
  const QString what = index >= 0 && index < kRssBlogEntries && RssState
                           ? Quoted(RssState->Blogs[std::size_t(index)].Name)
                           : QStringLiteral("the first feed");
  // The feed asked for is the one on its way: nothing is lost by waiting.
  if (index >= 0 && index == LoadingIndex) {
    Say(QStringLiteral("%1 is still downloading: its headlines show once it has come.").arg(what));
    return true;
  }
  Say((DownloadInProgress() ? QStringLiteral("Another download is still running: %1 was not "
                                             "downloaded. Try again once that download has "
                                             "finished.")
                            : QStringLiteral("A time query is still running: %1 was not "
                                             "downloaded. Try again once that query has "
                                             "finished."))
          .arg(what));
  return true;
}

void TRssPage::Say(const QString &text) {
  // Asked by the user, a failure is a warning; asked by the timer, a line on the
  // page. Neither ends the program.
  if (RssQuiet)
    SetCaption(fxLabel20, QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified());
  else
    MessageDlg(text, TMsgKind::Warning, TMsgButtons::Ok);
}

void TRssPage::BitBtn18Click() {
  // The online tasks load the feeds into a page that may not be made yet.
  EnsurePageBuilt(Form, TForm1::RSSPage);
  if (RefusedWhileDownloading(-1))
    return;
  RssFeedListLoaded = true;
  ComboBox10->setMaxVisibleItems(26);
  ComboBox10->clear();
  const QString list = Form.ProgramFolder + QStringLiteral("Data\\BLOGS.TXT");
  Form.FileError(list);
  QFile file(ResolvePath(list));
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly))
    bytes = file.read(1024 * 1024);
  if (!RssState)
    RssState = std::make_shared<TRssReaderState>();
  RssState->Blogs = ReadRssBlogList(bytes);
  for (int i = 0; i < kRssBlogEntries; ++i)
    ComboBox10->addItem(RssState->Blogs[std::size_t(i)].Name);
  ComboBox10->setCurrentIndex(0);
  ComboBox10Change();
}

void TRssPage::ComboBox10Change() {
  const int index = ComboBox10->currentIndex();
  if (!RssState || index < 0 || index >= kRssBlogEntries)
    return;
  const TRssBlog &blog = RssState->Blogs[std::size_t(index)];
  if (RefusedWhileDownloading(index))
    return;
  ShownIndex = index;
  CurrentFeedAddress = blog.Address;
  SetCaption(fxLabel18, blog.Name);
  SetCaption(fxLabel19, CurrentFeedAddress);
  SetCaption(fxLabel20, blog.Description);
  Lv->clear();
  RSSRefreshClick();
}

void TRssPage::RSSRefreshClick() {
  EnsurePageBuilt(Form, TForm1::RSSPage);
  if (!RssFeedListLoaded || !RssState)
    return;
  // The feed is held here: what the user chooses while it downloads must not
  // change whose failure is logged.
  const QString address = CurrentFeedAddress;
  if (ShownIndex >= 0 && ShownIndex < kRssBlogEntries && RefusedWhileDownloading(ShownIndex))
    return;
  const auto fail = [this](const QString &text) { Say(text); };
  const QString temp = Form.ProgramFolder + QStringLiteral("temp.qzpheadlines.xml");
  bool downloaded = false;
  {
    // Which feed is on its way, for as long as its download waits.
    LoadingIndex = ShownIndex;
    const struct TLoading {
      int &Index;
      ~TLoading() { Index = -1; }
    } loading{LoadingIndex};
    downloaded = DownloadUrlToFile(address, temp);
  }
  if (!downloaded) {
    // The download's own reason, as the rates give theirs, also in the error log;
    // the plea to connect only where there is no connection at all.
    const QString why = QStringLiteral("RSS feed not downloaded: ") + LastDownloadError();
    AppendLogLine(ErrorLogPath(Form.ProgramFolder),
                  LogDateTimeText(CurrentClock().Now()) + QLatin1Char(' ') + why +
                      QStringLiteral(" (") + address + QLatin1Char(')'));
    QString kind;
    const bool offline = LastDownloadReachedNoServer() && !InternetConnectionType(kind);
    fail((offline ? QStringLiteral(
                        "Unable to connect to the Internet. Make sure you are connected!\r\r")
                  : QString()) +
         why + QLatin1Char('.'));
    return;
  }
  QFile file(ResolvePath(temp));
  if (!file.exists()) {
    fail(QStringLiteral("Cannot locate the RSS feed!"));
    return;
  }
  Lv->clear();
  QByteArray bytes;
  const bool read = file.open(QIODevice::ReadOnly) && file.size() <= kFeedDownloadLimit;
  if (read)
    bytes = file.readAll();
  file.close();
  QFile::remove(file.fileName());
  if (!read) {
    fail(QStringLiteral(
        "RSS news feed selected currently unavailable!\r\rPlease choose a different news feed."));
    return;
  }
  const TRssParse parsed = ParseRssHeadlines(bytes);
  if (parsed.Status != TRssParseStatus::Read) {
    fail(QStringLiteral(
        "RSS news feed selected contains errors!\r\rPlease choose a different news feed."));
    return;
  }
  int slot = 1;
  for (const TRssFeed &feed : parsed.Items) {
    auto *row = new QTreeWidgetItem(Lv);
    row->setText(0, CleanFeedText(feed.Title));
    if (!feed.PubDate.isEmpty())
      row->setText(1, CleanFeedText(feed.PubDate));
    RssState->Headlines[std::size_t(slot++)] = feed;
  }
  Form.RssLoaded = true;
}

void TRssPage::LvClick() {
  const QList<QTreeWidgetItem *> selected = Lv->selectedItems();
  if (selected.isEmpty() || !RssState)
    return;
  const int row = Lv->indexOfTopLevelItem(selected.first());
  if (row < 0 || row + 1 >= kRssSlots)
    return;
  Form.OpenWebSite(RssState->Headlines[std::size_t(row + 1)].Link.trimmed());
}
