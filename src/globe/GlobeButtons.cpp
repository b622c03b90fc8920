// The globe buttons of the Sundial and Location pages.
#include "app/PagesF.h"

#include <QLabel>
#include <QToolButton>

void TForm1::ToolButton49Click() {
  CursorPositionSetting = ToolButton49->isChecked();
  Compass->setVisible(CursorPositionSetting);
}

void TForm1::ToolButton47Click() {
  // "Maximise Sundial" and the zone map exclude each other.
  LockedZoom = ToolButton47->isChecked();
  ZoneMapSetting = !LockedZoom;
}

// The full-screen globe is drawn by the globe's own window; until it exists the
// button only keeps its state.
void TForm1::ToolButton44Click() {}
