// The web links on the real main window: every link control opens its address
// through the one routine, which records here instead of starting a browser.
#include "app/PagesOnFirstVisit.h"
#include "platform/Connection.h"
#include "platform/KeyState.h"
#include "platform/KeyStore.h"
#include "platform/UrlOpener.h"
#include "printing/preview/PrevPrinter.h"
#include "support/PageControls.h"
#include "support/RecordingUrls.h"
#include "support/WindowFixture.h"
#include "tools/WebLinks.h"
#include "worldtime/LocationPage.h"

#include <QAction>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

// Connection stub that reports whatever Online and Flags hold. By default it is an online LAN
// connection, and a test can set Online to false to go offline.
class TLanConnection : public TConnectionState {
public:
  bool Connected(unsigned &flags) override {
    flags = Flags;
    return Online;
  }
  bool Online = true;
  unsigned Flags = kConnectionLan;
};

// Sends a press and then a release at the widget's centre, synchronously through sendEvent. The
// release carries no held buttons, as after a real release. This reaches handlers that act on
// which mouse button went down (right, middle), which click() cannot express.
void Press(QWidget *w, Qt::MouseButton button) {
  const QPoint at(w->width() / 2, w->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, {});
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, {}, {});
  QApplication::sendEvent(w, &release);
}

// Installs the recording URL opener, the connection stub and the key-state stub before the form is
// created, so every address the form opens is recorded in Urls. TearDown clears them before the
// base teardown, while the fixture's own stub members still exist.
class WebLinksWindow : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetUrlOpener(&Urls);
    SetConnectionState(&Connection);
    SetKeyState(&Keys);
    // Create() must return -1; any other value stops the test at once.
    ASSERT_EQ(Create(), -1);
    // The test reads pages' controls without visiting them first.
    EnsureAllPagesBuilt(*Form);
    // Replaces these three links with fixed example bases, so the date-built addresses can be
    // compared with literal strings.
    Form->WebLinks["History2"] = "https://h.example/?";
    Form->WebLinks["Chronicle"] = "https://c.example/";
    Form->WebLinks["Chronicle2"] = "https://c2.example/?";
  }
  void TearDown() override {
    SetKeyState(nullptr);
    SetConnectionState(nullptr);
    SetUrlOpener(nullptr);
    WindowFixture::TearDown();
  }
  // QMap::value gives an empty string for a key that was never read, so a comparison against an
  // unknown key would compare against empty.
  QString Link(const char *key) { return Form->WebLinks.value(QString::fromLatin1(key)); }
  // A link button of the On This Day page, by its name on the page.
  QPushButton *OnThisDayButton(const char *name) const {
    return PageControl<QPushButton>(*Form, TForm1::OnThisDayPage, name);
  }
  // Does nothing unless VELTRANO_SCREENSHOT_DIR is set. Otherwise it switches to the page, shows
  // the form, waits 50 ms and saves a PNG under the given name.
  void Shot(const QString &name, int page) {
    const QString shots = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
    if (shots.isEmpty())
      return;
    Form->PageControl1->setCurrentIndex(page);
    Form->show();
    Settle(50);
    Form->grab().save(shots + "/" + name + ".png");
  }

  TRecordingUrls Urls;
  TLanConnection Connection;
  TFixedKeyState Keys;
};

