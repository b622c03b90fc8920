#include "tools/RssFeed.h"

#include "platform/Cp1252.h"

#include <QTextBoundaryFinder>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Documents with a type definition are refused before this matters; the limit
// stays as a second guard.
constexpr int kEntityExpansionLimit = 65536;

// Reads the reader up to the end of the element it stands on; false on an error.
bool SkipElement(QXmlStreamReader &xml) {
  xml.skipCurrentElement();
  return !xml.hasError();
}

// The text cut to kRssTextLength between whole characters as shown (never
// inside an emoji, a flag or a letter with its accent), marked as cut.
QString CutFeedText(const QString &text) {
  if (text.size() <= kRssTextLength)
    return text;
  // Boundaries up to the cut depend only on what comes before it and on a few
  // characters after it, so a short head is searched, not megabytes.
  const QString head = text.left(kRssTextLength + 64);
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, head);
  graphemes.setPosition(kRssTextLength);
  const qsizetype cut = graphemes.isAtBoundary() ? kRssTextLength : graphemes.toPreviousBoundary();
  return head.left(std::max<qsizetype>(cut, 0)) + QChar(0x2026);
}

// The headline element the reader stands on, read to its end.
TRssFeed ReadHeadline(QXmlStreamReader &xml) {
  TRssFeed feed;
  bool title = false, date = false, link = false, description = false;
  while (xml.readNextStartElement()) {
    const auto name = xml.name();
    QString *slot = nullptr;
    if (name == QLatin1String("title") && !title)
      slot = &feed.Title, title = true;
    else if (name == QLatin1String("pubDate") && !date)
      slot = &feed.PubDate, date = true;
    else if (name == QLatin1String("link") && !link)
      slot = &feed.Link, link = true;
    else if (name == QLatin1String("description") && !description)
      slot = &feed.Description, description = true;
    if (slot == &feed.Title || slot == &feed.PubDate)
      *slot = CutFeedText(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    else if (slot)
      *slot = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    else
      xml.skipCurrentElement();
  }
  return feed;
}

} // namespace

TRssBlogList ReadRssBlogList(const QByteArray &bytes) {
  TRssBlogList blogs;
  const QStringList lines = TextFileLines(bytes, qsizetype(kRssBlogEntries) * 4);
  for (int entry = 0; entry < kRssBlogEntries; ++entry) {
    const qsizetype first = qsizetype(entry) * 4;
    const auto line = [&](qsizetype i) { return i < lines.size() ? lines.at(i) : QString(); };
    blogs[std::size_t(entry)] = {line(first), line(first + 1), line(first + 2).trimmed()};
  }
  return blogs;
}

TRssParse ParseRssHeadlines(const QByteArray &bytes) {
  TRssParse result;
  QXmlStreamReader xml(bytes);
  xml.setEntityExpansionLimit(kEntityExpansionLimit);
  // A feed has no business declaring a document type: its entities could expand
  // without end or name files and addresses. Such a document is refused whole.
  while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement)
    if (xml.tokenType() == QXmlStreamReader::DTD)
      return result;
  if (xml.tokenType() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("rss"))
    return result;
  std::vector<TRssFeed> items;
  // The channel: the document element's first child element.
  if (xml.readNextStartElement()) {
    bool started = false;
    while (xml.readNextStartElement()) {
      if (!started && xml.name() != QLatin1String("item")) {
        if (!SkipElement(xml))
          return result;
        continue;
      }
      started = true;
      if (int(items.size()) < kRssSlots - 1)
        items.push_back(ReadHeadline(xml));
      else if (!SkipElement(xml))
        return result;
    }
  }
  // The whole document must be well-formed, as a document service would load it
  // before any row is shown.
  while (!xml.atEnd())
    xml.readNext();
  if (xml.hasError())
    return result;
  result.Status = TRssParseStatus::Read;
  result.Items = std::move(items);
  return result;
}

QString CleanFeedText(const QString &text) {
  QString clean;
  clean.reserve(text.size());
  for (const QChar c : text)
    if (c.unicode() >= 32)
      clean += c;
  return clean;
}
