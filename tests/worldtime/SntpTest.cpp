// The SNTP client against responders on 127.0.0.1: a well-behaved one whose
// answers the test controls, every hostile reply, and a real server (chronyd)
// where its package can be fetched.
#include "SntpResponder.h"
#include "calendar/DateTime.h"
#include "platform/Clock.h"
#include "platform/ClockSetter.h"
#include "worldtime/AtomicLog.h"
#include "worldtime/SNTPsend.h"

#include <QDir>
#include <QFileInfo>

#include <QNetworkDatagram>
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <future>
#include <thread>

namespace {
using namespace sntptest;

class SntpTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetClock(&Clock);
    SetClockSetter(&Setter);
  }
  void TearDown() override {
    // Undone in reverse order of SetUp, so that nothing is left pointing at the fixture's members
    // once they are destroyed.
    SetClockSetter(nullptr);
    SetClock(nullptr);
  }
  // Builds a client aimed at a responder's loopback port. Tests that expect no usable answer pass
  // a shorter timeout so that each case gives up quickly.
  TSNTPSend Client(quint16 port, int timeoutMs = 2000) {
    TSNTPSend client;
    client.Port = port;
    client.TimeoutMs = timeoutMs;
    return client;
  }
  // The client's transmit stamp comes from this reading, which Server echoes and shifts, so every
  // offset is measured against it.
  TFixedClock Clock{QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0, 250))};
  TRecordingSetter Setter;
};

// Decoded timestamps are day counts with 1900-01-01 00:00 UTC at 2.0. For example, 0x80000000
// seconds plus an all-ones fraction is 2147483649 s, which is that count divided by 86400, plus 2.
TEST(SntpTimestamps, DecodeAndEncode) {
  // The all-ones fraction is one whole second.
  EXPECT_DOUBLE_EQ(TSNTPSend::DecodeTimestamp(Be(0x80000000u), Be(0xFFFFFFFFu)),
                   (2147483648.0 + 1) / 86400 + 2);
  // Fractions keep whole ten-thousandths: 0.00019 s reads 0.0001 s.
  const uint32_t f = uint32_t(0.00019 * 4294967295.0);
  // A small seconds word lies after the 2036 rollover.
  EXPECT_DOUBLE_EQ(TSNTPSend::DecodeTimestamp(Be(100), Be(f)),
                   (4294967296.0 + 100 + 0.0001) / 86400 + 2);
  // Unlike the word 100 above, both words zero are not moved into the next era: they decode to
  // exactly 2.0.
  EXPECT_DOUBLE_EQ(TSNTPSend::DecodeTimestamp(Be(0), Be(0)), 2.0);
  // A date after 1968 has the seconds word's top bit set: read unsigned.
  const double t = QDateTimeToDateTime(QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0, 250)));
  // EncodeTimestamp writes big-endian words into its out-parameters, so qFromBigEndian is needed
  // before the comparison.
  uint32_t s = 0, w = 0;
  TSNTPSend::EncodeTimestamp(t, s, w);
  EXPECT_GT(qFromBigEndian(s), 0x80000000u);
  // Each direction truncates to 0.1 ms.
  EXPECT_NEAR((TSNTPSend::DecodeTimestamp(s, w) - t) * 86400, 0, 0.0002);
  // The 1e-12 allows only for floating-point error in the day count; any rounding up beyond it
  // fails.
  EXPECT_LE(TSNTPSend::DecodeTimestamp(s, w), t + 1e-12) << "truncating, never rounding up";
}

