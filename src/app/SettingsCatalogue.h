#pragma once

#include <QDate>
#include <QString>

#include <initializer_list>
#include <span>
#include <utility>
#include <variant>

class TSettingsFile;

// Every settings file, section and key that the main window reads at start-up or
// writes when the Options page is saved, with the kind of its value. Keys are
// spelled exactly as they are stored, blanks and colons included. The tables list
// each section's keys in the order they are read and written.

enum class TSettingKind {
  Integer,   // decimal (0x hex accepted on reading)
  Flag,      // "1"/"0"; any non-zero integer reads as true
  Text,      // as stored
  ShortText, // cut to 255 characters on reading
  Date,      // "dd/mm/yyyy"
  Int16,     // an integer kept in a 16-bit field
  Colour,    // an integer holding 24-bit RGB, red in the low byte
};

struct TSettingKey {
  const char *File; // relative to the program folder, Windows-style
  const char *Section;
  const char *Key;
  TSettingKind Kind;
};

namespace SettingsFiles {
inline constexpr char QZ600[] = "QZ600.INI";
inline constexpr char QZ2002[] = "QZ2002.INI";
inline constexpr char QZ2003[] = "QZ2003.INI";
inline constexpr char QZ2004[] = "QZ2004.INI";
inline constexpr char QZ2005[] = "QZ2005.INI";
inline constexpr char QZ2006[] = "QZ2006.INI";
inline constexpr char QZ2003UP[] = "QZ2003UP.INI";
inline constexpr char Contrast[] = "CONTRAST.INI";
inline constexpr char Schemes[] = "Data\\SCHEMES.INI";
inline constexpr char QZClock[] = "QZCLOCK.INI";
inline constexpr char News[] = "news2008.ini";
// Under the Windows folder, not the program folder.
inline constexpr char BackupStamp[] = "QZ2003 BACKUP\\DATA.INI";
} // namespace SettingsFiles

// The settings files that must exist when the main window is created (every one
// but the backup stamp), in the catalogue's order.
inline constexpr const char *RequiredSettingsFiles[] = {
    SettingsFiles::QZ600,    SettingsFiles::QZ2002,   SettingsFiles::QZ2003,
    SettingsFiles::QZ2004,   SettingsFiles::QZ2005,   SettingsFiles::QZ2006,
    SettingsFiles::QZ2003UP, SettingsFiles::Contrast, SettingsFiles::Schemes,
    SettingsFiles::QZClock,  SettingsFiles::News};