TEST_F(WebLinksWindow, TheConvertPageButtonsOpenTheirKeys) {
  // Without the shipped news file the links would all be empty, and the list comparison below
  // would pass vacuously.
  ASSERT_FALSE(Link("Tax").isEmpty()) << "the shipped news file's links are read at start-up";
  PageControl<QToolButton>(*Form, TForm1::ConversionPage, "BitBtn39")->click();
  PageControl<QToolButton>(*Form, TForm1::ConversionPage, "BitBtn36")->click();
  PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn6")->click();
  PageControl<QToolButton>(*Form, TForm1::ConversionPage, "BitBtn38")->click();
  PageControl<QToolButton>(*Form, TForm1::ConversionPage, "BitBtn37")->click();
  PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn3")->click();
  PageControl<QToolButton>(*Form, TForm1::ConversionPage, "BitBtn35")->click();
  // Each button opens its own key, in click order. The buttons are a mix of tool buttons and push
  // buttons.
  EXPECT_EQ(Urls.Opened, QStringList({Link("Tax"), Link("Tourist"), Link("Body"), Link("Clothing"),
                                      Link("Flexible"), Link("Convert"), Link("Unit")}));
  Urls.Opened.clear();
  // The market button follows MarketPageFor: zones 0 and 1 give the share-index page and -5 gives
  // market movers.
  for (double zone : {0.0, 1.0, -5.0}) {
    Form->Home().Update([&](THomeLocation &h) { h.HomeTimeZone = zone; });
    PageControl<QToolButton>(*Form, TForm1::ConversionPage, "ToolButton31")->click();
  }
  EXPECT_EQ(Urls.Opened, QStringList({FixedWebAddress(TFixedWebPage::ShareIndex),
                                      FixedWebAddress(TFixedWebPage::ShareIndex),
                                      FixedWebAddress(TFixedWebPage::MarketMovers)}));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(WebLinksWindow, OnThisDayButtonsBuildTheirAddressesFromTheDate) {
  PageControl<QDateEdit>(*Form, TForm1::OnThisDayPage, "OnThisDayPicker")
      ->setDate(QDate(2009, 3, 5));
  PageControl<QLineEdit>(*Form, TForm1::LocationPage, "CountryEdit")->setText("United Kingdom");
  OnThisDayButton("BitBtn46")->click();
  Press(OnThisDayButton("BitBtn46"), Qt::RightButton);
  Press(OnThisDayButton("BitBtn51"), Qt::LeftButton);
  Press(OnThisDayButton("BitBtn51"), Qt::RightButton);
  // BitBtn46 opens the birthdays address with a left click and the year-by-year page with a right
  // press. BitBtn51 opens the chronicle address with a left press and the second chronicle address
  // with a right press.
  EXPECT_EQ(Urls.Opened,
            QStringList(
                {"https://h.example/?mon=3&day=05", FixedWebAddress(TFixedWebPage::YearByYear),
                 "https://c.example/March/5/default.stm", "https://c2.example/?month=03&day=05"}));
  Urls.Opened.clear();

  // Finance, TV, News and Sport: the left button by country, the others the US page.
  Press(OnThisDayButton("BitBtn49"), Qt::LeftButton);
  Press(OnThisDayButton("BitBtn49"), Qt::RightButton);
  Press(OnThisDayButton("BitBtn49"), Qt::MiddleButton);
  PageControl<QLineEdit>(*Form, TForm1::LocationPage, "CountryEdit")->setText("USA");
  Press(OnThisDayButton("BitBtn49"), Qt::LeftButton);
  Press(OnThisDayButton("BitBtn50"), Qt::LeftButton);
  Press(OnThisDayButton("BitBtn52"), Qt::LeftButton);
  Press(OnThisDayButton("BitBtn53"), Qt::LeftButton);
  PageControl<QLineEdit>(*Form, TForm1::LocationPage, "CountryEdit")->setText("France");
  Press(OnThisDayButton("BitBtn50"), Qt::LeftButton);
  Press(OnThisDayButton("BitBtn52"), Qt::LeftButton);
  Press(OnThisDayButton("BitBtn53"), Qt::RightButton);
  // With the UK, BitBtn49 opens Finance on a left press and FinanceUS on right and middle presses.
  // With "USA", every left press gives the US key. With France, left presses on BitBtn50 and
  // BitBtn52 give TV and News, and a right press on BitBtn53 gives SportsUS.
  EXPECT_EQ(Urls.Opened,
            QStringList({Link("Finance"), Link("FinanceUS"), Link("FinanceUS"), Link("FinanceUS"),
                         Link("TVUS"), Link("NewsUS"), Link("SportsUS"), Link("TV"), Link("News"),
                         Link("SportsUS")}));
  Urls.Opened.clear();

  // Sign index 3 makes BitBtn47 open the Aries horoscope. A right press on BitBtn48 opens the
  // general weather link.
  Form->StarSignChoice = 3;
  OnThisDayButton("BitBtn47")->click();
  Press(OnThisDayButton("BitBtn48"), Qt::RightButton);
  EXPECT_EQ(Urls.Opened, QStringList({HoroscopeAddress(3), Link("Weather")}));
  // The keyboard reaches the left-button action of a mouse-down button too.
  Urls.Opened.clear();
  // animateClick presses and releases through a timer, so Settle has to run the event loop. The
  // country is still France, so the left action opens plain Finance.
  OnThisDayButton("BitBtn49")->animateClick();
  Settle(200);
  EXPECT_EQ(Urls.Opened, QStringList({Link("Finance")}));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  Shot("on-this-day-links", TForm1::OnThisDayPage);
}

TEST_F(WebLinksWindow, TheWeatherAndComicsMenusOpenTheirKeys) {
  QStringList expected;
  // Every action of both menus is triggered in turn. The expected list comes from the tables, so
  // the menu order must match the table order.
  for (QAction *item : Form->findChild<QMenu *>("WeatherMenu")->actions())
    item->trigger();
  for (const TWebMenuItem &item : WeatherMenuItems())
    expected << Link(item.Key);
  for (QAction *item : Form->findChild<QMenu *>("ComicsMenu")->actions())
    item->trigger();
  for (const TWebMenuItem &item : ComicsMenuItems())
    expected << Link(item.Key);
  EXPECT_EQ(Urls.Opened, expected);
  EXPECT_EQ(Form->findChild<QMenu *>("WeatherMenu")->actions().size(), 14);
  EXPECT_EQ(Form->findChild<QMenu *>("WeatherMenu")->actions().at(7)->text(), "Central America");
}

TEST_F(WebLinksWindow, HelpPageAndMenuLinks) {
  // Points Updates at a local address, so the help-page button's result is known.
  Form->WebLinks["Updates"] = "http://127.0.0.1/updates";
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "BitBtn9")->click();
  Form->InternetExplorer1->trigger();
  Form->InternetExplorer2->trigger();
  // BitBtn9 opens the Updates link, and both menu actions open the fixed search-engine page.
  EXPECT_EQ(Urls.Opened, QStringList({Link("Updates"), FixedWebAddress(TFixedWebPage::SearchEngine),
                                      FixedWebAddress(TFixedWebPage::SearchEngine)}));
  // No news server is configured as shipped: the web-site button says so.
  Urls.Opened.clear();
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "BitBtn8")->click();
  EXPECT_TRUE(Urls.Opened.isEmpty());
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "No web site is configured for Veltrano.");
  // Writes a News URL to the local-machine key store. The next click must open exactly that
  // address and show no new dialog.
  ASSERT_TRUE(TKeyStore(TRegRoot::LocalMachine)
                  .WriteString("Software\\Veltrano", "News URL", "http://127.0.0.1:8/site/"));
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "BitBtn8")->click();
  EXPECT_EQ(Urls.Opened, QStringList({"http://127.0.0.1:8/site/"}));
  Shot("help-links", TForm1::HelpPage);
}

