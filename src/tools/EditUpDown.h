#pragma once

#include <QSpinBox>

class QLineEdit;

// Up and down arrows bound to an edit: a step reads the edit's number (as the user
// typed it, in the locale or with "."), moves it by one within the range and
// writes it back into the edit as plain digits, without thousands separator, so
// the edit reads it back as the same number. A number beyond the range steps in
// to its nearer end; a step further away beeps and leaves it as typed.
// The Up and Down keys in the edit step it too. Every mouse press is reported
// with its button (a left press after its step, and a key step as a left press),
// so a right click can do something else; the right button does not step and
// opens no menu.
class TEditUpDown : public QSpinBox {
  Q_OBJECT

public:
  explicit TEditUpDown(QWidget *parent = nullptr);
  void Associate(QLineEdit *edit);
  QLineEdit *AssociatedEdit() const { return Edit; }
  void stepBy(int steps) override;

signals:
  void MouseDown(Qt::MouseButton button);

protected:
  // An arrow is refused only where a step from what the edit reads would stay put.
  StepEnabled stepEnabled() const override;
  void mousePressEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // What a step starts from: the edit's number, else the arrows' position.
  double StepOrigin() const;
  QLineEdit *Edit = nullptr;
};
