/*
 * Wraps the key store in read and write routines that report through a status code, for the local
 * machine and current user roots, and keeps the Run or RunOnce value in step with the desktop
 * autostart entry. Each routine builds its own store on one root, ensures the key exists through
 * OpenKey, then does a single read or write. The start-with-session routines try both the stored
 * value and the autostart entry even when one fails.
 */
#include "app/Registry.h"

#include "platform/Autostart.h"
#include "platform/KeyStore.h"

namespace {
// Opens (creates) the key; false when it could not be.
bool OpenKey(TKeyStore &store, const QString &key) {
  // Short-circuits, so CreateKey is only called for a missing key.
  return store.KeyExists(key) || store.CreateKey(key);
}

void ReadString(TRegRoot root, const QString &key, const QString &name, QString &text,
                int &status) {
  TKeyStore store(root);
  if (!OpenKey(store, key)) {
    // The text is left untouched on every non-zero status.
    status = 2;
    return;
  }
  const auto v = store.ReadString(key, name);
  if (!v) {
    // The key exists but the value does not.
    status = 1;
    return;
  }
  text = *v;
  status = 0;
}

void WriteString(TRegRoot root, const QString &key, const QString &name, const QString &text,
                 int &status) {
  TKeyStore store(root);
  // A failed write also reports 2, never 1, so the caller cannot tell it from a key that would not
  // open.
  status = OpenKey(store, key) && store.WriteString(key, name, text) ? 0 : 2;
}

TAutostartKind KindOf(const char *runKey) {
  // Compared by content: any key other than RunOnce, RegistryKeys::Run included, maps to Run.
  return qstrcmp(runKey, RegistryKeys::RunOnce) == 0 ? TAutostartKind::RunOnce
                                                     : TAutostartKind::Run;
}
} // namespace

void RegReadMachineString(const QString &key, const QString &name, QString &text, int &status) {
  ReadString(TRegRoot::LocalMachine, key, name, text, status);
}

void RegWriteMachineString(const QString &key, const QString &name, const QString &text,
                           int &status) {
  WriteString(TRegRoot::LocalMachine, key, name, text, status);
}

void RegReadUserString(const QString &key, const QString &name, QString &text, int &status) {
  ReadString(TRegRoot::CurrentUser, key, name, text, status);
}

void RegWriteUserString(const QString &key, const QString &name, const QString &text, int &status) {
  WriteString(TRegRoot::CurrentUser, key, name, text, status);
}

void RegReadUserDWordText(const QString &key, const QString &name, QString &text) {
  TKeyStore store(TRegRoot::CurrentUser);
  if (!OpenKey(store, key))
    return;
  // Read as signed, so a stored 0xFFFFFFFF gives "-1"; a missing key or value leaves the text as
  // it was.
  if (const auto v = store.ReadDWord(key, name))
    text = QString::number(static_cast<qint32>(*v));
}

bool WriteStartWithSession(const char *runKey, const QString &executable) {
  int status = 0;
  RegWriteMachineString(QString::fromLatin1(runKey),
                        QString::fromLatin1(RegistryKeys::RunValueName), executable, status);
  // The registry value is written even when the executable is empty, and the entry step runs
  // whatever the write's status.
  const bool entry = executable.isEmpty() ? RemoveAutostart(KindOf(runKey))
                                          : WriteAutostart(KindOf(runKey), executable);
  return status == 0 && entry;
}

bool DeleteStartWithSession(const char *runKey) {
  TKeyStore store(TRegRoot::LocalMachine);
  const bool value = store.DeleteValue(QString::fromLatin1(runKey),
                                       QString::fromLatin1(RegistryKeys::RunValueName));
  // The value is deleted first, yet the autostart entry is still removed when that fails.
  return RemoveAutostart(KindOf(runKey)) && value;
}
