#pragma once

// The fixed tables and small computations of the main window's creation, kept
// apart from the window so that tests can check them directly.

#include "platform/ShippedFonts.h"

#include <QByteArray>
#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

namespace Creation {

// The nine globe layer files in the order they are checked and added.
inline constexpr std::array<const char *, 9> kGlobeLayerFiles = {
    "Data\\TGWorld_Green.lyr",     "Data\\TGStates_Green.lyr",   "Data\\TGCities_80G.lyr",
    "Data\\Statecap_Black_72.lyr", "Data\\Other_Capitals76.lyr", "Data\\Other_Cities64.lyr",
    "Data\\Australasia5.lyr",      "Data\\Can_Caps3.lyr",        "Data\\Mx_Caps4.lyr"};

// The event categories 0..19, whose pictures are "Backgrounds\NN - <name>.bmp".
inline constexpr std::array<const char *, 20> kCategoryNames = {
    "Anniversary",    "Astronomy", "Birthday", "Calculated", "Cinema",      "Coffee", "Concert",
    "Date",           "Day Out",   "Doctors",  "Drinks",     "Fixed Event", "Meal",   "Meeting",
    "Public Holiday", "Religious", "Sports",   "Travel",     "Vacation",    "Wedding"};
QString CategoryPictureFile(int category);

// The four moon pictures loaded into the first four moon work pictures.
inline constexpr std::array<const char *, 4> kMoonPictureFiles = {
    "Moons\\Leftmoon.bmp", "Moons\\Rightmoon.bmp", "Moons\\Dark_Blue_Moon.bmp",
    "Moons\\Dark_Blue_Moon_Dark.bmp"};

// The settings files, news files and sounds checked before the preferences are
// read, in order.
inline constexpr std::array<const char *, 19> kRequiredFiles = {
    "QZ600.INI",        "QZ2002.INI",         "QZ2003.INI",        "QZ2004.INI",
    "QZ2005.INI",       "QZ2006.INI",         "QZ2003UP.INI",      "Data\\SCHEMES.INI",
    "CONTRAST.INI",     "QZCLOCK.INI",        "news2008.ini",      "OLDNEWS8.INI",
    "TIMEMEMO.INI",     "TIMESERVER.TXT",     "Sounds\\CHIME.WAV", "Sounds\\CUCKOO.WAV",
    "Sounds\\DRUM.WAV", "Sounds\\NOTIFY.WAV", "Sounds\\SNAP.WAV"};

// The two fonts checked in the Windows folder, in order.
inline constexpr std::array<const char *, 2> kRequiredFonts = {"QZ5FONT.fon", "BROADWAY.TTF"};

// The warning shown when the program folder could not be given every file: the
// files (at most ten by name, then how many more) and that the program goes on.
QString UnwrittenFilesMessage(const QStringList &files);

// The 22 colour names of the clock-face and report colour lists.
inline constexpr std::array<const char *, 22> kColourNames = {
    "Black",    "Maroon",   "Green",     "Olive",  "Navy", "Purple",   "Teal",  "Gray",
    "Silver",   "Red",      "Lime",      "Yellow", "Blue", "Fuchsia",  "White", "L. Blue",
    "L. Green", "D. Green", "Hot Light", "Orange", "Plum", "Pale Blue"};

// Today's On This Day file stem: the month's folder, the day of the year in a
// leap year's numbering as three digits, the month's three-letter abbreviation and
// the day of the month as two digits ("061 - 091 March\062MAR02" for 2 March of a
// common year). Empty for an impossible date.
QString OnThisDayStem(int year, int month, int day);

// The window's top-left corner when it is centred on a screen at creation:
// left (width - 536) div 2, top (height + taskbarOffset - 480) div 2, both rounded
// toward zero.
QPoint CreationWindowPosition(QSize screen, int taskbarOffset);

// "Last Backup: <date> - <time>" from the backup stamp file when it exists, else
// "Last Backup: Not Known".
QString LastBackupTextFrom(const QString &stampFile);

// The font family substitutions shipped in the Windows folder's fonts
// (substitutions.txt), read where the fonts are registered.
using ::kFontSubstitutionsMaxSize;
using ::ParseFontSubstitutions;
using ::ReadFontSubstitutions;

// Whether the news file announces a release newer than this one (v1.02, build 1):
// "v" + version after "v1.02" as text, or equal to it with the build after "1" as
// text. Text order: "1.1" and "1.10" count as newer, "1.010" as older.
bool NewerVersionAnnounced(const QString &version, const QString &build);

} // namespace Creation
