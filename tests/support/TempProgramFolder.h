#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh program folder in a temporary directory, copied from the shipped data/,
// with XDG_CONFIG_HOME and XDG_DATA_HOME pointed inside it so that nothing a test
// does writes outside it.
class TempProgramFolder {
public:
  // copyData false gives an empty program folder (for readers' own fixtures).
  explicit TempProgramFolder(bool copyData = true);
  ~TempProgramFolder();

  bool IsValid() const { return Valid; }
  // The program folder, ending in '/'.
  QString Path() const { return Folder; }
  QString FilePath(const QString &relative) const { return Folder + relative; }
  QString ConfigHome() const { return Root.path() + "/config"; }
  QString DataHome() const { return Root.path() + "/share"; }

  // The shipped data folder the copy came from.
  static QString ShippedData();

private:
  QTemporaryDir Root;
  QString Folder;
  QByteArray OldConfig, OldData;
  bool Valid = false;
};
