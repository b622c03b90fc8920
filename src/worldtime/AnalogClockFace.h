#pragma once

// The analog clock face without its window: the geometry of the dial, the angles
// and outlines of the hands, the time the hands show, and the drawing of the dial
// and of the hands onto any painter. TFenwelAnalogClock (AnalogClock.h) keeps the
// properties and the timer and calls these; tests and benchmarks call them on a
// QImage.
//
// Angles are radians clockwise from 12 o'clock. Points are whole pixels: the point
// at angle a and distance r from the centre (cx, cy) is cx + Trunc(sin(a) r),
// cy + Trunc(-cos(a) r), cutting toward zero as the dial has always been drawn.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QString>

class QPainter;

enum TFenwelAnalogClockMode {
  acmHours12 = 0, // the dial is one 12-hour turn
  acmHours24 = 1, // the dial is one 24-hour turn
};

// Where the dial, the marks and the hands lie in a control of Width x Height.
struct TClockGeometry {
  int Width = 0, Height = 0;
  int CX = 0, CY = 0; // the centre
  int M0 = 0;         // the dial circle's radius: the smaller of CX and CY
  int M = 0;          // the mark offset: (M0 + 10) div 8, at least 6
  int R = 0;          // the hand radius
  // The ring the marks and digits sit on.
  int MarkRadius() const { return R + M / 2; }
};

// DigitHalfWidth is DW of the digit box; LargeTick the half-size of a quarter mark.
// The hands leave room for the digits when they are shown, else for the marks.
TClockGeometry ClockGeometry(int width, int height, bool showDigits, int digitHalfWidth,
                             int largeTick);

QPoint ClockPoint(int cx, int cy, double angle, double distance);

// 2 pi n / 60: the angle of a minute or second value.
double MinuteAngle(int n);
// The hour hand's angle: the hour (taken modulo 12 or 24) plus the minute's share.
double HourAngle(int hour, int minute, TFenwelAnalogClockMode mode);

// Half-width and half-height of the box a dial digit is centred in, from the text
// font's average character width and height: 1.6 x width and (height + height / 3)
// / 2, each to the nearest integer with halves to the even neighbour.
struct TDigitBox {
  int HalfWidth = 0, HalfHeight = 0;
};
TDigitBox DigitBox(int averageCharWidth, int height);

// The offsets as the clock keeps them: hours modulo 12 (or 24 on a 24-hour dial)
// and minutes modulo 60, each keeping the sign of the value given.
int StoredDifHour(int value, TFenwelAnalogClockMode mode);
int StoredDifMinute(int value);

// What the hands show. Hour may reach 24 or more (the hour angle folds it).
struct TClockReading {
  int Hour = 0, Minute = 0, Second = 0;
};
// The clock's own hour, minute and second moved by the offsets: a negative total
// is taken once round the day (so -5 hours at 03:10 reads 22:10).
TClockReading DisplayedTime(int hour, int minute, int second, int difHour, int difMinute);

// The caption of hour position n (0..11, clockwise from the top): "12", "1" ..
// "11" on a 12-hour dial; "0", "2" .. "22" on a 24-hour dial.
QString DialLabel(int position, TFenwelAnalogClockMode mode);

// A hand with width factor `width` and length factor `length` of the hand radius:
// the four corners (side, tip, other side, tail 2.5 widths behind the centre).
// With width 0 the hand is the line from the centre to the tip: two points.
QPolygon HandOutline(const TClockGeometry &geometry, double angle, double width, double length);

// Which events one tick raises, from the reading at the previous tick and now.
struct TTickEvents {
  bool Second = true; // every tick
  bool Minute = false;
  bool Hour = false;
};
TTickEvents TickEvents(const TClockReading &previous, const TClockReading &current);

// Everything the drawing of a face reads.
struct TAnalogClockLook {
  TFenwelAnalogClockMode Mode = acmHours12;
  QFont TextFont;
  QColor TextColor = Qt::black;
  QColor ColorHour{0, 128, 128}, ColorMinute{0, 128, 128}, ColorSecond{0, 0, 0};
  QColor ColorFace, ColorFaceOutline, ColorBack;
  QColor ColorHourOutline{0, 0, 0}, ColorMinuteOutline{0, 0, 0}, ColorSecondOutline{0, 0, 0};
  QColor ColorSmallTick, ColorLargeTick, ColorSecondsTick{0, 0, 0};
  int SecondsTick = 1, SmallTick = 2, LargeTick = 4;
  double ScaleSecond = 0.95, ScaleMinute = 0.95, ScaleHour = 0.73;
  bool ShowSecondsTick = true, ShowSmallTick = true, ShowLargeTick = true;
  double HourHandWidth = 0.09, MinuteHandWidth = 0.07, SecondHandWidth = 0;
  bool ShowSeconds = true, ShowDigitsOnClock = false;
  int ShadowHour = -1, ShadowMinute = -1;
  // The desktop's button colours: the face's default colour, the shadow hands'
  // fill, and the light and dark edges of the raised marks.
  QColor ButtonFace{240, 240, 240}, ButtonHighlight{255, 255, 255}, ButtonShadow{160, 160, 160};
  // Smooth edges on screen; tests turn it off to check exact pixels.
  bool Antialiased = true;
};

// A picture drawn on the dial in place of the face, with the colour of its top-left
// pixel left transparent. X or Y of -1 centres it on that axis.
struct TClockPicture {
  QImage Picture;
  int X = -1, Y = -1;
};

// The dial into `background`, which must be geometry.Width x geometry.Height: the
// back colour, the face (or the picture), the seconds marks and the hour marks or
// digits.
void PaintClockDial(QImage &background, const TAnalogClockLook &look,
                    const TClockGeometry &geometry, const TDigitBox &digits,
                    const TClockPicture *picture = nullptr);

// The hands of `shown` over whatever the painter already holds.
void PaintClockHands(QPainter &painter, const TAnalogClockLook &look,
                     const TClockGeometry &geometry, const TClockReading &shown);
