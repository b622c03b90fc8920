/*
 * Draws an analog clock face from two images: BackgroundImage holds the dial, painted by
 * PaintClockDial with an optional picture from ImageControl, and ComposedImage is that dial with
 * the hands painted on. A shared second timer, or the one given to SetTicker, calls Tick. Tick
 * fires OnSecond, OnMinute and OnHour for the changes that TickEvents finds since PreviousTick,
 * then redraws the hands. Setters either redraw the hands at once, mark the dial stale for the
 * next paint, or rebuild both at once. paintEvent rebuilds a stale or wrongly sized dial and then
 * copies ComposedImage whole.
 */
#include "worldtime/AnalogClock.h"

#include "app/GuardedSlot.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"
#include "platform/SecondTimer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace {
// QPointer turns a destroyed timer into null, so FaceTicker then creates a new shared one.
QPointer<QTimer> gTicker, gSharedTicker;

QTimer *FaceTicker() {
  if (gTicker)
    return gTicker;
  if (!gSharedTicker) {
    // On each second's start, as the main tick: a second hand moved by a timer of
    // its own second would stand twice on one second and then skip one.
    auto *ticker = new TSecondTimer(QCoreApplication::instance());
    ticker->start();
    gSharedTicker = ticker;
  }
  return gSharedTicker;
}
} // namespace

// The constructor reads the ticker once, so this reaches only the clocks created after the call.
void TFenwelAnalogClock::SetTicker(QTimer *ticker) {
  gTicker = ticker;
}

TFenwelAnalogClock::TFenwelAnalogClock(QWidget *owner) : QWidget(owner) {
  // paintEvent always copies a full composed image over the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QPalette colours = palette();
  Look.ButtonFace = colours.color(QPalette::Button);
  Look.ButtonHighlight = colours.color(QPalette::Light);
  Look.ButtonShadow = colours.color(QPalette::Dark);
  Look.ColorFace = Look.ColorFaceOutline = Look.ColorBack = Look.ButtonFace;
  Look.ColorSmallTick = Look.ColorLargeTick = Look.ButtonFace;
  Look.TextFont = QFont(QStringLiteral("MS Sans Serif"), 8);
  resize(150, 150);
  TimeValue = QDateTimeToDateTime(HomeNow());
  // Must come before RecomputeGeometry, which uses the digit box's half width.
  Loaded();
  RecomputeGeometry();
  TickTimer = FaceTicker();
  ConnectGuarded(TickTimer.data(), &QTimer::timeout, this, [this] { Tick(); });
}

TFenwelAnalogClock::~TFenwelAnalogClock() = default;

void TFenwelAnalogClock::SetTextFont(const QFont &font) {
  Look.TextFont = font;
  // No repaint here; the new digit box reaches the geometry at the next background rebuild.
  Loaded();
}

void TFenwelAnalogClock::Loaded() {
  const QFontMetrics metrics(Look.TextFont);
  DigitBoxValue = DigitBox(metrics.averageCharWidth(), metrics.height());
}

// --- Setters, each with the effect the face has always had.

// The world clocks set the hands' colours and offsets of every face each minute;
// drawing the hands again for an unchanged value took most of that minute's work.
void TFenwelAnalogClock::SetColorHour(const QColor &c) {
  // Skipped only when the colour is unchanged and SameValueKeepsHands agrees.
  if (c == Look.ColorHour && SameValueKeepsHands())
    return;
  Look.ColorHour = c;
  Tick();
}
void TFenwelAnalogClock::SetColorMinute(const QColor &c) {
  if (c == Look.ColorMinute && SameValueKeepsHands())
    return;
  Look.ColorMinute = c;
  Tick();
}
void TFenwelAnalogClock::SetColorSecond(const QColor &c) {
  // Tick draws nothing while Busy, while updates are off, or while the owner has hidden the
  // control, so the new value then appears with the next tick that draws.
  Look.ColorSecond = c;
  Tick();
}
void TFenwelAnalogClock::SetColorHourOutline(const QColor &c) {
  Look.ColorHourOutline = c;
  Tick();
}
void TFenwelAnalogClock::SetColorMinuteOutline(const QColor &c) {
  Look.ColorMinuteOutline = c;
  Tick();
}
void TFenwelAnalogClock::SetColorSecondOutline(const QColor &c) {
  Look.ColorSecondOutline = c;
  Tick();
}
void TFenwelAnalogClock::SetHourHandWidth(double fraction) {
  Look.HourHandWidth = fraction;
  Tick();
}
void TFenwelAnalogClock::SetMinuteHandWidth(double fraction) {
  Look.MinuteHandWidth = fraction;
  Tick();
}
void TFenwelAnalogClock::SetSecondHandWidth(double fraction) {
  Look.SecondHandWidth = fraction;
  Tick();
}

