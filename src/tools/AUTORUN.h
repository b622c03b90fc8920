#pragma once

#include "tools/AutorunEntries.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QFrame;

// "AutoRun Entries": what starts when the user logs in. Unticking rows with the
// mouse and saving stops those programs; two buttons add a program to the user's
// or to every user's start-up. The list shows the moment the window was made.
class TNewAutoRunForm : public QDialog {
public:
  explicit TNewAutoRunForm(QWidget *parent = nullptr);

  // What removing a value whose entry the program keeps in step must also do
  // (the program's own "Veltrano 2001" Run value and its autostart entry); it
  // answers whether the value was removed. Unset: the value alone is removed.
  std::function<bool(const TAutorunEntry &)> RemoveOwnValue;

  void FormShow();
  void ListView1MouseDown(const QPoint &at);
  void ListView1DblClick();
  void Button4Click(); // "Add File to All Users Startup"
  void Button5Click(); // "Add File to Current User Startup"
  void Button6Click(); // "Save Registry Entries"

  QTreeWidget *ListView1 = nullptr;
  QLabel *Label1 = nullptr;
  QFrame *Shape1 = nullptr;
  QPushButton *Button4 = nullptr, *Button5 = nullptr, *Button6 = nullptr;
  TAutorunList List;
  int SelectedEntry = 0; // the row under the last press + 1; 0 none

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  void AddFile(const QString &folder, const QString &done);
  bool MousePressing = false; // a check change now comes from the mouse
};
