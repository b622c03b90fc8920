#pragma once

// Small helpers for the page builders: every control of a page is made with its
// component name as object name, at its place on the page, so that code and tests
// find it by the name the program uses for it.

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/components/DatePartClick.h"

namespace PageBuild {

// What a control needs once made: date and time boxes take typed digits over
// the part clicked; other controls nothing.
inline void Ready(QWidget *) {}
inline void Ready(QDateTimeEdit *box) {
  SelectPartOnClick(box);
}

// A control of type T on parent, named and placed (left, top, width, height).
template <typename T>
T *Place(QWidget *parent, const char *name, int left, int top, int width, int height) {
  auto *control = new T(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  Ready(control);
  return control;
}

// A label with its caption.
inline QLabel *Label(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     int width, int height) {
  auto *label = Place<QLabel>(parent, name, left, top, width, height);
  label->setText(caption);
  return label;
}

// A picture control: a label that shows a picture stretched over its area.
inline QLabel *Image(QWidget *parent, const char *name, int left, int top, int width, int height) {
  auto *image = Place<QLabel>(parent, name, left, top, width, height);
  image->setScaledContents(true);
  return image;
}

// A shape or panel: a frame that paints its own background colour.
inline QFrame *Panel(QWidget *parent, const char *name, int left, int top, int width, int height) {
  auto *panel = Place<QFrame>(parent, name, left, top, width, height);
  panel->setAutoFillBackground(true);
  return panel;
}

// A menu item with its caption and component name.
inline QAction *MenuItem(QMenu *menu, const char *name, const QString &caption) {
  QAction *item = menu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

} // namespace PageBuild
