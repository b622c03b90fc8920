#pragma once

#include <QDialog>

// The compare-locations window ("Compare Locations"): a tool window that stays on
// top, 394 by 395, made with the main window and hidden until the world-time code
// fills and shows it. Closing it only hides it.
class TForm4 : public QDialog {
public:
  explicit TForm4(QWidget *parent = nullptr);
};
