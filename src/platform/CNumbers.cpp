#include "platform/CNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

long double CStrtold(const char *text, char **end) {
  static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return strtold_l(text, end, c);
}

std::string CScientific(long double value, int decimals) {
  if (!std::isfinite(value))
    return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  if (decimals < 0)
    decimals = 0;
  // to_chars writes the C locale's form by definition, unlike printf. Sign,
  // digits, point and an exponent of at most five digits.
  std::string text(static_cast<std::size_t>(decimals) + 16, '\0');
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::scientific, decimals);
  text.resize(result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - text.data()) : 0);
  return text;
}
