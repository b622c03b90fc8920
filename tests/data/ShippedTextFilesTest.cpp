// Structural checks of the text files shipped in data/: every file the start-up
// and the features require exists under the name the program asks for, and each
// parses the way its reader expects (record counts, line counts, field ranges,
// factory values). The readers' own tests cover their behaviour; these catch a
// generator or a hand edit that breaks a shipped file.

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The shipped folder: VELTRANO_DATA_DIR when the runner sets it, else data/ of
// the source tree this test was built from.
QString DataDir() {
  const QByteArray env = qgetenv("VELTRANO_DATA_DIR");
  return env.isEmpty() ? QStringLiteral(VELTRANO_SOURCE_DIR "/data") : QString::fromLocal8Bit(env);
}

QString SourceDir() {
  return QStringLiteral(VELTRANO_SOURCE_DIR);
}

bool Exists(const QString &relative) {
  return QFileInfo::exists(DataDir() + "/" + relative);
}

// Lines of a CR LF text file. A bare LF, or a last line without its CR LF, is a
// failure: the program's files are written that way (the readers accept either,
// but the shipped ones must be what the writers would produce).
QList<QByteArray> CrLfLines(const QString &relative) {
  const QByteArray all = ReadAll(DataDir() + "/" + relative);
  EXPECT_FALSE(all.isEmpty()) << relative.toStdString();
  EXPECT_TRUE(all.endsWith("\r\n")) << relative.toStdString() << ": last line unterminated";
  QList<QByteArray> lines = all.split('\n');
  lines.removeLast(); // after the final LF
  for (int i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].endsWith('\r'))
        << relative.toStdString() << " line " << i + 1 << " ends in a bare LF";
    lines[i].chop(1);
  }
  return lines;
}

// Bytes that Windows-1252 leaves undefined.
bool IsWindows1252(const QByteArray &text) {
  for (char c : text) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D || b == 0)
      return false;
  }
  return true;
}

bool ToInt(const QByteArray &text, int *value) {
  bool ok = false;
  *value = text.toInt(&ok);
  return ok;
}

bool ToDouble(const QByteArray &text, double *value) {
  bool ok = false;
  *value = text.toDouble(&ok);
  return ok;
}

using IniSections = QMap<QString, QMap<QString, QString>>;

// The settings files as the program's reader sees them: sections and keys
// compared without regard to case, blanks around a key ignored.
IniSections ParseIni(const QString &relative) {
  IniSections ini;
  QString section;
  const QList<QByteArray> lines = CrLfLines(relative);
  for (int i = 0; i < lines.size(); ++i) {
    const QByteArray &line = lines[i];
    EXPECT_TRUE(IsWindows1252(line)) << relative.toStdString() << " line " << i + 1;
    if (line.isEmpty())
      continue;
    if (line.startsWith('[')) {
      EXPECT_TRUE(line.endsWith(']')) << relative.toStdString() << " line " << i + 1;
      section = QString::fromLatin1(line.mid(1, line.size() - 2)).toLower();
      EXPECT_FALSE(ini.contains(section)) << relative.toStdString() << ": section twice";
      ini[section];
      continue;
    }
    const int eq = line.indexOf('=');
    EXPECT_GT(eq, 0) << relative.toStdString() << " line " << i + 1 << ": not key=value";
    EXPECT_FALSE(section.isEmpty()) << relative.toStdString() << ": key outside a section";
    if (eq <= 0)
      continue;
    const QString key = QString::fromLatin1(line.left(eq)).trimmed().toLower();
    EXPECT_FALSE(ini[section].contains(key))
        << relative.toStdString() << ": key " << key.toStdString() << " twice";
    ini[section][key] = QString::fromLatin1(line.mid(eq + 1));
  }
  return ini;
}

QString IniValue(const IniSections &ini, const QString &section, const QString &key) {
  return ini.value(section.toLower()).value(key.trimmed().toLower(), QStringLiteral("<missing>"));
}

const QStringList kIniFiles = {"QZ600.INI",     "QZ2002.INI",      "QZ2003.INI",   "QZ2004.INI",
                               "QZ2005.INI",    "QZ2006.INI",      "QZ2003UP.INI", "CONTRAST.INI",
                               "QZCLOCK.INI",   "news2008.ini",    "OLDNEWS8.INI", "TIMEMEMO.INI",
                               "EURORATE2.INI", "Data/SCHEMES.INI"};

const QStringList kRegionFiles = {
    "UK.TXT",          "Europe.TXT", "North America.TXT", "South America.TXT", "Africa.TXT",
    "Middle East.TXT", "Asia.TXT",   "Australasia.TXT",   "Caribbean.TXT"};

} // namespace

