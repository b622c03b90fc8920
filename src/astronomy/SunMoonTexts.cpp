#include "astronomy/SunMoonTexts.h"

#include "astronomy/AstroTexts.h"
#include "calendar/DateTexts.h"
#include "calendar/DaylightSaving.h"
#include "platform/HomeClock.h"

#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

// The pieces one after another in a string allocated once: these texts are made
// for every day of a printed year, and a chain of + makes a string per piece.
QString Joined(std::initializer_list<QStringView> Pieces) {
  qsizetype size = 0;
  for (const QStringView piece : Pieces)
    size += piece.size();
  QString text(size, Qt::Uninitialized);
  QChar *out = text.data();
  for (const QStringView piece : Pieces) {
    if (!piece.isEmpty())
      std::memcpy(out, piece.data(), static_cast<size_t>(piece.size()) * sizeof(QChar));
    out += piece.size();
  }
  return text;
}

// A clock time from the library, or "N/A" for an event that does not happen on
// that day (its hour 88), which a clock text would otherwise wrap into a time.
QString EventTimeText(int Hour, int Minute, bool Use24Hour) {
  if (Hour == LunarNoEventHour)
    return QStringLiteral("N/A");
  QString text;
  ClockTimeText(Hour, Minute, Use24Hour ? 1 : 0, text);
  return text;
}

QString RoundedAzimuthText(double Azimuth) {
  const long long degrees = static_cast<long long>(std::nearbyint(Azimuth));
  // Every sun text carries two of these, and a whole turn has only 361 of them:
  // each is made once per thread and shared after that.
  if (degrees < 0 || degrees > 360)
    return QString::number(degrees);
  thread_local std::array<QString, 361> kept;
  QString &text = kept[static_cast<size_t>(degrees)];
  if (text.isNull())
    text = QString::number(degrees);
  return text;
}

bool SunStaysUpOrDown(const TRiseSetResult &Result) {
  return Result.Status == 1 || Result.Status == 2;
}

// The day fraction of a library clock time; a missing rise counts as midnight
// and a missing set as the day's end, so a day of the midnight sun reads as
// daylight, not as the far side of an hour 88.
double EventFraction(int Hour, int Minute, double Missing) {
  if (Hour == LunarNoEventHour)
    return Missing;
  return (Hour + Minute / 60.0) / 24.0;
}

} // namespace

// ----------------------------------------------------------- season dates

TSeasonDate SeasonDate(const TAstroEntries &Lib, int Season, int DaylightType, int Jan1Weekday,
                       int Year, double Zone) {
  const TEquinoxResult r = Lib.FirstEquinox(Year, Season, Jan1Weekday, Zone, DaylightType);
  TSeasonDate date;
  date.Day = r.Day;
  date.Hour = r.Hour;
  date.Minute = r.Minute;
  date.Month = 3 * (Season + 1);
  date.Year = Year;
  const int start = CalMonthStartWeekday(date.Month, Year, Jan1Weekday);
  date.Weekday = ((start + date.Day - 1) % 7 + 7) % 7;
  return date;
}

TSeasonDate MarchEquinoxDate(const TAstroEntries &Lib, int DaylightType, int Jan1Weekday, int Year,
                             double Zone) {
  return SeasonDate(Lib, kMarchEquinox, DaylightType, Jan1Weekday, Year, Zone);
}

TSeasonDate JuneSolsticeDate(const TAstroEntries &Lib, int DaylightType, int Jan1Weekday, int Year,
                             double Zone) {
  return SeasonDate(Lib, kJuneSolstice, DaylightType, Jan1Weekday, Year, Zone);
}

TSeasonDate SeptemberEquinoxDate(const TAstroEntries &Lib, int DaylightType, int Jan1Weekday,
                                 int Year, double Zone) {
  return SeasonDate(Lib, kSeptemberEquinox, DaylightType, Jan1Weekday, Year, Zone);
}

