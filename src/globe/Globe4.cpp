/*
 * Adapts a Qt widget to the globe library's control logic. Qt paint, mouse, resize and scroll-bar
 * events become TCustomGlobe4 calls, each run inside GuardedHandlerCall. The library calls back
 * through IGlobeWindow to repaint, set up scroll bars, show the zoom rectangle and re-lay the
 * window. The two scroll bars are child widgets placed along the right and bottom edges of the
 * client area. The SettingBars flag marks when SetScrollBar itself is adjusting a bar.
 */
#include "globe/Globe4.h"

#include "app/GuardedSlot.h"
#include "globe/canvas/GlobeCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>

#include <cstdio>

namespace {
TMouseShift ShiftOf(const QMouseEvent *event, bool isDouble = false) {
  const Qt::KeyboardModifiers m = event->modifiers();
  return {bool(m & Qt::ShiftModifier), bool(m & Qt::AltModifier), bool(m & Qt::ControlModifier),
          isDouble};
}
} // namespace

TGlobe4::TGlobe4(QWidget *parent) : QWidget(parent) {
  // Gives the library this widget as its window; the destructor clears it again.
  Window = this;
  // Qt does not clear the background before a paint, so Paint must cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Move events arrive without a button held, so the cursor position can follow the mouse.
  setMouseTracking(true);
  resize(150, 150);
  HorizontalBar = new QScrollBar(Qt::Horizontal, this);
  VerticalBar = new QScrollBar(Qt::Vertical, this);
  HorizontalBar->hide();
  VerticalBar->hide();
  Band = new QRubberBand(QRubberBand::Rectangle, this);
  auto connectBar = [this](QScrollBar *bar, bool vertical) {
    ConnectGuarded(bar, &QAbstractSlider::actionTriggered, this, [this, bar, vertical](int action) {
      // Actions arriving while SetScrollBar is adjusting the bar are ignored.
      if (SettingBars)
        return;
      // Line, page and drag actions become codes 0 to 4; any other action, such as a jump to an
      // end, is dropped.
      int code = -1;
      switch (action) {
      case QAbstractSlider::SliderSingleStepSub:
        code = 0;
        break;
      case QAbstractSlider::SliderSingleStepAdd:
        code = 1;
        break;
      case QAbstractSlider::SliderPageStepSub:
        code = 2;
        break;
      case QAbstractSlider::SliderPageStepAdd:
        code = 3;
        break;
      case QAbstractSlider::SliderMove:
        code = 4;
        break;
      default:
        return;
      }
      // Horizontal positions run with the view; vertical ones against it.
      const int position = bar->value(), track = bar->sliderPosition();
      ScrollAction(vertical, code, bar->pageStep(), position, vertical ? track : track);
    });
  };
  connectBar(HorizontalBar, false);
  connectBar(VerticalBar, true);
}

TGlobe4::~TGlobe4() {
  Window = nullptr;
}

QSize TGlobe4::ClientSize() const {
  // Removes the room a visible bar takes: 150x150 with a 15-pixel vertical bar gives 135x150. The
  // result is never below 1x1.
  int w = width(), h = height();
  if (VerticalBar->isVisible())
    w -= VerticalBar->sizeHint().width();
  if (HorizontalBar->isVisible())
    h -= HorizontalBar->sizeHint().height();
  return QSize(std::max(w, 1), std::max(h, 1));
}

void TGlobe4::LayoutBars() {
  const int bw = VerticalBar->sizeHint().width(), bh = HorizontalBar->sizeHint().height();
  const QSize c = ClientSize();
  // Both bars sit just outside the client area. Their lengths stop at its edges, so they do not
  // overlap in the corner.
  VerticalBar->setGeometry(c.width(), 0, bw, c.height());
  HorizontalBar->setGeometry(0, c.height(), c.width(), bh);
}

void TGlobe4::paintEvent(QPaintEvent *) {
  GuardedHandlerCall([&] {
    try {
      Paint(this);
    } catch (const std::exception &e) {
      // An exception from Paint is only reported, and the event goes on.
      std::fprintf(stderr, "Globe paint failed: %s\n", e.what());
    }
  });
}

