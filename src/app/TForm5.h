#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QPushButton;
class QRadioButton;
class THome;

// The window's five choices, top to bottom.
enum class TFileOperation {
  RestoreAllPreferences,
  RestoreLocations,
  RestoreEventSchemes,
  BackupToFolder,
  BackupToHardDisk,
};

// The "File Operations" window: restores parts of the factory state from the
// program's own backups and backs the user's data up, to the Windows folder or to
// a folder the user picks. Made on first use and kept; closing it only hides it.
// The file work itself is in app/FileOperations.h. Its controls are its own; of
// the main window it knows the home and the actions below.
class TForm5 : public QDialog {
public:
  // What the window asks of the main window.
  struct TActions {
    // The program folder the backups copy from.
    std::function<QString()> ProgramFolder;
    // "Automatic Backups": without it a backup to the hard disk asks first.
    std::function<bool()> AutoBackups;
    // Runs work with the application's top-most windows back in their band while
    // "Always On Top" is on, then takes them out again with the main window on
    // top; otherwise only runs work.
    std::function<void(const std::function<void()> &work)> RunWithTopMostsRestored;
    // Asks about typed text as Exit does; false when the user cancelled.
    std::function<bool()> ConfirmTypedText;
    // Closes the quotations file for a restore that replaces it; what it returns
    // opens the file again as it was, for a restore that failed.
    std::function<std::function<void()>()> ReleaseQuotesFile;
    // The event schemes in memory after their restore (names of schemes 1..10,
    // the count and the chosen one), so that nothing writes the old ones back.
    std::function<void(const QStringList &names, int count, int chosen)> SetSchemes;
    // A restore is about to end the program: the timers stop.
    std::function<void()> PrepareToEnd;
    // The Help page's status line ("Last Backup: ...").
    std::function<void(const QString &line)> ShowStatusLine;
  };
  // owner: the main window, which owns this one; home: the home location a
  // restore of the locations sets.
  TForm5(QWidget *owner, THome &home, TActions actions);

  // Selects the radio button of the operation "Execute" runs.
  void Choose(TFileOperation operation);
  // "Execute": runs the action of the selected radio button (nothing but the
  // top-most step when none is selected).
  void Button2Click();
  // "Cancel": closes the window.
  void Button1Click();
  // Registry reader for "Path" (status 0 read, 1 missing, 2 key not opened).
  void RegRead(const QString &key, const QString &name, int &status, QString &text);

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

  THome &Home;
  TActions Actions;
  QRadioButton *Restore1 = nullptr; // "Restore All Preferences"
  QRadioButton *Restore2 = nullptr; // "Restore Locations"
  QRadioButton *Restore4 = nullptr; // "Restore Original Event Schemes"
  QRadioButton *Restore5 = nullptr; // "Backup Data to Folder"
  QRadioButton *Restore6 = nullptr; // "Backup Data to Hard Disk"
  QPushButton *Button2 = nullptr;   // "Execute"
  QPushButton *Button1 = nullptr;   // "Cancel"
  bool Placed = false;              // centred once
};
