/*
 * Tests the main window's Convert page, which has six unit groups. Each group has an input edit,
 * radio buttons that choose the input's unit, and one output edit per unit; a precision edit is
 * shared by all groups. The file also tests the Help page's connection picture and the euro-rate
 * download. ConvertPage builds the main window in a pinned en_GB locale with every page built.
 * Controls are found by object name through ConversionGroupControls and PageControl. Input goes in
 * as synthetic mouse and key events sent to the widgets, so their own event handling runs.
 * RatesDownload adds a loopback HTTP server whose URL is written to the key store, and puts the
 * global euro rates back after each test. The layout tests show the window and compare widget
 * geometry and text widths.
 */
#include "app/HelpPage.h"
#include "app/Logs.h"
#include "app/PagesOnFirstVisit.h"
#include "platform/Connection.h"
#include "platform/Download.h"
#include "platform/KeyStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "tools/ConversionPageControls.h"
#include "tools/EditUpDown.h"
#include "tools/EuroConv.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <cmath>

namespace {

// Input as the window system delivers it.
void Press(QWidget *w, Qt::MouseButton button, QPoint at) {
  // The event carries both the local and the global position, and the pressed button is the only
  // button held.
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, {});
  QApplication::sendEvent(w, &press);
}
void Click(QWidget *w, Qt::MouseButton button, QPoint at) {
  Press(w, button, at);
  // The release reports no button still held.
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, {}, {});
  QApplication::sendEvent(w, &release);
}
// A press followed by its release, both without modifiers.
void Key(QWidget *w, int key, const QString &text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}
void Type(QWidget *w, const QString &text) {
  for (const QChar c : text)
    Key(w, c.toUpper().unicode(), QString(c));
}

class ConvertPage : public WindowFixture {
protected:
  void SetUp() override {
    // The locale is set before Create, so the first outputs are already written with ".".
    WindowFixture::SetUp();
    // The outputs are written in the locale: "." as the decimal point here.
    Saved = QLocale();
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1);
    // The test reads pages' controls without visiting them first.
    EnsureAllPagesBuilt(*Form);
  }
  // Gives the visible output texts of a group in unit order; Whole gives the tooltips in the same
  // order.
  QStringList Outputs(int group) {
    const TConversionGroupControls &g = ConversionGroupControls(group);
    QStringList texts;
    for (int u = 0; u < g.UnitCount; ++u)
      texts << PageControl<QLineEdit>(*Form, TForm1::ConversionPage, g.Units[u].OutputName)->text();
    return texts;
  }
  // The whole values, as the boxes' tips hold them.
  QStringList Whole(int group) {
    const TConversionGroupControls &g = ConversionGroupControls(group);
    QStringList texts;
    for (int u = 0; u < g.UnitCount; ++u)
      texts << PageControl<QLineEdit>(*Form, TForm1::ConversionPage, g.Units[u].OutputName)
                   ->toolTip();
    return texts;
  }
  void TearDown() override {
    // The window fixture is torn down before the locale is restored.
    WindowFixture::TearDown();
    QLocale::setDefault(Saved);
  }
  QLocale Saved;
  // The group's input edit, found by its EditName.
  QLineEdit *Input(int group) {
    return PageControl<QLineEdit>(*Form, TForm1::ConversionPage,
                                  ConversionGroupControls(group).EditName);
  }
};

