#pragma once

// Shared resources of the program's own visual components: the one off-screen
// bitmap that the labels and the combo pop-up list paint on, the font-type marks
// of the font name boxes, and the question whether a font is a TrueType font.

#include <QFont>
#include <QImage>
#include <QVector>
#include <functional>

// One off-screen bitmap for the whole process. It only grows: Grow makes it at
// least width by height and never smaller. Everything paints on the window thread,
// so the sharing needs no lock; a painting must be finished with it before the
// next one starts.
class TScratchBitmap {
public:
  // Grows the bitmap to at least width x height and returns it.
  QImage &Grow(int width, int height);
  QImage &Image() { return FImage; }

private:
  QImage FImage;
};

TScratchBitmap &ScratchBitmap();

// A list of same-sized pictures, each with its transparent pixels already cleared.
struct TfxImageList {
  int Width = 0;
  int Height = 0;
  QVector<QImage> Images;
  int Count() const { return Images.size(); }
};

// Image 0: a TrueType mark (a grey T behind a black T); image 1: a printer, for
// device and raster fonts. 13 x 13, drawn in code on magenta, which is made
// transparent as each picture's bottom-left pixel colour.
const TfxImageList &FontTypeImages();
// The two marks as drawn, magenta background included.
QImage TrueTypeFontBitmap();
QImage DeviceFontBitmap();
// A copy of picture with every pixel of its bottom-left pixel's colour cleared.
QImage WithBottomLeftTransparent(const QImage &picture);

// True when the font is an outline (TrueType-like) font: the family is smoothly
// scalable. Tests put their own answer in place with SetTrueTypeTest (an empty
// function restores the real one).
bool IsTrueTypeFont(const QFont &font);
void SetTrueTypeTest(std::function<bool(const QFont &)> test);
