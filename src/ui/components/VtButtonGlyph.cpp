/*
 * Builds and caches the picture for each state of a speed button, and lays out the picture,
 * caption and drop-down mark. Each TVtButtonGlyph cuts its source picture into equal cells.
 * StateImage builds a state's picture the first time it is asked for and stores it in a slot of
 * the TGlyphList that the shared TGlyphCache holds for that cell size. ReleaseStateImages gives
 * the slots back and returns an emptied list to the cache. The first glyph object creates the
 * cache, and it is destroyed when the last one goes and no list remains. PaintContent runs
 * ArrangeGlyphAndText, then draws the state picture, the caption and the mark at the computed
 * positions.
 */
#include "ui/components/VtButtonGlyph.h"

#include "ui/components/VtSupport.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>

// ---------------------------------------------------------------------------
// TGlyphList

int TGlyphList::AllocateSlot() {
  // The first released slot is reused before the list grows. The count is raised by
  // AddMaskedByColour, not here.
  const int free = static_cast<int>(FUsed.indexOf(false));
  if (free >= 0) {
    FUsed[free] = true;
    return free;
  }
  // A new slot starts as a fully transparent picture of the list's size.
  FPictures.append(QImage(Width, Height, QImage::Format_ARGB32));
  FPictures.last().fill(Qt::transparent);
  FUsed.append(true);
  return static_cast<int>(FUsed.size()) - 1;
}

int TGlyphList::AddMaskedByColour(const QImage &picture, QColor transparent) {
  const int slot = AllocateSlot();
  QImage stored = picture.convertToFormat(QImage::Format_ARGB32);
  // Alpha is forced to opaque on both sides, so only the RGB values are compared: a
  // half-transparent pixel with the key's RGB is cleared as well.
  const QRgb key = transparent.rgb() | 0xff000000u;
  for (int y = 0; y < stored.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(stored.scanLine(y));
    for (int x = 0; x < stored.width(); ++x)
      if ((line[x] | 0xff000000u) == key)
        line[x] = qRgba(0, 0, 0, 0);
  }
  FPictures[slot] = stored;
  ++FCount;
  return slot;
}

void TGlyphList::ReleaseSlot(int slot) {
  // Out-of-range and already free slots are ignored, so releasing the same slot twice lowers the
  // count only once.
  if (slot < 0 || slot >= FUsed.size() || !FUsed[slot])
    return;
  FUsed[slot] = false;
  --FCount;
}

// ---------------------------------------------------------------------------
// TGlyphCache

namespace {
// Function-local statics give the cache pointer and the count of live glyph objects one instance
// each for the whole program.
std::unique_ptr<TGlyphCache> &SharedCache() {
  static std::unique_ptr<TGlyphCache> cache;
  return cache;
}
int &GlyphObjects() {
  static int count = 0;
  return count;
}
} // namespace

TGlyphCache *GlyphCache() {
  return SharedCache().get();
}

TGlyphList *TGlyphCache::ListForSize(int width, int height) {
  // The search runs from the back, so the most recently added list of that size is found first;
  // asking twice for 16×16 returns the same list.
  for (auto it = FLists.rbegin(); it != FLists.rend(); ++it)
    if ((*it)->Width == width && (*it)->Height == height)
      return it->get();
  FLists.push_back(std::make_unique<TGlyphList>(width, height));
  return FLists.back().get();
}

void TGlyphCache::ReturnList(TGlyphList *list) {
  // A null list, or one with slots still in use, is kept. Only an empty list is destroyed, and any
  // other pointer to it then dangles.
  if (!list || list->Count() != 0)
    return;
  std::erase_if(FLists,
                [list](const std::unique_ptr<TGlyphList> &held) { return held.get() == list; });
}

// ---------------------------------------------------------------------------
// TVtButtonGlyph

TVtButtonGlyph::TVtButtonGlyph() {
  // The first glyph object creates the shared cache; later ones reuse it, so StateImage can rely
  // on it while any glyph exists.
  ++GlyphObjects();
  if (!SharedCache())
    SharedCache() = std::make_unique<TGlyphCache>();
}

TVtButtonGlyph::~TVtButtonGlyph() {
  ReleaseStateImages();
  // The cache is dropped only when this was the last glyph object and no list is left in it.
  if (--GlyphObjects() == 0 && SharedCache() && SharedCache()->Empty())
    SharedCache().reset();
}

void TVtButtonGlyph::SetGlyph(const QImage &picture) {
  ReleaseStateImages();
  FOriginal = picture;
  OriginalChanged();
}