// Where the edit draws the text cursor at position, after a paint has scrolled
// the text as the edit does on screen.
int CursorX(QLineEdit *edit, int position) {
  // grab() paints the edit offscreen, which scrolls its text as a real paint would, so the cursor
  // rectangle read next matches the screen.
  edit->setCursorPosition(position);
  edit->grab();
  // The rectangle reaches a few pixels either side of the cursor's line.
  return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// The edit shows its whole text: both ends lie inside it, as far apart as the
// text is wide (a scrolled text puts one end out of sight).
::testing::AssertionResult ShowsWhole(QLineEdit *edit) {
  // The check passes when the start is not left of the edit, the end is left of the edit's right
  // edge, and the gap is the text's pixel width within one pixel. For example, a text 80 pixels
  // wide with the start at 3 needs the end at 82 to 84.
  const int width = edit->fontMetrics().horizontalAdvance(edit->text());
  const int end = CursorX(edit, int(edit->text().size()));
  const int start = CursorX(edit, 0);
  if (start >= 0 && end < edit->width() && std::abs(end - start - width) <= 1)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << edit->objectName().toStdString() << " '" << edit->text().toStdString() << "' from "
         << start << " to " << end << " in " << edit->width() << " pixels";
}

TEST_F(ConvertPage, EveryOutputIsFilledFromTheStart) {
  // The default precision is 8. Group 0 is Temperature, and its input of 0 gives 0 °C, 32 °F and
  // 273.15 K. Groups 1 to 5 (volume, distance, weight, velocity, area) start at 0 in every unit.
  EXPECT_EQ(Form->ConversionPrecision, 8);
  EXPECT_EQ(Outputs(0), QStringList({"0.00000000", "32.00000000", "273.15000000"}));
  for (int group = 1; group < 6; ++group)
    for (const QString &text : Outputs(group))
      EXPECT_EQ(text, "0.00000000") << group;
  // The unit labels, with the ordinal indicator and the superscript two.
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::ConversionPage, "CenEdit1Label")->text(),
            QString::fromUtf8("\u00baC"));
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::ConversionPage, "SqKmEdit1Label")->text(),
            QString::fromUtf8("km\u00b2"));
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::ConversionPage, "GramsEdit1Label")->text(), "gr");
}

// Each row clicks a unit's radio button, replaces the group's whole input by typing, and reads one
// output's tooltip. For example, 2 gallons at 4.54609 L each give 9.09218 in output 1.
TEST_F(ConvertPage, TypingIntoEachGroupConverts) {
  struct Row {
    int group;
    const char *unit;
    const char *typed;
    int output;
    const char *expected;
  } const rows[] = {
      {0, "CentigradeRadioButton", "100", 1, "212.00000000"},
      {1, "GallonsRadioButton", "2", 1, "9.09218000"},
      {2, "MilesRadioButton", "1", 7, "160934.40000000"},
      {3, "StonesRadioButton", "1", 1, "6350.29318000"},
      {4, "MachRadioButton", "1", 3, "331.46000000"},
      {5, "AcresRadioButton", "1", 2, "43560.00000000"},
  };
  // A radio button is checked by a real left click inside it at (5, 8).
  for (const Row &r : rows) {
    Click(PageControl<QRadioButton>(*Form, TForm1::ConversionPage, r.unit), Qt::LeftButton,
          QPoint(5, 8));
    ASSERT_TRUE(PageControl<QRadioButton>(*Form, TForm1::ConversionPage, r.unit)->isChecked())
        << r.group;
    QLineEdit *edit = Input(r.group);
    // selectAll makes the typed text replace the input rather than add to it.
    edit->selectAll();
    Type(edit, QString::fromLatin1(r.typed));
    EXPECT_EQ(Whole(r.group)[r.output], r.expected) << r.group;
  }
  // Choosing another unit recomputes at once.
  Click(PageControl<QRadioButton>(*Form, TForm1::ConversionPage, "KelvinRadioButton"),
        Qt::LeftButton, QPoint(5, 8));
  EXPECT_EQ(Outputs(0), QStringList({"-173.15000000", "-279.67000000", "100.00000000"}));
}

TEST_F(ConvertPage, EmptyOrSignOnlyConvertsAsZero) {
  // Both the empty text and a lone "-" convert as 0 °C, that is 32 °F, and leave no tooltip on the
  // input.
  for (const char *text : {"", "-"}) {
    PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit")
        ->setText(QString::fromLatin1(text));
    EXPECT_EQ(Outputs(0)[1], "32.00000000") << text;
    EXPECT_TRUE(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit")
                    ->toolTip()
                    .isEmpty())
        << text;
  }
  // A text that is no number as a whole converts to nothing, and the box says why.
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit")
      ->setText(QStringLiteral("12a"));
  // "12a" empties every output of the group and puts the reason in the input's tooltip.
  EXPECT_EQ(Outputs(0), QStringList({"", "", ""}));
  EXPECT_TRUE(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit")
                  ->toolTip()
                  .contains("\"12a\" is not a number"));
}

