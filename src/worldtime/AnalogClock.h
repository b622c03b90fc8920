#pragma once

// TFenwelAnalogClock: the program's analog clock face. It draws its dial once into
// a background picture and, once a second from its own timer, lays the hands of
// the PC clock (shifted by DifHour and DifMinute) over a copy of it, so the face
// never flickers and its owner only sets the offset, the colours and the options.
// The dial and hand drawing is worldtime/AnalogClockFace.h.
//
// Property setters act as the face always has: "repaint later" setters mark the
// dial for a full repaint at the next paint; "tick now" setters run the tick
// routine at once (events included); "repaint now" setters redraw dial and hands
// at once; the offset setters redraw the hands only.

#include "calendar/DateTime.h"
#include "worldtime/AnalogClockFace.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

class TFenwelAnalogClock : public QWidget {
public:
  explicit TFenwelAnalogClock(QWidget *owner = nullptr);
  ~TFenwelAnalogClock() override;

  // The once-a-second timer that the faces made from now on tick by (the main
  // window's own tick, so the program wakes once a second however many faces it
  // shows); the caller keeps it. Without one, or once it is gone, the faces share
  // one timer of their own.
  static void SetTicker(QTimer *ticker);

  // Standard events; the mouse events fire for every button.
  std::function<void()> OnClick, OnDBLClick;
  std::function<void(QMouseEvent *)> OnMouseDown, OnMouseUp, OnMouseMove;
  // Raised by the tick routine, one tick behind the time shown.
  std::function<void(TFenwelAnalogClock *)> OnSecond, OnMinute, OnHour;

  bool UpdateDisplay() const { return UpdateDisplayFlag; }
  void SetUpdateDisplay(bool value) { UpdateDisplayFlag = value; }

  QFont TextFont() const { return Look.TextFont; }
  void SetTextFont(const QFont &font); // measures the digit box again
  // The text font's colour: it reaches the dial at the next full repaint.
  QColor TextColor() const { return Look.TextColor; }
  void SetTextColor(const QColor &colour) { Look.TextColor = colour; }

  QColor ColorHour() const { return Look.ColorHour; }
  void SetColorHour(const QColor &c);
  QColor ColorMinute() const { return Look.ColorMinute; }
  void SetColorMinute(const QColor &c);
  QColor ColorSecond() const { return Look.ColorSecond; }
  void SetColorSecond(const QColor &c);
  QColor ColorFace() const { return Look.ColorFace; }
  void SetColorFace(const QColor &c);
  QColor ColorFaceOutline() const { return Look.ColorFaceOutline; }
  void SetColorFaceOutline(const QColor &c);
  QColor ColorBack() const { return Look.ColorBack; }
  void SetColorBack(const QColor &c);
  QColor ColorHourOutline() const { return Look.ColorHourOutline; }
  void SetColorHourOutline(const QColor &c);
  QColor ColorMinuteOutline() const { return Look.ColorMinuteOutline; }
  void SetColorMinuteOutline(const QColor &c);
  QColor ColorSecondOutline() const { return Look.ColorSecondOutline; }
  void SetColorSecondOutline(const QColor &c);
  QColor ColorSmallTick() const { return Look.ColorSmallTick; }
  void SetColorSmallTick(const QColor &c);
  QColor ColorLargeTick() const { return Look.ColorLargeTick; }
  void SetColorLargeTick(const QColor &c);
  QColor ColorSecondsTick() const { return Look.ColorSecondsTick; }
  void SetColorSecondsTick(const QColor &c);

  int SecondsTick() const { return Look.SecondsTick; }
  void SetSecondsTick(int pixels);
  int SmallTick() const { return Look.SmallTick; }
  void SetSmallTick(int pixels);
  int LargeTick() const { return Look.LargeTick; }
  void SetLargeTick(int pixels);
  double ScaleSecond() const { return Look.ScaleSecond; }
  void SetScaleSecond(double fraction);
  double ScaleMinute() const { return Look.ScaleMinute; }
  void SetScaleMinute(double fraction);
  double ScaleHour() const { return Look.ScaleHour; }
  void SetScaleHour(double fraction);

  int DifHour() const { return DifHourValue; }
  void SetDifHour(int hours); // kept modulo 12 (or 24), sign kept; hands now
  int DifMinute() const { return DifMinuteValue; }
  void SetDifMinute(int minutes); // kept modulo 60, sign kept; hands now

