// The program's end: Exit, which asks about the typed text first, and the ends
// where no one can be asked (a signal to end, the session manager's end), which
// save it unasked and keep what cannot be saved in a file of its own. Every end
// finishes through the process end, whose duties take the lock, the channel and
// the tray icons away.
#include "app/ProgramEnd.h"

#include "app/Logs.h"
#include "app/PagesF.h"
#include "app/Registry.h"
#include "calendar/CalendarPage.h"
#include "calendar/OnThisDayPage.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/EndSignals.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {
// The log's word for the end that the display's end forced.
const char kDisplayGone[] = "Ended as the display went away";

// The boxes whose typed text an end of the program asks about, in the order asked.
struct TTypedTextHolder {
  const char *What; // as the log names it
  bool (*Confirm)(TForm1 &);
  QString (*Unsaved)(const TForm1 &); // the text still unsaved, headed by its day
};
const TTypedTextHolder kTypedTextHolders[] = {
    {"diary", [](TForm1 &form) { return form.Calendar().ConfirmDiaryChanges(); },
     [](const TForm1 &form) { return form.Calendar().UnsavedDiaryText(); }},
    {"On This Day", [](TForm1 &form) { return form.OnThisDay().ConfirmDayTextChanges(); },
     [](const TForm1 &form) { return form.OnThisDay().UnsavedDayText(); }},
};

// Answers the save questions Yes where no one is there to answer, and keeps what
// the saves report instead of showing it.
class TUnaskedAnswers : public TDialogs {
public:
  TUnaskedAnswers() : Previous(&CurrentDialogs()) { SetDialogs(this); }
  ~TUnaskedAnswers() override { SetDialogs(Previous); }
  TUnaskedAnswers(const TUnaskedAnswers &) = delete;
  TUnaskedAnswers &operator=(const TUnaskedAnswers &) = delete;

  TMsgResult Show(const TMessage &message) override {
    if (message.Kind == TMsgKind::Confirmation && message.Buttons == TMsgButtons::YesNoCancel) {
      Asked = true;
      return TMsgResult::Yes;
    }
    // One line in the log: the message's line breaks become spaces.
    Told << message.Text.simplified();
    return CautiousAnswer(message.Buttons);
  }

  bool Asked = false;
  QStringList Told;

private:
  TDialogs *Previous;
};

// Keeps text that an end could not save in "DIAGNOSTICS\UNSAVED-<date>-<time>.TXT"
// (a number added when that name is taken), written as every text file is. The
// file's full name, or empty with failure set when it could not be written.
QString KeepUnsavedText(const QString &programFolder, const QDateTime &now, const QString &text,
                        QString &failure) {
  const QString stem =
      QStringLiteral("DIAGNOSTICS\\UNSAVED-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString path = ResolvePath(programFolder + stem + QStringLiteral(".TXT"));
  for (int n = 2; QFileInfo::exists(path) && n < 100; ++n)
    path = ResolvePath(programFolder + stem + QLatin1Char('-') + QString::number(n) +
                       QStringLiteral(".TXT"));
  if (QFileInfo::exists(path)) {
    failure = QStringLiteral("every name for it is taken");
    return QString();
  }
  // Rescued text matters more than the rule that the logs' folder is never made.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  if (!WriteFileAtomically(path, TextFileBytes(lines + QStringLiteral("\r\n")))) {
    failure = WriteFailureText(path);
    return QString();
  }
  return QDir::toNativeSeparators(path);
}
} // namespace

bool TForm1::ConfirmTypedText() {
  for (const TTypedTextHolder &holder : kTypedTextHolders)
    if (!holder.Confirm(*this))
      return false;
  return true;
}

bool TForm1::SaveTypedTextUnasked(const QString &occasion) {
  const QDateTime now = CurrentClock().Now();
  // Every holder is tried, even after one failed: a diary that cannot be written
  // does not cost the On This Day text too.
  QStringList outcomes, unsaved;
  bool kept = true;
  for (const TTypedTextHolder &holder : kTypedTextHolders) {
    TUnaskedAnswers answers;
    const bool saved = holder.Confirm(*this);
    if (!answers.Asked)
      continue;
    const QString what = QString::fromLatin1(holder.What);
    if (saved) {
      outcomes << what + QStringLiteral(" changes saved");
    } else {
      kept = false;
      outcomes << what + QStringLiteral(" changes not saved (") +
                      (answers.Told.isEmpty() ? QStringLiteral("the save failed")
                                              : answers.Told.join(QLatin1Char(' '))) +
                      QLatin1Char(')');
      if (EndingUnasked)
        unsaved << holder.Unsaved(*this);
    }
  }
  if (outcomes.isEmpty())
    outcomes << QStringLiteral("no typed text to save");
  unsaved.removeAll(QString());
  if (!unsaved.isEmpty()) {
    // The program ends: text that stayed in a box would be gone with it.
    QString failure;
    const QString file =
        KeepUnsavedText(ProgramFolder, now,
                        QStringLiteral("Veltrano could not save this text when it ended (") +
                            occasion + QStringLiteral(", ") + LogDateTimeText(now) +
                            QStringLiteral(").\n\n") + unsaved.join(QStringLiteral("\n\n")),
                        failure);
    if (!file.isEmpty()) {
      outcomes << QStringLiteral("the unsaved text is kept in ") + file;
    } else {
      outcomes << QStringLiteral("the unsaved text is lost: it could not be kept in a file of "
                                 "its own either (") +
                      failure + QLatin1Char(')');
    }
  }
  const QString line = occasion + QStringLiteral(": ") + LogDateTimeText(now) +
                       QStringLiteral(", ") + outcomes.join(QStringLiteral("; "));
  LogLineAndPrint(ErrorLogPath(ProgramFolder), line);
  return kept;
}