TEST_F(ConvertPage, TheArrows) {
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit")
      ->setText(QStringLiteral("100"));
  // Right button: back to 0, recomputed.
  Form->Conversion().UpDown1MouseDown(Qt::RightButton);
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit")->text(), "0");
  EXPECT_EQ(Outputs(0), QStringList({"0.00000000", "32.00000000", "273.15000000"}));
  // Left button steps from what the edit holds, by one.
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "VolumeEdit")
      ->setText(QStringLiteral("999"));
  // The step starts from the 999 typed into the box and writes 1000 without a thousands separator.
  PageControl<TEditUpDown>(*Form, TForm1::ConversionPage, "UpDown3")->stepBy(1);
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "VolumeEdit")->text(),
            "1000"); // no thousands separator
  EXPECT_EQ(Whole(1)[0], "1000.00000000");
  // The Up and Down keys step too, within -32000..32000.
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "DistanceEdit")
      ->setText(QStringLiteral("-32000"));
  // Down at -32000 stays at -32000, and Up then gives -31999.
  Key(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "DistanceEdit"), Qt::Key_Down);
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "DistanceEdit")->text(),
            "-32000");
  Key(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "DistanceEdit"), Qt::Key_Up);
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "DistanceEdit")->text(),
            "-31999");
  // A real right click on the arrows, and a left click that steps.
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "AreaEdit")->setText(QStringLiteral("7"));
  // A right press on UpDown8 zeroes AreaEdit. The left click at (9, 4) is expected to step it up
  // by one, to 1.
  Press(PageControl<TEditUpDown>(*Form, TForm1::ConversionPage, "UpDown8"), Qt::RightButton,
        QPoint(9, 5));
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "AreaEdit")->text(), "0");
  Click(PageControl<TEditUpDown>(*Form, TForm1::ConversionPage, "UpDown8"), Qt::LeftButton,
        QPoint(9, 4));
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "AreaEdit")->text(), "1");
}

TEST_F(ConvertPage, PrecisionCountsFromTheNextRecomputation) {
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit")
      ->setText(QStringLiteral("5"));
  // Typing into the precision edit leaves the outputs as they are. Only UpDown11MouseDown
  // recomputes them with the new precision.
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "PrecisionEdit")
      ->setText(QStringLiteral("0"));
  EXPECT_EQ(Outputs(0)[0], "5.00000000"); // typing changes nothing shown
  Form->Conversion().UpDown11MouseDown(Qt::LeftButton);
  // At precision 0 a value is padded to three characters, so 5 shows as "  5" and 0 as "  0".
  EXPECT_EQ(Outputs(0)[0], "  5");
  EXPECT_EQ(Outputs(5)[0], "  0");
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "PrecisionEdit")
      ->setText(QStringLiteral("-3"));
  // A typed -3 leaves ConversionPrecision at 0.
  EXPECT_EQ(Form->ConversionPrecision, 0);
  // The Up key on the precision steps it and recomputes every group.
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "PrecisionEdit")
      ->setText(QStringLiteral("1"));
  // Up on the precision edit steps 1 to 2 and recomputes every group at once, so both group 0 and
  // group 2 show two decimals.
  Key(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "PrecisionEdit"), Qt::Key_Up);
  EXPECT_EQ(Form->ConversionPrecision, 2);
  EXPECT_EQ(Outputs(0)[0], "5.00");
  EXPECT_EQ(Outputs(2)[0], "0.00");
}

// Connected writes Flags into its out parameter and returns Online. The test changes both fields
// between calls.
class FakeConnection : public TConnectionState {
public:
  bool Connected(unsigned &flags) override {
    flags = Flags;
    return Online;
  }
  bool Online = true;
  unsigned Flags = 0;
};

