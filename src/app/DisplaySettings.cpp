#include "app/DisplaySettings.h"

TDisplaySettings::TDisplaySettings(QObject *parent) : QObject(parent) {}

void TDisplaySettings::SetUse24HourClock(bool on) {
  TDisplayChoices choices = FChoices;
  choices.Use24HourClock = on;
  SetChoices(choices);
}

void TDisplaySettings::SetWeekStartsSunday(bool on) {
  TDisplayChoices choices = FChoices;
  choices.WeekStartsSunday = on;
  SetChoices(choices);
}

void TDisplaySettings::SetShowDegreesMinutes(bool on) {
  TDisplayChoices choices = FChoices;
  choices.ShowDegreesMinutes = on;
  SetChoices(choices);
}

void TDisplaySettings::SetDistanceUnit(int unit) {
  TDisplayChoices choices = FChoices;
  choices.DistanceUnit = unit;
  SetChoices(choices);
}

void TDisplaySettings::SetAutoCentre(bool on) {
  TDisplayChoices choices = FChoices;
  choices.AutoCentre = on;
  SetChoices(choices);
}

void TDisplaySettings::SetChoices(const TDisplayChoices &choices) {
  if (choices == FChoices)
    return;
  FChoices = choices;
  emit Changed();
}
