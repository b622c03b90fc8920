#include "platform/UdpSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/time.h>

#include <algorithm>
#include <ctime>

namespace {
bool LoopbackOnlyPeers = false;
THostLookup *InstalledLookup = nullptr;

class TSystemHostLookup : public THostLookup {
public:
  int Start(const QString &host, QObject *context,
            std::function<void(const QList<QHostAddress> &)> done) override {
    return QHostInfo::lookupHost(host, context, [done](const QHostInfo &info) {
      done(info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>());
    });
  }
  void Abort(int id) override { QHostInfo::abortHostLookup(id); }
};

// The addresses of a name, waiting at most timeoutMs in an event loop of this
// thread; none when the lookup failed or took too long.
QList<QHostAddress> LookUp(const QString &host, int timeoutMs) {
  static TSystemHostLookup system;
  THostLookup &lookup = InstalledLookup ? *InstalledLookup : system;
  if (!QCoreApplication::instance()) {
    // Nothing could serve an event loop: the plain lookup that waits.
    if (InstalledLookup)
      return {};
    const QHostInfo info = QHostInfo::fromName(host);
    return info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>();
  }
  QObject context;
  QEventLoop loop;
  QList<QHostAddress> found;
  bool answered = false;
  const int id = lookup.Start(host, &context, [&](const QList<QHostAddress> &addresses) {
    found = addresses;
    answered = true;
    loop.quit();
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  limit.start(std::max(timeoutMs, 0));
  if (!answered)
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!answered)
    lookup.Abort(id);
  return answered ? found : QList<QHostAddress>();
}
} // namespace

void TUdpSocket::SetLoopbackOnly(bool loopbackOnly) {
  LoopbackOnlyPeers = loopbackOnly;
}

void TUdpSocket::SetHostLookup(THostLookup *lookup) {
  InstalledLookup = lookup;
}

TUdpSocket::TUdpSocket() : Socket(std::make_unique<QUdpSocket>()) {}

TUdpSocket::~TUdpSocket() = default;

bool TUdpSocket::Connect(const QString &host, quint16 port, int lookupTimeoutMs) {
  PeerAddress = QHostAddress();
  PeerPortNumber = 0;
  const QString name = host.trimmed();
  QHostAddress address(name);
  if (LoopbackOnlyPeers && address.isNull() && !InstalledLookup &&
      name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
    address = QHostAddress(QHostAddress::LocalHost);
  if (address.isNull()) {
    if (name.isEmpty() || (LoopbackOnlyPeers && !InstalledLookup))
      return false;
    const QList<QHostAddress> found = LookUp(name, lookupTimeoutMs);
    if (found.isEmpty())
      return false;
    address = found.first();
  }
  if (LoopbackOnlyPeers && !address.isLoopback())
    return false;
  // A socket of the peer's family, bound once; later queries re-target it.
  if (Socket->state() != QAbstractSocket::BoundState ||
      Socket->localAddress().protocol() != address.protocol()) {
    Socket->close();
    const QHostAddress any = address.protocol() == QAbstractSocket::IPv6Protocol
                                 ? QHostAddress(QHostAddress::AnyIPv6)
                                 : QHostAddress(QHostAddress::AnyIPv4);
    if (!Socket->bind(any, 0))
      return false;
    // The first request for a receive stamp turns stamping on for the socket
    // (it has none to give yet), so each datagram that comes later carries the
    // moment it arrived.
    timeval stamp{};
    ioctl(int(Socket->socketDescriptor()), SIOCGSTAMP, &stamp);
  }
  // Datagrams left from an earlier exchange are not this exchange's reply.
  while (Socket->hasPendingDatagrams())
    Socket->receiveDatagram(0);
  PeerAddress = address;
  PeerPortNumber = port;
  return port != 0;
}

bool TUdpSocket::Send(const QByteArray &bytes) {
  if (PeerAddress.isNull() || PeerPortNumber == 0)
    return false;
  return Socket->writeDatagram(bytes, PeerAddress, PeerPortNumber) == bytes.size();
}

bool TUdpSocket::WaitForData(int timeoutMs) {
  if (Socket->state() != QAbstractSocket::BoundState)
    return false;
  if (Socket->hasPendingDatagrams())
    return true;
  if (!QCoreApplication::instance()) {
    QElapsedTimer waited;
    waited.start();
    while (!Socket->hasPendingDatagrams()) {
      const qint64 left = timeoutMs - waited.elapsed();
      if (left <= 0)
        return false;
      Socket->waitForReadyRead(int(left));
    }
    return true;
  }
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(Socket.get(), &QUdpSocket::readyRead, &loop, &QEventLoop::quit);
  limit.start(std::max(timeoutMs, 0));
  // Ends early only when the application quits; the caller then sees no datagram.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return Socket->hasPendingDatagrams();
}

int TUdpSocket::PendingSize() const {
  return Socket->hasPendingDatagrams() ? int(std::max<qint64>(Socket->pendingDatagramSize(), 0))
                                       : 0;
}

QByteArray TUdpSocket::Read(int size, QHostAddress *sender, quint16 *senderPort) {
  ArrivalAge = -1;
  if (!Socket->hasPendingDatagrams())
    return QByteArray();
  const QNetworkDatagram datagram = Socket->receiveDatagram(size);
  timeval stamp{};
  timespec now{};
  if (ioctl(int(Socket->socketDescriptor()), SIOCGSTAMP, &stamp) == 0 &&
      clock_gettime(CLOCK_REALTIME, &now) == 0) {
    const double age =
        double(now.tv_sec - stamp.tv_sec) + (now.tv_nsec / 1e9 - stamp.tv_usec / 1e6);
    // A stamp from the future, or from long before any wait, is none to trust.
    if (age >= 0 && age < 3600)
      ArrivalAge = age;
  }
  if (sender)
    *sender = datagram.senderAddress();
  if (senderPort)
    *senderPort = quint16(datagram.senderPort());
  return datagram.data();
}
