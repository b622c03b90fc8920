#pragma once

// The Calendar page's moon picture: the lit part of the Moon drawn over a dark
// Moon through a half-disc mask and a terminator ellipse, then turned to the
// Moon's tilt in the sky. All pictures are 103 x 103 pixels.

#include <QColor>
#include <QImage>

inline constexpr int kMoonPictureSize = 103;
// What the turned picture shows outside the lit picture.
inline const QColor kMoonPictureBackground(37, 37, 99);

// Draws the terminator on Mask (the half-disc mask of a waxing or a waning
// Moon): a filled ellipse between the corners (p, 0) and (103 - p, 103), p the
// lit percentage rounded, black up to 50 % and white above.
void DrawTerminator(QImage &Mask, double LitPercent);

// Where Mask is pure black, Lit takes Dark's pixel (pixels 0..101 of each row
// and column).
void DarkenUnlitPart(QImage &Lit, const QImage &Mask, const QImage &Dark);

// Lit turned about the centre (51, 51) by -(whole degrees of Tilt + its
// fraction / 100) degrees: 12.5 turns by -12.005 degrees. Pixels whose source
// falls outside Lit take kMoonPictureBackground.
QImage TurnMoonPicture(const QImage &Lit, double Tilt);

// The three steps: Mask (the waxing or waning half-disc mask) is drawn on, so
// pass a fresh copy.
QImage ComposeMoonPicture(QImage Mask, QImage Lit, const QImage &Dark, double LitPercent,
                          double Tilt);
