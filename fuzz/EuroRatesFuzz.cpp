// Feeds arbitrary bytes to the euro rates readers: as a downloaded daily rates
// file through the text search, the EURORATE2.INI writer and its reader, and as
// a stored EURORATE2.INI through the reader. A file is written only from a
// reference-rates document (no entity declarations) and then holds at least
// half of the read list, and applying what was read never stores a rate that is
// not finite and positive.
#include "tools/EuroRatesFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
const QTemporaryDir &Dir() {
  static QTemporaryDir dir;
  return dir;
}

void Check(bool ok) {
  if (!ok)
    std::abort();
}

bool WriteBytes(const QString &path, const std::uint8_t *data, std::size_t size) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  return f.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
}

void CheckTable(const TEuroRateTable &table) {
  for (double rate : table.Rate)
    Check(std::isfinite(rate) && rate > 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QString download = Dir().path() + QStringLiteral("/EURO.WML");
  const QString ini = Dir().path() + QStringLiteral("/EURORATE2.INI");
  if (!WriteBytes(download, data, size))
    return 0;

  for (const char *code : kEuroWriteList) {
    const qint32 at = FindTextInFile(download, QByteArray(code), true);
    Check(at >= -1 && qint64(at) <= qint64(size));
    if (at >= 0)
      Check(std::memcmp(data + at, code, 3) == 0);
  }
  Check(FindTextInFile(download, QByteArray("rate"), false) >= -1);

  QFile::remove(ini);
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  if (WriteEuroRatesFile(download, ini, QStringLiteral("31/12/2008"))) {
    Check(EuroRatesDownloadProblem(bytes).isEmpty());
    const TStoredEuroRates stored = ReadEuroRatesFile(ini);
    Check(stored.UsableCount() >= 10);
    Check(stored.Date && *stored.Date == QStringLiteral("31/12/2008"));
  } else {
    Check(!QFile::exists(ini));
  }

  // The same bytes as a stored rates file.
  TEuroRateTable table = ShippedEuroRates();
  ApplyStoredEuroRates(ReadEuroRatesFile(download), table);
  CheckTable(table);
  return 0;
}
