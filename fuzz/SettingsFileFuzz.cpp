// Feeds arbitrary bytes to the settings-file reader as a file's content, reads
// every kind of value, then writes one key and checks that it reads back and that
// a foreign section before it keeps its value. All in memory.
#include "platform/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

namespace {
void Check(bool ok) {
  if (!ok)
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  TSettingsFile ini =
      TSettingsFile::FromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
  const QStringList sections = ini.ReadSections();
  for (const QString &section : sections) {
    for (const QString &key : ini.ReadSection(section)) {
      ini.ReadString(section, key, QString());
      ini.ReadShortString(section, key, QString());
      ini.ReadInteger(section, key, 0);
      ini.ReadBool(section, key, false);
      ini.ReadFloat(section, key, 0);
      ini.ReadDate(section, key, QDate());
    }
  }
  const QString first = sections.isEmpty() ? QString() : sections.first();
  const QStringList firstKeys = first.isEmpty() ? QStringList() : ini.ReadSection(first);
  const QString firstKey = firstKeys.isEmpty() ? QString() : firstKeys.first();
  const QString before =
      firstKey.isEmpty() ? QString() : ini.ReadString(first, firstKey, QString());

  Check(ini.WriteString(QStringLiteral("Fuzz Section"), QStringLiteral("Fuzz Key: "),
                        QStringLiteral("v 1")));
  const TSettingsFile again = TSettingsFile::FromBytes(ini.Bytes());
  Check(again.ReadString(QStringLiteral("fuzz section"), QStringLiteral("FUZZ KEY: "), QString()) ==
        QStringLiteral("v 1"));
  if (!firstKey.isEmpty() &&
      first.compare(QStringLiteral("Fuzz Section"), Qt::CaseInsensitive) != 0 &&
      firstKey.compare(QStringLiteral("Fuzz Key:"), Qt::CaseInsensitive) != 0)
    Check(again.ReadString(first, firstKey, QString()) == before);
  return 0;
}
