#include "tools/EuroRatesFile.h"

#include "platform/Cp1252.h"
#include "platform/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>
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
  lines << QByteArray() << QByteArrayLiteral("[DATES]")
        << QByteArrayLiteral("Date:=") + Cp1252Encode(dateText);
  return lines;
}

int TStoredEuroRates::UsableCount() const {
  int count = 0;
  for (const auto &rate : PerEuro)
    if (rate && std::isfinite(*rate) && *rate > 0)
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
    if (!rate || !std::isfinite(*rate) || *rate <= 0)
      continue;
    const int entry = EuroRateIndex(QString::fromLatin1(kEuroReadList[i]));
    if (entry >= 0)
      table.Rate[entry] = 1.0 / *rate;
  }
}

bool WriteEuroRatesFile(const QString &downloadFile, const QString &iniPath,
                        const QString &dateText) {
  QByteArray content;
  for (const QByteArray &line : EuroRateLines(downloadFile, dateText))
    content += line + "\r\n";

  const QFileInfo target(iniPath);
  QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/EURORATE2.XXXXXX"));
  temporary.setAutoRemove(true);
  if (!temporary.open() || temporary.write(content) != content.size() || !temporary.flush())
    return false;
  temporary.close();
  // The new file is judged by the reader that will read it.
  if (ReadEuroRatesFile(temporary.fileName()).UsableCount() == 0)
    return false;
  // rename(2) replaces the old file in one step.
  if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                  QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
    return false;
  temporary.setAutoRemove(false);
  return true;
}