// The 32-bit seconds count wraps on 7 February 2036; the times after it are read
// in the next era, both ways.
TEST(SntpTimestamps, TimesAfterThe2036RolloverKeepTheirDates) {
  // This is the instant that a decoded value of 2.0 stands for.
  const QDateTime epoch(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
  for (const QDateTime &utc : {QDateTime(QDate(2036, 2, 7), QTime(6, 28, 15), Qt::UTC),
                               QDateTime(QDate(2036, 2, 7), QTime(6, 28, 17), Qt::UTC),
                               QDateTime(QDate(2036, 2, 8), QTime(0, 0), Qt::UTC),
                               QDateTime(QDate(2040, 6, 1), QTime(12, 30), Qt::UTC),
                               QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC),
                               QDateTime(QDate(2024, 3, 2), QTime(10, 0), Qt::UTC)}) {
    // 06:28:15 gives 4294967295 s, so the word is 0xFFFFFFFF. 06:28:17 gives 4294967297, so the
    // word is 1, and decoding must add 4294967296 s back. The 2024 date stays in the first era.
    const qint64 seconds = epoch.secsTo(utc);
    const double expected = 2.0 + double(seconds) / 86400;
    const uint32_t word = uint32_t(seconds & 0xFFFFFFFF);
    EXPECT_DOUBLE_EQ(TSNTPSend::DecodeTimestamp(Be(word), 0), expected)
        << utc.toString(Qt::ISODate).toStdString();
    uint32_t s = 0, f = 0;
    // Adding half a second keeps truncation from dropping to the previous second, and the fraction
    // must come back as 0.5 s within 0.2 ms.
    TSNTPSend::EncodeTimestamp(expected + 0.5 / 86400, s, f);
    EXPECT_EQ(qFromBigEndian(s), word) << utc.toString(Qt::ISODate).toStdString();
    EXPECT_NEAR((TSNTPSend::DecodeTimestamp(s, f) - expected) * 86400, 0.5, 0.0002);
  }
}

// In 2040 both the client's stamp and the server's reply carry wrapped seconds words, yet the
// offset and the setting must still come out as 3.5 s.
TEST_F(SntpTest, AQueryIn2040GivesTheRealOffset) {
  Clock.Set(QDateTime(QDate(2040, 6, 1), QTime(12, 0, 0)));
  TResponder server(Server(3.5));
  TSNTPSend client = Client(server.Port);
  bool set = false;
  ASSERT_TRUE(client.QueryServerAndSetClock(set));
  EXPECT_NEAR(client.Offset, 3.5, 0.001);
  EXPECT_TRUE(set);
  ASSERT_EQ(Setter.Calls.size(), 1u);
  // The setter receives microseconds; dividing by 1000 gives 3500 ms, which must match within 1
  // ms.
  EXPECT_NEAR(Setter.Calls[0] / 1000.0, 3500, 1);
}

// A kiss-of-death reply is refused and its code kept for the caller; one that
// does not answer our request counts for nothing.
TEST_F(SntpTest, AKissOfDeathIsRefusedAndNamed) {
  {
    // Kiss echoes the request's transmit time into the originate field, so the client takes it as
    // the answer to its own request and keeps the code.
    TResponder server(Kiss("RATE"));
    TSNTPSend client = Client(server.Port, 500);
    EXPECT_FALSE(client.QueryServer());
    EXPECT_EQ(client.KissCode, "RATE");
  }
  // With echo false the originate field stays zero, so the reply matches no request; the client
  // waits out its 300 ms and keeps no code.
  TResponder stranger(Kiss("DENY", false));
  TSNTPSend client = Client(stranger.Port, 300);
  EXPECT_FALSE(client.QueryServer());
  EXPECT_TRUE(client.KissCode.isEmpty());
  // Only plain queries ran, so no kiss may reach the setter.
  EXPECT_TRUE(Setter.Calls.empty());
}

