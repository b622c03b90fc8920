/*
 * Implements a speed button and a shadowed label that each paint into an offscreen image which
 * paintEvent then copies onto the widget. The button's state moves between up, down, exclusive
 * (latched) and disabled as mouse, shortcut and enable events arrive. Buttons under one parent
 * that share a nonzero group index keep each other consistent through BroadcastGroup and
 * GroupDownNotice. A repeat timer, made on first use, clicks while the left button is held, and a
 * drop-down menu opens on press. The label measures and draws its caption with a shadow offset,
 * can resize itself to the text or shrink its font to fit, and sends focus to a buddy control on
 * its mnemonic.
 */
#include "ui/components/VtCtrls.h"

#include "app/GuardedSlot.h"
#include "ui/components/VtControlSupport.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QThread>
#include <QTimer>

namespace {

// The real repeat timer.
class TQtRepeatTimer : public TRepeatTimer {
public:
  // The timer repeats until stopped, and each timeout goes to OnTimer, which SetRepeatTimer points
  // at RepeatTick.
  TQtRepeatTimer() {
    FTimer.setSingleShot(false);
    ConnectGuarded(&FTimer, &QTimer::timeout, [this] {
      if (OnTimer)
        OnTimer();
    });
  }
  void Start(int milliseconds) override { FTimer.start(milliseconds); }
  void Stop() override { FTimer.stop(); }
  bool Active() const override { return FTimer.isActive(); }
  int Interval() const override { return FTimer.interval(); }

private:
  QTimer FTimer;
};

// One frame pixel: top and left in one colour, bottom and right in the other;
// the rectangle shrinks by one.
void Frame3D(QPainter &p, QRect &r, const QColor &topLeft, const QColor &bottomRight) {
  // Each call draws the outermost ring of r and shrinks it by one on every side, so two calls make
  // a two-pixel frame: a 25x25 rectangle becomes 23x23 and then 21x21.
  p.setPen(topLeft);
  p.drawLine(r.left(), r.top(), r.right(), r.top());
  p.drawLine(r.left(), r.top(), r.left(), r.bottom());
  p.setPen(bottomRight);
  p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
  r.adjust(1, 1, -1, -1);
}

// Because this returns true, bsAutoDetect takes the same branch as bsNew in PaintButtonBorder.
bool ModernLook() {
  return true;
} // the program's own style is the modern one

} // namespace

// ---------------------------------------------------------------------------
// TVtSpeedButton

TVtSpeedButton::TVtSpeedButton(QWidget *parent) : QWidget(parent) {
  // The widget is marked opaque because Render fills every pixel of its image before that image is
  // copied.
  resize(25, 25);
  setAttribute(Qt::WA_OpaquePaintEvent);
  FGlyph.OnChange = [this] { update(); };
  // PressWait and UnderMouse are replaceable hooks. By default PressWait repaints at once and then
  // blocks the thread, so ClickWithPress shows the pressed look. UnderMouse asks which widget lies
  // under the cursor.
  PressWait = [this](int milliseconds) {
    repaint();
    QThread::msleep(static_cast<unsigned long>(milliseconds));
  };
  UnderMouse = [](const TVtSpeedButton *button) {
    return QApplication::widgetAt(QCursor::pos()) == button;
  };
}

TVtSpeedButton::~TVtSpeedButton() = default;

void TVtSpeedButton::SetCaption(const QString &caption) {
  FCaption = caption;
  UpdateShortcut();
  update();
}

// The old grab is released first, so each button holds at most one shortcut id. A caption such as
// "&Save" grabs Alt+S, while a caption without a mnemonic leaves the id at 0.
void TVtSpeedButton::UpdateShortcut() {
  if (FShortcutId)
    releaseShortcut(FShortcutId);
  FShortcutId = 0;
  const QKeySequence key = QKeySequence::mnemonic(FCaption);
  if (!key.isEmpty())
    FShortcutId = grabShortcut(key);
}

// The value is broadcast because GroupDownNotice copies the sender's AllowAllUp into every peer,
// so a whole group shares one setting.
void TVtSpeedButton::SetAllowAllUp(bool value) {
  if (value != FAllowAllUp) {
    FAllowAllUp = value;
    BroadcastGroup();
  }
}

void TVtSpeedButton::SetAllowTimer(bool value) {
  FAllowTimer = value;
  if (!value && FRepeatTimer)
    FRepeatTimer->Stop();
}