TEST_F(WebLinksWindow, OpenWebSiteSaysWhatItCannotDo) {
  // Ctrl held asks for the automated browser, which this system does not have: the
  // user is told, and the page opens in the default browser all the same.
  Keys.Held = Qt::ControlModifier;
  // Ctrl held and a full-screen browser request together give the unavailable-browser message. The
  // address is still opened in the default browser.
  Form->FullScreenBrowser = true;
  Form->OpenWebSite("https://example.org/a");
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(
      Dialogs.Shown[0].Text.startsWith("Internet Explorer is not available on this system."));
  EXPECT_EQ(Urls.Opened, QStringList({"https://example.org/a"}));
  // Offline, it is still asked for (a connection may come up); an address that
  // no browser takes gives the warning.
  Keys.Held = {};
  // Even offline the open is attempted. Because the recorder reports the address as unreachable,
  // the default-browser warning follows, with its two lines joined by "\r".
  Connection.Online = false;
  Urls.Reachable = false;
  Form->OpenWebSite("https://example.org/b");
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(Dialogs.Shown[1].Text,
            "Unable to access default Internet browser.\rPlease try again later.");
  // A link never read has no address: it says so and opens nothing.
  const int opened = int(Urls.Opened.size());
  // Once the Updates key is gone, the button records nothing and shows the third dialog.
  Form->WebLinks.remove("Updates");
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "BitBtn9")->click();
  EXPECT_EQ(Urls.Opened.size(), opened);
  ASSERT_EQ(Dialogs.Shown.size(), 3);
  EXPECT_EQ(Dialogs.Shown[2].Text, "No web address is known for this link yet.");
  // Only the program's own windows can be found by caption.
  EXPECT_EQ(Form->FindWindowWithTitleText("Firefox"), nullptr);
  Form->show();
  EXPECT_EQ(Form->FindWindowWithTitleText(Form->windowTitle().left(4)), Form.get());
}

