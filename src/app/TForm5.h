#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;
class TForm1;

// The "File Operations" window: restores parts of the factory state from the
// program's own backups and backs the user's data up, to the Windows folder or to
// a folder the user picks. Made on first use and kept; closing it only hides it.
// The file work itself is in app/FileOperations.h.
class TForm5 : public QDialog {
public:
  // The main window whose program folder, options, timers and status line the
  // actions use; it is also the window's owner.
  explicit TForm5(TForm1 *mainWindow);

  // "Execute": runs the action of the selected radio button (nothing but the
  // top-most step when none is selected).
  void Button2Click();
  // "Cancel": closes the window.
  void Button1Click();
  // Registry reader for "Path" (status 0 read, 1 missing, 2 key not opened).
  void RegRead(const QString &key, const QString &name, int &status, QString &text);

  QRadioButton *Restore1 = nullptr; // "Restore All Preferences"
  QRadioButton *Restore2 = nullptr; // "Restore Locations"
  QRadioButton *Restore4 = nullptr; // "Restore Original Event Schemes"
  QRadioButton *Restore5 = nullptr; // "Backup Data to Folder"
  QRadioButton *Restore6 = nullptr; // "Backup Data to Hard Disk"
  QPushButton *Button2 = nullptr;   // "Execute"
  QPushButton *Button1 = nullptr;   // "Cancel"

protected:
  // Centred on the screen at the first show.
  void showEvent(QShowEvent *event) override;

private:
  // The program folder the restores work on: the folder of "Path" when it can be
  // read, else the executable's folder.
  QString RestoreFolder();
  void RestoreAllPreferences();
  void RestoreLocations();
  void RestoreEventSchemes();
  void BackupToFolder();
  void BackupToHardDisk();
  // The end of a restore that worked: the program closes so that the next start
  // reads the restored files.
  [[noreturn]] void EndAfterRestore(const QString &message);
  // A restore that did not work: says so and the program goes on.
  void RestoreFailed();

  TForm1 *Main;
  bool Placed = false; // centred once
};
