/*
 * Tests how the start-up reads the home settings and the location files, each time in a temporary
 * program folder. ReadHomeKeys is checked row by row against QZ600.INI's [Settings] and
 * Data/SCHEMES.INI's [Location]. LoadLocationsAtStartup runs through the LocationStartup fixture.
 * Its SetUp writes a zone list, a two-place UK list and three favourites. Keys writes both INI
 * files, and Run passes a fixed date and two callbacks that collect log lines and file paths. A
 * TRecordingView keeps what the start-up asks the Location page to show, so each test can compare
 * that with the home and the state it filled.
 */
#include "worldtime/LocationStartup.h"
#include "support/TempProgramFolder.h"
#include "worldtime/HomeSettings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
std::string Std(const QString &s) {
  return s.toStdString();
}

// ASSERT_TRUE here returns only from this helper: the failure is recorded, but the calling test
// goes on.
void WriteText(const QString &path, const QByteArray &text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << Std(path);
  f.write(text);
}

TEST(HomeKeys, SchemesWinsKeyByKeyAndQz600FillsTheGaps) {
  struct Row {
    const char *name;
    const char *qz600;   // body of [Settings], or nullptr for no file
    const char *schemes; // body of [Location], or nullptr for no file
    THomeKeys expected;
  };
  // Keys are matched one by one. In the second row SCHEMES.INI gives Mem Location 7 and Continent
  // 10, while Location Code 3 and Mem Continent 6 come from QZ600.INI, so the first four expected
  // values are 3, 10, 7, 6.
  const Row rows[] = {
      {"both files",
       "Location Code: =0\r\nContinent: =10\r\nDaylight Type: =2\r\nMem Location: =1\r\n"
       "Mem Continent: =10\r\n",
       "Location Code: =4\r\nContinent: =10\r\nMem Location: =5\r\nMem Continent: =10\r\n",
       {4, 10, 5, 10, 2}},
      {"schemes lacks two keys",
       "Location Code: =3\r\nContinent: =6\r\nMem Location: =2\r\nMem Continent: =6\r\n",
       "Mem Location: =7\r\nContinent: =10\r\n",
       {3, 10, 7, 6, 0}},
      {"no schemes file",
       "Location Code: =3\r\nContinent: =6\r\nDaylight Type: =1\r\n",
       nullptr,
       {3, 6, 0, 0, 0}},
      {"neither file", nullptr, nullptr, {0, 0, 0, 0, 0}},
      {"not numbers keep the default",
       "Location Code: =three\r\nContinent: =\r\n",
       "Mem Location: =x\r\n",
       {0, 0, 0, 0, 0}},
  };
  for (const Row &r : rows) {
    // A fresh folder for each row, so no file written for an earlier row can be read.
    TempProgramFolder folder(false);
    ASSERT_TRUE(folder.IsValid());
    // Data must exist before SCHEMES.INI can be written into it.
    QDir().mkpath(folder.FilePath("Data"));
    if (r.qz600)
      WriteText(folder.FilePath("QZ600.INI"), QByteArray("[Settings]\r\n") + r.qz600);
    if (r.schemes)
      WriteText(folder.FilePath("Data/SCHEMES.INI"), QByteArray("[Location]\r\n") + r.schemes);
    // Left at its default; the "neither file" row expects that default to be all zeros.
    THomeKeys keys;
    ReadHomeKeys(folder.Path(), keys);
    EXPECT_EQ(keys, r.expected) << r.name;
  }
}

// Only Continent is present, so only the second value changes, from 9 to 3; the other four stay as
// they were set.
TEST(HomeKeys, MissingKeysKeepTheValuesHeldBefore) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(folder.IsValid());
  WriteText(folder.FilePath("QZ600.INI"), "[Settings]\r\nContinent: =3\r\n");
  THomeKeys keys{5, 9, 6, 9, 2};
  ReadHomeKeys(folder.Path(), keys);
  EXPECT_EQ(keys, (THomeKeys{5, 3, 6, 9, 2}));
}

