// The program's shortcuts on this desktop: its menu group and desktop entry, made
// at the first start and by "Create Shortcuts/URLs", and the Favorites copies,
// which need a Favorites folder that Linux does not have.
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"

#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/OSVersion.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "tools/Shortcuts.h"
#include "tools/SystemServices.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The menu group's folder name: GenerateXPShortcuts makes it under CommonProgramsFolder,
// Generate98Shortcuts under the Start Menu path built from WindowsDirectory.
const QString kGroup = QStringLiteral("Veltrano 2008");

// The files the entries name, in the program folder. The program has no web
// site, so the group holds no "Veltrano Online" link.
QString ManualFile(const QString &programFolder) {
  // The name is appended with no separator of its own, so programFolder has to end with one.
  return ResolvePath(programFolder + QStringLiteral("Help\\index.html"));
}
QString ReadMeFile(const QString &programFolder) {
  return ResolvePath(programFolder + QStringLiteral("README.RTF"));
}

// Linux keeps no Favorites folder for a browser to share: there is none to find.
QString FavouritesFolder() {
  return {};
}

} // namespace

// For any OSVersionCode exactly one of this and Generate98Shortcuts does anything, split at 3. The
// menu group is filled only when CommonProgramsFolder names a folder; the desktop entries are
// still tried when it does not.
void TForm1::GenerateXPShortcuts(int firstStart) {
  if (OSVersionCode() <= 3)
    return;
  const QString description = QStringLiteral("Veltrano 2008 ") + VersionText();
  QString link;
  QString programs;
  CommonProgramsFolder(programs);
  if (!programs.isEmpty()) {
    const QString group = programs + QLatin1Char('/') + kGroup;
    // The shortcut functions make no missing subfolders, so the group folder has to exist before
    // the entries go into it.
    QDir().mkpath(group);
    // Location 4 puts each entry straight into the group folder, with the program folder as the
    // working folder of all three.
    ShellLinkCreateWithDetails(ExecutablePath(), 4, group, link, QStringLiteral("Veltrano 2008"),
                               description, QString(), ProgramFolder);
    ShellLinkCreateWithDetails(ManualFile(ProgramFolder), 4, group, link,
                               QStringLiteral("Veltrano Help"), description, QString(),
                               ProgramFolder);
    ShellLinkCreateWithDetails(ReadMeFile(ProgramFolder), 4, group, link,
                               QStringLiteral("Veltrano Read Me"), description, QString(),
                               ProgramFolder);
  }
  QString desktop;
  CommonDesktopFolder(desktop);
  if (desktop.isEmpty())
    return;
  ShellLinkCreateWithDetails(ExecutablePath(), 4, desktop, link, QStringLiteral("Veltrano 2008"),
                             description, QString(), ProgramFolder);
  // The Read Me entry goes on the desktop only at the first start; a later run recreates just the
  // program's entry, replacing one of the same name.
  if (firstStart)
    ShellLinkCreateWithDetails(ReadMeFile(ProgramFolder), 4, desktop, link,
                               QStringLiteral("Veltrano Read Me"), description, QString(),
                               ProgramFolder);
}

void TForm1::Generate98Shortcuts(int firstStart) {
  if (OSVersionCode() > 3)
    return;
  const QString description = QStringLiteral("Veltrano 2008 ") + VersionText();
  const QString group = ResolvePath(WindowsDirectory(ProgramFolder) +
                                    QStringLiteral("Start Menu\\Programs\\") + kGroup);
  QDir().mkpath(group);
  ShellLinkCreateNamed(ExecutablePath(), 4, group, QStringLiteral("Veltrano 2008"));
  ShellLinkCreateNamed(ManualFile(ProgramFolder), 4, group, QStringLiteral("Veltrano Help"));
  ShellLinkCreateNamed(ReadMeFile(ProgramFolder), 4, group, QStringLiteral("Read Me"));
  QString desktop;
  CommonDesktopFolder(desktop);
  if (desktop.isEmpty())
    return;
  QString link;
  ShellLinkCreateWithDetails(ExecutablePath(), 4, desktop, link, QStringLiteral("Veltrano 2008"),
                             description, QString(), ProgramFolder);
  if (firstStart)
    ShellLinkCreateWithDetails(ReadMeFile(ProgramFolder), 4, desktop, link,
                               QStringLiteral("Veltrano Read Me"), description, QString(),
                               ProgramFolder);
}

// Uses the same split at 3 as the generators' own guards, so the chosen one always runs; passing 0
// leaves out the Read Me desktop entry.
void TForm1::CreateShortcut1Click() {
  if (OSVersionCode() > 3)
    GenerateXPShortcuts(0);
  else
    Generate98Shortcuts(0);
  const QString favourites = FavouritesFolder();
  // Without a Favorites folder the shortcuts above are still made; only the links copy is given
  // up, with a warning.
  if (favourites.isEmpty() || !QFileInfo(favourites).isDir()) {
    MessageDlg(QStringLiteral("Veltrano Internet links not copied as Favorites folder not found!"),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  // Every year's link folder, this year's included, goes to the trash first, so the copy below
  // does not merge into an old folder.
  for (const char *old : {"QZ 2003 URLs", "QZ 2004 URLs", "QZ 2005 URLs", "QZ 2006 URLs",
                          "QZ 2007 URLs", "QZ 2008 URLs"}) {
    const QString folder = favourites + QLatin1Char('/') + QString::fromLatin1(old);
    if (QFileInfo(folder).isDir())
      DeleteToRecycleBin(folder);
  }
  // A folder source is copied as a subfolder of the destination, so the links land in
  // favourites/QZ 2008 URLs.
  if (CopyFilesToFolder(ProgramFolder + QStringLiteral("QZ 2008 URLs"), favourites))
    MessageDlg(QStringLiteral("Veltrano Internet links copied successfully to\r") + favourites +
                   QStringLiteral("\r\rLinks appear inside the QZ 2008 URL's folder."),
               TMsgKind::Information, TMsgButtons::Ok);
  else
    MessageDlg(QStringLiteral("Veltrano Internet links could not be copied to\r") + favourites,
               TMsgKind::Warning, TMsgButtons::Ok);
}

void TForm1::BackupFavourites() {
  const QString source = FavouritesFolder();
  if (source.isEmpty() || !QFileInfo(source).isDir()) {
    MessageDlg(QStringLiteral("Internet Favorites not backed up as Favorites folder not found!"),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  const QString backups = ResolvePath(ProgramFolder + QStringLiteral("Internet Favorites"));
  // The folder is named day_month_year with two-digit day and month, so a second backup on the
  // same day copies into the same folder.
  const QString dated =
      backups + QLatin1Char('/') + HomeToday().toString(QStringLiteral("dd_MM_yyyy"));
  // CopyFilesToFolder refuses a destination that is not an existing folder, so mkpath must make
  // the dated folder and its parents first; the Favorites folder then lands as a subfolder of it.
  if (QDir().mkpath(dated) && CopyFilesToFolder(source, dated))
    MessageDlg(QStringLiteral("Veltrano Internet links copied successfully to:\r") + backups,
               TMsgKind::Information, TMsgButtons::Ok);
  else
    MessageDlg(QStringLiteral("Internet Favorites could not be copied to:\r") + dated,
               TMsgKind::Warning, TMsgButtons::Ok);
}

void TCalendarPage::ToolButton57MouseDown(Qt::MouseButton button) {
  // Only a right-button press starts the backup.
  if (button == Qt::RightButton)
    Form.BackupFavourites();
}
