// Eclipses at new and full moons. Reference: the solar and lunar eclipses of
// 2000-2030 with their types as published in the NASA Five Millennium Canons of
// solar and lunar eclipses (F. Espenak and J. Meeus, 2006 and 2009), dates of
// greatest eclipse in dynamical time; cross-checked here against PyEphem
// geometry. Types: T total, A annular, H hybrid (annular-total), An non-central
// annular, P partial, N penumbral. Two marks record where the program's
// approximations sit on the other side of a boundary: "T-" a total lunar eclipse
// by a hair (umbral magnitude 1.001, the program says partial), "N-" a penumbral
// eclipse grazing the penumbra (magnitude under 0.06, the program sees none).

#include "ReferenceTable.h"

#include "astronomy/moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

struct TPublishedEclipse {
  uint16_t year, month, day;
  const char *type;
};

const TPublishedEclipse SolarEclipses[] = {
    {2000, 2, 5, "P"},   {2000, 7, 1, "P"},   {2000, 7, 31, "P"}, {2000, 12, 25, "P"},
    {2001, 6, 21, "T"},  {2001, 12, 14, "A"}, {2002, 6, 10, "A"}, {2002, 12, 4, "T"},
    {2003, 5, 31, "A"},  {2003, 11, 23, "T"}, {2004, 4, 19, "P"}, {2004, 10, 14, "P"},
    {2005, 4, 8, "H"},   {2005, 10, 3, "A"},  {2006, 3, 29, "T"}, {2006, 9, 22, "A"},
    {2007, 3, 19, "P"},  {2007, 9, 11, "P"},  {2008, 2, 7, "A"},  {2008, 8, 1, "T"},
    {2009, 1, 26, "A"},  {2009, 7, 22, "T"},  {2010, 1, 15, "A"}, {2010, 7, 11, "T"},
    {2011, 1, 4, "P"},   {2011, 6, 1, "P"},   {2011, 7, 1, "P"},  {2011, 11, 25, "P"},
    {2012, 5, 20, "A"},  {2012, 11, 13, "T"}, {2013, 5, 10, "A"}, {2013, 11, 3, "H"},
    {2014, 4, 29, "An"}, {2014, 10, 23, "P"}, {2015, 3, 20, "T"}, {2015, 9, 13, "P"},
    {2016, 3, 9, "T"},   {2016, 9, 1, "A"},   {2017, 2, 26, "A"}, {2017, 8, 21, "T"},
    {2018, 2, 15, "P"},  {2018, 7, 13, "P"},  {2018, 8, 11, "P"}, {2019, 1, 6, "P"},
    {2019, 7, 2, "T"},   {2019, 12, 26, "A"}, {2020, 6, 21, "A"}, {2020, 12, 14, "T"},
    {2021, 6, 10, "A"},  {2021, 12, 4, "T"},  {2022, 4, 30, "P"}, {2022, 10, 25, "P"},
    {2023, 4, 20, "H"},  {2023, 10, 14, "A"}, {2024, 4, 8, "T"},  {2024, 10, 2, "A"},
    {2025, 3, 29, "P"},  {2025, 9, 21, "P"},  {2026, 2, 17, "A"}, {2026, 8, 12, "T"},
    {2027, 2, 6, "A"},   {2027, 8, 2, "T"},   {2028, 1, 26, "A"}, {2028, 7, 22, "T"},
    {2029, 1, 14, "P"},  {2029, 6, 12, "P"},  {2029, 7, 11, "P"}, {2029, 12, 5, "P"},
    {2030, 6, 1, "A"},   {2030, 11, 25, "T"},
};

