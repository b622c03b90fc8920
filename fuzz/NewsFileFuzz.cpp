// Feeds arbitrary bytes to the news file's readers as a downloaded news2008.ini:
// the check that decides whether it may replace the stored file, and the dates,
// release and links read from it. An accepted file always holds a real date.
#include "platform/SettingsFile.h"
#include "tools/NewsFile.h"

#include <QDate>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const TSettingsFile file = TSettingsFile::FromBytes(bytes);
  const TNewsFacts facts = ReadNewsFacts(file);
  if (IsNewsFile(bytes) && !QDate(facts.Date.Year, facts.Date.Month, facts.Date.Day).isValid())
    std::abort();
  (void)facts.NewsletterOnly();
  (void)NewsIsLater(facts.Date, ReadNewsDate(file, QStringLiteral("Updates")));
  (void)file.ReadString(QStringLiteral("Web"), QStringLiteral("History2"), QString());
  (void)IsNewsletter(bytes);
  (void)IsWholeNewsletter(bytes);
  return 0;
}
