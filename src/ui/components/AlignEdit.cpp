#include "ui/components/AlignEdit.h"
#include "app/GuardedSlot.h"
#include "ui/components/NumberKeyFilter.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>

TAlignEdit::TAlignEdit(QWidget *parent) : QLineEdit(parent) {
  const QPalette system = QGuiApplication::palette();
  FColorNormal = system.color(QPalette::Base);
  FColorFocused = system.color(QPalette::ToolTipBase);
  SetBackground(FColorNormal);
}

QColor TAlignEdit::Background() const {
  return palette().color(QPalette::Base);
}

void TAlignEdit::SetBackground(const QColor &colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, colour);
  setPalette(pal);
}

void TAlignEdit::SetColorNormal(const QColor &colour) {
  SetBackground(colour);
  FColorNormal = colour;
}

void TAlignEdit::SetColorFocused(const QColor &colour) {
  SetBackground(colour);
  FColorFocused = colour;
}

void TAlignEdit::SetAlignment(Qt::Alignment alignment) {
  if (alignment == FAlignment)
    return;
  FAlignment = alignment;
  setAlignment(alignment | Qt::AlignVCenter);
}

void TAlignEdit::SetFocused(bool focused) {
  if (focused == FFocused)
    return;
  FFocused = focused;
  SetBackground(focused ? FColorFocused : FColorNormal);
  if (FAlignment != Qt::AlignLeft)
    update();
}

void TAlignEdit::focusInEvent(QFocusEvent *event) {
  GuardedHandlerCall([&] {
    SetFocused(true);
    QLineEdit::focusInEvent(event);
    // A click places the caret; any other way in selects the whole text.
    if (event->reason() == Qt::MouseFocusReason)
      deselect();
    else if (AutoSelect && event->reason() != Qt::PopupFocusReason &&
             event->reason() != Qt::ActiveWindowFocusReason)
      selectAll();
    SetBackground(FColorFocused);
  });
}

void TAlignEdit::focusOutEvent(QFocusEvent *event) {
  GuardedHandlerCall([&] {
    SetFocused(false);
    QLineEdit::focusOutEvent(event);
    SetBackground(FColorNormal);
  });
}

void TAlignEdit::keyPressEvent(QKeyEvent *event) {
  GuardedHandlerCall([&] {
    if (RealValueOnly) {
      // The clipboard shortcuts have no effect here; every other character goes in
      // only while the text stays a number or the start of one (the locale's
      // decimal point and "." alike), and a refused one says why in the tip.
      const bool clipboard =
          event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy) ||
          event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo);
      if (clipboard || RefuseNumberKey(this, event)) {
        event->accept();
        return;
      }
    }
    QLineEdit::keyPressEvent(event);
  });
}
