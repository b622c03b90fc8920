// The display choices' model: a change sends Changed once, a write of the value
// already stored sends nothing.
#include "app/DisplaySettings.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One choice under test: Name labels the trace, Change sets that choice to a non-default value,
// and Changed reads whether the choices show it.
struct TChoiceCase {
  const char *Name;
  std::function<void(TDisplaySettings &)> Change;
  std::function<bool(const TDisplayChoices &)> Changed;
};

const TChoiceCase kCases[] = {
    {"24-hour clock", [](TDisplaySettings &s) { s.SetUse24HourClock(true); },
     [](const TDisplayChoices &c) { return c.Use24HourClock; }},
    {"week from Sunday", [](TDisplaySettings &s) { s.SetWeekStartsSunday(true); },
     [](const TDisplayChoices &c) { return c.WeekStartsSunday; }},
    {"degrees and minutes", [](TDisplaySettings &s) { s.SetShowDegreesMinutes(true); },
     [](const TDisplayChoices &c) { return c.ShowDegreesMinutes; }},
    {"kilometres", [](TDisplaySettings &s) { s.SetDistanceUnit(1); },
     [](const TDisplayChoices &c) { return c.DistanceUnit == 1; }},
    {"auto-centre", [](TDisplaySettings &s) { s.SetAutoCentre(true); },
     [](const TDisplayChoices &c) { return c.AutoCentre; }},
};

TEST(DisplaySettings, EachSetterSendsChangedOncePerRealChange) {
  for (const TChoiceCase &c : kCases) {
    SCOPED_TRACE(c.Name);
    // A fresh settings object per case starts at the defaults, so each case changes exactly one
    // choice from its default.
    TDisplaySettings settings;
    int sent = 0;
    QObject::connect(&settings, &TDisplaySettings::Changed, [&] { ++sent; });
    c.Change(settings);
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(c.Changed(settings.Choices()));
    // The other four stay as they were.
    TDisplayChoices others = settings.Choices();
    // Every default is false or 0, so a total of 1 means only the changed choice moved.
    EXPECT_EQ(int(others.Use24HourClock) + int(others.WeekStartsSunday) +
                  int(others.ShowDegreesMinutes) + int(others.DistanceUnit != 0) +
                  int(others.AutoCentre),
              1);
    c.Change(settings);
    EXPECT_EQ(sent, 1) << "a write of the stored value sent Changed";
  }
}

TEST(DisplaySettings, AllAtOnceSendsOneChangedOrNone) {
  TDisplaySettings settings;
  int sent = 0;
  QObject::connect(&settings, &TDisplaySettings::Changed, [&] { ++sent; });
  // Writing the default choices onto a new object changes nothing and sends nothing.
  settings.SetChoices(TDisplayChoices());
  EXPECT_EQ(sent, 0);

  TDisplayChoices read;
  read.Use24HourClock = true;
  read.DistanceUnit = 3;
  read.AutoCentre = true;
  // Three choices change in one call, yet Changed is sent once; DistanceUnit 3 is kept as given.
  settings.SetChoices(read);
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(settings.Choices(), read);
  EXPECT_TRUE(settings.Use24HourClock());
  EXPECT_EQ(settings.DistanceUnit(), 3);
  EXPECT_TRUE(settings.AutoCentre());
  EXPECT_FALSE(settings.WeekStartsSunday());
  EXPECT_FALSE(settings.ShowDegreesMinutes());

  // The same choices written again send nothing further.
  settings.SetChoices(read);
  EXPECT_EQ(sent, 1);
}

} // namespace
