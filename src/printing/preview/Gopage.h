#pragma once

// The "Go to Page Number" dialog of the preview window.

#include <QDialog>

#include <functional>

class QSpinBox;

class TGoPageForm : public QDialog {
  Q_OBJECT

public:
  explicit TGoPageForm(QWidget *parent = nullptr);
  QSpinBox *PageNum = nullptr; // minimum 1

  // Shows the dialog with the page number's maximum and value; true with value set
  // to the entered number when it ends with OK.
  static bool Ask(QWidget *parent, int maximum, int &value);
  // Tests answer the dialog here instead of a modal loop (empty: the real dialog).
  static void SetAnswerer(std::function<bool(int maximum, int &value)> answerer);
};