TSeasonDate DecemberSolsticeDate(const TAstroEntries &Lib, int DaylightType, int Jan1Weekday,
                                 int Year, double Zone) {
  return SeasonDate(Lib, kDecemberSolstice, DaylightType, Jan1Weekday, Year, Zone);
}

// ----------------------------------------------------------- daylight saving

THomeDaylight HomeDaylightOfDate(const TAstroHome &Home, int Day, int Month, int Year,
                                 int &SpringChangeFlag, TCalendarMode Mode) {
  THomeDaylight dst;
  int hour = 12, day = Day, month = Month, year = Year;
  bool rolled = false;
  ApplyDaylightSavingHour(Home.DstStartDay, Home.DstEndDay, Home.DaylightType, hour, day, month,
                          year, rolled, Mode);
  if (hour == 12)
    return dst;
  dst.AtNoon = true;
  const int dayOfYear = CalDayOfYear(Day, Month, Year, Mode);
  dst.StartDay = dayOfYear == Home.DstStartDay;
  dst.EndDay = !dst.StartDay && dayOfYear == Home.DstEndDay;
  SpringChangeFlag =
      dst.StartDay && Home.Zone == 0 && Home.Latitude > 49 && Home.Latitude < 62 ? 1 : 0;
  return dst;
}

TRiseSetQuery HomeQuery(int Body, const TAstroHome &Home, int SpringChangeFlag, int Weekday,
                        int Day, int Month, int Year, const THomeDaylight &Dst) {
  TRiseSetQuery q;
  q.Body = Body;
  q.Weekday = Weekday;
  q.SpringChangeFlag = SpringChangeFlag;
  q.Day = Day;
  q.Month = Month;
  q.Year = Year;
  q.Latitude = Home.Latitude;
  q.Longitude = Home.Longitude;
  q.Zone = Home.Zone;
  q.DaylightType = Home.DaylightType;
  q.DstAtNoon = Dst.AtNoon;
  q.DstStartDay = Dst.StartDay;
  q.DstEndDay = Dst.EndDay;
  return q;
}

namespace {
// One event of a library answer: its instant and its reading on a clock.
struct TClockEvent {
  bool Happens = false;
  QDateTime Instant, Wall; // Wall: the clock's reading, as a UTC value
  double Azimuth = 0;      // the library's azimuth at a rise or a set
};
struct TClockKinds {
  TClockEvent Rise, Transit, Set;
};

TClockEvent ClockEvent(const QDate &date, int hour, int minute, qint64 standard,
                       const TUtcOffsetAt &offsetAt) {
  TClockEvent e;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
    return e;
  e.Happens = true;
  e.Instant = QDateTime(date, QTime(hour, minute), Qt::UTC).addSecs(-standard);
  e.Wall = e.Instant.addSecs(offsetAt(e.Instant));
  return e;
}

// The events of an answer by kind. The Moon's answer holds its first event in
// the rise slot and its second in the set slot, a set first for statuses 2 and
// 4; the azimuths stay with their events (D[0] at the rise, D[1] at the set).
TClockKinds KindsOf(const TRiseSetResult &r, int body, const QDate &date, qint64 standard,
                    const TUtcOffsetAt &offsetAt) {
  TClockKinds k;
  const bool setFirst = body != 1 && (r.Status == 2 || r.Status == 4);
  TClockEvent first = ClockEvent(date, r.RiseHour, r.RiseMinute, standard, offsetAt);
  TClockEvent second = ClockEvent(date, r.SetHour, r.SetMinute, standard, offsetAt);
  k.Rise = setFirst ? second : first;
  k.Set = setFirst ? first : second;
  k.Rise.Azimuth = r.D[0];
  k.Set.Azimuth = r.D[1];
  k.Transit = ClockEvent(date, r.TransitHour, r.TransitMinute, standard, offsetAt);
  return k;
}

void PutEvent(const TClockEvent &e, int &hour, int &minute, QDateTime &instant) {
  hour = e.Happens ? e.Wall.time().hour() : LunarNoEventHour;
  minute = e.Happens ? e.Wall.time().minute() : 0;
  instant = e.Happens ? e.Instant : QDateTime();
}
} // namespace

