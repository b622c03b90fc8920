// Feeds arbitrary bytes to the quotations file as the content of "Data\QUOTES.DAT"
// (held in memory), reads every record, moves, searches and draws, then saves,
// inserts and deletes, and checks what must hold whatever the file held: only
// whole records are read, a write reads back, and every rewrite leaves whole
// records only.
#include "calendar/QuotesFile.h"

#include <cstdint>
#include <cstdlib>

namespace {
void Check(bool ok) {
  if (!ok)
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
  TQuotesFile quotes(file);
  Check(quotes.Open());
  const int count = quotes.Count();
  Check(count == int(size / 768));

  for (int i = 0; i < count; ++i) {
    Check(quotes.Seek(i));
    Check(quotes.ShowRecord());
    Check(quotes.Position() == i);
    const TQuotationRecord &r = quotes.Buffer();
    Check(r.ToByteArray() == QByteArray(reinterpret_cast<const char *>(data) + 768 * i, 768));
    for (auto field :
         {TQuotationRecord::QuoteText, TQuotationRecord::Author, TQuotationRecord::Category})
      Check(r.Field(field).size() <= 255);
  }
  Check(!quotes.Seek(count + 1));
  Check(quotes.Seek(count));
  Check(!quotes.Read());

  quotes.Seek(0);
  for (TQuotationMove move : {TQuotationMove::Last, TQuotationMove::Previous, TQuotationMove::Next,
                              TQuotationMove::First}) {
    quotes.Move(move);
    Check(quotes.Position() >= 0 && quotes.Position() <= qMax(count - 1, 0));
  }
  Check(quotes.Move(TQuotationMove::First) == (count > 0));
  const QString author = count > 0 ? quotes.BufferTexts().Author : QString();
  const int before = quotes.Position();
  const int found = quotes.Find(TQuotationRecord::Author, author, true);
  Check(found < 0 ? quotes.Position() == before : found < count && quotes.Position() == found);
  Check(quotes.ShowRandom(size) == (count > 0));
  Check(quotes.Position() >= 0 && quotes.Position() <= qMax(count - 1, 0));
  Check(quotes.ExportLines(count).size() == 4 * count);

  // Writes: whatever the file was, what is written reads back and the file holds
  // whole records after every rewrite.
  const TQuotationTexts texts{QStringLiteral("Fuzz\nline"), QStringLiteral("Author"),
                              QString(300, QLatin1Char('t'))};
  Check(quotes.Save(texts, true));
  Check(quotes.Position() == count);
  Check(quotes.Count() == count + 1);
  Check(quotes.Seek(count) && quotes.ShowRecord());
  Check(quotes.BufferTexts().Text == texts.Text);
  Check(quotes.BufferTexts().Category.size() == 255);
  Check(quotes.Seek(0));
  Check(quotes.Insert(texts));
  Check(file.size() == qint64(count + 2) * 768);
  Check(quotes.Position() == 0 && quotes.BufferTexts().Author == texts.Author);
  Check(quotes.Seek(count + 1));
  Check(quotes.DeleteCurrent());
  Check(file.size() == qint64(count + 1) * 768);
  Check(quotes.Position() == count);
  return 0;
}
