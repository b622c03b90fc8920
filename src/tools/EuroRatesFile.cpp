#include "tools/EuroRatesFile.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/SettingsFile.h"

#include <QDate>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

const std::array<const char *, 34> kEuroWriteList = {
    "USD", "JPY", "BGN", "CZK", "DKK", "EEK", "GBP", "HUF", "LTL", "LVL", "PLN", "RON",
    "SEK", "SKK", "CHF", "ISK", "NOK", "HRK", "RUB", "TRY", "AUD", "BRL", "CAD", "CNY",
    "HKD", "IDR", "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"};

namespace {

constexpr qint64 kBlock = 32768;

// Searches one block run by run; the run's offset in the block of the match, or -1.
qint64 SearchBlock(const char *block, qint64 length, const QByteArray &text) {
  qint64 start = 0;
  while (start < length) {
    const char *run = block + start;
    const qint64 runLength = qint64(std::strlen(run)); // the block ends in a zero byte
    const QByteArray haystack = QByteArray::fromRawData(run, runLength);
    const qsizetype at = haystack.indexOf(text);
    if (at >= 0)
      return start + at;
    start += runLength + 1;
  }
  return -1;
}

} // namespace

qint32 FindTextInFile(const QString &fileName, const QByteArray &text, bool caseSensitive) {
  if (fileName.isEmpty() || text.isEmpty() || text.contains('\0'))
    return -1;
  // A text as long as a block could never lie inside one, and the step back
  // would never move on.
  if (text.size() >= kBlock)
    return -1;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  const QByteArray wanted = caseSensitive ? text : text.toUpper();
  QByteArray buffer(kBlock + 1, '\0');
  qint64 position = 0;
  for (;;) {
    if (!file.seek(position))
      return -1;
    const qint64 got = file.read(buffer.data(), kBlock);
    if (got <= 0)
      return -1;
    buffer[got] = '\0';
    if (!caseSensitive)
      for (qint64 i = 0; i < got; ++i)
        buffer[i] = (buffer[i] >= 'a' && buffer[i] <= 'z') ? char(buffer[i] - 32) : buffer[i];
    const qint64 at = SearchBlock(buffer.constData(), got, wanted);
    if (at >= 0) {
      const qint64 offset = position + at;
      return offset > std::numeric_limits<qint32>::max() ? -1 : qint32(offset);
    }
    if (got < kBlock)
      return -1;
    position += got - wanted.size();
    if (position > std::numeric_limits<qint32>::max())
      return -1;
  }
}

QList<QByteArray> EuroRateLines(const QString &downloadFile, const QString &dateText) {
  QList<QByteArray> lines{QByteArrayLiteral("[EURORATES]")};
  for (const char *code : kEuroWriteList) {
    const qint32 offset = FindTextInFile(downloadFile, QByteArray(code), true);
    if (offset < 0)
      continue;
    QFile file(downloadFile);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
      continue;
    // The code, its eight characters " rate='" and a rate: a rate is short, so
    // a run of digits longer than this is cut rather than copied on and on.
    const QByteArray near = file.read(3 + 8 + 256);
    QByteArray line = near.left(3) + ":=";
    for (qsizetype i = 11; i < near.size(); ++i) {
      const char c = near[i];
      if (c != '\'')
        line += c;
      if (!((c >= '0' && c <= '9') || c == '.'))
        break;
    }
    lines << line;
  }
  // The date in the user's own short form: a character Windows-1252 cannot hold
  // is kept in UTF-8 (the file it goes into is then written behind the mark).
  lines << QByteArray() << QByteArrayLiteral("[DATES]")
        << QByteArrayLiteral("Date:=") +
               (Cp1252HoldsText(dateText) ? Cp1252Encode(dateText) : dateText.toUtf8());
  return lines;
}

bool IsPlausibleEuroRate(double unitsPerEuro) {
  return std::isfinite(unitsPerEuro) && unitsPerEuro >= 1e-4 && unitsPerEuro <= 1e6;
}

int TStoredEuroRates::UsableCount() const {
  int count = 0;
  for (const auto &rate : PerEuro)
    if (rate && IsPlausibleEuroRate(*rate))
      ++count;
  return count;
}

TStoredEuroRates ReadEuroRatesFile(const QString &iniPath) {
  TStoredEuroRates stored;
  const TSettingsFile file(iniPath);
  const QString section = QStringLiteral("EURORATES");
  const double missing = std::numeric_limits<double>::quiet_NaN();
  for (std::size_t i = 0; i < kEuroReadList.size(); ++i) {
    const double rate = file.ReadFloat(
        section, QString::fromLatin1(kEuroReadList[i]) + QStringLiteral(": "), missing);
    if (!std::isnan(rate))
      stored.PerEuro[i] = rate;
  }
  if (file.ValueExists(QStringLiteral("DATES"), QStringLiteral("Date:")))
    stored.Date = file.ReadString(QStringLiteral("DATES"), QStringLiteral("Date:"), QString());
  return stored;
}