namespace SettingsKeys {
using K = TSettingKind;
#define VELTRANO_KEY(name, file, section, key, kind)                                               \
  inline constexpr TSettingKey name{SettingsFiles::file, section, key, K::kind};

// QZ600.INI [Settings]
VELTRANO_KEY(DistanceType, QZ600, "Settings", "Distance Type: ", Integer)
VELTRANO_KEY(TwilightType, QZ600, "Settings", "Twilight Type: ", Integer)
VELTRANO_KEY(Hour24Clock, QZ600, "Settings", "24 Hour Clock: ", Flag)
VELTRANO_KEY(WallpapersBy, QZ600, "Settings", "Wallpapers By: ", Integer)
VELTRANO_KEY(LocationCode, QZ600, "Settings", "Location Code: ", Integer)
VELTRANO_KEY(Continent, QZ600, "Settings", "Continent: ", Integer)
VELTRANO_KEY(DaylightType, QZ600, "Settings", "Daylight Type: ", Integer)
VELTRANO_KEY(MemLocation, QZ600, "Settings", "Mem Location: ", Integer)
VELTRANO_KEY(MemContinent, QZ600, "Settings", "Mem Continent: ", Integer)
VELTRANO_KEY(SundayMonday, QZ600, "Settings", "Sunday Monday: ", Flag)
VELTRANO_KEY(PageIndex, QZ600, "Settings", "Page Index: ", Integer)
VELTRANO_KEY(SchemeCount, QZ600, "Settings", "Scheme Count: ", Integer)
VELTRANO_KEY(SchemeChosen, QZ600, "Settings", "Scheme Chosen: ", Integer)
VELTRANO_KEY(SystemClock, QZ600, "Settings", "System Clock: ", Integer)
VELTRANO_KEY(AlwaysOnTop, QZ600, "Settings", "Always On Top: ", Flag)
VELTRANO_KEY(HideIcons, QZ600, "Settings", "Hide Icons: ", Flag)
VELTRANO_KEY(HideTitleBar, QZ600, "Settings", "Hide Title Bar: ", Flag)
VELTRANO_KEY(RunAtStartup, QZ600, "Settings", "Run At Startup: ", Flag)
VELTRANO_KEY(TimesQZUsed, QZ600, "Settings", "Times QZ Used: ", Integer)
VELTRANO_KEY(ShowAtStartup, QZ600, "Settings", "Show At Startup: ", Flag)
VELTRANO_KEY(DisableSundial, QZ600, "Settings", "Disable Sundial: ", Flag)
VELTRANO_KEY(OneClick, QZ600, "Settings", "One Click: ", Flag)
VELTRANO_KEY(AutoCentre, QZ600, "Settings", "Auto Centre: ", Flag)
// QZ600.INI, other sections
VELTRANO_KEY(PicturesWallpapersBy, QZ600, "Pictures", "Wallpapers By: ", ShortText)
VELTRANO_KEY(EventsImage, QZ600, "Pictures", "Events Image ", ShortText)
VELTRANO_KEY(AstronomyImage, QZ600, "Pictures", "Astronomy Image ", ShortText)
VELTRANO_KEY(MoonPhaseImage, QZ600, "Pictures", "Moon Phase Image ", ShortText)
VELTRANO_KEY(MSInfoPath, QZ600, "MSINFO", "MSInfo Path ", Text)
VELTRANO_KEY(StatsCurrentDate, QZ600, "Statistics", "Current Date ", Flag)
VELTRANO_KEY(StatsChosenDate, QZ600, "Statistics", "Chosen Date ", Date)
VELTRANO_KEY(Chime, QZ600, "Chimes", "Chime ", Integer)
VELTRANO_KEY(ChimePath, QZ600, "Chimes", "Chime Path ", ShortText)
// QZ2002.INI
VELTRANO_KEY(Starsign, QZ2002, "Horoscope", "Starsign: ", Integer)
VELTRANO_KEY(ShowSaints, QZ2002, "Saints", "Show Saints: ", Flag)
VELTRANO_KEY(UpgradeStage, QZ2002, "Upgrade", "Stage: ", Flag)
// QZ2003.INI [Prefs 2003]
VELTRANO_KEY(BigSundial, QZ2003, "Prefs 2003", "Big Sundial: ", Flag)
VELTRANO_KEY(SolarEvent, QZ2003, "Prefs 2003", "Solar Event: ", Flag)
VELTRANO_KEY(Win95Compatibility, QZ2003, "Prefs 2003", "Win 95 Compatibility: ", Flag)
VELTRANO_KEY(AutoDetectNews, QZ2003, "Prefs 2003", "Auto-Detect News: ", Flag)
VELTRANO_KEY(NightDayIcon, QZ2003, "Prefs 2003", "Night-Day Icon: ", Flag)
VELTRANO_KEY(MiniCalendar, QZ2003, "Prefs 2003", "Mini Calendar: ", Integer)
VELTRANO_KEY(ClockFace, QZ2003, "Prefs 2003", "Clock Face: ", Integer)
VELTRANO_KEY(ClockHands, QZ2003, "Prefs 2003", "Clock Hands: ", Integer)
VELTRANO_KEY(ClockDigits, QZ2003, "Prefs 2003", "Clock Digits: ", Flag)
VELTRANO_KEY(ClockText, QZ2003, "Prefs 2003", "Clock Text: ", Flag)
VELTRANO_KEY(RestartPrompt, QZ2003, "Prefs 2003", "Restart Prompt: ", Flag)
VELTRANO_KEY(ShowQuotes, QZ2003, "Prefs 2003", "Show Quotes: ", Flag)
VELTRANO_KEY(HideQuoteEditor, QZ2003, "Prefs 2003", "Hide Quote Editor: ", Flag)
VELTRANO_KEY(RealTimeAstronomy, QZ2003, "Prefs 2003", "Real Time Astronomy: ", Flag)
VELTRANO_KEY(FavouriteContact, QZ2003, "Prefs 2003", "Favourite Contact: ", Integer)
VELTRANO_KEY(FavouriteReport, QZ2003, "Prefs 2003", "Favourite Report: ", Integer)
VELTRANO_KEY(PrintDpi, QZ2003, "Print Preview", "DPI:", Integer)
// QZ2004.INI
VELTRANO_KEY(ZoneMap, QZ2004, "Zone", "Zone Map: ", Flag)
VELTRANO_KEY(CursorPosition, QZ2004, "Cursor", "Cursor Position: ", Flag)
VELTRANO_KEY(CityLabels, QZ2004, "Labels", "City Labels: ", Flag)
VELTRANO_KEY(SundialBrightness, QZ2004, "Contrast", "Sundial Brightness: ", Integer)
VELTRANO_KEY(Holiday, QZ2004, "Location", "Holiday: ", Integer)
VELTRANO_KEY(AD1752, QZ2004, "Julian Calendar", "AD1752: ", Flag)
// QZ2005.INI
VELTRANO_KEY(Location3D, QZ2005, "Location", "3D:", Flag)
VELTRANO_KEY(LockedZoom, QZ2005, "Location", "Locked Zoom:", Flag)
VELTRANO_KEY(ShowTimeZoneMap, QZ2005, "Location", "Show Time Zone Map:", Flag)
VELTRANO_KEY(ZoneMapX, QZ2005, "Location", "X:", Integer)
VELTRANO_KEY(ZoneMapY, QZ2005, "Location", "Y:", Integer)
VELTRANO_KEY(DMS, QZ2005, "Location", "DMS:", Flag)
VELTRANO_KEY(Outlook, QZ2005, "Location", "Outlook:", Flag)
VELTRANO_KEY(Sundial3D, QZ2005, "Sundial", "3D:", Flag)
VELTRANO_KEY(ChosenMap, QZ2005, "Sundial", "Chosen Map:", Integer)
VELTRANO_KEY(UserImage, QZ2005, "Image", "User:", Flag)
VELTRANO_KEY(UserImagePath, QZ2005, "Image", "Report Path:", Text)
// QZ2006.INI, QZ2003UP.INI, CONTRAST.INI
VELTRANO_KEY(Synchro, QZ2006, "Atomic Clock", "Synchro:", Flag)
VELTRANO_KEY(AutomaticBackups, QZ2006, "Auto Backups", "Automatic:", Flag)
VELTRANO_KEY(CopyData, QZ2003UP, "Upgrade", "Copy Data: ", Flag)
VELTRANO_KEY(AutoBrightness, Contrast, "Contrast", "AutoBrightness: ", Flag)
VELTRANO_KEY(MoonContrast, Contrast, "Contrast", "Moon Contrast: ", Integer)
VELTRANO_KEY(EventsContrast, Contrast, "Contrast", "Events Contrast: ", Integer)
VELTRANO_KEY(AstronomyContrast, Contrast, "Contrast", "Astronomy Contrast: ", Integer)
// Data\SCHEMES.INI [Location]: read after QZ600.INI with its values as defaults.
VELTRANO_KEY(SchemesMemLocation, Schemes, "Location", "Mem Location: ", Integer)
VELTRANO_KEY(SchemesMemContinent, Schemes, "Location", "Mem Continent: ", Integer)
VELTRANO_KEY(SchemesLocationCode, Schemes, "Location", "Location Code: ", Integer)
VELTRANO_KEY(SchemesContinent, Schemes, "Location", "Continent: ", Integer)
VELTRANO_KEY(SchemesSchemeCount, Schemes, "Location", "Scheme Count: ", Integer)
VELTRANO_KEY(SchemesSchemeChosen, Schemes, "Location", "Scheme Chosen: ", Integer)
// QZCLOCK.INI [Settings] (the desk clock owns the file)
VELTRANO_KEY(ClockOpened, QZClock, "Settings", "Opened: ", Flag)
VELTRANO_KEY(ClockSize, QZClock, "Settings", "Clock Size: ", Integer)
// The backup stamp, Windows folder\QZ2003 BACKUP\DATA.INI [Data Backup]
VELTRANO_KEY(BackupDate, BackupStamp, "Data Backup", "Date: ", Text)
VELTRANO_KEY(BackupTime, BackupStamp, "Data Backup", "Time: ", Text)
#undef VELTRANO_KEY

// Sections in their order.
inline constexpr TSettingKey MainSettings[] = {
    DistanceType, TwilightType,  Hour24Clock,    WallpapersBy, LocationCode, Continent,
    DaylightType, MemLocation,   MemContinent,   SundayMonday, PageIndex,    SchemeCount,
    SchemeChosen, SystemClock,   AlwaysOnTop,    HideIcons,    HideTitleBar, RunAtStartup,
    TimesQZUsed,  ShowAtStartup, DisableSundial, OneClick,     AutoCentre};
inline constexpr TSettingKey Prefs2003[] = {
    BigSundial,      SolarEvent,        Win95Compatibility, AutoDetectNews,
    NightDayIcon,    MiniCalendar,      ClockFace,          ClockHands,
    ClockDigits,     ClockText,         RestartPrompt,      ShowQuotes,
    HideQuoteEditor, RealTimeAstronomy, FavouriteContact,   FavouriteReport};
inline constexpr TSettingKey SchemesLocation[] = {SchemesMemLocation,  SchemesMemContinent,
                                                  SchemesLocationCode, SchemesContinent,
                                                  SchemesSchemeCount,  SchemesSchemeChosen};
inline constexpr TSettingKey ContrastSection[] = {AutoBrightness, MoonContrast, EventsContrast,
                                                  AstronomyContrast};

// The twelve keys of an alarm section, in order: date and time to ring, sound
// entry, sound file, note and the three flags.
inline constexpr const char *AlarmKeyNames[] = {
    "Day: ",   "Month: ", "Year: ", "Hours: ",    "Minutes: ",    "Seconds: ",
    "Sound: ", "Path: ",  "Note: ", "Alarm On: ", "Alarm Date: ", "Alarm Time: "};
inline constexpr TSettingKind AlarmKeyKinds[] = {K::Int16, K::Int16, K::Int16, K::Int16,
                                                 K::Int16, K::Int16, K::Int16, K::ShortText,
                                                 K::Text,  K::Flag,  K::Flag,  K::Flag};

// The news file's [Web] keys, each read as text with an empty default.
inline constexpr const char *WebKeys[] = {
    "Updates",   "Bugs",      "Revisions", "Nasa",       "Sky",       "News",      "NewsUS",
    "Sports",    "SportsUS",  "WeatherUK", "Weather",    "Currency",  "TV",        "TVUS",
    "History2",  "Finance",   "FinanceUS", "Chronicle2", "Chronicle", "Clothing",  "Unit",
    "Convert",   "Body",      "CIA",       "Getty",      "Eclipses",  "Flexible",  "Tax",
    "Tourist",   "Weather01", "Weather02", "Weather03",  "Weather04", "Weather05", "Weather06",
    "Weather07", "Weather08", "Weather09", "Weather10",  "Weather11", "Weather12", "Comic1",
    "Comic2",    "Comic3",    "Comic4",    "Query"};
inline constexpr char WebSection[] = "Web";
} // namespace SettingsKeys

