/*
 * Tests the news helpers from the date test up to a whole download. Dates are ordered against the
 * seen one, and the facts come out of a settings file. Bytes are judged as a news file, a
 * newsletter and a whole newsletter. The seen date is written and read back, the server address is
 * taken from the key store, and a checked fetch runs against a loopback server. That fetch
 * replaces the target only with an accepted answer and leaves no ".download" file behind.
 */
#include "tools/NewsFile.h"

#include "platform/KeyStore.h"
#include "platform/SettingsFile.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

// Year is compared first, then month, then day: 1/4/2008 beats 30/3/2008 because month 4 exceeds 3
// though day 1 is below 30. An all-zero seen date is earlier than any real one.
TEST(NewsFile, LaterIsYearThenMonthThenDay) {
  struct Row {
    TNewsDate news, seen;
    bool later;
  } const rows[] = {
      {{5, 3, 2009}, {4, 3, 2009}, true},
      {{5, 3, 2009}, {5, 3, 2009}, false},
      {{1, 1, 2009}, {31, 12, 2008}, true},
      {{1, 4, 2008}, {30, 3, 2008}, true}, // later month, earlier day
      {{12, 5, 2008}, {12, 5, 2008}, false},
      {{1, 1, 2008}, {0, 0, 0}, true}, // no seen-news file
      {{0, 0, 0}, {1, 1, 2008}, false},
      {{31, 12, 2008}, {1, 1, 2009}, false},
  };
  for (const Row &r : rows)
    EXPECT_EQ(NewsIsLater(r.news, r.seen), r.later)
        << r.news.Day << "/" << r.news.Month << "/" << r.news.Year;
}

// The keys carry "Day: " with its colon and space.
TEST(NewsFile, FactsAndTheNewsletterPair) {
  const TNewsFacts facts = ReadNewsFacts(TSettingsFile::FromBytes(
      "[News]\r\nDay: =5\r\nMonth: =3\r\nYear: =2009\r\n[Latest]\r\nVersion=1.02\r\nBuild=1\r\n"));
  EXPECT_EQ(facts.Date, (TNewsDate{5, 3, 2009}));
  EXPECT_TRUE(facts.NewsletterOnly());
  // Only the pair read above, "1.02" with "1", counts as newsletter-only; another build, another
  // version, empty values or the two swapped all fail.
  for (const auto &[version, build] :
       {std::pair{"1.02", "2"}, {"1.03", "1"}, {"", ""}, {"1", "1.02"}}) {
    TNewsFacts other;
    other.Version = version;
    other.Build = build;
    EXPECT_FALSE(other.NewsletterOnly()) << version << "/" << build;
  }
  // Missing and non-numeric keys read as 0.
  const TNewsFacts bad = ReadNewsFacts(TSettingsFile::FromBytes("[News]\nDay: =x\nYear: =\n"));
  // Month is absent, Day is "x" and Year is empty, and all three end as 0.
  EXPECT_EQ(bad.Date, (TNewsDate{}));
  EXPECT_TRUE(bad.Version.isEmpty());
}

TEST(NewsFile, OnlyRealNewsFilesAndNewslettersAreAccepted) {
  EXPECT_TRUE(IsNewsFile("[News]\r\nDay: =15\r\nMonth: =9\r\nYear: =2008\r\n[Web]\r\nNews=x\r\n"));
  EXPECT_TRUE(IsNewsFile("[news]\nday:=29\nmonth:=2\nyear:=2008\n"));
  // Section and key names match in any case, with or without the space before "=", and 29/2/2008
  // is valid. Refused: empty or HTML bodies, a missing month or year, 30/2/2009, no [News]
  // section, year 0, and a file cut mid-key.
  for (const char *bad :
       {"", "<html><body>Not found</body></html>", "[News]\r\nDay: =15\r\n",
        "[News]\nDay: =30\nMonth: =2\nYear: =2009\n", "[Web]\nNews=x\n[Latest]\nVersion=1\n",
        "[News]\nDay: =1\nMonth: =1\nYear: =0\n", "[News]\r\nDay: =15\r\nMon"})
    EXPECT_FALSE(IsNewsFile(bad)) << bad;
  // A newsletter must start with "{\rtf"; text before it or a shorter prefix fails.
  EXPECT_TRUE(IsNewsletter("{\\rtf1\\ansi hello}"));
  EXPECT_FALSE(IsNewsletter("<html>{\\rtf1}</html>"));
  EXPECT_FALSE(IsNewsletter(""));
  EXPECT_FALSE(IsNewsletter("{\\rt"));
}

