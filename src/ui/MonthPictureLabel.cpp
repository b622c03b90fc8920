/*
 * Lets a label with scaled contents paint a copy scaled elsewhere instead of rescaling its pixmap
 * on each paint. SetScaledPixmap stores the copy at the label's pixel ratio and records the cache
 * key of the label's current pixmap, so it must be called after setPixmap. paintEvent uses the
 * copy only while that key, ScaledSize() and the ratio still match.
 */
#include "ui/MonthPictureLabel.h"
#include "app/GuardedSlot.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

void TPictureLabel::SetScaledPixmap(const QImage &ScaledImage) {
  Scaled = QPixmap::fromImage(ScaledImage);
  Scaled.setDevicePixelRatio(devicePixelRatio());
  ScaledFrom = pixmap().cacheKey();
}

QSize TPictureLabel::ScaledSize() const {
  if (!hasScaledContents())
    return QSize();
  const int m = margin();
  // For example, contents of 200x100 with a margin of 2 at ratio 2 give 196x96, which becomes
  // 392x192.
  return contentsRect().adjusted(m, m, -m, -m).size() * devicePixelRatio();
}

void TPictureLabel::paintEvent(QPaintEvent *event) {
  GuardedHandlerCall([&] {
    const QPixmap shown = pixmap();
    if (Scaled.isNull() || shown.isNull() || shown.cacheKey() != ScaledFrom ||
        Scaled.size() != ScaledSize() || Scaled.devicePixelRatio() != devicePixelRatio()) {
      QLabel::paintEvent(event);
      return;
    }
    // QLabel's own drawing of a scaled pixmap, with the scaling already done.
    QStyle *style = QWidget::style();
    QPainter painter(this);
    drawFrame(&painter);
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    QPixmap pix = Scaled;
    if (!isEnabled()) {
      QStyleOption option;
      option.initFrom(this);
      pix = style->generatedIconPixmap(QIcon::Disabled, pix, &option);
    }
    style->drawItemPixmap(&painter, area, align, pix);
  });
}
