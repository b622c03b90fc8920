// A simple network time exchange as described for SNTP version 3 (RFC 1769 and
// RFC 4330): one request, one reply, offset ((T2 - T1) + (T3 - T4)) / 2.
#include "worldtime/SNTPsend.h"

#include "calendar/DateTime.h"
#include "platform/Clock.h"
#include "platform/ClockSetter.h"
#include "platform/NetworkWait.h"

#include <QElapsedTimer>
#include <QTimeZone>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr double kNtpSecondsPerDay = 86400.0;
constexpr double kNtpEpoch = 2.0; // 1 January 1900 as a date-time
// The longest round trip of a reply that came without an arrival stamp: its
// offset is then within 50 ms.
constexpr double kUnstampedRoundTripMs = 100;

uint32_t Word(const uint8_t *p) {
  return qFromBigEndian<uint32_t>(p);
}
} // namespace

TSNTPSend::TSNTPSend() : Socket(std::make_unique<TUdpSocket>()) {}

double TSNTPSend::UtcNow() {
  return QDateTimeToDateTime(CurrentClock().Now().toUTC());
}

bool TSNTPSend::MoveUtcClock(double seconds, bool mayAsk) {
  TClockSetter &setter = CurrentClockSetter();
  const qint64 microseconds = std::llround(seconds * 1e6);
  return mayAsk ? setter.MoveBy(microseconds) : setter.MoveByUnasked(microseconds);
}

double TSNTPSend::DecodeTimestamp(uint32_t seconds, uint32_t fraction) {
  const uint32_t word = qFromBigEndian(seconds);
  // Era 1 (RFC 5905): counts from 2036 carry on from 2^32 seconds. Zero stays the
  // epoch, the "no time" that the reply checks refuse.
  const double s = word != 0 && word < 0x80000000u ? double(word) + 4294967296.0 : double(word);
  double f = double(qFromBigEndian(fraction)) / 4294967295.0;
  f = std::trunc(f * 10000) / 10000;
  return (s + f) / kNtpSecondsPerDay + kNtpEpoch;
}

void TSNTPSend::EncodeTimestamp(double t, uint32_t &seconds, uint32_t &fraction) {
  const double x = (t - kNtpEpoch) * kNtpSecondsPerDay;
  const double whole = std::trunc(x);
  const double part = x - whole;
  const uint32_t s = uint32_t(uint64_t(int64_t(whole)) & 0xFFFFFFFFu);
  const uint32_t f = uint32_t(std::trunc(std::trunc(part * 10000) / 10000 * 4294967295.0));
  seconds = qToBigEndian(s);
  fraction = qToBigEndian(f);
}

bool TSNTPSend::AcceptReply(const QByteArray &datagram, uint32_t t1Seconds, uint32_t t1Fraction) {
  RefusalReason.clear();
  const auto refuse = [this](const QString &why) {
    RefusalReason = why;
    return false;
  };
  if (datagram.size() < 48)
    return refuse(
        QStringLiteral("it is shorter than a time reply (%1 bytes)").arg(datagram.size()));
  std::memcpy(Reply.data(), datagram.constData(), Reply.size());
  LeapIndicator = Reply[0] >> 6;
  VersionNumber = (Reply[0] >> 3) & 7;
  Mode = Reply[0] & 7;
  // A reply that does not echo our request's time answers someone else's
  // question (or none): trusting it could move the clock anywhere.
  uint32_t originateSeconds, originateFraction;
  std::memcpy(&originateSeconds, &Reply[24], 4);
  std::memcpy(&originateFraction, &Reply[28], 4);
  const bool ours = originateSeconds == t1Seconds && originateFraction == t1Fraction;
  // Stratum 0 from a server is a kiss-of-death (RFC 4330): its reference
  // identifier says why it wants no more requests. Only one that answers our
  // own request counts, so no one else can silence a server for us.
  if (Mode == 4 && Reply[1] == 0 && ours) {
    KissCode = QByteArray(reinterpret_cast<const char *>(&Reply[12]), 4);
    QString code;
    for (const char c : KissCode)
      code += (c >= 0x20 && c < 0x7F) ? QLatin1Char(c) : QLatin1Char('?');
    return refuse(QStringLiteral("the server asks for no more requests (%1)").arg(code));
  }
  if (LeapIndicator == 3)
    return refuse(QStringLiteral("its leap indicator says the server's clock is not "
                                 "synchronised"));
  if (Mode != 4)
    return refuse(QStringLiteral("it is no server's reply (mode %1)").arg(Mode));
  if (Reply[1] == 0 || Reply[1] > 15)
    return refuse(QStringLiteral("its stratum %1 is no valid one").arg(Reply[1]));
  if (Word(&Reply[32]) == 0 || Word(&Reply[40]) == 0)
    return refuse(QStringLiteral("it carries no time"));
  if (!ours)
    return refuse(QStringLiteral("it does not answer this request (its originate time is not "
                                 "the request's)"));
  return true;
}