void TVtButtonGlyph::OriginalChanged() {
  ReleaseStateImages();
  if (FOriginal.height() > 0) {
    // The picture brings its own transparent colour: its bottom-left pixel.
    FTransparentColor = QColor::fromRgb(FOriginal.pixel(0, FOriginal.height() - 1)).toRgb();
    FTransparentColor.setAlpha(255);
    // The cell count is taken from the picture only when its width is an exact multiple of its
    // height. For example, 64×16 gives 4 cells. More than five cells falls back to 1, and a width
    // that is not a multiple keeps the previous NumGlyphs.
    if (FOriginal.width() % FOriginal.height() == 0) {
      const int cells = FOriginal.width() / FOriginal.height();
      FNumGlyphs = cells > 5 ? 1 : std::max(1, cells);
    }
  }
  if (OnChange)
    OnChange();
}

void TVtButtonGlyph::SetNumGlyphs(int value) {
  // Values above 5 are cut to 5, and zero or negative values are ignored. The built pictures are
  // dropped because the cell width changes.
  value = std::min(value, 5);
  if (value != FNumGlyphs && value > 0) {
    ReleaseStateImages();
    FNumGlyphs = value;
    if (OnChange)
      OnChange();
  }
}

void TVtButtonGlyph::SetAlignment(Qt::Alignment value) {
  FAlignment = value;
  if (OnChange)
    OnChange();
}

void TVtButtonGlyph::SetWordWrap(bool value) {
  FWordWrap = value;
  if (OnChange)
    OnChange();
}

void TVtButtonGlyph::ReleaseStateImages() {
  // Each built slot goes back to the list. The list is then offered back to the cache, which frees
  // it only if no other glyph still uses a slot in it.
  for (int &slot : FSlots) {
    if (slot >= 0 && FList)
      FList->ReleaseSlot(slot);
    slot = -1;
  }
  if (FList && SharedCache())
    SharedCache()->ReturnList(FList);
  FList = nullptr;
}

QRgb TVtButtonGlyph::GreyOf(QRgb colour, QRgb transparent, QRgb face) {
  // The transparent and face colours come back unchanged but opaque, so masking still finds them.
  // Other colours get a luminance with weights 77, 150 and 29 out of 256; pure red (255,0,0) gives
  // (77*255)>>8 = 76.
  const QRgb plain = colour | 0xff000000u;
  if (plain == (transparent | 0xff000000u) || plain == (face | 0xff000000u))
    return plain;
  const int g = (77 * qRed(colour) + 150 * qGreen(colour) + 29 * qBlue(colour)) >> 8;
  return qRgb(g, g, g);
}

int TVtButtonGlyph::StateImage(TVtButtonState state) {
  int index = static_cast<int>(state);
  // With fewer than three cells there is no down cell, so the down state shares the up picture and
  // its slot.
  if (state == TVtButtonState::bsDown && FNumGlyphs < 3)
    index = static_cast<int>(TVtButtonState::bsUp);
  if (FSlots[index] >= 0)
    return FSlots[index];
  if (FOriginal.isNull() || FOriginal.width() == 0 || FOriginal.height() == 0)
    return -1;
  // Each cell is the source width divided by the cell count; for example, a 48×16 source with 3
  // cells gives 16×16 cells.
  const int w = FOriginal.width() / FNumGlyphs, h = FOriginal.height();
  if (w <= 0)
    return -1;
  // The list is picked once for each set of built pictures. All states have the same cell size, so
  // all of this glyph's slots live in one list.
  if (!FList)
    FList = SharedCache()->ListForSize(w, h);
  const QColor face = QGuiApplication::palette().color(QPalette::Button);
  // A cell is drawn over the button face colour, so see-through pixels of the source take the face
  // colour. An index at or beyond the cell count uses the first cell; for example, the exclusive
  // state with three cells uses cell 0.
  const auto cell = [&](int i) {
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(face);
    QPainter p(&picture);
    p.drawImage(0, 0, FOriginal, (i < FNumGlyphs ? i : 0) * w, 0, w, h);
    return picture;
  };
  int slot = -1;
  switch (static_cast<TVtButtonState>(index)) {
  case TVtButtonState::bsUp:
  case TVtButtonState::bsDown:
  case TVtButtonState::bsExclusive:
    slot = FList->AddMaskedByColour(cell(index), FTransparentColor);
    break;
  case TVtButtonState::bsDisabled:
    // With one cell, the disabled picture is built by MakeDisabledImage from the first cell and
    // masked by the face colour rather than the transparent colour. With two or more cells, the
    // second cell is used as drawn.
    if (FNumGlyphs == 1)
      slot = FList->AddMaskedByColour(MakeDisabledImage(cell(0), Qt::black), face);
    else
      slot = FList->AddMaskedByColour(cell(1), FTransparentColor);
    break;
  case TVtButtonState::bsInactive:
    // Without a fifth cell, the inactive picture is a grey copy of the first cell. The transparent
    // colour survives GreyOf, so it is still masked afterwards.
    if (FNumGlyphs < 5) {
      QImage grey = cell(0);
      for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
          grey.setPixel(x, y, GreyOf(grey.pixel(x, y), FTransparentColor.rgb(), face.rgb()));
      slot = FList->AddMaskedByColour(grey, FTransparentColor);
    } else {
      slot = FList->AddMaskedByColour(cell(4), FTransparentColor);
    }
    break;
  }
  // Caching the slot makes later calls return at once, until ReleaseStateImages resets it to -1.
  FSlots[index] = slot;
  return slot;
}

