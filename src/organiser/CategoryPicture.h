#pragma once

// The event-category pictures as the lists draw them: pure red is transparent.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

inline QIcon CategoryIcon(const QImage &picture) {
  if (picture.isNull())
    return QIcon();
  QPixmap pixmap = QPixmap::fromImage(picture);
  pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 0)));
  return QIcon(pixmap);
}
