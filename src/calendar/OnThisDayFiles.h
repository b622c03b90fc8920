#pragma once

#include <QString>
#include <QStringList>

// The On This Day texts: the source "Data\OTHISDAY.TXT" (366 blocks of 10 lines in
// the day order of a leap year) and the day files split from it, one per day of a
// leap year, in twelve month folders under "On This Day" in the program folder:
//   On This Day\061 - 091 March\061MAR01.TXT
// Paths are given the program's way (program folder + Windows-style relative
// name) and resolved with ResolvePath.

// The day number N, 1..366, counted as in a leap year: the day of the year, plus
// one from 1 March of a common year on (so 60, 29 February, only in leap years).
// 0 for a date that does not exist.
int OnThisDayNumber(int day, int month, int year);

// The month folder of day number n ("001 - 031 January" .. "336 - 366 December")
// and its month code ("JAN" .. "DEC"); empty outside 1..366.
QString OnThisDayFolderName(int n);
QString OnThisDayMonthCode(int n);

// The day file's path relative to the program folder without ".TXT":
// "On This Day\<folder>\<NNN><MON><dd>". Empty for a date that does not exist.
QString OnThisDayRelativeBase(int day, int month, int year);

// The day file of day number n ("On This Day\<folder>\<NNN><MON><dd>"), the day
// of the month following from n; empty outside 1..366.
QString OnThisDayRelativeBaseOfNumber(int n);

// The lines of day n (1..366) taken from the source's lines: source lines
// 10n-9 .. 10n, a line the source does not have being empty. Empty outside 1..366.
QStringList OnThisDayDayLines(const QStringList &source, int n);

// Writes all 366 day files from the source, lines ended by CR LF: day n gets
// source lines 10n-9 .. 10n, a line the source does not have being empty (so
// without a source every file holds 10 empty lines). Creates the month folders
// first. A day file that is there already is written only when it is empty or
// holds the start of its text (a split cut short); any other is the user's and
// is kept. A file that cannot be written is skipped. Returns the number of day
// files that hold their text from the source.
// The files are written as one set (TBulkWriter) marked by
// OnThisDaySplitMarker: one sync for all of them, the marker last.
int SplitOnThisDay(const QString &programFolder);

// The split's marker file, and whether a split was begun and never finished
// (the program was ended during it): the start then splits again.
QString OnThisDaySplitMarker(const QString &programFolder);
bool OnThisDaySplitUnfinished(const QString &programFolder);

// The backup of a day file: the same path with ".BAK" instead of ".TXT".
QString OnThisDayBackupFile(const QString &fileBase);
QString OnThisDayDayFile(const QString &fileBase);

// Save: keeps the day's text as it was before the first Save since the last
// Restore in the backup (made only when there is none yet), then replaces the
// day file with lines, each ended by CR LF. The day file is replaced whole or not
// at all. False when the backup or the day file could not be written, with why
// in words for the user ("The disk is full") when why is given.
bool SaveOnThisDay(const QString &fileBase, const QStringList &lines, QString *why = nullptr);

enum class TOnThisDayRestore { Restored, NoBackup, Failed };
// Restore: the backup replaces the day file in one step and is read into lines.
// NoBackup (nothing changed) when the day has no backup; Failed when the
// backup could not be put in place or read.
TOnThisDayRestore RestoreOnThisDay(const QString &fileBase, QStringList &lines);
