#pragma once

#include "app/GuardedSlot.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

// A picture control that acts as a button: a left click, or Enter or Space
// while it has the focus.
class TPictureButton : public QObject {
public:
  TPictureButton(QWidget *watched, std::function<void()> onClick)
      : QObject(watched), OnClick(std::move(onClick)) {
    watched->setFocusPolicy(Qt::StrongFocus);
    watched->setCursor(Qt::PointingHandCursor);
    watched->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (event->type() == QEvent::MouseButtonPress &&
          static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        OnClick();
        return true;
      }
      if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
          OnClick();
          return true;
        }
      }
      return false;
    });
  }

private:
  std::function<void()> OnClick;
};
