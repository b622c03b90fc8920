#pragma once

// A fresh program folder for the real main window: the shipped data/ copied to a
// temporary folder with the built astronomy library beside it, the key store's
// "Path" pointing there, the PC in the shipped home's zone, a fixed clock, scripted
// message boxes and a process end that throws instead of ending. Fixtures of window tests derive
// from it.

#include "app/PagesF.h"
#include "platform/Clock.h"
#include "platform/ProcessEnd.h"
#include "platform/SettingsFile.h"
#include "support/PcZone.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

class WindowFixture : public ::testing::Test {
protected:
  void SetUp() override {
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

  // Makes the window and runs its creation. Returns the exit code when the
  // creation ended the process, else -1.
  int Create() {
    Form = std::make_unique<TForm1>();
    try {
      Form->FormCreate();
      // What the event loop's first turns after the window's first frame do: the
      // tests read the other pages' pictures at once.
      Form->DecodePendingPictures();
    } catch (const EProcessEnded &ended) {
      return ended.Code;
    }
    return -1;
  }

  // The creation alone, with the other pages' pictures still waiting.
  int CreateOnly() {
    Form = std::make_unique<TForm1>();
    try {
      Form->FormCreate();
    } catch (const EProcessEnded &ended) {
      return ended.Code;
    }
    return -1;
  }

  // Lets queued events, deferred calls and timers of the next ms run.
  static void Settle(int ms = 0) {
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(ms);
    while (wait.isActive())
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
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

  // The PC keeps the shipped home's zone (London), so the clock below reads home
  // time whatever zone the machine runs in; set before the clock is made.
  TPcZone PcZone{"Europe/London"};
  TempProgramFolder Folder;
  // Saturday 2 March 2024, 10:00.
  TFixedClock Clock{QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0))};
  TScriptedDialogs Dialogs;
  TTestProcessEnd End;
  std::unique_ptr<TForm1> Form;
  QString SavedCurrent;
};