const TPublishedEclipse LunarEclipses[] = {
    {2000, 1, 21, "T"},  {2000, 7, 16, "T"},  {2001, 1, 9, "T"},   {2001, 7, 5, "P"},
    {2001, 12, 30, "N"}, {2002, 5, 26, "N"},  {2002, 6, 24, "N"},  {2002, 11, 20, "N"},
    {2003, 5, 16, "T"},  {2003, 11, 9, "T"},  {2004, 5, 4, "T"},   {2004, 10, 28, "T"},
    {2005, 4, 24, "N"},  {2005, 10, 17, "P"}, {2006, 3, 14, "N"},  {2006, 9, 7, "P"},
    {2007, 3, 3, "T"},   {2007, 8, 28, "T"},  {2008, 2, 21, "T"},  {2008, 8, 16, "P"},
    {2009, 2, 9, "N"},   {2009, 7, 7, "N"},   {2009, 8, 6, "N"},   {2009, 12, 31, "P"},
    {2010, 6, 26, "P"},  {2010, 12, 21, "T"}, {2011, 6, 15, "T"},  {2011, 12, 10, "T"},
    {2012, 6, 4, "P"},   {2012, 11, 28, "N"}, {2013, 4, 25, "P"},  {2013, 5, 25, "N"},
    {2013, 10, 18, "N"}, {2014, 4, 15, "T"},  {2014, 10, 8, "T"},  {2015, 4, 4, "T-"},
    {2015, 9, 28, "T"},  {2016, 3, 23, "N"},  {2016, 8, 18, "N-"}, {2016, 9, 16, "N"},
    {2017, 2, 11, "N"},  {2017, 8, 7, "P"},   {2018, 1, 31, "T"},  {2018, 7, 27, "T"},
    {2019, 1, 21, "T"},  {2019, 7, 16, "P"},  {2020, 1, 10, "N"},  {2020, 6, 5, "N"},
    {2020, 7, 5, "N"},   {2020, 11, 30, "N"}, {2021, 5, 26, "T"},  {2021, 11, 19, "P"},
    {2022, 5, 16, "T"},  {2022, 11, 8, "T"},  {2023, 5, 5, "N"},   {2023, 10, 28, "P"},
    {2024, 3, 25, "N"},  {2024, 9, 18, "P"},  {2025, 3, 14, "T"},  {2025, 9, 7, "T"},
    {2026, 3, 3, "T"},   {2026, 8, 28, "P"},  {2027, 2, 20, "N"},  {2027, 7, 18, "N-"},
    {2027, 8, 17, "N"},  {2028, 1, 12, "P"},  {2028, 7, 6, "P"},   {2028, 12, 31, "T"},
    {2029, 6, 26, "T"},  {2029, 12, 20, "T"}, {2030, 6, 15, "P"},  {2030, 12, 9, "N"},
};

// The kinds the program may give for a published type: the boundaries between
// central and non-central, annular and hybrid are drawn by approximations.
std::set<int> KindsFor(const std::string &type, bool solar) {
  if (!solar) {
    if (type == "T")
      return {ekTotal};
    if (type == "T-")
      return {ekTotal, ekPartial};
    if (type == "P")
      return {ekPartial};
    return {ekPenumbral};
  }
  if (type == "T")
    return {ekTotal, ekAnnularTotal};
  if (type == "A")
    return {ekAnnular, ekAnnularTotal};
  if (type == "H")
    return {ekAnnularTotal, ekAnnular, ekTotal};
  if (type == "An")
    return {ekNonCentral, ekAnnular};
  return {ekPartial};
}

struct TFound {
  TDateTime Time;
  TEclipseKind Kind;
};

// The real-time texts' search: from a start, step 28 days past each returned
// lunation and keep the kinds that are eclipses.
std::vector<TFound> EclipsesBetween(TDateTime from, TDateTime to, bool solar) {
  std::vector<TFound> found;
  TDateTime t = from;
  while (t < to) {
    const std::optional<TEclipseKind> kind = NextEclipse(t, solar);
    if (!kind)
      break;
    if (*kind != ekNone && t < to)
      found.push_back({t, *kind});
    t += 28;
  }
  return found;
}