TEST(ShippedTextFiles, EveryRequiredFileIsThereUnderItsOwnName) {
  ASSERT_TRUE(QFileInfo(DataDir()).isDir()) << DataDir().toStdString();
  QStringList required = kIniFiles;
  required << "TIMESERVER.TXT"
           << "TIPS.TXT"
           << "Data/TimeZones.TXT"
           << "Data/Memorised Locations.TXT"
           << "Data/User Defined.TXT"
           << "Data/Place Zones.TXT"
           << "Data/QUOTES.DAT"
           << "Data/OTHISDAY.TXT"
           << "Data/CONTACTS.TXT"
           << "Data/DIARY_2010.TXT"
           << "Data/BLOGS.TXT"
           << "Backups/INI/DATA.INI"
           << "Backups/Data/Memorised Locations.TXT"
           << "Backups/Data/User Defined.TXT"
           << "Backups/Data/Place Zones.TXT";
  for (const QString &region : kRegionFiles)
    required << "Data/" + region;
  for (int n = 1; n <= 10; ++n)
    required << QString("Data/Scheme6%1.TXT").arg(n, 2, 10, QChar('0'));
  for (const QString &file : required)
    EXPECT_TRUE(Exists(file)) << file.toStdString();
  for (const char *folder : {"DIAGNOSTICS", "Data/DIARIES", "On This Day"})
    EXPECT_TRUE(QFileInfo(DataDir() + "/" + folder).isDir()) << folder;
  EXPECT_EQ(QFileInfo(DataDir() + "/Backups/INI/DATA.INI").size(), 0);
}

TEST(ShippedTextFiles, SettingsFilesParseAndHoldTheFactoryValues) {
  QMap<QString, IniSections> ini;
  for (const QString &file : kIniFiles)
    ini[file] = ParseIni(file);

  struct Case {
    const char *file, *section, *key, *value;
  };
  const Case cases[] = {
      // The first start runs its tasks, no upgrade runs, no new-version notice.
      {"QZ600.INI", "Settings", "Times QZ Used: ", "0"},
      {"QZ2002.INI", "Upgrade", "Stage: ", "0"},
      {"QZ2003UP.INI", "Upgrade", "Copy Data: ", "0"},
      {"news2008.ini", "Latest", "Version", "1.02"},
      {"news2008.ini", "Latest", "Build", "1"},
      // Factory locations: SCHEMES.INI, read last, makes favourite 2 the home.
      {"QZ600.INI", "Settings", "Location Code: ", "0"},
      {"QZ600.INI", "Settings", "Continent: ", "10"},
      {"QZ600.INI", "Settings", "Mem Location: ", "1"},
      {"QZ600.INI", "Settings", "Mem Continent: ", "10"},
      {"Data/SCHEMES.INI", "Location", "Location Code: ", "1"},
      {"Data/SCHEMES.INI", "Location", "Continent: ", "10"},
      {"Data/SCHEMES.INI", "Location", "Mem Location: ", "2"},
      {"Data/SCHEMES.INI", "Location", "Mem Continent: ", "10"},
      // Factory events schemes.
      {"QZ600.INI", "Settings", "Scheme Count: ", "6"},
      {"QZ600.INI", "Settings", "Scheme Chosen: ", "1"},
      {"Data/SCHEMES.INI", "Location", "Scheme Count: ", "6"},
      {"Data/SCHEMES.INI", "Location", "Scheme Chosen: ", "1"},
      // A nature pack that exists (1..3) and empty picture paths, so the
      // fallback pictures load.
      {"QZ600.INI", "Settings", "Wallpapers By: ", "1"},
      {"QZ600.INI", "Pictures", "Events Image ", ""},
      {"QZ600.INI", "Pictures", "Astronomy Image ", ""},
      {"QZ600.INI", "Pictures", "Moon Phase Image ", ""},
      {"QZ2005.INI", "Image", "User:", "0"},
      {"QZ2005.INI", "Image", "Report Path:", ""},
      {"QZ2004.INI", "Contrast", "Sundial Brightness: ", "128"},
      {"TIMEMEMO.INI", "Default", "RefRate", "15"},
      {"TIMEMEMO.INI", "Default", "SyncEvery", "60"},
      {"TIMEMEMO.INI", "Default", "MinSync", "0.1"},
      {"TIMEMEMO.INI", "Default", "MaxSync", "3600.0"},
      // The shipped news issue is the one already seen.
      {"OLDNEWS8.INI", "Updates", "Day: ", "15"},
      {"OLDNEWS8.INI", "Updates", "Month: ", "9"},
      {"OLDNEWS8.INI", "Updates", "Year: ", "2008"},
      {"news2008.ini", "News", "Day: ", "15"},
      {"news2008.ini", "News", "Month: ", "9"},
      {"news2008.ini", "News", "Year: ", "2008"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(IniValue(ini[c.file], c.section, c.key).toStdString(), c.value)
        << c.file << " [" << c.section << "] " << c.key;

  const QStringList names = {
      "Great Britain", "U.S.A.", "Australasia", "Europe", "Canada", "World", "", "", "", ""};
  for (int n = 1; n <= 10; ++n) {
    const QString key = QString("Scheme Name: %1").arg(n);
    EXPECT_EQ(IniValue(ini["QZ600.INI"], "Events", key).toStdString(), names[n - 1].toStdString());
    EXPECT_EQ(IniValue(ini["Data/SCHEMES.INI"], "Events", key).toStdString(),
              names[n - 1].toStdString());
  }

  // Every key that a start-up stage reads is present (a missing key would fall
  // back to 0, which for some of them is not a value the program can use).
  for (const char *key : {"Distance Type: ", "Twilight Type: ", "24 Hour Clock: ",
                          "Daylight Type: ", "Sunday Monday: ", "Page Index: ", "System Clock: ",
                          "Always On Top: ", "Hide Icons: ", "Hide Title Bar: ", "Run At Startup: ",
                          "Show At Startup: ", "Disable Sundial: ", "One Click: ", "Auto Centre: "})
    EXPECT_NE(IniValue(ini["QZ600.INI"], "Settings", key), "<missing>") << key;
  for (int n = 1; n <= 23; ++n) {
    for (const char *key : {"X Offset %1:", "Y Offset %1:", "FontName %1:", "Font Bit %1:"})
      EXPECT_NE(IniValue(ini["QZ2003.INI"], "Print Preview", QString(key).arg(n)), "<missing>");
    for (const char *key : {"Italic %1:", "Centre %1:"})
      EXPECT_NE(IniValue(ini["QZ2006.INI"], "Print Selection", QString(key).arg(n)), "<missing>");
  }
  for (int slot = 1; slot <= 4; ++slot) {
    const IniSections &alarms = ini["QZ2004.INI"];
    const QString section = QString("Alarm Clock %1").arg(slot);
    const int day = IniValue(alarms, section, "Day: ").toInt();
    const int month = IniValue(alarms, section, "Month: ").toInt();
    EXPECT_TRUE(day >= 1 && day <= 28 && month >= 1 && month <= 12) << "alarm slot " << slot;
  }
  // Font scheme 12 marks stored schemes; scheme 11, the current one, is usable.
  EXPECT_NE(IniValue(ini["QZ600.INI"], "Fonts", "Font Size: 12"), "0");
  EXPECT_GE(IniValue(ini["QZ600.INI"], "Fonts", "Font Size: 11").toInt(), 9);

  const QList<QByteArray> servers = CrLfLines("TIMESERVER.TXT");
  ASSERT_FALSE(servers.isEmpty());
  for (const QByteArray &host : servers)
    EXPECT_TRUE(!host.isEmpty() && !host.contains(' ')) << host.constData();
  EXPECT_EQ(IniValue(ini["TIMEMEMO.INI"], "Default", "NTPhost").toLatin1(), servers.first());
}

TEST(ShippedTextFiles, EuroRatesGiveEveryReadCurrencyANonZeroRate) {
  const QList<QByteArray> lines = CrLfLines("EURORATE2.INI");
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), "[EURORATES]");
  QMap<QByteArray, QByteArray> rates;
  for (const QByteArray &line : lines) {
    const int sep = line.indexOf(":=");
    if (sep == 3)
      rates[line.left(3)] = line.mid(sep + 2);
  }
  // Start-up divides by each of these.
  for (const char *code : {"USD", "GBP", "JPY", "CZK", "BGN", "DKK", "HUF", "PLN", "SEK", "CHF",
                           "NOK", "CAD", "HKD", "AUD", "MYR", "RUB", "SGD", "ZAR", "THB", "NZD"}) {
    double rate = 0;
    ASSERT_TRUE(rates.contains(code)) << code;
    EXPECT_TRUE(ToDouble(rates[code], &rate) && rate > 0) << code;
  }
  EXPECT_TRUE(lines.contains("[DATES]"));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QByteArray &l) {
    return l.startsWith("Date:=") && l.size() > 6;
  }));
}

