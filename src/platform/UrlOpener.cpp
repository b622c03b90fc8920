#include "platform/UrlOpener.h"

#include "platform/Dialogs.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
class TDesktopUrlOpener : public TUrlOpener {
public:
  bool Open(const QString &address) override {
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
  }
};

TDesktopUrlOpener gDesktop;
TUrlOpener *gCurrent = nullptr;
} // namespace

TUrlOpener &CurrentUrlOpener() {
  return gCurrent ? *gCurrent : gDesktop;
}

void SetUrlOpener(TUrlOpener *opener) {
  gCurrent = opener;
}

bool OpenUrl(const QString &address) {
  return CurrentUrlOpener().Open(address);
}

QString LinkScheme(const QString &address) {
  return QUrl(address.trimmed()).scheme().toLower();
}

bool IsOpenableLinkScheme(const QString &address) {
  const QString scheme = LinkScheme(address);
  return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
         scheme == QLatin1String("mailto");
}

bool OpenWebLink(const QString &address) {
  if (!IsOpenableLinkScheme(address)) {
    const QString scheme = LinkScheme(address);
    MessageDlg(QStringLiteral("This link was not opened: ") +
                   (scheme.isEmpty() ? QStringLiteral("its address names no scheme.")
                                     : QStringLiteral("its address uses the scheme \"") + scheme +
                                           QStringLiteral(":\".")) +
                   QStringLiteral("\rOnly web (http, https) and e-mail (mailto) links are opened."),
               TMsgKind::Warning, TMsgButtons::Ok);
    return false;
  }
  if (OpenUrl(address))
    return true;
  MessageDlg(QStringLiteral("Unable to access default Internet browser.\rPlease try again later."),
             TMsgKind::Warning, TMsgButtons::Ok);
  return false;
}
