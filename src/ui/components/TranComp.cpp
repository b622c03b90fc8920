/*
 * Implements the see-through memo. SetAlignText sets the document's default alignment and also
 * applies it to every paragraph already there. SetTransparent saves the opaque palette before
 * swapping in transparent Base and Window colours through ApplyLook. While transparent, moves and
 * resizes repaint the viewport so that the parent's picture behind the text is drawn again.
 */
#include "ui/components/TranComp.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>

TTransMemo::TTransMemo(QWidget *parent) : QPlainTextEdit(parent), FOpaquePalette(palette()) {}

void TTransMemo::SetAlignText(Qt::Alignment value) {
  if (value == FAlignText)
    return;
  FAlignText = value;
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(value);
  document()->setDefaultTextOption(option);
  // Paragraphs already there take the alignment as well; the text stays.
  QTextCursor cursor(document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat format;
  format.setAlignment(value);
  cursor.mergeBlockFormat(format);
  viewport()->update();
}

void TTransMemo::SetTransparent(bool value) {
  if (value == FTransparent)
    return;
  // The palette is saved only when transparency is turned on, so ApplyLook can put it back when it
  // is turned off. Setting the same value twice is ignored by the early return, which keeps the
  // saved palette from being overwritten with the transparent one.
  if (value)
    FOpaquePalette = palette();
  FTransparent = value;
  ApplyLook();
}

void TTransMemo::ApplyLook() {
  QPalette look = FOpaquePalette;
  if (FTransparent) {
    look.setColor(QPalette::Base, Qt::transparent);
    look.setColor(QPalette::Window, Qt::transparent);
  }
  setPalette(look);
  setAutoFillBackground(!FTransparent);
  viewport()->setAutoFillBackground(!FTransparent);
  setAttribute(Qt::WA_TranslucentBackground, FTransparent);
  update();
  viewport()->update();
}

void TTransMemo::moveEvent(QMoveEvent *event) {
  QPlainTextEdit::moveEvent(event);
  if (FTransparent)
    viewport()->update(); // the picture under it has changed
}

void TTransMemo::resizeEvent(QResizeEvent *event) {
  QPlainTextEdit::resizeEvent(event);
  if (FTransparent)
    viewport()->update();
}
