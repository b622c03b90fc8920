#include "app/StartUp.h"
#include "tools/EuroConv.h"
#include "tools/StdConvs.h"

#include "app/Logs.h"
#include "app/MessageDialogs.h"
#include "app/PagesF.h"
#include "app/ProgramEnd.h"
#include "app/QuitWithSession.h"
#include "app/StartUpLogic.h"
#include "app/TApplication.h"
#include "app/TrayIconSystem.h"
#include "calendar/CalendarPage.h"
#include "organiser/AlarmDialogWindow.h"
#include "platform/Accounts.h"
#include "platform/BulkWriter.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/EndSignals.h"
#include "platform/HelpViewer.h"
#include "platform/KeyState.h"
#include "platform/KeyStore.h"
#include "platform/OSVersion.h"
#include "platform/ProcessEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "platform/TestPause.h"
#include "printing/preview/PrevForm.h"
#include "printing/preview/SystemPrinters.h"
#include "tools/ConversionPage.h"
#include "tools/ConvertItUnit.h"
#include "ui/HelpWindow.h"
#include "ui/components/CurrEdit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <cstdio>

namespace {
// Brings the running window to the front when a second start asks for it.
void ShowRunningWindow() {
  if (!Form1)
    return;
  Form1->WindowHidden = false;
  if (Form1->isMinimized())
    Form1->showNormal();
  else
    Form1->show();
  Form1->raise();
  Form1->activateWindow();
  // A box the window waits for comes back with it, or the window would seem hung.
  RaiseOpenBoxes();
  // Lets the two-process test see that the request arrived.
  const QString marker = qEnvironmentVariable("VELTRANO_TEST_SHOW_MARKER");
  if (!marker.isEmpty()) {
    QFile f(marker);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
      f.write("shown\n");
  }
}
// One key press and release, as the keyboard sends them to the focused box.
void SendKey(QWidget *target, int key, const QString &text, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
  QApplication::processEvents();
}

// Lets the locale test read, from a real start in the user's locale, what the
// pop-up calculator hands back: the Convert page's "Currency Converter" opens the
// unit conversion window, and each ';'-separated key sequence is typed into its
// calculator, opened with Alt+Down on an empty edit. The edit's text after each
// goes to standard output, one line each.
void TypeIntoTheCalculator(TForm1 &form, const QString &sequences) {
  form.Conversion().BitBtn4Click();
  TVtCalcEdit *edit = form.Conversion().ConversionWindow()->VtCalcEdit1;
  edit->activateWindow();
  edit->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  for (const QString &keys : sequences.split(QLatin1Char(';'))) {
    edit->SetText(QString());
    SendKey(edit, Qt::Key_Down, QString(), Qt::AltModifier);
    for (const QChar c : keys)
      SendKey(edit, c.toUpper().unicode(), QString(c), Qt::NoModifier);
    std::fputs(edit->Text().toUtf8().append('\n').constData(), stdout);
  }
  std::fflush(stdout);
}

// Whether root was started on folders of another account's, said when it was.
// Run so, it would make that account's files root's, and that account could no
// longer save its settings: every whole-file write replaces its file by a
// rename under the writer's account.
bool RefuseRootOnOtherAccountsFolder(const QStringList &folders) {
  const std::optional<TOtherAccountsFolder> other = RootOnOtherAccountsFolder(folders);
  if (!other)
    return false;
  MessageDlg(QString::fromLatin1(StartUpTexts::RootOnOtherAccountsFolders)
                 .arg(other->Account, QDir::toNativeSeparators(other->Folder)),
             TMsgKind::Warning, TMsgButtons::Ok);
  return true;
}

// Lets the display's-end test type into the daily diary of a real start: the
// Calendar page's Diary view is shown for the shown day and the text typed into
// its box key by key, as the keyboard sends them; "typed" then goes to standard
// output and the program runs on. The box is found by its name, as a test finds
// a control.
void TypeIntoTheDiary(TForm1 &form, const QString &text) {
  form.Calendar().PressPanelButton(3);
  form.Calendar().ToolButton55Click();
  if (auto *box = form.findChild<QPlainTextEdit *>(QStringLiteral("TransMemo2"))) {
    box->setFocus(Qt::OtherFocusReason);
    for (const QChar c : text)
      SendKey(box, c.toUpper().unicode(), QString(c), Qt::NoModifier);
  }
  std::fputs("typed\n", stdout);
  std::fflush(stdout);
}

} // namespace

