#pragma once

#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

// A fresh program folder in a temporary directory, copied from the shipped data/,
// with XDG_CONFIG_HOME and XDG_DATA_HOME pointed inside it so that nothing a test
// does writes outside it.
class TempProgramFolder {
public:
  // copyData false gives an empty program folder (for readers' own fixtures).
  explicit TempProgramFolder(bool copyData = true);
  // A program folder holding only the listed parts of data/ (files or whole
  // folders, relative, '/'-separated): quicker where a test needs a few files.
  explicit TempProgramFolder(std::initializer_list<const char *> parts);
  ~TempProgramFolder();

  bool IsValid() const { return Valid; }
  // The program folder, ending in '/'.
  QString Path() const { return Folder; }
  QString FilePath(const QString &relative) const { return Folder + relative; }
  QString ConfigHome() const { return Root.path() + "/config"; }
  QString DataHome() const { return Root.path() + "/share"; }

  // The shipped data folder the copy came from.
  static QString ShippedData();

  // The test's own shipped folder (ending in '/'), which InstallForWindow makes
  // the program's: what a start copies from and where the astronomy library is.
  QString ShippedPath() const { return Root.path() + "/shipped/"; }

  // Makes the folder one the whole main window starts from: a shipped folder of
  // the test's own holding the built astronomy library (and no data, so a file a
  // test removes from the program folder stays missing), and the key store's
  // "Path" naming the program folder. False when a step failed.
  bool InstallForWindow() const;
  // Puts a whole copy of data/ into the shipped folder too, for tests of what a
  // start takes from it.
  bool ShipData() const;

private:
  void Prepare();
  QTemporaryDir Root;
  QString Folder;
  QByteArray OldConfig, OldData;
  bool Valid = false;
};
