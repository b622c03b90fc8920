// The program's life in the tray: the main icon and its menu, closing into the
// tray, the About box and the news icon with its balloon. Exit and the other ends
// of the program are in ProgramEnd.cpp.
#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "app/ProgramEnd.h"
#include "app/WindowEventFilter.h"

#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "platform/Sound.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

const char kIconFailure[] = "Veltrano TaskBar icon creation failure!";
const char kNewsTip[] = "Veltrano update ready for download!";
constexpr int kBalloonTimeoutMs = 30000;

// The news icon's picture: a folded newspaper with a red corner.
QIcon NewsPicture() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(0, 0, 128));
  painter.setBrush(Qt::white);
  painter.drawRect(4, 3, 23, 26);
  painter.fillRect(7, 6, 17, 5, QColor(0, 0, 128));
  for (int y = 14; y <= 24; y += 3)
    painter.drawLine(7, y, 23, y);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 0, 0));
  painter.drawEllipse(20, 18, 10, 10);
  return QIcon(pixmap);
}

// A close request of the main window, from its caption button or the desktop,
// only hides it.
class TCloseToTray : public TWindowEventFilter {
public:
  explicit TCloseToTray(TForm1 *form) : TWindowEventFilter(form), Form(form) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (watched != Form || event->type() != QEvent::Close)
        return false;
      event->ignore();
      Form->FormClose();
      return true;
    });
  }

private:
  TForm1 *Form;
};

} // namespace