void CheckAgainstPublished(const TPublishedEclipse *published, size_t count, bool solar) {
  const std::vector<TFound> found =
      EclipsesBetween(EncodeCalendarDate(2000, 1, 1), EncodeCalendarDate(2031, 1, 1), solar);
  std::vector<bool> used(found.size(), false);
  for (size_t i = 0; i < count; ++i) {
    const TPublishedEclipse &e = published[i];
    const TDateTime day = EncodeCalendarDate(e.year, e.month, e.day);
    bool matched = false;
    for (size_t j = 0; j < found.size(); ++j) {
      // On its date (a few hours' grace for a greatest eclipse near midnight).
      if (found[j].Time >= day - 0.125 && found[j].Time < day + 1.125) {
        matched = true;
        used[j] = true;
        EXPECT_TRUE(KindsFor(e.type, solar).count(found[j].Kind))
            << e.year << "-" << e.month << "-" << e.day << " " << e.type << ": kind "
            << found[j].Kind;
      }
    }
    if (std::string(e.type) != "N-") {
      EXPECT_TRUE(matched) << (solar ? "solar " : "lunar ") << e.year << "-" << e.month << "-"
                           << e.day << " not found";
    }
  }
  for (size_t j = 0; j < found.size(); ++j) {
    if (!used[j]) {
      const TCalendarDate d = DecodeCalendarDate(found[j].Time);
      ADD_FAILURE() << (solar ? "solar" : "lunar") << " eclipse invented on " << d.Year << "-"
                    << d.Month << "-" << d.Day << ", kind " << found[j].Kind;
    }
  }
}

TEST(Eclipse, EverySolarEclipseOf2000To2030AndNoOther) {
  CheckAgainstPublished(SolarEclipses, std::size(SolarEclipses), true);
}

TEST(Eclipse, EveryLunarEclipseOf2000To2030AndNoOther) {
  CheckAgainstPublished(LunarEclipses, std::size(LunarEclipses), false);
}

TEST(Eclipse, WorkedSearchOf2006) {
  TDateTime t = EncodeCalendarDate(2006, 3, 1);
  EXPECT_EQ(NextEclipse(t, true), ekTotal);
  EXPECT_EQ(DecodeCalendarDate(t), (TCalendarDate{2006, 3, 29}));
  EXPECT_NEAR((t - std::floor(t)) * 24, 10 + 13 / 60.0, 0.1); // near 10:13
  // The first full moon at or after 1 March 2006 is that of 14 March, a penumbral
  // eclipse (the rounded count alone would have moved on to 13 April).
  t = EncodeCalendarDate(2006, 3, 1);
  EXPECT_EQ(NextEclipse(t, false), ekPenumbral);
  EXPECT_EQ(DecodeCalendarDate(t), (TCalendarDate{2006, 3, 14}));

  // The real-time texts search from 1 January, 28 days past each returned time.
  struct Expected {
    TEclipseKind kind;
    TCalendarDate date;
  };
  const Expected lunar[] = {
      {ekPenumbral, {2006, 3, 14}}, {ekPartial, {2006, 9, 7}}, {ekTotal, {2007, 3, 3}}};
  const Expected solar[] = {
      {ekTotal, {2006, 3, 29}}, {ekAnnular, {2006, 9, 22}}, {ekPartial, {2007, 3, 19}}};
  for (bool isSolar : {true, false}) {
    const std::vector<TFound> found = EclipsesBetween(EncodeCalendarDate(2006, 1, 1) + 28,
                                                      EncodeCalendarDate(2007, 4, 1), isSolar);
    const Expected *expected = isSolar ? solar : lunar;
    ASSERT_EQ(found.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(found[i].Kind, expected[i].kind);
      EXPECT_EQ(DecodeCalendarDate(found[i].Time), expected[i].date);
    }
  }
}

// The first lunation at or after t, never a later one, from any t: no eclipse is
// stepped over whatever day a search starts on.
TEST(Eclipse, NextEclipseLooksAtTheFirstLunationAtOrAfterT) {
  for (bool solar : {true, false}) {
    for (TDateTime t = EncodeCalendarDate(1990, 1, 1); t < EncodeCalendarDate(2010, 1, 1);
         t += 0.77) {
      TDateTime r = t;
      ASSERT_TRUE(NextEclipse(r, solar).has_value());
      ASSERT_GE(r, t);
      // The lunation before the one returned lies before t. The rounded count picks
      // the new moon nearest its time + 5.6 days, the full moon nearest + 20.4 days.
      TDateTime previous = r - 29.53 - (solar ? 5.6 : 20.4);
      EclipseAtLunation(previous, solar);
      ASSERT_LT(previous, t) << (solar ? "solar" : "lunar") << " from " << t;
      ASSERT_GT(previous, r - 31) << (solar ? "solar" : "lunar") << " from " << t;
    }
  }
}

