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

// Records how far the time it is given lies ahead of the real clock at the
// moment of the call.
class TAheadSetter : public TClockSetter {
public:
  bool SetUtc(const QDateTime &utc) override {
    Ahead.push_back(QDateTime::currentDateTimeUtc().msecsTo(utc) / 1000.0);
    return true;
  }
  std::vector<double> Ahead;
};

class SntpBusyWait : public ::testing::Test {
protected:
  void SetUp() override { SetClockSetter(&Setter); }
  void TearDown() override { SetClockSetter(nullptr); }
  TAheadSetter Setter;
};

// The reply arrives while a handler holds the thread for 2 s; it is read only
// after. The offset is the server's all the same, and the clock is set to the
// server's time at the moment of setting, not at the moment of arrival.
TEST_F(SntpBusyWait, AHandlerThatHoldsTheWaitDoesNotMoveTheResult) {
  TResponder server(HoldingServer(10.5, 200));
  TSNTPSend client;
  client.Port = server.Port;
  client.TimeoutMs = 5000;
  for (const bool setting : {false, true}) {
    SCOPED_TRACE(setting ? "Set Time" : "Show Time");
    bool held = false;
    QTimer::singleShot(50, [&held] {
      held = true;
      QThread::msleep(2000);
    });
    bool clockSet = false;
    const bool answered = setting ? client.QueryServerAndSetClock(clockSet) : client.QueryServer();
    ASSERT_TRUE(held) << "the handler did not run during the wait";
    ASSERT_TRUE(answered);
    EXPECT_NEAR(client.Offset, 10.5, 0.05);
    EXPECT_NEAR(client.Delay, 0, 0.05);
    if (setting) {
      EXPECT_TRUE(clockSet);
      ASSERT_EQ(Setter.Ahead.size(), 1u);
      EXPECT_NEAR(Setter.Ahead[0], 10.5, 0.05);
    }
  }
}

} // namespace
