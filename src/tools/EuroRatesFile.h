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
// "Date:=" + dateText. An unreadable download gives the frame without rates.
QList<QByteArray> EuroRateLines(const QString &downloadFile, const QString &dateText);

// The rates of the read list as stored: units per euro, nothing where the key is
// missing or not a number, and the "Date:" text when there is one.
struct TStoredEuroRates {
  std::array<std::optional<double>, 20> PerEuro; // in kEuroReadList's order
  std::optional<QString> Date;
  // How many read-list rates are usable (finite and above zero).
  int UsableCount() const;
};
TStoredEuroRates ReadEuroRatesFile(const QString &iniPath);

// Sets each table entry whose stored rate is usable to 1 / rate; a missing,
// non-numeric or non-positive rate leaves its entry as it was.
void ApplyStoredEuroRates(const TStoredEuroRates &stored, TEuroRateTable &table);

// Writes EURORATE2.INI (Windows-1252 text, CR LF) from a download file, through a
// temporary file beside it that replaces the old one only when it holds at least
// one usable read-list rate: a download that is no rates file (an error page)
// changes nothing. True when the file was replaced.
bool WriteEuroRatesFile(const QString &downloadFile, const QString &iniPath,
                        const QString &dateText);