// Only grouped buttons can stay down. A down button can be raised only when AllowAllUp is set.
// Going down latches the button as exclusive and broadcasts, so any down peer pops up.
void TVtSpeedButton::SetDown(bool value) {
  if (FGroupIndex == 0)
    value = false;
  if (value == FDown)
    return;
  if (FDown && !FAllowAllUp)
    return;
  FDown = value;
  if (value) {
    if (FState == TVtButtonState::bsUp)
      update();
    FState = TVtButtonState::bsExclusive;
  } else {
    FState = TVtButtonState::bsUp;
  }
  update();
  if (value)
    BroadcastGroup();
}

void TVtSpeedButton::SetDropDownMenu(QMenu *menu) {
  FDropDownMenu = menu;
  if (menu)
    menu->setAttribute(Qt::WA_NoMouseReplay); // the click that closes it stays there
  update();
}

void TVtSpeedButton::SetFlat(bool value) {
  FFlat = value;
  update();
}

void TVtSpeedButton::SetGrayedInactive(bool value) {
  FGrayedInactive = value;
  update();
}

// A change of group broadcasts at once. Peers in the new group take this button's AllowAllUp, and
// if this button is down they go up.
void TVtSpeedButton::SetGroupIndex(int value) {
  if (value != FGroupIndex) {
    FGroupIndex = value;
    BroadcastGroup();
  }
}

void TVtSpeedButton::SetLayout(TButtonLayout value) {
  FLayout = value;
  update();
}

// Values below -1 are ignored and the old margin stays.
void TVtSpeedButton::SetMargin(int value) {
  if (value < -1)
    return;
  FMargin = value;
  update();
}

void TVtSpeedButton::SetMarkDropDown(bool value) {
  FMarkDropDown = value;
  update();
}

void TVtSpeedButton::SetSpacing(int value) {
  FSpacing = value;
  update();
}

void TVtSpeedButton::SetStyle(TButtonStyle value) {
  FStyle = value;
  update();
}

void TVtSpeedButton::SetTransparent(bool value) {
  FTransparent = value;
  setAttribute(Qt::WA_OpaquePaintEvent, !value);
  update();
}

// Only direct children of the parent are told, and anything that is not a speed button is skipped.
// The sender is told as well, but GroupDownNotice ignores it.
void TVtSpeedButton::BroadcastGroup() {
  if (FGroupIndex == 0 || !parentWidget())
    return;
  for (QObject *child : parentWidget()->children())
    if (auto *peer = dynamic_cast<TVtSpeedButton *>(child))
      peer->GroupDownNotice(FGroupIndex, this);
}

// A down peer goes up without checking its own AllowAllUp. The sender's AllowAllUp is copied even
// when neither button is down.
void TVtSpeedButton::GroupDownNotice(int group, TVtSpeedButton *sender) {
  if (sender == this || group != FGroupIndex)
    return;
  if (sender->FDown && FDown) {
    FDown = false;
    FState = TVtButtonState::bsUp;
    update();
  }
  FAllowAllUp = sender->FAllowAllUp;
}

// A flat button that is not under the mouse paints as inactive, which means no border.
TVtButtonState TVtSpeedButton::PaintedState() const {
  if (FFlat && !FMouseInControl)
    return TVtButtonState::bsInactive;
  return FState;
}

// Returns the rectangle inside the border, less one more pixel of padding. For a modern, raised,
// non-flat 25x25 button, two rings leave 21x21, and the returned area is 19x19.
QRect TVtSpeedButton::PaintButtonBorder(QPainter &p, QRect r, bool down) const {
  const QPalette &pal = palette();
  const QColor frame = Qt::black;
  const QColor light = pal.color(QPalette::Light);
  const QColor shadow = pal.color(QPalette::Dark);
  const QColor face = pal.color(QPalette::Button);
  const bool modern =
      FStyle == TButtonStyle::bsNew || (FStyle == TButtonStyle::bsAutoDetect && ModernLook());
  if (modern) {
    if (down) {
      Frame3D(p, r, frame, light);
      if (!FFlat)
        Frame3D(p, r, shadow, face);
    } else if (FFlat) {
      Frame3D(p, r, light, shadow);
    } else {
      Frame3D(p, r, light, frame);
      Frame3D(p, r, face, shadow);
    }
  } else if (FFlat) {
    if (down)
      Frame3D(p, r, frame, light);
    else
      Frame3D(p, r, light, frame);
  } else {
    // Old style, not flat: a black ring, then a shadow line on the top and left only when pressed.
    // Both branches shrink the rectangle by two in all.
    Frame3D(p, r, frame, frame);
    if (down) {
      p.setPen(shadow);
      p.drawLine(r.left(), r.top(), r.left(), r.bottom());
      p.drawLine(r.left(), r.top(), r.right(), r.top());
      r.adjust(1, 1, -1, -1);
    } else {
      Frame3D(p, r, light, shadow);
    }
  }
  return r.adjusted(1, 1, -1, -1);
}

