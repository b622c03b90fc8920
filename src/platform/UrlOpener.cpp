#include "platform/UrlOpener.h"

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