void TForm1::ConnectTray() {
  // The program lives in the tray: a hidden main window, or a dialog closed while
  // it is hidden, does not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  installEventFilter(new TCloseToTray(this));
  // The toolkit tells nothing of a tray that comes or goes: it is looked at every
  // other second, on the window's own tick, which wakes the program anyway.
  ConnectGuarded(Timer1, &QTimer::timeout, this, [this] {
    if (++TrayWatchTicks % 2 == 0)
      FollowTray();
  });
  if (qApp) {
    ConnectGuarded(qApp, &QGuiApplication::commitDataRequest, this, [this] { QueryEndSession(); });
    ConnectGuarded(qApp, &QCoreApplication::aboutToQuit, this, [this] { FormDestroy(); });
  }

  using namespace Qt::StringLiterals;
  // The tray menu: the open action on top, About and Exit at the foot.
  QAction *first = PopupMenu1->actions().value(0);
  Details1 = new QAction(u"Veltrano 2008"_s, PopupMenu1);
  Details1->setObjectName(u"Details1"_s);
  QFont bold = Details1->font();
  bold.setBold(true);
  Details1->setFont(bold);
  PopupMenu1->insertAction(first, Details1);
  if (first)
    PopupMenu1->insertSeparator(first);
  PopupMenu1->addSeparator();
  Close1 = PopupMenu1->addAction(u"About Veltrano ..."_s);
  Close1->setObjectName(u"Close1"_s);
  About1 = PopupMenu1->addAction(u"Exit"_s);
  About1->setObjectName(u"About1"_s);

  // The same three in the main menu, under a menu of their own.
  auto *program = new QMenu(u"Veltrano"_s, MainMenu1);
  program->setObjectName(u"Veltrano1"_s);
  MainMenu1->insertMenu(MainMenu1->actions().value(0), program);
  Details2 = program->addAction(u"Veltrano 2008"_s);
  Details2->setObjectName(u"Details2"_s);
  Close2 = program->addAction(u"About Veltrano ..."_s);
  Close2->setObjectName(u"Close2"_s);
  program->addSeparator();
  About2 = program->addAction(u"Exit"_s);
  About2->setObjectName(u"About2"_s);

  for (QAction *open : {Details1, Details2})
    ConnectGuarded(open, &QAction::triggered, this, &TForm1::Details1Click);
  for (QAction *about : {Close1, Close2})
    ConnectGuarded(about, &QAction::triggered, this, &TForm1::Close1Click);
  for (QAction *exit : {About1, About2})
    ConnectGuarded(exit, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::InstallMainTrayIcon(const QIcon &picture) {
  ProgramTrayPicture = picture;
  if (!TrayIcon) {
    TrayIcon = CurrentTray().CreateIcon();
    TrayIcon->OnMouse = [this](TTrayMouse message) { TrayIconMessage(message); };
  }
  TrayPictureNow = picture;
  TrayAwaited = !CurrentTray().Available();
  if (!TrayIcon->Add(picture, TrayTip)) {
    // A tray that is still starting with the session may be there a moment later;
    // a second refusal is not reported.
    QTimer::singleShot(999, this, GuardSlot([this, picture] {
                         if (TrayIcon && !ShuttingDown && !TrayIcon->IsAdded())
                           TrayIcon->Add(picture, TrayTip);
                       }));
  }
  // Every end by code takes the icons away with it.
  if (TrayTearDownOwner)
    TrayTearDownOwner->RemoveTearDown(TrayTearDownTicket);
  TrayTearDownOwner = &CurrentProcessEnd();
  TrayTearDownTicket = TrayTearDownOwner->AddTearDown([form = QPointer<TForm1>(this)] {
    // Icons shown on a display that is gone went with it.
    if (!form || DisplayGone())
      return;
    form->RemoveNewsIcon();
    if (form->TrayIcon)
      form->TrayIcon->Remove();
  });
}

void TForm1::ModifyMainTrayIcon(const QIcon &picture, const QString &tip) {
  TrayTip = tip.left(63);
  TrayPictureNow = picture;
  if (TrayIcon)
    TrayIcon->Modify(picture, TrayTip);
}

bool TForm1::MainIconInTray() const {
  return TrayIcon && TrayIcon->IsAdded() && CurrentTray().Available();
}

void TForm1::FollowTray() {
  if (!TrayIcon || ShuttingDown)
    return;
  if (!CurrentTray().Available()) {
    TrayAwaited = true;
    // Hidden into a tray that is gone, the window could never be brought back.
    if (WindowHidden)
      Details1Click();
    return;
  }
  // A tray that refused the icon while it was there is left alone; one that has
  // appeared since the icon was made takes it now.
  if (TrayAwaited && TrayIcon->Add(TrayPictureNow, TrayTip))
    TrayAwaited = false;
}

void TForm1::TrayIconMessage(TTrayMouse message) {
  if (DeskClockOpen)
    ShowDeskClock();
  if (message == TTrayMouse::RightButtonDown && !ShuttingDown) {
    const QPoint at = QCursor::pos();
    if (isVisible()) {
      raise();
      activateWindow();
    }
    PopupMenu1->popup(at);
  }
  if ((OneClickOpen && message == TTrayMouse::LeftButtonDown) ||
      (!OneClickOpen && message == TTrayMouse::LeftDoubleClick))
    Details1Click();
}

void TForm1::Details1Click() {
  if (ShuttingDown)
    return;
  WindowHidden = false;
  showNormal();
  raise();
  activateWindow();
}

void TForm1::FormClose() {
  FollowTray();
  // Without a tray there is nothing to keep running in, and a hidden window
  // could never be brought back: closing it is the way out.
  if (!MainIconInTray()) {
    About1Click();
    return;
  }
  hide();
  WindowHidden = true;
}

void TForm1::PutWindowAway() {
  FollowTray();
  if (MainIconInTray()) {
    hide();
    WindowHidden = true;
  } else {
    showMinimized();
  }
}

void TForm1::Close1Click() {
  PlaySoundFile(ResolvePath(ProgramFolder + QStringLiteral("Sounds\\DRUM.WAV")));
  if (!ProgramTrayPicture.isNull())
    QApplication::setWindowIcon(ProgramTrayPicture);
  MessageBox(QStringLiteral("About"),
             QStringLiteral("Veltrano 2008\rv1.02, written and maintained by the Veltrano "
                            "developers"),
             TMsgButtons::Ok, TMsgKind::Information);
}

void TForm1::FormDestroy() {
  RemoveNewsIcon();
  if (TrayIcon)
    TrayIcon->Remove();
  if (TrayTearDownOwner) {
    TrayTearDownOwner->RemoveTearDown(TrayTearDownTicket);
    TrayTearDownOwner = nullptr;
  }
  QuotesFile.close();
  for (QImage &picture : CategoryPictures)
    picture = QImage();
}

void TForm1::ShowAtStartUp() {
  if (ShowAtStartup || !MainIconInTray())
    Details1Click();
}

void TForm1::ShowNewsIcon() {
  // A news icon still standing from an earlier run of the online tasks is
  // replaced, not doubled.
  RemoveNewsIcon();
  NewsIcon = CurrentTray().CreateIcon();
  NewsIcon->OnBalloon = [this](TBalloonNotice notice) { NewsIconMessage(notice); };
  const QIcon picture = NewsPicture();
  setWindowIcon(picture);
  if (!NewsIcon->Add(picture, QString::fromLatin1(kNewsTip)))
    ShowMessage(QString::fromLatin1(kIconFailure));
}

void TForm1::ShowNewsBalloon(const QString &day, const QString &month, const QString &year,
                             const QString &version) {
  const QString date = day + QLatin1Char('/') + month + QLatin1Char('/') + year;
  const QString text =
      NewsletterOnly
          ? QStringLiteral("Click the balloon to read this latest Veltrano newsletter.")
          : QStringLiteral("Click the balloon for full details of the new features/changes.");
  const QString title =
      NewsletterOnly
          ? QStringLiteral("Veltrano Newsletter (") + date + QStringLiteral(") ready for viewing!")
          : QStringLiteral("Veltrano v") + version + QStringLiteral(" (") + date +
                QStringLiteral(") ready for download!");
  if (!NewsIcon || !NewsIcon->ShowBalloon(title.left(63), text.left(255), kBalloonTimeoutMs))
    ShowMessage(QString::fromLatin1(kIconFailure));
}

void TForm1::RemoveNewsIcon() {
  if (!NewsIcon)
    return;
  std::shared_ptr<TTrayIcon> icon = std::move(NewsIcon);
  icon->Remove();
  // The icon may be telling of its balloon right now: it goes once that is done.
  QTimer::singleShot(0, this, GuardSlot([icon] {}));
}

void TForm1::NewsIconMessage(TBalloonNotice notice) {
  switch (notice) {
  case TBalloonNotice::Hidden:
    // The desktop took the note away; the icon stays until its time runs out.
    break;
  case TBalloonNotice::TimedOut:
    RemoveNewsIcon();
    break;
  case TBalloonNotice::UserClicked:
    RemoveNewsIcon();
    PageControl1->setCurrentIndex(HelpPage);
    WindowHidden = false;
    showNormal();
    raise();
    activateWindow();
    break;
  }
}
