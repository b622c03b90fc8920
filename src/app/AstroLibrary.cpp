/*
 * Wraps the external astronomy library in one object. Load refuses a path that is not a regular
 * file or not a complete shared object, and otherwise keeps a QLibrary loaded with every symbol
 * resolved. Each entry routine gets its function's address from Kept, which looks it up once and
 * stores it in Resolved, then calls it or fills every non-null output with the no-result values.
 * Free clears those addresses before unloading, and Load calls Free first, so no address from an
 * earlier file survives a reload.
 */
#include "app/AstroLibrary.h"

#include "platform/ElfCheck.h"

#include <QFileInfo>
#include <QLibrary>

#include <cstring>
#include <initializer_list>

namespace {

// Writes only through a non-null pointer, so a caller may pass null for any output it does not
// want, also on the no-result path.
template <typename T> void Put(T *out, T value) {
  if (out)
    *out = value;
}

// Empties a text by ending it at its first byte; the rest of the caller's buffer is left as it
// was.
void PutEmpty(char *text) {
  if (text)
    text[0] = '\0';
}

} // namespace

TAstroLibrary::TAstroLibrary() = default;

// Unloads on destruction; for the instance of AstroLibHandle that happens when the program's
// statics are destroyed at exit.
TAstroLibrary::~TAstroLibrary() {
  Free();
}

bool TAstroLibrary::Load(const QString &fullPath) {
  // Drops any earlier library and its kept addresses first, so a failed load leaves the object
  // unloaded rather than still holding the previous file.
  Free();
  // QLibrary would try other suffixes and the system's search path when the name
  // does not load as given; the library is only ever taken from the program folder.
  if (!QFileInfo(fullPath).isFile())
    return false;
  // The loader maps the file as it stands: a file cut short would end the
  // process with a bus error on first touch instead of failing to load.
  QString why;
  if (!IsCompleteSharedObjectFile(fullPath, why)) {
    // Library is still null here, so QLibrary has no message to give and ErrorString returns this
    // note instead.
    Damage = QStringLiteral("%1 is damaged: %2").arg(fullPath, why);
    return false;
  }
  auto library = std::make_unique<QLibrary>(fullPath);
  // Resolving every symbol at load makes a library with undefined references fail here rather than
  // at a later call into it.
  library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
  if (!library->load()) {
    Library = std::move(library); // kept unloaded, for ErrorString()
    return false;
  }
  Library = std::move(library);
  return true;
}

void TAstroLibrary::ForgetEntries() {
  // Nulls each slot, so the next call through Kept looks its entry up in whatever file is loaded
  // by then.
  for (auto &entry : Resolved)
    entry.store(nullptr, std::memory_order_relaxed);
}

void TAstroLibrary::Free() {
  // Addresses are forgotten before the unload, so no slot points into a file no longer mapped.
  ForgetEntries();
  Damage.clear();
  if (Library && Library->isLoaded())
    Library->unload();
  Library.reset();
}

bool TAstroLibrary::IsLoaded() const {
  return Library && Library->isLoaded();
}

QString TAstroLibrary::FileName() const {
  return Library ? Library->fileName() : QString();
}

QString TAstroLibrary::ErrorString() const {
  // The refusal from before loading comes first, since no QLibrary was made to report it.
  if (!Damage.isEmpty())
    return Damage;
  return Library ? Library->errorString() : QString();
}

QFunctionPointer TAstroLibrary::Resolve(const char *name) const {
  // QLibrary::resolve also yields null for a name the file lacks; Kept relies on that null to look
  // again next time.
  if (!IsLoaded())
    return nullptr;
  return Library->resolve(name);
}

void TAstroLibrary::GregToJul(int32_t Month, int32_t Year, double *JD, double Day) const {
  // Every wrapper follows this pattern: with the library unloaded Kept returns null, so here the
  // caller gets a JD of 0.
  if (auto fn = Kept<TGregToJul>(SlotGregToJul, "GregToJul"))
    return fn(Month, Year, JD, Day);
  Put(JD, 0.0);
}

void TAstroLibrary::JulToGreg(double JD, int32_t *Month, int32_t *Year, double *Day) const {
  if (auto fn = Kept<TJulToGreg>(SlotJulToGreg, "JulToGreg"))
    return fn(JD, Month, Year, Day);
  Put(Month, 0);
  Put(Year, 0);
  Put(Day, 0.0);
}

void TAstroLibrary::FirstEquinox(int32_t Year, int32_t Season, int32_t Jan1Weekday, double Zone,
                                 int32_t Zero, uint8_t Flag, uint16_t DaylightType, int32_t *Day,
                                 int32_t *Month, int32_t *YearOut, int32_t *Hour,
                                 int32_t *Minute) const {
  if (auto fn = Kept<TFirstEquinox>(SlotFirstEquinox, "FirstEquinox"))
    return fn(Year, Season, Jan1Weekday, Zone, Zero, Flag, DaylightType, Day, Month, YearOut, Hour,
              Minute);
  Put(Day, 0);
  Put(Month, 0);
  Put(YearOut, 0);
  // The hour carries LunarNoEventHour, the same no-result mark the other fallbacks use.
  Put(Hour, LunarNoEventHour);
  Put(Minute, 0);
}