TClockDayEvents RiseAndSetOnClock(const TAstroEntries &Lib, const TRiseSetQuery &Standard,
                                  const TUtcOffsetAt &OffsetAt) {
  TClockDayEvents day;
  const QDate date(Standard.Year, Standard.Month, Standard.Day);
  TRiseSetQuery q = Standard;
  q.DstAtNoon = q.DstStartDay = q.DstEndDay = false;
  day.Asked = day.Shown = Lib.RiseAndSet(q);
  if (!date.isValid() || !OffsetAt)
    return day;
  const qint64 standard = std::llround(q.Zone * 3600);
  const QDateTime start = QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(-standard);
  const bool sunUpOrDown = q.Body == 1 && SunStaysUpOrDown(day.Shown);
  // The dates either side hold events of this date only while the clock runs
  // off its standard time at one of the day's ends.
  const bool neighbours =
      !sunUpOrDown && (OffsetAt(start) != standard || OffsetAt(start.addSecs(86400)) != standard);
  std::array<TClockKinds, 3> asked;
  int count = 0;
  const auto ask = [&](int days) {
    TRiseSetQuery other = q;
    const QDate d = date.addDays(days);
    other.Day = d.day();
    other.Month = d.month();
    other.Year = d.year();
    other.Weekday = ((q.Weekday + days) % 7 + 7) % 7;
    asked[count++] = KindsOf(Lib.RiseAndSet(other), q.Body, d, standard, OffsetAt);
  };
  if (neighbours)
    ask(-1);
  asked[count++] = KindsOf(day.Shown, q.Body, date, standard, OffsetAt);
  if (neighbours)
    ask(1);
  // The first of each kind that the clock shows on the date: the answers come in
  // date order.
  const auto onDate = [&](TClockEvent TClockKinds::*kind) {
    for (int n = 0; n < count; ++n) {
      const TClockEvent &e = asked[n].*kind;
      if (e.Happens && e.Wall.date() == date)
        return e;
    }
    return TClockEvent{};
  };
  const TClockEvent rise = onDate(&TClockKinds::Rise);
  const TClockEvent transit = onDate(&TClockKinds::Transit);
  const TClockEvent set = onDate(&TClockKinds::Set);

  TRiseSetResult &r = day.Shown;
  PutEvent(transit, r.TransitHour, r.TransitMinute, day.Instants[1]);
  if (sunUpOrDown) {
    // Up or down all day: the rise and set slots read the transit's time.
    PutEvent(transit, r.RiseHour, r.RiseMinute, day.Instants[0]);
    PutEvent(transit, r.SetHour, r.SetMinute, day.Instants[2]);
    return day;
  }
  if (q.Body != 1 && !rise.Happens && !set.Happens && r.Status == 1)
    return day; // the Moon above or below the horizon all day
  bool riseFirst = true;
  if (q.Body != 1) {
    // Without a rise or a set the transit keeps its place between the two.
    riseFirst = !set.Happens || (rise.Happens && rise.Instant < set.Instant);
    const TClockEvent &first = riseFirst ? rise : set;
    const bool transitFirst = transit.Happens && first.Happens && transit.Instant < first.Instant;
    r.Status = transitFirst ? (riseFirst ? 3 : 4) : (riseFirst ? 0 : 2);
  }
  PutEvent(riseFirst ? rise : set, r.RiseHour, r.RiseMinute, day.Instants[0]);
  PutEvent(riseFirst ? set : rise, r.SetHour, r.SetMinute, day.Instants[2]);
  r.D[0] = rise.Happens ? rise.Azimuth : 0.0;
  r.D[1] = set.Happens ? set.Azimuth : 0.0;
  return day;
}