// Numbered keys: the fixed text followed at once by the number ("Scheme Name: 3"),
// and for the report keys a colon after it ("X Offset 10:").
QString NumberedKey(const char *text, int n);
QString ReportKey(const char *text, int n);

// A key whose name is built at run time (numbered keys); every TSettingKey
// converts to it.
struct TNamedKey {
  const char *File;
  const char *Section;
  QString Key;
  TSettingKind Kind;
  TNamedKey(const TSettingKey &k)
      : File(k.File), Section(k.Section), Key(QString::fromLatin1(k.Key)), Kind(k.Kind) {}
  TNamedKey(const char *file, const char *section, QString key, TSettingKind kind)
      : File(file), Section(section), Key(std::move(key)), Kind(kind) {}
};

TNamedKey SchemeNameKey(const char *file, int n); // [Events] "Scheme Name: n" (QZ600 or SCHEMES)
TNamedKey FontNameKey(int n);                     // QZ600 [Fonts] "Font Name: n", n 1..12
TNamedKey FontSizeKey(int n);
// QZ600 [Colours]: part 0 "Top Text: ", 1 "Top Back: ", 2 "Bottom Text: ", 3 "Bottom Back: ".
TNamedKey ColourKey(int part, int n);
// Report n (1..23): part 0 "X Offset ", 1 "Y Offset ", 2 "FontName ", 3 "Font Bit "
// in QZ2003 [Print Preview]; 4 "Italic ", 5 "Centre " in QZ2006 [Print Selection].
TNamedKey ReportSettingKey(int part, int n);
// [Alarm Clock] in QZ2003.INI (slot 0) or [Alarm Clock 1] .. [Alarm Clock 4] in
// QZ2004.INI (slots 1..4); index 0..11 in the order of AlarmKeyNames.
TNamedKey AlarmKey(int slot, int index);
// A [Web] key of the news file.
TNamedKey WebKey(const char *name);