namespace {

struct Place {
  QByteArray City, Country;
  double Latitude = 0, Longitude = 0; // signed: north and west positive
  int Zone = 0;
  bool Dst = false;
  int Rule[6] = {};
  QByteArray Marker;
};

QList<double> ZoneOffsets() {
  QList<double> offsets;
  for (const QByteArray &line : CrLfLines("Data/TimeZones.TXT")) {
    double offset = 0;
    EXPECT_TRUE(line.size() > 7 && ToDouble(line.mid(1, 6), &offset)) << line.constData();
    offsets << offset;
  }
  return offsets;
}

// One place list: count line, a line the readers skip, then records of 15 lines
// (and one empty line after each in the favourites and user-defined lists).
QList<Place> ReadPlaces(const QString &relative, bool separated, int zoneCount) {
  const QList<QByteArray> lines = CrLfLines(relative);
  const int stride = separated ? 16 : 15;
  int count = 0;
  EXPECT_TRUE(lines.size() >= 2 && ToInt(lines[0], &count)) << relative.toStdString();
  EXPECT_EQ(lines.size(), 2 + count * stride) << relative.toStdString();
  QList<Place> places;
  for (int k = 0; k < count && 2 + (k + 1) * stride <= lines.size(); ++k) {
    const QList<QByteArray> r = lines.mid(2 + k * stride, 15);
    const std::string where = relative.toStdString() + " record " + std::to_string(k + 1);
    Place p;
    p.City = r[0];
    p.Country = r[1];
    EXPECT_FALSE(p.City.isEmpty()) << where;
    EXPECT_TRUE(IsWindows1252(p.City) && IsWindows1252(p.Country)) << where;
    double lat = -1, lon = -1;
    EXPECT_TRUE(ToDouble(r[2], &lat) && lat >= 0 && lat <= 90) << where;
    EXPECT_TRUE(r[3] == "N" || r[3] == "S") << where;
    EXPECT_TRUE(ToDouble(r[4], &lon) && lon >= 0 && lon <= 180) << where;
    EXPECT_TRUE(r[5] == "W" || r[5] == "E") << where;
    p.Latitude = r[3] == "S" ? -lat : lat;
    p.Longitude = r[5] == "E" ? -lon : lon;
    EXPECT_TRUE(ToInt(r[6], &p.Zone) && p.Zone >= 1 && p.Zone <= zoneCount) << where;
    EXPECT_TRUE(r[7] == "Yes" || r[7] == "No") << where;
    p.Dst = r[7] == "Yes";
    for (int i = 0; i < 6; ++i)
      EXPECT_TRUE(ToInt(r[8 + i], &p.Rule[i])) << where;
    if (p.Dst) {
      for (int half = 0; half < 2; ++half) {
        const int ordinal = p.Rule[half * 3], weekday = p.Rule[half * 3 + 1],
                  month = p.Rule[half * 3 + 2];
        EXPECT_TRUE(weekday >= 0 && weekday <= 7) << where;
        EXPECT_TRUE(weekday == 7 ? ordinal >= 1 && ordinal <= 31 : ordinal >= 0 && ordinal <= 4)
            << where;
        EXPECT_TRUE(month >= 1 && month <= 12) << where;
      }
      EXPECT_NE(p.Rule[2], p.Rule[5]) << where << ": starts and ends in one month";
    } else {
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.Rule[i], 0) << where;
    }
    p.Marker = r[14];
    if (separated) {
      EXPECT_TRUE(lines[2 + k * stride + 15].isEmpty()) << where << ": no empty line after it";
    }
    places << p;
  }
  return places;
}