// A newsletter replaces the stored one only when its outer group is closed: one
// cut short would show part of a letter, as if whole.
TEST(NewsFile, OnlyAWholeNewsletterIsAccepted) {
  // Escaped braces are text, and "\bin3" skips three bytes whose braces do not count. A "\bin"
  // length too large to hold fails instead of being read.
  struct Row {
    QByteArray Bytes;
    bool Whole;
  } const rows[] = {
      {"{\\rtf1\\ansi hello}", true},
      {"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\par text}\r\n", true},
      {"{\\rtf1 a brace \\} and \\{ written as text}", true},
      {"{\\rtf1{\\pict\\bin3 }}}x}}", true}, // braces inside binary data
      {"{\\rtf1\\ansi hello", false},
      {"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\par te", false},
      {"{\\rtf1 text ends in \\}", false},
      {"{\\rtf1{\\pict\\bin3 }}}", false},
      {"{\\rtf1{\\pict\\bin999999999999999999999 }}", false},
      {"<html>{\\rtf1}</html>", false},
  };
  for (const Row &r : rows)
    EXPECT_EQ(IsWholeNewsletter(r.Bytes), r.Whole) << r.Bytes.toStdString();
}

// Keys are written in the order Day, Month, Year with CRLF line ends. They are read back through
// the name in other case, which must reach the same file.
TEST(NewsFile, TheSeenDateIsWrittenInItsOrder) {
  TempProgramFolder folder(false);
  TSettingsFile seen(folder.FilePath("OldNews8.INI"));
  ASSERT_TRUE(WriteNewsDate(seen, "Updates", {1, 1, 2009}));
  QFile f(folder.FilePath("OldNews8.INI"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("[Updates]\r\nDay: =1\r\nMonth: =1\r\nYear: =2009\r\n"));
  EXPECT_EQ(ReadNewsDate(TSettingsFile(folder.FilePath("OLDNEWS8.INI")), "Updates"),
            (TNewsDate{1, 1, 2009}));
}

TEST(NewsFile, TheServerAddressComesFromTheKeyStore) {
  TempProgramFolder folder(false);
  // Without a "News URL" entry the address is empty. Otherwise surrounding spaces and trailing
  // slashes are trimmed.
  EXPECT_EQ(NewsServerAddress(), "");
  TKeyStore store(TRegRoot::LocalMachine);
  ASSERT_TRUE(store.WriteString("Software\\Veltrano", "News URL", "  http://127.0.0.1:9/news// "));
  EXPECT_EQ(NewsServerAddress(), "http://127.0.0.1:9/news");
}

TEST(NewsFile, ACheckedFetchReplacesOnlyWithWhatIsAccepted) {
  TempProgramFolder folder(false);
  TLoopbackHttpServer server;
  ASSERT_TRUE(server.IsListening());
  const QString target = folder.FilePath("news2008.ini");
  const QByteArray old = "[News]\r\nDay: =1\r\nMonth: =1\r\nYear: =2008\r\n[Web]\r\nNews=kept\r\n";
  {
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old);
  }
  const auto content = [&] {
    QFile f(target);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  using M = THttpAnswer::TMode;
  // Each answer must be refused: a 404 even with a valid body, an HTML page, a body cut short, and
  // an empty 200. Each leaves the old file in place.
  for (const THttpAnswer &answer :
       {THttpAnswer{404, "[News]\nDay: =2\nMonth: =2\nYear: =2009\n", {}, M::Complete},
        THttpAnswer{200, "<html>captive portal</html>", {}, M::Complete},
        THttpAnswer{200, "[News]\nDay: =2\nMonth: =2\nYear: =2009\n", {}, M::Short},
        THttpAnswer{200, "", {}, M::Complete}}) {
    server.Serve("/news2008.ini", answer);
    EXPECT_FALSE(FetchCheckedFile(server.Url("/news2008.ini"), target, IsNewsFile));
    EXPECT_EQ(content(), old);
    EXPECT_FALSE(QFile::exists(target + ".download"));
  }
  const QByteArray fresh = "[News]\nDay: =2\nMonth: =2\nYear: =2009\n";
  // A whole 200 answer that passes the check replaces the file.
  server.Serve("/news2008.ini", {200, fresh, {}, M::Complete});
  EXPECT_TRUE(FetchCheckedFile(server.Url("/news2008.ini"), target, IsNewsFile));
  EXPECT_EQ(content(), fresh);
  EXPECT_FALSE(QFile::exists(target + ".download"));
  // Any host but this machine fails before anything is sent.
  EXPECT_FALSE(FetchCheckedFile("http://192.0.2.1/news2008.ini", target, IsNewsFile));
  EXPECT_EQ(content(), fresh);
}
