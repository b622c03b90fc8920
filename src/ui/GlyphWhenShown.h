#pragma once

// A button's standard glyph, looked up when the button is first shown: the
// style's first icon look-up is slow, and at start only the first page is on
// show.

#include <QAbstractButton>
#include <QEvent>
#include <QStyle>

class TGlyphWhenShown : public QObject {
public:
  TGlyphWhenShown(QAbstractButton *button, QStyle::StandardPixmap glyph)
      : QObject(button), Glyph(glyph) {
    button->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show) {
      auto *button = static_cast<QAbstractButton *>(watched);
      button->removeEventFilter(this);
      button->setIcon(button->style()->standardIcon(Glyph, nullptr, button));
      deleteLater();
    }
    return false;
  }

private:
  QStyle::StandardPixmap Glyph;
};

inline void SetGlyphWhenShown(QAbstractButton *button, QStyle::StandardPixmap glyph) {
  new TGlyphWhenShown(button, glyph);
}
