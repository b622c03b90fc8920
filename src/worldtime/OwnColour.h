#pragma once

// A widget colour set only when it differs. QWidget::setPalette resolves the new
// palette against the parent's and compares every brush even when nothing
// changes; the world clocks and the compare-locations window set a few hundred
// colours each minute, nearly all of them to the value they already have.

#include <QPalette>
#include <QWidget>

namespace OwnColour {

// True when `palette` holds `colour` for `role` in every colour group as the
// widget's own setting (its resolve bit set), so that setting it again would
// leave the palette as it is.
inline bool Holds(const QPalette &palette, QPalette::ColorRole role, const QColor &colour) {
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (!palette.isBrushSet(group, role))
      return false;
    const QBrush &brush = palette.brush(group, role);
    if (brush.style() != Qt::SolidPattern || brush.color() != colour ||
        !brush.transform().isIdentity())
      return false;
  }
  return true;
}

inline void Set(QWidget *widget, QPalette::ColorRole role, const QColor &colour) {
  if (!widget || Holds(widget->palette(), role, colour))
    return;
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

} // namespace OwnColour