// A key bound to the variable it fills. The variable's value is the default when
// the key is read, and the value written.
using TSettingTarget = std::variant<int *, bool *, QString *, QDate *, qint16 *, quint16 *>;
struct TSettingBinding {
  TNamedKey Key;
  TSettingTarget Target;
};

// Reads one key into its variable by the rules of its kind: a missing key or a
// value that does not parse leaves the variable as it was; a short text is cut at
// 255 characters; a flag is any non-zero integer; an Int16 keeps the low 16 bits.
void ReadSetting(const TSettingsFile &file, const TNamedKey &key, TSettingTarget target);
// Writes one variable; false when the file could not be written.
bool WriteSetting(TSettingsFile &file, const TNamedKey &key, TSettingTarget target);

// The full path of a catalogue file under the program folder (the backup stamp:
// under the Windows folder). Both folders end in a separator.
QString SettingsFilePath(const QString &programFolder, const char *file);

// Reads the bindings in order, opening each file once per run of bindings.
void ReadSettings(const QString &programFolder, std::span<const TSettingBinding> bindings);
void ReadSettings(const QString &programFolder, std::initializer_list<TSettingBinding> bindings);
// Writes the bindings in order. A file that cannot be written shows "Unable to
// write to <file>" once and the program goes on with its values in memory;
// returns false then.
bool WriteSettings(const QString &programFolder, std::span<const TSettingBinding> bindings);
bool WriteSettings(const QString &programFolder, std::initializer_list<TSettingBinding> bindings);

// The message of a settings write that failed.
QString UnableToWriteText(const QString &fileName);
