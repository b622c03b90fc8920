#pragma once

// The staged program folder copied under `root` + "/program/" for a benchmark,
// with the per-user folders under `root` and the key store's "Path" naming the
// copy, started as a later start (no first-start tasks). `from` is the shipped
// folder the program takes its library from (and the program to start there).
// False, with the reason on standard error, when a step failed.
#include "platform/KeyStore.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

inline bool CopyProgramFolderForBench(const QString &from, const QString &root) {
  const QString to = root + "/program/";
  QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = to + QDir(from).relativeFilePath(source);
    if (it.fileInfo().isDir())
      QDir().mkpath(target);
    else if (QDir().mkpath(QFileInfo(target).path()); !QFile::copy(source, target)) {
      std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
      return false;
    }
  }
  SetShippedFolder(from);
  qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (root + "/share").toLocal8Bit());
  TSettingsFile settings(to + "QZ600.INI");
  if (!settings.WriteString("Settings", "Times QZ Used: ", "5")) {
    std::fprintf(stderr, "cannot write the start counter\n");
    return false;
  }
  return TKeyStore(TRegRoot::LocalMachine)
      .WriteString("Software\\Veltrano", "Path", to + "veltrano");
}
