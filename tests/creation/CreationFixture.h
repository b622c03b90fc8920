#pragma once

// A fresh program folder for one creation of the main window: the shipped data/
// copied to a temporary folder with the built astronomy library beside it, the key
// store's "Path" pointing there, a fixed clock, scripted message boxes and a
// process end that throws instead of ending.

#include "app/PagesF.h"
#include "platform/Clock.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

// The messages shown whose text contains part.
inline int ShownWith(const TScriptedDialogs &dialogs, const QString &part) {
  int n = 0;
  for (const TMessage &m : dialogs.Shown)
    n += m.Text.contains(part);
  return n;
}

class CreationTest : public WindowFixture {
protected:
  // The real path of a program-folder file given the program's way.
  QString Real(const QString &relative) const { return ResolvePath(Folder.Path() + relative); }

  void Remove(const QString &relative) {
    ASSERT_TRUE(QFile::remove(Real(relative))) << relative.toStdString();
  }

  void DeleteKey(const QString &file, const QString &section, const QString &key) {
    TSettingsFile settings(Folder.Path() + file);
    ASSERT_TRUE(settings.DeleteKey(section, key));
  }

  QString ErrorLog() const {
    QFile log(ResolvePath(Folder.Path() + "DIAGNOSTICS\\QZERRLOG.TXT"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
  }
};