TEST_F(ConvertPage, HelpPictureReportsTheConnection) {
  FakeConnection fake;
  // The fake is a local, so SetConnectionState(nullptr) runs before the ASSERT below can return
  // early.
  SetConnectionState(&fake);
  Dialogs.Shown.clear();
  // The left button shows nothing. Each of the three right presses shows one message.
  Form->Help().Image4MouseDown(Qt::LeftButton);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  Form->Help().Image4MouseDown(Qt::RightButton);
  fake.Flags = 0x03;
  Form->Help().Image4MouseDown(Qt::RightButton);
  fake.Online = false;
  Form->Help().Image4MouseDown(Qt::RightButton);
  SetConnectionState(nullptr);
  ASSERT_EQ(Dialogs.Shown.size(), 3);
  // With Flags at 0 the message has nothing before " connection", and with 0x03 it reads "LAN".
  // When offline it is a Warning rather than Information.
  EXPECT_EQ(Dialogs.Shown[0].Text, " connection detected!");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Information);
  EXPECT_EQ(Dialogs.Shown[1].Text, "LAN connection detected!");
  EXPECT_EQ(Dialogs.Shown[2].Text, "No Modem/Broadband connection detected!");
  EXPECT_EQ(Dialogs.Shown[2].Kind, TMsgKind::Warning);
  // BitBtn8's right press shows no dialog.
  Form->Help().BitBtn8MouseDown(Qt::RightButton); // nothing to dial, nothing shown
  EXPECT_EQ(Dialogs.Shown.size(), 3);
}

