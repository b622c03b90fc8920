#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>

// A picture box (a label with scaled contents) that can be handed its pixmap
// already scaled to its area, scaled as QLabel scales it. It paints that one
// while it shows the pixmap it was scaled from and the area has not changed;
// otherwise it paints as any label. The label's own pixmap stays the whole
// picture (the printed reports read it).
class TPictureLabel : public QLabel {
public:
  using QLabel::QLabel;

  // Scaled: the label's current pixmap smooth-scaled to ScaledSize().
  void SetScaledPixmap(const QImage &Scaled);
  // The size QLabel scales its pixmap to: the contents less the margin, in
  // device pixels. Empty when the label does not scale its contents.
  QSize ScaledSize() const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QPixmap Scaled;
  qint64 ScaledFrom = 0; // the cache key of the pixmap Scaled was made from
};
