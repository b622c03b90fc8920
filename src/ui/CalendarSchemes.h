#pragma once

// The calendar's look as the user keeps it: one typeface and size for the three
// month grids and four colours for the day view's top and bottom bands. Up to ten
// looks are kept as schemes in a ring, beside the one in use and a marker of the
// slot the next save fills (QZ600.INI [Fonts] and [Colours], slots 1..12).

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

// Colours are 24-bit RGB values with red in the low byte, as the settings file
// stores them.
struct CalendarFontScheme {
  QString FontName; // at most 255 characters
  int FontSize = 0; // 9..15 from the size control; 0 marks an empty slot
  int TopText = 0, TopBack = 0, BottomText = 0, BottomBack = 0;
  bool operator==(const CalendarFontScheme &) const = default;
};

inline constexpr int kSavedSchemes = 10;  // slots 1..10, filled as a ring
inline constexpr int kCurrentScheme = 11; // the scheme in use
inline constexpr int kSchemeMarker = 12;  // "CurrentPosition", size = the next slot
inline constexpr int kSchemeNameLength = 255;

// The font families for a plain list of names: each family once, without the
// foundry that the font database adds where two foundries share a name
// ("Nimbus Sans [URW ]" is "Nimbus Sans"), sorted.
QStringList PlainFontFamilies();
QStringList PlainFontFamilies(const QStringList &families);

// A stored colour value and the colour it names, both ways.
QColor SchemeColour(int value);
int SchemeColourValue(const QColor &colour);

// Slots 1..12; index 0 is not used.
using TCalendarSchemeTable = std::array<CalendarFontScheme, 13>;

// The entry of a scheme in the scheme list: name, " (", size, ")".
QString SchemeListEntry(const CalendarFontScheme &scheme);

// A slot number read from the settings file held to the ring: anything outside
// 1..10 starts the ring again at 1.
int ValidSchemeSlot(int slot);

// Keeps Scheme in slot NextSchemeSlot and as the current scheme, moves
// NextSchemeSlot on round the ring and sets the marker slot (its colours 0).
// Returns the slot filled.
int StoreScheme(TCalendarSchemeTable &table, int &nextSchemeSlot, const CalendarFontScheme &scheme);

// Makes saved slot `slot` (1..10) the current scheme and sets the marker slot with
// the loaded colours. Returns the loaded scheme.
const CalendarFontScheme &LoadScheme(TCalendarSchemeTable &table, int nextSchemeSlot, int slot);

// Where the grid lines and day highlights stand for a calendar font size: the
// tops of the Calendar grid's heading line (Bevel8) and week-number line
// (Bevel7) and of the Mini-View grid's heading line (Bevel2), the heights of the
// Calendar grid's highlights (Shape9, Shape10) and the Mini-View's (Shape44,
// Shape46), and LargeCalendarFont, the pixels the highlights move down.
struct TCalendarFontLayout {
  int Bevel8Top, Bevel7Top, Bevel2Top;
  int CalendarHighlightHeight, MiniViewHighlightHeight;
  int LargeCalendarFont;
  bool operator==(const TCalendarFontLayout &) const = default;
};
TCalendarFontLayout CalendarFontLayout(int size);
