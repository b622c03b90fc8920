#include "platform/OSVersion.h"

#include <QSysInfo>

int OSVersionCode() { return 6; }

QString OSVersionName() { return QSysInfo::prettyProductName(); }
