#include "platform/UdpSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <algorithm>

namespace {
bool LoopbackOnlyPeers = false;
} // namespace

void TUdpSocket::SetLoopbackOnly(bool loopbackOnly) {
  LoopbackOnlyPeers = loopbackOnly;
}

TUdpSocket::TUdpSocket() : Socket(std::make_unique<QUdpSocket>()) {}

TUdpSocket::~TUdpSocket() = default;

bool TUdpSocket::Connect(const QString &host, quint16 port) {
  PeerAddress = QHostAddress();
  PeerPortNumber = 0;
  QHostAddress address(host.trimmed());
  if (LoopbackOnlyPeers) {
    if (host.trimmed().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
      address = QHostAddress(QHostAddress::LocalHost);
    if (address.isNull() || !address.isLoopback())
      return false;
  }
  if (address.isNull()) {
    const QHostInfo info = QHostInfo::fromName(host.trimmed());
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
      return false;
    address = info.addresses().first();
  }
  // A socket of the peer's family, bound once; later queries re-target it.
  if (Socket->state() != QAbstractSocket::BoundState ||
      Socket->localAddress().protocol() != address.protocol()) {
    Socket->close();
    const QHostAddress any = address.protocol() == QAbstractSocket::IPv6Protocol
                                 ? QHostAddress(QHostAddress::AnyIPv6)
                                 : QHostAddress(QHostAddress::AnyIPv4);
    if (!Socket->bind(any, 0))
      return false;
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
  QElapsedTimer waited;
  waited.start();
  while (!Socket->hasPendingDatagrams()) {
    const qint64 left = timeoutMs - waited.elapsed();
    if (left <= 0)
      return false;
    Socket->waitForReadyRead(int(std::min<qint64>(left, 50)));
    if (QCoreApplication::instance())
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  return true;
}

int TUdpSocket::PendingSize() const {
  return Socket->hasPendingDatagrams() ? int(std::max<qint64>(Socket->pendingDatagramSize(), 0))
                                       : 0;
}

QByteArray TUdpSocket::Read(int size, QHostAddress *sender, quint16 *senderPort) {
  if (!Socket->hasPendingDatagrams())
    return QByteArray();
  const QNetworkDatagram datagram = Socket->receiveDatagram(size);
  if (sender)
    *sender = datagram.senderAddress();
  if (senderPort)
    *senderPort = quint16(datagram.senderPort());
  return datagram.data();
}