// The end shared by a signal, the session's end and the display's: once only, the
// text saved unasked (or, before the window is made, a line saying so), then the
// exit code.
void TForm1::EndUnasked(const QString &occasion, bool sessionEnds, int code) {
  // A second request while the first is served changes nothing.
  if (EndingUnasked)
    return;
  EndingUnasked = true;
  if (WindowMade) {
    SaveTypedTextUnasked(occasion);
  } else {
    const QString line = occasion + QStringLiteral(": ") + LogDateTimeText(CurrentClock().Now()) +
                         QStringLiteral(", during the start, before anything could be typed");
    if (ProgramFolder.isEmpty())
      std::fprintf(stderr, "%s\n", qPrintable(line));
    else
      LogLineAndPrint(ErrorLogPath(ProgramFolder), line);
  }
  // What the session's save request does besides: the request may never have come.
  if (sessionEnds && WindowMade)
    KeepSessionSettings();
  ShuttingDown = true;
  StopTimers();
  CurrentProcessEnd().End(code);
}

void TForm1::EndOnSignal(int signal) {
  EndUnasked(QStringLiteral("Ended by ") + EndSignalName(signal), false, 0);
}

void TForm1::EndWithSession() {
  EndUnasked(QStringLiteral("Ended with the session"), true, 0);
}

void TForm1::EndWithDisplay() {
  // Where no session manager runs, the display's end is the only notice of a
  // logout: the session's settings are kept as at the session's end.
  EndUnasked(QString::fromLatin1(kDisplayGone), true, 1);
}

void TForm1::About1Click() {
  // Unsaved diary and On This Day text is not lost by the end without a question.
  // Cancel to either keeps the program running.
  if (!ConfirmTypedText())
    return;
  ShuttingDown = true;
  StopTimers();
  if (StartCount == 1 && RunAtStartup)
    WriteStartWithSession(RegistryKeys::Run, ExecutablePath());
  // Freeing the astronomy library and taking the tray icons away are duties of
  // the process end. No settings file is written.
  CurrentProcessEnd().End(1);
}

void TForm1::QueryEndSession() {
  // The session may go on: nothing is refused. No one can be asked about the
  // typed text, so it is saved as Exit's Yes saves it; the program keeps running,
  // since the user may still cancel the logout.
  SaveTypedTextUnasked(QStringLiteral("End of session"));
  KeepSessionSettings();
}

void TForm1::KeepSessionSettings() {
  if (StartCount == 1 && RunAtStartup)
    WriteStartWithSession(RegistryKeys::Run, ExecutablePath());
  if (!ScreenSaverOn) {
    // The screen saver was prevented from the tray menu: allow it again for the
    // next session. The desktop's own inhibition ends with the program.
    TKeyStore user(TRegRoot::CurrentUser);
    const QString desktop = QStringLiteral("\\Control Panel\\desktop");
    if (user.KeyExists(desktop))
      user.WriteString(desktop, QStringLiteral("ScreenSaveActive"), QStringLiteral("1"));
  }
}

namespace {
// A request to end (a signal, the session's end, the display's) that comes before
// the window exists: nothing can have been typed, so the start only ends, through
// the process end, whose duties finish what the start began (the program folder's
// copy, the lock and the channel).
[[noreturn]] void EndTheStart(const QString &occasion, int code = 0) {
  std::fprintf(stderr, "%s: %s, during the start, before anything could be typed\n",
               qPrintable(occasion), qPrintable(LogDateTimeText(CurrentClock().Now())));
  CurrentProcessEnd().End(code);
}

// A TEndOnExit lives: an exit() is an end the program did not choose.
bool ExitServed = false;
bool DisplayLost = false;

// Plays nothing: with the display gone a sound tells no one, and the sound module
// is not loaded on the way out.
class TSilence : public TSoundPlayer {
public:
  void Play(const QString &) override {}
};
TSilence Silence;

void EndOnExit() {
  // Registered more than once (TEndOnExit::Renew), the handler serves the first
  // call only.
  if (!ExitServed)
    return;
  ExitServed = false;
  // The window's state belongs to its thread; from any other the exit goes on as
  // it would have.
  const QCoreApplication *app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread())
    return;
  DisplayLost = true;
  SetSoundPlayer(&Silence);
  if (!Form1) {
    EndTheStart(QString::fromLatin1(kDisplayGone), 1);
  } else if (Form1->EndingUnasked || Form1->ShuttingDown) {
    // An end under way waits in a box or a save: it has said why it ends, and its
    // duties run now. The log says what cut it short.
    if (!Form1->ProgramFolder.isEmpty())
      LogLineAndPrint(ErrorLogPath(Form1->ProgramFolder),
                      QString::fromLatin1(kDisplayGone) + QStringLiteral(": ") +
                          LogDateTimeText(CurrentClock().Now()) +
                          QStringLiteral(", while the program was ending already"));
    CurrentProcessEnd().End(1);
  } else {
    Form1->EndWithDisplay();
  }
}
} // namespace

void EndProgramOnSignal(int signal) {
  if (Form1)
    Form1->EndOnSignal(signal);
  else
    EndTheStart(QStringLiteral("Ended by ") + EndSignalName(signal));
}

void EndProgramWithSession() {
  if (Form1)
    Form1->EndWithSession();
  else
    EndTheStart(QStringLiteral("Ended with the session"));
}

bool DisplayGone() {
  return DisplayLost;
}

TEndOnExit::TEndOnExit() {
  ExitServed = true;
  Renew();
}

TEndOnExit::~TEndOnExit() {
  ExitServed = false;
}

void TEndOnExit::Renew() {
  // atexit's own failure (no room for another handler) leaves the exit as it was.
  (void)std::atexit(EndOnExit);
}