  bool ShowSecondsTick() const { return Look.ShowSecondsTick; }
  void SetShowSecondsTick(bool value);
  bool ShowSmallTick() const { return Look.ShowSmallTick; }
  void SetShowSmallTick(bool value);
  bool ShowLargeTick() const { return Look.ShowLargeTick; }
  void SetShowLargeTick(bool value);
  double HourHandWidth() const { return Look.HourHandWidth; }
  void SetHourHandWidth(double fraction);
  double MinuteHandWidth() const { return Look.MinuteHandWidth; }
  void SetMinuteHandWidth(double fraction);
  double SecondHandWidth() const { return Look.SecondHandWidth; }
  void SetSecondHandWidth(double fraction);
  bool ShowSeconds() const { return Look.ShowSeconds; }
  void SetShowSeconds(bool value);
  bool ShowDigitsOnClock() const { return Look.ShowDigitsOnClock; }
  void SetShowDigitsOnClock(bool value);

  // Always "1.43"; an assigned text is accepted and dropped.
  QString Version() const { return QStringLiteral("1.43"); }
  void SetVersion(const QString &) {}

  int ShadowHour() const { return Look.ShadowHour; }
  void SetShadowHour(int hour);
  int ShadowMinute() const { return Look.ShadowMinute; }
  void SetShadowMinute(int minute);
  // Kept and repainted on change; no hand is drawn for it.
  int ShadowSecond() const { return ShadowSecondValue; }
  void SetShadowSecond(int second);

  bool UseCurrentTime() const { return UseCurrentTimeFlag; }
  void SetUseCurrentTime(bool value) { UseCurrentTimeFlag = value; }
  // The time the hands were last drawn for (the PC clock's time of day while
  // UseCurrentTime is on), or the time to show while it is off.
  TDateTime Time() const { return TimeValue; }
  void SetTime(TDateTime value);

  // A picture control whose picture replaces the face; ImageX, ImageY -1 centre it.
  QLabel *Image() const { return ImageControl; }
  void SetImage(QLabel *picture) { ImageControl = picture; }
  int ImageX() const { return ImageXValue; }
  void SetImageX(int x);
  int ImageY() const { return ImageYValue; }
  void SetImageY(int y);

  TFenwelAnalogClockMode Mode() const { return Look.Mode; }
  void SetMode(TFenwelAnalogClockMode mode) { Look.Mode = mode; }

  // Full redraw: geometry, dial, then the hands; the screen follows at once.
  void Paint();
  // Full redraw at the next paint.
  void Invalidate();
  // Measures the digit box from the text font.
  void Loaded();
  // The timer's handler: events, then the hands at the present time.
  void Tick();
  // The hands over a copy of the dial, shown in one copy.
  void DrawHands();

  // What the face shows now (dial and hands), and the dial alone.
  const QImage &Composed() const { return ComposedImage; }
  const QImage &Background() const { return BackgroundImage; }
  TClockGeometry Geometry() const { return GeometryValue; }
  TDigitBox Digits() const { return DigitBoxValue; }
  // The timer the face ticks by.
  QTimer *Timer() const { return TickTimer; }

protected:
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  void RecomputeGeometry();
  void RebuildBackground();
  void RepaintLater();
  void ComposeHands();
  TClockReading ReadingOf(TDateTime value) const;
  // True when setting a hand's value it already has can leave the hands alone: the
  // face follows the clock by its own tick, which draws them within the second.
  bool SameValueKeepsHands() const {
    return UpdateDisplayFlag && UseCurrentTimeFlag && !ComposedImage.isNull();
  }

  TAnalogClockLook Look;
  bool UpdateDisplayFlag = true;
  int DifHourValue = 0, DifMinuteValue = 0;
  int ShadowSecondValue = -1;
  bool UseCurrentTimeFlag = true;
  TDateTime TimeValue = 0;
  TDateTime PreviousTick = 0;
  QLabel *ImageControl = nullptr;
  int ImageXValue = -1, ImageYValue = -1;

  TClockGeometry GeometryValue;
  TDigitBox DigitBoxValue;
  QImage BackgroundImage, ComposedImage;
  bool BackgroundStale = true;
  bool Busy = false;
  bool PressedInside = false;
  QPointer<QTimer> TickTimer;
};
