/*
 * Each single setter copies the current choices, changes one field through SetOne and hands the
 * copy to SetChoices, so Changed is emitted only there and only when the stored value differs.
 */
#include "app/DisplaySettings.h"

TDisplaySettings::TDisplaySettings(QObject *parent) : QObject(parent) {}

void TDisplaySettings::SetUse24HourClock(bool on) {
  SetOne(&TDisplayChoices::Use24HourClock, on);
}

void TDisplaySettings::SetWeekStartsSunday(bool on) {
  SetOne(&TDisplayChoices::WeekStartsSunday, on);
}

void TDisplaySettings::SetShowDegreesMinutes(bool on) {
  SetOne(&TDisplayChoices::ShowDegreesMinutes, on);
}

void TDisplaySettings::SetDistanceUnit(int unit) {
  SetOne(&TDisplayChoices::DistanceUnit, unit);
}

void TDisplaySettings::SetAutoCentre(bool on) {
  SetOne(&TDisplayChoices::AutoCentre, on);
}

// The defaulted == compares all five fields; an equal value returns before the assignment and
// sends nothing.
void TDisplaySettings::SetChoices(const TDisplayChoices &choices) {
  if (choices == FChoices)
    return;
  FChoices = choices;
  emit Changed();
}
