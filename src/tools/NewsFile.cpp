/*
 * Reads, writes and compares the issue dates kept in news settings files, and checks downloaded
 * bytes before they may replace a stored news file or newsletter. FetchCheckedFile ties these
 * together: it downloads to a side file, hands the bytes to one of the check functions, and writes
 * the target only when that check holds. Dates read with 0 defaults, so a missing seen-news
 * section counts as earlier than any real issue.
 */
#include "tools/NewsFile.h"

#include "platform/AtomicFile.h"
#include "platform/Download.h"
#include "platform/KeyStore.h"
#include "platform/SettingsFile.h"

#include <QDate>
#include <QFile>

namespace {
const QString kDay = QStringLiteral("Day: ");
const QString kMonth = QStringLiteral("Month: ");
const QString kYear = QStringLiteral("Year: ");
} // namespace

// Compares year, then month, then day: news 3/1/2009 against seen 31/12/2008 is later because the
// years differ. Equal dates give false, so the same issue is not announced twice.
bool NewsIsLater(const TNewsDate &news, const TNewsDate &seen) {
  if (news.Year != seen.Year)
    return news.Year > seen.Year;
  if (news.Month != seen.Month)
    return news.Month > seen.Month;
  return news.Day > seen.Day;
}

TNewsDate ReadNewsDate(const TSettingsFile &file, const QString &section) {
  // A fresh seen-news file reads {0,0,0}, so any issue with a year above 0 is later than it.
  return {file.ReadInteger(section, kDay, 0), file.ReadInteger(section, kMonth, 0),
          file.ReadInteger(section, kYear, 0)};
}

bool WriteNewsDate(TSettingsFile &file, const QString &section, const TNewsDate &date) {
  // The result comes from EndUpdate alone; the three writes report nothing themselves.
  file.BeginUpdate();
  file.WriteInteger(section, kDay, date.Day);
  file.WriteInteger(section, kMonth, date.Month);
  file.WriteInteger(section, kYear, date.Year);
  return file.EndUpdate();
}

bool TNewsFacts::NewsletterOnly() const {
  // Both strings must match exactly; a missing key reads as "" and fails.
  return Version == QStringLiteral("1.02") && Build == QStringLiteral("1");
}

TNewsFacts ReadNewsFacts(const TSettingsFile &file) {
  TNewsFacts facts;
  facts.Date = ReadNewsDate(file, QStringLiteral("News"));
  facts.Version = file.ReadString(QStringLiteral("Latest"), QStringLiteral("Version"), QString());
  facts.Build = file.ReadString(QStringLiteral("Latest"), QStringLiteral("Build"), QString());
  return facts;
}

bool IsNewsFile(const QByteArray &bytes) {
  const TSettingsFile file = TSettingsFile::FromBytes(bytes);
  const QString news = QStringLiteral("News");
  if (!file.SectionExists(news))
    return false;
  // The -1 defaults make a missing key fail the date check. The year > 0 test is needed because
  // QDate accepts negative years. A date such as 29/2/2009 is invalid and refused.
  const int day = file.ReadInteger(news, kDay, -1);
  const int month = file.ReadInteger(news, kMonth, -1);
  const int year = file.ReadInteger(news, kYear, -1);
  return year > 0 && QDate(year, month, day).isValid();
}

bool IsNewsletter(const QByteArray &bytes) {
  return bytes.startsWith("{\\rtf");
}

bool IsWholeNewsletter(const QByteArray &bytes) {
  if (!IsNewsletter(bytes))
    return false;
  // Depth counts open groups, and the first return to 0 means the outer group is closed; anything
  // after it is ignored. For "{\rtf1 {x}}" the depth runs 1, 2, 1, 0, so the bytes are accepted.
  int depth = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth == 0)
        return true;
    } else if (c == '\\') {
      // "\binN " is followed by N bytes of data, braces among them; any other
      // backslash at most escapes the one character after it.
      if (bytes.mid(i + 1, 3) == "bin") {
        // Reads the digits after "bin". The cap on length stops the number growing once it exceeds
        // the file. For "\bin5 " followed by data, i lands just before the data's end, and the
        // loop's ++i resumes at the first byte after it.
        qsizetype at = i + 4;
        qint64 length = 0;
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && length < bytes.size())
          length = length * 10 + (bytes[at++] - '0');
        if (at < bytes.size() && bytes[at] == ' ')
          ++at;
        i = at + length - 1;
      } else {
        // Skips the escaped character, so "\{" and "\}" leave the depth alone.
        ++i;
      }
    }
  }
  // The bytes ran out before the outer group closed, as in a cut-off download.
  return false;
}

QString NewsServerAddress() {
  const auto stored =
      TKeyStore(TRegRoot::LocalMachine)
          .ReadString(QStringLiteral("Software\\Veltrano"), QStringLiteral("News URL"));
  // Trailing slashes are stripped so that appending "/news2008.ini" never doubles the slash.
  QString address = stored ? stored->trimmed() : QString();
  while (address.endsWith(QLatin1Char('/')))
    address.chop(1);
  return address;
}

bool FetchCheckedFile(const QString &url, const QString &target,
                      bool (*accept)(const QByteArray &bytes)) {
  const QString side = target + QStringLiteral(".download");
  bool replaced = false;
  if (FetchUrlToFile(url, side)) {
    QFile file(side);
    if (file.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = file.readAll();
      file.close();
      // Because of the short-circuit, rejected bytes never reach the target.
      replaced = accept(bytes) && WriteFileAtomically(target, bytes);
    }
  }
  // Runs on every path, whether the download, the read or the check failed.
  QFile::remove(side);
  return replaced;
}