void TGlobe4::resizeEvent(QResizeEvent *) {
  GuardedHandlerCall([&] {
    // The client size is taken before the bars are placed and the library resized.
    // UpdateScrollBars runs last, as the new size changes the bars' ranges.
    const QSize c = ClientSize();
    LayoutBars();
    Resize(c.width(), c.height());
    UpdateScrollBars();
  });
}

void TGlobe4::mousePressEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    const QPoint p = event->position().toPoint();
    MouseDown(event->button(), ShiftOf(event), p.x(), p.y());
    if (ZoomDragging()) {
      // When MouseDown has started a zoom drag, the band appears at once. Normalizing keeps a drag
      // up or left from giving a negative size.
      Band->setGeometry(ZoomRectangle().normalized());
      Band->show();
    }
  });
}

void TGlobe4::mouseMoveEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    const QPoint p = event->position().toPoint();
    MouseMove(ShiftOf(event), p.x(), p.y());
    if (ZoomDragging())
      Band->setGeometry(ZoomRectangle().normalized());
  });
}

void TGlobe4::mouseReleaseEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    const QPoint p = event->position().toPoint();
    // The band goes away before the library handles the release.
    Band->hide();
    MouseUp(event->button(), ShiftOf(event), p.x(), p.y());
  });
}

void TGlobe4::mouseDoubleClickEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    const QPoint p = event->position().toPoint();
    // A double click reaches the library as a second MouseDown with the double flag set.
    MouseDown(event->button(), ShiftOf(event, true), p.x(), p.y());
  });
}

void TGlobe4::enterEvent(QEnterEvent *) {
  GuardedHandlerCall([&] {
    if (OnMouseEnter)
      OnMouseEnter(this);
  });
}

void TGlobe4::leaveEvent(QEvent *) {
  GuardedHandlerCall([&] {
    if (OnMouseLeave)
      OnMouseLeave(this);
  });
}

void TGlobe4::InvalidateWindow() {
  update();
}

void TGlobe4::SetScrollBar(bool vertical, int min, int max, int page, int position, bool shown) {
  QScrollBar *bar = vertical ? VerticalBar : HorizontalBar;
  SettingBars = true;
  // The top of the range leaves room for one page: min 0, max 1000, page 200 gives 0..800. A page
  // larger than max - min gives a range of min..min.
  bar->setRange(min, std::max(min, max - page));
  bar->setPageStep(std::max(page, 1));
  // A step of one twentieth of a page, at least 1: page 200 steps by 10.
  bar->setSingleStep(std::max(page / 20, 1));
  bar->setValue(position);
  SettingBars = false;
  // A bar that is not needed is disabled rather than hidden, as the control keeps
  // its client size.
  bar->setEnabled(shown);
  // A bar the scroll style asks for but that is hidden is shown here. The library is resized only
  // if the new client size differs from the canvas.
  if (!bar->isVisible() &&
      (ScrollBars() == ssBoth || ScrollBars() == (vertical ? ssVertical : ssHorizontal))) {
    bar->show();
    LayoutBars();
    const QSize c = ClientSize();
    if (c != QSize(GlobeCanvas().Width, GlobeCanvas().Height))
      Resize(c.width(), c.height());
  }
}

void TGlobe4::ShowProgressPicture() {
  // Paints at once, unlike InvalidateWindow, which only schedules a paint.
  repaint();
}

void TGlobe4::DrawFocusRect(const QRect &rect) {
  // Moves the zoom band only; showing and hiding it are left to the mouse handlers.
  Band->setGeometry(rect.normalized());
}

void TGlobe4::RecreateWindow() {
  const TScrollStyle style = ScrollBars();
  // Only hides bars the style no longer wants; a wanted bar is shown by SetScrollBar.
  if (style != ssBoth && style != ssHorizontal)
    HorizontalBar->hide();
  if (style != ssBoth && style != ssVertical)
    VerticalBar->hide();
  LayoutBars();
  const QSize c = ClientSize();
  if (c != QSize(GlobeCanvas().Width, GlobeCanvas().Height))
    Resize(c.width(), c.height());
}
