#pragma once

// Test peers for the SNTP client: a clock setter that records, and a responder on
// 127.0.0.1 whose answers the test writes.
#include "platform/ClockSetter.h"
#include "worldtime/SNTPsend.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

#include <atomic>
#include <cstring>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace sntptest {
class TRecordingSetter : public TClockSetter {
public:
  bool MoveBy(qint64 microseconds) override {
    Calls.push_back(microseconds);
    return Accept;
  }
  QString FailureReason() const override { return Accept ? QString() : Reason; }
  std::vector<qint64> Calls; // how far each setting moved the clock, microseconds
  bool Accept = true;
  QString Reason; // why a refused setting failed
};

// A responder on its own thread: each request gets Answer(request), sent back from
// the responder's port, or from another port when FromOtherPort is set; an empty
// answer sends nothing.
class TResponder {
public:
  explicit TResponder(std::function<QByteArray(const QByteArray &)> answer)
      : Answer(std::move(answer)) {
    std::promise<quint16> bound;
    auto port = bound.get_future();
    Thread = std::thread([this, &bound] {
      QUdpSocket socket;
      socket.bind(QHostAddress::LocalHost, 0);
      bound.set_value(socket.localPort());
      while (!Stop) {
        if (!socket.waitForReadyRead(50))
          continue;
        while (socket.hasPendingDatagrams()) {
          const auto request = socket.receiveDatagram();
          ++Requests;
          const QByteArray reply = Answer(request.data());
          if (reply.isEmpty())
            continue;
          if (FromOtherPort) {
            QUdpSocket other;
            other.bind(QHostAddress::LocalHost, 0);
            other.writeDatagram(reply, request.senderAddress(), quint16(request.senderPort()));
          } else {
            socket.writeDatagram(reply, request.senderAddress(), quint16(request.senderPort()));
          }
        }
      }
    });
    Port = port.get();
  }
  ~TResponder() {
    Stop = true;
    Thread.join();
  }
  quint16 Port = 0;
  std::atomic<bool> FromOtherPort{false};
  std::atomic<int> Requests{0};

private:
  std::function<QByteArray(const QByteArray &)> Answer;
  std::atomic<bool> Stop{false};
  std::thread Thread;
};

inline uint32_t Be(uint32_t v) {
  return qToBigEndian(v);
}

// A server whose clock reads the client's T1 plus `ahead` seconds, answering at
// once, with the request's time echoed; `spoil` may then change the reply.
inline std::function<QByteArray(const QByteArray &)>
Server(double ahead, std::function<void(QByteArray &)> spoil = {}) {
  return [ahead, spoil](const QByteArray &request) {
    QByteArray reply(48, '\0');
    reply[0] = char(0x1C);
    reply[1] = 2;
    std::memcpy(reply.data() + 24, request.constData() + 40, 8);
    uint32_t s, f;
    std::memcpy(&s, request.constData() + 40, 4);
    std::memcpy(&f, request.constData() + 44, 4);
    const double t1 = TSNTPSend::DecodeTimestamp(s, f);
    TSNTPSend::EncodeTimestamp(t1 + ahead / 86400.0, s, f);
    for (int at : {32, 40}) {
      std::memcpy(reply.data() + at, &s, 4);
      std::memcpy(reply.data() + at + 4, &f, 4);
    }
    if (spoil)
      spoil(reply);
    return reply;
  };
}

// A kiss-of-death reply to the request: stratum 0, leap 3, the kiss code in the
// reference identifier, the request's time echoed (or not, with echo false).
inline std::function<QByteArray(const QByteArray &)> Kiss(const char code[4], bool echo = true) {
  return [code = QByteArray(code, 4), echo](const QByteArray &request) {
    QByteArray reply(48, '\0');
    reply[0] = char(0xDC);
    std::memcpy(reply.data() + 12, code.constData(), 4);
    if (echo)
      std::memcpy(reply.data() + 24, request.constData() + 40, 8);
    return reply;
  };
}

} // namespace sntptest
