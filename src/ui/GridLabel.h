#pragma once

#include <QLabel>

class QTextLayout;

// Text laid out as QPainter::drawText lays out a single unwrapped line: left to
// right, trailing spaces included, one line of unbounded width at the origin.
// The caller owns the layout.
QTextLayout *NewSingleLineLayout(const QString &text, const QFont &font,
                                 const QPaintDevice *device);

// A label for the short texts a month grid shows over and over (day and week
// numbers). Each text is laid out once per font and the layout is shared by
// every such label, so a new month draws its numbers without shaping them
// again; the text is drawn where QLabel draws it, pixel for pixel. A label that
// needs more than a plain one-line text in the Fusion style (rich text,
// wrapping, a mnemonic, an underlined font, a style sheet) paints as any QLabel.
class TGridLabel : public QLabel {
public:
  using QLabel::QLabel;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  bool DrawsFromLayout() const;
};
