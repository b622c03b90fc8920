/*
 * Tests WriteEuroRatesFile, which reads a downloaded reference-rates file and writes an INI file:
 * an [EURORATES] section of "CODE:=rate" lines in kEuroWriteList order, then a blank line, a
 * [DATES] section and a Date line. ReadEuroRatesFile reads that INI back into a TStoredEuroRates
 * (PerEuro, Date, UsableCount), and ApplyStoredEuroRates copies its usable rates into a
 * TEuroRateTable. Each refused download must leave the stored file byte for byte, leave no extra
 * file, and give a reason when one is asked for. FindTextInFile is tested on its own for offsets
 * across block ends, zero bytes and empty inputs.
 */
#include "tools/EuroRatesFile.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class EuroRatesFile : public ::testing::Test {
protected:
  QString Path(const char *name) const { return Dir.path() + QLatin1Char('/') + name; }
  // EXPECT instead of ASSERT because the helper returns a value. The file closes at the end of
  // scope, so its bytes are on disk before the returned path is used.
  QString Write(const char *name, const QByteArray &bytes) const {
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  // An unreadable or missing file reads as empty.
  QByteArray Read(const QString &path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A daily file in the published layout with the given codes.
  static QByteArray Daily(const QList<const char *> &codes) {
    QByteArray xml = "<?xml version=\"1.0\"?>\n"
                     "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                     "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                     "<gesmes:subject>Reference rates</gesmes:subject>\n"
                     "<Cube>\n\t<Cube time='2024-03-01'>\n";
    int i = 1;
    for (const char *code : codes)
      xml += QByteArray("\t\t<Cube currency='") + code + "' rate='" + QByteArray::number(i++) +
             ".25'/>\n";
    return xml + "\t</Cube>\n</Cube>\n</gesmes:Envelope>\n";
  }
  static QList<const char *> AllCodes() { return {kEuroWriteList.begin(), kEuroWriteList.end()}; }
  // The entries of the file in order, as "CODE:=rate".
  static QList<QByteArray> RateLines(const QByteArray &ini) {
    QList<QByteArray> lines;
    for (const QByteArray &line : ini.split('\n'))
      if (line.size() > 5 && line.mid(3, 2) == ":=")
        lines << line.trimmed();
    return lines;
  }
  QTemporaryDir Dir;
};

TEST_F(EuroRatesFile, EveryCodeGivesThirtyEightLines) {
  QList<const char *> all(kEuroWriteList.begin(), kEuroWriteList.end());
  const QString download = Write("EURO.WML", Daily(all));
  const QString ini = Path("EURORATE2.INI");
  ASSERT_TRUE(WriteEuroRatesFile(download, ini, QStringLiteral("01/03/2024")));
  const QByteArray bytes = Read(ini);
  ASSERT_TRUE(bytes.endsWith("\r\n"));
  // Splitting on \n keeps each \r, and the last trailing CRLF was chopped, so the Date line alone
  // has none.
  const QList<QByteArray> lines = bytes.chopped(2).split('\n');
  // 38 lines: header, 34 rates, blank line, [DATES] and Date. ZAR, the 34th code, gets 34.25.
  ASSERT_EQ(lines.size(), 38);
  EXPECT_EQ(lines[0], "[EURORATES]\r");
  EXPECT_EQ(lines[1], "USD:=1.25\r");
  EXPECT_EQ(lines[34], "ZAR:=34.25\r");
  EXPECT_EQ(lines[35], "\r");
  EXPECT_EQ(lines[36], "[DATES]\r");
  EXPECT_EQ(lines[37], "Date:=01/03/2024");
}

// The date is the user's short date in any locale: one Windows-1252 holds keeps
// the file Windows-1252 byte for byte; any other is kept whole, the file written
// as UTF-8 behind the mark, and read back as it was written.
TEST_F(EuroRatesFile, TheDateIsKeptInTheUsersOwnScript) {
  const QString download = Write("EURO.WML", Daily(AllCodes()));
  const QString ini = Path("EURORATE2.INI");
  // The dates mix scripts Windows-1252 cannot hold with ones it can, including "ï". No '?' in the
  // bytes shows that nothing was replaced on encoding.
  for (const char *date :
       {"15.12.26 г.", "١٥‏/١٢‏/٢٠٢٦", "১৫/১২/২৬", "15/12/2026", "15. 12. 2026 ï"}) {
    SCOPED_TRACE(date);
    const QString text = QString::fromUtf8(date);
    ASSERT_TRUE(WriteEuroRatesFile(download, ini, text));
    const QByteArray bytes = Read(ini);
    EXPECT_EQ(StartsWithUtf8Mark(bytes), !Cp1252HoldsText(text));
    EXPECT_FALSE(bytes.contains('?'));
    const TStoredEuroRates stored = ReadEuroRatesFile(ini);
    EXPECT_EQ(stored.Date.value_or(QString()).toStdString(), text.toStdString());
    // All 34 codes are written, but with every code present the stored rates count 20 as usable,
    // and PerEuro[0] is USD.
    EXPECT_EQ(stored.UsableCount(), 20);
    EXPECT_DOUBLE_EQ(stored.PerEuro[0].value_or(0), 1.25); // USD
  }
}

TEST_F(EuroRatesFile, MissingCodesAreLeftOutInListOrder) {
  QList<const char *> some(kEuroWriteList.begin(), kEuroWriteList.end());
  for (const char *gone : {"EEK", "SKK", "ISK", "PHP"})
    some.removeIf([gone](const char *c) { return qstrcmp(c, gone) == 0; });
  // After four removals the remaining 30 codes are reversed, and the output must still follow
  // kEuroWriteList order.
  std::reverse(some.begin(), some.end()); // the download's order does not count
  const QList<QByteArray> lines = EuroRateLines(Write("EURO.WML", Daily(some)), "d");
  // 1 + 30 + 3 is the header, 30 rate lines, then the blank line, [DATES] and Date.
  ASSERT_EQ(lines.size(), 1 + 30 + 3);
  QList<QByteArray> codes;
  for (int i = 1; i <= 30; ++i)
    codes << lines[i].left(3);
  QList<QByteArray> expected;
  for (const char *code : kEuroWriteList)
    if (!QByteArray("EEK SKK ISK PHP").contains(code))
      expected << code;
  EXPECT_EQ(codes, expected);
}

TEST_F(EuroRatesFile, FirstOccurrenceAndTheCopiedRateText) {
  // Not XML at all: the first USD wins over the later 9.9, its rate text is copied as it stands,
  // and JPY's rate runs to the end of the file.
  const QByteArray xml = "currency='USD' rate='1.5\"/> currency='USD' rate='9.9'/>"
                         " currency='GBP' rate='0.8'/> currency='JPY' rate='162.7";
  const QList<QByteArray> lines = EuroRateLines(Write("EURO.WML", xml), "d");
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[1], "USD:=1.5\""); // a double quote is kept
  EXPECT_EQ(lines[2], "JPY:=162.7"); // the file ends inside the rate
  EXPECT_EQ(lines[3], "GBP:=0.8");   // the written list's order
}