QImage TVtSpeedButton::Render() {
  // A disabled button always renders as disabled, and any drag in progress ends.
  if (!isEnabled()) {
    FState = TVtButtonState::bsDisabled;
    FDragging = false;
  }
  const TVtButtonState painted = PaintedState();
  QImage bitmap(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
  const QPalette &pal = palette();
  bitmap.fill(pal.color(QPalette::Button));
  QPainter p(&bitmap);
  p.setFont(font());
  if (FTransparent)
    PaintParentBackground(this, p);
  QRect r = rect();
  const bool exclusive = FState == TVtButtonState::bsExclusive;
  // An inactive button that is not latched gets no border, only the same two-pixel inset the rings
  // would have taken.
  if (painted != TVtButtonState::bsInactive || exclusive)
    r = PaintButtonBorder(p, r, FState == TVtButtonState::bsDown || exclusive);
  else
    r.adjust(2, 2, -2, -2);
  // A 2x2 checker of the button and light colours marks a latched button. It is skipped on
  // transparent buttons and on flat buttons under the mouse. The fill reaches one pixel back into
  // the padding.
  if (exclusive && !FTransparent && (!FFlat || painted == TVtButtonState::bsInactive)) {
    QImage pattern(2, 2, QImage::Format_RGB32);
    pattern.setPixel(0, 0, pal.color(QPalette::Button).rgb());
    pattern.setPixel(1, 1, pal.color(QPalette::Button).rgb());
    pattern.setPixel(1, 0, pal.color(QPalette::Light).rgb());
    pattern.setPixel(0, 1, pal.color(QPalette::Light).rgb());
    p.fillRect(r.adjusted(-1, -1, 1, 1), QBrush(pattern));
  }
  // Pressed or latched content moves one pixel down and right, so it looks pushed in.
  if (FState == TVtButtonState::bsDown || exclusive)
    r.translate(1, 1);
  // With GrayedInactive, the glyph follows the painted state, so a flat button not under the mouse
  // shows its inactive glyph. A disabled button keeps the disabled glyph.
  TVtButtonState glyphState = FState;
  if (FGrayedInactive && FState != TVtButtonState::bsDisabled)
    glyphState = painted;
  FGlyph.PaintContent(p, pal, r, FCaption, FLayout, FMargin, FSpacing,
                      FMarkDropDown && FDropDownMenu, glyphState);
  p.end();
  return bitmap;
}

void TVtSpeedButton::paintEvent(QPaintEvent *) {
  GuardedHandlerCall([&] {
    const QImage picture = Render();
    QPainter(this).drawImage(0, 0, picture);
  });
}

bool TVtSpeedButton::Inside(QPoint pos) const {
  return pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() <= height();
}

// The real timer is made lazily. A test can inject its own through SetRepeatTimer before the first
// press.
TRepeatTimer &TVtSpeedButton::Timer() {
  if (!FRepeatTimer)
    SetRepeatTimer(std::make_unique<TQtRepeatTimer>());
  return *FRepeatTimer;
}

// A replacement timer is bound to RepeatTick. Passing null leaves no timer, and the next Timer()
// call makes a fresh one.
void TVtSpeedButton::SetRepeatTimer(std::unique_ptr<TRepeatTimer> timer) {
  FRepeatTimer = std::move(timer);
  if (FRepeatTimer)
    FRepeatTimer->OnTimer = [this] { RepeatTick(); };
}

// Presses are ignored while the drop-down menu is open. A left press on an enabled button shows it
// down, unless it is already latched, and starts a drag.
void TVtSpeedButton::mousePressEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    if (FMenuTracking)
      return;
    FMouseInControl = true;
    if (event->button() == Qt::LeftButton && isEnabled()) {
      if (!FDown) {
        FState = TVtButtonState::bsDown;
        repaint();
      }
      FDragging = true;
      // exec blocks until the menu closes. The press is then finished as if it were released where
      // it started. Queued presses and double clicks are dropped, so the click that closed the
      // menu does not act on the button again.
      if (FDropDownMenu && ShowDropDownMenu()) {
        FinishPress(Qt::LeftButton, event->position().toPoint());
        DropPendingMessage(this, QEvent::MouseButtonPress);
        DropPendingMessage(this, QEvent::MouseButtonDblClick);
      }
      // The first repeat waits FInitPause; RepeatTick then switches to FRepeatInterval.
      if (FAllowTimer)
        Timer().Start(FInitPause);
    }
    // A right press only updates the hover state.
    if (event->button() == Qt::RightButton)
      TrackMouse();
  });
}