void TAstroLibrary::RiseAndSet(int32_t Body, int32_t Weekday, int32_t SpringChangeFlag, int32_t Day,
                               int32_t Month, int32_t Year, double Latitude, double Longitude,
                               double Zone, int32_t Zero1, uint16_t DaylightType, uint8_t DstAtNoon,
                               uint8_t IsDstStartDay, uint8_t IsDstEndDay, int32_t Zero2,
                               int32_t *RiseHour, int32_t *RiseMinute, int32_t *TransitHour,
                               int32_t *TransitMinute, int32_t *SetHour, int32_t *SetMinute,
                               double *D1, double *D2, double *D3, double *D4, double *D5,
                               double *D6, double *D7, double *D8, double *D9, char *Text,
                               int32_t *Status, uint8_t *Above) const {
  if (auto fn = Kept<TRiseAndSet>(SlotRiseAndSet, "RiseAndSet"))
    return fn(Body, Weekday, SpringChangeFlag, Day, Month, Year, Latitude, Longitude, Zone, Zero1,
              DaylightType, DstAtNoon, IsDstStartDay, IsDstEndDay, Zero2, RiseHour, RiseMinute,
              TransitHour, TransitMinute, SetHour, SetMinute, D1, D2, D3, D4, D5, D6, D7, D8, D9,
              Text, Status, Above);
  // Rise, transit and set hours all carry the no-event hour, status 1 reports no rise or set, and
  // Above says not above the horizon.
  for (int32_t *hour : {RiseHour, TransitHour, SetHour})
    Put(hour, LunarNoEventHour);
  for (int32_t *minute : {RiseMinute, TransitMinute, SetMinute})
    Put(minute, 0);
  for (double *d : {D1, D2, D3, D4, D5, D6, D7, D8, D9})
    Put(d, 0.0);
  PutEmpty(Text);
  Put(Status, 1);
  Put(Above, static_cast<uint8_t>(0));
}

void TAstroLibrary::NowTimes(uint8_t DstNow, int32_t Body, double *RA, double JD, double Latitude,
                             double Longitude, double Zone, double *D1, double *D2, double *D3,
                             double *D4, double *D5, double *D6, double *D7, double *D8,
                             double *D9) const {
  if (auto fn = Kept<TNowTimes>(SlotNowTimes, "NowTimes"))
    return fn(DstNow, Body, RA, JD, Latitude, Longitude, Zone, D1, D2, D3, D4, D5, D6, D7, D8, D9);
  for (double *d : {RA, D1, D2, D3, D4, D5, D6, D7, D8, D9})
    Put(d, 0.0);
}

void TAstroLibrary::CalcMoonsFraction(double *Fraction, double JD) const {
  if (auto fn = Kept<TCalcMoonsFraction>(SlotCalcMoonsFraction, "CalcMoonsFraction"))
    return fn(Fraction, JD);
  Put(Fraction, 0.0);
}

void TAstroLibrary::CalcNextMoonPhases(int32_t SpringChangeFlag, uint16_t Month, uint16_t Year,
                                       int32_t Jan1Weekday, double Zone, uint8_t Zero,
                                       uint16_t DaylightType, uint8_t Use24Hour, int32_t *Days,
                                       int32_t *Kinds, int32_t *Hours, int32_t *Minutes,
                                       int32_t *Count, int32_t *NextDay, int32_t *NextMonth,
                                       int32_t *NextYear, LunarShortText *Times) const {
  if (auto fn = Kept<TCalcNextMoonPhases>(SlotCalcNextMoonPhases, "CalcNextMoonPhases"))
    return fn(SpringChangeFlag, Month, Year, Jan1Weekday, Zone, Zero, DaylightType, Use24Hour, Days,
              Kinds, Hours, Minutes, Count, NextDay, NextMonth, NextYear, Times);
  // Each non-null array is written at six entries, so it must hold at least six; with Count set to
  // 0 the caller reads none of them.
  for (int i = 0; i < 6; ++i) {
    if (Days)
      Days[i] = 0;
    if (Kinds)
      Kinds[i] = 0;
    if (Hours)
      Hours[i] = LunarNoEventHour;
    if (Minutes)
      Minutes[i] = 0;
    if (Times)
      Times[i][0] = '\0';
  }
  Put(Count, 0);
  Put(NextDay, 0);
  Put(NextMonth, 0);
  Put(NextYear, 0);
}

void TAstroLibrary::EarthDistance(double *Distance, double Latitude1, double Longitude1,
                                  double Latitude2, double Longitude2, double Unit) const {
  if (auto fn = Kept<TEarthDistance>(SlotEarthDistance, "EarthDistance"))
    return fn(Distance, Latitude1, Longitude1, Latitude2, Longitude2, Unit);
  Put(Distance, 0.0);
}

void TAstroLibrary::DateDifference(int32_t Day1, int32_t Month1, int32_t Year1, int32_t Day2,
                                   int32_t Month2, int32_t Year2, int32_t *Days) const {
  if (auto fn = Kept<TDateDifference>(SlotDateDifference, "DateDifference"))
    return fn(Day1, Month1, Year1, Day2, Month2, Year2, Days);
  Put(Days, 0);
}

void TAstroLibrary::AstroExtras2(double Unit, double MoonJD, double *Distance) const {
  if (auto fn = Kept<TAstroExtras2>(SlotAstroExtras2, "AstroExtras2"))
    return fn(Unit, MoonJD, Distance);
  Put(Distance, 0.0);
}

void TAstroLibrary::AstroExtras(double Unit, double JD, double *Distance) const {
  if (auto fn = Kept<TAstroExtras>(SlotAstroExtras, "AstroExtras"))
    return fn(Unit, JD, Distance);
  Put(Distance, 0.0);
}

TAstroLibrary &AstroLibHandle() {
  // A function-local static: made on the first call and the same object for every caller
  // afterwards.
  static TAstroLibrary library;
  return library;
}