TEST_F(EuroRatesFile, FindsTheTextWhereverItLies) {
  QByteArray big(40000, 'x');
  // "USD" spans offsets 32766 to 32768.
  big.replace(32766, 3, "USD"); // across the first block's end
  const QString file = Write("big", big);
  // The last argument set to true makes case count: "usd" is found only when it is false. The
  // result is the byte offset, or -1.
  EXPECT_EQ(FindTextInFile(file, "USD", true), 32766);
  EXPECT_EQ(FindTextInFile(file, "usd", false), 32766);
  EXPECT_EQ(FindTextInFile(file, "usd", true), -1);

  // 12 bytes: U, S, a zero byte, D, then " and GBP". GBP starts at offset 9, and the zero byte
  // splits "USD" so it is not found.
  const QString nul = Write("nul", QByteArray("US\0D and GBP", 12));
  EXPECT_EQ(FindTextInFile(nul, "USD", true), -1); // a zero byte ends a run
  EXPECT_EQ(FindTextInFile(nul, "GBP", true), 9);
  // An empty needle, an empty path, a missing file and an empty file all give -1.
  EXPECT_EQ(FindTextInFile(nul, "", true), -1);
  EXPECT_EQ(FindTextInFile(QString(), "GBP", true), -1);
  EXPECT_EQ(FindTextInFile(Path("none"), "GBP", true), -1);
  EXPECT_EQ(FindTextInFile(Write("empty", QByteArray()), "GBP", true), -1);
  // Exactly at the end of the last block, and in the second of three blocks.
  QByteArray three(70000, '-');
  // CHF fills the last three bytes, 69997 to 69999.
  three.replace(69997, 3, "CHF");
  three.replace(40000, 3, "NOK");
  const QString threeFile = Write("three", three);
  EXPECT_EQ(FindTextInFile(threeFile, "CHF", true), 69997);
  EXPECT_EQ(FindTextInFile(threeFile, "NOK", true), 40000);
}