// Server(10.5) stamps receive and transmit as T1 plus 10.5 s with no processing time between them,
// so on loopback the offset is 10.5 s and the delay is near zero.
TEST_F(SntpTest, AGoodReplyGivesOffsetAndServerTimeAndSetsTheClock) {
  TResponder server(Server(10.5));
  TSNTPSend client = Client(server.Port);
  ASSERT_TRUE(client.QueryServer());
  EXPECT_NEAR(client.Offset, 10.5, 0.001);
  EXPECT_NEAR(client.Delay, 0, 0.001);
  EXPECT_TRUE(Setter.Calls.empty()) << "a plain query never sets the clock";
  bool set = false;
  ASSERT_TRUE(client.QueryServerAndSetClock(set));
  EXPECT_TRUE(set);
  ASSERT_EQ(Setter.Calls.size(), 1u);
  EXPECT_NEAR(Setter.Calls[0] / 1000.0, 10500, 1);
  // The query itself still succeeds, so the call returns true while set alone reports the refusal.
  Setter.Accept = false;
  ASSERT_TRUE(client.QueryServerAndSetClock(set));
  EXPECT_FALSE(set) << "a refused setting is reported";
}

TEST_F(SntpTest, TheLargestDifferenceIsInclusive) {
  // A whole second, which the timestamps carry exactly.
  Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0)));
  // The first query runs under the client's default limit and must be set, so a 7200 s difference
  // lies within it. A limit one microsecond smaller then refuses it, and Setter.Calls stays at
  // one.
  TResponder server(Server(7200));
  TSNTPSend client = Client(server.Port);
  bool set = false;
  ASSERT_TRUE(client.QueryServerAndSetClock(set));
  EXPECT_TRUE(set);
  client.MaxSyncDifference = 7199.999999;
  ASSERT_TRUE(client.QueryServerAndSetClock(set));
  EXPECT_FALSE(set);
  EXPECT_EQ(Setter.Calls.size(), 1u);
}

// Each case alters one field of an otherwise good Server(1) reply, and the reply must still be
// accepted with its 1 s offset.
TEST_F(SntpTest, AcceptedShapesOfReply) {
  struct Case {
    const char *Name;
    std::function<void(QByteArray &)> Change;
  };
  const Case cases[] = {
      {"version 4", [](QByteArray &r) { r[0] = char(0x24); }},
      {"stratum 1", [](QByteArray &r) { r[1] = 1; }},
      {"stratum 15", [](QByteArray &r) { r[1] = 15; }},
      {"longer than 48", [](QByteArray &r) { r.append(52, 'x'); }},
  };
  for (const Case &c : cases) {
    TResponder server(Server(1, c.Change));
    TSNTPSend client = Client(server.Port);
    EXPECT_TRUE(client.QueryServer()) << c.Name;
    EXPECT_NEAR(client.Offset, 1, 0.001) << c.Name;
    // The whole datagram was read, and its first 48 bytes kept as the reply.
    EXPECT_GE(client.ReceiveBuffer.size(), 48) << c.Name;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(client.Reply.data()), 48),
              client.ReceiveBuffer.left(48))
        << c.Name;
  }
  // The largest datagram UDP carries over IPv4, read whole.
  {
    // The payload is padded by 65507 - 48 bytes, so the datagram is exactly 65507 bytes.
    TResponder server(Server(1, [](QByteArray &r) { r.append(65507 - 48, 'x'); }));
    TSNTPSend client = Client(server.Port);
    ASSERT_TRUE(client.QueryServer());
    EXPECT_EQ(client.ReceiveBuffer.size(), 65507);
  }
}

