#pragma once

// The "Did You Know?" window: one random line of TIPS.TXT, another on "Next
// Tip". Created once and kept; closing hides it.

#include "ui/TipsFile.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TNewTipForm : public QWidget {
public:
  // random draws the line; tipsFile is the tips file's path (the executable's
  // folder in the program).
  TNewTipForm(QWidget *parent, TTipRandom random, QString tipsFile);

  QPushButton *Button3 = nullptr; // "Close"
  QPushButton *Button4 = nullptr; // "Next Tip"
  QLabel *Label1 = nullptr;
  QPlainTextEdit *Memo1 = nullptr;
  QPlainTextEdit *Memo2 = nullptr; // outside the client area, never used

  void FormCreate();
  void Button4Click();
  void Button3Click() { close(); }
  // The tip on show.
  QString Tip() const;

protected:
  void showEvent(class QShowEvent *event) override;

private:
  QByteArray ReadTips() const;
  TTipRandom FRandom;
  QString FTipsFile;
};

// The tips file beside the executable.
QString TipsFilePath();
// A generator seeded from the clock.
TTipRandom ClockSeededTipRandom();
