/*
 * Names the owners of folders so that a root process can tell when it is about to write into
 * another account's files.
 */
#include "platform/Accounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

QString AccountName(uid_t uid) {
  struct passwd entry;
  struct passwd *found = nullptr;
  char buffer[4096];
  // Any lookup failure, or an empty name, falls through to the number.
  if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name &&
      *found->pw_name)
    return QString::fromLocal8Bit(found->pw_name);
  return QString::number(uid);
}

std::optional<TOtherAccountsFolder> RootOnOtherAccountsFolder(const QStringList &folders) {
  if (::geteuid() != 0)
    return std::nullopt;
  for (const QString &folder : folders) {
    QString at = QDir::cleanPath(QDir(folder).absolutePath());
    struct stat st;
    // A missing folder is checked through its nearest existing parent. The walk stops at the top,
    // where the path's parent is the path itself; if even the top cannot be read, that folder is
    // skipped.
    while (::stat(QFile::encodeName(at).constData(), &st) != 0) {
      const QString above = QFileInfo(at).path();
      if (above == at)
        break;
      at = above;
    }
    if (::stat(QFile::encodeName(at).constData(), &st) == 0 && st.st_uid != 0)
      return TOtherAccountsFolder{at, AccountName(st.st_uid)};
  }
  return std::nullopt;
}