void TFenwelAnalogClock::SetColorFace(const QColor &c) {
  Look.ColorFace = c;
  // Only marks the dial stale; paintEvent rebuilds it and the hands together.
  RepaintLater();
}
void TFenwelAnalogClock::SetColorFaceOutline(const QColor &c) {
  Look.ColorFaceOutline = c;
  RepaintLater();
}
void TFenwelAnalogClock::SetColorBack(const QColor &c) {
  Look.ColorBack = c;
  RepaintLater();
}
void TFenwelAnalogClock::SetColorSmallTick(const QColor &c) {
  Look.ColorSmallTick = c;
  RepaintLater();
}
void TFenwelAnalogClock::SetColorLargeTick(const QColor &c) {
  Look.ColorLargeTick = c;
  RepaintLater();
}
void TFenwelAnalogClock::SetColorSecondsTick(const QColor &c) {
  Look.ColorSecondsTick = c;
  RepaintLater();
}
void TFenwelAnalogClock::SetSecondsTick(int pixels) {
  Look.SecondsTick = pixels;
  RepaintLater();
}
void TFenwelAnalogClock::SetSmallTick(int pixels) {
  Look.SmallTick = pixels;
  RepaintLater();
}
void TFenwelAnalogClock::SetLargeTick(int pixels) {
  Look.LargeTick = pixels;
  RepaintLater();
}
void TFenwelAnalogClock::SetScaleSecond(double fraction) {
  Look.ScaleSecond = fraction;
  RepaintLater();
}
void TFenwelAnalogClock::SetScaleMinute(double fraction) {
  Look.ScaleMinute = fraction;
  RepaintLater();
}
void TFenwelAnalogClock::SetScaleHour(double fraction) {
  Look.ScaleHour = fraction;
  RepaintLater();
}
void TFenwelAnalogClock::SetShowSecondsTick(bool value) {
  Look.ShowSecondsTick = value;
  RepaintLater();
}
void TFenwelAnalogClock::SetImageX(int x) {
  ImageXValue = x;
  RepaintLater();
}
void TFenwelAnalogClock::SetImageY(int y) {
  ImageYValue = y;
  RepaintLater();
}

void TFenwelAnalogClock::SetShowSmallTick(bool value) {
  Look.ShowSmallTick = value;
  // Resetting PreviousTick makes the next Tick compare the time with a zero time instead of the
  // last tick.
  PreviousTick = 0;
  RepaintLater();
}
void TFenwelAnalogClock::SetShowLargeTick(bool value) {
  Look.ShowLargeTick = value;
  PreviousTick = 0;
  // Large ticks change the geometry, so it is recomputed now instead of waiting for the rebuild.
  RecomputeGeometry();
  RepaintLater();
}
void TFenwelAnalogClock::SetShowSeconds(bool value) {
  Look.ShowSeconds = value;
  PreviousTick = 0;
  RepaintLater();
}
void TFenwelAnalogClock::SetShowDigitsOnClock(bool value) {
  Look.ShowDigitsOnClock = value;
  RecomputeGeometry();
  RepaintLater();
}

void TFenwelAnalogClock::SetDifHour(int hours) {
  // The offset is kept in the form StoredDifHour gives for the current mode, and the comparison
  // uses that form.
  const int stored = StoredDifHour(hours, Look.Mode);
  if (stored == DifHourValue && SameValueKeepsHands())
    return;
  DifHourValue = stored;
  // Redraws the hands on the existing dial; the dial is rebuilt only if it is missing or of
  // another size.
  DrawHands();
}
void TFenwelAnalogClock::SetDifMinute(int minutes) {
  const int stored = StoredDifMinute(minutes);
  if (stored == DifMinuteValue && SameValueKeepsHands())
    return;
  DifMinuteValue = stored;
  DrawHands();
}

void TFenwelAnalogClock::SetShadowHour(int hour) {
  if (hour == Look.ShadowHour)
    return;
  Look.ShadowHour = hour;
  // Rebuilds the dial and the hands at once.
  Paint();
}
void TFenwelAnalogClock::SetShadowMinute(int minute) {
  if (minute == Look.ShadowMinute)
    return;
  Look.ShadowMinute = minute;
  Paint();
}
void TFenwelAnalogClock::SetShadowSecond(int second) {
  if (second == ShadowSecondValue)
    return;
  ShadowSecondValue = second;
  Paint();
}
void TFenwelAnalogClock::SetTime(TDateTime value) {
  if (value == TimeValue)
    return;
  // Only redraws; the second, minute and hour events come from Tick alone.
  TimeValue = value;
  Paint();
}

// --- Drawing.

void TFenwelAnalogClock::RepaintLater() {
  Invalidate();
}

void TFenwelAnalogClock::Invalidate() {
  BackgroundStale = true;
  update();
}

