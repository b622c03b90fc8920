// "The home's date and time at a clock reading" gives one answer whether the PC
// keeps the home's zone or not, on the days the home's clock changes too.
#include "platform/HomeClock.h"
#include "platform/Clock.h"
#include "support/PcZone.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

QDateTime Utc(int y, int m, int d, int h, int min) {
  return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}

// A home clock that keeps the zone's offsets, as a shipped place's does.
THomeUtcOffset ClockOfZone(const QTimeZone &zone) {
  return [zone](const QDateTime &utc) {
    return THomeOffsets{zone.standardTimeOffset(utc), zone.offsetFromUtc(utc)};
  };
}

TEST(HomeDateTime, OneAnswerOnTheHomesPcAndOnAnother) {
  struct Case {
    const char *Zone;
    QDate Date;
    QTime Time;
    QDateTime Utc;     // the moment that reading names
    const char *Shown; // and how the home's clock shows it, with its offset
  } const cases[] = {
      // London puts its clock forward at 01:00 UTC: 01:30 is skipped and is taken
      // by the clock before the change.
      {"Europe/London", {2027, 3, 28}, {0, 30}, Utc(2027, 3, 28, 0, 30), "00:30 +00:00"},
      {"Europe/London", {2027, 3, 28}, {1, 30}, Utc(2027, 3, 28, 1, 30), "02:30 +01:00"},
      {"Europe/London", {2027, 3, 28}, {2, 30}, Utc(2027, 3, 28, 1, 30), "02:30 +01:00"},
      {"Europe/London", {2027, 3, 28}, {12, 0}, Utc(2027, 3, 28, 11, 0), "12:00 +01:00"},
      // ... and back at 01:00 UTC: 01:30 is shown twice, and the first is meant.
      {"Europe/London", {2026, 10, 25}, {0, 59}, Utc(2026, 10, 24, 23, 59), "00:59 +01:00"},
      {"Europe/London", {2026, 10, 25}, {1, 30}, Utc(2026, 10, 25, 0, 30), "01:30 +01:00"},
      {"Europe/London", {2026, 10, 25}, {2, 0}, Utc(2026, 10, 25, 2, 0), "02:00 +00:00"},
      {"Europe/London", {2027, 10, 31}, {1, 30}, Utc(2027, 10, 31, 0, 30), "01:30 +01:00"},
      // Half an hour back on Lord Howe Island at 02:00 of its summer time.
      {"Australia/Lord_Howe", {2027, 4, 4}, {1, 45}, Utc(2027, 4, 3, 14, 45), "01:45 +11:00"},
      {"Australia/Lord_Howe", {2027, 4, 4}, {2, 15}, Utc(2027, 4, 3, 15, 45), "02:15 +10:30"},
  };
  TFixedClock clock{QDateTime()};
  SetClock(&clock);
  for (const Case &c : cases) {
    const QTimeZone home(c.Zone);
    ASSERT_TRUE(home.isValid()) << c.Zone;
    for (const char *pcZone : {c.Zone, "UTC"}) {
      SCOPED_TRACE(std::string(c.Zone) + " on a PC in " + pcZone + ", " +
                   c.Date.toString(Qt::ISODate).toStdString() + " " +
                   c.Time.toString("HH:mm").toStdString());
      TPcZone pc(pcZone);
      clock.Set(c.Utc.addDays(-3).toLocalTime());
      SetHomeClock(ClockOfZone(home));
      ASSERT_EQ(PcZoneIsHome(), std::string(pcZone) != "UTC");
      const QDateTime moment = HomeDateTime(c.Date, c.Time);
      EXPECT_EQ(moment.toUTC().toString(Qt::ISODate).toStdString(),
                c.Utc.toString(Qt::ISODate).toStdString());
      const int offset = moment.offsetFromUtc();
      const QString shown = moment.toString("HH:mm ") + (offset < 0 ? "-" : "+") +
                            QTime(0, 0).addSecs(std::abs(offset)).toString("HH:mm");
      EXPECT_EQ(shown.toStdString(), c.Shown);
      EXPECT_EQ(moment.date(), c.Date);
    }
  }
  SetHomeClock({});
  SetClock(nullptr);
}

} // namespace
