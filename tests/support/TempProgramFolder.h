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

  // Makes the folder one the whole main window starts from: the built astronomy
  // library beside the data, and the key store's "Path" naming the folder. False
  // when either step failed.
  bool InstallForWindow() const;

private:
  void Prepare();
  QTemporaryDir Root;
  QString Folder;
  QByteArray OldConfig, OldData;
  bool Valid = false;
};
