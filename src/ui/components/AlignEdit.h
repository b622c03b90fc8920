#pragma once

// A one-line edit with its own text alignment, a background that changes while it
// has the focus, and an optional filter that lets only the characters of a real
// number through from the keyboard.

#include <QColor>
#include <QLineEdit>

class TAlignEdit : public QLineEdit {
public:
  explicit TAlignEdit(QWidget *parent = nullptr);

  // Both write the background at once; the focus sets it again from its next change.
  QColor ColorNormal() const { return FColorNormal; }
  void SetColorNormal(const QColor &colour);
  QColor ColorFocused() const { return FColorFocused; }
  void SetColorFocused(const QColor &colour);
  Qt::Alignment Alignment() const { return FAlignment; }
  void SetAlignment(Qt::Alignment alignment);
  // Only keys that keep the text a number or its start (digits, a sign, the
  // locale's decimal point or ".", an exponent); a refused key says why in the
  // tip. The context menu's paste is not filtered: the reader refuses its text.
  bool RealValueOnly = false;
  bool AutoSelect = true;
  // The background as shown now.
  QColor Background() const;
  bool ShownFocused() const { return FFocused; }

protected:
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void SetBackground(const QColor &colour);
  void SetFocused(bool focused);

  QColor FColorNormal;
  QColor FColorFocused;
  Qt::Alignment FAlignment = Qt::AlignLeft;
  bool FFocused = false;
};
