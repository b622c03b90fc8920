#include "organiser/OutLookTools.h"

#include "platform/KeyStore.h"
#include "platform/PathResolver.h"

#include <QFileInfo>

bool OutlookExePath(QString &Path) {
  const TKeyStore machine(TRegRoot::LocalMachine);
  const auto folder = machine.ReadString(
      QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE"),
      QStringLiteral("Path"));
  if (!folder)
    return false;
  const QString exe = *folder + QStringLiteral("OUTLOOK.EXE");
  if (!QFileInfo(ResolvePath(exe)).isFile())
    return false;
  Path = exe;
  return true;
}
