// Feeds arbitrary bytes to the desktop-entry reader as an autostart entry: the
// parse with and without a locale, the program of its Exec line, and the target
// as the start-up programs manager resolves it from a file. Nothing may read past
// the bytes, and a resolved target is never empty.
#include "tools/AutorunEntries.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
const QTemporaryDir &Dir() {
  static QTemporaryDir dir;
  return dir;
}
void Check(bool ok) {
  if (!ok)
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  for (const QString &locale : {QString(), QStringLiteral("de_DE"), QStringLiteral("en")}) {
    const TDesktopEntry entry = ParseDesktopEntry(bytes, locale);
    if (!entry.Valid)
      Check(entry.Name.isEmpty() && entry.Exec.isEmpty() && !entry.Hidden);
    Check(ExecProgram(entry.Exec).size() <= entry.Exec.size());
  }
  const QString path = Dir().path() + QStringLiteral("/entry.desktop");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return 0;
  file.write(bytes);
  file.close();
  Check(!ResolveShortcutTarget(path).isEmpty());
  Check(AutorunCommandText(QString::fromUtf8(bytes)).size() <= QString::fromUtf8(bytes).size());
  return 0;
}
