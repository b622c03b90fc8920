#pragma once

// The Moon Phases page's phase slots as a person finds them: slot i (0..14, the
// page's slot i + 1) by the names of its picture and its four labels.

#include "support/PageControls.h"

#include <QByteArray>
#include <QLabel>

inline QLabel *MoonSlotImage(const TForm1 &form, int i) {
  return PageControl<QLabel>(form, TForm1::MoonPage,
                             ("Moon" + QByteArray::number(i + 1) + "Img").constData());
}
inline QLabel *MoonSlotPhaseLabel(const TForm1 &form, int i) {
  return PageControl<QLabel>(form, TForm1::MoonPage,
                             ("MoonLabel" + QByteArray::number(24 + i)).constData());
}
inline QLabel *MoonSlotWeekdayLabel(const TForm1 &form, int i) {
  return PageControl<QLabel>(form, TForm1::MoonPage,
                             ("M" + QByteArray::number(39 + i)).constData());
}
inline QLabel *MoonSlotDateLabel(const TForm1 &form, int i) {
  return PageControl<QLabel>(form, TForm1::MoonPage,
                             ("M" + QByteArray::number(54 + i)).constData());
}
inline QLabel *MoonSlotYearLabel(const TForm1 &form, int i) {
  static const int years[15] = {373, 498, 500, 501, 502, 503, 504, 505,
                                506, 507, 508, 516, 518, 519, 520};
  return PageControl<QLabel>(
      form, TForm1::MoonPage,
      ("M" + QByteArray::number(years[i >= 0 && i < 15 ? i : 0])).constData());
}
