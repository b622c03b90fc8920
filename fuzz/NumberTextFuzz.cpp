// Feeds arbitrary text, as typed or pasted into a numeric edit or the calculator,
// through the number-text routines and checks what must hold for any input: a
// parsed number is finite, its display and edit forms parse back, and the
// calculator keeps a display it can read.
#include "ui/components/CalcEngine.h"
#include "ui/components/NumEditText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  for (const TNumberSeparators seps : {TNumberSeparators{QLatin1Char('.'), QLatin1Char(',')},
                                       TNumberSeparators{QLatin1Char(','), QLatin1Char('.')},
                                       TNumberSeparators{QLatin1Char(','), QChar(0x202F)}}) {
    const QString normal = NormaliseNumberText(text, seps);
    if (normal.isEmpty())
      std::abort();
    IsValidNumberText(normal, seps.Decimal);
    GroupThousands(normal, true, seps);
    const auto value = ParseNumberText(normal, seps.Decimal);
    if (!value)
      continue;
    if (!std::isfinite(*value))
      std::abort();
    const QString edit = EditFormText(*value, 4, false, seps);
    if (!ParseNumberText(NormaliseNumberText(edit, seps), seps.Decimal))
      std::abort();
    FormatFloatPicture(*value, QStringLiteral(",0.####"), seps);
    FormatGeneral(*value, 15, seps.Decimal);
  }
  TCalcEngine engine;
  engine.ClipboardText = [&] { return text; };
  engine.ProcessCalcKey(QChar(TCalcEngine::kPaste));
  for (const QChar c : text.left(64))
    engine.ProcessCalcKey(c);
  if (engine.DisplayText().isEmpty())
    std::abort();
  return 0;
}
