#pragma once

// A box that shows a text for reading, set smaller half a point at a time until
// the text shows whole, down to a floor: the boxes whose longest texts are rare
// keep their size for the others.

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

inline void FitLineEditFont(QLineEdit *edit, QFont font, qreal floorPoints) {
  const int frame = edit->hasFrame()
                        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                        : 0;
  // The frame on both sides, the box's own two-pixel margins and the cursor.
  const auto needed = [&](const QFont &f) {
    return QFontMetrics(f).horizontalAdvance(edit->text()) + 2 * frame + 2 * 2 + 1;
  };
  while (needed(font) > edit->width() && font.pointSizeF() - 0.5 >= floorPoints)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  edit->setFont(font);
}
