/*
 * Test helpers that load the astronomy shared library once per process and call its exported
 * functions by name. TLunarLibrary is a lazily built singleton: the first Instance() call picks
 * the folder, builds the file path and loads the library. Each Call helper resolves its entry on
 * every call. If the name is missing it records a gtest failure and returns its result untouched.
 * The sentinels in the result structs show which outputs the library never wrote.
 */
#pragma once

// The built astronomy library, loaded by its file name from the build's bin
// folder and entered only through entries looked up by name, as the program
// does.

#include "lunar/LunarApi.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

class TLunarLibrary {
public:
  static TLunarLibrary &Instance() {
    // The function-local static builds the library once, on the first Instance() call; a failed
    // load is not retried.
    static TLunarLibrary library;
    return library;
  }

  bool Loaded() const { return Library.isLoaded(); }
  QString Error() const { return Library.errorString(); }

  // Returns a null pointer when the name can't be resolved, so callers must check it before
  // calling.
  template <typename Fn> Fn Entry(const char *name) {
    return reinterpret_cast<Fn>(Library.resolve(name));
  }

private:
  TLunarLibrary() {
    // A non-empty environment variable overrides the build-time default folder.
    QString dir = qEnvironmentVariable("VELTRANO_BIN_DIR");
    if (dir.isEmpty())
      dir = QStringLiteral(LUNAR_LIBRARY_DIR);
    Library.setFileName(dir + QStringLiteral("/LUNAR_DX_32B.so"));
    // A load failure is not reported here; tests read it through Loaded() and Error().
    Library.load();
  }
  QLibrary Library;
};

// Everything one RiseAndSet call returns.
struct TRiseAndSetResult {
  std::array<int32_t, 6> Ints{};
  std::array<double, 9> D{};
  char Text[256] = {};
  // Status -1 and Above 0xff are sentinels, so a call that never writes them is visible.
  int32_t Status = -1;
  uint8_t Above = 0xff;
  int RiseHour() const { return Ints[0]; }
  int RiseMinute() const { return Ints[1]; }
  int TransitHour() const { return Ints[2]; }
  int TransitMinute() const { return Ints[3]; }
  int SetHour() const { return Ints[4]; }
  int SetMinute() const { return Ints[5]; }
};

struct TDaylightBytes {
  bool AtNoon = false;
  bool StartDay = false;
  bool EndDay = false;
};

inline TRiseAndSetResult CallRiseAndSet(int body, int year, int month, int day, double latitude,
                                        double longitudeWest, double zone,
                                        TDaylightBytes dst = {}) {
  TRiseAndSetResult r;
  auto fn = TLunarLibrary::Instance().Entry<TRiseAndSet>("RiseAndSet");
  if (!fn) {
    ADD_FAILURE() << "RiseAndSet is not exported";
    return r;
  }
  // The library takes day, month, year in that order, reversed from this helper's parameters. The
  // literal zeros are fixed for every test.
  fn(body, 0, 0, day, month, year, latitude, longitudeWest, zone, 0, 0, dst.AtNoon, dst.StartDay,
     dst.EndDay, 0, &r.Ints[0], &r.Ints[1], &r.Ints[2], &r.Ints[3], &r.Ints[4], &r.Ints[5], &r.D[0],
     &r.D[1], &r.D[2], &r.D[3], &r.D[4], &r.D[5], &r.D[6], &r.D[7], &r.D[8], r.Text, &r.Status,
     &r.Above);
  return r;
}

struct TMoonPhasesResult {
  std::array<int32_t, 6> Days{}, Kinds{}, Hours{}, Minutes{};
  int32_t Count = -1, NextDay = -1, NextMonth = -1, NextYear = -1;
  LunarShortText Times[6] = {};
};

inline TMoonPhasesResult CallMoonPhases(int month, int year, double zone, bool use24Hour = true) {
  TMoonPhasesResult r;
  auto fn = TLunarLibrary::Instance().Entry<TCalcNextMoonPhases>("CalcNextMoonPhases");
  if (!fn) {
    ADD_FAILURE() << "CalcNextMoonPhases is not exported";
    return r;
  }
  // Month and year are narrowed to uint16_t to match the entry's parameter types.
  fn(0, static_cast<uint16_t>(month), static_cast<uint16_t>(year), 0, zone, 0, 0, use24Hour,
     r.Days.data(), r.Kinds.data(), r.Hours.data(), r.Minutes.data(), &r.Count, &r.NextDay,
     &r.NextMonth, &r.NextYear, r.Times);
  return r;
}

// Everything one NowTimes call returns: RA, then D1..D9 as D[1]..D[9].
struct TNowTimesResult {
  std::array<double, 10> D{};
};

inline TNowTimesResult CallNowTimes(double jd, double latitude, double longitudeWest, double zone,
                                    bool dstNow = false) {
  TNowTimesResult r;
  auto fn = TLunarLibrary::Instance().Entry<TNowTimes>("NowTimes");
  if (!fn) {
    ADD_FAILURE() << "NowTimes is not exported";
    return r;
  }
  // dstNow goes first and 3 second; the library writes RA into D[0] and the rest into D[1]..D[9].
  fn(dstNow, 3, &r.D[0], jd, latitude, longitudeWest, zone, &r.D[1], &r.D[2], &r.D[3], &r.D[4],
     &r.D[5], &r.D[6], &r.D[7], &r.D[8], &r.D[9]);
  return r;
}

inline double CallGregToJul(int month, int year, double day) {
  // jd stays 0 when GregToJul is not exported.
  double jd = 0;
  if (auto fn = TLunarLibrary::Instance().Entry<TGregToJul>("GregToJul"))
    fn(month, year, &jd, day);
  else
    ADD_FAILURE() << "GregToJul is not exported";
  return jd;
}
