#include "organiser/AlarmClock.h"

namespace {
constexpr qint64 kDay = 86400;

struct TSoundRow {
  const char *Entry;
  const char *File; // relative to the program folder; nullptr: none of its own
};

constexpr TSoundRow kAlarmSounds[kAlarmSoundCount] = {
    {"Notify", "Sounds\\NOTIFY.WAV"}, {"Drum Roll", "Sounds\\DRUM.WAV"},
    {"User Sound", nullptr},          {"None", nullptr},
    {"Alarm", "Sounds\\ALARM.WAV"},   {"Laser Beam", "Sounds\\LASER.WAV"},
    {"Honk", "Sounds\\HONK.WAV"},     {"Rooster", "Sounds\\ROOSTER.WAV"}};

// The slot's time of day in seconds, -1 when it is no real time.
qint64 SlotSecondOfDay(const TAlarmSlot &slot) {
  if (slot.Hours > 23 || slot.Minutes > 59 || slot.Seconds > 59)
    return -1;
  return slot.Hours * 3600 + slot.Minutes * 60 + slot.Seconds;
}

// Floor division, so that readings before the Julian epoch (never met in
// practice) still fall on their own day.
qint64 FloorDiv(qint64 a, qint64 b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
} // namespace

TAlarmKind AlarmKindOf(const TAlarmSlot &slot) {
  if (slot.AlarmDate)
    return slot.AlarmTime ? TAlarmKind::DateAndTime : TAlarmKind::DateOnly;
  return slot.AlarmTime ? TAlarmKind::TimeOnly : TAlarmKind::None;
}

qint64 WallClockSecond(const QDate &date, const QTime &time) {
  return date.toJulianDay() * kDay + time.msecsSinceStartOfDay() / 1000;
}

qint64 WallClockSecond(const QDateTime &reading) {
  return WallClockSecond(reading.date(), reading.time());
}

qint64 AlarmDueMoment(const TAlarmSlot &slot, qint64 previous, qint64 now) {
  if (!slot.AlarmOn)
    return -1;
  const TAlarmKind kind = AlarmKindOf(slot);
  if (kind == TAlarmKind::None)
    return -1;
  const QDate date(slot.Year, slot.Month, slot.Day);
  if (kind != TAlarmKind::TimeOnly && !date.isValid())
    return -1;
  if (kind == TAlarmKind::DateOnly) {
    const qint64 dayStart = date.toJulianDay() * kDay;
    const qint64 dayEnd = dayStart + kDay;
    const bool today = now >= dayStart && now < dayEnd;
    const bool passedOver = previous < dayStart && now >= dayEnd;
    return today || passedOver ? dayStart : -1;
  }
  const qint64 second = SlotSecondOfDay(slot);
  if (second < 0 || now <= previous)
    return -1;
  if (kind == TAlarmKind::DateAndTime) {
    const qint64 moment = date.toJulianDay() * kDay + second;
    return moment > previous && moment <= now ? moment : -1;
  }
  // Time only: the first moment after `previous` at which the clock shows the
  // slot's time.
  qint64 moment = FloorDiv(previous, kDay) * kDay + second;
  if (moment <= previous)
    moment += kDay;
  return moment <= now ? moment : -1;
}

bool AlarmDue(const TAlarmSlot &slot, qint64 previous, qint64 now) {
  return AlarmDueMoment(slot, previous, now) >= 0;
}

void SnoozeAlarm(TAlarmSlot &slot, int minutes) {
  // Stored values outside their ranges are folded back in, so a damaged settings
  // file cannot leave an hour of 24 or more behind.
  const bool realTime = slot.Hours < 24 && slot.Minutes < 60;
  const int total = slot.Hours * 60 + slot.Minutes + minutes;
  const int wrapped = ((total % 1440) + 1440) % 1440;
  slot.Hours = quint16(wrapped / 60);
  slot.Minutes = quint16(wrapped % 60);
  if (realTime && total >= 1440 && AlarmKindOf(slot) == TAlarmKind::DateAndTime) {
    const QDate date(slot.Year, slot.Month, slot.Day);
    if (date.isValid()) {
      const QDate next = date.addDays(1);
      if (next.year() >= 1 && next.year() <= 65535) {
        slot.Year = quint16(next.year());
        slot.Month = quint16(next.month());
        slot.Day = quint16(next.day());
      }
    }
  }
}

int SnoozeMinutesForAnswer(int modalResult) {
  switch (modalResult) {
  case ModalResult::Abort: // "Cancel"
    return 0;
  case ModalResult::Retry: // "Snooze 5"
    return 5;
  default: // "Snooze 10", or the dialog closed
    return 10;
  }
}

QString AlarmSoundEntry(int index) {
  if (index < 0 || index >= kAlarmSoundCount)
    return QString();
  return QString::fromLatin1(kAlarmSounds[index].Entry);
}

int AlarmSoundIndex(const QString &entry) {
  for (int i = 0; i < kAlarmSoundCount; ++i)
    if (entry == QLatin1String(kAlarmSounds[i].Entry))
      return i;
  return -1;
}

QString AlarmSoundFile(int index, const TAlarmSlot &slot) {
  if (index == kAlarmSoundUser)
    return slot.Path;
  if (index < 0 || index >= kAlarmSoundCount || !kAlarmSounds[index].File)
    return QString();
  return QString::fromLatin1(kAlarmSounds[index].File);
}

bool AlarmSoundLoops(int index) {
  return index == kAlarmSoundLooping;
}
