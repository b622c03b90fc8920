#include "platform/UdpSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <linux/net_tstamp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {
bool LoopbackOnlyPeers = false;
THostLookup *InstalledLookup = nullptr;

long SystemRecvMsg(int descriptor, msghdr *message, int flags) {
  return long(recvmsg(descriptor, message, flags));
}
const TArrivalStampCalls SystemStampCalls{SystemRecvMsg};
const TArrivalStampCalls *StampCalls = &SystemStampCalls;

// Software receive stamps, asked for as stamps only: a datagram that came in
// before the system's stamps were on then comes without one. (SO_TIMESTAMP and
// SIOCGSTAMP would give it the moment it is read instead, as if it had just
// arrived.)
constexpr int kStampFlags = SOF_TIMESTAMPING_RX_SOFTWARE | SOF_TIMESTAMPING_SOFTWARE;
// How long a new socket waits for the system's stamps to come on.
constexpr int kStampWaitMs = 100;

// The arrival stamp of the datagram waiting at the socket, read without taking
// the datagram; false when it came without one.
bool PeekArrivalStamp(int descriptor, timespec &stamp) {
  char byte = 0;
  iovec data{&byte, 1};
  alignas(cmsghdr) char control[CMSG_SPACE(3 * sizeof(timespec)) + 64];
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  if (StampCalls->RecvMsg(descriptor, &message, MSG_PEEK | MSG_DONTWAIT) < 0 ||
      message.msg_controllen == 0)
    return false;
  for (cmsghdr *c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_TIMESTAMPING ||
        c->cmsg_len < CMSG_LEN(sizeof(timespec)))
      continue;
    // The first of the three is the software stamp.
    std::memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
    return stamp.tv_sec != 0 || stamp.tv_nsec != 0;
  }
  return false;
}

// The system switches its receive stamps on lazily (not at once when a socket
// asks) and for everyone while any socket asks. So that the request leaves only
// once they are on, a new socket sends itself a datagram until one comes back
// stamped, for a short while at most.
void AwaitArrivalStamps(QUdpSocket &socket) {
  const int descriptor = int(socket.socketDescriptor());
  const QHostAddress self(socket.localAddress().protocol() == QAbstractSocket::IPv6Protocol
                              ? QHostAddress::LocalHostIPv6
                              : QHostAddress::LocalHost);
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kStampWaitMs) {
    if (socket.writeDatagram(QByteArray(1, '\0'), self, socket.localPort()) != 1)
      return;
    pollfd ready{descriptor, POLLIN, 0};
    if (poll(&ready, 1, kStampWaitMs) <= 0)
      return;
    timespec stamp{};
    const bool stamped = PeekArrivalStamp(descriptor, stamp);
    socket.receiveDatagram(0);
    if (stamped)
      return;
    QThread::msleep(1);
  }
}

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

void TUdpSocket::SetArrivalStampCalls(const TArrivalStampCalls *calls) {
  StampCalls = calls ? calls : &SystemStampCalls;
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
    // Each datagram that comes from now on carries the moment it arrived.
    const int flags = kStampFlags;
    if (setsockopt(int(Socket->socketDescriptor()), SOL_SOCKET, SO_TIMESTAMPING, &flags,
                   sizeof flags) == 0)
      AwaitArrivalStamps(*Socket);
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
  timespec stamp{};
  const bool stamped = PeekArrivalStamp(int(Socket->socketDescriptor()), stamp);
  const QNetworkDatagram datagram = Socket->receiveDatagram(size);
  timespec now{};
  if (stamped && clock_gettime(CLOCK_REALTIME, &now) == 0) {
    const double age = double(now.tv_sec - stamp.tv_sec) + (now.tv_nsec - stamp.tv_nsec) / 1e9;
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