// Each case spoils a reply from a server 30 s ahead. Accepting it would give a nonzero offset and
// a setter call, and set starts true so that the test proves the client clears it. The 300 ms
// timeout keeps the cases with no usable reply short.
TEST_F(SntpTest, HostileRepliesNeverMoveTheClock) {
  struct Case {
    const char *Name;
    std::function<void(QByteArray &)> Change;
    bool OtherPort = false;
  };
  const Case cases[] = {
      {"47 bytes", [](QByteArray &r) { r.chop(1); }},
      {"leap 3", [](QByteArray &r) { r[0] = char(0xDC); }},
      {"mode 3 echoed", [](QByteArray &r) { r[0] = char(0x1B); }},
      {"stratum 0", [](QByteArray &r) { r[1] = 0; }},
      {"stratum 16", [](QByteArray &r) { r[1] = 16; }},
      {"receive seconds 0", [](QByteArray &r) { std::memset(r.data() + 32, 0, 4); }},
      {"transmit seconds 0",
       [](QByteArray &r) {
         // Only the seconds word is zeroed; byte 47 keeps the timestamp from being all zero, so
         // the zero seconds word alone must cause the refusal.
         std::memset(r.data() + 40, 0, 4);
         r[47] = 1;
       }},
      {"all zero timestamps", [](QByteArray &r) { std::memset(r.data() + 16, 0, 32); }},
      {"wrong originate", [](QByteArray &r) { r[27] = char(r[27] ^ 0x55); }},
      {"64 KiB not ours", [](QByteArray &r) { r.append(65507 - 48, 'x'), r[24] = 0; }},
      {"from another port", [](QByteArray &) {}, true},
      {"no reply", [](QByteArray &r) { r.clear(); }},
  };
  for (const Case &c : cases) {
    TResponder server(Server(30, c.Change));
    // The reply's content is correct, but it arrives from another source port and must be ignored.
    server.FromOtherPort = c.OtherPort;
    TSNTPSend client = Client(server.Port, 300);
    bool set = true;
    EXPECT_FALSE(client.QueryServerAndSetClock(set)) << c.Name;
    EXPECT_FALSE(set) << c.Name;
    EXPECT_TRUE(Setter.Calls.empty()) << c.Name;
    EXPECT_DOUBLE_EQ(client.Offset, 0) << c.Name;
  }
}

// Names under .invalid never resolve, so the lookup fails and the query must simply return false.
TEST_F(SntpTest, AnUnknownHostFailsQuietly) {
  TSNTPSend client = Client(9);
  client.Host = "no-such-host.invalid";
  EXPECT_FALSE(client.QueryServer());
}

TEST(AtomicLog, LinesStampAndTrim) {
  QTemporaryDir dir;
  // The trailing slash is needed because file names are appended directly, as with TIMEMEMO.TXT
  // below.
  const QString folder = dir.path() + "/";
  // Before any stamp has been written, the read gives this placeholder.
  EXPECT_EQ(ReadLastSyncStamp(folder), "Not known!");
  const double utc = QDateTimeToDateTime(QDateTime(QDate(2008, 3, 7), QTime(14, 5, 9, 123)));
  EXPECT_EQ(AtomicDateTimeText(utc), "07-03-2008 14:05:09.123");
  // The offset is printed with two decimals in eight columns and the delay in five (0.031 becomes
  // 0.03); an empty status leaves the line ending in "| ".
  EXPECT_EQ(AtomicResultLine(utc, utc, -0.5, 0.031, QString()),
            "07-03-2008 14:05:09.123 | 07-03-2008 14:05:09.123 |    -0.50 |  0.03 | ");
  EXPECT_TRUE(AtomicResultLine(utc, utc, 0, 0, "OK!").endsWith(" | OK!"));
  ASSERT_TRUE(WriteSyncStamp(folder, "Friday, 7 March 2008 at 9:05:09"));
  EXPECT_EQ(ReadLastSyncStamp(folder), "Friday, 7 March 2008 at 9:05:09");
  ASSERT_TRUE(AppendTimeMemo(folder, "one"));
  ASSERT_TRUE(AppendTimeMemo(folder, "two"));
  QFile memo(folder + "TIMEMEMO.TXT");
  ASSERT_TRUE(memo.open(QIODevice::ReadOnly));
  // Each memo line ends in CR LF, and appending keeps the earlier lines.
  EXPECT_EQ(memo.readAll(), QByteArray("one\r\ntwo\r\n"));
  QStringList lines;
  for (int i = 0; i < 99; ++i)
    lines << QString::number(i);
  // A list of 99 lines is untouched; at 100 lines the oldest 50 are dropped, leaving "50" through
  // "99".
  TrimTimeLog(lines);
  EXPECT_EQ(lines.size(), 99);
  lines << "99";
  TrimTimeLog(lines);
  EXPECT_EQ(lines.size(), 50);
  EXPECT_EQ(lines.first(), "50");
}

