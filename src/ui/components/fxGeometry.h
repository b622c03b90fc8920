#pragma once

// The arithmetic of the angled label, the drop-down box and its pop-up list, kept
// apart from the widgets so that it can be checked with plain numbers. All
// divisions are integer divisions truncated toward zero, as the controls lay out.

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

enum class TfxOrientation : unsigned char {
  fxLeft,
  fxRight,
  fxTop,
  fxBottom,
  fxLeftTop,
  fxLeftBottom,
  fxRightTop,
  fxRightBottom
};

// Where the rotated caption's top-left corner goes so that the caption, tw x th
// unrotated, is centred on a label of width x height; angle in degrees,
// counter-clockwise, y growing downward. Halves round to the even neighbour.
QPoint LabelStartPoint(int width, int height, int angle, int tw, int th);

// The offset of the shadow or extrusion of depth pixels toward orientation.
QPoint EffectOffset(int depth, TfxOrientation orientation);

// Which edge of an auto-sized label stays where it is when the label fits a new
// caption (the label's alignment: its text is drawn centred all the same).
enum class TLabelAnchor : unsigned char { Left, Centre, Right };

// The box of an auto-sized, unrotated label: just wide and high enough that the
// caption (tw x th, centred as the label draws it) and its effect of depth pixels
// toward orientation are not cut, placed with box's anchored edge (or centre)
// and top kept. A label never grows past maxWidth (a longer caption is cut).
QRect FittedLabelBox(const QRect &box, TLabelAnchor anchor, int tw, int th, int depth,
                     TfxOrientation orientation, int maxWidth);

// Each of red, green and blue becomes trunc((c2 - c1) x m / d + c1): the colour m/d
// of the way from c1 to c2. d = 0 gives c1.
QRgb BlendColour(QRgb c1, QRgb c2, int m, int d);

// The i-th copy (1 nearest) of a fading extrusion of n copies: i - 1 of n steps from
// the shadow colour toward the background.
inline QRgb FunCopyColour(QRgb shadow, QRgb background, int i, int n) {
  return BlendColour(shadow, background, i - 1, n);
}

// Entry tags of the drop-down box: image index i is stored as (i + 1) x 2, the
// lowest bit kept apart; tag 0 is "no image" (-1).
inline int ImageIndexOfTag(int tag) {
  return tag / 2 - 1;
}
inline int TagWithImageIndex(int tag, int image) {
  return (image + 1) * 2 + (tag & 1);
}

// The box's height from its font's text height (border height b, normally 1).
inline int ComboHeightFromFont(int textHeight, int border = 1) {
  return textHeight + 8 * border;
}

// The rectangle of the selected entry's picture in the box's client coordinates;
// empty without images (imageWidth or imageHeight 0).
QRect ComboImageRect(int boxHeight, int imageWidth, int imageHeight);

// The text area in the box's client coordinates.
QRect ComboTextArea(int boxWidth, int boxHeight, int textHeight, int buttonWidth,
                    const QRect &imageRect, bool imageShown, int border = 1);

// Where a new pop-up list goes: below the box at boxTopLeft (screen) of height
// boxHeight, else above, else shortened on the side with more room; then kept
// inside the screen's width. Returns the list's screen rectangle (right and bottom
// exclusive as width and height).
QRect PlacePopup(QPoint boxTopLeft, int boxHeight, QSize popup, QSize screen);

// The corner type 0..3 of a list at placement for a box at boxRect (both screen):
// 0 above with the grip left, 1 above grip right, 2 below grip left, 3 below grip
// right. A list against the screen's right edge keeps its grip at the left.
int PopupCornerType(const QRect &boxRect, const QRect &placement, int screenWidth);
inline bool CornerBarOnTop(int corner) {
  return corner < 2;
}
inline bool CornerGripLeft(int corner) {
  return corner == 0 || corner == 2;
}

// A row's height: the text height of "Wg", or the images' height + 2 when larger
// (imagesHeight 0 without images); the last recently-used row 3 more.
int PopupRowHeight(int wgHeight, int imagesHeight, bool lastRecent);

// Whether hovering may highlight a row at rowTop..rowBottom (list coordinates) of a
// window windowHeight high: not within the bar's reach.
bool PopupRowHoverable(int corner, int rowTop, int rowBottom, int windowHeight);

// The grip's rectangle inside the bar (window coordinates), before it is grown for
// hit testing: gripSize at the bar's end, moved 2 pixels inward each way.
QRect PopupGripRect(int corner, const QRect &bar, QSize gripSize);
// The close button's square at the bar's other end, as drawn (1 pixel inside).
QRect PopupCloseRect(int corner, const QRect &bar);