QImage TVtButtonGlyph::StatePicture(TVtButtonState state) {
  const int slot = StateImage(state);
  // A state that cannot be built gives a null image instead of indexing the list.
  return slot >= 0 && FList ? FList->Picture(slot) : QImage();
}

QString TVtButtonGlyph::ShortenCaption(const QFontMetrics &metrics, const QString &caption,
                                       int width) const {
  // The caption is first cut to 255 characters, and with word wrap nothing else changes. Otherwise
  // each line is ellipsized on its own and trailing spaces of the whole text are removed.
  QString text = caption.left(255);
  if (FWordWrap)
    return text;
  QStringList lines = text.split(QLatin1Char('\n'));
  const auto measure = [&metrics](const QString &line) { return metrics.horizontalAdvance(line); };
  for (QString &line : lines)
    line = EllipsizeText(line, measure, width);
  text = lines.join(QLatin1Char('\n'));
  while (text.endsWith(QLatin1Char(' ')))
    text.chop(1);
  return text;
}

TVtButtonGlyph::TArrangement TVtButtonGlyph::ArrangeGlyphAndText(const QFontMetrics &metrics,
                                                                 const QRect &client,
                                                                 const QString &caption,
                                                                 TButtonLayout layout, int margin,
                                                                 int spacing, bool mark) const {
  TArrangement a;
  // G is the size of one cell and M the room left for the caption. Along the layout axis, the
  // cell, the margin and spacing (-1 counting as 0) and, for a horizontal layout with a mark, 9
  // pixels are taken away. For example, a client 100 wide with a 16-wide cell, margin 4, spacing 4
  // and a mark leaves 100-16-8-9 = 67.
  const QSize C = client.size();
  QSize G(0, 0);
  if (!FOriginal.isNull() && FOriginal.height() > 0)
    G = QSize(FOriginal.width() / FNumGlyphs, FOriginal.height());
  const bool horizontal =
      layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
  const int less = (margin != -1 ? margin : 0) + (spacing != -1 ? spacing : 0);
  QSize M = horizontal ? QSize(C.width() - G.width() - less - (mark ? 9 : 0), C.height())
                       : QSize(C.width(), C.height() - G.height() - less);
  // Room that would be negative is clamped to zero before measuring.
  M = M.expandedTo(QSize(0, 0));

  a.Caption = ShortenCaption(metrics, caption, M.width());
  QSize S(0, 0);
  if (!a.Caption.isEmpty()) {
    const int flags = Qt::AlignHCenter | (FWordWrap ? Qt::TextWordWrap : 0) |
                      static_cast<int>(FAlignment) | Qt::TextShowMnemonic;
    const QRect measured = metrics.boundingRect(QRect(0, 0, M.width(), 0), flags, a.Caption);
    S = QSize(std::min(measured.width(), M.width()), std::min(measured.height(), M.height()));
  }
  // The mark widens the text when there is no picture or the picture is on the left; otherwise it
  // widens the picture by 6, so positioning leaves room for it.
  if (mark) {
    if (G.isEmpty() || layout == TButtonLayout::blGlyphLeft)
      S.rwidth() += 9;
    else
      G.rwidth() += 6;
  }
  QPoint glyph, text;
  if (horizontal) {
    glyph.setY(C.height() / 2 - G.height() / 2);
    text.setY(C.height() / 2 - S.height() / 2);
  } else {
    glyph.setX(C.width() / 2 - G.width() / 2);
    text.setX(C.width() / 2 - S.width() / 2);
  }
  // Spacing is dropped when only one of picture and caption exists.
  if (a.Caption.isEmpty() || G.isEmpty())
    spacing = 0;
  const int c = horizontal ? C.width() : C.height();
  const int g = horizontal ? G.width() : G.height();
  const int s = horizontal ? S.width() : S.height();
  // -1 means automatic. With both automatic, the free room is split into three equal parts; for
  // c=100, g=16 and s=44, spacing and margin are both 13. With only margin automatic, the group is
  // centred; with only spacing automatic, the text is centred in what is left after the margin and
  // the picture.
  if (margin == -1 && spacing == -1) {
    spacing = (c - (g + s)) / 3;
    margin = spacing;
  } else if (margin == -1) {
    margin = c / 2 - (g + spacing + s) / 2;
  } else if (spacing == -1) {
    spacing = (c - (margin + g)) / 2 - s / 2;
  }
  switch (layout) {
  case TButtonLayout::blGlyphLeft:
    glyph.setX(margin);
    text.setX(margin + G.width() + spacing);
    break;
  case TButtonLayout::blGlyphRight:
    glyph.setX(C.width() - margin - G.width());
    text.setX(glyph.x() - spacing - S.width());
    break;
  case TButtonLayout::blGlyphTop:
    glyph.setY(margin);
    text.setY(margin + G.height() + spacing);
    break;
  case TButtonLayout::blGlyphBottom:
    glyph.setY(C.height() - margin - G.height());
    text.setY(glyph.y() - spacing - S.height());
    break;
  }
  // Positions are computed relative to the client and shifted into its coordinates at the end.
  // Margin and Spacing are returned as the resolved values.
  a.GlyphPos = glyph + client.topLeft();
  a.TextBounds = QRect(text + client.topLeft(), S);
  a.Margin = margin;
  a.Spacing = spacing;
  return a;
}

