// The RSS page on the real main window, its feeds served from 127.0.0.1.
#include "tools/RssPage.h"
#include "app/PagesOnFirstVisit.h"
#include "platform/Connection.h"
#include "platform/UrlOpener.h"
#include "support/LoopbackHttpServer.h"
#include "support/PageControls.h"
#include "support/RecordingUrls.h"
#include "support/TypedKeys.h"
#include "support/WindowFixture.h"
#include "tools/RssFeed.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTimer>
#include <QTreeWidget>

namespace {

QByteArray Feed(const char *name) {
  QFile f(QStringLiteral(VELTRANO_FEEDS_DATA "/") + QLatin1String(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

class TTestConnection : public TConnectionState {
public:
  bool Connected(unsigned &flags) override {
    flags = Online ? unsigned(kConnectionLan) : 0u;
    return Online;
  }
  bool Online = true;
};

// A port of this machine where nothing listens.
quint16 ClosedPort() {
  QTcpServer probe;
  return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 1;
}

class RssPage : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetUrlOpener(&Links);
    SetConnectionState(&Connection);
    ASSERT_TRUE(Server.IsListening());
    // Feeds of our own, the fifth on a port where nothing listens; the other
    // entries of the list stay empty.
    QByteArray list;
    for (const char *path : {"/forty", "/none", "/atom", "/links"})
      list += QByteArray("Feed ") + path + "\r\nAbout " + path + "\r\n" +
              Server.Url(path).toLatin1() + "\r\n\r\n";
    list += "Feed /closed\r\nNo server\r\nhttp://127.0.0.1:" + QByteArray::number(ClosedPort()) +
            "/closed\r\n\r\n";
    QFile blogs(Folder.FilePath("Data/BLOGS.TXT"));
    ASSERT_TRUE(blogs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    blogs.write(list);
    blogs.close();
    Server.Serve("/forty", {200, Feed("rss40.xml"), {}, {}});
    Server.Serve("/none", {200, Feed("no-items.xml"), {}, {}});
    Server.Serve("/atom", {200, Feed("atom.xml"), {}, {}});
    Server.Serve("/links", {200, Feed("file-links.xml"), {}, {}});
    ASSERT_EQ(Create(), -1);
    // The page's controls are read before a visit.
    EnsurePageBuilt(*Form, TForm1::RSSPage);
  }
  void TearDown() override {
    SetConnectionState(nullptr);
    SetUrlOpener(nullptr);
    WindowFixture::TearDown();
  }
  // The page's controls, by their names on the page.
  QTreeWidget *Lv() const { return PageControl<QTreeWidget>(*Form, TForm1::RSSPage, "Lv"); }
  QComboBox *ComboBox10() const {
    return PageControl<QComboBox>(*Form, TForm1::RSSPage, "ComboBox10");
  }
  QPushButton *BitBtn18() const {
    return PageControl<QPushButton>(*Form, TForm1::RSSPage, "BitBtn18");
  }
  QLabel *fxLabel18() const { return PageControl<QLabel>(*Form, TForm1::RSSPage, "fxLabel18"); }
  QLabel *fxLabel19() const { return PageControl<QLabel>(*Form, TForm1::RSSPage, "fxLabel19"); }
  QLabel *fxLabel20() const { return PageControl<QLabel>(*Form, TForm1::RSSPage, "fxLabel20"); }
  void Choose(int index) {
    ComboBox10()->setCurrentIndex(index);
    Form->Rss().ComboBox10Change();
  }
  void ClickLv(QPoint at) {
    QWidget *view = Lv()->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, {},
                        {});
    QApplication::sendEvent(view, &release);
  }

  TLoopbackHttpServer Server;
  TRecordingUrls Links;
  TTestConnection Connection;
};

TEST_F(RssPage, TheFirstFeedShowsTwentyNineHeadlines) {
  EXPECT_EQ(fxLabel19()->text(),
            "Click on the Download RSS Feeds button to view the latest news headlines.");
  EXPECT_EQ(Lv()->headerItem()->text(0), "Title");
  EXPECT_EQ(Lv()->headerItem()->text(1), "Date");
  EXPECT_EQ(Lv()->columnWidth(0), 365);
  EXPECT_EQ(Lv()->columnWidth(1), 180);
  // Nothing is read before the list is loaded.
  Form->Rss().RSSRefreshClick();
  EXPECT_EQ(Server.RequestCount(), 0);

  BitBtn18()->click();
  EXPECT_EQ(ComboBox10()->count(), 26);
  EXPECT_EQ(fxLabel18()->text(), "Feed /forty");
  EXPECT_EQ(fxLabel19()->text(), Server.Url("/forty"));
  EXPECT_EQ(fxLabel20()->text(), "About /forty");
  ASSERT_EQ(Lv()->topLevelItemCount(), 29);
  EXPECT_EQ(Lv()->topLevelItem(0)->text(0), "Headline 1");
  EXPECT_EQ(Lv()->topLevelItem(0)->text(1), "Sat, 02 Mar 2024 01:00:00 GMT");
  EXPECT_EQ(Lv()->topLevelItem(28)->text(0), "Headline 29");
  EXPECT_TRUE(Form->RssLoaded);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  // The download went to the per-user program folder and is gone again.
  EXPECT_FALSE(QFile::exists(Folder.FilePath("temp.qzpheadlines.xml")));
  EXPECT_FALSE(QFile::exists(Folder.ShippedPath() + "temp.qzpheadlines.xml"));

  if (!qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR").isEmpty()) {
    Form->PageControl1->setCurrentIndex(TForm1::RSSPage);
    Form->show();
    Settle(50);
    Form->grab().save(qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR") + "/rss.png");
  }
}

// A feed with megabytes in one headline shows it cut, in a row as tall as the
// others.
TEST_F(RssPage, AHugeHeadlineIsCutAndItsRowIsAsTallAsTheOthers) {
  QByteArray feed = Feed("rss40.xml");
  feed.replace("<title>Headline 1</title>",
               "<title>" + QByteArray(9 * 1024 * 1024, 'W') + "</title>");
  Server.Serve("/forty", {200, feed, {}, {}});
  BitBtn18()->click();
  ASSERT_EQ(Lv()->topLevelItemCount(), 29);
  // Compared whole, but only the length is printed.
  const QString shown = Lv()->topLevelItem(0)->text(0);
  EXPECT_TRUE(shown == QString(kRssTextLength, QLatin1Char('W')) + QString::fromUtf8("…"))
      << shown.size() << " characters";
  EXPECT_EQ(Lv()->topLevelItem(1)->text(0), "Headline 2");
  Form->PageControl1->setCurrentIndex(TForm1::RSSPage);
  Form->show();
  Settle(50);
  EXPECT_EQ(Lv()->visualItemRect(Lv()->topLevelItem(0)).height(),
            Lv()->visualItemRect(Lv()->topLevelItem(1)).height());
}

TEST_F(RssPage, AClickOnAHeadlineOpensItsLinkAndBelowTheRowsNothing) {
  BitBtn18()->click();
  Form->PageControl1->setCurrentIndex(TForm1::RSSPage);
  Form->show();
  Settle();
  const QRect third = Lv()->visualItemRect(Lv()->topLevelItem(2));
  ClickLv(third.center());
  EXPECT_EQ(Links.Opened, QStringList({"http://127.0.0.1/story/3"}));
  // A shorter feed: a click under its last row opens nothing.
  Choose(1);
  EXPECT_EQ(Lv()->topLevelItemCount(), 0);
  ClickLv(QPoint(20, Lv()->viewport()->height() - 5));
  Form->Rss().LvClick();
  EXPECT_EQ(Links.Opened.size(), 1);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// A feed's links reach the browser only as web or mail addresses; any other
// scheme is refused with a warning that names it, and markup in a title shows
// as its characters.
TEST_F(RssPage, OnlyWebAndMailLinksOfAFeedAreOpened) {
  BitBtn18()->click();
  Choose(3);
  ASSERT_EQ(Lv()->topLevelItemCount(), 8);
  struct Row {
    int row;
    const char *opened;  // what reaches the opener, or nullptr
    const char *refused; // the scheme the warning names
  } const rows[] = {
      {0, "http://127.0.0.1/story", nullptr},
      {1, "https://127.0.0.1/secure", nullptr}, // written "HTTPS:" in the feed
      {2, "mailto:news@example.org", nullptr},
      {3, nullptr, "\"file:\""},
      {4, nullptr, "\"javascript:\""},
      {5, nullptr, "\"steam:\""},
      {6, nullptr, "no scheme"},
      {7, nullptr, "\"ftp:\""},
  };
  for (const Row &r : rows) {
    Links.Opened.clear();
    Dialogs.Shown.clear();
    Lv()->setCurrentItem(Lv()->topLevelItem(r.row));
    Form->Rss().LvClick();
    if (r.opened) {
      EXPECT_EQ(Links.Opened, QStringList{r.opened}) << r.row;
      EXPECT_TRUE(Dialogs.Shown.isEmpty()) << r.row;
    } else {
      EXPECT_TRUE(Links.Opened.isEmpty()) << r.row;
      ASSERT_EQ(Dialogs.Shown.size(), 1) << r.row;
      EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
      EXPECT_TRUE(Dialogs.Shown[0].Text.contains(r.refused)) << Dialogs.Shown[0].Text.toStdString();
    }
  }
  EXPECT_EQ(Lv()->topLevelItem(7)->text(0), "<b>Bold</b> <a href=\"file:///etc\">x</a>");
}

TEST_F(RssPage, FailuresWarnAndLeaveTheListEmpty) {
  BitBtn18()->click();
  ASSERT_EQ(Lv()->topLevelItemCount(), 29);
  // An Atom feed takes the error path of a feed with errors.
  Choose(2);
  EXPECT_EQ(Lv()->topLevelItemCount(), 0);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "RSS news feed selected contains errors!\r\rPlease choose a different news feed.");
  // A failed download: the list was emptied before it began.
  Choose(0);
  ASSERT_EQ(Lv()->topLevelItemCount(), 29);
  Server.Serve("/none", {404, "gone", {}, {}});
  Choose(1);
  EXPECT_EQ(Lv()->topLevelItemCount(), 0);
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(Dialogs.Shown[1].Text, "RSS feed not downloaded: the server answered 404.");
  EXPECT_EQ(Dialogs.Shown[1].Kind, TMsgKind::Warning);
  // An empty entry of the list: its empty address downloads nothing.
  Choose(10);
  EXPECT_EQ(Dialogs.Shown.size(), 3);
  // From the timer nothing is shown in a box: the page says it.
  Form->Rss().SetQuiet(true);
  Choose(2);
  Form->Rss().SetQuiet(false);
  EXPECT_EQ(Dialogs.Shown.size(), 3);
  EXPECT_EQ(fxLabel20()->text(),
            "RSS news feed selected contains errors! Please choose a different news feed.");
  EXPECT_FALSE(QFile::exists(Folder.FilePath("temp.qzpheadlines.xml")));
}

// The whole error log.
QString ErrorLogText(const TempProgramFolder &folder) {
  QFile log(folder.FilePath("DIAGNOSTICS/QZERRLOG.TXT"));
  return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
}

// The error log's last line.
QString LastLogLine(const TempProgramFolder &folder) {
  QFile log(folder.FilePath("DIAGNOSTICS/QZERRLOG.TXT"));
  if (!log.open(QIODevice::ReadOnly))
    return "<no log>";
  const QList<QByteArray> lines = log.readAll().split('\n');
  return lines.size() < 2 ? QString() : QString::fromLatin1(lines[lines.size() - 2]).trimmed();
}

// A feed that cannot be downloaded says why, as the download tells it, in the
// box and in the error log; only when the machine has no connection at all and
// no server was reached does the box ask the user to connect first.
TEST_F(RssPage, ADownloadFailureSaysWhyAndIsLogged) {
  using M = THttpAnswer::TMode;
  // Small on the wire, 11 MB once expanded: past a feed's limit.
  const QByteArray bomb = qCompress(QByteArray(11 * 1024 * 1024, '\0'), 9).mid(4);
  struct Row {
    const char *What;
    THttpAnswer Answer;
    const char *Reason;
  } const rows[] = {
      {"not found", {404, "gone", {}, M::Complete}, "the server answered 404"},
      {"redirect loop",
       {302, {}, {{"Location", "/none"}}, M::Complete},
       "the server's redirects go round in a loop"},
      {"redirect to a file",
       {302, {}, {{"Location", "file:///etc/passwd"}}, M::Complete},
       "a redirect to a refused address (file)"},
      {"too large",
       {200, bomb, {{"Content-Encoding", "deflate"}}, M::Complete},
       "the answer is larger than 10 MB"},
      {"damaged compression",
       {200, "<rss version=\"2.0\"/>", {{"Content-Encoding", "gzip"}}, M::Complete},
       "the server's compressed answer is damaged"},
      {"cut short", {200, Feed("rss40.xml"), {}, M::Short}, "the download was cut short"},
  };
  BitBtn18()->click();
  for (const Row &r : rows) {
    SCOPED_TRACE(r.What);
    Dialogs.Shown.clear();
    Server.Serve("/none", r.Answer);
    Choose(1);
    EXPECT_EQ(Lv()->topLevelItemCount(), 0);
    const QString said = QStringLiteral("RSS feed not downloaded: ") + r.Reason;
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown[0].Text, said + '.');
    EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
    const QString logged = LastLogLine(Folder);
    EXPECT_TRUE(logged.endsWith(said + " (" + Server.Url("/none") + ")")) << logged.toStdString();
  }
  // No server reached: only with no connection at all is the user asked to connect.
  Dialogs.Shown.clear();
  Choose(4);
  Connection.Online = false;
  Form->Rss().RSSRefreshClick();
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(Dialogs.Shown[0].Text, "RSS feed not downloaded: Connection refused.");
  EXPECT_EQ(Dialogs.Shown[1].Text, "Unable to connect to the Internet. Make sure you are "
                                   "connected!\r\rRSS feed not downloaded: Connection refused.");
  // From the timer, the page's line says the same.
  Form->Rss().SetQuiet(true);
  Connection.Online = true;
  Choose(1);
  Form->Rss().SetQuiet(false);
  EXPECT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(fxLabel20()->text(), "RSS feed not downloaded: the download was cut short.");
}

// A key that chooses another feed while one downloads (the download's wait takes
// input) starts nothing and says so; the choice goes back to the feed that is
// loading, and that feed's failure is logged under its own address.
TEST_F(RssPage, AFeedChosenDuringADownloadStartsNothing) {
  BitBtn18()->click();
  ASSERT_EQ(Lv()->topLevelItemCount(), 29);
  Dialogs.Shown.clear();
  THttpAnswer late{404, "gone", {}, THttpAnswer::TMode::Delayed};
  late.DelayMs = 1500;
  Server.Serve("/none", late);
  QStringList asked;
  Server.OnRequest = [&](const QByteArray &path) { asked << QString::fromLatin1(path); };
  bool pressed = false;
  QTimer::singleShot(300, ComboBox10(), [&] {
    // The Down key on the closed list, as the keyboard sends it: feed 3 ("/atom").
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(ComboBox10(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(ComboBox10(), &release);
    pressed = true;
  });
  Choose(1);
  ASSERT_TRUE(pressed);
  EXPECT_EQ(asked, QStringList{"/none"});
  EXPECT_EQ(ComboBox10()->currentIndex(), 1);
  EXPECT_EQ(fxLabel19()->text(), Server.Url("/none"));
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Another download is still running: \"Feed /atom\" was not "
                                   "downloaded. Try again once that download has finished.");
  EXPECT_EQ(Dialogs.Shown[1].Text, "RSS feed not downloaded: the server answered 404.");
  const QString logged = LastLogLine(Folder);
  EXPECT_TRUE(logged.endsWith("RSS feed not downloaded: the server answered 404 (" +
                              Server.Url("/none") + ")"))
      << logged.toStdString();
  EXPECT_FALSE(ErrorLogText(Folder).contains(Server.Url("/atom")));
  // Once the download is over, the same key loads that feed.
  Key(ComboBox10(), Qt::Key_Down);
  Key(ComboBox10(), Qt::Key_Down);
  EXPECT_EQ(ComboBox10()->currentIndex(), 3);
  EXPECT_EQ(asked, (QStringList{"/none", "/atom", "/links"}));
}

// Refresh, or the same feed chosen again, while that feed downloads (for the
// user or for the timer) starts nothing and says the feed is still coming, not
// that it was not downloaded; another feed chosen meanwhile is still refused.
TEST_F(RssPage, TheFeedAskedForAgainWhileItDownloadsIsStillComing) {
  BitBtn18()->click();
  ASSERT_EQ(Lv()->topLevelItemCount(), 29);
  THttpAnswer late{200, Feed("rss40.xml"), {}, THttpAnswer::TMode::Delayed};
  late.DelayMs = 1500;
  Server.Serve("/none", late);
  QStringList asked;
  Server.OnRequest = [&](const QByteArray &path) { asked << QString::fromLatin1(path); };
  const QString coming =
      "\"Feed /none\" is still downloading: its headlines show once it has come.";
  const QString refused = "Another download is still running: \"Feed /atom\" was not "
                          "downloaded. Try again once that download has finished.";
  for (const bool quiet : {false, true}) {
    SCOPED_TRACE(quiet ? "loaded by the timer" : "asked by the user");
    asked.clear();
    Dialogs.Shown.clear();
    Form->Rss().SetQuiet(quiet);
    // What the user was told last: a box, or the page's line for the timer.
    const auto told = [&] {
      if (quiet)
        return fxLabel20()->text();
      return Dialogs.Shown.isEmpty() ? QString() : Dialogs.Shown.takeLast().Text;
    };
    QStringList said;
    QTimer::singleShot(300, Form.get(), [&] {
      Form->Rss().RSSRefreshClick();
      said << told();
      Form->Rss().ComboBox10Change(); // the shown feed chosen again
      said << told();
      Choose(2);
      said << told();
    });
    Choose(1);
    Form->Rss().SetQuiet(false);
    EXPECT_EQ(said.join("\n").toStdString(),
              QStringList({coming, coming, refused}).join("\n").toStdString());
    EXPECT_EQ(asked, QStringList{"/none"});
    EXPECT_EQ(ComboBox10()->currentIndex(), 1);
    EXPECT_EQ(Lv()->topLevelItemCount(), 29) << "the feed that came is shown";
  }
}

TEST_F(RssPage, AMissingFeedListIsTheMissingFileReport) {
  QFile::remove(Folder.FilePath("Data/BLOGS.TXT"));
  Dialogs.Answer(TMsgResult::Ok);
  try {
    Form->Rss().BitBtn18Click();
    FAIL() << "the program should have ended";
  } catch (const EProcessEnded &) {
  }
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("BLOGS.TXT"));
}

} // namespace
