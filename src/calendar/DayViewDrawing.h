#pragma once

// Small drawing helpers of the day view's window code: label texts and colours that
// change only when they differ (the refresh writes a few hundred labels each time),
// and programmatic sets of the date pickers, up-downs and lists that do not run the
// control's change handler, as the pages expect of a value set by code.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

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
