#pragma once

// The diary: one short text per calendar day from 1 January 2000 to 31 December
// 2150, kept in three stores that differ by year, and the text files behind them:
//   - "DATA\DIARY.TXT": 2000 to 2009, 366 groups of ten lines, group g holding slot
//     g of the years 2000..2009 in that order;
//   - "DATA\DIARY_2010.TXT": 2010, 366 lines;
//   - "DATA\DIARIES\DIARY_<year>.TXT": one year each from 2011 on, 366 lines, made
//     when the first entry of its year is saved.
// A slot is the real day of the year (1 for 1 January); every year has 366 slots,
// and in a 365-day year slot 366 is no day of that year. Files are Windows-1252
// with CR LF; readers take CR LF or LF.

#include <QByteArray>
#include <QString>

#include <array>

// The text of one day: at most 255 characters and no line break. Empty is no entry.
using DiaryEntry = QString;
inline constexpr int kDiaryEntryLength = 255;

// A year by slot: slot n at index n - 1.
inline constexpr int kDiarySlots = 366;
using DiaryYear = std::array<DiaryEntry, kDiarySlots>;

inline constexpr int kLegacyDiaryFirstYear = 2000;
inline constexpr int kLegacyDiaryLastYear = 2009;
inline constexpr int kLegacyDiaryYears = 10;
// 366 slots and the seven mirror slots after a 366-day year's last day.
inline constexpr int kLegacyDiaryEntries = 373;
inline constexpr int kLegacyDiaryLines = kDiarySlots * kLegacyDiaryYears; // 3660

// The diary years that the views and the printed diaries offer: the last is the
// date pickers' last year. From kDiaryYearFilesFrom on each year has a file of its
// own.
inline constexpr int kDiaryFirstYear = 2000;
inline constexpr int kDiaryLastYear = 2150;
inline constexpr int kDiaryYearFilesFrom = 2011;
inline constexpr bool IsDiaryYear(int year) {
  return year >= kDiaryFirstYear && year <= kDiaryLastYear;
}
// Said wherever the diary is not offered for a year.
inline constexpr const char *kDiaryYearsText = "The diary covers the years 2000 to 2150.";

// File names relative to the program folder, the program's way.
inline constexpr const char *kLegacyDiaryFile = "DATA\\DIARY.TXT";
inline constexpr const char *kDiary2010File = "DATA\\DIARY_2010.TXT";
inline constexpr const char *kDiaryYearFolder = "DATA\\DIARIES\\";
// "DATA\DIARIES\DIARY_2011.TXT" for 2011.
QString DiaryYearFileName(int year);

// The number of days of a diary year by the Gregorian rule (365 or 366).
int DiaryYearLength(int year);

// Slot `slot` of a year; empty for a slot outside 1..366.
inline DiaryEntry DiaryDayText(const DiaryYear &days, int slot) {
  return slot >= 1 && slot <= kDiarySlots ? days[static_cast<std::size_t>(slot - 1)] : DiaryEntry();
}

// What a text becomes when it is stored as an entry: every line break (CR LF, a
// lone CR or LF, or the editor's paragraph and line separators) turns into one
// blank, since an entry is one line of its file and a break would shift every
// later day; then the text is cut to its first 255 characters.
DiaryEntry MakeDiaryEntry(const QString &text);

// Reads a year file's bytes: line n becomes slot n, cut to 255 characters; lines
// missing at the end are empty entries, lines past 366 are ignored.
DiaryYear ParseDiaryYear(const QByteArray &bytes);
// The 366 lines of a year file, each as MakeDiaryEntry gives it, ending in CR LF.
QByteArray FormatDiaryYear(const DiaryYear &days);

// Writes a diary file (path Windows-style, resolved here) through the whole-file
// write, making its folder first when it is missing; the old file stays whole when
// anything fails. False when the file could not be written. A file that already
// holds exactly these bytes, or a missing one whose content would be only empty
// entries (it reads the same), is left as it is: a save of one day writes only
// the files that change, so a disk with little room left takes the day's text.
bool WriteDiaryFile(const QString &path, const QByteArray &bytes);
// The file and the reason of the last diary file of this thread that could not be
// written, for the user ("... could not be saved: The disk is full."); empty when
// none failed since ClearDiaryWriteFailure.
QString DiaryWriteFailure();
void ClearDiaryWriteFailure();