void TVtSpeedButton::mouseMoveEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    if (!FDragging)
      return;
    // While dragging, the look follows the pointer: down when inside, up when outside. A latched
    // button stays exclusive either way.
    const TVtButtonState next = Inside(event->position().toPoint())
                                    ? (FDown ? TVtButtonState::bsExclusive : TVtButtonState::bsDown)
                                    : (FDown ? TVtButtonState::bsExclusive : TVtButtonState::bsUp);
    if (next != FState) {
      FState = next;
      update();
    }
  });
}

void TVtSpeedButton::mouseReleaseEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    FinishPress(event->button(), event->position().toPoint());
    if (FRepeatTimer)
      FRepeatTimer->Stop();
  });
}

// Handles only a left release that ends a drag. TrackMouse still runs in every case to bring the
// hover state back into line with the cursor.
void TVtSpeedButton::FinishPress(Qt::MouseButton button, QPoint pos) {
  if (button == Qt::LeftButton && FDragging) {
    FDragging = false;
    const bool inside = Inside(pos);
    // An ungrouped button pops back up. Clearing the hover flag lets TrackMouse raise OnMouseEnter
    // again if the cursor is still over it.
    if (FGroupIndex == 0) {
      FState = TVtButtonState::bsUp;
      FMouseInControl = false;
    } else if (inside) {
      // SetDown may refuse to raise a latched button when AllowAllUp is off. That is why the state
      // is read back from FDown instead of from the toggle.
      SetDown(!FDown);
      FState = FDown ? TVtButtonState::bsExclusive : TVtButtonState::bsUp;
    } else if (FDown) {
      FState = TVtButtonState::bsExclusive;
    } else {
      FState = TVtButtonState::bsUp;
    }
    update();
    if (inside && !FMenuTracking)
      Click();
  }
  TrackMouse();
}

// The first tick comes after the initial pause and restarts the timer at the repeat interval;
// later ticks keep that interval. With a pause of 400 and an interval of 100, clicks come at 400,
// 500, 600 ms and so on.
void TVtSpeedButton::RepeatTick() {
  TRepeatTimer &timer = Timer();
  if (timer.Interval() != FRepeatInterval)
    timer.Start(FRepeatInterval);
  // There is no click while the pointer is outside (state up), but the timer keeps running until
  // release. An exception from Click stops the timer and is passed on.
  if (FState == TVtButtonState::bsDown && FDragging) {
    try {
      Click();
    } catch (...) {
      timer.Stop();
      throw;
    }
  }
}

// A double click acts as another press. OnDblClick fires only when the button is latched down.
void TVtSpeedButton::mouseDoubleClickEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    if (FMenuTracking)
      return;
    mousePressEvent(event);
    if (FDown && OnDblClick)
      OnDblClick();
  });
}

// A nonzero modal result ends the enclosing dialog with that code before OnClick runs.
void TVtSpeedButton::Click() {
  if (FModalResult != 0)
    if (auto *dialog = qobject_cast<QDialog *>(window()))
      dialog->done(FModalResult);
  if (OnClick)
    OnClick();
}

// A click made in code. It is ignored while a menu is open, when the button is disabled, or when
// the button has a menu. It shows the pressed look for 20 ms through PressWait.
void TVtSpeedButton::ClickWithPress() {
  if (FMenuTracking || !isEnabled() || FDropDownMenu)
    return;
  if (!FDown) {
    FState = TVtButtonState::bsDown;
    if (PressWait)
      PressWait(20);
  }
  // An ungrouped button clicks and pops back up. A grouped button toggles first, so OnClick sees
  // the new down state.
  if (FGroupIndex == 0) {
    Click();
    FState = TVtButtonState::bsUp;
    update();
  } else {
    SetDown(!FDown);
    Click();
  }
}

