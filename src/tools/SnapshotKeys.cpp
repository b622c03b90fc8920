// The main window's key preview: Shift+Esc and Shift+F1 take a snapshot of the
// active window, Esc alone puts the window away.
#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "app/WindowEventFilter.h"
#include "platform/AtomicFile.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"
#include "platform/UrlOpener.h"
#include "platform/WindowCapture.h"
#include "tools/Snapshot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QUrl>

namespace {

// Sees every key meant for the main window before its controls do.
class TKeyPreview : public TWindowEventFilter {
public:
  explicit TKeyPreview(TForm1 *form) : TWindowEventFilter(form), Form(form) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (event->type() != QEvent::KeyPress)
        return false;
      auto *widget = qobject_cast<QWidget *>(watched);
      if (!widget || widget->window() != Form)
        return false;
      const auto *key = static_cast<QKeyEvent *>(event);
      return Form->FormKeyDown(key->key(), key->modifiers());
    });
  }

private:
  TForm1 *Form;
};

} // namespace

void TForm1::ConnectKeyPreview() {
  if (qApp)
    qApp->installEventFilter(new TKeyPreview(this));
}

bool TForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  const bool shifted = shift.testFlag(Qt::ShiftModifier);
  if (shifted && key == Qt::Key_Escape) {
    TakeSnapshot(false);
    return true;
  }
  if (shifted && key == Qt::Key_F1) {
    TakeSnapshot(true);
    return true;
  }
  if (key == Qt::Key_Escape && !shift.testFlag(Qt::ControlModifier) &&
      !shift.testFlag(Qt::AltModifier)) {
    // A key pressed by mistake must not end the program where there is no tray.
    PutWindowAway();
    return true;
  }
  return false;
}

void TForm1::TakeSnapshot(bool jpeg) {
  QImage picture = CurrentWindowCapture().CaptureForegroundWindow();
  if (picture.isNull()) {
    // The keys reach only this program's own windows, and those draw themselves
    // into a picture on every desktop, X11 or not.
    QWidget *window = QApplication::activeWindow();
    if (!window)
      window = this;
    picture = window->grab().toImage();
  }
  if (picture.isNull()) {
    MessageDlg(QStringLiteral("The window could not be drawn into a snapshot."), TMsgKind::Warning,
               TMsgButtons::Ok);
    return;
  }
  const QString name = SnapshotFileName(HomeNow(), jpeg);
  const QString folder = ResolvePath(ProgramFolder + QStringLiteral("Snapshots"));
  const QString path = folder + QLatin1Char('/') + name;
  if (!QDir().mkpath(folder)) {
    MessageDlg(QStringLiteral("The snapshot could not be saved to:\r") + path, TMsgKind::Warning,
               TMsgButtons::Ok);
    return;
  }
  if (!SaveSnapshot(picture, path, jpeg)) {
    const QString why = LastWriteReason();
    MessageDlg(QStringLiteral("The snapshot could not be saved to:\r") + path +
                   (why.isEmpty() ? QString() : QStringLiteral("\r\r") + why + QLatin1Char('.')),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  QDir::setCurrent(ProgramFolder);
  const QString sound = ResolvePath(ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  if (QFile::exists(sound))
    PlaySoundFile(sound);
  const QString text = (jpeg ? QStringLiteral("Snapshot successfully taken in JPEG format!")
                             : QStringLiteral("Snapshot successfully taken in BITMAP format!")) +
                       QStringLiteral("\r\rImage can be found at the following location: \r") +
                       path + QStringLiteral("\r\rClick the OK button below to view the snapshot.");
  if (MessageDlg(text, TMsgKind::Information, TMsgButtons::OkCancel) == TMsgResult::Ok)
    OpenUrl(QUrl::fromLocalFile(path).toString());
}