// A web link as found in a feed or the news file, with characters an address
// may not hold, is encoded and opened; one that cannot be made valid says why.
TEST_F(WebLinksWindow, LinksAreEncodedBeforeTheyAreOpened) {
  struct Row {
    const char *Link, *Opened;
  } const rows[] = {
      {"http://example.org/a b|c\"d", "http://example.org/a%20b%7Cc%22d"},
      {"https://example.org/news\n/item 1\r\n", "https://example.org/news/item%201"},
      {" https://example.org/q?x=a b&y=<z> ", "https://example.org/q?x=a%20b&y=%3Cz%3E"},
      {"https://example.org/already%20encoded", "https://example.org/already%20encoded"},
      {"mailto:news desk@example.org", "mailto:news%20desk@example.org"},
  };
  for (const Row &r : rows) {
    Urls.Opened.clear();
    Dialogs.Shown.clear();
    Form->OpenWebSite(QString::fromLatin1(r.Link));
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << r.Link;
    EXPECT_EQ(Urls.Opened, QStringList{QString::fromLatin1(r.Opened)}) << r.Link;
  }
  struct Refused {
    const char *Link, *Message;
  } const refused[] = {
      {"http://exa mple.org/", "This link was not opened: its address is not valid (Invalid "
                               "hostname (contains invalid characters))."},
      {"http:///news", "This link was not opened: its address names no server."},
      {"file:///etc/passwd", "This link was not opened: its address uses the scheme \"file:\".\r"
                             "Only web (http, https) and e-mail (mailto) links are opened."},
  };
  for (const Refused &r : refused) {
    Urls.Opened.clear();
    Dialogs.Shown.clear();
    Form->OpenWebSite(QString::fromLatin1(r.Link));
    EXPECT_TRUE(Urls.Opened.isEmpty()) << r.Link;
    ASSERT_EQ(Dialogs.Shown.size(), 1) << r.Link;
    EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(), r.Message);
  }
}

TEST_F(WebLinksWindow, ThePrintButtonPrintsAPictureOfTheWindow) {
  // No printer here: the warning every report gives, then the PDF offer.
  const QString pdf = Folder.FilePath("window.pdf");
  // With no printer, the first dialog is the standard no-printer warning, and the PDF save dialog
  // is pre-answered with this path. A file over 1000 bytes shows the picture was written, and
  // nothing is opened as a link.
  Dialogs.AnswerSave(pdf);
  PageControl<QToolButton>(*Form, TForm1::ConversionPage, "ToolButton30")->click();
  ASSERT_GE(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, QString::fromLatin1(kNoPrinterWarning));
  EXPECT_GT(QFileInfo(pdf).size(), 1000);
  EXPECT_TRUE(Urls.Opened.isEmpty());
}

} // namespace