namespace {
// Whether the events of a date are read from the home's clock at their instants
// rather than moved by the library's one hour: on the day the home's clock
// changes, whose hour the library does not know, and on every day the home's
// clock (the PC's while it keeps the home's zone) differs from the library's at
// the day's start, noon or end (Lord Howe Island's half hour of summer time,
// Morocco's Ramadan).
bool ReadFromHomeClock(const TAstroHome &Home, const QDate &date, bool dstAtNoon,
                       TCalendarMode Mode) {
  if (!date.isValid())
    return false;
  const int dayOfYear = CalDayOfYear(date.day(), date.month(), date.year(), Mode);
  const bool changeDay = Home.DaylightType == kDaylightApplyWindow && Home.DstStartDay != 0 &&
                         Home.DstEndDay != 0 &&
                         (dayOfYear == Home.DstStartDay || dayOfYear == Home.DstEndDay);
  if (changeDay)
    return true;
  if (!HomeClockIsSet())
    return false;
  // The library's clock is the zone line plus the window's hour; the home's own
  // clock may run otherwise over the day: another amount of summer time, or an
  // hour below the zone line for a season (Morocco's Ramadan), or a change that
  // no yearly window names.
  const qint64 standard = std::llround(Home.Zone * 3600);
  const qint64 library = standard + (dstAtNoon ? 3600 : 0);
  const QDateTime midnight = QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(-standard);
  for (const int hours : {0, 12, 24})
    if (HomeTimeOf(midnight.addSecs(hours * 3600)).offsetFromUtc() != library)
      return true;
  return false;
}
} // namespace

THomeRiseSet HomeRiseAndSetWithInstants(const TAstroEntries &Lib, int Body, const TAstroHome &Home,
                                        int &SpringChangeFlag, int Weekday, int Day, int Month,
                                        int Year, TCalendarMode Mode) {
  const THomeDaylight dst = HomeDaylightOfDate(Home, Day, Month, Year, SpringChangeFlag, Mode);
  const QDate date(Year, Month, Day);
  THomeRiseSet answer;
  if (!ReadFromHomeClock(Home, date, dst.AtNoon, Mode)) {
    // Outside a change day the library's clock keeps one offset all day.
    answer.Asked =
        Lib.RiseAndSet(HomeQuery(Body, Home, SpringChangeFlag, Weekday, Day, Month, Year, dst));
    answer.AskedZone = Home.Zone + (dst.AtNoon ? 1 : 0);
    answer.Shown = answer.Asked;
    const qint64 zone = std::llround(answer.AskedZone * 3600);
    const TRiseSetResult &r = answer.Shown;
    const std::array<std::pair<int, int>, 3> eventTimes = {
        {{r.RiseHour, r.RiseMinute}, {r.TransitHour, r.TransitMinute}, {r.SetHour, r.SetMinute}}};
    for (size_t n = 0; n < eventTimes.size(); ++n)
      if (date.isValid() && eventTimes[n].first >= 0 && eventTimes[n].first <= 23)
        answer.Instants[n] =
            QDateTime(date, QTime(eventTimes[n].first, eventTimes[n].second), Qt::UTC)
                .addSecs(-zone);
    return answer;
  }
  // The library's single summer-time flag cannot say which events come before
  // the change, nor at which hour the home's clock changes: the events are asked
  // for in standard time and each is shown on the home's clock at its instant,
  // on the date that clock shows then.
  const TRiseSetQuery standard =
      HomeQuery(Body, Home, 0, Weekday, Day, Month, Year, THomeDaylight{});
  const TClockDayEvents events = RiseAndSetOnClock(
      Lib, standard, [](const QDateTime &utc) { return HomeTimeOf(utc).offsetFromUtc(); });
  answer.Asked = events.Asked;
  answer.AskedZone = Home.Zone;
  answer.Shown = events.Shown;
  answer.Instants = events.Instants;
  answer.ReadOnHomeClock = true;
  return answer;
}