// The local point where the menu opens depends on the glyph's horizontal alignment and the menu
// position. For a 25x25 button with a bottom menu: left gives (-1,25), right gives (26,25),
// centred gives (12,25).
QPoint TVtSpeedButton::DropDownMenuPoint() const {
  const Qt::Alignment side = FGlyph.Alignment() & Qt::AlignHorizontal_Mask;
  const bool right = side == Qt::AlignRight, left = side == Qt::AlignLeft;
  if (FMenuPosition == TVtDropDownMenuPos::dmpBottom)
    return left    ? QPoint(-1, height())
           : right ? QPoint(width() + 1, height())
                   : QPoint(width() / 2, height());
  return left ? QPoint(width(), -1) : right ? QPoint(-1, -1) : QPoint(width() / 2, height());
}

bool TVtSpeedButton::ShowDropDownMenu() {
  if (!FDropDownMenu)
    return false;
  // While exec runs its nested loop, the flag makes presses, double clicks and ClickWithPress
  // ignore input, and FinishPress skips its click.
  FMenuTracking = true;
  FDropDownMenu->exec(mapToGlobal(DropDownMenuPoint()));
  FMenuTracking = false;
  return true;
}

void TVtSpeedButton::TrackMouse() {
  // Hover needs the button to be enabled, under the cursor and part of the foreground program.
  // Nothing happens unless that answer changes.
  const bool under = isEnabled() && UnderMouse && UnderMouse(this) && IsForegroundApp();
  if (under == FMouseInControl)
    return;
  FMouseInControl = under;
  if (FFlat)
    update();
  if (under && OnMouseEnter)
    OnMouseEnter();
  if (!under && OnMouseLeave)
    OnMouseLeave();
}

void TVtSpeedButton::enterEvent(QEnterEvent *event) {
  GuardedHandlerCall([&] {
    QWidget::enterEvent(event);
    if (!isEnabled() || FMouseInControl)
      return;
    FMouseInControl = true;
    if (FFlat)
      update();
    if (OnMouseEnter)
      OnMouseEnter();
  });
}

// A leave during a drag is ignored, so hover lasts until release. FinishPress then runs TrackMouse
// to settle it.
void TVtSpeedButton::leaveEvent(QEvent *event) {
  GuardedHandlerCall([&] {
    QWidget::leaveEvent(event);
    if (FDragging || !FMouseInControl)
      return;
    FMouseInControl = false;
    if (FFlat)
      update();
    if (OnMouseLeave)
      OnMouseLeave();
  });
}

void TVtSpeedButton::changeEvent(QEvent *event) {
  GuardedHandlerCall([&] {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
      if (!isEnabled()) {
        FState = TVtButtonState::bsDisabled;
        FDragging = false;
      } else if (FState == TVtButtonState::bsDisabled) {
        // On re-enable, a latched grouped button goes back to exclusive; any other goes up.
        FState = FDown && FGroupIndex != 0 ? TVtButtonState::bsExclusive : TVtButtonState::bsUp;
      }
      FGlyph.StateImage(FState); // the picture of the new look is ready before it is shown
      TrackMouse();
      update();
    } else if (event->type() == QEvent::PaletteChange) {
      FGlyph.SystemColoursChanged();
    }
  });
}

void TVtSpeedButton::showEvent(QShowEvent *event) {
  GuardedHandlerCall([&] {
    QWidget::showEvent(event);
    TrackMouse();
  });
}

bool TVtSpeedButton::event(QEvent *event) {
  return GuardedFilterCall([&]() -> bool {
    // The button's own mnemonic clicks it only when enabled, but the event is always taken.
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent *>(event)->shortcutId() == FShortcutId) {
      if (isEnabled())
        Click();
      return true;
    }
    return QWidget::event(event);
  });
}

// ---------------------------------------------------------------------------
// TVtCustomLabel

TVtCustomLabel::TVtCustomLabel(QWidget *parent) : QLabel(parent) {
  // The shadow colour defaults to the palette's light colour and the background to the window
  // colour. Painting is opaque until SetTransparent clears it.
  resize(65, 17);
  FShadowColor = palette().color(QPalette::Light);
  FColor = palette().color(QPalette::Window);
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent, true);
}

// A new caption can change the mnemonic and the auto-size, so both are redone.
void TVtCustomLabel::setText(const QString &caption) {
  QLabel::setText(caption);
  UpdateShortcut();
  FitToText();
  update();
}