bool SortedByCity(const QList<Place> &places) {
  for (int i = 1; i < places.size(); ++i)
    if (places[i - 1].City > places[i].City) // bytes compared, capitals first
      return false;
  return true;
}

} // namespace

TEST(ShippedTextFiles, TimeZoneLinesCarryTheirOffsetInCharactersTwoToSeven) {
  const QList<double> offsets = ZoneOffsets();
  ASSERT_GE(offsets.size(), 24);
  for (double offset : offsets) {
    EXPECT_TRUE(offset >= -12 && offset <= 14) << offset;
    const double quarters = offset * 4;
    EXPECT_EQ(quarters, std::round(quarters)) << offset;
  }
}

TEST(ShippedTextFiles, RegionListsHoldValidPlacesWithTheirRules) {
  const QList<double> offsets = ZoneOffsets();
  for (const QString &region : kRegionFiles) {
    const QList<Place> places = ReadPlaces("Data/" + region, false, offsets.size());
    EXPECT_GE(places.size(), 100) << region.toStdString();
    EXPECT_LE(places.size(), 200) << region.toStdString();
    EXPECT_TRUE(SortedByCity(places)) << region.toStdString();
    QSet<QByteArray> cities;
    for (const Place &p : places)
      cities << p.City.toLower();
    EXPECT_EQ(cities.size(), places.size()) << region.toStdString() << ": a city listed twice";
  }
}

TEST(ShippedTextFiles, KnownPlacesHaveTheirZoneAndCurrentRule) {
  const QList<double> offsets = ZoneOffsets();
  struct Case {
    const char *file, *city;
    double offset;
    bool dst;
    int rule[6];
  };
  const Case cases[] = {
      {"UK.TXT", "London", 0, true, {0, 6, 3, 0, 6, 10}},
      {"Europe.TXT", "Paris", 1, true, {0, 6, 3, 0, 6, 10}},
      {"Europe.TXT", "Dublin", 0, true, {0, 6, 3, 0, 6, 10}},
      {"North America.TXT", "New York", -5, true, {2, 6, 3, 1, 6, 11}},
      {"North America.TXT", "Phoenix", -7, false, {}},
      {"Australasia.TXT", "Sydney", 10, true, {1, 6, 10, 1, 6, 4}},
      {"Australasia.TXT", "Brisbane", 10, false, {}},
      {"Australasia.TXT", "Auckland", 12, true, {0, 6, 9, 1, 6, 4}},
      {"Asia.TXT", "Tokyo", 9, false, {}},
      {"Asia.TXT", "Mumbai", 5.5, false, {}},
      {"Asia.TXT", "Kathmandu", 5.75, false, {}},
      {"Middle East.TXT", "Tehran", 3.5, false, {}},
      {"South America.TXT", "Santiago", -4, true, {1, 6, 9, 1, 6, 4}},
  };
  for (const Case &c : cases) {
    const QList<Place> places = ReadPlaces(QString("Data/") + c.file, false, offsets.size());
    const auto it = std::find_if(places.begin(), places.end(),
                                 [&](const Place &p) { return p.City == c.city; });
    ASSERT_NE(it, places.end()) << c.city;
    EXPECT_EQ(offsets.value(it->Zone - 1), c.offset) << c.city;
    EXPECT_EQ(it->Dst, c.dst) << c.city;
    if (c.dst) {
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(it->Rule[i], c.rule[i]) << c.city << " rule line " << 9 + i;
    }
  }
}

