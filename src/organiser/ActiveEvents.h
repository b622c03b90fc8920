#pragma once

// The active events of one year: what the events reader makes of the stored events
// for the year the day view shows, with the dates of the computed events (Easter
// and the feasts counted from it, the seasons, Advent, Chinese New Year, Passover).

#include "calendar/CalendarArithmetic.h"
#include "calendar/FormatDateTime.h"
#include "organiser/EventScheme.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <vector>

inline constexpr int kMaxActiveEvents = 50;
inline constexpr int kEventCategoryCount = 20;
// Codes of the computed events (field 1 of an entry whose field 7 is "True").
inline constexpr int kFirstEventCode = 33;
inline constexpr int kLastEventCode = 54;

// One active event of the shown year.
// - A real event: its name, the locale's short day name, the day in two digits, the
//   locale's short month name, day 1..31 and month 1..12.
// - An empty slot (no event): empty texts, day 31, month 12.
// - A one-off event of another year (placeholder): its name, "N/A", ">>", its year
//   as month text, day 32, month 12, so that it sorts after every real date.
struct TActiveEventRecord {
  QString Name;
  QString WeekdayText;
  QString DayText;
  QString MonthText;
  int Day = 31;
  int Month = 12;
  int Category = 0;
  friend bool operator==(const TActiveEventRecord &, const TActiveEventRecord &) = default;
};

// A record that stands for a date of the shown year (neither an empty slot nor a
// placeholder).
bool IsRealEvent(const TActiveEventRecord &record);
bool IsPlaceholder(const TActiveEventRecord &record);

// Records 1..50 (0 is scratch space for the date sort). ActiveCount counts every
// entry whose field 6 is "True", InactiveCount all others; only the first 50 active
// entries have records.
struct TActiveEventTable {
  std::array<TActiveEventRecord, kMaxActiveEvents + 1> Records;
  int ActiveCount = 0;
  int InactiveCount = 0;
};

// A date the events reader computed; Valid false where there is none (a season
// the astronomy library did not give, a Chinese New Year or Passover out of reach).
struct TEventDate {
  int Day = 0;
  int Month = 0;
  int Weekday = 0; // 0 Monday .. 6 Sunday
  int Hour = 0;    // seasons only
  int Minute = 0;  // seasons only
  bool Valid = false;
};

// The four seasons of a year: 0 March equinox, 1 June solstice, 2 September
// equinox, 3 December solstice, local date and clock time of the home.
using TSeasonDates = std::array<TEventDate, 4>;

// Everything the reader works out once per year, whether an entry needs it or not.
struct TEventYearDates {
  int Year = 0;
  TCalendarMode Mode;
  int Jan1Weekday = 0;
  int DaysInYear = 365;
  bool Leap = false;
  // Codes 33..54 by code - 33 (seasons, Advent, Chinese New Year and Passover
  // included).
  std::array<TEventDate, kLastEventCode - kFirstEventCode + 1> Codes;
  // The animal of Chinese New Year ("Rat" .. "Pig"), empty without a date.
  QString ChineseAnimal;
};

// Chinese New Year (with its animal) and Passover of Year. Their computations are
// long, so each year's result is kept for the next reading.
void ChineseNewYearAndPassover(int Year, TEventDate &newYear, QString &animal,
                               TEventDate &passover);

// The dates of every computed code for Year under Mode, with the season dates given
// (the astronomy library supplies them).
TEventYearDates ComputeEventYearDates(int Year, const TSeasonDates &seasons,
                                      TCalendarMode Mode = kGregorianView);

// What the computed events of a year depend on: the year, the calendar, and the
// home's zone and daylight-saving type (the seasons are given in home time).
struct TEventYearKey {
  int Year = 0;
  TCalendarMode Mode;
  double Zone = 0;
  int DaylightType = 0;
  // The home's daylight-saving rule (start, then end), which moves the seasons'
  // clock times.
  std::array<int, 6> DaylightRule{};
  // The clock the home runs by, which gives the seasons' clock times: the home's
  // zone, "PC" while that is the PC's, empty for the home's own rule.
  QByteArray Clock{};
};

// The computed events of the last few years asked for, each kept until what it
// depends on changes: a date change within a year finds its dates here instead
// of working out the seasons (milliseconds each) again.
class TEventYearCache {
public:
  // The dates under key; Seasons is called, and the dates computed, only when the
  // key is not kept.
  const TEventYearDates &Get(const TEventYearKey &key,
                             const std::function<TSeasonDates()> &Seasons);
  void Clear() { Entries.clear(); }
  // How often Get had to compute.
  int Computations() const { return ComputationCount; }

private:
  struct TEntry {
    TEventYearKey Key;
    TEventYearDates Dates;
  };
  static constexpr std::size_t kKept = 4; // the shown year and its neighbours
  std::vector<TEntry> Entries;            // the most recent first
  int ComputationCount = 0;
};

// The 1st, 2nd, 3rd, 4th and last occurrence of Weekday (0 Monday) in Month of Year,
// as days of the month and as days of the year; Jan1Weekday is the weekday of
// 1 January.
void EventWeekdayOccurrences(int Jan1Weekday, int Weekday, int Month, int Year,
                             std::array<int, 5> &Days, std::array<int, 5> &DaysOfYear,
                             TCalendarMode Mode = kGregorianView);

// A row of the Event Editor page's list of the year's active events: name + ": " +
// weekday text + " " + day text + " " + month text + ", " + year, and the category
// whose picture it shows.
struct TEventListItem {
  QString Text;
  int Category = 0;
  friend bool operator==(const TEventListItem &, const TEventListItem &) = default;
};

// A row of the Event Editor page's check list of all stored events.
struct TEditorListItem {
  QString Name;
  bool Computed = false; // drawn in red
  bool Ticked = false;   // the event is active
};

// The list row of a record of the shown year.
QString EventListText(const TActiveEventRecord &record, int year);

struct TEventsReading {
  QVector<TEventListItem> ListItems;    // the active events of the year, table order
  QVector<TEditorListItem> EditorItems; // every stored event, table order
};

// Builds the active events of dates.Year from the stored events. The names of the
// active computed events of codes 47 to 53 are replaced in the table by their built
// names (the seasons by the hemisphere of HomeLatitude, south negative). Records
// after the last active one become empty slots (keeping their category). Where an
// active entry has no date in the year (an impossible fixed date such as 29 February
// of a common year or 31 April, a month that is not 1..12, an unknown code or
// occurrence, a field 7 that is neither "True" nor "False", a computed date that
// could not be had), its record is an empty slot and it has no list row.
TEventsReading BuildActiveEvents(TEventTable &table, const TEventYearDates &dates,
                                 double HomeLatitude, TActiveEventTable &active,
                                 const TFormatSettings &Settings = ProgramFormatSettings());

// The conversion of scheme versions "3.00" and "6.00": the two US daylight-saving
// entries get the rules of 2007 on (second Sunday of March, first Sunday of
// November).
bool SchemeVersionNeedsConversion(const QString &version);
void ConvertUsDaylightEntries(TEventTable &table);

// The rule text of a computed code for the Event Editor page; empty for a code
// without one.
QString EventCodeRuleText(int code);