// Records what the start-up asks the Location page to show.
class TRecordingView : public TLocationStartupView {
public:
  QStringList ZoneLines;
  TLocationRecord PageRecord, CityRecord;
  // Both start at -1, so -1 after a run means ShowList was never called.
  int List = -1, City = -1;
  QStringList Cities;
  QString HomeText;
  void SetTimeZoneLines(const QStringList &lines) override { ZoneLines = lines; }
  void SetPageRecord(const TLocationRecord &r) override { PageRecord = r; }
  void ShowList(int list, const QStringList &cities, int city) override {
    List = list;
    Cities = cities;
    City = city;
  }
  void ShowCityRecord(const TLocationRecord &r) override { CityRecord = r; }
  void ShowHome(const THomeLocation &home) override { HomeText = home.HomeLocationText; }
};

// The world-time state the start-up fills besides the home.
struct TState {
  TTimeZoneList TimeZones;
  TFavouriteTable FavouriteTable;
  int HomeFavouriteIndex = 0;
  TSundialMarker SundialMarker;
};

// A small program folder: three zones, a two-place UK list, three favourites.
class LocationStartup : public ::testing::Test {
protected:
  TempProgramFolder Folder{false};
  // Every path handed to FileError, made relative to the folder and kept in call order. The tests
  // expect files that were read here, not only ones that failed.
  QStringList Checked;

  // Each list file opens with its record count and a blank line, then fifteen lines per place. The
  // favourites file adds a blank line after each place.
  void SetUp() override {
    ASSERT_TRUE(Folder.IsValid());
    QDir().mkpath(Folder.FilePath("Data"));
    WriteText(Folder.FilePath("Data/TimeZones.TXT"),
              "(-05.00) Eastern\r\n(+00.00) London\r\n(+01.00) Paris\r\n");
    WriteText(
        Folder.FilePath("Data/UK.TXT"),
        "2\r\n\r\n"
        "Aberdeen\r\nUnited Kingdom\r\n57.15\r\nN\r\n2.09\r\nW\r\n2\r\nYes\r\n0\r\n6\r\n3\r\n"
        "0\r\n6\r\n10\r\n0\r\n"
        "Bath\r\nUnited Kingdom\r\n51.38\r\nN\r\n2.36\r\nW\r\n2\r\nYes\r\n0\r\n6\r\n3\r\n0\r\n"
        "6\r\n10\r\n0\r\n");
    WriteText(
        Folder.FilePath("Data/Memorised Locations.TXT"),
        "3\r\n\r\n"
        "London\r\nUnited Kingdom\r\n51.5072\r\nN\r\n0.1276\r\nW\r\n2\r\nYes\r\n0\r\n6\r\n3\r\n"
        "0\r\n6\r\n10\r\n8\r\n\r\n"
        "New York\r\nUSA\r\n40.71\r\nN\r\n74.01\r\nW\r\n1\r\nYes\r\n2\r\n6\r\n3\r\n1\r\n6\r\n"
        "11\r\n1\r\n\r\n"
        "Paris\r\nFrance\r\n48.86\r\nN\r\n2.35\r\nE\r\n3\r\nYes\r\n0\r\n6\r\n3\r\n0\r\n6\r\n10\r\n"
        "2\r\n\r\n");
  }

  // Writes both files again on every call, replacing whatever an earlier call or row left.
  void Keys(const char *qz600, const char *schemes) {
    WriteText(Folder.FilePath("QZ600.INI"), QByteArray("[Settings]\r\n") + qz600);
    WriteText(Folder.FilePath("Data/SCHEMES.INI"), QByteArray("[Location]\r\n") + schemes);
  }

  QStringList Logged;

  // The date and hour are fixed, so anything that depends on the moment, such as whether daylight
  // saving is active, gives the same result on every run.
  bool Run(THomeLocation &home, TState &state, TLocationStartupView &view) {
    TLocationStartupInput in;
    in.Log = [this](const QString &line) { Logged << line; };
    in.ProgramFolder = Folder.Path();
    in.Year = 2024;
    in.Month = 7;
    in.Day = 1;
    in.Hour = 12;
    in.FileError = [this](const QString &path) {
      Checked.append(QDir(Folder.Path()).relativeFilePath(path));
    };
    return LoadLocationsAtStartup(in, home, state.TimeZones, state.FavouriteTable,
                                  state.HomeFavouriteIndex, state.SundialMarker, view);
  }
};

