#pragma once

#include "app/GuardedSlot.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <functional>
#include <utility>

// The frame a picture button shows round itself while it has the focus: the
// picture draws none of its own. A line of the highlighted text's colour runs
// inside the highlight, so the frame stands out on a picture of the highlight's
// own colour (a blue sky) as on any other.
class TFocusMark : public QWidget {
public:
  explicit TFocusMark(QWidget *picture) : QWidget(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1));
    painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
  }
};

// Shows the focus mark round a control while it has the focus: for a picture,
// or a button whose picture covers the style's own focus frame.
class TFocusFrame : public QObject {
public:
  explicit TFocusFrame(QWidget *watched) : QObject(watched), Mark(new TFocusMark(watched)) {
    watched->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::Resize) {
      Mark->setGeometry(static_cast<QWidget *>(watched)->rect());
      if (event->type() == QEvent::FocusIn) {
        Mark->raise();
        Mark->show();
      }
    } else if (event->type() == QEvent::FocusOut) {
      Mark->hide();
    }
    return false;
  }

private:
  TFocusMark *Mark;
};

// A picture control that acts as a button: a left click, or Enter or Space
// while it has the focus, which a frame round it shows.
class TPictureButton : public QObject {
public:
  TPictureButton(QWidget *watched, std::function<void()> onClick)
      : QObject(watched), OnClick(std::move(onClick)) {
    watched->setFocusPolicy(Qt::StrongFocus);
    watched->setCursor(Qt::PointingHandCursor);
    watched->installEventFilter(this);
    new TFocusFrame(watched);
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
