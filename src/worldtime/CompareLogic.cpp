/*
 * Stateless helpers for the compare window: a colour lookup by list index, the screen placement of
 * the main and compare windows, and the texts of the two 24-hour strips.
 */
#include "worldtime/CompareLogic.h"

#include "calendar/DateTexts.h"

namespace {
QString TwoDigits(int value) {
  QString text;
  TwoDigitText(value, text);
  return text;
}
} // namespace

QColor ClockFaceTableColour(int index) {
  static const int rgb[22][3] = {{0, 0, 0},       {128, 0, 0},    {0, 128, 0},     {128, 128, 0},
                                 {0, 0, 128},     {128, 0, 128},  {0, 128, 128},   {128, 128, 128},
                                 {192, 192, 192}, {255, 0, 0},    {0, 255, 0},     {255, 255, 0},
                                 {0, 0, 255},     {255, 0, 255},  {255, 255, 255}, {48, 104, 255},
                                 {192, 220, 192}, {48, 152, 96},  {100, 139, 203}, {255, 152, 0},
                                 {144, 48, 96},   {144, 200, 255}};
  // Indices 0..21 map to the table rows; anything else returns a default-constructed, invalid
  // QColor.
  if (index < 0 || index >= 22)
    return QColor();
  return QColor(rgb[index][0], rgb[index][1], rgb[index][2]);
}

TComparePlacement ComparePlacement(int screenWidth) {
  TComparePlacement p;
  if (screenWidth < 1024)
    return p;
  // Centres a 1024-pixel band: a 1280-wide screen gives band 128, so the main window goes to 148
  // and the compare window to 732.
  const int band = (screenWidth - 1024) / 2;
  p.Move = true;
  p.MainLeft = band + 20;
  p.CompareLeft = band + 604;
  return p;
}

TCompareStrips CompareStripTexts(int offsetHours, int offsetMinutes, int pcHour, int pcMinute,
                                 const QString &favouriteMinuteText) {
  TCompareStrips s;
  // Normalises negative offsets: -5 gives (-5 + 24) % 24 = 19, so cell 0 reads "19" and cell 5
  // reads "00".
  const int h0 = ((offsetHours % 24) + 24) % 24;
  const QString awayMinutes = TwoDigits(offsetMinutes);
  for (int k = 0; k < 24; ++k) {
    s.AwayHours[k] = TwoDigits((h0 + k) % 24);
    s.AwayMinutes[k] = awayMinutes;
    s.HomeMinutes[k] = QStringLiteral("00");
  }
  if (pcHour >= 0 && pcHour < 24) {
    s.HomeMinutes[pcHour] = TwoDigits(pcMinute);
    s.AwayMinutes[pcHour] = favouriteMinuteText;
  }
  return s;
}
