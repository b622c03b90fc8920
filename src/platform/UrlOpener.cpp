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

bool OpenWebLink(const QString &address) {
  if (OpenUrl(address))
    return true;
  MessageDlg(QStringLiteral("Unable to access default Internet browser.\rPlease try again later."),
             TMsgKind::Warning, TMsgButtons::Ok);
  return false;
}