TEST(ShippedTextFiles, FavouritesAgreeWithTheFactoryHome) {
  const QList<double> offsets = ZoneOffsets();
  const QList<Place> favourites = ReadPlaces("Data/Memorised Locations.TXT", true, offsets.size());
  ASSERT_EQ(favourites.size(), 8);
  EXPECT_TRUE(SortedByCity(favourites));

  const IniSections schemes = ParseIni("Data/SCHEMES.INI");
  const int memLocation = IniValue(schemes, "Location", "Mem Location: ").toInt();
  const int locationCode = IniValue(schemes, "Location", "Location Code: ").toInt();
  EXPECT_EQ(IniValue(schemes, "Location", "Continent: "), "10");
  // The invariant Store and Use keep: the home's record index in the favourites.
  EXPECT_EQ(locationCode, memLocation - 1);
  int homes = 0, replaced = 0;
  for (int i = 0; i < favourites.size(); ++i) {
    if (favourites[i].Marker == "8") {
      ++homes;
      EXPECT_EQ(i + 1, memLocation) << "the home marker is not on favourite " << memLocation;
    }
    replaced += favourites[i].Marker == "1";
  }
  EXPECT_EQ(homes, 1);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(favourites.value(memLocation - 1).City, "London");

  const QList<Place> user = ReadPlaces("Data/User Defined.TXT", true, offsets.size());
  ASSERT_EQ(user.size(), 8);
  EXPECT_TRUE(SortedByCity(user));
  QSet<QByteArray> ranks;
  for (const Place &p : user) {
    ranks << p.Marker;
    // The new-city dialog takes at most 15 characters for each.
    EXPECT_LE(p.City.size(), 15);
    EXPECT_LE(p.Country.size(), 15);
    EXPECT_NE(p.City, p.Country);
  }
  EXPECT_EQ(ranks, (QSet<QByteArray>{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST(ShippedTextFiles, EventSchemesFollowTheSchemeFormat) {
  for (int slot = 1; slot <= 10; ++slot) {
    const QString file = QString("Data/Scheme6%1.TXT").arg(slot, 2, 10, QChar('0'));
    const std::string where = file.toStdString();
    const QList<QByteArray> lines = CrLfLines(file);
    ASSERT_GE(lines.size(), 3) << where;
    EXPECT_EQ(lines[0], "7.00") << where;
    int count = -1;
    ASSERT_TRUE(ToInt(lines[1], &count)) << where;
    EXPECT_TRUE(lines[2].isEmpty()) << where;
    ASSERT_EQ(lines.size(), 3 + 12 * count) << where;
    EXPECT_LE(count, 200) << where;
    if (slot <= 6) {
      EXPECT_GT(count, 20) << where << ": a factory scheme without its holidays";
    } else {
      EXPECT_EQ(count, 0) << where;
    }

    int active = 0;
    QSet<QByteArray> names;
    for (int e = 0; e < count; ++e) {
      const QList<QByteArray> f = lines.mid(3 + 12 * e, 12);
      const std::string entry = where + " entry " + std::to_string(e + 1);
      int day, weekday, month, weekend, category, year;
      EXPECT_FALSE(f[0].isEmpty()) << entry;
      EXPECT_LE(f[0].size(), 255) << entry;
      names << f[0];
      ASSERT_TRUE(ToInt(f[1], &day) && ToInt(f[2], &weekday) && ToInt(f[3], &month) &&
                  ToInt(f[4], &weekend) && ToInt(f[8], &category) && ToInt(f[10], &year))
          << entry;
      EXPECT_EQ(f[5], "0") << entry;
      for (int i : {6, 7, 9})
        EXPECT_TRUE(f[i] == "True" || f[i] == "False") << entry << " field " << i;
      const bool computed = f[7] == "True";
      if (computed) {
        EXPECT_TRUE(day >= 33 && day <= 54) << entry;
      } else if (weekday == 7) {
        EXPECT_TRUE(day >= 1 && day <= 31 && weekend >= 0 && weekend <= 4) << entry;
        static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        EXPECT_LE(day, kDays[std::clamp(month, 0, 11)]) << entry;
      } else {
        EXPECT_TRUE(weekday >= 0 && weekday <= 6 && day >= 0 && day <= 5) << entry;
      }
      EXPECT_TRUE(month >= 0 && month <= 11) << entry;
      EXPECT_TRUE(category >= 0 && category <= 19) << entry;
      EXPECT_TRUE(lines[3 + 12 * e + 11].isEmpty()) << entry << ": no empty line after it";
      active += f[6] == "True";
    }
    EXPECT_EQ(names.size(), count) << where << ": an event name twice";
    EXPECT_LE(active, 50) << where << ": more active events than the table holds";
  }
  // The US scheme carries the two names that the conversion of older schemes knows.
  const QList<QByteArray> us = CrLfLines("Data/Scheme602.TXT");
  EXPECT_TRUE(us.contains("US DST Begins (02:00, US)"));
  EXPECT_TRUE(us.contains("US DST Ends (02:00, US)"));
}

TEST(ShippedTextFiles, QuotationsAreWholeRecordsOfThreeShortTexts) {
  const QByteArray all = ReadAll(DataDir() + "/Data/QUOTES.DAT");
  ASSERT_EQ(all.size() % 768, 0);
  const int count = all.size() / 768;
  EXPECT_GE(count, 1000);
  // Insert works through a table of 2001 records.
  EXPECT_LE(count, 2000);
  for (int i = 0; i < count; ++i) {
    for (int field = 0; field < 3; ++field) {
      const int offset = i * 768 + field * 256;
      const int length = static_cast<unsigned char>(all[offset]);
      const QByteArray text = all.mid(offset + 1, length);
      EXPECT_GT(length, 0) << "record " << i + 1 << " field " << field;
      EXPECT_TRUE(IsWindows1252(text)) << "record " << i + 1 << " field " << field;
    }
  }
}

TEST(ShippedTextFiles, OnThisDayHasTenLinesForEveryDayAndItsDayFilesMatch) {
  const QList<QByteArray> lines = CrLfLines("Data/OTHISDAY.TXT");
  ASSERT_EQ(lines.size(), 3660);
  struct Month {
    const char *folder, *code;
    int days;
  };
  const Month months[] = {{"001 - 031 January", "JAN", 31},   {"032 - 060 February", "FEB", 29},
                          {"061 - 091 March", "MAR", 31},     {"092 - 121 April", "APR", 30},
                          {"122 - 152 May", "MAY", 31},       {"153 - 182 June", "JUN", 30},
                          {"183 - 213 July", "JUL", 31},      {"214 - 244 August", "AUG", 31},
                          {"245 - 274 September", "SEP", 30}, {"275 - 305 October", "OCT", 31},
                          {"306 - 335 November", "NOV", 30},  {"336 - 366 December", "DEC", 31}};
  int n = 0;
  for (const Month &m : months) {
    for (int day = 1; day <= m.days; ++day) {
      ++n;
      const QList<QByteArray> block = lines.mid(10 * (n - 1), 10);
      EXPECT_TRUE(
          std::any_of(block.begin(), block.end(), [](const QByteArray &l) { return !l.isEmpty(); }))
          << "day " << n << " has no entry";
      const QString dayFile = QString("On This Day/%1/%2%3%4.TXT")
                                  .arg(m.folder)
                                  .arg(n, 3, 10, QChar('0'))
                                  .arg(m.code)
                                  .arg(day, 2, 10, QChar('0'));
      ASSERT_TRUE(Exists(dayFile)) << dayFile.toStdString();
      // The first start splits the source into these same files.
      EXPECT_EQ(CrLfLines(dayFile), block) << dayFile.toStdString();
    }
  }
  EXPECT_EQ(n, 366);
}

TEST(ShippedTextFiles, TipsContactsDiaryAndFeedsHaveTheirLayout) {
  const QList<QByteArray> tips = CrLfLines("TIPS.TXT");
  EXPECT_GE(tips.size(), 10);
  for (const QByteArray &tip : tips)
    EXPECT_FALSE(tip.isEmpty() || tip.contains('\x1a')) << "an empty tip or an early end of file";

  EXPECT_EQ(ReadAll(DataDir() + "/Data/CONTACTS.TXT"), QByteArray("0\r\n\r\n"));

  const QList<QByteArray> diary = CrLfLines("Data/DIARY_2010.TXT");
  EXPECT_EQ(diary.size(), 366);

  const QList<QByteArray> feeds = CrLfLines("Data/BLOGS.TXT");
  ASSERT_GE(feeds.size(), 26 * 4 - 1);
  for (int i = 0; i < 26; ++i) {
    EXPECT_FALSE(feeds[4 * i].isEmpty()) << "feed " << i + 1;
    EXPECT_TRUE(feeds[4 * i + 2].startsWith("https://") || feeds[4 * i + 2].startsWith("http://"))
        << "feed " << i + 1;
  }
}

TEST(ShippedTextFiles, BackupsHoldTheFactoryCopies) {
  const QDir data(DataDir());
  for (const QString &name : data.entryList({"*.ini", "*.INI"}, QDir::Files)) {
    EXPECT_EQ(ReadAll(data.filePath("Backups/INI/" + name)), ReadAll(data.filePath(name)))
        << name.toStdString();
  }
  const QDir folder(data.filePath("Data"));
  for (const QString &name :
       folder.entryList({"*.TXT", "*.txt", "*.INI", "*.ini", "*.DAT", "*.dat"}, QDir::Files)) {
    EXPECT_EQ(ReadAll(data.filePath("Backups/Data/" + name)), ReadAll(folder.filePath(name)))
        << name.toStdString();
  }
}

TEST(ShippedTextFiles, OrganiserResourcesHoldSaintsAndDiallingCodes) {
  auto utf8Lines = [](const QString &name) {
    QByteArray all = ReadAll(SourceDir() + "/src/organiser/resources/" + name);
    EXPECT_TRUE(all.endsWith('\n')) << name.toStdString();
    QList<QByteArray> lines = all.split('\n');
    lines.removeLast();
    return lines;
  };
  const QList<QByteArray> saints = utf8Lines("saints.txt");
  ASSERT_EQ(saints.size(), 365);
  for (const QByteArray &saint : saints)
    EXPECT_FALSE(saint.isEmpty());

  const QList<QByteArray> byCode = utf8Lines("dialling-codes-by-code.txt");
  const QList<QByteArray> byCountry = utf8Lines("dialling-codes-by-country.txt");
  ASSERT_EQ(byCode.size(), 221);
  ASSERT_EQ(byCountry.size(), 221);
  EXPECT_EQ(byCode.first(), "1 - Canada");
  EXPECT_EQ(byCode.last(), "90392 - Cyprus (Northern)");
  EXPECT_EQ(byCountry.first(), "93 - Afghanistan");
  EXPECT_EQ(byCountry.last(), "263 - Zimbabwe");
  EXPECT_EQ(QSet<QByteArray>(byCode.begin(), byCode.end()),
            QSet<QByteArray>(byCountry.begin(), byCountry.end()));
  long long previous = 0;
  for (const QByteArray &line : byCode) {
    bool ok = false;
    const long long code = line.left(line.indexOf(" - ")).toLongLong(&ok);
    EXPECT_TRUE(ok && code >= previous) << line.constData();
    previous = code;
  }
}

namespace {
// An invented web address, or a reference to the working notes the program was
// written from (a numbered section, a notes file's name): neither belongs in
// anything a user receives or reads. The words are put together from pieces, so
// that this file holds none of them itself.
const QRegularExpression
    kNotForUsers(QStringLiteral(R"(veltrano\.example|%1-0\d|\b%2\b|\b%3s? \d+\.\d+|\bno %3s?\b)")
                     .arg(QStringLiteral("pie") + QStringLiteral("ce"),
                          QStringLiteral("spec") + QStringLiteral("ification"),
                          QStringLiteral("Pa") + QStringLiteral("rt")),
                 QRegularExpression::CaseInsensitiveOption);

// The places in `text` where kNotForUsers matches, with their line numbers. The
// text is read whole, each run of blanks and line ends as one space, so that a
// mention broken across two lines is found; a page of HTML is read as a reader
// sees it too, without its tags and with its spaces written as entities.
QStringList Mentions(const QString &text, bool html = false) {
  // The text as read, with the offset in `text` each character came from.
  const auto read = [&text](bool asShown) {
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression space(QStringLiteral(R"(&(?:nbsp|#160|#[xX][aA]0);)"));
    std::vector<std::pair<qsizetype, qsizetype>> skipped; // [start, end) read as one blank
    if (asShown) {
      for (const QRegularExpression *re : {&tag, &space})
        for (auto m = re->globalMatch(text); m.hasNext();) {
          const QRegularExpressionMatch found = m.next();
          skipped.push_back({found.capturedStart(), found.capturedEnd()});
        }
      std::sort(skipped.begin(), skipped.end());
    }
    QString shown;
    std::vector<qsizetype> from;
    std::size_t next = 0;
    for (qsizetype i = 0; i < text.size();) {
      while (next < skipped.size() && skipped[next].second <= i)
        ++next;
      const bool blank = next < skipped.size() && skipped[next].first <= i;
      const qsizetype end = blank ? skipped[next].second : i + 1;
      if (blank || text[i].isSpace()) {
        if (shown.isEmpty() || shown.back() != QLatin1Char(' ')) {
          shown += QLatin1Char(' ');
          from.push_back(i);
        }
      } else {
        shown += text[i];
        from.push_back(i);
      }
      i = end;
    }
    return std::make_pair(shown, from);
  };
  QStringList found;
  for (const bool asShown : html ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
    const auto [shown, from] = read(asShown);
    for (auto m = kNotForUsers.globalMatch(shown); m.hasNext();) {
      const QRegularExpressionMatch match = m.next();
      const qsizetype at = from[std::size_t(match.capturedStart())];
      const QString place = QStringLiteral("line %1: %2")
                                .arg(text.left(at).count(QLatin1Char('\n')) + 1)
                                .arg(match.captured());
      if (!found.contains(place))
        found << place;
    }
  }
  return found;
}

// The mentions in the string literals of a source text, with the source's line
// numbers. Literals that make one text (side by side, or joined by "+", on one
// line or on several) are read as that text, so a mention cut in two is found.
QStringList LiteralMentions(const QString &source) {
  static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
  // What may stand between two literals of one text: blanks, a "+", brackets
  // and the wrappers that make a string of a literal.
  static const QRegularExpression joiner(
      QStringLiteral(R"(^(?:\s|\+|\(|\)|QStringLiteral|QLatin1String|QByteArrayLiteral|)"
                     R"(QString|QByteArray|u8|[uUL])*$)"));
  QStringList found;
  QString text;
  qsizetype textStart = -1, previousEnd = -1;
  const auto read = [&] {
    for (auto m = kNotForUsers.globalMatch(text); m.hasNext();)
      found << QStringLiteral("line %1: %2")
                   .arg(source.left(textStart).count(QLatin1Char('\n')) + 1)
                   .arg(m.next().captured());
    text.clear();
  };
  for (auto it = literal.globalMatch(source); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (textStart < 0 ||
        !joiner.match(source.mid(previousEnd, m.capturedStart() - previousEnd)).hasMatch()) {
      read();
      textStart = m.capturedStart();
    }
    text += m.captured(1);
    previousEnd = m.capturedEnd();
  }
  read();
  return found;
}

// The mentions in every file shipped to users: the program folder, what installs
// the program, and what is built into the program from the sources besides the
// code itself (its resources: the saints' names, the dialling codes, the
// pictures), each file read whole as text whatever it holds, as
// "path: line n: mention". The code's own texts are its string literals, read
// by LiteralMentions.
QStringList ShippedFileMentions(const QString &dataDir, const QString &sourceDir, int *files) {
  QStringList found;
  const auto isCode = [](const QString &path) {
    static const QRegularExpression code(QStringLiteral(R"((\.(cpp|h|inc)|/CMakeLists\.txt)$)"));
    return code.match(path).hasMatch();
  };
  for (const QString &folder :
       {dataDir, sourceDir + QStringLiteral("/packaging"), sourceDir + QStringLiteral("/src")}) {
    const bool sources = folder.endsWith(QStringLiteral("/src"));
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
      const QString path = it.next();
      if (sources && isCode(path))
        continue;
      ++*files;
      const QByteArray bytes = ReadAll(path);
      const bool html = path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive) ||
                        path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive) ||
                        path.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive);
      // Read as the program and the desktop read it: UTF-8 where it is, else
      // byte for byte.
      const QString text = QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter)
                               ? QString::fromLatin1(bytes)
                               : QString::fromUtf8(bytes);
      for (const QString &mention : Mentions(text, html))
        found << path + QStringLiteral(": ") + mention;
    }
  }
  return found;
}
} // namespace

