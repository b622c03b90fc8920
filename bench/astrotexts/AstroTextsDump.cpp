// Writes every sun and moon text of ten years (2020..2029) at six homes, north
// and south, high latitudes included, with the library's raw numbers (as exact
// hexadecimal floats), the twilight and day-length texts, and the phase panel of
// each month, one line each. Speed work on the astronomy compares this output
// before and after a change: the texts must come out the same, the numbers bit
// for bit where the change claims it. Usage: astrotexts_dump [--texts-only]

#include "app/AstroLibrary.h"
#include "astronomy/AstroTexts.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/MoonPhaseTexts.h"
#include "astronomy/SunMoonTexts.h"
#include "calendar/CalendarArithmetic.h"

#include <cstdio>
#include <cstring>

namespace {

struct Home {
  const char *Name;
  double Latitude, Longitude, Zone; // longitude WEST positive
  int DstStart, DstEnd;             // days of the year, 0 without a window
};

constexpr Home kHomes[] = {
    {"London", 51.5074, 0.1278, 0, 91, 301},   {"Sydney", -33.8688, -151.2093, 10, 278, 95},
    {"Tromso", 69.6492, -18.9553, 1, 89, 299}, {"Ushuaia", -54.8019, 68.3030, -3, 0, 0},
    {"Quito", -0.1807, 78.4678, -5, 0, 0},     {"Longyearbyen", 78.2232, -15.6267, 1, 89, 299},
};

void Print(const QString &text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

void PrintRaw(const TRiseSetResult &r) {
  std::printf(" [%d:%d %d:%d %d:%d s%d a%d", r.RiseHour, r.RiseMinute, r.TransitHour,
              r.TransitMinute, r.SetHour, r.SetMinute, r.Status, r.Above ? 1 : 0);
  for (double d : r.D)
    std::printf(" %a", d);
  std::printf("]");
}

} // namespace

int main(int argc, char **argv) {
  const bool textsOnly = argc > 1 && std::strcmp(argv[1], "--texts-only") == 0;
  TAstroLibrary library;
  QString dir = qEnvironmentVariable("VELTRANO_BIN_DIR");
  if (dir.isEmpty())
    dir = QStringLiteral(LUNAR_LIBRARY_DIR);
  if (!library.Load(dir + "/" + QString::fromLatin1(kAstroLibraryFile))) {
    std::fprintf(stderr, "the astronomy library did not load\n");
    return 1;
  }
  const TLibraryAstroEntries lib(library);
  for (const Home &h : kHomes) {
    TAstroHome home;
    home.Latitude = h.Latitude;
    home.Longitude = h.Longitude;
    home.Zone = h.Zone;
    home.DstStartDay = h.DstStart;
    home.DstEndDay = h.DstEnd;
    // The twilight texts are read on the home's standard time all year.
    const qint64 standardSeconds = std::llround(h.Zone * 3600);
    const TUtcOffsetAt standardClock = [standardSeconds](const QDateTime &) {
      return int(standardSeconds);
    };
    for (int use24 = 0; use24 < 2; ++use24) {
      int spring = 0;
      for (int year = 2020; year < 2030; ++year) {
        const int weekday = CalJan1Weekday(year, kGregorianView);
        for (int month = 1; month <= 12; ++month) {
          for (int day = 1; day <= CalDaysInMonth(month, year, kGregorianView); ++day) {
            std::printf("%s %d %04d-%02d-%02d", h.Name, use24, year, month, day);
            for (int layout = 0; layout <= kSunTextRiseSet; ++layout) {
              const TSunTexts sun =
                  SunRiseSetText(lib, home, spring, weekday, day, month, year, layout, use24 != 0);
              std::printf(" | ");
              Print(sun.SunText + " / " + sun.RiseAzimuthText + " / " + sun.SetAzimuthText);
              if (layout == 0 && !textsOnly)
                PrintRaw(sun.Raw);
            }
            // The twilight and day-length texts of the three twilights, from the
            // Sun's declination and rise hour angle.
            for (int twilight = 0; twilight < 3; ++twilight) {
              const double noon = lib.GregToJul(month, year, day + 0.5);
              const TLocationSunTexts place = LocationSunTimesOnClock(
                  lib, home.DaylightType, twilight, use24 != 0, noon, weekday, day, month, year,
                  home.Latitude, home.Longitude, home.Zone, standardClock, kSunTextFull);
              QString length;
              const TRiseSetResult raw = SunRiseSetText(lib, home, spring, weekday, day, month,
                                                        year, kSunTextFull, use24 != 0)
                                             .Raw;
              DayLengthText(raw.Status, twilight, home.Latitude, raw.D[2], raw.D[3], noon, length);
              std::printf(" | ");
              Print(place.TwilightText + " / " + length);
            }
            const TMoonTexts moon =
                MoonRiseSetText(lib, home, spring, weekday, day, month, year, use24 != 0);
            std::printf(" | ");
            Print(moon.Short + " / " + moon.Long + " / " + moon.Medium);
            if (!textsOnly)
              PrintRaw(moon.Raw);
            std::printf("\n");
          }
          const TPhaseSettings settings{home, spring, use24 != 0};
          const auto panel =
              PhasePanelSlots(MonthPhases(lib, settings, month, year), month, year, settings);
          std::printf("%s %d %04d-%02d phases", h.Name, use24, year, month);
          for (const TPanelSlot &slot : panel) {
            std::printf(" | %d ", slot.Picture);
            Print(slot.Weekday + " " + slot.Date);
          }
          std::printf("\n");
        }
      }
    }
  }
  return 0;
}
