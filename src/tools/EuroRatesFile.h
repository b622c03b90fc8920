#pragma once

#include "tools/EuroConv.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The stored euro reference rates (EURORATE2.INI) and the downloaded daily rates
// file they are copied from.

// The 34 codes copied from a download into EURORATE2.INI, in the file's order.
extern const std::array<const char *, 34> kEuroWriteList;

// The byte offset of the first occurrence of text in the file, or -1 when it does
// not occur, the file cannot be read, or the name or the text is empty. The file
// is searched in blocks of 32768 bytes that overlap by the text's length, so a
// match across two blocks is found; a zero byte ends a run and nothing matches
// across it. Not case-sensitive: both sides upper-cased (ASCII letters). Files
// past 2 GiB are searched only up to there.
qint32 FindTextInFile(const QString &fileName, const QByteArray &text, bool caseSensitive);

// The lines EURORATE2.INI is made of for a download file: "[EURORATES]", a
// "<code>:=<rate>" line for every written-list code found (the first occurrence;
// the rate copied up to the first character that is no digit or ".", which is
// kept unless it is a single quote), an empty line, "[DATES]" and
// "Date:=" + dateText (Windows-1252 when it holds the date, else UTF-8). An
// unreadable download gives the frame without rates.
QList<QByteArray> EuroRateLines(const QString &downloadFile, const QString &dateText);

// A rate a stored or downloaded file may hold: finite and between 0.0001 and
// 1000000 units per euro. Zero, negative, not-a-number and absurd values (1e38)
// are not rates.
bool IsPlausibleEuroRate(double unitsPerEuro);

// The rates of the read list as stored: units per euro, nothing where the key is
// missing or not a number, and the "Date:" text when there is one.
struct TStoredEuroRates {
  std::array<std::optional<double>, 20> PerEuro; // in kEuroReadList's order
  std::optional<QString> Date;
  // How many read-list rates are usable (plausible).
  int UsableCount() const;
};
TStoredEuroRates ReadEuroRatesFile(const QString &iniPath);

// Sets each table entry whose stored rate is usable to 1 / rate; a missing,
// non-numeric or implausible rate leaves its entry as it was.
void ApplyStoredEuroRates(const TStoredEuroRates &stored, TEuroRateTable &table);

// The largest download that can be a daily rates file.
constexpr qint64 kEuroRatesDownloadLimit = 1024 * 1024;

// Why the downloaded bytes are no reference-rates file, or "" when they are one:
// a whole XML document (no document type declaration, so no entities) whose root
// is the rates envelope "gesmes:Envelope" and which holds a "Cube" element with a
// "time" attribute that is a date (yyyy-mm-dd).
QString EuroRatesDownloadProblem(const QByteArray &bytes);

// Replaces EURORATE2.INI (Windows-1252 text, CR LF; whole UTF-8 behind the mark
// when the date needs a character Windows-1252 lacks) from a download file, through
// the whole-file write, only when the download is a reference-rates file whose
// plausible rates cover at least half of the read list. The lines follow the
// written list's order; a code the download lacks, or gives no plausible rate
// for, keeps its line of the old file (so nothing falls back to the shipped
// rates at the next start) and is left out when the old file has none either.
// True when the file was replaced; otherwise the old file is untouched and *why
// (when given) says why in a few words for the user.
bool WriteEuroRatesFile(const QString &downloadFile, const QString &iniPath,
                        const QString &dateText, QString *why = nullptr);