void TVtButtonGlyph::PaintCaption(QPainter &painter, const QPalette &palette,
                                  const QString &caption, const QRect &bounds,
                                  TVtButtonState state) const {
  if (caption.isEmpty())
    return;
  const int flags = (FWordWrap ? Qt::TextWordWrap : 0) | Qt::AlignVCenter |
                    static_cast<int>(FAlignment) | Qt::TextShowMnemonic;
  painter.save();
  // A disabled caption is drawn twice: a light copy one pixel down and right, then the dark text
  // over it.
  if (state == TVtButtonState::bsDisabled) {
    painter.setPen(palette.color(QPalette::Light));
    painter.drawText(bounds.translated(1, 1), flags, caption);
    painter.setPen(palette.color(QPalette::Dark));
  } else {
    painter.setPen(palette.color(QPalette::ButtonText));
  }
  painter.drawText(bounds, flags, caption);
  painter.restore();
}

void TVtButtonGlyph::PaintDropDownMark(QPainter &painter, const QPalette &palette, int x, int y,
                                       bool disabled) {
  // The mark is a triangle of four rows, 7, 5, 3 and 1 pixels wide, each row one pixel lower and
  // one pixel further in. Given (x, y), the widest row lies at y-1 and the tip at y+2.
  const auto rows = [&painter](int left, int top, const QColor &colour) {
    for (int k = 0; k < 4; ++k)
      painter.fillRect(left + k, top - 1 + k, 7 - 2 * k, 1, colour);
  };
  // A disabled mark gets the same light copy offset by one pixel under the dark one.
  if (disabled) {
    rows(x + 1, y + 1, palette.color(QPalette::Light));
    rows(x, y, palette.color(QPalette::Dark));
  } else {
    rows(x, y, palette.color(QPalette::ButtonText));
  }
}

QRect TVtButtonGlyph::PaintContent(QPainter &painter, const QPalette &palette, const QRect &client,
                                   const QString &caption, TButtonLayout layout, int margin,
                                   int spacing, bool mark, TVtButtonState state) {
  const TArrangement a =
      ArrangeGlyphAndText(painter.fontMetrics(), client, caption, layout, margin, spacing, mark);
  const QImage picture = StatePicture(state);
  if (!picture.isNull())
    painter.drawImage(a.GlyphPos, picture);
  QRect text = a.TextBounds;
  // When the mark belongs to the text, its 9 pixels are taken back off the caption rectangle, so
  // the caption is drawn in the room ArrangeGlyphAndText measured for it.
  if (mark && (picture.isNull() || layout == TButtonLayout::blGlyphLeft))
    text.setWidth(std::max(0, text.width() - 9));
  PaintCaption(painter, palette, a.Caption, text, state);
  if (mark) {
    const bool disabled = state == TVtButtonState::bsDisabled;
    // The mark goes to the right of the picture when the picture is not on the left. Otherwise it
    // goes 3 pixels after the caption, or is centred in the client when there is no caption.
    if (layout != TButtonLayout::blGlyphLeft && !picture.isNull())
      PaintDropDownMark(painter, palette, a.GlyphPos.x() + picture.width() + 1,
                        a.GlyphPos.y() + picture.height() / 2, disabled);
    else if (!a.Caption.isEmpty())
      PaintDropDownMark(painter, palette, text.right() + 1 + 3, text.center().y(), disabled);
    else
      PaintDropDownMark(painter, palette, (client.left() + client.right() + 1 - 7) / 2,
                        client.center().y(), disabled);
  }
  // The returned rectangle already excludes the mark's 9 pixels.
  return text;
}
