#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

// An account's name, or its number when the system has no name for it.
QString AccountName(uid_t uid);

struct TOtherAccountsFolder {
  QString Folder;  // the folder, or the nearest existing folder above it
  QString Account; // its owner's name
};

// When this process runs as root: the first of folders that another account
// owns, or, for one that does not exist yet, whose nearest existing folder
// above it another account owns (where it would be made). Root started with a
// user's environment (sudo -E, su without "-") would otherwise make that
// user's files root's: every whole-file write replaces a file by a rename
// under the writer's account, and what it makes is the writer's. Nothing for
// any other account, which may write only where it is let.
std::optional<TOtherAccountsFolder> RootOnOtherAccountsFolder(const QStringList &folders);
