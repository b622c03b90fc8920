/*
 * Finds the other program's executable through the machine's key store and keeps the on/off state
 * of a connection to it. TOutlookConnect does no work of its own: connecting and opening folders
 * are passed to the callbacks a user of the class sets. Its flag changes only after those
 * callbacks succeed.
 */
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
  // The stored folder is joined with the name directly, so it is expected to end in a separator.
  const QString exe = *folder + QStringLiteral("OUTLOOK.EXE");
  if (!QFileInfo(ResolvePath(exe)).isFile())
    return false;
  Path = exe;
  return true;
}

TOutlookConnect::TOutlookConnect() {
  if (OLEObject.isEmpty())
    OLEObject = QStringLiteral("Outlook.Application");
  if (OLENameSpace.isEmpty())
    OLENameSpace = QStringLiteral("MAPI");
}

TOutlookConnect::~TOutlookConnect() {
  SetConnected(false);
}

void TOutlookConnect::SetConnected(bool connect) {
  if (!connect) {
    // OnDisConnect fires even when no connection exists, as it does from the destructor of a
    // connection that was never made.
    if (OnDisConnect)
      OnDisConnect(*this);
    IsConnected = false;
    return;
  }
  // An unset creator counts as a failure.
  if (!CreateObjects || !CreateObjects(OLEObject, OLENameSpace))
    throw EOutlookError(QStringLiteral("Outlook registration failed"));
  if (OnConnect)
    OnConnect(*this);
  IsConnected = true;
}

void TOutlookConnect::GetContactsFolder() {
  if (!IsConnected)
    throw EOutlookError(QStringLiteral("No connection to outlook"));
  if (!DisplayFolder || !DisplayFolder(10))
    throw EOutlookError(QStringLiteral("Cannot connect to Contacts"));
}

void TOutlookConnect::GetDefaultFolder() {
  if (!IsConnected)
    throw EOutlookError(QStringLiteral("No connection to outlook"));
  // The folder callback's result is ignored here, unlike in GetContactsFolder.
  if (DisplayFolder)
    DisplayFolder(9);
}
