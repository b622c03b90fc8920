/*
 * Stores the desk clock's settings in a settings file's [Settings] section and supplies the
 * side-effect-free helpers its window draws with. Reading resets an out-of-range style or position
 * to 0. The helpers pick a readable text colour, give weekday and month abbreviations that fall
 * back to Monday or January, and compute the compact strip's size and screen position.
 */
#include "worldtime/DeskClockLogic.h"

#include "platform/SettingsFile.h"

namespace {
const QString kSection = QStringLiteral("Settings");

// Weighted brightness from 0 to 255, with red in the low byte. The weights sum to 1000, so white
// (0xFFFFFF) gives 255 and black gives 0.
int Luminance(int rgb) {
  const int r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
  return (r * 299 + g * 587 + b * 114) / 1000;
}
} // namespace

TDeskClockSettings ReadDeskClockSettings(const TSettingsFile &file) {
  TDeskClockSettings s;
  s.ClockSize = file.ReadInteger(kSection, QStringLiteral("Clock Size: "), 0);
  s.X = file.ReadInteger(kSection, QStringLiteral("X: "), 0);
  s.Y = file.ReadInteger(kSection, QStringLiteral("Y: "), 0);
  s.OnTop = file.ReadBool(kSection, QStringLiteral("On Top: "), false);
  s.FontName = file.ReadShortString(kSection, QStringLiteral("Font Name: "), QString());
  s.FontSize = file.ReadInteger(kSection, QStringLiteral("Font Size: "), 0);
  s.Position = file.ReadInteger(kSection, QStringLiteral("Position: "), 0);
  s.Foreground = file.ReadInteger(kSection, QStringLiteral("Foreground: "), 0);
  s.Background = file.ReadInteger(kSection, QStringLiteral("Background: "), 0);
  s.Opened = file.ReadBool(kSection, QStringLiteral("Opened: "), false);
  // Values outside 0..5 or 0..6 fall back to Small and top left, so the window's six style buttons
  // and seven position buttons can always be indexed.
  if (s.ClockSize < 0 || s.ClockSize > 5)
    s.ClockSize = 0;
  if (s.Position < 0 || s.Position > 6)
    s.Position = 0;
  return s;
}

bool WriteDeskClockSettings(TSettingsFile &file, const TDeskClockSettings &s) {
  // Only EndUpdate's result reports a failure; the ten writes before it return nothing.
  file.BeginUpdate();
  file.WriteInteger(kSection, QStringLiteral("Clock Size: "), s.ClockSize);
  file.WriteInteger(kSection, QStringLiteral("X: "), s.X);
  file.WriteInteger(kSection, QStringLiteral("Y: "), s.Y);
  file.WriteBool(kSection, QStringLiteral("On Top: "), s.OnTop);
  file.WriteString(kSection, QStringLiteral("Font Name: "), s.FontName);
  file.WriteInteger(kSection, QStringLiteral("Font Size: "), s.FontSize);
  file.WriteInteger(kSection, QStringLiteral("Position: "), s.Position);
  file.WriteInteger(kSection, QStringLiteral("Foreground: "), s.Foreground);
  file.WriteInteger(kSection, QStringLiteral("Background: "), s.Background);
  file.WriteBool(kSection, QStringLiteral("Opened: "), s.Opened);
  return file.EndUpdate();
}

void MakeDeskClockColoursVisible(TDeskClockSettings &s) {
  // Only identical colours are changed. A black background (luminance 0) gets white text, and a
  // white one (luminance 255) gets black.
  if (s.Foreground != s.Background)
    return;
  s.Foreground = Luminance(s.Background) < 128 ? 0xFFFFFF : 0x000000;
}

QString WeekdayAbbreviation(int dayOfWeek) {
  static const char *const names[] = {"Mo", "Tue", "We", "Thu", "Fri", "Sat", "  Su"};
  // A day outside 1..7 reads as Monday rather than indexing past the table.
  return QString::fromLatin1(names[(dayOfWeek >= 1 && dayOfWeek <= 7 ? dayOfWeek : 1) - 1]);
}

int WeekdayNudge(int dayOfWeek) {
  static const int nudges[] = {-1, -4, -4, -4, 1, -3, -5};
  return nudges[(dayOfWeek >= 1 && dayOfWeek <= 7 ? dayOfWeek : 1) - 1];
}

QString MonthAbbreviation(int month) {
  static const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return QString::fromLatin1(names[(month >= 1 && month <= 12 ? month : 1) - 1]);
}

QSize CompactClientSize(int clockSize, int taskbarHeight) {
  // A desktop without a task bar gets the tall task bar's strip.
  const int strip = taskbarHeight <= 0 || taskbarHeight > 30 ? 28 : taskbarHeight - 2;
  switch (clockSize) {
  case 2:
    return {233, 49};
  case 1:
    return {233, 42};
  case 3:
    return {172, strip};
  case 4:
    return {168, 26};
  case 5:
    return {636, 26};
  default:
    return {195, strip};
  }
}

QPoint CompactPosition(int position, QSize screen, QSize window, bool taskbarAutoHides,
                       QPoint saved, QPoint current) {
  // Example: on a 1080-high screen, a 26-high window with an auto-hiding task bar gives bottom =
  // 1080 - 26 - 2 = 1052.
  const int bottom = screen.height() - window.height() - (taskbarAutoHides ? 2 : 0);
  switch (position) {
  // Left positions sit at x -1 and right ones one pixel past the right edge. Centred ones use half
  // the free width, rounded down.
  case 0:
    return {-1, 0};
  case 1:
    return {screen.width() - window.width() + 1, 0};
  case 2:
    return {(screen.width() - window.width()) / 2, 0};
  case 3:
    return {(screen.width() - window.width()) / 2, bottom};
  case 4:
    return {-1, bottom};
  case 5:
    return {screen.width() - window.width() + 1, bottom};
  case 6:
    return saved;
  default:
    return current;
  }
}