TEST_F(LocationStartup, HomeFavouriteInTheFavouritesList) {
  Keys("Location Code: =0\r\nContinent: =10\r\nMem Location: =1\r\nMem Continent: =10\r\n", "");
  THomeLocation home;
  TState state;
  TRecordingView view;
  ASSERT_TRUE(Run(home, state, view));
  EXPECT_EQ(Checked, (QStringList{"Data/TimeZones.TXT", "Data/Memorised Locations.TXT"}));
  EXPECT_EQ(view.ZoneLines.size(), 3);
  EXPECT_EQ(state.TimeZones.Count(), 3);
  EXPECT_EQ(view.List, 10);
  EXPECT_EQ(view.Cities, (QStringList{"London", "New York", "Paris"}));
  EXPECT_EQ(view.City, 0);
  // The page shows the favourite's latitude to two decimals, while the city record keeps the
  // file's 51.5072.
  EXPECT_EQ(Std(view.PageRecord[LocationLine::Latitude]), "51.51");
  EXPECT_EQ(Std(view.CityRecord[LocationLine::Latitude]), "51.5072");
  EXPECT_EQ(Std(home.HomeRecord[LocationLine::City]), "London");
  EXPECT_EQ(state.HomeFavouriteIndex, 1);
  // Favourite entries are numbered from 1, so entry 2 is the file's second place.
  EXPECT_EQ(Std(state.FavouriteTable.Entry(2).FavouriteLabel), "New York, USA");
  EXPECT_EQ(state.FavouriteTable.ReplaceSlot, 0);
  EXPECT_TRUE(home.HomeDstActive);
  EXPECT_EQ(Std(home.HomeLocationText),
            "London, United Kingdom [51.51° N, 0.13° W], TZ: +00.00, DST: Active");
  EXPECT_EQ(Std(view.HomeText), Std(home.HomeLocationText));
  EXPECT_EQ(Std(state.SundialMarker.Name), "London");
}

// The places' zone file is read with the zone list; without it, or with lines it
// cannot take, the places keep their rule and the log is told once.
TEST_F(LocationStartup, PlacesZonesAreReadAndTheirLackSaidOnce) {
  // Location Code 1 of list 0 is Bath, the UK list's second place. No Place Zones.TXT has been
  // written yet.
  Keys("Location Code: =1\r\nContinent: =0\r\n", "");
  {
    THomeLocation home;
    TState state;
    TRecordingView view;
    ASSERT_TRUE(Run(home, state, view)) << "the zone file is no file the start needs";
    EXPECT_FALSE(Checked.contains("Data/Place Zones.TXT"));
    EXPECT_TRUE(state.TimeZones.Places.IsEmpty());
    EXPECT_FALSE(home.HomeZone.isValid());
    ASSERT_EQ(Logged.size(), 1);
    EXPECT_TRUE(Logged[0].contains("Place Zones.TXT")) << Std(Logged[0]);
  }
  Logged.clear();
  // The Bath line has every field and a zone id. The Aberdeen line stops after the latitude, so it
  // is the one damaged line and only Bath is taken.
  WriteText(Folder.FilePath("Data/Place Zones.TXT"),
            "Bath\tUnited Kingdom\t51.38\tN\t2.36\tW\t2\tYes\t0\t6\t3\t0\t6\t10\tEurope/London\r\n"
            "Aberdeen\tUnited Kingdom\t57.15\r\n");
  THomeLocation home;
  TState state;
  TRecordingView view;
  ASSERT_TRUE(Run(home, state, view));
  EXPECT_EQ(state.TimeZones.Places.Count(), 1);
  EXPECT_EQ(Std(view.CityRecord[LocationLine::City]), "Bath");
  EXPECT_EQ(home.HomeZone.id(), QByteArray("Europe/London"));
  ASSERT_EQ(Logged.size(), 1);
  EXPECT_TRUE(Logged[0].contains("1 damaged")) << Std(Logged[0]);
}