TRiseSetResult HomeRiseAndSet(const TAstroEntries &Lib, int Body, const TAstroHome &Home,
                              int &SpringChangeFlag, int Weekday, int Day, int Month, int Year,
                              TCalendarMode Mode) {
  return HomeRiseAndSetWithInstants(Lib, Body, Home, SpringChangeFlag, Weekday, Day, Month, Year,
                                    Mode)
      .Shown;
}

THomeClockMoment StandardMomentOnHomeClock(const TAstroHome &Home, int Hour, int Minute, int Day,
                                           int Month, int Year) {
  THomeClockMoment moment{Day, Month, Year, Hour, Minute};
  const QDate date(Year, Month, Day);
  int flag = 0;
  const bool dstAtNoon = HomeDaylightOfDate(Home, Day, Month, Year, flag).AtNoon;
  const QTime time(Hour, Minute);
  if (time.isValid() && ReadFromHomeClock(Home, date, dstAtNoon, kGregorianView)) {
    const qint64 standard = std::llround(Home.Zone * 3600);
    const QDateTime wall = HomeTimeOf(QDateTime(date, time, Qt::UTC).addSecs(-standard));
    moment = {wall.date().day(), wall.date().month(), wall.date().year(), wall.time().hour(),
              wall.time().minute()};
    return moment;
  }
  bool rolled = false;
  ApplyDaylightSavingHour(Home.DstStartDay, Home.DstEndDay, Home.DaylightType, moment.Hour,
                          moment.Day, moment.Month, moment.Year, rolled);
  return moment;
}

// ----------------------------------------------------------- the Sun

TSunTexts SunTextsFromResult(const TRiseSetResult &Result, int LayoutKind, bool Use24Hour,
                             bool CompactLeadingZero) {
  TSunTexts texts;
  texts.Raw = Result;
  texts.RiseAzimuthText = RoundedAzimuthText(Result.D[0]);
  texts.SetAzimuthText = RoundedAzimuthText(Result.D[1]);
  if (SunStaysUpOrDown(Result)) {
    if (LayoutKind == kSunTextCompact)
      texts.SunText = Result.Above ? QStringLiteral("Above") : QStringLiteral("Below");
    else
      texts.SunText = Result.Above ? QStringLiteral("Sun always above the horizon!")
                                   : QStringLiteral("Sun always below the horizon!");
    return texts;
  }
  const QString rise = EventTimeText(Result.RiseHour, Result.RiseMinute, Use24Hour);
  const QString transit = EventTimeText(Result.TransitHour, Result.TransitMinute, Use24Hour);
  const QString set = EventTimeText(Result.SetHour, Result.SetMinute, Use24Hour);
  const bool leadingZero = LayoutKind == kSunTextCompact && CompactLeadingZero && !Use24Hour &&
                           ((Result.TransitHour >= 1 && Result.TransitHour <= 9) ||
                            (Result.TransitHour >= 13 && Result.TransitHour <= 21));
  switch (LayoutKind) {
  case kSunTextFull:
    texts.SunText = Joined({u"Sunrise: ", rise, u", Transit: ", transit, u", Sunset: ", set});
    break;
  case kSunTextCompact:
    texts.SunText = Joined({rise, leadingZero ? u"  0" : u"  ", transit, u"  ", set});
    break;
  case kSunTextRiseSet:
    texts.SunText = Joined({u"Sunrise: ", rise, u", Sunset: ", set});
    break;
  default:
    texts.SunText = Joined(
        {u"Sunrise: ", rise, u", Transit: ", transit, u" ", Result.Text, u", Sunset: ", set});
    break;
  }
  texts.SunText.truncate(kShortTextCapacity);
  texts.Normal = Result.RiseHour != LunarNoEventHour && Result.TransitHour != LunarNoEventHour &&
                 Result.SetHour != LunarNoEventHour;
  return texts;
}

