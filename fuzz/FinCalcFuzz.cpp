// Feeds arbitrary text, as typed into the financial calculator's four boxes (one
// line each), through every mode and the mortgage checks, and checks what must hold
// for any input: each answer is a number, "Error!" or a message, and a schedule the
// checks let through ends within its term.
#include "tools/FinCalc.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QStringList parts =
      QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
  std::array<QString, 4> inputs;
  for (int k = 0; k < 4 && k < parts.size(); ++k)
    inputs[k] = parts[k];
  const QLocale locale(QStringLiteral("en_GB"));
  for (int mode = 1; mode <= 13; ++mode) {
    const TFinAnswer answer = CalculateFinMode(mode, inputs, locale);
    const bool hasText = !answer.Result.isEmpty() || !answer.Message.isEmpty();
    if (!hasText)
      std::abort();
    if (answer.Kind == TFinAnswer::Ok &&
        answer.Result.contains(QLatin1String("nan"), Qt::CaseInsensitive))
      std::abort();
  }
  if (CheckMortgageInputs(inputs[0], inputs[1], inputs[2]) == TMortgageCheck::Ok) {
    const int term = static_cast<int>(*ReadFinWholeInput(inputs[2]));
    const TMortgageSchedule s =
        ProcessMortgage(*ReadFinInput(inputs[0]), *ReadFinInput(inputs[1]), term);
    if (s.Rows.empty() || static_cast<int>(s.Rows.size()) > term ||
        s.Lines.size() != static_cast<qsizetype>(s.Rows.size()) + 15)
      std::abort();
  }
  return 0;
}
