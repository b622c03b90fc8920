#pragma once

// A multi-line text box whose background can be see-through: with Transparent
// set the parent's picture and labels show behind the text. AlignText aligns
// every paragraph.

#include <QPlainTextEdit>

class TTransMemo : public QPlainTextEdit {
public:
  explicit TTransMemo(QWidget *parent = nullptr);

  Qt::Alignment AlignText() const { return FAlignText; }
  // Left, right or centre for every line; the text stays as it is.
  void SetAlignText(Qt::Alignment value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);

protected:
  void moveEvent(class QMoveEvent *event) override;
  void resizeEvent(class QResizeEvent *event) override;

private:
  void ApplyLook();
  Qt::Alignment FAlignText = Qt::AlignLeft;
  bool FTransparent = false;
  QPalette FOpaquePalette;
};
