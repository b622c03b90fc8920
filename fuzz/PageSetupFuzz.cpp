// Feeds arbitrary stored page-setup values through the form settings store and
// the page setup's apply step, as the start-up does: each input line
// "<subkey>/<name>=<value>" (or "<name>=<value>" for the values) is written under
// the page setup's key, then the preview printer applies its stored defaults.
// The start-up must never fail, and the options must stay usable numbers.
#include "platform/Dialogs.h"
#include "platform/KeyStore.h"
#include "printing/preview/PrevPrinter.h"

#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
void Check(bool ok) {
  if (!ok)
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static QTemporaryDir config;
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  SetApplicationTitle(QStringLiteral("Veltrano 2008"));
  const QString key = QStringLiteral("Software\\Veltrano 2008\\PageSetupForm");
  {
    TKeyStore store(TRegRoot::CurrentUser);
    store.DeleteKey(key);
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    int written = 0;
    for (const QString &line : lines) {
      if (++written > 64)
        break;
      const qsizetype eq = line.indexOf('=');
      if (eq <= 0)
        continue;
      QString name = line.left(eq);
      QString sub = QStringLiteral("Values");
      const qsizetype slash = name.indexOf('/');
      if (slash >= 0) {
        sub = name.left(slash);
        name = name.mid(slash + 1);
      }
      if (name.isEmpty() || sub.isEmpty())
        continue;
      store.WriteString(key + '\\' + sub, name, line.mid(eq + 1));
    }
  }
  TPreviewPrinter printer;
  printer.Loaded();
  const TTextOptions &o = printer.TextOptions;
  Check(printer.Orientation == poPortrait || printer.Orientation == poLandscape);
  Check(printer.Units == unInches || printer.Units == unCentimeters);
  for (double m :
       {o.MarginLeft, o.MarginTop, o.MarginRight, o.MarginBottom, o.HeaderMargin, o.FooterMargin})
    Check(std::isfinite(m));
  Check(o.HeaderAlign >= taLeftJustify && o.HeaderAlign <= taCenter);
  Check(o.PrintPageNumber >= pnBottom && o.PrintPageNumber <= pnNone);
  qputenv("XDG_CONFIG_HOME", saved);
  return 0;
}