// The scans find a mention however a file or a source writes it, and only there.
TEST(ShippedTextFiles, TheScansFindEveryMentionAndOnlyThose) {
  // The probe is put together from pieces, so this file mentions nothing itself.
  const QString part = QStringLiteral("Pa") + QStringLiteral("rt");
  const QString probe =
      QStringLiteral("see https://veltrano.example/ and %1 1.104, as no %1 says").arg(part);
  EXPECT_EQ(Mentions(probe).size(), 3);
  // A word that only begins like one, from a program's own text.
  EXPECT_TRUE(
      Mentions(QStringLiteral("investment spec") + QStringLiteral("ifications, part 2 of 3"))
          .isEmpty());

  const QString q = QStringLiteral("\"");
  struct Row {
    const char *what;
    QString source;
    int found;
  } const rows[] = {
      {"one literal", "Say(" + q + "as " + part + " 2.101 says" + q + ");", 1},
      {"two literals side by side",
       "Say(" + q + "as " + part + " " + q + " " + q + "2.101" + q + ");", 1},
      {"two literals joined on the next line",
       "Say(QStringLiteral(" + q + "as " + part + " " + q + ") +\n    QStringLiteral(" + q +
           "2.101 says" + q + "));",
       1},
      {"a word cut in two", "Say(" + q + "the spec" + q + "\n    " + q + "ification" + q + ");", 1},
      {"literals of two statements",
       "Say(" + q + part + q + ");\nint n = 1;\nSay(" + q + "1.104" + q + ");", 0},
      {"a word of the code beside a literal", "Say(" + q + part + " " + q + " + Number(1.104));",
       0},
  };
  for (const Row &r : rows)
    EXPECT_EQ(LiteralMentions(r.source).size(), r.found)
        << r.what << ": " << LiteralMentions(r.source).join("; ").toStdString();

  // A file is read whole: a mention broken across two lines, or written with
  // markup or an entity between its words, is found once, at its first line.
  struct FileRow {
    const char *what;
    QString text;
    bool html;
    QStringList found;
  } const files[] = {
      {"broken across two lines",
       "<p>Set as\r\n" + part + "\r\n1.104 says.</p>",
       true,
       {"line 2: " + part + " 1.104"}},
      {"with a tag between",
       "<p>as <b>" + part + "</b> <i>2.101</i></p>",
       true,
       {"line 1: " + part + " 2.101"}},
      {"with a no-break space",
       "<p>as " + part + "&nbsp;2.101</p>",
       true,
       {"line 1: " + part + " 2.101"}},
      {"a plain line", "Comment=as " + part + "   3.4 says\n", false, {"line 1: " + part + " 3.4"}},
      {"nothing", "<p>Parts of the year: " + part + "ly cloudy.</p>\n", true, {}},
  };
  for (const FileRow &r : files)
    EXPECT_EQ(Mentions(r.text, r.html), r.found) << r.what;

  // What installs the program is shipped too, and so is what is built into it
  // from the sources besides the code.
  const QTemporaryDir tree;
  ASSERT_TRUE(tree.isValid());
  for (const char *folder : {"data/Help", "packaging", "src/organiser/resources"})
    ASSERT_TRUE(QDir(tree.path()).mkpath(folder));
  ASSERT_TRUE(WriteAll(tree.path() + "/data/Help/topic.htm", "<p>Nothing to see.</p>"));
  ASSERT_TRUE(WriteAll(tree.path() + "/data/Help/other.html",
                       ("<p>As\n" + part + "\n2.101 says.</p>").toUtf8()));
  ASSERT_TRUE(WriteAll(tree.path() + "/packaging/veltrano.desktop",
                       ("Comment=as " + part + " 1.104 says\n").toUtf8()));
  ASSERT_TRUE(WriteAll(tree.path() + "/src/organiser/resources/saints.txt",
                       ("Saint Anne\nsee " + part + " 4.101\n").toUtf8()));
  // The code is read for its literals, not as a file.
  ASSERT_TRUE(WriteAll(tree.path() + "/src/organiser/Saints.cpp",
                       ("// " + part + " 4.101\nint n = 0;\n").toUtf8()));
  int count = 0;
  const QStringList found = ShippedFileMentions(tree.path() + "/data", tree.path(), &count);
  EXPECT_EQ(found.size(), 3) << found.join("\n").toStdString();
  EXPECT_EQ(count, 4);
}

// Every shipped file, read as text whatever it holds, and every text the program
// shows (the string literals of its sources).
TEST(ShippedTextFiles, NothingShippedOrShownHoldsAnInventedAddressOrAWorkingNote) {
  int files = 0;
  const QStringList shipped = ShippedFileMentions(DataDir(), SourceDir(), &files);
  EXPECT_TRUE(shipped.isEmpty()) << shipped.join("\n").toStdString();
  EXPECT_GT(files, 100);
  // The program has no web site: no shortcut file names one.
  EXPECT_FALSE(Exists("Veltrano 2008.url"));

  int sources = 0;
  for (QDirIterator it(SourceDir() + "/src", {"*.cpp", "*.h", "*.inc"}, QDir::Files,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    ++sources;
    const QStringList found = LiteralMentions(QString::fromUtf8(ReadAll(path)));
    EXPECT_TRUE(found.isEmpty()) << path.toStdString() << ": " << found.join("; ").toStdString();
  }
  EXPECT_GT(sources, 100);
}
