#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

// The diagnostics report "DIAGNOSTICS\DIAGNOSE.TXT": the machine's facts, the
// settings and location files copied in full, the program's folders listed, and
// the error log, as a user sends it with a question for support.

// A mounted drive of the report: its root and sizes in bytes; a negative total
// means its space could not be read (the line shows 0 and 0).
struct TReportDrive {
  QString Root;
  qint64 Free = 0, Total = 0;
};

// The machine's facts the report writes, read by the window from this system. A
// fact this system does not have is left as its empty form.
struct TDiagnosticFacts {
  QString SystemName;    // the system's name and version
  QString TotalMemoryMB; // total memory in MB as text
  QString WindowsFolder, TempFolder;
  std::vector<TReportDrive> Drives;
  QString BrowserVersion; // "" for none
  bool Mouse = false, SoundCard = false;
  QString DefaultPrinter;
  int BitsPerPixel = 0, ScreenWidth = 0, ScreenHeight = 0;
  QString LanguageName, DateSeparator, ShortDateFormat, LongDateFormat, TimeSeparator,
      ShortTimeFormat, LongTimeFormat, CurrencyString, ThousandSeparator, DecimalSeparator;
};

// The free bytes available to the user and the total bytes of the file system
// that holds Root; false, with both set to -1, when it cannot be read.
bool DriveSpace(const QString &Root, qint64 &Free, qint64 &Total);

// Counts the files under Pattern's folder that match its last part (wildcards *
// and ?, ignoring case), files before sub-folders, sub-folders whose names begin
// with "." left out. Count grows by one per match; LastPath ends as the last
// match found. Windows-style patterns are allowed. Symbolic links to folders are
// not followed, so a loop of links cannot make it run for ever.
void CountFilesRecursive(const QString &Pattern, int &Count, QString &LastPath);

// One line of a folder listing: "dd/mm/yyyy hh:mm", the name right-aligned in 40
// characters (longer names in full), " - " and the size in bytes.
QString FolderListingLine(const QDateTime &LastWrite, const QString &Name, qint64 Size);

// The report's bytes (Windows-1252, CR LF). Base: the folder of the settings
// blocks and the error log; Registered: the folder part of "Path", which the
// folder listings list; PathValue: "Path" as read ("" when missing). All folders
// end in a separator.
QByteArray DiagnosticsReportText(const TDiagnosticFacts &Facts, const QString &Base,
                                 const QString &Registered, const QString &PathValue);

// The report's full path under Base: "<Base>Diagnostics/DIAGNOSE.TXT", matched
// ignoring case.
QString DiagnosticsReportPath(const QString &Base);
