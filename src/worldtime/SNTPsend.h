#pragma once

#include "platform/UdpSocket.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

// The 48-byte NTP header exactly as it travels (network byte order).
using NtpPacket = std::array<uint8_t, 48>;

// One SNTP exchange with one time server (version 3, client mode): the server's
// time, the PC clock's offset from it and the round-trip delay, and, on request,
// the PC clock set to the server's time. Times are date-time values (days since
// 30 December 1899) in UTC; Offset and Delay are seconds. Nothing raises: a query
// that fails in any way returns false and changes no result.
class TSNTPSend {
public:
  TSNTPSend();

  NtpPacket Reply{};                 // the last reply that passed the length test, cut to 48 bytes
  double ServerTime = 0;             // the server's time when the reply arrived
  double ArrivalTime = 0;            // the PC's UTC time when the reply arrived (T4)
  double Offset = 0;                 // positive: the PC clock is behind the server
  double Delay = 0;                  // round trip less the server's hold time
  double MaxSyncDifference = 7200.0; // seconds: the largest gap the clock is set across
  QString Host = QStringLiteral("127.0.0.1");
  // How long a query waits for the answer: every new client's is DefaultTimeoutMs
  // (tests that hold a server's answer lengthen it).
  static inline int32_t DefaultTimeoutMs = 5000;
  int32_t TimeoutMs = DefaultTimeoutMs;
  // The server's port: the "ntp" service unless a test points every new client
  // elsewhere through DefaultPort.
  static inline uint16_t DefaultPort = 123;
  uint16_t Port = DefaultPort;
  QByteArray ReceiveBuffer;
  uint8_t LeapIndicator = 0, VersionNumber = 0, Mode = 0;

  // The PC clock in UTC (through the program's clock), and the clock moved by
  // `seconds` (positive: forward) through the clock setter, false when refused.
  static double UtcNow();
  // Without `mayAsk` nothing asks the user for a password (a setting the user did
  // not start).
  static bool MoveUtcClock(double seconds, bool mayAsk = true);
  // The words as they stand in a packet (network byte order); 0.1 ms resolution,
  // truncating both ways. A seconds word with its top bit clear (other than 0)
  // lies in the era that began on 7 February 2036 (RFC 5905), so the clock is
  // read right after the 32-bit count wraps.
  static double DecodeTimestamp(uint32_t seconds, uint32_t fraction);
  static void EncodeTimestamp(double t, uint32_t &seconds, uint32_t &fraction);

  bool QueryServer();
  // The clock is moved by the server's lead when the reply arrived, so it comes
  // to the server's time whenever the setting happens. `mayAsk` as for
  // MoveUtcClock.
  bool QueryServerAndSetClock(bool &clockSet, bool mayAsk = true);
  // Why the last QueryServerAndSetClock that was answered did not set the clock,
  // in a sentence for the user ("" when it did, or no reason is known).
  QString ClockSetFailure;
  // The kiss code (such as "RATE" or "DENY") when the last query was answered by
  // a kiss-of-death reply, the server's request to stop asking; else empty.
  QByteArray KissCode;
  // How the last query failed (None after an answer): another wait ran (a
  // download or a time query), the server could not be reached (its name not
  // found, no network), no answer came within TimeoutMs, or the reply was
  // refused (RefusalReason says why).
  enum class TFailure { None, Busy, NotReached, NoAnswer, ReplyRefused };
  TFailure Failure = TFailure::None;
  // Why the last reply was refused, in a few words ("its leap indicator says
  // the server's clock is not synchronised"); empty when none was.
  QString RefusalReason;
  // True while a query waits for its answer. A query asked for meanwhile (from
  // an event served during the wait), or while a download waits, fails at once
  // without sending anything.
  bool Querying() const { return InQuery; }
  // True while any client's query waits: what must not run inside one waits too.
  static bool AnyQuerying() { return QueriesWaiting > 0; }

  // The reply checks on a datagram, for the query and the fuzz target: true when
  // `datagram` answers the request whose originate words were `t1Seconds` and
  // `t1Fraction`. Fills Reply and the three header fields as far as it got, and
  // KissCode for a kiss-of-death reply to that request (which is refused).
  bool AcceptReply(const QByteArray &datagram, uint32_t t1Seconds, uint32_t t1Fraction);

private:
  // Steps shared by both queries; T1 out for the setting step.
  bool Exchange(double &t1);
  std::unique_ptr<TUdpSocket> Socket;
  bool InQuery = false;
  static inline int QueriesWaiting = 0;
};