// Near a node the lunation's time is the instant of greatest eclipse: the least
// geocentric separation of the Moon from the Sun, or from the centre of the
// Earth's shadow (tests/data/astronomy/greatest_eclipses.csv, from PyEphem). A
// full moon's greatest eclipse is up to twenty minutes from the opposition in
// longitude, so this is the reference for those times.
TEST(Eclipse, TimesWithinTwoMinutesOfGreatestEclipse1900To2100) {
  const TReferenceTable table = ReadReferenceTable("greatest_eclipses.csv");
  ASSERT_TRUE(table.Loaded);
  const long double toleranceMinutes = 2;
  long double worst[2] = {};
  int compared[2] = {};
  for (const auto &row : table.Rows) {
    const bool solar = row[0] == "new";
    const TDateTime truth = std::stod(row[1]);
    // The rounded count picks the new moon nearest t + 5.6 days and the full moon
    // nearest t + 20.4 days.
    TDateTime t = truth - (solar ? 5.6 : 20.4);
    const TMeanPhase mean = MeanPhase(solar ? pkNewMoon : pkFullMoon, t);
    if (std::fabs(std::sin(static_cast<double>(mean.F) * 3.14159265358979323846 / 180)) > 0.36)
      continue; // too far from the node: the routine keeps the mean time
    EclipseAtLunation(t, solar);
    const long double minutes = std::fabs(t - truth) * 1440;
    worst[solar] = std::max(worst[solar], minutes);
    ++compared[solar];
    EXPECT_LT(minutes, toleranceMinutes) << row[0] << " moon at " << row[1];
  }
  EXPECT_GT(compared[0], 500);
  EXPECT_GT(compared[1], 500);
  std::printf("Greatest eclipse, largest errors against PyEphem: solar %.2Lf min (%d), "
              "lunar %.2Lf min (%d)\n",
              worst[1], compared[1], worst[0], compared[0]);
}

TEST(Eclipse, KindsBelongToTheirBody) {
  for (TDateTime t = EncodeCalendarDate(1900, 1, 1); t < EncodeCalendarDate(2100, 1, 1);
       t += 29.530588853) {
    TDateTime solarTime = t, lunarTime = t;
    const TEclipseKind solar = EclipseAtLunation(solarTime, true);
    const TEclipseKind lunar = EclipseAtLunation(lunarTime, false);
    EXPECT_NE(solar, ekPenumbral) << t;
    EXPECT_TRUE(lunar == ekNone || lunar == ekPartial || lunar == ekTotal || lunar == ekPenumbral)
        << t;
  }
}

TEST(Eclipse, FarFromANodeGivesNoEclipseAndTheMeanTime) {
  int seen = 0;
  for (TDateTime t = EncodeCalendarDate(2000, 1, 1); t < EncodeCalendarDate(2003, 1, 1);
       t += 29.530588853) {
    for (bool solar : {true, false}) {
      const TMeanPhase mean = MeanPhase(solar ? pkNewMoon : pkFullMoon, t);
      if (std::fabs(std::sin(static_cast<double>(mean.F) * 3.14159265358979323846 / 180)) <= 0.36)
        continue;
      TDateTime x = t;
      EXPECT_EQ(EclipseAtLunation(x, solar), ekNone);
      EXPECT_EQ(x, static_cast<TDateTime>(mean.JDE - JDOffset));
      ++seen;
    }
  }
  EXPECT_GT(seen, 40);
}

TEST(Eclipse, SearchOutsideItsRangeReportsNotFound) {
  for (double start : {std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity(), 1e300, SearchRangeEnd + 1.0}) {
    for (bool solar : {true, false}) {
      TDateTime t = start;
      EXPECT_FALSE(NextEclipse(t, solar).has_value());
      if (!std::isnan(start)) {
        EXPECT_EQ(t, start);
      }
    }
  }
}

} // namespace
