#pragma once

// The drawing behind every speed button: the source picture with up to five
// cells (up, disabled, down, exclusive, inactive), the picture of each state
// built once and shared between buttons through one program-wide cache of
// picture lists by size, and the layout of picture, caption and drop-down mark.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPalette;
class QFontMetrics;

enum class TVtButtonState { bsUp, bsDisabled, bsDown, bsExclusive, bsInactive };
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// Pictures of one size in numbered slots; a released slot is reused.
class TGlyphList {
public:
  TGlyphList(int width, int height) : Width(width), Height(height) {}
  const int Width, Height;
  int AllocateSlot();
  // Stores the picture with every pixel of transparent left out; returns its slot.
  int AddMaskedByColour(const QImage &picture, QColor transparent);
  void ReleaseSlot(int slot);
  const QImage &Picture(int slot) const { return FPictures[slot]; }
  int Count() const { return FCount; }

private:
  QVector<QImage> FPictures;
  QVector<bool> FUsed;
  int FCount = 0;
};

// The program's lists of state pictures, one per picture size.
class TGlyphCache {
public:
  // The list of that size, searched from the last; a new one when there is none.
  TGlyphList *ListForSize(int width, int height);
  // Frees the list when no slot of it is in use.
  void ReturnList(TGlyphList *list);
  bool Empty() const { return FLists.empty(); }
  int ListCount() const { return static_cast<int>(FLists.size()); }

private:
  std::vector<std::unique_ptr<TGlyphList>> FLists;
};

// The cache while any glyph object exists, else nullptr.
TGlyphCache *GlyphCache();

class TVtButtonGlyph {
public:
  TVtButtonGlyph();
  ~TVtButtonGlyph();
  TVtButtonGlyph(const TVtButtonGlyph &) = delete;
  TVtButtonGlyph &operator=(const TVtButtonGlyph &) = delete;

  QImage Glyph() const { return FOriginal; }
  void SetGlyph(const QImage &picture);
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int value); // 1..5
  Qt::Alignment Alignment() const { return FAlignment; }
  void SetAlignment(Qt::Alignment value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  QColor TransparentColor() const { return FTransparentColor; }
  // Runs when the look changed (the button repaints).
  std::function<void()> OnChange;

  // The slot of the state's picture in List(), built on first use; -1 without a
  // source picture.
  int StateImage(TVtButtonState state);
  const TGlyphList *List() const { return FList; }
  // The state's picture itself (empty without a source).
  QImage StatePicture(TVtButtonState state);
  void ReleaseStateImages();
  // Drops the built pictures after a change of the system colours.
  void SystemColoursChanged() { ReleaseStateImages(); }

  struct TArrangement {
    QPoint GlyphPos;
    QRect TextBounds;
    QString Caption; // shortened to fit
    int Margin = 0;
    int Spacing = 0;
  };
  TArrangement ArrangeGlyphAndText(const QFontMetrics &metrics, const QRect &client,
                                   const QString &caption, TButtonLayout layout, int margin,
                                   int spacing, bool mark) const;
  // Cut to 255 characters; unless word wrap is on, each line ellipsized to width.
  QString ShortenCaption(const QFontMetrics &metrics, const QString &caption, int width) const;
  // Draws picture, caption and mark; returns the caption's rectangle.
  QRect PaintContent(QPainter &painter, const QPalette &palette, const QRect &client,
                     const QString &caption, TButtonLayout layout, int margin, int spacing,
                     bool mark, TVtButtonState state);
  void PaintCaption(QPainter &painter, const QPalette &palette, const QString &caption,
                    const QRect &bounds, TVtButtonState state) const;
  static void PaintDropDownMark(QPainter &painter, const QPalette &palette, int x, int y,
                                bool disabled);
  // Grey of a colour, keeping the transparent and face colours.
  static QRgb GreyOf(QRgb colour, QRgb transparent, QRgb face);
  void OriginalChanged();

private:
  QImage FOriginal;
  TGlyphList *FList = nullptr;
  int FSlots[5] = {-1, -1, -1, -1, -1};
  QColor FTransparentColor = QColor(255, 0, 255);
  int FNumGlyphs = 1;
  Qt::Alignment FAlignment = Qt::AlignHCenter;
  bool FWordWrap = false;
};
