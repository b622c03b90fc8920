#pragma once

#include <QDate>
#include <QDateTime>

// The PC clock as the program reads it. Code that needs "now" asks the current
// clock, so tests can fix the moment; the calendar helpers turn it into the
// program's day count.
class TClock {
public:
  virtual ~TClock() = default;
  // Local date and time, to the millisecond.
  virtual QDateTime Now() const = 0;
  // The same instant in UTC.
  virtual QDateTime NowUtc() const { return Now().toUTC(); }
  QDate Today() const { return Now().date(); }
};

class TSystemClock : public TClock {
public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
  // Without the local conversion, which reads the zone.
  QDateTime NowUtc() const override { return QDateTime::currentDateTimeUtc(); }
};

// A clock that stands still until it is set or advanced.
class TFixedClock : public TClock {
public:
  explicit TFixedClock(const QDateTime &when) : When(when) {}
  QDateTime Now() const override { return When; }
  void Set(const QDateTime &when) { When = when; }
  void Advance(qint64 milliseconds) { When = When.addMSecs(milliseconds); }

private:
  QDateTime When;
};

// The clock in use (the system clock unless a test set another), and the one to
// use from now on (nullptr: the system clock). The caller keeps ownership.
TClock &CurrentClock();
void SetClock(TClock *clock);
