/*
 * Answers the program's questions about the system in Windows terms, from what Qt reports: a fixed
 * version code, a display name for each code, whether the system is 64-bit, and locale texts
 * picked by item number.
 */
#include "platform/OSVersion.h"

#include <QLocale>
#include <QSysInfo>

int OSVersionCode() {
  return 6;
}

QString OSVersionName(int code) {
  // The code this build reports is matched before the table, so 6 never reaches the switch and
  // gives the distribution's own name.
  if (code == OSVersionCode())
    return QSysInfo::prettyProductName();
  if (code < 0)
    return QStringLiteral("Microsoft Windows (Unknown 16)");
  switch (code) {
  case 0:
    return QStringLiteral("Microsoft Windows 95");
  case 1:
    return QStringLiteral("Microsoft Windows 98");
  case 2:
    return QStringLiteral("Microsoft Windows 98SE");
  case 3:
    return QStringLiteral("Microsoft Windows ME");
  case 4:
    return QStringLiteral("Microsoft Windows NT");
  case 5:
    return QStringLiteral("Microsoft Windows 2000");
  case 7:
    return QStringLiteral("Microsoft Windows 2003");
  case 10:
    return QStringLiteral("Microsoft Windows NT 3.x");
  case 11:
    return QStringLiteral("Microsoft Vista");
  // Codes with no case of their own, such as 8, 9 and 100, all fall to this text.
  default:
    return QStringLiteral("Microsoft Windows (Unknown 32/64)");
  }
}

bool IsWow64() {
  // Any architecture name ending in 64, such as x86_64 or arm64, counts as 64-bit; i386 does not.
  return QSysInfo::currentCpuArchitecture().endsWith(QLatin1String("64"));
}

QString GetLocaleText(int item) {
  const QLocale l = QLocale::system();
  switch (item) {
  case 2:
  case 4:
    return l.nativeLanguageName();
  case 6:
  case 8:
    return l.nativeTerritoryName();
  case 14:
    return l.decimalPoint();
  case 15:
    return l.groupSeparator();
  case 20:
    return l.currencySymbol();
  case 31:
    return l.dateFormat(QLocale::ShortFormat);
  case 32:
    return l.dateFormat(QLocale::LongFormat);
  case 4097:
    return QLocale::languageToString(l.language());
  case 4098:
    return QLocale::territoryToString(l.territory());
  default:
    return {};
  }
}