void TVtCustomLabel::UpdateShortcut() {
  if (FShortcutId)
    releaseShortcut(FShortcutId);
  FShortcutId = 0;
  // A shortcut is grabbed only when mnemonics are shown and there is a buddy control to focus.
  if (!FShowAccelChar || !FFocusControl)
    return;
  const QKeySequence key = QKeySequence::mnemonic(text());
  if (!key.isEmpty())
    FShortcutId = grabShortcut(key);
}

void TVtCustomLabel::SetAlignment(Qt::Alignment value) {
  // Vertical alignment is always top; Render places the text vertically from FLayout.
  setAlignment(value | Qt::AlignTop);
  update();
}

void TVtCustomLabel::SetAutoSize(bool value) {
  FAutoSize = value;
  FitToText();
}

void TVtCustomLabel::SetFocusControl(QWidget *control) {
  FFocusControl = control;
  UpdateShortcut();
  if (FShowFocus)
    update();
}

void TVtCustomLabel::SetLayout(TTextLayout value) {
  FLayout = value;
  update();
}

void TVtCustomLabel::SetShadowColor(const QColor &value) {
  FShadowColor = value;
  update();
}

void TVtCustomLabel::SetShadowSize(int value) {
  // The shadow size is clamped to 0..255, so -3 becomes 0 and 300 becomes 255.
  FShadowSize = std::clamp(value, 0, 255);
  FitToText();
  update();
}

void TVtCustomLabel::SetShadowPos(TShadowPosition value) {
  FShadowPos = value;
  update();
}

void TVtCustomLabel::SetShowAccelChar(bool value) {
  FShowAccelChar = value;
  UpdateShortcut();
  update();
}

void TVtCustomLabel::SetShowFocus(bool value) {
  FShowFocus = value;
  update();
}

void TVtCustomLabel::SetTransparent(bool value) {
  FTransparent = value;
  setAttribute(Qt::WA_OpaquePaintEvent, !value);
  update();
}

void TVtCustomLabel::SetWordWrap(bool value) {
  FWordWrap = value;
  FitToText();
}

void TVtCustomLabel::SetColor(const QColor &value) {
  FColor = value;
  update();
}

void TVtCustomLabel::SetFontColor(const QColor &value) {
  FFontColor = value;
  update();
}

int TVtCustomLabel::TextFlags() const {
  int flags = Qt::TextExpandTabs;
  Qt::Alignment side = Alignment();
  // Under right-to-left layout, left and right swap, so AlignRight draws from the left edge.
  if (layoutDirection() == Qt::RightToLeft) {
    if (side == Qt::AlignLeft)
      side = Qt::AlignRight;
    else if (side == Qt::AlignRight)
      side = Qt::AlignLeft;
  }
  flags |= side == Qt::AlignHCenter ? Qt::AlignHCenter
           : side == Qt::AlignRight ? Qt::AlignRight
                                    : Qt::AlignLeft;
  if (FWordWrap)
    flags |= Qt::TextWordWrap;
  if (FShowAccelChar)
    flags |= Qt::TextShowMnemonic;
  return flags | Qt::AlignTop;
}

namespace {

// A corner and a size give the shadow offset: spRightBottom with size 2 gives (2,2).
QPoint ShadowOffset(TShadowPosition position, int s) {
  switch (position) {
  case TShadowPosition::spLeftTop:
    return {-s, -s};
  case TShadowPosition::spLeftBottom:
    return {-s, s};
  case TShadowPosition::spRightBottom:
    return {s, s};
  case TShadowPosition::spRightTop:
    return {s, -s};
  }
  return {};
}

// The text drawn (or measured) in the shadow colour at rect moved by offset, then
// in the face colour at rect; rect becomes the union of both.
int ShadowText(QPainter *painter, const QFont &font, const QString &text, QRect &rect, int flags,
               bool measure, QPoint offset, int size, const QColor &shadow, const QColor &face) {
  // Both bounding rectangles are measured first. When painting, drawText overwrites them with the
  // areas actually drawn.
  const QFontMetrics metrics(font);
  const QRect shadowRect = rect.translated(offset);
  QRect drawnShadow = metrics.boundingRect(shadowRect, flags, text);
  QRect drawn = metrics.boundingRect(rect, flags, text);
  if (!measure && painter) {
    painter->save();
    painter->setFont(font);
    painter->setPen(shadow);
    painter->drawText(shadowRect, flags, text, &drawnShadow);
    painter->setPen(face);
    painter->drawText(rect, flags, text, &drawn);
    painter->restore();
  }
  // Empty text returns 0 and leaves rect as it was. Otherwise the result is the face text height
  // plus the shadow size.
  if (text.isEmpty())
    return 0;
  rect = drawn.united(drawnShadow);
  return drawn.height() + size;
}

} // namespace

