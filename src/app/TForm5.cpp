#include "app/TForm5.h"

#include "app/FileOperations.h"
#include "app/GuardedSlot.h"
#include "app/Registry.h"
#include "app/SettingsCatalogue.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/ProcessEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowFrames.h"
#include "tools/SystemServices.h"
#include "worldtime/Home.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>

namespace SK = SettingsKeys;

namespace {
template <typename T>
T *Make(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
        int height) {
  auto *control = new T(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setText(caption);
  control->setGeometry(left, top, width, height);
  return control;
}
} // namespace

TForm5::TForm5(QWidget *owner, THome &home, TActions actions)
    : QDialog(owner, DialogFrame()), Home(home), Actions(std::move(actions)) {
  setObjectName(QStringLiteral("Form5"));
  // Top-most whenever it is shown, and shown without taking the focus.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  setWindowTitle(QStringLiteral("File Operations"));
  setFixedSize(260, 206);
  Restore1 = Make<QRadioButton>(this, "Restore1", QStringLiteral("Restore All Preferences"), 16, 12,
                                228, 22);
  Restore2 =
      Make<QRadioButton>(this, "Restore2", QStringLiteral("Restore Locations"), 16, 38, 228, 22);
  Restore4 = Make<QRadioButton>(this, "Restore4", QStringLiteral("Restore Original Event Schemes"),
                                16, 64, 228, 22);
  Restore5 = Make<QRadioButton>(this, "Restore5", QStringLiteral("Backup Data to Folder"), 16, 90,
                                228, 22);
  Restore6 = Make<QRadioButton>(this, "Restore6", QStringLiteral("Backup Data to Hard Disk"), 16,
                                116, 228, 22);
  Button2 = Make<QPushButton>(this, "Button2", QStringLiteral("Execute"), 40, 164, 84, 28);
  Button1 = Make<QPushButton>(this, "Button1", QStringLiteral("Cancel"), 136, 164, 84, 28);
  ConnectGuarded(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
  ConnectGuarded(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
}

void TForm5::showEvent(QShowEvent *event) {
  // Centred on the screen the first time it is shown; later shows keep the place
  // the user gave it.
  if (!Placed) {
    if (const QScreen *screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
    Placed = true;
  }
  QDialog::showEvent(event);
}

void TForm5::Choose(TFileOperation operation) {
  QRadioButton *const buttons[] = {Restore1, Restore2, Restore4, Restore5, Restore6};
  buttons[int(operation)]->setChecked(true);
}

void TForm5::Button1Click() {
  close();
}

void TForm5::RegRead(const QString &key, const QString &name, int &status, QString &text) {
  RegReadMachineString(key, name, text, status);
}

void TForm5::Button2Click() {
  // "Always On Top" keeps the setting in step with its box.
  Actions.RunWithTopMostsRestored([this] {
    if (Restore1->isChecked())
      RestoreAllPreferences();
    else if (Restore2->isChecked())
      RestoreLocations();
    else if (Restore4->isChecked())
      RestoreEventSchemes();
    else if (Restore5->isChecked())
      BackupToFolder();
    else if (Restore6->isChecked())
      BackupToHardDisk();
  });
}

// Restores write into the folder the program runs on, never the shipped one.
QString TForm5::RestoreFolder() {
  return ComputeProgramFolder();
}

void TForm5::EndAfterRestore(const QString &message) {
  Actions.PrepareToEnd();
  MessageDlg(
      message +
          QStringLiteral(" \r\rClick Ok and then double-click the Veltrano icon on your desktop."),
      TMsgKind::Warning, TMsgButtons::Ok);
  // The process end frees the astronomy library among its tear-down duties.
  CurrentProcessEnd().End(1);
}

void TForm5::RestoreFailed() {
  MessageDlg(QStringLiteral("Unable to restore all files - Please check that the program folder "
                            "can be written.\r\rVeltrano keeps running with its present settings."),
             TMsgKind::Error, TMsgButtons::Ok);
}

void TForm5::RestoreAllPreferences() {
  close();
  if (MessageBox(QStringLiteral("Restore Settings"),
                 QStringLiteral("Are you sure you want to restore the default settings?\r\r"
                                "Please note - all settings will default to the factory setting!"),
                 TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  // The restore ends the program: typed text is asked about as Exit asks, and
  // Cancel restores nothing.
  if (!Actions.ConfirmTypedText())
    return;
  // Asked first, then restored from the chosen folder.
  const QString folder = RestoreFolder();
  const std::function<void()> reopenQuotes = Actions.ReleaseQuotesFile();
  if (!FileOps::RunCopies(folder, FileOps::RestoreAllPreferencesCopies())) {
    reopenQuotes();
    RestoreFailed();
    return;
  }
  EndAfterRestore(QStringLiteral("Initial file settings restored! Veltrano will now close down."));
}

void TForm5::RestoreLocations() {
  close();
  if (MessageBox(QStringLiteral("Veltrano Restore Settings"),
                 QStringLiteral("Are you sure you want to restore your locations?\r\rPlease note - "
                                "all memorised and user-defined locations will return to the "
                                "factory setting!"),
                 TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  // The restore ends the program: typed text is asked about as Exit asks, and
  // Cancel restores nothing.
  if (!Actions.ConfirmTypedText())
    return;
  // Asked first, then restored from the chosen folder.
  const QString folder = RestoreFolder();
  bool ok = FileOps::RunCopies(folder, FileOps::RestoreLocationsCopies());
  // SCHEMES.INI is read last at start-up, so home becomes favourite 2.
  // The keys are written from a copy; the home takes it once both files are.
  THomeLocation home = Home.Location();
  home.LocationCode = 0;
  home.Continent = 10;
  home.MemLocation = 1;
  home.MemContinent = 10;
  ok = WriteSettings(folder, {{SK::LocationCode, &home.LocationCode},
                              {SK::Continent, &home.Continent},
                              {SK::MemLocation, &home.MemLocation},
                              {SK::MemContinent, &home.MemContinent}}) &&
       ok;
  home.LocationCode = 1;
  home.Continent = 10;
  home.MemLocation = 2;
  home.MemContinent = 10;
  ok = WriteSettings(folder, {{SK::SchemesLocationCode, &home.LocationCode},
                              {SK::SchemesContinent, &home.Continent},
                              {SK::SchemesMemLocation, &home.MemLocation},
                              {SK::SchemesMemContinent, &home.MemContinent}}) &&
       ok;
  if (!ok) {
    // The program goes on with the home it has.
    RestoreFailed();
    return;
  }
  Home.Set(home);
  EndAfterRestore(QStringLiteral("All location settings restored! Veltrano will now close down."));
}

void TForm5::RestoreEventSchemes() {
  close();
  if (MessageBox(QStringLiteral("Restore Settings"),
                 QStringLiteral("Are you sure you want to restore the original event "
                                "schemes?\r\rPlease note - all memorised events will return to "
                                "the factory setting!"),
                 TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  // The restore ends the program: typed text is asked about as Exit asks, and
  // Cancel restores nothing.
  if (!Actions.ConfirmTypedText())
    return;
  // Asked first, then restored from the chosen folder.
  const QString folder = RestoreFolder();
  bool ok = FileOps::RunCopies(folder, FileOps::RestoreSchemesCopies());
  QStringList names = FileOps::FactorySchemeNames();
  int count = 6, chosen = 1;
  std::vector<TSettingBinding> bindings = {{SK::SchemeCount, &count}, {SK::SchemeChosen, &chosen}};
  for (int n = 1; n <= 10; ++n)
    bindings.push_back({SchemeNameKey(SettingsFiles::QZ600, n), &names[n - 1]});
  ok = WriteSettings(folder, bindings) && ok;
  if (!ok) {
    // The program goes on with the schemes it has.
    RestoreFailed();
    return;
  }
  Actions.SetSchemes(names, count, chosen);
  EndAfterRestore(QStringLiteral("All event schemes now restored! Veltrano will now close down."));
}

namespace {
FileOps::TBackupRun BackupRunFor(const TForm5::TActions &actions, TForm5 *window) {
  FileOps::TBackupRun run;
  run.ProgramFolder = actions.ProgramFolder();
  run.WindowsFolder = WindowsDirectory(run.ProgramFolder);
  run.Now = HomeNow();
  run.AutoBackups = actions.AutoBackups(); // in step with "Automatic Backups"
  run.Stamped = [show = actions.ShowStatusLine, window](const QString &date, const QString &time) {
    window->close();
    show(QStringLiteral("Last Backup: ") + date + QStringLiteral(" - ") + time);
  };
  return run;
}
} // namespace

void TForm5::BackupToFolder() {
  close();
  FileOps::BackupDataToFolder(BackupRunFor(Actions, this));
}

void TForm5::BackupToHardDisk() {
  close();
  FileOps::BackupDataToHardDisk(BackupRunFor(Actions, this));
}
