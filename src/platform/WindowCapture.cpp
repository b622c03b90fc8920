/*
 * Gets pictures of the screen in three ways: a grab of the focused window's frame from the X11
 * server through a seam that tests can replace, a grab of the whole primary screen under X11, and
 * a request to the desktop's screenshot portal over the session D-Bus. CurrentWindowCapture
 * returns the seam set by SetWindowCapture, or else a static TScreenCapture. A sent portal request
 * owns itself: it answers once through its callback, whether the portal's Response or the
 * one-minute timer comes first, then deletes itself.
 */
#include "platform/WindowCapture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

// The qobject_cast keeps platformName from being asked when there is no application or only a
// plain QCoreApplication.
bool OnX11() {
  return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
         QGuiApplication::platformName() == QLatin1String("xcb");
}

class TScreenCapture : public TWindowCapture {
public:
  QImage CaptureForegroundWindow() override {
    // Only an X11 server hands out its screen; elsewhere the grab is empty.
    if (!OnX11())
      return {};
    const QWindow *window = QGuiApplication::focusWindow();
    if (!window)
      return {};
    QScreen *screen = window->screen();
    if (!screen)
      return {};
    const QRect frame = window->frameGeometry();
    // The frame is in desktop coordinates, but grabWindow(0, ...) takes them relative to the
    // screen: a frame at (2000,100) on a screen starting at (1920,0) is grabbed from (80,100).
    const QRect area = frame.translated(-screen->geometry().topLeft());
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
  }
};

// Not owned here; nullptr means the real screen grab is used.
TWindowCapture *Installed = nullptr;

// One request to the portal: its answer comes as the Response signal of a
// request object whose path the caller can know beforehand from its token.
class TPortalRequest : public QObject {
  Q_OBJECT
public:
  TPortalRequest(QObject *context, std::function<void(const QImage &)> done)
      : Context(context), Done(std::move(done)) {
    // Without an answer within a minute (the user walked away from the
    // desktop's question, or the portal hangs) the request counts as refused.
    QTimer::singleShot(60000, this, [this] { Finish({}); });
  }

  bool Send() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
      return false;
    // The portal builds the request path from the caller's unique bus name without its leading ':'
    // and with dots as underscores, so ":1.42" becomes "1_42" below.
    const QString token = QStringLiteral("veltrano%1").arg(QRandomGenerator::global()->generate());
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    // Listening before asking, so a quick answer is not missed.
    if (!bus.connect(QStringLiteral("org.freedesktop.portal.Desktop"), path,
                     QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                     this, SLOT(Response(uint, QVariantMap))))
      return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"));
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("interactive"), false);
    call << QString() << options;
    // Blocks up to ten seconds for the call's reply; on false the caller deletes this object,
    // which drops the signal connection and the timer with it.
    const QDBusReply<QDBusObjectPath> reply = bus.call(call, QDBus::Block, 10000);
    return reply.isValid();
  }

public slots:
  void Response(uint response, const QVariantMap &results) {
    QImage picture;
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    // A response code of 0 is success; any other code, or a uri that is not a local file, gives an
    // empty picture.
    if (response == 0 && uri.isLocalFile())
      picture.load(uri.toLocalFile());
    Finish(picture);
  }

private:
  // Finished makes a late timer or a late answer do nothing; Context turns null once the context
  // object is destroyed, and then done is skipped.
  void Finish(const QImage &picture) {
    if (Finished)
      return;
    Finished = true;
    if (Context && Done)
      Done(picture);
    deleteLater();
  }

  QPointer<QObject> Context;
  std::function<void(const QImage &)> Done;
  bool Finished = false;
};

} // namespace

TWindowCapture &CurrentWindowCapture() {
  static TScreenCapture real;
  return Installed ? *Installed : real;
}

void SetWindowCapture(TWindowCapture *capture) {
  Installed = capture;
}

QImage CaptureWholeScreenX11() {
  if (!OnX11())
    return {};
  QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->grabWindow(0).toImage() : QImage();
}

bool RequestScreenFromPortal(QObject *context, std::function<void(const QImage &)> done) {
  auto *request = new TPortalRequest(context, std::move(done));
  if (!request->Send()) {
    delete request;
    return false;
  }
  return true;
}

#include "WindowCapture.moc"