// A real SNTP server: chronyd from Debian's package, unpacked by scripts/install-deps
// (never installed), or the machine's own; run on an unprivileged loopback port
// without touching the clock. The test fetches nothing: without chronyd it skips.
class ChronyTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The build-configured path is tried first, then the system's own path.
    for (const QString &candidate :
         {QStringLiteral(VELTRANO_TEST_CHRONYD), QStringLiteral("/usr/sbin/chronyd")})
      if (QFileInfo(candidate).isExecutable()) {
        Chronyd = candidate;
        break;
      }
    if (Chronyd.isEmpty())
      GTEST_SKIP() << "chronyd is not unpacked (run scripts/install-deps); the real-server "
                      "test is skipped";
    // The system picks a free loopback port, which is released at once so that chronyd can bind
    // it.
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    Port = probe.localPort();
    probe.close();
    QFile conf(Dir.path() + "/chrony.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // "local stratum 8" lets chronyd serve its own clock without upstream sources. "cmdport 0"
    // closes its command port, and the pid and drift files stay in the temporary folder.
    conf.write(QStringLiteral("local stratum 8\nallow 127.0.0.1\nbindaddress 127.0.0.1\nport %1\n"
                              "cmdport 0\npidfile %2/chronyd.pid\ndriftfile %2/drift\n")
                   .arg(Port)
                   .arg(Dir.path())
                   .toUtf8());
    conf.close();
    // chronyd drops to its own system user unless told otherwise; an ordinary user
    // runs it as themself (-U lets it start without root).
    const passwd *self = getpwuid(geteuid());
    ASSERT_NE(self, nullptr);
    const QString name = QString::fromLocal8Bit(self->pw_name);
    const QStringList user =
        geteuid() == 0 ? QStringList{"-u", "root"} : QStringList{"-U", "-u", name};
    // -x keeps chronyd from adjusting the system clock, and -d keeps it in the foreground, so the
    // QProcess owns it until TearDown.
    Server.start(Chronyd, QStringList{"-x", "-d", "-f", conf.fileName()} + user);
    ASSERT_TRUE(Server.waitForStarted(5000));
  }
  void TearDown() override {
    if (Server.state() != QProcess::NotRunning) {
      // Asked to stop first, then killed if it has not exited within 5 s.
      Server.terminate();
      if (!Server.waitForFinished(5000))
        Server.kill();
    }
  }
  QTemporaryDir Dir;
  QString Chronyd;
  QProcess Server;
  quint16 Port = 0;
};

TEST_F(ChronyTest, AQueryAgainstARealServer) {
  TRecordingSetter setter;
  SetClockSetter(&setter);
  TSNTPSend client;
  client.Port = Port;
  client.TimeoutMs = 1000;
  // The loop below makes up to 20 attempts of 1 s each while chronyd opens its port.
  bool answered = false;
  // The server needs a moment to open its port.
  for (int attempt = 0; attempt < 20 && !answered; ++attempt)
    answered = client.QueryServer();
  ASSERT_TRUE(answered);
  EXPECT_GE(client.Delay, 0);
  // Server and client read the same machine clock, so the true offset is zero, and the measured
  // one may stray by at most half the round trip plus 5 ms.
  EXPECT_LE(std::fabs(client.Offset), client.Delay / 2 + 0.005);
  bool set = false;
  ASSERT_TRUE(client.QueryServerAndSetClock(set));
  EXPECT_TRUE(set);
  ASSERT_EQ(setter.Calls.size(), 1u);
  // The setter is a local variable, so it is removed before it goes out of scope.
  SetClockSetter(nullptr);
}
} // namespace
