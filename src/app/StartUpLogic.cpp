/*
 * Chooses and runs the branch picked by the keys held at start, including the two file restores.
 * DecideStartKey maps the held keys to one action by a fixed priority. RunStartKeyAction confirms
 * by dialog and on Yes acts; each restore then reports success or failure in a second box.
 * Restores copy through CopyFilesByPattern and CopyFileOver, which write each target atomically,
 * and fold all results into one flag so every step still runs after a failure.
 */
#include "app/StartUpLogic.h"

#include "app/Registry.h"
#include "app/SettingsCatalogue.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Checks run in a fixed order, so with several keys held the earliest wins: left Shift plus Alt
// gives DisableRunAtStartup, never Stop.
TStartKeyAction DecideStartKey(const TStartKeys &keys) {
  if (keys.LeftShift)
    return TStartKeyAction::DisableRunAtStartup;
  if (keys.RightShift)
    return TStartKeyAction::DiagnosticMode;
  if (keys.LeftCtrl)
    return TStartKeyAction::RestoreFactory;
  if (keys.RightCtrl)
    return TStartKeyAction::RestoreLocations;
  if (keys.Alt)
    return TStartKeyAction::Stop;
  return TStartKeyAction::None;
}

namespace {
// Reads the whole source into memory first; a source that cannot be opened fails the copy without
// touching the target.
bool CopyFileOver(const QString &from, const QString &to) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly))
    return false;
  return WriteFileAtomically(to, in.readAll());
}

QString Text(const char *s) {
  return QString::fromLatin1(s);
}
} // namespace

bool CopyFilesByPattern(const QString &sourcePattern, const QString &destFolder) {
  // The folder part is resolved on its own, and what follows it in the pattern, e.g. "*.txt" after
  // "...Backups\Data\", becomes the name filter.
  const QString folder = ResolvePath(FolderPart(sourcePattern));
  QString pattern = sourcePattern.mid(FolderPart(sourcePattern).size());
  const QDir dir(folder);
  // Hidden files match too, and name order fixes the copy order; no match gives an empty list and
  // a true result.
  const QStringList names = dir.entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
  QString dest = ResolvePath(destFolder);
  // The separator lets dest + name form a full path whether or not destFolder ended with one.
  if (!dest.endsWith(QLatin1Char('/')))
    dest += QLatin1Char('/');
  bool ok = true;
  for (const QString &name : names)
    ok = CopyFileOver(dir.filePath(name), ResolvePath(dest + name)) && ok;
  return ok;
}

bool RestoreFactorySettings(const QString &programFolder) {
  const QString data = programFolder + QStringLiteral("Data\\");
  // Every copy is tried even after a failure, so that as much as can be restored is.
  bool ok = CopyFilesByPattern(programFolder + QStringLiteral("Backups\\Data\\*.txt"), data);
  ok = CopyFilesByPattern(programFolder + QStringLiteral("Backups\\Data\\*.ini"), data) && ok;
  ok = CopyFilesByPattern(programFolder + QStringLiteral("Backups\\Data\\*.dat"), data) && ok;
  ok = CopyFilesByPattern(programFolder + QStringLiteral("Backups\\INI\\*.ini"), programFolder) &&
       ok;
  return ok;
}

bool RestoreLocationSettings(const QString &programFolder) {
  bool ok = true;
  for (const char *name : {"Memorised Locations.TXT", "User Defined.TXT"}) {
    const QString from =
        ResolvePath(programFolder + QStringLiteral("Backups\\Data\\") + Text(name));
    // A missing backup list is skipped and does not count as a failure.
    if (QFile::exists(from))
      ok = CopyFileOver(from, ResolvePath(programFolder + QStringLiteral("Data\\") + Text(name))) &&
           ok;
  }
  // Kept in variables because WriteSettings takes pointers; the same four are reused below with
  // two of them changed.
  int locationCode = 0, continent = 10, memLocation = 1, memContinent = 10;
  using namespace SettingsKeys;
  ok = WriteSettings(programFolder, {{LocationCode, &locationCode},
                                     {Continent, &continent},
                                     {MemLocation, &memLocation},
                                     {MemContinent, &memContinent}}) &&
       ok;
  // The schemes keys get location code 1 and memorised location 2; both continents keep the values
  // written above.
  locationCode = 1;
  memLocation = 2;
  ok = WriteSettings(programFolder, {{SchemesLocationCode, &locationCode},
                                     {SchemesContinent, &continent},
                                     {SchemesMemLocation, &memLocation},
                                     {SchemesMemContinent, &memContinent}}) &&
       ok;
  return ok;
}

void ResetRelaunchMarker() {
  int status = 0;
  // The status is never checked, so a failed write does not stop the start.
  RegWriteMachineString(Text(RegistryKeys::Veltrano), QStringLiteral("VISTA"), QStringLiteral("0"),
                        status);
}

void RunStartKeyAction(TStartKeyAction action, const QString &executable) {
  using namespace StartUpTexts;
  switch (action) {
  case TStartKeyAction::None:
    return;
  case TStartKeyAction::DisableRunAtStartup:
    if (MessageDlg(Text(LeftShiftQuestion), TMsgKind::Confirmation, TMsgButtons::YesNo) ==
        TMsgResult::Yes) {
      WriteStartWithSession(RegistryKeys::Run, QString());
      MessageDlg(Text(RunAtStartupDisabled), TMsgKind::Warning, TMsgButtons::Ok);
    }
    return;
  case TStartKeyAction::DiagnosticMode:
    if (MessageDlg(Text(DiagnosticQuestion), TMsgKind::Confirmation, TMsgButtons::YesNo) ==
        TMsgResult::Yes) {
      WriteStartWithSession(RegistryKeys::RunOnce, executable);
      MessageDlg(Text(DiagnosticActivated), TMsgKind::Warning, TMsgButtons::Ok);
    }
    return;
  case TStartKeyAction::RestoreFactory:
    if (MessageBox(Text(FactoryCaption), Text(FactoryQuestion), TMsgButtons::YesNo) ==
        TMsgResult::Yes) {
      // A restore that could not copy everything must not claim it did.
      if (RestoreFactorySettings(PrepareProgramFolder()))
        MessageDlg(Text(FactoryRestored), TMsgKind::Warning, TMsgButtons::Ok);
      else
        MessageDlg(Text(FactoryNotRestored), TMsgKind::Error, TMsgButtons::Ok);
    }
    return;
  case TStartKeyAction::RestoreLocations:
    if (MessageBox(Text(LocationsCaption), Text(LocationsQuestion), TMsgButtons::YesNo) ==
        TMsgResult::Yes) {
      if (RestoreLocationSettings(PrepareProgramFolder()))
        MessageDlg(Text(LocationsRestored), TMsgKind::Warning, TMsgButtons::Ok);
      else
        MessageDlg(Text(LocationsNotRestored), TMsgKind::Error, TMsgButtons::Ok);
    }
    return;
  case TStartKeyAction::Stop:
    // Stop only informs; there is nothing to confirm, so the dialog offers just Ok.
    MessageDlg(Text(AltStop), TMsgKind::Confirmation, TMsgButtons::Ok);
    return;
  }
}
