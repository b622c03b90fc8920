#pragma once

// The RSS reader's data: the feed list "Data\BLOGS.TXT" and the headlines of an
// RSS 2.0 document.

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

// One feed of the list.
struct TRssBlog {
  QString Name, Description, Address;
};
// One headline, its texts as the document holds them.
struct TRssFeed {
  QString Title, PubDate, Link, Description;
};

constexpr int kRssBlogEntries = 26; // entries read from the list
constexpr int kRssSlots = 30;       // headline slots; 1..29 are filled, 0 never
using TRssBlogList = std::array<TRssBlog, kRssSlots>;
using TRssHeadlines = std::array<TRssFeed, kRssSlots>;

// The feed list's bytes (8-bit text): 26 entries of four lines each (name,
// description, address, a separator line that is not read). A short file leaves
// the remaining entries empty.
TRssBlogList ReadRssBlogList(const QByteArray &bytes);

enum class TRssParseStatus {
  Read,      // an RSS document; Items holds its headlines (maybe none)
  Malformed, // not well-formed XML, or not an RSS document
};

struct TRssParse {
  TRssParseStatus Status = TRssParseStatus::Malformed;
  std::vector<TRssFeed> Items; // at most kRssSlots - 1, in document order
};

// The most characters of a headline's title or date that are kept: a feed may
// hold megabytes in one title, which no row can show. A longer text is cut
// between whole characters as shown, at or before this length, and ends in "…".
constexpr qsizetype kRssTextLength = 500;

// Reads the headlines of an RSS 2.0 document: the first child element of the
// "rss" element is the channel; from its first "item" on, that element and every
// element after it in the channel is a headline, whatever its name, up to 29.
// Each headline's "title", "pubDate", "link" and "description" children give its
// texts (a missing child gives ""; a title or date is cut to kRssTextLength;
// a link is kept whole, as it is an address). A document that is not well-formed, that
// declares a document type (and so entities), or whose root is not "rss" (an
// Atom feed, a web page) is Malformed with no items.
TRssParse ParseRssHeadlines(const QByteArray &bytes);

// The text without characters whose code is below 32 (tabs, line breaks and the
// other controls are removed, not replaced by blanks); every other character is
// kept.
QString CleanFeedText(const QString &text);

// The reader's state on the main window.
struct TRssReaderState {
  TRssBlogList Blogs;
  TRssHeadlines Headlines;
};
