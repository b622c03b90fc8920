#pragma once

#include <QDialog>

class QPushButton;

// The compare-locations window ("Compare Locations"): a tool window that stays on
// top, 394 by 395, made with the main window and hidden until the world-time code
// fills and shows it. Closing it only hides it.
class TForm4 : public QDialog {
public:
  explicit TForm4(QWidget *parent = nullptr);

  // "Ok": hides the window; the main window (its parent) then re-centres itself
  // when its options ask for it.
  void Button1Click();

  QPushButton *Button1 = nullptr;
};