void TVtCustomLabel::SetShrinkToFit(bool value) {
  if (FShrinkToFit == value)
    return;
  FShrinkToFit = value;
  update();
}

// The font shrinks one point, or one pixel, at a time until the caption fits width minus 2 minus
// the shadow, and never below 8. A 100-wide label with shadow 2 gives room 96. Wrapped, auto-sized
// and multi-line captions keep the full font.
QFont TVtCustomLabel::DrawnFont(const QString &caption) const {
  QFont drawn = font();
  if (!FShrinkToFit || FWordWrap || FAutoSize || caption.contains(QLatin1Char('\n')))
    return drawn;
  const int room = width() - 2 - FShadowSize;
  const bool pixels = drawn.pixelSize() > 0;
  int size = pixels ? drawn.pixelSize() : drawn.pointSize();
  while (size > 8 && QFontMetrics(drawn).horizontalAdvance(caption) > room) {
    --size;
    if (pixels)
      drawn.setPixelSize(size);
    else
      drawn.setPointSize(size);
  }
  return drawn;
}

int TVtCustomLabel::PaintShadowText(QPainter *painter, const QString &text, QRect &rect, int flags,
                                    bool measure) const {
  return ShadowText(painter, DrawnFont(text), text, rect, flags, measure,
                    ShadowOffset(FShadowPos, FShadowSize), FShadowSize, FShadowColor,
                    NormalTextColour());
}

int TVtCustomLabel::DrawLabelText(QPainter *painter, QRect &rect, int flags, bool measure) const {
  QString caption = CaptionToShow();
  // An empty or lone "&" caption gets a space when measured, so it still measures as one line
  // high.
  if (measure && (caption.isEmpty() || (FShowAccelChar && caption == QStringLiteral("&"))))
    caption += QLatin1Char(' '); // measure one line
  if (!FShowAccelChar)
    flags &= ~Qt::TextShowMnemonic;
  if (!isEnabled()) {
    // Engraved: grey text over a highlight; the modern look (no shadow of its own)
    // still gets one pixel toward the lower right.
    const int size = FShadowSize == 0 ? 1 : FShadowSize;
    const TShadowPosition position = FShadowSize == 0 ? TShadowPosition::spRightBottom : FShadowPos;
    return ShadowText(painter, DrawnFont(caption), caption, rect, flags, measure,
                      ShadowOffset(position, size), size, palette().color(QPalette::Light),
                      palette().color(QPalette::Disabled, QPalette::WindowText));
  }
  return ShadowText(painter, DrawnFont(caption), caption, rect, flags, measure,
                    ShadowOffset(FShadowPos, FShadowSize), FShadowSize, FShadowColor,
                    NormalTextColour());
}

void TVtCustomLabel::FitToText() {
  if (!FAutoSize)
    return;
  // Measuring starts from a zero height. Without wrapping the width is at least 10000, so only
  // explicit line breaks make new lines. With wrapping, the current width decides.
  QRect r = rect().adjusted(1, 0, -1, 0);
  r.setHeight(0);
  if (!FWordWrap)
    r.setWidth(std::max(r.width(), 10000));
  QString caption = CaptionToShow();
  if (caption.isEmpty() || (FShowAccelChar && caption == QStringLiteral("&")))
    caption += QLatin1Char(' ');
  int flags = TextFlags() & ~(Qt::AlignHCenter | Qt::AlignRight);
  if (!FShowAccelChar)
    flags &= ~Qt::TextShowMnemonic;
  const QRect text = QFontMetrics(font()).boundingRect(r, flags | Qt::AlignLeft, caption);
  const bool right =
      FShadowPos == TShadowPosition::spRightBottom || FShadowPos == TShadowPosition::spRightTop;
  const bool down =
      FShadowPos == TShadowPosition::spRightBottom || FShadowPos == TShadowPosition::spLeftBottom;
  // Two pixels of margin, plus the shadow when it falls right or down. Text of 40x15 with shadow 2
  // at spRightBottom gives 44x17.
  const int w = text.width() + 2 + (right ? FShadowSize : 0);
  const int h = text.height() + (down ? FShadowSize : 0);
  // A right-aligned label (left-aligned under right-to-left) keeps its right edge fixed and grows
  // to the left.
  bool keepRight = Alignment() == Qt::AlignRight;
  if (layoutDirection() == Qt::RightToLeft)
    keepRight = Alignment() == Qt::AlignLeft;
  const QRect old = geometry();
  setGeometry(keepRight ? old.right() + 1 - w : old.left(), old.top(), w, h);
}