TEST_F(EuroRatesFile, AnErrorPageChangesNothing) {
  const QString ini = Write("EURORATE2.INI", "[EURORATES]\r\nUSD:=1.3917\r\n");
  const QByteArray before = Read(ini);
  // An error page, nothing at all, zero and non-numeric rates, a negative rate, and a code only in
  // the written list all give false.
  for (const QByteArray &download :
       {QByteArray("<html><body>502 Bad Gateway</body></html>"), QByteArray(),
        QByteArray("currency='USD' rate='0'/> currency='GBP' rate='abc'/>"),
        QByteArray("currency='USD' rate='-1'/>"), QByteArray("currency='EEK' rate='15.6'/>")}) {
    EXPECT_FALSE(WriteEuroRatesFile(Write("EURO.WML", download), ini, "d")) << download.data();
    EXPECT_EQ(Read(ini), before);
  }
  // The two files are the INI and the download.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 2); // no temporary left
}

// Every download that is no reference-rates file, or whose rates are not
// plausible, leaves the stored file byte for byte and says why.
TEST_F(EuroRatesFile, RefusedDownloadsKeepTheFileAndSayWhy) {
  QFile real(QStringLiteral(VELTRANO_TOOLS_DATA "/eurofxref-daily.xml"));
  ASSERT_TRUE(real.open(QIODevice::ReadOnly));
  const QByteArray daily = real.readAll();
  const QByteArray envelope = Daily({});
  // Replaces each of the 34 numbered rates with the same text.
  const auto withRates = [&](const QByteArray &rate) {
    QByteArray xml = Daily(AllCodes());
    for (int i = 1; i <= 34; ++i)
      xml.replace("rate='" + QByteArray::number(i) + ".25'", "rate='" + rate + "'");
    return xml;
  };
  // head is everything before the root element, so an inserted DOCTYPE lands between the XML
  // declaration and the root.
  const QByteArray head = daily.left(daily.indexOf("<gesmes:Envelope"));
  const QByteArray body = daily.mid(daily.indexOf("<gesmes:Envelope"));
  const char *const notRates = "not a reference-rates file";
  const char *const entities = "declares entities";
  struct Row {
    const char *what;
    QByteArray download;
    // Where set, the reason must contain this text. Otherwise any non-empty reason will do.
    const char *says = nullptr; // a part of the reason, where it matters
  } const rows[] = {
      {"a web page with a rate in it", "<html><body>USD rate='0.5'</body></html>", notRates},
      {"a login page",
       "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Sign in</title></head>"
       "<body><form action=\"/login\"></form></body></html>",
       notRates},
      {"an older web page",
       "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
       "\"http://www.w3.org/TR/html4/strict.dtd\">\n<HTML><BODY>Wi-Fi</BODY></HTML>",
       notRates},
      {"a web page that declares entities",
       "<!DOCTYPE html [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><html>&x;</html>", notRates},
      {"a cut file", daily.left(daily.indexOf("<Cube currency='HUF'"))},
      {"rates of 0", withRates("0")},
      {"negative rates", withRates("-1.5")},
      {"rates that are no numbers", withRates("NaN")},
      {"absurd rates", withRates("1e38")},
      {"absurd digits", withRates("99999999999")},
      {"one usable rate", Daily({"USD"})},
      {"nine of twenty", Daily({"USD", "GBP", "JPY", "CZK", "BGN", "DKK", "HUF", "PLN", "SEK"})},
      {"no date", QByteArray(daily).replace("time='2008-12-31'", "at='2008-12-31'")},
      {"a date that is none", QByteArray(daily).replace("time='2008-12-31'", "time='soon'")},
      {"another root", QByteArray(daily).replace("gesmes:Envelope", "gesmes:Other")},
      {"an entity bomb",
       head +
           "<!DOCTYPE gesmes:Envelope [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
           "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>" +
           QByteArray(body).replace("Reference rates", "&c;"),
       entities},
      {"an external entity",
       head + "<!DOCTYPE gesmes:Envelope [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
           QByteArray(body).replace("Reference rates", "&x;"),
       entities},
      {"an unused entity",
       head + "<!DOCTYPE gesmes:Envelope [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + body,
       entities},
      {"an empty envelope", envelope},
      {"nothing", QByteArray()},
  };
  // RUB and the 2008 date stand in the file, so a partial write would show up in the byte
  // comparison.
  const QByteArray before = "[EURORATES]\r\nUSD:=1.3917\r\nRUB:=99\r\n\r\n[DATES]\r\n"
                            "Date:=31/12/2008\r\n";
  const QString ini = Write("EURORATE2.INI", before);
  for (const Row &r : rows) {
    QString why;
    EXPECT_FALSE(WriteEuroRatesFile(Write("EURO.WML", r.download), ini, "d", &why)) << r.what;
    EXPECT_FALSE(why.isEmpty()) << r.what;
    if (r.says) {
      EXPECT_TRUE(why.contains(r.says)) << r.what << ": " << why.toStdString();
    }
    EXPECT_EQ(Read(ini), before) << r.what;
    // Hidden files are counted too, so a leftover hidden temporary would fail the count.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << r.what;
  }
}