// The years 2000 to 2009 as ten columns of 373 entries. In the column of year y of
// length L, entries 1..L are the days of y and entries L+1..L+7 are mirror slots:
// entry L+k holds a copy of slot k of year y+1, so that a week running past 31
// December reads as seven entries of one column. 2009's mirror slots stay empty
// (2010 lives in a store of its own).
class TLegacyDiaryTable {
public:
  // The entry of column `year` (2000..2009), `entry` 1..373; empty outside them.
  DiaryEntry At(int year, int entry) const;
  // Slots 1..366 of column `year`; all empty for a year the table does not hold.
  DiaryYear Year(int year) const;
  // Empties all 3730 entries.
  void Clear();

  // Reads the lines of "DATA\DIARY.TXT" into entries 1..366 of every column; lines
  // past 3660 are ignored and missing ones leave their entries empty. The mirror
  // slots are not filled here (FillMirrorSlots).
  void Read(const QByteArray &bytes);
  // The 3660 lines of "DATA\DIARY.TXT": for slot 1..366, the entries of 2000..2009.
  // The line of slot 366 of a 365-day year is its first mirror slot (the next 1
  // January); the one of 2009 is always empty.
  QByteArray Format() const;
  // Every column of 2000..2008 takes slots 1..7 of the next column into its mirror
  // slots; the mirror slots of 2009 are emptied.
  void FillMirrorSlots();

  // The one way the diary page changes the table (year 2000..2009, entry 1..L+7):
  // the text as MakeDiaryEntry gives it goes into the entry, and into the other
  // copy of the same day: a slot 1..7 also into the previous column's mirror slot,
  // a mirror slot also into the next column's slot. 2009's mirror slots are days of
  // 2010, which this table does not hold: storing there, or outside the table, does
  // nothing.
  void StoreLegacyEntry(int year, int entry, const QString &text);

private:
  DiaryEntry *Find(int year, int entry);
  std::array<std::array<DiaryEntry, kLegacyDiaryEntries>, kLegacyDiaryYears> Columns;
};

// Three consecutive year files held at once: P-1, P and P+1.
struct TDiaryWindow {
  DiaryYear Previous, Current, Next;
};

// Which year a day of a Monday-to-Sunday week falls in, relative to the picked year
// (-1 the previous, 0 the picked, +1 the next), and its slot in that year.
struct TDiaryWeekDay {
  int YearOffset = 0;
  int Slot = 1;
  bool operator==(const TDiaryWeekDay &) const = default;
};
using TDiaryWeek = std::array<TDiaryWeekDay, 7>;

// The seven days Monday..Sunday of the week that holds slot `slot` of `year`, whose
// weekday offset is `weekday` (0 Monday .. 6 Sunday). The week's Monday is slot
// slot - weekday; days before slot 1 are the last slots of the previous year, days
// after the year's last day the first slots of the next. Out-of-range input is
// brought into range (slot 1..366, weekday 0..6).
TDiaryWeek DiaryWeek(int year, int slot, int weekday);

// The entry of a week's day in the three loaded years; nullptr for a slot outside
// 1..366.
DiaryEntry *DiaryWindowEntry(TDiaryWindow &window, const TDiaryWeekDay &day);

// Whether a day of the week of picked year `year` lies in the diary years: the
// days of 2151 in the last week of 2150 do not, nor the days of 1999 in the first
// week of 2000.
inline bool IsDiaryDay(int year, const TDiaryWeekDay &day) {
  return IsDiaryYear(year + day.YearOffset);
}

// Where the day view and the diary page find a day of a week of 2000..2010 shown
// for picked year `year`: the LegacyDiaryTable (column and entry, the mirror slots
// of the picked year's column for the first days of the next year), the 2010 store
// (slot), or no store at all (the days before 2000 and the days after 2009 in a
// week of 2009 or 2010), which the views show empty and read-only.
enum class TDiaryStoreKind { None, Legacy, Year2010 };
struct TDiaryPlace {
  TDiaryStoreKind Store = TDiaryStoreKind::None;
  int Year = 0;  // the column (Legacy) or 2010
  int Entry = 0; // the column's entry (Legacy) or the slot (Year2010)
  bool operator==(const TDiaryPlace &) const = default;
};
TDiaryPlace LegacyWeekPlace(int year, const TDiaryWeekDay &day);
