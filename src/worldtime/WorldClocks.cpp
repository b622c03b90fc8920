// The favourites' clocks on the Clocks, Location and Sundial pages: time, date,
// zone and difference from home, and the offset each analog face runs with.
#include "app/PagesF.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"
#include "worldtime/AnalogClock.h"
#include "worldtime/WorldClockControls.h"
#include "worldtime/WorldClocksLogic.h"

#include <QLabel>

namespace {
// A favourite may have no control on some page, so a null label is skipped.
void SetText(QLabel *label, const QString &text) {
  if (label)
    label->setText(text);
}
} // namespace

void TForm1::UpdateWorldClocks() {
  // The rows are computed from the UTC reading, so each favourite's zone applies to UTC; the home
  // reading only measures each face's offset.
  const QDateTime now = HomeNow();
  const QDateTime utc = now.toUTC();
  TWorldClocksRun run;
  run.Pc = {now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
            now.time().minute()};
  const TPcClockReading atUtc{utc.date().year(), utc.date().month(), utc.date().day(),
                              utc.time().hour(), utc.time().minute()};
  run.Rows = WorldClockRowsAt(atUtc, run.Pc, FavouriteTable, HomeFavouriteIndex,
                              Settings().Use24HourClock());

  for (int n = 1; n <= FavouriteCount; ++n) {
    const TWorldClockRow &row = run.Rows[n - 1];
    const TFavouriteControls c = FavouriteControls(*this, n);
    SetText(c.ClocksDate, row.ClocksDateText);
    SetText(c.ClocksTime, row.Clock.TimeText);
    if (c.Face) {
      // The face takes its lead over the home clock in whole hours and minutes, 0 h 0 min to 23 h
      // 59 min, wrapping past midnight.
      c.Face->SetDifHour(row.Clock.Offset.Hours);
      c.Face->SetDifMinute(row.Clock.Offset.Minutes);
    }
    SetText(c.DateTime, row.DateAndTimeText);
    SetText(c.SundialTime, row.DateAndTimeText);
    // Each favourite's highlight result is kept in the run as its part of the day, for
    // ShowCompareClocks.
    run.DayParts[n - 1] =
        static_cast<TDayPart>(HighlightLocation(n, row.Clock.Hours, row.Clock.Minutes));
  }
  // Zone and difference texts are written in a second pass, after all the times, dates, faces and
  // highlights have been set.
  for (int n = 1; n <= FavouriteCount; ++n) {
    const TWorldClockRow &row = run.Rows[n - 1];
    const TFavouriteControls c = FavouriteControls(*this, n);
    SetText(c.ClocksZone, row.ZoneText);
    SetText(c.SundialZone, row.ZoneText);
    SetText(c.Difference, row.DifferenceText);
  }
  ShowCompareClocks(run);
}
