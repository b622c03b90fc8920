#pragma once

// Small drawing helpers of the day view's window code: label texts and colours that
// change only when they differ (the refresh writes a few hundred labels each time),
// and programmatic sets of the date pickers, up-downs and lists that do not run the
// control's change handler, as the pages expect of a value set by code.

#include "calendar/DayCell.h"
#include "calendar/DayView.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <array>
#include <cstdint>

namespace DayViewDrawing {

// A 24-bit colour with red in the low byte.
inline QColor ColourOf(std::uint32_t rgb) {
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>((rgb >> 16) & 0xFF));
}

inline void SetText(QLabel *label, const QString &text) {
  if (label && label->text() != text)
    label->setText(text);
}

inline void SetTextColour(QLabel *label, std::uint32_t rgb) {
  if (!label)
    return;
  const QColor colour = ColourOf(rgb);
  if (label->palette().color(QPalette::WindowText) == colour)
    return;
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

inline void SetCursorShape(QWidget *widget, Qt::CursorShape shape) {
  if (widget && widget->cursor().shape() != shape)
    widget->setCursor(shape);
}

// One month display's labels: 42 day labels in row order and six week numbers
// (empty when the week starts on Sunday).
inline void ShowGrid(QLabel *const (&cells)[42], QLabel *const (&weeks)[6], const TDayGrid &grid,
                     const std::array<int, 6> &numbers, bool weekStartsSunday) {
  for (int i = 0; i < 42; ++i) {
    QLabel *label = cells[i];
    if (!label)
      continue;
    const TDayCell &cell = grid[static_cast<std::size_t>(i)];
    SetText(label, cell.DayText);
    SetTextColour(label, cell.TextColour);
    SetCursorShape(label,
                   cell.TextColour == kDayColourSilver ? Qt::ArrowCursor : Qt::PointingHandCursor);
  }
  for (int r = 0; r < 6; ++r) {
    if (!weeks[r])
      continue;
    SetText(weeks[r],
            weekStartsSunday ? QString() : QString::number(numbers[static_cast<std::size_t>(r)]));
    SetTextColour(weeks[r], kDayColourNavy);
  }
}

inline void SetQuietly(QDateEdit *picker, const QDate &date) {
  if (!picker)
    return;
  const QSignalBlocker block(picker);
  picker->setDate(date);
}

inline void SetQuietly(QSpinBox *upDown, int position) {
  if (!upDown)
    return;
  const QSignalBlocker block(upDown);
  upDown->setValue(position);
}

inline void SetQuietly(QComboBox *list, int index) {
  if (!list)
    return;
  const QSignalBlocker block(list);
  list->setCurrentIndex(index);
}

} // namespace DayViewDrawing
