// The shell's members of TForm1: the fatal reports, the logs and the registry
// routines of the main window.
#include "app/PagesF.h"
#include "platform/Cp1252.h"

#include "app/Logs.h"
#include "app/Registry.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "worldtime/AnalogClock.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTimer>

#include <utility>

void TForm1::CreateShell() {
  // Each tick lands just after a second's start, so the clocks it shows move one
  // second at every tick.
  Timer1 = new TSecondTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // The clock faces tick with the window: one wake-up a second for all of them.
  TFenwelAnalogClock::SetTicker(Timer1);
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(1);
}

void TForm1::StopTimers() {
  if (Timer1)
    Timer1->stop();
  if (Timer2)
    Timer2->stop();
}

void TForm1::EndForMissingFile(const QString &message, const QString &fileName) {
  ShuttingDown = true;
  StopTimers();
  MessageDlg(message, TMsgKind::Error, TMsgButtons::Ok);
  AppendLogLine(ErrorLogPath(ProgramFolder), MissingFileLogLine(CurrentClock().Now(), fileName));
  CurrentProcessEnd().End(1);
}

namespace {
// A missing file as the user finds it on this system: the folder it was looked
// for in, with this system's separators, not the program's own way of naming it.
QString ShownFileName(const QString &fileName) {
  return QDir::toNativeSeparators(ResolvePath(fileName));
}
} // namespace

void TForm1::FileError(const QString &fileName) {
  if (QFileInfo::exists(ResolvePath(fileName)))
    return;
  const QString shown = ShownFileName(fileName);
  // A file of the program folder that this start could not copy there is not a
  // fault of the installation: the message names what went wrong instead.
  if (!UnwrittenProgramFiles.isEmpty() && !ProgramFolder.isEmpty() &&
      QFileInfo(ResolvePath(fileName))
          .absoluteFilePath()
          .startsWith(QFileInfo(ProgramFolder).absoluteFilePath())) {
    const QStorageInfo disk(ProgramFolder);
    const bool full = disk.isValid() && disk.bytesAvailable() < 1024 * 1024;
    EndForMissingFile(
        QStringLiteral("Veltrano could not copy a file it needs into its folder: \r\r") + shown +
            QStringLiteral("\r\r") +
            (full ? QStringLiteral("The disk is full. Free some space on it and start "
                                   "Veltrano again.")
                  : QStringLiteral("The folder cannot be written. Make it writable and "
                                   "start Veltrano again.")),
        shown);
    return;
  }
  EndForMissingFile(MissingFileMessage(shown), shown);
}

void TForm1::FileErrorSaxbrin(const QString &fileName) {
  if (QFileInfo::exists(ResolvePath(fileName)))
    return;
  const QString shown = ShownFileName(fileName);
  EndForMissingFile(MissingSaxbrinFileMessage(shown), shown);
}

void TForm1::FileError2(QString &moonPhasePicture, QString &astronomyPicture,
                        QString &eventsPicture) {
  struct TPicture {
    QString &File;
    const char *Fallback;
  } pictures[] = {{moonPhasePicture, "Backgrounds\\Lunar Surface.JPG"},
                  {astronomyPicture, "Backgrounds\\Mars.JPG"},
                  {eventsPicture, "Backgrounds\\Seashore.JPG"}};
  for (TPicture &p : pictures) {
    if (!p.File.isEmpty() && QFileInfo::exists(ResolvePath(p.File)))
      continue;
    const QString fallback = ProgramFolder + QString::fromLatin1(p.Fallback);
    if (QFileInfo::exists(ResolvePath(fallback))) {
      p.File = LeftCharacters(fallback, 255);
      continue;
    }
    const QString shown = ShownFileName(p.File);
    EndForMissingFile(MissingSaxbrinFileMessage(shown), shown);
  }
}

void TForm1::AppException(const QString &message) {
  ShuttingDown = true;
  StopTimers();
  MessageDlg(ExceptionBoxText(message), TMsgKind::Error, TMsgButtons::Ok);
  CurrentProcessEnd().End(1);
}

void TForm1::AppendRunLog(int checkpoint) {
  if (!RunLogEnabled)
    return;
  if (ProgramFolder.isEmpty()) {
    PendingRunLog.append({checkpoint, CurrentClock().Now()});
    return;
  }
  FlushPendingRunLog();
  ::AppendRunLog(ProgramFolder, RunLogEnabled, checkpoint, CurrentClock().Now());
}

void TForm1::FlushPendingRunLog() {
  if (ProgramFolder.isEmpty())
    return;
  const auto pending = std::exchange(PendingRunLog, {});
  for (const auto &[checkpoint, moment] : pending)
    ::AppendRunLog(ProgramFolder, RunLogEnabled, checkpoint, moment);
}

void TForm1::RegRead(const QString &key, const QString &name, int &status, QString &text) {
  RegReadMachineString(key, name, text, status);
}

void TForm1::RegRead2(const QString &key, const QString &name, int &status, QString &text) {
  RegReadUserString(key, name, text, status);
}

void TForm1::RegRead3(const QString &key, const QString &name, QString &text) {
  RegReadUserDWordText(key, name, text);
}