TEST_F(EuroRatesFile, AMissingOrUnusableRateKeepsItsPreviousValue) {
  // RUB and EEK are in the old file but absent from the download. USD is present in both, but the
  // download gives 0.
  const QString ini = Write("EURORATE2.INI", "[EURORATES]\r\nUSD:=1.3917\r\nRUB:=99\r\n"
                                             "EEK:=15.6\r\n\r\n[DATES]\r\nDate:=31/12/2008\r\n");
  QList<const char *> codes = AllCodes();
  codes.removeIf([](const char *c) { return qstrcmp(c, "RUB") == 0 || qstrcmp(c, "EEK") == 0; });
  // With RUB and EEK removed, JPY is the second code in the download and gets 2.25.
  QByteArray xml = Daily(codes); // USD first at 1.25
  xml.replace("currency='USD' rate='1.25'", "currency='USD' rate='0'");
  QString why;
  ASSERT_TRUE(WriteEuroRatesFile(Write("EURO.WML", xml), ini, "01/03/2024", &why))
      << why.toStdString();
  const QList<QByteArray> lines = RateLines(Read(ini));
  // All 34 codes are still written: USD, EEK and RUB keep their old values.
  ASSERT_EQ(lines.size(), 34);
  EXPECT_EQ(lines[0], "USD:=1.3917"); // the download's 0 is no rate
  EXPECT_EQ(lines[5], "EEK:=15.6");   // written-only codes keep theirs too
  EXPECT_EQ(lines[18], "RUB:=99");
  EXPECT_EQ(lines[1], "JPY:=2.25");
  const TStoredEuroRates stored = ReadEuroRatesFile(ini);
  EXPECT_EQ(stored.UsableCount(), 20);
  // PerEuro uses its own index for RUB, not its place in the written list.
  EXPECT_DOUBLE_EQ(*stored.PerEuro[15], 99); // RUB
  EXPECT_EQ(*stored.Date, "01/03/2024");
}

