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

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

class CreationTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.IsValid());
    SavedCurrent = QDir::currentPath();
    ASSERT_TRUE(Folder.InstallForWindow());
    SetClock(&Clock);
    SetProcessEnd(&End);
  }

  void TearDown() override {
    Form.reset();
    SetProcessEnd(nullptr);
    SetClock(nullptr);
    QDir::setCurrent(SavedCurrent);
  }

  // The real path of a program-folder file given the program's way.
  QString Real(const QString &relative) const { return ResolvePath(Folder.Path() + relative); }

  void Remove(const QString &relative) {
    ASSERT_TRUE(QFile::remove(Real(relative))) << relative.toStdString();
  }

  // Writes one key into a settings file of the program folder before the creation.
  void SetKey(const QString &file, const QString &section, const QString &key,
              const QString &value) {
    TSettingsFile settings(Folder.Path() + file);
    ASSERT_TRUE(settings.WriteString(section, key, value)) << file.toStdString();
  }

  // A start after the first few, whose creation shows no start-count message and
  // runs no backup: the tenth.
  void NotTheFirstStart() { SetKey("QZ600.INI", "Settings", "Times QZ Used: ", "9"); }

  void DeleteKey(const QString &file, const QString &section, const QString &key) {
    TSettingsFile settings(Folder.Path() + file);
    ASSERT_TRUE(settings.DeleteKey(section, key));
  }

  // Makes the window and runs its creation. Returns the exit code when the
  // creation ended the process, else -1.
  int Create() {
    Form = std::make_unique<TForm1>();
    try {
      Form->FormCreate();
    } catch (const EProcessEnded &ended) {
      return ended.Code;
    }
    return -1;
  }

  QString ErrorLog() const {
    QFile log(ResolvePath(Folder.Path() + "DIAGNOSTICS\\QZERRLOG.TXT"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
  }

  TempProgramFolder Folder;
  TFixedClock Clock{QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0))};
  TScriptedDialogs Dialogs;
  TTestProcessEnd End;
  std::unique_ptr<TForm1> Form;
  QString SavedCurrent;
};