int RunStartUp(int argc, char **argv) {
  // A logout or a shutdown (SIGTERM), a closed terminal (SIGHUP) or Ctrl+C
  // (SIGINT) would end the program at once, by the signal's default, and lose
  // what was typed or leave a copy half done: from the first moment they are
  // served by the event loop (a box's too, the start-up's among them), which
  // saves the text and ends through the process end. Before the window exists
  // the start only ends.
  TEndSignals endSignals(EndProgramOnSignal);
  TApplication app(argc, argv);
  endSignals.Listen();
  TQuitWithSession quitWithSession;
  app.installEventFilter(&quitWithSession);
  // The window's class ("Veltrano") and, on Wayland, its application id tie it to
  // the desktop entry veltrano.desktop, whatever the executable is called.
  QGuiApplication::setApplicationName(QStringLiteral("veltrano"));
  QGuiApplication::setDesktopFileName(QStringLiteral("veltrano"));
  // Process tests run without anyone to press a button: VELTRANO_TEST_DIALOGS=stderr
  // prints every message and gives the cautious answer instead of a message box.
  TMessageBoxDialogs messageBoxes;
  TCaptionedDialogWindows captionedBoxes;
  if (qEnvironmentVariable("VELTRANO_TEST_DIALOGS") != QLatin1String("stderr")) {
    SetDialogs(&messageBoxes);
    SetCaptionedDialogs(&captionedBoxes);
  }
  TSystemPrinters printers;
  SetPrinters(&printers);
  SetHelpViewer(&ProgramHelpWindow());
  InstallPreviewWindow();
  SetApplicationTitle(QStringLiteral("Veltrano 2008"));

  // Root started with another account's folders (sudo -E, su without "-") ends
  // before it writes anything there: the key store first, the program folder
  // once the lock says no program of that account runs on it.
  if (RefuseRootOnOtherAccountsFolder({ConfigFolder(), DataHomeFolder()}))
    return 1;

  // There is no relaunch on this system; the marker is reset on every start. On a
  // first start its key is made too: key and value go to the store in one save.
  {
    const TKeyStoreBatch marker;
    ResetRelaunchMarker();
  }

  // The program folder is settled and locked before anything is copied into it
  // or restored: a start that finds it held ends here, and runs on no other.
  // Its waits, for another start or for the running program's answer, end at
  // once on a signal, which then ends the start.
  TSingleInstance instance(ComputeProgramFolder());
  instance.WatchForEnd(endSignals.WaitingDescriptor());
  switch (instance.TryLock()) {
  case TSingleInstance::TLock::Taken:
    break;
  case TSingleInstance::TLock::Ended:
    endSignals.ServeWaiting();
    return 0;
  case TSingleInstance::TLock::HeldElsewhere:
    if (!instance.AskToShow(10000)) {
      endSignals.ServeWaiting();
      MessageDlg(QString::fromLatin1(StartUpTexts::AlreadyRunning), TMsgKind::Warning,
                 TMsgButtons::Ok);
    }
    return 0;
  case TSingleInstance::TLock::HeldByOtherAccount:
    MessageDlg(QString::fromLatin1(StartUpTexts::RunsUnderOtherAccount)
                   .arg(instance.OtherAccount(),
                        QDir::toNativeSeparators(QFileInfo(instance.LockFileName()).path())),
               TMsgKind::Warning, TMsgButtons::Ok);
    return 0;
  case TSingleInstance::TLock::HeldOnOtherComputer:
    MessageDlg(
        QString::fromLatin1(StartUpTexts::RunsOnOtherComputer)
            .arg(instance.OtherComputer(), QDir::toNativeSeparators(instance.LockFileName())),
        TMsgKind::Warning, TMsgButtons::Ok);
    return 0;
  case TSingleInstance::TLock::Refused:
    MessageDlg(
        instance.RemovableBy().isEmpty()
            ? QString::fromLatin1(StartUpTexts::NotALockFile)
                  .arg(QDir::toNativeSeparators(instance.RefusedFile()), instance.RefusedWhat())
            : QString::fromLatin1(StartUpTexts::LeftByOtherAccount)
                  .arg(QDir::toNativeSeparators(instance.RefusedFile()), instance.RefusedWhat(),
                       instance.RemovableBy()),
        TMsgKind::Warning, TMsgButtons::Ok);
    return 1;
  case TSingleInstance::TLock::CannotLock:
    // Unguarded, a second copy could write the same files at the same time.
    MessageDlg(QString::fromLatin1(StartUpTexts::CannotLock)
                   .arg(QDir::toNativeSeparators(instance.LockFileName())),
               TMsgKind::Warning, TMsgButtons::Ok);
    return 1;
  }

  // From here on every end goes through the process end, whose duties take the
  // lock and the channel away with the program; an exit() forced by the toolkit
  // (the display's end) is turned into such an end. A signal that came while the
  // lock was taken ends the start here.
  TEndOnExit endOnExit;
  endSignals.ServeWaiting();
  if (RefuseRootOnOtherAccountsFolder({QFileInfo(instance.LockFileName()).path()}))
    CurrentProcessEnd().End(1);

  const TStartKeyAction action = DecideStartKey(CurrentKeyState().StartKeys());
  if (action != TStartKeyAction::None) {
    RunStartKeyAction(action, ExecutablePath());
    CurrentProcessEnd().End(0);
  }

  if (OSVersionCode() == 0) {
    MessageDlg(
        // The program has no web page to send the user to.
        QStringLiteral("This copy of Veltrano 2008 does not support Windows 95.\r\rClick on the "
                       "Ok button below to return to your desktop."),
        TMsgKind::Warning, TMsgButtons::Ok);
    CurrentProcessEnd().End(0);
  }

  // Listening before the window is made: a second start during a long creation
  // waits for the answer instead of finding no one.
  if (!instance.Listen(ShowRunningWindow))
    AppendLogLine(ErrorLogPath(QFileInfo(instance.LockFileName()).path() + QLatin1Char('/')),
                  QStringLiteral("Runs without its show channel: ") +
                      LogDateTimeText(QDateTime::currentDateTime()) + QStringLiteral(", ") +
                      instance.ListenProblem());
  TSystemTray tray;
  SetTray(&tray);
  // The conversion families are there before the window and go after it.
  const TEuroFamilyRegistration euroFamily;
  const TStandardFamiliesRegistration standardFamilies;
  // The bulk sets the creation writes (the per-user copy, the first start's On
  // This Day split and backup) reach the disk while the window shows.
  TStartCommits startCommits;
  // The program folder is copied or brought up to date while the window is
  // built; the creation takes it over where it first needs the folder.
  const TEarlyProgramFolder programFolder;
  // The process tests hold a start here, after the lock and before the window,
  // to send it a signal.
  PauseForTest("VELTRANO_TEST_START_PAUSE", "paused\n");
  endSignals.ServeWaiting();
  TForm1 form;
  Form1 = &form;
  SetBoxOwnerWindow(&form);
  app.OnException = [&form](const QString &message) { form.AppException(message); };
  form.FormCreate();
  startCommits.Start();
  // The two seams below are not ends of the program a user meets: they return as
  // a test's or a benchmark's run of the start always did.
  if (qEnvironmentVariableIsSet("VELTRANO_TEST_CALCULATOR")) {
    TypeIntoTheCalculator(form, qEnvironmentVariable("VELTRANO_TEST_CALCULATOR"));
    app.OnException = nullptr;
    Form1 = nullptr;
    return 0;
  }
  // Lets the start-up benchmark time a start to the end of the window's creation:
  // it stops its watch at the line, before the teardown.
  if (qEnvironmentVariableIsSet("VELTRANO_EXIT_AFTER_CREATION")) {
    std::fputs("created\n", stdout);
    std::fflush(stdout);
    app.OnException = nullptr;
    Form1 = nullptr;
    return 0;
  }
  if (qEnvironmentVariableIsSet("VELTRANO_TEST_DIARY_KEYS"))
    TypeIntoTheDiary(form, qEnvironmentVariable("VELTRANO_TEST_DIARY_KEYS"));
  endOnExit.Renew();
  // Every way out of the event loop ends through the process end, as Exit does.
  CurrentProcessEnd().End(app.exec());
}