TEST_F(EuroRatesFile, ASaveThatFailsSaysSoAndKeepsTheFile) {
  const QByteArray before = "[EURORATES]\r\nUSD:=1.3917\r\n";
  const QString ini = Write("EURORATE2.INI", before);
  // The fault is cleared before the checks, so a failed expectation cannot leave it set for later
  // tests.
  SetWriteFault(1);
  QString why;
  EXPECT_FALSE(WriteEuroRatesFile(Write("EURO.WML", Daily(AllCodes())), ini, "d", &why));
  SetWriteFault(0);
  EXPECT_TRUE(why.contains("could not be saved")) << why.toStdString();
  EXPECT_EQ(Read(ini), before);
  // Its temporary file is one the start-up's sweep knows.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(EuroRatesFile, ReadingKeepsWhatIsNotUsable) {
  // Only USD is usable. 0, "abc", -2, 1e999 and 1e38 all count as unusable, and the date is still
  // read.
  const QString ini =
      Write("EURORATE2.INI", "[EURORATES]\r\nUSD:=1.6\r\nGBP:=0\r\nJPY:=abc\r\nCHF:=-2\r\n"
                             "HUF:=1e999\r\nNOK:=1e38\r\n\r\n[DATES]\r\nDate:=31/12/2008\r\n");
  const TStoredEuroRates stored = ReadEuroRatesFile(ini);
  EXPECT_EQ(stored.UsableCount(), 1);
  ASSERT_TRUE(stored.Date);
  EXPECT_EQ(*stored.Date, "31/12/2008");
  TEuroRateTable table = ShippedEuroRates();
  const TEuroRateTable before = table;
  // The table stores the inverse of the per-euro value: 1.6 becomes 1 / 1.6 = 0.625. Unusable
  // entries leave the shipped values as they were.
  ApplyStoredEuroRates(stored, table);
  for (int i = 0; i < kEuroRateCount; ++i) {
    if (i == EuroRateIndex("USD"))
      EXPECT_DOUBLE_EQ(table.Rate[std::size_t(i)], 1 / 1.6);
    else
      EXPECT_EQ(table.Rate[std::size_t(i)], before.Rate[std::size_t(i)]) << i;
  }
}

TEST_F(EuroRatesFile, NoDateKeyLeavesTheDateUnset) {
  const TStoredEuroRates stored =
      ReadEuroRatesFile(Write("EURORATE2.INI", "[EURORATES]\r\nUSD:=1.6\r\n"));
  EXPECT_FALSE(stored.Date);
  // A missing file gives no date and no usable rates.
  EXPECT_FALSE(ReadEuroRatesFile(Path("missing.ini")).Date);
  EXPECT_EQ(ReadEuroRatesFile(Path("missing.ini")).UsableCount(), 0);
}

TEST_F(EuroRatesFile, TheRealDailyFileRoundTrips) {
  const QString download = QStringLiteral(VELTRANO_TOOLS_DATA "/eurofxref-daily.xml");
  const QString ini = Path("EURORATE2.INI");
  ASSERT_TRUE(WriteEuroRatesFile(download, ini, QStringLiteral("31/12/2008")));
  const TStoredEuroRates stored = ReadEuroRatesFile(ini);
  EXPECT_EQ(stored.UsableCount(), 20);
  EXPECT_DOUBLE_EQ(*stored.PerEuro[0], 1.3917);  // USD
  EXPECT_DOUBLE_EQ(*stored.PerEuro[1], 0.9525);  // GBP
  EXPECT_DOUBLE_EQ(*stored.PerEuro[19], 2.4191); // NZD
  // The daily file lacks ISK, IDR and PHP: 31 rate lines.
  EXPECT_EQ(Read(ini).count("\r\n"), 31 + 4);
}

} // namespace
