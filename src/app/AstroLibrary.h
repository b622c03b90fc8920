#pragma once

#include "lunar/LunarApi.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <memory>

class QLibrary;

// The astronomy library's file in the program folder. Messages that name the
// library name this file.
inline constexpr char kAstroLibraryFile[] = "LUNAR_DX_32B.so";

// The external astronomy library as the program uses it: loaded once at start-up
// by its full path in the program folder (Linux does not search the current
// folder), freed when the program ends, and every entry looked up by name in the
// loaded file, so a library replaced on disk between runs is always used as it
// stands. An entry's address cannot change while the file stays loaded, so the
// calls below keep what the first look-up of each entry found and forget it when
// the library is freed or loaded again.
//
// The entry routines below have the library's own argument lists. When the
// library is not loaded, or lacks the entry, they answer "no result" instead of
// calling through a null pointer: event hours 88, minutes and angles 0, status 1
// (no rise or set), "not above the horizon", zero distances, fractions and day
// counts, no moon phases, empty texts.
class TAstroLibrary {
public:
  TAstroLibrary();
  ~TAstroLibrary();
  TAstroLibrary(const TAstroLibrary &) = delete;
  TAstroLibrary &operator=(const TAstroLibrary &) = delete;

  // Loads the library file at fullPath. A file that is there but will not load
  // (not a complete shared library of this machine, for example one cut short,
  // another architecture, missing symbols) leaves the object unloaded and
  // returns false; ErrorString() then says why.
  bool Load(const QString &fullPath);
  // Unloads the library; harmless when it is not loaded.
  void Free();
  bool IsLoaded() const;
  QString FileName() const;
  QString ErrorString() const;

  // Looks an entry up by name now. nullptr when the library is not loaded or has
  // no such entry. Fn is one of the pointer types of LunarApi.h.
  template <typename Fn> Fn Entry(const char *name) const {
    return reinterpret_cast<Fn>(Resolve(name));
  }

  void GregToJul(int32_t Month, int32_t Year, double *JD, double Day) const;
  void JulToGreg(double JD, int32_t *Month, int32_t *Year, double *Day) const;
  void FirstEquinox(int32_t Year, int32_t Season, int32_t Jan1Weekday, double Zone, int32_t Zero,
                    uint8_t Flag, uint16_t DaylightType, int32_t *Day, int32_t *Month,
                    int32_t *YearOut, int32_t *Hour, int32_t *Minute) const;
  void RiseAndSet(int32_t Body, int32_t Weekday, int32_t SpringChangeFlag, int32_t Day,
                  int32_t Month, int32_t Year, double Latitude, double Longitude, double Zone,
                  int32_t Zero1, uint16_t DaylightType, uint8_t DstAtNoon, uint8_t IsDstStartDay,
                  uint8_t IsDstEndDay, int32_t Zero2, int32_t *RiseHour, int32_t *RiseMinute,
                  int32_t *TransitHour, int32_t *TransitMinute, int32_t *SetHour,
                  int32_t *SetMinute, double *D1, double *D2, double *D3, double *D4, double *D5,
                  double *D6, double *D7, double *D8, double *D9, char *Text, int32_t *Status,
                  uint8_t *Above) const;
  void NowTimes(uint8_t DstNow, int32_t Body, double *RA, double JD, double Latitude,
                double Longitude, double Zone, double *D1, double *D2, double *D3, double *D4,
                double *D5, double *D6, double *D7, double *D8, double *D9) const;
  void CalcMoonsFraction(double *Fraction, double JD) const;
  void CalcNextMoonPhases(int32_t SpringChangeFlag, uint16_t Month, uint16_t Year,
                          int32_t Jan1Weekday, double Zone, uint8_t Zero, uint16_t DaylightType,
                          uint8_t Use24Hour, int32_t *Days, int32_t *Kinds, int32_t *Hours,
                          int32_t *Minutes, int32_t *Count, int32_t *NextDay, int32_t *NextMonth,
                          int32_t *NextYear, LunarShortText *Times) const;
  void EarthDistance(double *Distance, double Latitude1, double Longitude1, double Latitude2,
                     double Longitude2, double Unit) const;
  void DateDifference(int32_t Day1, int32_t Month1, int32_t Year1, int32_t Day2, int32_t Month2,
                      int32_t Year2, int32_t *Days) const;
  void AstroExtras2(double Unit, double MoonJD, double *Distance) const;
  void AstroExtras(double Unit, double JD, double *Distance) const;

private:
  // The entries that the calls below use, in a fixed order.
  enum EntrySlot {
    SlotGregToJul,
    SlotJulToGreg,
    SlotFirstEquinox,
    SlotRiseAndSet,
    SlotNowTimes,
    SlotCalcMoonsFraction,
    SlotCalcNextMoonPhases,
    SlotEarthDistance,
    SlotDateDifference,
    SlotAstroExtras2,
    SlotAstroExtras,
    SlotCount
  };

  QFunctionPointer Resolve(const char *name) const;
  // The entry's address in the loaded file, looked up by name the first time and
  // kept until Free or Load. An entry the file lacks is looked up again next time.
  template <typename Fn> Fn Kept(EntrySlot slot, const char *name) const {
    QFunctionPointer fn = Resolved[slot].load(std::memory_order_relaxed);
    if (!fn) {
      fn = Resolve(name);
      Resolved[slot].store(fn, std::memory_order_relaxed);
    }
    return reinterpret_cast<Fn>(fn);
  }
  void ForgetEntries();

  mutable std::array<std::atomic<QFunctionPointer>, SlotCount> Resolved{};

  std::unique_ptr<QLibrary> Library;
  QString Damage; // why the file was refused before loading
};

// The program's one astronomy library (the handle the creation loads and every
// caller looks its entries up in). TForm1::AstroLibLoaded mirrors IsLoaded().
TAstroLibrary &AstroLibHandle();