TEST_F(LocationStartup, HomeFromARegionList) {
  // Daylight Type comes only from QZ600.INI; the place comes from SCHEMES.INI.
  Keys("Daylight Type: =2\r\n",
       "Location Code: =1\r\nContinent: =0\r\nMem Location: =1\r\nMem Continent: =0\r\n");
  THomeLocation home;
  TState state;
  TRecordingView view;
  ASSERT_TRUE(Run(home, state, view));
  EXPECT_EQ(Checked,
            (QStringList{"Data/TimeZones.TXT", "Data/Memorised Locations.TXT", "Data/UK.TXT"}));
  EXPECT_EQ(view.List, 0);
  EXPECT_EQ(view.Cities, (QStringList{"Aberdeen", "Bath"}));
  EXPECT_EQ(view.City, 1);
  EXPECT_EQ(home.DaylightType, 2);
  EXPECT_FALSE(home.HomeDstActive);
  EXPECT_EQ(Std(home.HomeLocationText),
            "Bath, United Kingdom [51.38° N, 2.36° W], TZ: +00.00, DST: Inactive");
  // The page and the home text show Bath, but HomeRecord is the favourite named by Mem Location 1.
  EXPECT_EQ(Std(home.HomeRecord[LocationLine::City]), "London") << "the favourite's record";
}

TEST_F(LocationStartup, NumbersThatNameNoPlaceFallBackToTheHomeFavourite) {
  struct Row {
    const char *name;
    const char *schemes;
    int memLocation;
  };
  // In every row the named list or record does not exist. Mem Location is kept where it names one
  // of the three favourites and becomes 1 otherwise, so 9 and 0 both give 1. Location Code is then
  // that favourite's row, Mem Location minus 1.
  const Row rows[] = {
      {"list 42", "Location Code: =1\r\nContinent: =42\r\nMem Location: =3\r\n", 3},
      {"list -1", "Location Code: =1\r\nContinent: =-1\r\nMem Location: =3\r\n", 3},
      {"record 7 of a two-place list", "Location Code: =7\r\nContinent: =0\r\nMem Location: =3\r\n",
       3},
      {"record -2", "Location Code: =-2\r\nContinent: =0\r\nMem Location: =3\r\n", 3},
      {"favourite 9 of 3", "Location Code: =8\r\nContinent: =10\r\nMem Location: =9\r\n", 1},
      {"favourite 0", "Location Code: =-1\r\nContinent: =10\r\nMem Location: =0\r\n", 1},
  };
  for (const Row &r : rows) {
    Keys("", r.schemes);
    THomeLocation home;
    TState state;
    TRecordingView view;
    // The return value is not checked here; only where the start-up falls back to.
    Run(home, state, view);
    EXPECT_EQ(home.Continent, 10) << r.name;
    EXPECT_EQ(home.MemLocation, r.memLocation) << r.name;
    EXPECT_EQ(home.LocationCode, r.memLocation - 1) << r.name;
    EXPECT_EQ(view.List, 10) << r.name;
    EXPECT_EQ(view.City, r.memLocation - 1) << r.name;
    EXPECT_EQ(view.CityRecord[LocationLine::City], state.FavouriteTable.Entry(r.memLocation).City)
        << r.name;
    // A leading comma would mean the home text was built with an empty city name.
    EXPECT_FALSE(home.HomeLocationText.startsWith(QLatin1Char(','))) << r.name;
  }
}

TEST_F(LocationStartup, UnreadableFileCountsAsEmpty) {
  Keys("", "Location Code: =0\r\nContinent: =10\r\nMem Location: =1\r\n");
  // A folder where the zone list should be: it exists, but no text can be read.
  const QString zones = Folder.FilePath("Data/TimeZones.TXT");
  // The file written by SetUp is removed first, so that a folder can take its path.
  ASSERT_TRUE(QFile::remove(zones));
  ASSERT_TRUE(QDir().mkpath(zones));
  THomeLocation home;
  TState state;
  TRecordingView view;
  // The start-up reports failure, yet the home is still read from the favourites, and the zone
  // part of the text has nothing after "TZ: ".
  EXPECT_FALSE(Run(home, state, view));
  EXPECT_EQ(state.TimeZones.Count(), 0);
  EXPECT_EQ(Std(home.HomeRecord[LocationLine::City]), "London");
  EXPECT_TRUE(home.HomeLocationZoneText.endsWith("TZ: "));
}
} // namespace
