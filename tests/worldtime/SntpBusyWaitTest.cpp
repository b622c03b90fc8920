// The SNTP client while the window thread is held during its wait (a long
// handler, as a download or a message box would hold it): the offset and the
// time the clock is set to stay those of the server, against the real clock.
#include "SntpResponder.h"
#include "calendar/DateTime.h"
#include "platform/Clock.h"
#include "platform/ClockSetter.h"
#include "worldtime/SNTPsend.h"

#include <QDateTime>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <sys/socket.h>

namespace {
using namespace sntptest;

double RealUtcNow() {
  return QDateTimeToDateTime(QDateTime::currentDateTimeUtc());
}

// A server `ahead` seconds ahead of this machine's clock, that holds each
// request for `holdMs` before it answers, stamping both moments as a real server
// does (receive time, then transmit time).
std::function<QByteArray(const QByteArray &)> HoldingServer(double ahead, int holdMs) {
  return [ahead, holdMs](const QByteArray &request) {
    const double received = RealUtcNow() + ahead / 86400;
    QThread::msleep(holdMs);
    QByteArray reply(48, '\0');
    reply[0] = char(0x1C);
    reply[1] = 2;
    std::memcpy(reply.data() + 24, request.constData() + 40, 8);
    uint32_t s = 0, f = 0;
    TSNTPSend::EncodeTimestamp(received, s, f);
    std::memcpy(reply.data() + 32, &s, 4);
    std::memcpy(reply.data() + 36, &f, 4);
    TSNTPSend::EncodeTimestamp(RealUtcNow() + ahead / 86400, s, f);
    std::memcpy(reply.data() + 40, &s, 4);
    std::memcpy(reply.data() + 44, &f, 4);
    return reply;
  };
}

// Records how far, in seconds, each setting moves the clock forward.
class TAheadSetter : public TClockSetter {
public:
  bool MoveBy(qint64 microseconds) override {
    Ahead.push_back(microseconds / 1e6);
    return true;
  }
  std::vector<double> Ahead;
};

// One query against a server 10.5 s ahead that answers after 200 ms, with the
// window thread held for 2 s from 50 ms on: the reply arrives during the hold.
// Returns whether it was answered; `offset` receives the client's offset and
// `clockSet`, when given, whether a Set Time set the clock.
bool HeldQuery(TSNTPSend &client, bool setting, double &offset, bool *clockSet = nullptr) {
  bool held = false;
  QTimer::singleShot(50, [&held] {
    held = true;
    QThread::msleep(2000);
  });
  bool set = false;
  const bool answered = setting ? client.QueryServerAndSetClock(set) : client.QueryServer();
  EXPECT_TRUE(held) << "the handler did not run during the wait";
  offset = client.Offset;
  if (clockSet)
    *clockSet = set;
  return answered;
}

class SntpBusyWait : public ::testing::Test {
protected:
  void SetUp() override { SetClockSetter(&Setter); }
  void TearDown() override { SetClockSetter(nullptr); }
  TAheadSetter Setter;
};

// The reply arrives while a handler holds the thread for 2 s; it is read only
// after. The offset is the server's all the same, and so is the clock's move.
TEST_F(SntpBusyWait, AHandlerThatHoldsTheWaitDoesNotMoveTheResult) {
  TResponder server(HoldingServer(10.5, 200));
  TSNTPSend client;
  client.Port = server.Port;
  client.TimeoutMs = 5000;
  for (const bool setting : {false, true}) {
    SCOPED_TRACE(setting ? "Set Time" : "Show Time");
    double offset = 0;
    bool clockSet = false;
    ASSERT_TRUE(HeldQuery(client, setting, offset, &clockSet));
    EXPECT_NEAR(offset, 10.5, 0.05);
    EXPECT_NEAR(client.Delay, 0, 0.05);
    if (setting) {
      EXPECT_TRUE(clockSet);
      ASSERT_EQ(Setter.Ahead.size(), 1u);
      EXPECT_NEAR(Setter.Ahead[0], 10.5, 0.05);
    }
  }
}

// A PC whose kernel keeps no receive stamps (nothing has switched them on yet):
// every datagram comes without one.
long UnstampedRecvMsg(int descriptor, msghdr *message, int flags) {
  const long n = long(recvmsg(descriptor, message, flags));
  message->msg_controllen = 0;
  return n;
}
const TArrivalStampCalls kUnstamped{UnstampedRecvMsg};

// Without a stamp the reply's arrival is known only as the end of the wait,
// which the held thread delayed: such a reply is refused, or its offset is the
// server's all the same; never one taken as arriving when it was read.
TEST_F(SntpBusyWait, AReplyWithoutAnArrivalStampIsRefusedOrRight) {
  TUdpSocket::SetArrivalStampCalls(&kUnstamped);
  TResponder server(HoldingServer(10.5, 200));
  for (const bool setting : {false, true}) {
    SCOPED_TRACE(setting ? "Set Time" : "Show Time");
    TSNTPSend client;
    client.Port = server.Port;
    double offset = 0;
    if (HeldQuery(client, setting, offset)) {
      EXPECT_NEAR(offset, 10.5, 0.05);
    }
    for (const double ahead : Setter.Ahead)
      EXPECT_NEAR(ahead, 10.5, 0.05);
  }
  TUdpSocket::SetArrivalStampCalls(nullptr);
}

// The same against the system's own stamps, each query on a fresh socket (the
// system switches its receive stamps on for a socket only when asked, and not
// at once): every offset is the server's, or the reply is refused.
TEST_F(SntpBusyWait, FreshSocketsWithAHeldWaitGiveTheServersOffsetOrNone) {
  TResponder server(HoldingServer(10.5, 200));
  int refused = 0;
  QString offsets;
  for (int run = 0; run < 10; ++run) {
    SCOPED_TRACE(run);
    TSNTPSend client;
    client.Port = server.Port;
    double offset = 0;
    if (HeldQuery(client, false, offset)) {
      EXPECT_NEAR(offset, 10.5, 0.05);
      offsets += QString::asprintf(" %+.4f", offset - 10.5);
    } else {
      ++refused;
      offsets += QStringLiteral(" refused");
    }
  }
  // The figures of the series, for the record.
  std::printf("[ series   ] 10 fresh sockets, wait held 2 s; offset less the server's:%s; "
              "%d refused\n",
              qPrintable(offsets), refused);
}

} // namespace
