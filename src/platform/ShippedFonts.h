#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The fonts shipped in the Windows folder's FONTS folder, made the program's own so
// that text looks and measures the same on every machine, whatever fonts it has.

// Registers every font file (.ttf, .otf, .fon) in `fontsFolder` with the
// application's font database, each file once per process, and maps each family
// that the folder's substitutions.txt names to its shipped stand-in. Needs a
// QGuiApplication; a missing folder or table registers nothing.
void RegisterShippedFonts(const QString &fontsFolder);

// The font family substitutions of a substitutions.txt: lines "Family=Stand-in
// family", blank lines and lines starting with '#' ignored. Malformed lines are
// skipped.
QList<QPair<QString, QString>> ReadFontSubstitutions(const QString &file);
// The same from the file's bytes; a file larger than kFontSubstitutionsMaxSize is
// no table and gives none.
inline constexpr qsizetype kFontSubstitutionsMaxSize = 64 * 1024;
QList<QPair<QString, QString>> ParseFontSubstitutions(const QByteArray &bytes);