void ApplyStoredEuroRates(const TStoredEuroRates &stored, TEuroRateTable &table) {
  for (std::size_t i = 0; i < kEuroReadList.size(); ++i) {
    const auto &rate = stored.PerEuro[i];
    if (!rate || !IsPlausibleEuroRate(*rate))
      continue;
    const int entry = EuroRateIndex(QString::fromLatin1(kEuroReadList[i]));
    if (entry >= 0)
      table.Rate[entry] = 1.0 / *rate;
  }
}

QString EuroRatesDownloadProblem(const QByteArray &bytes) {
  const QString notRates = QStringLiteral("the download is not a reference-rates file");
  QXmlStreamReader xml(bytes);
  // Entities are refused outright, so none is ever expanded or fetched.
  xml.setEntityExpansionLimit(0);
  bool declared = false, rootSeen = false, dated = false;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
    case QXmlStreamReader::DTD:
      // A web page (a login page in place of the file) has a document type
      // too: the root says first what the download is.
      declared = true;
      break;
    case QXmlStreamReader::EntityReference:
      return QStringLiteral("the download declares entities");
    case QXmlStreamReader::StartElement:
      if (!rootSeen) {
        rootSeen = true;
        if (xml.qualifiedName() != QLatin1String("gesmes:Envelope"))
          return notRates;
        if (declared)
          return QStringLiteral("the download declares entities");
      } else if (!dated && xml.name() == QLatin1String("Cube")) {
        const QStringView time = xml.attributes().value(QLatin1String("time"));
        dated = !time.isEmpty() &&
                QDate::fromString(time.toString(), QStringLiteral("yyyy-MM-dd")).isValid();
      }
      break;
    default:
      break;
    }
  }
  if (xml.hasError())
    return rootSeen ? QStringLiteral("the download is cut short or damaged") : notRates;
  if (!rootSeen)
    return notRates;
  if (!dated)
    return QStringLiteral("the download holds no dated rates");
  return QString();
}

bool WriteEuroRatesFile(const QString &downloadFile, const QString &iniPath,
                        const QString &dateText, QString *why) {
  const auto refuse = [why](const QString &reason) {
    if (why)
      *why = reason;
    return false;
  };
  QFile download(downloadFile);
  if (!download.open(QIODevice::ReadOnly))
    return refuse(QStringLiteral("the download could not be read"));
  if (download.size() > kEuroRatesDownloadLimit)
    return refuse(QStringLiteral("the download is too large"));
  const QString problem = EuroRatesDownloadProblem(download.readAll());
  download.close();
  if (!problem.isEmpty())
    return refuse(problem);

  const QList<QByteArray> fresh = EuroRateLines(downloadFile, dateText);
  QByteArray freshBytes;
  for (const QByteArray &line : fresh)
    freshBytes += line + "\r\n";
  // Each rate is judged by the reader that will read it back.
  const TSettingsFile freshFile = TSettingsFile::FromBytes(freshBytes);
  const TSettingsFile oldFile(iniPath);
  const QString section = QStringLiteral("EURORATES");
  const double missing = std::numeric_limits<double>::quiet_NaN();
  const auto plausible = [&](const TSettingsFile &file, const QString &key) {
    return IsPlausibleEuroRate(file.ReadFloat(section, key, missing));
  };

  QByteArray content = "[EURORATES]\r\n";
  int freshRead = 0;
  for (const char *code : kEuroWriteList) {
    const QString key = QString::fromLatin1(code) + QStringLiteral(": ");
    QByteArray value;
    if (plausible(freshFile, key)) {
      for (const QByteArray &line : fresh)
        if (line.startsWith(QByteArray(code) + ":="))
          value = line.mid(5);
      if (std::find_if(kEuroReadList.begin(), kEuroReadList.end(), [code](const char *read) {
            return std::strcmp(read, code) == 0;
          }) != kEuroReadList.end())
        ++freshRead;
    } else if (plausible(oldFile, key)) {
      value = Cp1252Encode(oldFile.ReadString(section, key, QString()));
    } else {
      continue;
    }
    content += QByteArray(code) + ":=" + value + "\r\n";
  }
  if (freshRead * 2 < int(kEuroReadList.size()))
    return refuse(QStringLiteral("only %1 of the %2 rates in the download are usable")
                      .arg(freshRead)
                      .arg(kEuroReadList.size()));
  // The rates are Windows-1252 bytes; the date is the user's own short form, in
  // any script: a file that cannot hold it in Windows-1252 is written whole as
  // UTF-8 behind the mark, as every text file is.
  const QByteArray bytes =
      TextFileBytes(Cp1252Decode(content) + QStringLiteral("\r\n[DATES]\r\nDate:=") + dateText +
                    QStringLiteral("\r\n"));
  if (!WriteFileAtomically(iniPath, bytes))
    return refuse(QStringLiteral("EURORATE2.INI could not be saved (%1)").arg(LastWriteError()));
  return true;
}