void TFenwelAnalogClock::RecomputeGeometry() {
  GeometryValue = ClockGeometry(width(), height(), Look.ShowDigitsOnClock, DigitBoxValue.HalfWidth,
                                Look.LargeTick);
}

void TFenwelAnalogClock::RebuildBackground() {
  RecomputeGeometry();
  if (BackgroundImage.size() != size())
    BackgroundImage = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  TClockPicture picture;
  // The picture is passed only when ImageControl has a non-null pixmap.
  if (ImageControl) {
    picture.Picture = ImageControl->pixmap().toImage();
    picture.X = ImageXValue;
    picture.Y = ImageYValue;
  }
  PaintClockDial(BackgroundImage, Look, GeometryValue, DigitBoxValue,
                 picture.Picture.isNull() ? nullptr : &picture);
  BackgroundStale = false;
  PreviousTick = 0;
}

void TFenwelAnalogClock::Paint() {
  RebuildBackground();
  DrawHands();
}

TClockReading TFenwelAnalogClock::ReadingOf(TDateTime value) const {
  int hour = 0, minute = 0, second = 0, msec = 0;
  DecodeTime(value, hour, minute, second, msec);
  return DisplayedTime(hour, minute, second, DifHourValue, DifMinuteValue);
}

void TFenwelAnalogClock::ComposeHands() {
  // The hands are painted on a copy, so the dial stays clean for the next compose.
  ComposedImage = BackgroundImage;
  TDateTime shownTime = TimeValue;
  // With the current time in use, the hands show the home clock's time, and TimeValue keeps its
  // TimeOf part; Tick judges its events on the TimeValue stored by the compose before.
  if (UseCurrentTimeFlag) {
    shownTime = QDateTimeToDateTime(HomeNow());
    TimeValue = TimeOf(shownTime);
  }
  QPainter painter(&ComposedImage);
  PaintClockHands(painter, Look, GeometryValue, ReadingOf(shownTime));
}

void TFenwelAnalogClock::DrawHands() {
  if (BackgroundImage.isNull() || BackgroundImage.size() != size())
    RebuildBackground();
  ComposeHands();
  update();
}

void TFenwelAnalogClock::Tick() {
  if (Busy)
    return;
  // Guards against re-entry: a handler that calls a setter, which calls Tick, returns at once.
  Busy = true;
  // Cleared on every way out, an event handler's failure included.
  struct TClearBusy {
    bool &Flag;
    ~TClearBusy() { Flag = false; }
  } clearBusy{Busy};
  // The control's own visibility: hidden by its owner, not merely on a page that is
  // not in front or not yet shown.
  const bool hiddenByOwner = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
  if (!UpdateDisplayFlag || hiddenByOwner)
    return;
  const TTickEvents events = TickEvents(ReadingOf(PreviousTick), ReadingOf(TimeValue));
  if (events.Second && OnSecond)
    OnSecond(this);
  if (events.Minute && OnMinute)
    OnMinute(this);
  if (events.Hour && OnHour)
    OnHour(this);
  // Recorded before DrawHands, which may replace TimeValue with the current time.
  PreviousTick = TimeValue;
  DrawHands();
}

void TFenwelAnalogClock::paintEvent(QPaintEvent *) {
  GuardedHandlerCall([&] {
    // A stale dial or a new size recomposes the hands too, since ComposedImage was built on the
    // old dial.
    if (BackgroundStale || BackgroundImage.size() != size()) {
      RebuildBackground();
      ComposeHands();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, ComposedImage);
  });
}

void TFenwelAnalogClock::showEvent(QShowEvent *event) {
  // Being shown repaints the face in full, as a page coming to the front does.
  BackgroundStale = true;
  QWidget::showEvent(event);
}

void TFenwelAnalogClock::resizeEvent(QResizeEvent *event) {
  // The geometry is recomputed at the rebuild the next paint does.
  BackgroundStale = true;
  QWidget::resizeEvent(event);
}

void TFenwelAnalogClock::mousePressEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    PressedInside = true;
    if (OnMouseDown)
      OnMouseDown(event);
  });
}

void TFenwelAnalogClock::mouseReleaseEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    if (OnMouseUp)
      OnMouseUp(event);
    // A click needs both the press and the release on the face; pressing inside and releasing
    // outside fires only OnMouseUp.
    const bool click = PressedInside && rect().contains(event->position().toPoint());
    PressedInside = false;
    if (click && OnClick)
      OnClick();
  });
}

void TFenwelAnalogClock::mouseMoveEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    if (OnMouseMove)
      OnMouseMove(event);
  });
}

void TFenwelAnalogClock::mouseDoubleClickEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    // A double click reports a press again and then the double click, never OnClick.
    if (OnMouseDown)
      OnMouseDown(event);
    if (OnDBLClick)
      OnDBLClick();
  });
}
