#pragma once

// The room a window's title needs in its title bar. The window manager draws the
// bar, in a face of its own; the program's face made bold and a point larger
// stands in for it, with room for the frame's icon, its close button and margins.

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

// What a main window's minimise button takes beside that.
inline constexpr int kMinimiseButtonRoom = 24;

inline int TitleBarWidthFor(const QString &title) {
  QFont font = QGuiApplication::font();
  font.setBold(true);
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() + 1);
  return QFontMetrics(font).horizontalAdvance(title) + 100;
}
