#pragma once

// The Mini-View's grid labels and its Julian toggle found as a person finds them:
// by their names, on the page and on the window's page toolbar.

#include "support/PageControls.h"

#include <QByteArray>
#include <QLabel>
#include <QToolButton>

// Day cell 0..41 in row order (named down the columns: Label377, Label378, ...).
inline QLabel *MiniViewCell(const TForm1 &form, int index) {
  const int row = index / 7, column = index % 7;
  const QByteArray name = "Label" + QByteArray::number(377 + row + 7 * column);
  return PageControl<QLabel>(form, TForm1::QZOriginalPage, name.constData());
}

// Weekday heading of column 0..6.
inline QLabel *MiniViewHeading(const TForm1 &form, int column) {
  static const int kNumbers[7] = {375, 383, 390, 397, 404, 411, 418};
  const QByteArray name = "Label" + QByteArray::number(kNumbers[column]);
  return PageControl<QLabel>(form, TForm1::QZOriginalPage, name.constData());
}

// Week number of row 0..5.
inline QLabel *MiniViewWeek(const TForm1 &form, int row) {
  const QByteArray name = "Label" + QByteArray::number(426 + row);
  return PageControl<QLabel>(form, TForm1::QZOriginalPage, name.constData());
}

// The daylight-saving clock picture in the title band.
inline QLabel *MiniViewDaylightClock(const TForm1 &form) {
  return PageControl<QLabel>(form, TForm1::QZOriginalPage, "DSTClockImage2");
}

// "J", the Julian view's toggle on the window's page toolbar.
inline QToolButton *JulianToggle(const TForm1 &form) {
  auto *toggle = form.findChild<QToolButton *>(QStringLiteral("ToolButton9"));
  if (!toggle)
    ADD_FAILURE() << "the window has no Julian toggle ToolButton9";
  return toggle;
}
