#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <QList>

#include <functional>
#include <memory>

class QObject;
class QUdpSocket;
struct msghdr;

// The system call through which a socket learns when its datagram arrived (the
// stamp comes in the control data). Tests replace it to play a PC whose kernel
// keeps no receive stamps.
struct TArrivalStampCalls {
  long (*RecvMsg)(int descriptor, msghdr *message, int flags);
};

// Looking up a host name without waiting for the answer: the answer comes later,
// on the calling thread, through its event loop.
class THostLookup {
public:
  virtual ~THostLookup() = default;
  // Starts the lookup; done receives the addresses (none: not found) unless
  // the lookup was aborted or context is gone. Returns an id for Abort.
  virtual int Start(const QString &host, QObject *context,
                    std::function<void(const QList<QHostAddress> &)> done) = 0;
  virtual void Abort(int id) = 0;
};

// A datagram socket whose failures never raise: a failed step only makes the later
// steps fail. The SNTP client needs no more than these five operations.
class TUdpSocket {
public:
  TUdpSocket();
  ~TUdpSocket();
  TUdpSocket(const TUdpSocket &) = delete;
  TUdpSocket &operator=(const TUdpSocket &) = delete;

  // Resolves the host (a name or a dotted address) and the port and makes them the
  // default peer; false when either cannot be resolved. A name lookup waits at
  // most lookupTimeoutMs, with the thread's painting and timers served meanwhile
  // when an application runs (the user's input waits, as in WaitForData).
  bool Connect(const QString &host, quint16 port, int lookupTimeoutMs = 5000);
  // Sends to the default peer; false when nothing could be sent.
  bool Send(const QByteArray &bytes);
  // Waits up to `timeoutMs` for a datagram from any sender. When an application
  // runs, the wait is an event loop that keeps the window painted and its
  // timers running but holds back the user's input until it ends, so nothing
  // the user does starts other long work inside the wait.
  bool WaitForData(int timeoutMs);
  // Size of the waiting datagram (0 when none), and its bytes and sender.
  int PendingSize() const;
  QByteArray Read(int size, QHostAddress *sender = nullptr, quint16 *senderPort = nullptr);
  // How long ago, in seconds, the datagram last read arrived, by the receive
  // stamp the system gave it as it came in: events served between its arrival
  // and the read do not count. Negative when it came without one (the system's
  // stamps were not on yet): its arrival is then not known.
  double LastArrivalAge() const { return ArrivalAge; }
  // The peer asked, for checking where a reply came from.
  const QHostAddress &Peer() const { return PeerAddress; }
  quint16 PeerPort() const { return PeerPortNumber; }

  // When set, `Connect` accepts only this machine's own addresses and makes no name
  // lookup: the test binaries set it so that no test reaches a real time server.
  static void SetLoopbackOnly(bool loopbackOnly);
  // The name lookup in use (nullptr: the system's). A lookup set here is used
  // also under SetLoopbackOnly, whose rule then holds for its answers.
  static void SetHostLookup(THostLookup *lookup);
  // The stamp calls in use (nullptr: the system's); the caller keeps ownership.
  static void SetArrivalStampCalls(const TArrivalStampCalls *calls);

private:
  std::unique_ptr<QUdpSocket> Socket;
  QHostAddress PeerAddress;
  quint16 PeerPortNumber = 0;
  double ArrivalAge = -1;
};
