/*
 * Hands addresses to the desktop through a replaceable opener and checks links before they go out.
 * CurrentUrlOpener uses the desktop opener, which calls QDesktopServices, unless SetUrlOpener
 * installed another. OpenWebLink checks the scheme, then encodes the link with EncodedLink, then
 * opens it with OpenUrl, and shows a warning at whichever step fails.
 */
#include "platform/UrlOpener.h"

#include "platform/Dialogs.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
class TDesktopUrlOpener : public TUrlOpener {
public:
  bool Open(const QString &address) override {
    // Tolerant mode has QUrl fix common slips, such as unencoded blanks, rather than refuse the
    // address.
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
  }
};

TDesktopUrlOpener gDesktop;
TUrlOpener *gCurrent = nullptr;
} // namespace

TUrlOpener &CurrentUrlOpener() {
  // A null gCurrent, the start-up state or what SetUrlOpener(nullptr) restores, selects the
  // desktop opener.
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

QString EncodedLink(const QString &address, QString *why) {
  // As browsers read an address: tabs and line breaks (a link wrapped in a feed)
  // are dropped, blanks around it ignored.
  QString text = address;
  text.remove(QLatin1Char('\t')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  const QUrl url(text.trimmed(), QUrl::TolerantMode);
  QString reason;
  // QUrl's error text may join several errors with ';'; only the first goes into the reason.
  if (!url.isValid())
    reason = QStringLiteral("its address is not valid (") +
             url.errorString().section(QLatin1Char(';'), 0, 0) + QStringLiteral(")");
  else if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0 &&
           url.host().isEmpty())
    reason = QStringLiteral("its address names no server");
  if (why)
    *why = reason;
  // An empty result is how callers tell a refused link.
  return reason.isEmpty() ? QString::fromLatin1(url.toEncoded()) : QString();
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
  QString why;
  const QString encoded = EncodedLink(address, &why);
  if (encoded.isEmpty()) {
    MessageDlg(QStringLiteral("This link was not opened: ") + why + QLatin1Char('.'),
               TMsgKind::Warning, TMsgButtons::Ok);
    return false;
  }
  if (OpenUrl(encoded))
    return true;
  MessageDlg(LinkScheme(encoded) == QLatin1String("mailto")
                 ? QStringLiteral("Unable to access the default e-mail program.\rPlease try again "
                                  "later.")
                 : QStringLiteral("Unable to access default Internet browser.\rPlease try again "
                                  "later."),
             TMsgKind::Warning, TMsgButtons::Ok);
  return false;
}
