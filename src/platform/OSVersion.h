#pragma once

#include <QString>

// The Windows version code that the rest of the program branches on: 0 Windows 95,
// 1 98, 2 98 SE, 3 ME, -2 other 9x, 4 NT 4, 5 2000, 6 XP, 7..9 versions 5.2..5.4,
// 10 NT before 4, 11 version 6.x, 100 unknown. On Linux it is always 6, so the
// program takes the branches of a current desktop and never relaunches itself.
int OSVersionCode();

// The display name of a code. The code this system reports gives the real
// system's name (for example "Debian GNU/Linux 12 (bookworm)"), so no text claims
// Windows; other codes give their table names.
QString OSVersionName(int code);

// Whether the system is 64-bit. (The question's original form was whether a 32-bit
// process runs on a 64-bit system; the About page shows it as "64 bit" or "32 bit".)
bool IsWow64();

// A text of the user's locale by its Windows item number: 2 the language's own
// name in the language of the locale, 4 native language name, 6 country, 8 native
// country name, 14 decimal separator, 15 thousands separator, 20 currency symbol,
// 31 short date format, 32 long date format, 4097 the language's English name,
// 4098 the country's English name. Other items give an empty text.
QString GetLocaleText(int item);
