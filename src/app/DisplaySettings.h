#pragma once

#include <QObject>

// The display choices that every page reads, as one value: the settings files
// store them in [Settings], the Options page's boxes change them.
struct TDisplayChoices {
  bool Use24HourClock = false;     // "hh:mm" instead of "h:mm am/pm"
  bool WeekStartsSunday = false;   // grids and week rows begin on Sunday
  bool ShowDegreesMinutes = false; // latitudes and longitudes in degrees and minutes
  int DistanceUnit = 0;            // 0 miles, 1 kilometres, 2 Earth radii, 3 astronomical units
  bool AutoCentre = false;         // pages re-centre the window when shown

  bool operator==(const TDisplayChoices &) const = default;
};

// The display choices shared by the pages. The window owns it and hands it by
// reference to what reads it; a change goes through a setter, which sends
// Changed once when the value stored differs and nothing when it does not.
class TDisplaySettings : public QObject {
  Q_OBJECT

public:
  explicit TDisplaySettings(QObject *parent = nullptr);

  const TDisplayChoices &Choices() const { return FChoices; }
  bool Use24HourClock() const { return FChoices.Use24HourClock; }
  bool WeekStartsSunday() const { return FChoices.WeekStartsSunday; }
  bool ShowDegreesMinutes() const { return FChoices.ShowDegreesMinutes; }
  int DistanceUnit() const { return FChoices.DistanceUnit; }
  bool AutoCentre() const { return FChoices.AutoCentre; }

  void SetUse24HourClock(bool on);
  void SetWeekStartsSunday(bool on);
  void SetShowDegreesMinutes(bool on);
  void SetDistanceUnit(int unit);
  void SetAutoCentre(bool on);
  // All five at once, as the settings files are read: one Changed when any of
  // them differs.
  void SetChoices(const TDisplayChoices &choices);

signals:
  void Changed();

private:
  // One choice changed as SetChoices changes them all.
  template <typename T> void SetOne(T TDisplayChoices::*choice, T value) {
    TDisplayChoices choices = FChoices;
    choices.*choice = value;
    SetChoices(choices);
  }

  TDisplayChoices FChoices;
};
