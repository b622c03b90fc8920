// The Help page's "Diagnostics": a report of this machine, the settings and the
// program folder, written for a question to support.
#include "app/PagesF.h"

#include "app/DiagnosticsReport.h"
#include "app/Registry.h"
#include "calendar/DayViewControls.h"
#include "calendar/FormatDateTime.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "platform/OSVersion.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/UrlOpener.h"
#include "tools/DefaultPrinter.h"
#include "tools/SystemServices.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

TDiagnosticFacts ReadFacts(TForm1 &form) {
  TDiagnosticFacts facts;
  facts.SystemName = OSVersionName(OSVersionCode());
  facts.TotalMemoryMB = TotalPhysicalMemoryMB();
  facts.WindowsFolder = WindowsDirectory(form.ProgramFolder);
  facts.TempFolder = TempDirectory();
  for (const TFixedDrive &drive : FixedDrives()) {
    TReportDrive line{drive.Root};
    DriveSpace(drive.Root, line.Free, line.Total);
    facts.Drives.push_back(line);
  }
  InternetExplorerVersion(facts.BrowserVersion);
  facts.Mouse = MousePresent();
  facts.SoundCard = SoundCardPresent();
  facts.DefaultPrinter = DefaultPrinterDevice();
  form.GetResolution(facts.BitsPerPixel, facts.ScreenWidth, facts.ScreenHeight);
  const TFormatSettings &formats = ProgramFormatSettings();
  const QLocale locale = QLocale::system();
  facts.LanguageName = GetLocaleText(4097);
  facts.DateSeparator = formats.DateSeparator;
  facts.ShortDateFormat = formats.ShortDateFormat;
  facts.LongDateFormat = QStringLiteral("dddd, d mmmm yyyy");
  facts.TimeSeparator = formats.TimeSeparator;
  facts.ShortTimeFormat = QStringLiteral("hh:mm");
  facts.LongTimeFormat = formats.LongTimeFormat;
  facts.CurrencyString = locale.currencySymbol();
  facts.ThousandSeparator = locale.groupSeparator();
  // Every real number of the program reads and writes with a point.
  facts.DecimalSeparator = QStringLiteral(".");
  return facts;
}

QString WithSeparator(QString folder) {
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  return folder;
}

bool SameFolder(const QString &a, const QString &b) {
  const QString left = QFileInfo(a).canonicalFilePath(), right = QFileInfo(b).canonicalFilePath();
  return !left.isEmpty() && left == right;
}

// The folder the report is written into and whose settings it copies. The
// program's own folder, taken when Shift is held or "Path" cannot be read, is the
// per-user copy here: the shipped folder beside the executable is never written.
QString DiagnosticsBase(bool ownFolder, const QString &registered) {
  const QString userCopy = WithSeparator(DataHomeFolder());
  if (ownFolder || registered.isEmpty() || SameFolder(registered, ShippedFolder()) ||
      SameFolder(registered, ExecutableFolder()))
    return userCopy;
  return registered;
}

} // namespace

void TForm1::Button45Click() {
  QDir::setCurrent(ProgramFolder);
  int status = 0;
  QString pathValue;
  RegRead(QString::fromLatin1(RegistryKeys::Veltrano), QStringLiteral("Path"), status, pathValue);
  if (status != 0)
    pathValue.clear();
  const QString registered = WithSeparator(FolderPart(pathValue));
  const QString base = DiagnosticsBase(IsShiftDown() || status != 0, registered);

  const QByteArray report = DiagnosticsReportText(ReadFacts(*this), base, registered, pathValue);
  const QString file = DiagnosticsReportPath(base);
  // The program never creates its Diagnostics folder; without it there is no
  // report, and the user is told so instead of being told where to find it.
  const bool folder = QFileInfo(FolderPart(file)).isDir();
  if (!folder || !WriteFileAtomically(file, report)) {
    MessageDlg(QStringLiteral("Veltrano diagnostics could not be saved to:\r") + file +
                   QStringLiteral("\r\r") +
                   (folder ? LastWriteError()
                           : QStringLiteral("The Diagnostics folder does not exist there.")),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  if (MessageDlg(QStringLiteral("Veltrano diagnostics successfully saved!\r\r"
                                "Data file DIAGNOSE.TXT can be found in the following location: "
                                "\r") +
                     base +
                     QStringLiteral("Diagnostics\r\r"
                                    "Click the OK button below to view the diagnostics "
                                    "file."),
                 TMsgKind::Information, TMsgButtons::OkCancel) != TMsgResult::Ok)
    return;
  if (!OpenUrl(QUrl::fromLocalFile(file).toString()))
    MessageDlg(QStringLiteral("No program for text files was found to show:\r") + file,
               TMsgKind::Warning, TMsgButtons::Ok);
}
