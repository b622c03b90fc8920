/*
 * Tests RSS headline parsing, feed-text cleaning, feed-list reading and RTF-to-HTML conversion.
 * Feed loads fixture bytes from the VELTRANO_FEEDS_DATA folder. Shown runs RtfToHtml output
 * through a QTextDocument, so the RTF tests can check both the HTML spans and the plain text a
 * reader would see. The RSS tests show that ParseRssHeadlines keeps at most 29 items, refuses a
 * whole document for any error, and cuts long titles and dates at kRssTextLength with an ellipsis.
 */
#include "tools/RssFeed.h"
#include "tools/RtfReader.h"

#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a void function; a missing
// fixture is reported by name, and the caller's own checks then fail as well.
QByteArray Feed(const char *name) {
  QFile f(QStringLiteral(VELTRANO_FEEDS_DATA "/") + QLatin1String(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

// The text a text box shows for the HTML.
QString Shown(const QByteArray &rtf) {
  // Plain text from QTextDocument drops the markup, so tests compare only the characters a text
  // box would display.
  QTextDocument doc;
  doc.setHtml(RtfToHtml(rtf));
  return doc.toPlainText();
}

} // namespace

// The fixture holds 40 items but only the first 29 come back, in document order; "&" in the
// description shows entities are decoded.
TEST(RssFeed, FortyItemsFillTwentyNineSlots) {
  const TRssParse parsed = ParseRssHeadlines(Feed("rss40.xml"));
  ASSERT_EQ(parsed.Status, TRssParseStatus::Read);
  ASSERT_EQ(parsed.Items.size(), 29u);
  EXPECT_EQ(parsed.Items[0].Title, "Headline 1");
  EXPECT_EQ(parsed.Items[0].Link, "http://127.0.0.1/story/1");
  EXPECT_EQ(parsed.Items[0].Description, "Story 1 & more.");
  EXPECT_EQ(parsed.Items[0].PubDate, "Sat, 02 Mar 2024 01:00:00 GMT");
  EXPECT_EQ(parsed.Items[28].Title, "Headline 29");
}

// Items missing a title or a date stay in the list with empty fields rather than being dropped;
// CleanFeedText is applied before comparing where the raw text holds tabs or line breaks.
TEST(RssFeed, ItemsLackingPartsAndEveryElementAfterTheFirstItem) {
  const TRssParse parsed = ParseRssHeadlines(Feed("odd-items.xml"));
  ASSERT_EQ(parsed.Status, TRssParseStatus::Read);
  ASSERT_EQ(parsed.Items.size(), 5u);
  EXPECT_EQ(parsed.Items[0].Title, "");
  EXPECT_EQ(parsed.Items[0].Link, "http://127.0.0.1/no-title");
  EXPECT_EQ(parsed.Items[1].PubDate, "");
  EXPECT_EQ(CleanFeedText(parsed.Items[2].Title), "Tabsandline breaks gone");
  EXPECT_EQ(CleanFeedText(parsed.Items[2].PubDate), "Sat,02 Mar 2024");
  EXPECT_EQ(CleanFeedText(parsed.Items[3].Title),
            QString::fromUtf8("Ελληνικά και 日本語 — “quoted”"));
  EXPECT_EQ(parsed.Items[4].Title, "After the first item every element counts");
}

// An empty channel and a self-closed root both count as Read, which is distinct from Malformed,
// with zero rows.
TEST(RssFeed, NoItemsGiveNoRowsAndNoError) {
  const TRssParse parsed = ParseRssHeadlines(Feed("no-items.xml"));
  EXPECT_EQ(parsed.Status, TRssParseStatus::Read);
  EXPECT_TRUE(parsed.Items.empty());
  const TRssParse bare = ParseRssHeadlines("<rss version=\"2.0\"/>");
  EXPECT_EQ(bare.Status, TRssParseStatus::Read);
  EXPECT_TRUE(bare.Items.empty());
}

// Atom, entity-expansion, HTML, truncated, empty and entity-declaring inputs must each give
// Malformed and no items.
TEST(RssFeed, WhatIsNoRssDocumentIsRefusedWithoutItems) {
  for (const char *name : {"atom.xml", "billion-laughs.xml", "page.html", "truncated.xml",
                           "empty.xml", "small-entity.xml", "external-entity.xml"}) {
    const TRssParse parsed = ParseRssHeadlines(Feed(name));
    EXPECT_EQ(parsed.Status, TRssParseStatus::Malformed) << name;
    EXPECT_TRUE(parsed.Items.empty()) << name;
  }
  // An error after the 29th item still refuses the whole document.
  QByteArray broken = Feed("rss40.xml");
  // The broken closing tag sits past the 29 kept items, so the parser must read to the end of the
  // document instead of stopping once it has 29.
  broken.replace("<title>Headline 35</title>", "<title>Headline 35</titel>");
  EXPECT_EQ(ParseRssHeadlines(broken).Status, TRssParseStatus::Malformed);
}

// A title or date of megabytes is cut when read, between whole characters;
// the link stays whole.
TEST(RssFeed, AHugeTitleOrDateIsCutBetweenWholeCharacters) {
  // Prefixes one and two characters short of the limit, so a multi-unit character starts just
  // before the cut.
  const QString a499(kRssTextLength - 1, QLatin1Char('A'));
  const QString a498(kRssTextLength - 2, QLatin1Char('A'));
  const QString ellipsis = QString::fromUtf8("…");
  // Each row pairs an input with the text expected back. Rows: 9 MiB is cut to exactly
  // kRssTextLength plus "…"; a text of exactly the limit comes back unchanged with no ellipsis; an
  // emoji of two UTF-16 units starting at index limit−1 is dropped whole; a flag of four units
  // starting at limit−2 is dropped whole; an "e" at limit−1 whose combining accent falls at the
  // limit is cut before the "e".
  struct Row {
    const char *what;
    QString text, kept;
  } const rows[] = {
      {"nine megabytes", QString(9 * 1024 * 1024, QLatin1Char('A')),
       QString(kRssTextLength, QLatin1Char('A')) + ellipsis},
      {"exactly the limit", a499 + "B", a499 + "B"},
      {"an emoji across the limit", a499 + QString::fromUtf8("😀 and more"), a499 + ellipsis},
      {"a flag across the limit", a498 + QString::fromUtf8("🇩🇪 and more"), a498 + ellipsis},
      {"an accent just past the limit", a499 + QString::fromUtf8("e\u0301 more"), a499 + ellipsis},
  };
  // The link must come back unchanged, since only the title and date are cut.
  const QString link = "http://127.0.0.1/" + QString(2000, QLatin1Char('x'));
  for (const Row &r : rows) {
    const QByteArray xml = "<rss version=\"2.0\"><channel><item><title>" + r.text.toUtf8() +
                           "</title><pubDate>" + r.text.toUtf8() + "</pubDate><link>" +
                           link.toUtf8() + "</link></item></channel></rss>";
    const TRssParse parsed = ParseRssHeadlines(xml);
    ASSERT_EQ(parsed.Items.size(), 1u) << r.what;
    // Compared whole, but only the lengths are printed.
    EXPECT_TRUE(parsed.Items[0].Title == r.kept)
        << r.what << ": " << parsed.Items[0].Title.size() << " characters";
    EXPECT_TRUE(parsed.Items[0].PubDate == r.kept)
        << r.what << ": " << parsed.Items[0].PubDate.size() << " characters";
    EXPECT_EQ(parsed.Items[0].Link, link) << r.what;
  }
}

// Tab, CR, LF and \x01 are removed while spaces and non-ASCII letters stay, so "a\tb\r\nc\x01 d"
// becomes "abc d".
TEST(RssFeed, CleanFeedTextDropsOnlyControlCodes) {
  EXPECT_EQ(CleanFeedText(""), "");
  EXPECT_EQ(CleanFeedText(QString::fromUtf8("a\tb\r\nc\x01 d é ☃")),
            QString::fromUtf8("abc d é ☃"));
}

// Entries are four lines each: name, description, address and a blank line. The trailing space
// after the first address is trimmed. Slots past the given entries, up to index 25, are empty, and
// so is every slot for empty input.
TEST(RssFeed, TheFeedListReadsTwentySixEntriesOfFourLines) {
  const TRssBlogList full = ReadRssBlogList("One\r\nFirst feed\r\nhttp://127.0.0.1/one "
                                            "\r\n\r\nTwo\r\nSecond\r\nhttp://127.0.0.1/two\r\n");
  EXPECT_EQ(full[0].Name, "One");
  EXPECT_EQ(full[0].Description, "First feed");
  EXPECT_EQ(full[0].Address, "http://127.0.0.1/one");
  EXPECT_EQ(full[1].Address, "http://127.0.0.1/two");
  EXPECT_TRUE(full[2].Name.isEmpty());
  EXPECT_TRUE(full[25].Address.isEmpty());
  const TRssBlogList none = ReadRssBlogList("");
  EXPECT_TRUE(none[0].Name.isEmpty());
}

TEST(RtfReader, TextWithItsLookAndTheSkippedDestinations) {
  const QByteArray rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
      "{\\*\\generator Writer;}{\\info{\\title Hidden}}"
      "\\f0\\fs20 Hello \\b bold\\b0 , \\i italic\\i0 , \\ul under\\ulnone .\\par "
      "{\\cf1 Red} line\\line next\\tab tabbed \\'e9t\\'e9 \\u8364?uro \\{x\\}\\par}";
  const QString html = RtfToHtml(rtf);
  EXPECT_TRUE(html.contains("font-weight:bold;\">bold")) << html.toStdString();
  EXPECT_TRUE(html.contains("font-style:italic;\">italic"));
  EXPECT_TRUE(html.contains("text-decoration:underline;\">under"));
  EXPECT_TRUE(html.contains("color:#ff0000;\">Red"));
  EXPECT_TRUE(html.contains("font-size:10pt;"));
  const QString text = Shown(rtf);
  EXPECT_FALSE(text.contains("Arial"));
  EXPECT_FALSE(text.contains("Writer"));
  EXPECT_FALSE(text.contains("Hidden"));
  EXPECT_TRUE(text.startsWith("Hello bold, italic, under.\n")) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Red line\nnext")));
  EXPECT_TRUE(text.contains(QString::fromUtf8("tabbed été €uro {x}")));
}

// Angle brackets and "&" in RTF text are escaped, so they display literally instead of becoming
// tags or entities.
TEST(RtfReader, MarkupInTheTextIsShownNotObeyed) {
  const QString html = RtfToHtml("{\\rtf1 <b>&amp;</b> \"q\"}");
  EXPECT_FALSE(html.contains("<b>"));
  EXPECT_EQ(Shown("{\\rtf1 <b>&amp;</b>}"), "<b>&amp;</b>");
}

// 100,000 nested braces must not exhaust the stack. Each cut-off, huge or out-of-range control
// below must still produce HTML that starts with "<html>".
TEST(RtfReader, HostileInputGivesSomeTextAndNoFault) {
  const QByteArray deep = QByteArray(100000, '{') + "deep" + QByteArray(100000, '}');
  EXPECT_TRUE(Shown(deep).contains("deep"));
  for (const QByteArray &bad :
       {QByteArray(), QByteArray("{"), QByteArray("}}}}}text"), QByteArray("{\\rtf1\\"),
        QByteArray("{\\rtf1\\'"), QByteArray("{\\rtf1\\'4"), QByteArray("\\u-99999999999999999999"),
        QByteArray("\\fs999999999999 big \\cf99999 c"),
        QByteArray("{\\colortbl") + QByteArray(5000, ';'), QByteArray("\\uc99999999\\u65 x"),
        QByteArray("\\") + QByteArray(100, 'a') + "9999", QByteArray("a\0b", 3)}) {
    const QString html = RtfToHtml(bad);
    EXPECT_TRUE(html.startsWith("<html>"));
  }
  EXPECT_EQ(Shown("\\'4e\\'4"), "N"); // a cut-off \'h gives its one digit, a control here
  EXPECT_EQ(Shown("\\u-3913?"), QString(QChar(0xF0B7)));
}