TSunTexts SunRiseSetText(const TAstroEntries &Lib, const TAstroHome &Home, int &SpringChangeFlag,
                         int Weekday, int Day, int Month, int Year, int LayoutKind, bool Use24Hour,
                         TCalendarMode Mode) {
  const THomeRiseSet day =
      HomeRiseAndSetWithInstants(Lib, 1, Home, SpringChangeFlag, Weekday, Day, Month, Year, Mode);
  TSunTexts texts = SunTextsFromResult(day.Shown, LayoutKind, Use24Hour, true);
  texts.Instants = day.Instants;
  return texts;
}

// ----------------------------------------------------------- the Moon

double MeridianAzimuth(double Latitude, double MoonDeclination) {
  return MoonDeclination > Latitude ? 0.0 : 180.0;
}

bool TransitOnMeridian(double MoonAzimuth, double Latitude, double MoonDeclination) {
  const double azimuth = std::nearbyint(MoonAzimuth);
  double apart = std::fmod(std::fabs(azimuth - MeridianAzimuth(Latitude, MoonDeclination)), 360.0);
  if (apart > 180.0)
    apart = 360.0 - apart;
  return apart <= 20.0;
}

TMoonTexts MoonTextsFromResult(const TRiseSetResult &Result, bool Use24Hour, bool TransitRejected) {
  TMoonTexts texts;
  texts.Raw = Result;
  texts.Status = Result.Status;
  if (Result.Status == 1) {
    if (Result.Above) {
      texts.Short = texts.Medium = QStringLiteral("* Constantly Above Horizon *");
      texts.Long = QStringLiteral("*** Moon Constantly Above The Horizon! ***");
    } else {
      texts.Short = texts.Medium = QStringLiteral("* Constantly Below Horizon *");
      texts.Long = QStringLiteral("*** Moon Constantly Below The Horizon! ***");
    }
    return texts;
  }

  // A rise, set or transit piece in the three forms: a label of each form, then
  // the time, or "N/A" (" N/A " in the short form) for an hour 88.
  struct Piece {
    QStringView ShortLabel, LongLabel, MediumLabel;
    QString Time;
    bool Missing = false;
    QStringView ShortTail() const { return Missing ? QStringView(u" N/A ") : QStringView(Time); }
    QStringView Tail() const { return Missing ? QStringView(u"N/A") : QStringView(Time); }
  };
  auto event = [&](bool isSet, int hour, int minute) {
    Piece piece;
    piece.ShortLabel = isSet ? u"S: " : u"R: ";
    piece.LongLabel = isSet ? u"Moonset: " : u"Moonrise: ";
    piece.MediumLabel = isSet ? u"Set: " : u"Rise: ";
    piece.Missing = hour == LunarNoEventHour;
    if (!piece.Missing)
      piece.Time = EventTimeText(hour, minute, Use24Hour);
    return piece;
  };

  const bool setFirst = Result.Status == 2 || Result.Status == 4;
  const Piece first = event(setFirst, Result.RiseHour, Result.RiseMinute);
  const Piece second = event(!setFirst, Result.SetHour, Result.SetMinute);

  const bool transitMissing = Result.TransitHour == LunarNoEventHour ||
                              (Result.Status == 2 && Result.SetHour == LunarNoEventHour) ||
                              TransitRejected;
  Piece transit;
  transit.ShortLabel = u"T: ";
  transit.LongLabel = transit.MediumLabel = u"Transit: ";
  transit.Missing = transitMissing;
  if (!transitMissing)
    transit.Time = EventTimeText(Result.TransitHour, Result.TransitMinute, Use24Hour);

  const Piece *order[3] = {&first, &transit, &second};
  QStringView secondSeparator = u", ";
  if (Result.Status == 2) {
    order[1] = &second;
    order[2] = &transit;
  } else if (Result.Status == 3 || Result.Status == 4) {
    if (TransitRejected) {
      order[1] = &second;
      order[2] = &transit;
      secondSeparator = u",  ";
    } else {
      order[0] = &transit;
      order[1] = &first;
      order[2] = &second;
    }
  }
  const Piece &a = *order[0], &b = *order[1], &c = *order[2];
  texts.Short = Joined({a.ShortLabel, a.ShortTail(), u"  ", b.ShortLabel, b.ShortTail(), u"  ",
                        c.ShortLabel, c.ShortTail()});
  texts.Long = Joined({a.LongLabel, a.Tail(), u", ", b.LongLabel, b.Tail(), secondSeparator,
                       c.LongLabel, c.Tail()});
  texts.Medium = Joined({a.MediumLabel, a.Tail(), u", ", b.MediumLabel, b.Tail(), secondSeparator,
                         c.MediumLabel, c.Tail()});
  texts.Normal = !transitMissing;
  return texts;
}

