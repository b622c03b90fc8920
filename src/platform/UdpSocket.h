#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <memory>

class QUdpSocket;

// A datagram socket whose failures never raise: a failed step only makes the later
// steps fail. The SNTP client needs no more than these five operations.
class TUdpSocket {
public:
  TUdpSocket();
  ~TUdpSocket();
  TUdpSocket(const TUdpSocket &) = delete;
  TUdpSocket &operator=(const TUdpSocket &) = delete;

  // Resolves the host (a name or a dotted address) and the port and makes them the
  // default peer; false when either cannot be resolved.
  bool Connect(const QString &host, quint16 port);
  // Sends to the default peer; false when nothing could be sent.
  bool Send(const QByteArray &bytes);
  // Waits up to `timeoutMs` for a datagram from any sender. The window keeps
  // painting meanwhile: the wait runs in short steps with pending events served.
  bool WaitForData(int timeoutMs);
  // Size of the waiting datagram (0 when none), and its bytes and sender.
  int PendingSize() const;
  QByteArray Read(int size, QHostAddress *sender = nullptr, quint16 *senderPort = nullptr);
  // The peer asked, for checking where a reply came from.
  const QHostAddress &Peer() const { return PeerAddress; }
  quint16 PeerPort() const { return PeerPortNumber; }

  // When set, `Connect` accepts only this machine's own addresses and makes no name
  // lookup: the test binaries set it so that no test reaches a real time server.
  static void SetLoopbackOnly(bool loopbackOnly);

private:
  std::unique_ptr<QUdpSocket> Socket;
  QHostAddress PeerAddress;
  quint16 PeerPortNumber = 0;
};
