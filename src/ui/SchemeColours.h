#pragma once

// The way a colour scheme paints the day view's bands and the Options sample:
// the text colour, or the background filled. Both skip a missing control.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace SchemeColours {

inline void SetTextColour(QWidget *widget, const QColor &colour) {
  if (!widget)
    return;
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

inline void SetBackColour(QWidget *widget, const QColor &colour) {
  if (!widget)
    return;
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

} // namespace SchemeColours
