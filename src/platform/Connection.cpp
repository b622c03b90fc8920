/*
 * Decides whether the machine is online and through what, as a flag word and then a kind text.
 * InternetConnectionType asks CurrentConnectionState for the flags. That is the installed state
 * when one is set, else a static TSystemConnectionState. The system state trusts Qt's network
 * information when a backend loads and knows the reachability; otherwise it scans /sys/class/net.
 * It then adds the proxy bit from the environment. An exception thrown by any state reads as
 * offline.
 */
#include "platform/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkInformation>

namespace {

// While non-null, this replaces the system state; SetConnectionState(nullptr) brings the system
// state back.
TConnectionState *Installed = nullptr;

bool ProxyConfigured() {
  // Any of the six variables counts; one holding only blanks trims to empty and counts as unset.
  for (const char *name :
       {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
    if (!qEnvironmentVariable(name).trimmed().isEmpty())
      return true;
  return false;
}

// Interfaces in /sys/class/net other than the loopback whose state reads "up".
bool InterfaceUp(unsigned &flags) {
  const QDir net(QStringLiteral("/sys/class/net"));
  bool up = false;
  for (const QString &name : net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
    if (name == QLatin1String("lo"))
      continue;
    QFile state(net.filePath(name + QStringLiteral("/operstate")));
    if (!state.open(QIODevice::ReadOnly) || state.read(16).trimmed() != "up")
      continue;
    up = true;
    // Several interfaces may be up at once, so both bits can be set, e.g. "wwan0" and "eth0" give
    // 0x03.
    flags |= name.startsWith(QLatin1String("ww")) ? kConnectionModem : kConnectionLan;
  }
  return up;
}

} // namespace

// Later bits overwrite earlier ones: 0x03 gives "LAN", 0x07 gives "Proxy".
QString ConnectionKindFromFlags(unsigned flags) {
  QString kind;
  if (flags & kConnectionModem)
    kind = QStringLiteral("Modem");
  if (flags & kConnectionLan)
    kind = QStringLiteral("LAN");
  if (flags & kConnectionProxy)
    kind = QStringLiteral("Proxy");
  if (flags & kConnectionModemBusy)
    kind = QStringLiteral("Modem Busy");
  return kind;
}

bool TSystemConnectionState::Connected(unsigned &flags) {
  flags = 0;
  bool connected = false;
  QNetworkInformation *info = nullptr;
  // loadDefaultBackend needs an application object; with none, or no backend, info stays null and
  // the sysfs scan decides.
  if (QCoreApplication::instance() &&
      (QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend()))
    info = QNetworkInformation::instance();
  if (info && info->supports(QNetworkInformation::Feature::Reachability) &&
      info->reachability() != QNetworkInformation::Reachability::Unknown) {
    const auto reach = info->reachability();
    // Local reachability or none counts as offline, and then no transport bit is set.
    connected = reach == QNetworkInformation::Reachability::Site ||
                reach == QNetworkInformation::Reachability::Online;
    if (connected)
      flags |= info->transportMedium() == QNetworkInformation::TransportMedium::Cellular
                   ? kConnectionModem
                   : kConnectionLan;
  } else {
    connected = InterfaceUp(flags);
  }
  // The proxy bit is added only to a connected result.
  if (connected && ProxyConfigured())
    flags |= kConnectionProxy;
  return connected;
}

TConnectionState &CurrentConnectionState() {
  static TSystemConnectionState real;
  return Installed ? *Installed : real;
}

void SetConnectionState(TConnectionState *state) {
  Installed = state;
}

bool InternetConnectionType(QString &kind) {
  kind.clear();
  unsigned flags = 0;
  bool connected = false;
  // A state that throws reads as not connected, with an empty kind.
  try {
    connected = CurrentConnectionState().Connected(flags);
  } catch (...) {
    connected = false;
  }
  if (!connected)
    return false;
  kind = ConnectionKindFromFlags(flags);
  return true;
}