TMoonTexts MoonRiseSetText(const TAstroEntries &Lib, const TAstroHome &Home, int &SpringChangeFlag,
                           int Weekday, int Day, int Month, int Year, bool Use24Hour,
                           TCalendarMode Mode) {
  const THomeRiseSet events =
      HomeRiseAndSetWithInstants(Lib, 0, Home, SpringChangeFlag, Weekday, Day, Month, Year, Mode);
  const TRiseSetResult &r = events.Shown;
  bool rejected = false;
  if ((r.Status == 3 || r.Status == 4) && r.TransitHour == 0) {
    TNowTimesResult now;
    if (events.ReadOnHomeClock && events.Instants[1].isValid()) {
      // The Moon at the transit's own instant, in universal time.
      const QDateTime at = events.Instants[1];
      now = Lib.NowTimes(
          false, 3,
          Lib.GregToJul(at.date().month(), at.date().year(),
                        at.date().day() + at.time().msecsSinceStartOfDay() / 86400000.0),
          Home.Latitude, Home.Longitude, 0);
    } else {
      const double jd = Lib.GregToJul(Month, Year, Day + r.TransitMinute / 1440.0);
      // The clock's state at 00:xx of that date, not of today: a summer date
      // looked at in winter must not move the Moon by an hour.
      int hour = 0, day = Day, month = Month, year = Year;
      bool rolled = false;
      ApplyDaylightSavingHour(Home.DstStartDay, Home.DstEndDay, Home.DaylightType, hour, day, month,
                              year, rolled, Mode);
      now = Lib.NowTimes(hour != 0, 3, jd, Home.Latitude, Home.Longitude, Home.Zone);
    }
    rejected = !TransitOnMeridian(now.D[6], Home.Latitude, now.D[2] - 1.0);
  }
  return MoonTextsFromResult(r, Use24Hour, rejected);
}

// ----------------------------------------------------------- favourites

QString TwilightEndText(double Hours, bool Start, bool Use24Hour, bool &Valid, double &Fraction) {
  int hour = static_cast<int>(std::floor(Hours));
  int minute = static_cast<int>(std::nearbyint(std::fabs((Hours - hour) * 60.0)));
  if (minute == 60) {
    ++hour;
    minute = 0;
  }
  if ((Start && hour < 0) || (!Start && hour > 23) || !std::isfinite(Hours)) {
    Valid = false;
    return QStringLiteral("N/A");
  }
  Valid = true;
  Fraction = (hour + minute / 60.0) / 24.0;
  QString minuteText, text;
  TwoDigitText(minute, minuteText);
  if (Use24Hour) {
    TwoDigitText(hour, text);
    return text + QStringLiteral(":") + minuteText;
  }
  int shown = hour;
  QString suffix;
  AmPmSuffix(0, shown, suffix);
  return QString::number(shown) + QStringLiteral(":") + minuteText + suffix;
}