bool TSNTPSend::Exchange(double &t1) {
  // No query starts inside another wait (the window is served through it).
  if (InQuery || NetworkWaitRunning()) {
    Failure = TFailure::Busy;
    return false;
  }
  KissCode.clear();
  RefusalReason.clear();
  Failure = TFailure::NotReached;
  InQuery = true;
  ++QueriesWaiting;
  const TNetworkWait waiting;
  const struct TClear {
    bool &Flag;
    ~TClear() {
      Flag = false;
      --QueriesWaiting;
    }
  } clear{InQuery};
  if (!Socket->Connect(Host, Port, TimeoutMs))
    return false;
  QByteArray request(48, '\0');
  request[0] = char(0x1B);
  t1 = UtcNow();
  uint32_t seconds = 0, fraction = 0;
  EncodeTimestamp(t1, seconds, fraction);
  // T1 goes into the originate field and also into the transmit field, which
  // servers echo back as the reply's originate time: that echo is how the reply
  // is known to answer this request.
  std::memcpy(request.data() + 24, &seconds, 4);
  std::memcpy(request.data() + 28, &fraction, 4);
  std::memcpy(request.data() + 40, &seconds, 4);
  std::memcpy(request.data() + 44, &fraction, 4);
  if (!Socket->Send(request))
    return false;
  // Datagrams from anyone but the server asked are not its answer; the wait goes
  // on for the real one within the same time-out.
  QElapsedTimer waited;
  waited.start();
  Failure = TFailure::NoAnswer;
  for (;;) {
    const int left = int(TimeoutMs - waited.elapsed());
    if (left <= 0 || !Socket->WaitForData(left))
      return false;
    const int n = Socket->PendingSize();
    QHostAddress sender;
    quint16 senderPort = 0;
    ReceiveBuffer = Socket->Read(std::max(n, 0), &sender, &senderPort);
    const double readAt = UtcNow();
    const double age = Socket->LastArrivalAge();
    if (!sender.isEqual(Socket->Peer(), QHostAddress::TolerantConversion) ||
        senderPort != Socket->PeerPort())
      continue;
    if (!AcceptReply(ReceiveBuffer, seconds, fraction)) {
      Failure = TFailure::ReplyRefused;
      return false;
    }
    // The reply arrived when the system stamped it, however long the window's
    // events (a long handler, an open box) kept it unread; no reply arrives
    // before its request left.
    const double t4 = std::max(age >= 0 ? readAt - age / kNtpSecondsPerDay : readAt, t1);
    uint32_t w[4];
    std::memcpy(w, &Reply[32], 16);
    const double t2 = DecodeTimestamp(w[0], w[1]);
    const double t3 = DecodeTimestamp(w[2], w[3]);
    // The PC clock reads milliseconds and the timestamps tenths of one: on a fast
    // network the difference can come out below zero, which no round trip is.
    const double d = std::max((t4 - t1) - (t3 - t2), 0.0);
    // Without a stamp the reply arrived at some moment of its round trip, taken
    // here as ending now: the offset is then off by at most half of it, and the
    // window's events may have stretched it by any time. Only a short one is a
    // measure of the server's time.
    if (age < 0 && d * kNtpSecondsPerDay * 1000 > kUnstampedRoundTripMs) {
      Failure = TFailure::ReplyRefused;
      RefusalReason = QStringLiteral("it came without an arrival stamp after a round trip of "
                                     "%1 ms, too long to measure the server's time by")
                          .arg(std::lround(d * kNtpSecondsPerDay * 1000));
      return false;
    }
    Failure = TFailure::None;
    ServerTime = t3 + d / 2;
    Offset = ((t2 - t1) + (t3 - t4)) / 2 * kNtpSecondsPerDay;
    Delay = d * kNtpSecondsPerDay;
    ArrivalTime = t4;
    return true;
  }
}

bool TSNTPSend::QueryServer() {
  double t1 = 0;
  return Exchange(t1);
}

bool TSNTPSend::QueryServerAndSetClock(bool &clockSet, bool mayAsk) {
  clockSet = false;
  double t1 = 0;
  if (!Exchange(t1))
    return false;
  ClockSetFailure.clear();
  // Compared in whole microseconds: the times carry far less than a day's worth
  // of double precision, and the bound is inclusive.
  if (std::llround(std::fabs(ServerTime - t1) * kNtpSecondsPerDay * 1e6) <=
      std::llround(MaxSyncDifference * 1e6)) {
    // Moved by the server's lead over the PC clock when the reply arrived, not
    // set to a time: the lead holds however long the reply waited unread and
    // the setting waits (the time service asks for the user's password).
    clockSet = MoveUtcClock((ServerTime - ArrivalTime) * kNtpSecondsPerDay, mayAsk);
    if (!clockSet)
      ClockSetFailure = CurrentClockSetter().FailureReason();
  } else {
    ClockSetFailure = QStringLiteral("The difference is larger than %1 s, the most the clock is "
                                     "set across.")
                          .arg(MaxSyncDifference);
  }
  return true;
}