QImage TVtCustomLabel::Render() {
  QImage image(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
  // The image starts transparent, so a transparent label shows what Qt has already painted beneath
  // it.
  image.fill(Qt::transparent);
  QPainter p(&image);
  if (!FTransparent)
    p.fillRect(image.rect(), FColor);
  QRect r = rect().adjusted(1, 0, -1, 0);
  const int flags = TextFlags();
  // Centre and bottom layouts measure first and then move down by the free space. A height of 40
  // with a measured bottom of 16 leaves 23 free, which is an 11 pixel shift when centred. The
  // rectangle then spans the full width.
  if (FLayout != TTextLayout::tlTop) {
    QRect measured = r;
    DrawLabelText(nullptr, measured, flags, true);
    const int free = height() - (measured.bottom() + 1);
    r.translate(0, FLayout == TTextLayout::tlCenter ? free / 2 : free);
    r.setLeft(0);
    r.setRight(width() - 1);
  }
  QRect drawn = r;
  DrawLabelText(&p, drawn, flags, false);
  // A dotted rectangle is drawn around the text while the buddy control has focus.
  if (FShowFocus && FFocusControl && FFocusControl->hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(drawn.adjusted(-1, 0, 0, -1));
  }
  p.end();
  return image;
}

void TVtCustomLabel::paintEvent(QPaintEvent *) {
  GuardedHandlerCall([&] {
    const QImage picture = Render();
    QPainter(this).drawImage(0, 0, picture);
  });
}

void TVtCustomLabel::changeEvent(QEvent *event) {
  GuardedHandlerCall([&] {
    QLabel::changeEvent(event);
    // A font change re-fits an auto-sized label; a disabled label drops any drag.
    if (event->type() == QEvent::FontChange)
      FitToText();
    if (event->type() == QEvent::EnabledChange && !isEnabled())
      FDragging = false;
  });
}

void TVtCustomLabel::enterEvent(QEnterEvent *event) {
  GuardedHandlerCall([&] {
    QLabel::enterEvent(event);
    if (!isEnabled())
      return;
    FMouseInControl = true;
    if (OnMouseEnter)
      OnMouseEnter();
  });
}

void TVtCustomLabel::leaveEvent(QEvent *event) {
  GuardedHandlerCall([&] {
    QLabel::leaveEvent(event);
    // A leave during a drag keeps the hover state until release.
    if (FDragging)
      return;
    FMouseInControl = false;
    if (OnMouseLeave)
      OnMouseLeave();
  });
}

void TVtCustomLabel::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton)
    FDragging = true;
  QLabel::mousePressEvent(event);
}

void TVtCustomLabel::mouseReleaseEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    // OnClick fires only for a left press followed by a release inside the label.
    const bool click = FDragging && rect().contains(event->position().toPoint());
    FDragging = false;
    if (click && OnClick)
      OnClick();
    QLabel::mouseReleaseEvent(event);
  });
}

bool TVtCustomLabel::event(QEvent *event) {
  if (event->type() == QEvent::Shortcut &&
      static_cast<QShortcutEvent *>(event)->shortcutId() == FShortcutId) {
    // The mnemonic gives focus to a buddy that accepts focus. The event is taken even when nothing
    // gets focus.
    if (isEnabled() && FFocusControl && FFocusControl->focusPolicy() != Qt::NoFocus)
      FFocusControl->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  // Focus events trigger a repaint, which brings the focus rectangle up to date.
  if (event->type() == QEvent::FocusAboutToChange || event->type() == QEvent::FocusIn)
    update();
  return QLabel::event(event);
}

void SetUpPageBanner(TVtLabel *label) {
  // A fixed-size, centred, transparent banner: 20-pixel white text with a 2-pixel black shadow
  // down and to the right.
  label->SetAutoSize(false);
  label->SetAlignment(Qt::AlignHCenter);
  label->SetTransparent(true);
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(20);
  label->setFont(arial);
  label->SetFontColor(Qt::white);
  label->SetShadowColor(Qt::black);
  label->SetShadowSize(2);
  label->SetShadowPos(TShadowPosition::spRightBottom);
  // The day's texts vary in length and the desktop's stand-in for Arial may be
  // wider than the font the rows were laid out for.
  label->SetShrinkToFit(true);
}
