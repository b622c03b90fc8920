#pragma once

// Numbers to and from the C locale's spelling ("-12.5e3") through the C library,
// whatever locale the process runs in: Qt sets the process's C locale from the
// user's environment at start, and printf and strtod follow it (a German desktop
// writes and reads "12,5"). Every C-library call that writes or reads a number
// goes through here, so no number text depends on the process's locale.

#include <string>

// strtold in the C locale: the longest number at the start of text, *end after
// it (text itself when there is none), HUGE_VALL or 0 beyond the range.
long double CStrtold(const char *text, char **end);

// The value as "d.ddde+xx" (or "-d.ddde-xx"), rounded to decimals digits after the
// point, as printf's "%.*Le" in the C locale writes it.
std::string CScientific(long double value, int decimals);