TLocationSunTexts LocationSunTimesOnClock(const TAstroEntries &Lib, int DaylightType,
                                          int TwilightKind, bool Use24Hour, double NowJD,
                                          int Weekday, int Day, int Month, int Year,
                                          double Latitude, double Longitude, double StandardZone,
                                          const TUtcOffsetAt &OffsetAt, int LayoutKind) {
  TRiseSetQuery q;
  q.Body = 1;
  q.Weekday = Weekday;
  q.Day = Day;
  q.Month = Month;
  q.Year = Year;
  q.Latitude = Latitude;
  q.Longitude = Longitude;
  q.Zone = StandardZone;
  q.DaylightType = DaylightType;
  const TClockDayEvents day = RiseAndSetOnClock(Lib, q, OffsetAt);
  const TRiseSetResult &r = day.Shown;

  TLocationSunTexts texts;
  texts.SunriseFraction = EventFraction(r.RiseHour, r.RiseMinute, 0.0);
  texts.SunsetFraction = EventFraction(r.SetHour, r.SetMinute, 1.0);

  QString unused;
  const double length =
      DayLengthText(r.Status, TwilightKind, Latitude, r.D[2], r.D[3], NowJD, unused).TwilightLength;
  if (length != 0) {
    const QDate date(Year, Month, Day);
    // An end of the twilight on the clock at its own instant, in hours from the
    // date's midnight on that clock (below 0 or from 24 on another date).
    const auto clockHours = [&](const QDateTime &event, double hours) {
      const QDateTime instant = event.addMSecs(qint64(std::llround(hours * 3600000.0)));
      const QDateTime wall = instant.addSecs(OffsetAt ? OffsetAt(instant) : 0);
      return date.daysTo(wall.date()) * 24.0 + wall.time().msecsSinceStartOfDay() / 3600000.0;
    };
    QString start = QStringLiteral("N/A"), end = QStringLiteral("N/A");
    if (r.RiseHour != LunarNoEventHour && day.Instants[0].isValid())
      start = TwilightEndText(clockHours(day.Instants[0], -length), true, Use24Hour,
                              texts.TwilightStartValid, texts.TwilightStartFraction);
    if (r.SetHour != LunarNoEventHour && day.Instants[2].isValid())
      end = TwilightEndText(clockHours(day.Instants[2], length), false, Use24Hour,
                            texts.TwilightEndValid, texts.TwilightEndFraction);
    texts.TwilightText = QStringLiteral("Twilight: ") + start + QStringLiteral(", ") + end;
  }

  const TSunTexts sun = SunTextsFromResult(r, LayoutKind, Use24Hour, false);
  texts.Normal = sun.Normal;
  texts.SunText = sun.SunText;
  texts.RiseAzimuthText = sun.RiseAzimuthText;
  texts.SetAzimuthText = sun.SetAzimuthText;
  return texts;
}

// ----------------------------------------------------------- Mini-View

int MiniViewWeekdayValue(int Day, int Month, int Year, TCalendarMode Mode) {
  const int start = CalMonthStartWeekday(Month, Year, CalJan1Weekday(Year, Mode), Mode);
  return (((start + 4) % 7 + Day - 1) % 7 + 7) % 7;
}

QString MiniViewSunText(const TRiseSetResult &Result, bool Use24Hour) {
  if (SunStaysUpOrDown(Result))
    return Result.Above ? QStringLiteral("Sun constantly above horizon!")
                        : QStringLiteral("Sun constantly below horizon!");
  return QStringLiteral("Rise: ") + EventTimeText(Result.RiseHour, Result.RiseMinute, Use24Hour) +
         QStringLiteral(", ") + QStringLiteral("Transit: ") +
         EventTimeText(Result.TransitHour, Result.TransitMinute, Use24Hour) +
         QStringLiteral(", Set: ") + EventTimeText(Result.SetHour, Result.SetMinute, Use24Hour);
}