class RatesDownload : public ConvertPage {
protected:
  void SetUp() override {
    ConvertPage::SetUp();
    // The table is kept before the key store entry points the rates download at the loopback
    // server.
    Saved = EuroRates;
    ASSERT_TRUE(TKeyStore(TRegRoot::LocalMachine)
                    .WriteString("Software\\Veltrano", "Rates URL", Server.Url("/daily.xml")));
  }
  void TearDown() override {
    // The table is restored before the base teardown destroys the window.
    EuroRates = Saved;
    ConvertPage::TearDown();
  }
  // Reads EURORATE2.INI from the test folder. It gives an empty array when the file cannot be
  // opened.
  QByteArray Stored() {
    QFile f(Folder.FilePath("EURORATE2.INI"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  TLoopbackHttpServer Server;
  TEuroRateTable Saved;
};

TEST_F(RatesDownload, TheDayRatesReachTheFileTheTableAndTheHelpPage) {
  QFile daily(QStringLiteral(VELTRANO_TOOLS_DATA "/eurofxref-daily.xml"));
  ASSERT_TRUE(daily.open(QIODevice::ReadOnly));
  QByteArray body = daily.readAll();
  // Only the USD rate is changed, so the checks can tell the served file from the shipped one.
  body.replace("rate='1.3917'", "rate='1.6000'"); // USD
  Server.Serve("/daily.xml", {200, body, {}, {}});
  Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(14, 5, 0)));
  Form->DownloadEuroRates();
  // The stored date uses the system locale's short format, not the en_GB default set by the
  // fixture.
  const QString date = QLocale::system().toString(QDate(2024, 3, 2), QLocale::ShortFormat);
  EXPECT_TRUE(Stored().contains("USD:=1.6000\r\n"));
  EXPECT_TRUE(Stored().endsWith(("Date:=" + date + "\r\n").toLatin1()));
  // The table holds the reciprocal of the served rate, 1 / 1.6.
  EXPECT_DOUBLE_EQ(EuroRates.Rate[std::size_t(EuroRateIndex("USD"))], 1 / 1.6);
  EXPECT_EQ(Form->EuroRatesDate, date);
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help15")->text(),
            ">> European Exchange Rates Downloaded: 2/3/2024 at 2:05 pm <<");
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// Every hostile answer leaves EURORATE2.INI byte for byte, the table and the
// date as they were, and says why on the Help page and in the error log, with no
// box in the user's way.
TEST_F(RatesDownload, ARefusedDownloadKeepsTheRatesAndSaysWhy) {
  QFile real(QStringLiteral(VELTRANO_TOOLS_DATA "/eurofxref-daily.xml"));
  ASSERT_TRUE(real.open(QIODevice::ReadOnly));
  const QByteArray daily = real.readAll();
  // head is everything before the envelope element, and body runs from it. The XML rows insert a
  // DOCTYPE between the two.
  const QByteArray head = daily.left(daily.indexOf("<gesmes:Envelope"));
  const QByteArray body = daily.mid(daily.indexOf("<gesmes:Envelope"));
  // Replaces every rate value with the given text, from just after each "rate='" up to the next
  // quote. rate='1.3917' becomes rate='0' for "0". The search goes on from one past each match.
  const auto rates = [&](const QByteArray &rate) {
    QByteArray xml = daily;
    for (qsizetype at = xml.indexOf("rate='"); at >= 0; at = xml.indexOf("rate='", at + 1))
      xml.replace(at + 6, xml.indexOf('\'', at + 6) - at - 6, rate);
    return xml;
  };
  // The file, the date and the table are snapshots taken before any row runs; each row is compared
  // against them.
  const QByteArray before = Stored();
  const QString date = Form->EuroRatesDate;
  const TEuroRateTable table = EuroRates;
  using M = THttpAnswer::TMode;
  // /loop redirects to itself, so following it never reaches a body.
  Server.Serve("/loop", {302, {}, {{"Location", "/loop"}}, M::Complete});
  struct Row {
    const char *what;
    THttpAnswer answer;
  } const rows[] = {
      {"404", {404, "gone", {}, M::Complete}},
      {"500", {500, "oops", {}, M::Complete}},
      {"a web page with a rate", {200, "<html>USD rate='0.5'</html>", {}, M::Complete}},
      {"a cut file", {200, daily.left(daily.size() / 2), {}, M::Complete}},
      {"a cut answer", {200, daily, {}, M::Short}},
      {"rates of 0", {200, rates("0"), {}, M::Complete}},
      {"negative rates", {200, rates("-1.2"), {}, M::Complete}},
      {"rates that are no numbers", {200, rates("NaN"), {}, M::Complete}},
      {"absurd rates", {200, rates("1e38"), {}, M::Complete}},
      {"too large", {200, daily + QByteArray(2 * 1024 * 1024, ' '), {}, M::NoLength}},
      {"a redirect loop", {302, {}, {{"Location", "/loop"}}, M::Complete}},
      {"a redirect to a file", {302, {}, {{"Location", "file:///etc/passwd"}}, M::Complete}},
      {"an entity bomb",
       {200,
        head +
            "<!DOCTYPE gesmes:Envelope [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
            "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
            QByteArray(body).replace("Reference rates", "&b;"),
        {},
        M::Complete}},
      {"an external entity",
       {200,
        head + "<!DOCTYPE gesmes:Envelope [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
            QByteArray(body).replace("Reference rates", "&x;"),
        {},
        M::Complete}},
  };
  const QString log = ErrorLogPath(Folder.Path());
  for (const Row &r : rows) {
    // The log and the Help15 label are cleared before each row, so the checks see only that row's
    // message.
    QFile::remove(log);
    PageControl<QLabel>(*Form, TForm1::HelpPage, "Help15")->clear();
    Server.Serve("/daily.xml", r.answer);
    Form->DownloadEuroRates();
    EXPECT_EQ(Stored(), before) << r.what;
    EXPECT_TRUE(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help15")
                    ->text()
                    .startsWith(">> European Exchange Rates not updated: "))
        << r.what << ": "
        << PageControl<QLabel>(*Form, TForm1::HelpPage, "Help15")->text().toStdString();
    QFile logged(log);
    EXPECT_TRUE(logged.open(QIODevice::ReadOnly) &&
                logged.readAll().contains("European Exchange Rates not updated: "))
        << r.what;
    // The date and the table must also survive every row unchanged.
    EXPECT_EQ(Form->EuroRatesDate, date) << r.what;
    EXPECT_EQ(EuroRates.Rate, table.Rate) << r.what;
  }
  // No row shows a dialog.
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// A rate the day's file lacks keeps the value it had, also after a restart.
TEST_F(RatesDownload, AMissingRateKeepsItsValueAcrossARestart) {
  QFile daily(QStringLiteral(VELTRANO_TOOLS_DATA "/eurofxref-daily.xml"));
  ASSERT_TRUE(daily.open(QIODevice::ReadOnly));
  QByteArray body = daily.readAll();
  const qsizetype rub = body.indexOf("<Cube currency='RUB'");
  ASSERT_GT(rub, 0);
  // Removes the RUB line of the served file up to its newline, leaving the newline.
  body.remove(rub, body.indexOf('\n', rub) - rub);
  QByteArray stored = Stored();
  const qsizetype at = stored.indexOf("RUB:=");
  ASSERT_GE(at, 0);
  // The stored RUB value is set to 99 before the download, so keeping it can be told apart from
  // any served value.
  stored.replace(at, stored.indexOf('\r', at) - at, "RUB:=99");
  QFile file(Folder.FilePath("EURORATE2.INI"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(stored);
  file.close();
  Server.Serve("/daily.xml", {200, body, {}, {}});
  Form->DownloadEuroRates();
  EXPECT_TRUE(Stored().contains("RUB:=99\r\n")) << Stored().toStdString();
  // Resetting the table and reading the file back stands for a restart: the kept 99 gives a rate
  // of 1 / 99.
  EuroRates = Saved;
  Form->ReadCurrencyRatesOffline();
  EXPECT_DOUBLE_EQ(EuroRates.Rate[std::size_t(EuroRateIndex("RUB"))], 1 / 99.0);
}

// Nothing on the page is cut off or overlaps at the default settings: every
// control lies inside its box and the page, captions and labels get their full
// width, and the outputs' first texts fit.
TEST_F(ConvertPage, NothingIsCutOffOrOverlaps) {
  // The window must be shown on the Convert page and settled before geometry and font metrics are
  // meaningful.
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::ConversionPage);
  Settle();
  QWidget *page = Form->ConversionTabSheet;
  // The page's direct children are the group boxes. Each must lie inside the page and overlap no
  // other box.
  const QList<QWidget *> boxes = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  for (QWidget *box : boxes) {
    EXPECT_TRUE(page->rect().contains(box->geometry())) << box->objectName().toStdString();
    for (QWidget *other : boxes) {
      if (other != box) {
        EXPECT_FALSE(box->geometry().intersects(other->geometry()))
            << box->objectName().toStdString() << " / " << other->objectName().toStdString();
      }
    }
    const QList<QWidget *> controls = box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
      const std::string name = control->objectName().toStdString();
      // Unnamed children are skipped, both as controls and as the others they are compared with.
      if (name.empty())
        continue;
      EXPECT_TRUE(box->rect().contains(control->geometry())) << name;
      for (QWidget *other : controls) {
        if (other != control && !other->objectName().isEmpty()) {
          EXPECT_FALSE(control->geometry().intersects(other->geometry()))
              << name << " / " << other->objectName().toStdString();
        }
      }
      if (qobject_cast<QRadioButton *>(control) || qobject_cast<QLabel *>(control)) {
        // Radio buttons and labels must be at least as wide as their size hints.
        EXPECT_LE(control->sizeHint().width(), control->width()) << name;
      }
      if (auto *output = qobject_cast<QLineEdit *>(control)) {
        // Each output's text must fit its contents rectangle with 4 pixels to spare.
        EXPECT_LE(output->fontMetrics().horizontalAdvance(output->text()),
                  output->contentsRect().width() - 4)
            << name << " '" << output->text().toStdString() << "'";
      }
    }
  }
}

// Large results keep every leading digit on screen: a box shows the value with
// as many decimals as fit (in exponent form when even the whole number does
// not), and its tip the whole text.
TEST_F(ConvertPage, EveryResultIsShownWhole) {
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::ConversionPage);
  Settle();
  // Every unit of every group is chosen in turn, and each of the four inputs is typed. Every
  // output is then checked both on screen and in its tooltip.
  for (int group = 0; group < 6; ++group) {
    const TConversionGroupControls &g = ConversionGroupControls(group);
    for (int chosen = 0; chosen < g.UnitCount; ++chosen) {
      Click(PageControl<QRadioButton>(*Form, TForm1::ConversionPage, g.Units[chosen].RadioName),
            Qt::LeftButton, QPoint(5, 8));
      for (const char *input : {"1", "10000", "1e9", "-26.2"}) {
        Input(group)->setText(QString::fromLatin1(input));
        for (int u = 0; u < g.UnitCount; ++u) {
          QLineEdit *output =
              PageControl<QLineEdit>(*Form, TForm1::ConversionPage, g.Units[u].OutputName);
          const std::string where = output->objectName().toStdString() + " for " + input;
          EXPECT_TRUE(ShowsWhole(output)) << where;
          // The shown text is trimmed because small precisions pad it with leading blanks.
          const QString shown = output->text().trimmed();
          const QString whole = output->toolTip();
          bool shownOk = false, wholeOk = false;
          const double shownValue = shown.toDouble(&shownOk);
          const double wholeValue = whole.toDouble(&wholeOk);
          ASSERT_TRUE(shownOk && wholeOk)
              << where << ": '" << shown.toStdString() << "', '" << whole.toStdString() << "'";
          // The whole text has the chosen eight decimals.
          EXPECT_EQ(whole.size() - whole.indexOf('.') - 1, 8) << where;
          // What is shown is the same value, rounded to what it shows.
          const int point = shown.indexOf('.');
          const bool exponent = shown.contains('e');
          // Half a unit in the last shown decimal: "1234.57" gives 0.005, and a text without a
          // point gives 0.5.
          const double spread =
              0.5 * std::pow(10.0, point < 0 ? 0 : -double(shown.size() - point - 1));
          if (exponent) {
            // Exponent form only when the whole number itself cannot fit, and
            // with the right power of ten.
            EXPECT_GE(std::abs(wholeValue), 1e6) << where;
            // In exponent form only the magnitude is checked, to within a factor of two either
            // way.
            EXPECT_NEAR(shownValue / wholeValue, 1.0, 0.5) << where;
          } else {
            // Besides the rounding spread, a relative slack of 1e-9 allows for floating-point
            // error in large values.
            EXPECT_LE(std::abs(shownValue - wholeValue), spread + 1e-9 * std::abs(wholeValue))
                << where << ": '" << shown.toStdString() << "' for '" << whole.toStdString() << "'";
          }
        }
      }
    }
    // Each group is set back to 0 once its checks end.
    Input(group)->setText(QStringLiteral("0"));
  }
  // Ten miles are 633,600 inches, 26.2 miles 1,660,032 inches, ten miles
  // 1,609,344 cm.
  Click(PageControl<QRadioButton>(*Form, TForm1::ConversionPage, "MilesRadioButton"),
        Qt::LeftButton, QPoint(5, 8));
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "DistanceEdit")
      ->setText(QStringLiteral("10"));
  EXPECT_TRUE(
      PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "InEdit1")->text().startsWith("633600"))
      << PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "InEdit1")->text().toStdString();
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "InEdit1")->toolTip(),
            "633600.00000000");
  EXPECT_TRUE(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "CmEdit1")
                  ->text()
                  .startsWith("1609344"))
      << PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "CmEdit1")->text().toStdString();
  // 26.2 miles are 26.2 × 63360 inches, so the shown text must keep at least one decimal after
  // 1660032.
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "DistanceEdit")
      ->setText(QStringLiteral("26.2"));
  EXPECT_TRUE(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "InEdit1")
                  ->text()
                  .startsWith("1660032.0"))
      << PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "InEdit1")->text().toStdString();
}

} // namespace
