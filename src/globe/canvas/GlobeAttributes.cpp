/*
 * Builds the Qt pens, brushes and fonts that globe objects draw with, keeps each one as a handle
 * tied to one canvas, and saves them to binary streams and XML elements. Drawing goes through
 * ApplyTo. ApplyShared first drops the handle when the canvas or its attribute generation has
 * changed. CreateHandle then rebuilds the handle from the stored fields, and the result is
 * selected into the canvas. Pens and fonts sized in a non-pixel unit are also rebuilt when the
 * projection altitude differs from the one cached at build time. Define and the loaders only mark
 * the handle stale, while pen and brush setters and CopyFrom rebuild a handle that already exists.
 */
#include "globe/canvas/GlobeAttributes.h"

#include "globe/canvas/GlobeCanvas.h"
#include "globe/control/GlobeControl.h"
#include "globe/readers/GlobeStream.h"
#include "globe/readers/GlobeXML.h"

#include <QImage>

namespace {
// The fifty 8 × 8 patterns, top row first, leftmost pixel in the top bit.
const uint8_t kPatterns[50][8] = {
    {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF},
    {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF},
    {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF},
    {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},
    {0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F},
    {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F},
    {0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77},
    {0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33},
    {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55},
    {0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F},
    {0xFC, 0xF9, 0xF3, 0xE7, 0xCF, 0x9F, 0x3F, 0x7E},
    {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77},
    {0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66},
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88},
    {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE},
    {0x3F, 0x9F, 0xCF, 0xE7, 0xF3, 0xF9, 0xFC, 0x7E},
    {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE},
    {0x33, 0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66},
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},
    {0x00, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F},
    {0x00, 0x00, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F},
    {0x00, 0x77, 0x77, 0x77, 0x00, 0x77, 0x77, 0x77},
    {0x00, 0x00, 0x33, 0x33, 0x00, 0x00, 0x33, 0x33},
    {0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55},
    {0x7D, 0xBB, 0xD7, 0xEF, 0xD7, 0xBB, 0x7D, 0xFE},
    {0x3C, 0x99, 0xC3, 0xE7, 0xC3, 0x99, 0x3C, 0x7E},
    {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE},
    {0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC},
    {0x4E, 0xCF, 0xFC, 0xE4, 0x27, 0x3F, 0xF3, 0x72},
    {0x7F, 0xEF, 0xFD, 0xDF, 0xFE, 0xF7, 0xBF, 0xFB},
    {0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF},
    {0x7F, 0xBF, 0xDF, 0xFF, 0xFD, 0xFB, 0xF7, 0xFF},
    {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF},
    {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x7D, 0xBB, 0xC6, 0xBB, 0x7D, 0xFE, 0xFE, 0xFE},
    {0x07, 0x8B, 0xDD, 0xB8, 0x70, 0xE8, 0xDD, 0x8E},
    {0xAA, 0x5F, 0xBF, 0xBF, 0xAA, 0xF5, 0xFB, 0xFB},
    {0xDF, 0xAF, 0x77, 0x77, 0x77, 0x77, 0xFA, 0xFD},
    {0x40, 0xFF, 0x40, 0x40, 0x4F, 0x4F, 0x4F, 0x4F},
    {0x00, 0x7F, 0x7F, 0x7F, 0x00, 0xF7, 0xF7, 0xF7},
    {0x55, 0xFF, 0x7F, 0xFF, 0x77, 0xFF, 0x7F, 0xFF},
    {0xF7, 0xE3, 0xDD, 0x3E, 0x7F, 0xFE, 0xFD, 0xFB},
    {0x77, 0xEB, 0xDD, 0xBE, 0x77, 0xFF, 0x55, 0xFF},
    {0xBF, 0x5F, 0xFF, 0xFF, 0xFB, 0xF5, 0xFF, 0xFF},
    {0xFC, 0x7B, 0xB7, 0xCF, 0xF3, 0xFD, 0xFE, 0xFE},
    {0x7F, 0x7F, 0xBE, 0xC1, 0xF7, 0xF7, 0xEB, 0x1C},
    {0xEF, 0xDF, 0xAB, 0x55, 0x00, 0xFD, 0xFB, 0xF7},
    {0x88, 0x76, 0x70, 0x70, 0x88, 0x67, 0x07, 0x07},
};

// Maps the stored pen style to a Qt line style. psSolid, psInsideFrame and any value outside the
// enum all fall to the default, Qt::SolidLine.
Qt::PenStyle QtPenStyle(TPenStyle s) {
  switch (s) {
  case psDash:
    return Qt::DashLine;
  case psDot:
    return Qt::DotLine;
  case psDashDot:
    return Qt::DashDotLine;
  case psDashDotDot:
    return Qt::DashDotDotLine;
  case psClear:
    return Qt::NoPen;
  default:
    return Qt::SolidLine;
  }
}

// The altitude is used only to detect a zoom change. A pen or font in a geographic unit compares
// it with the altitude it cached when it was built.
int32_t CurrentAltitude(const TGlobeCanvas &canvas) {
  return canvas.Projection().Altitude;
}
} // namespace

// Pattern numbers 1..50 select rows 0..49 of the table, so 1 gives the first pattern. Any other
// number, such as 0 or 51, gives nullptr.
const uint8_t *GlobeBrushPattern(int patternNumber) {
  return patternNumber >= 1 && patternNumber <= 50 ? kPatterns[patternNumber - 1] : nullptr;
}

// A handle was built with one canvas's resolution and colour filter, so moving to another canvas
// drops it. The generation is checked only while a handle exists; an unbuilt attribute is rebuilt
// by the caller anyway.
void TGlobeAttribute::ApplyShared(TGlobeCanvas &canvas) {
  if (&canvas != Canvas) {
    ReleaseHandle();
    Canvas = &canvas;
  }
  if (Built && Generation != canvas.AttributeGeneration())
    ReleaseHandle();
}

// Pens.

void TGlobePen::Define(TColor colour, TPenStyle style, int32_t width, TGlobeUnitTypes unit) {
  // Only marks the handle stale, and the next ApplyTo rebuilds it. No canvas is needed here.
  PenColor = colour;
  PenStyle = style;
  PenWidth = width;
  PenUnit = unit;
  ReleaseHandle();
}

void TGlobePen::CopyFrom(const TGlobePen &s) {
  PenColor = s.PenColor;
  PenStyle = s.PenStyle;
  PenWidth = s.PenWidth;
  PenUnit = s.PenUnit;
  // Unlike Define, this rebuilds at once, but only when a handle already exists on a canvas. A
  // freshly copy-constructed pen has no canvas, so nothing is built.
  Rebuild();
}

bool TGlobePen::Equals(const TGlobePen &o) const {
  // Compares only the four defining fields. The handle, the canvas and the cached altitude play no
  // part.
  return PenColor == o.PenColor && PenStyle == o.PenStyle && PenWidth == o.PenWidth &&
         PenUnit == o.PenUnit;
}

void TGlobePen::Rebuild() {
  if (Built && Canvas)
    CreateHandle();
}

QPen TGlobePen::MakeQPen(TGlobeCanvas &canvas) const {
  // The width comes from the canvas's unit conversion, and a negative result is clamped to 0,
  // which Qt draws as a cosmetic one-pixel pen.
  const int32_t width = canvas.SizeToPixels(PenWidth, PenUnit);
  QPen pen(ToQColor(canvas.AdjustColor(PenColor)), std::max(width, 0), QtPenStyle(PenStyle));
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void TGlobePen::CreateHandle() {
  Handle = MakeQPen(*Canvas);
  // Remembers the altitude the width was computed for, so ApplyTo can tell when a zoom has made
  // this width out of date.
  CachedAltitude = CurrentAltitude(*Canvas);
  Built = true;
}

void TGlobePen::ApplyTo(TGlobeCanvas &canvas, bool selected) {
  ApplyShared(canvas);
  if (!Built)
    CreateHandle();
  // The generation is stored after any rebuild, so the next ApplyShared sees this canvas's current
  // generation and keeps the handle.
  Generation = canvas.AttributeGeneration();
  // Pixel widths do not depend on zoom, so only pens in other units are rebuilt when the altitude
  // moves.
  if (PenUnit != Pixel && CurrentAltitude(canvas) != CachedAltitude)
    CreateHandle();
  // A selected object draws with the globe's SelectedPen, built fresh on each call. This pen's own
  // Handle is kept unchanged for the next unselected draw.
  canvas.SelectPen(selected ? canvas.Globe()->SelectedPen.MakeQPen(canvas) : Handle);
  // A transparent background keeps the gaps of dashed and dotted lines unfilled.
  canvas.SetBkTransparent(true);
}

void TGlobePen::WriteToStream(TGlobeStreamWriter &w) const {
  w.WriteColor(PenColor);
  w.WriteByte(PenStyle);
  // From stream version 0x400 the width is a full integer followed by the unit. Older streams hold
  // only one width byte and no unit, so a width of 300 is written as 44.
  if (w.Version >= 0x400) {
    w.WriteInteger(PenWidth);
    w.WriteByte(PenUnit);
  } else {
    w.WriteByte(uint8_t(PenWidth));
  }
}

void TGlobePen::ReadFromStream(TGlobeStreamReader &r) {
  const TColor colour = r.ReadColor();
  const uint8_t style = r.ReadByte();
  int32_t width;
  // Older streams carry no unit, so their widths are read as pixels.
  uint8_t unit = Pixel;
  if (r.Version >= 0x400) {
    width = r.ReadInteger();
    unit = r.ReadByte();
  } else {
    width = r.ReadByte();
  }
  // Out-of-range bytes are clamped rather than rejected: a style above psInsideFrame becomes
  // psInsideFrame, and a unit byte above Pixel becomes Pixel.
  Define(colour, TPenStyle(std::min<uint8_t>(style, psInsideFrame)), width,
         TGlobeUnitTypes(std::min<uint8_t>(unit, Pixel)));
}

void TGlobePen::LoadEnvironment(const TGXML_Element *e) {
  if (!e)
    return;
  // Each attribute that is missing keeps the pen's current value, and the style is clamped to
  // 0..psInsideFrame. Define then marks the handle stale.
  Define(AttributeColor(e, QStringLiteral("Color"), PenColor),
         TPenStyle(
             std::clamp(AttributeInt(e, QStringLiteral("Style"), PenStyle), 0, int(psInsideFrame))),
         AttributeInt(e, QStringLiteral("Width"), PenWidth),
         StrToUnits(AttributeValue(e, QStringLiteral("Unit"), DistanceUnitName(PenUnit))));
}

// Writes the same four attribute names that LoadEnvironment reads back.
std::unique_ptr<TGXML_Element> TGlobePen::SaveEnvironment() const {
  auto e = std::make_unique<TGXML_Element>();
  e->AddColorAttribute(QStringLiteral("Color"), PenColor);
  e->AddIntAttribute(QStringLiteral("Style"), PenStyle);
  e->AddIntAttribute(QStringLiteral("Width"), PenWidth);
  e->AddAttribute(QStringLiteral("Unit"), DistanceUnitName(PenUnit));
  return e;
}

// Brushes.

void TGlobeBrush::Define(TColor colour, TGlobeBrushStyle style) {
  BrushColor = colour;
  // The background colour is set equal to the brush colour. MakeQBrush and ApplyTo treat that as a
  // transparent background.
  BrushBkColor = colour;
  BrushStyle = style;
  ReleaseHandle();
}

void TGlobeBrush::CopyFrom(const TGlobeBrush &s) {
  BrushColor = s.BrushColor;
  BrushStyle = s.BrushStyle;
  BrushBkColor = s.BrushBkColor;
  Rebuild();
}

bool TGlobeBrush::Equals(const TGlobeBrush &o) const {
  return BrushColor == o.BrushColor && BrushStyle == o.BrushStyle && BrushBkColor == o.BrushBkColor;
}

void TGlobeBrush::Rebuild() {
  if (Built && Canvas)
    CreateHandle();
}

QBrush TGlobeBrush::MakeQBrush(TGlobeCanvas &canvas) const {
  // The colour passes through the canvas's colour filter, so a change of filter needs a rebuild.
  // ApplyShared handles that through the generation.
  const QColor colour = ToQColor(canvas.AdjustColor(BrushColor));
  switch (BrushStyle) {
  case bsSolid:
    return QBrush(colour);
  case bsClear:
    return QBrush(Qt::NoBrush);
  case bsHorizontal:
    return QBrush(colour, Qt::HorPattern);
  case bsVertical:
    return QBrush(colour, Qt::VerPattern);
  case bsFDiagonal:
    return QBrush(colour, Qt::FDiagPattern);
  case bsBDiagonal:
    return QBrush(colour, Qt::BDiagPattern);
  case bsCross:
    return QBrush(colour, Qt::CrossPattern);
  case bsDiagCross:
    return QBrush(colour, Qt::DiagCrossPattern);
  default:
    break;
  }
  // Pattern styles start at bsPattern1 (ordinal 8), and subtracting 7 turns that into pattern 1.
  // Ordinal 57 becomes pattern 50.
  const uint8_t *rows = GlobeBrushPattern(int(BrushStyle) - 7);
  // A style with no matching pattern paints nothing rather than failing.
  if (!rows)
    return QBrush(Qt::NoBrush);
  // 1 bits take the background colour; with equal colours they stay unpainted.
  const bool transparent = BrushBkColor == BrushColor;
  const QRgb fg = colour.rgba();
  const QRgb bg =
      transparent ? qRgba(0, 0, 0, 0) : ToQColor(canvas.AdjustColor(BrushBkColor)).rgba();
  // Builds an 8 × 8 tile by testing bit 0x80 >> x of each row. For a row of 0x7F, pixel 0 has a 0
  // bit and takes the foreground, and pixels 1..7 take the background.
  QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      tile.setPixel(x, y, (rows[y] & (0x80 >> x)) ? bg : fg);
  return QBrush(tile);
}

void TGlobeBrush::CreateHandle() {
  Handle = MakeQBrush(*Canvas);
  Built = true;
}

void TGlobeBrush::ApplyTo(TGlobeCanvas &canvas, bool selected) {
  ApplyShared(canvas);
  if (!Built)
    CreateHandle();
  Generation = canvas.AttributeGeneration();
  // A selected object uses the globe's SelectedBrush and returns before any background or text
  // colour is set.
  if (selected) {
    canvas.SelectBrush(canvas.Globe()->SelectedBrush.MakeQBrush(canvas));
    return;
  }
  // Equal colours mean the background stays unpainted; otherwise the adjusted background colour is
  // set opaque.
  if (BrushBkColor == BrushColor) {
    canvas.SetBkTransparent(true);
  } else {
    canvas.SetBkTransparent(false);
    canvas.SetBkColor(ToQColor(canvas.AdjustColor(BrushBkColor)));
  }
  // Solid, clear and hatch styles always draw with a transparent background. Pattern styles also
  // set the text colour to the brush colour.
  if (BrushStyle < bsPattern1)
    canvas.SetBkTransparent(true);
  else
    canvas.SetTextColor(ToQColor(canvas.AdjustColor(BrushColor)));
  canvas.SelectBrush(Handle);
}

void TGlobeBrush::WriteToStream(TGlobeStreamWriter &w) const {
  w.WriteColor(BrushColor);
  // The background colour is stored only from stream version 0x405. On reading, an older stream
  // gives the brush colour again, which means a transparent background.
  if (w.Version >= 0x405)
    w.WriteColor(BrushBkColor);
  w.WriteByte(BrushStyle);
}

void TGlobeBrush::ReadFromStream(TGlobeStreamReader &r) {
  const TColor colour = r.ReadColor();
  const TColor bk = r.Version >= 0x405 ? r.ReadColor() : colour;
  const uint8_t style = r.ReadByte();
  BrushColor = colour;
  BrushBkColor = bk;
  // Style bytes above GlobeBrushStyleCount - 1 (57) are clamped to the last pattern.
  BrushStyle = TGlobeBrushStyle(std::min<int>(style, GlobeBrushStyleCount - 1));
  ReleaseHandle();
}

void TGlobeBrush::LoadEnvironment(const TGXML_Element *e) {
  if (!e)
    return;
  BrushColor = AttributeColor(e, QStringLiteral("Color"), BrushColor);
  // A missing BkColor defaults to the brush colour just loaded, not to the old background, so the
  // background is transparent unless it is given.
  BrushBkColor = AttributeColor(e, QStringLiteral("BkColor"), BrushColor);
  BrushStyle = TGlobeBrushStyle(std::clamp(AttributeInt(e, QStringLiteral("Style"), BrushStyle), 0,
                                           GlobeBrushStyleCount - 1));
  ReleaseHandle();
}

std::unique_ptr<TGXML_Element> TGlobeBrush::SaveEnvironment() const {
  auto e = std::make_unique<TGXML_Element>();
  e->AddColorAttribute(QStringLiteral("Color"), BrushColor);
  e->AddColorAttribute(QStringLiteral("BkColor"), BrushBkColor);
  e->AddIntAttribute(QStringLiteral("Style"), BrushStyle);
  return e;
}

// Fonts.

void TGlobeFont::Define(const QString &name, TColor colour, uint8_t style, int32_t angle,
                        TGlobeUnitTypes unit, int32_t size) {
  FontName = name;
  FontColor = colour;
  FontStyle = style;
  FontAngle = angle;
  FontUnit = unit;
  FontSize = size;
  ReleaseHandle();
}

void TGlobeFont::CopyFrom(const TGlobeFont &s) {
  // Goes through Define, so a copied font is always marked stale, even when the source had a built
  // handle.
  Define(s.FontName, s.FontColor, s.FontStyle, s.FontAngle, s.FontUnit, s.FontSize);
}

bool TGlobeFont::Equals(const TGlobeFont &o) const {
  // Font names are compared case-insensitively; every other field must match exactly.
  return FontName.compare(o.FontName, Qt::CaseInsensitive) == 0 && FontColor == o.FontColor &&
         FontSize == o.FontSize && FontAngle == o.FontAngle && FontStyle == o.FontStyle &&
         FontUnit == o.FontUnit;
}

void TGlobeFont::CreateHandle() {
  // Clearing Built first means every early return leaves no handle. ApplyTo then draws no text
  // with this font.
  Built = false;
  if (!Canvas)
    return;
  CachedAltitude = CurrentAltitude(*Canvas);
  int32_t height = Canvas->FontSizeToPixels(FontSize, FontUnit);
  TCustomGlobe4 *globe = Canvas->Globe();
  // Text below the globe's minimum height gets no font at all. A positive maximum caps the height,
  // so with a maximum of 40 a computed 55 becomes 40.
  if (height < globe->MinTextHeight())
    return;
  if (globe->MaxTextHeight() > 0 && height > globe->MaxTextHeight())
    height = globe->MaxTextHeight();
  Handle = QFont(FontName);
  // Qt needs a pixel size of at least 1, so a computed height of 0 or less still yields a usable
  // font.
  Handle.setPixelSize(std::max(height, 1));
  Handle.setBold(FontStyle & fsBold);
  Handle.setItalic(FontStyle & fsItalic);
  Handle.setUnderline(FontStyle & fsUnderline);
  Handle.setStrikeOut(FontStyle & fsStrikeOut);
  // Kept for BuiltHeight, which reports it only while the handle exists.
  Height = height;
  Built = true;
}

void TGlobeFont::ApplyTo(TGlobeCanvas &canvas, bool selected) {
  ApplyShared(canvas);
  if (!Built)
    CreateHandle();
  Generation = canvas.AttributeGeneration();
  if (FontUnit != Pixel && CurrentAltitude(canvas) != CachedAltitude)
    CreateHandle();
  // With no handle, the font, text colour and background mode are all left as they were.
  if (!Built)
    return;
  canvas.SelectFont(Handle, FontAngle);
  // Selected text takes SelectedPen's colour directly, without the canvas's colour filter.
  canvas.SetTextColor(selected ? ToQColor(canvas.Globe()->SelectedPen.PenColor)
                               : ToQColor(canvas.AdjustColor(FontColor)));
  canvas.SetBkTransparent(true);
}

void TGlobeFont::WriteToStream(TGlobeStreamWriter &w) const {
  w.WriteColor(FontColor);
  w.WriteByte(FontUnit);
  // Size and angle are stored as 16-bit values, so anything outside that range is cut to 16 bits.
  w.WriteSmallInt(int16_t(FontSize));
  w.WriteSmallInt(int16_t(FontAngle));
  w.WriteByte(FontStyle);
  w.WriteShortString(FontName);
}

void TGlobeFont::ReadFromStream(TGlobeStreamReader &r) {
  const TColor colour = r.ReadColor();
  const uint8_t unit = r.ReadByte();
  const int16_t size = r.ReadSmallInt();
  const int16_t angle = r.ReadSmallInt();
  const uint8_t style = r.ReadByte();
  const QString name = r.ReadShortString();
  // Masking with 0x0F keeps only the four bits fsBold, fsItalic, fsUnderline and fsStrikeOut.
  Define(name, colour, style & 0x0F, angle, TGlobeUnitTypes(std::min<uint8_t>(unit, Pixel)), size);
}

void TGlobeFont::LoadEnvironment(const TGXML_Element *e) {
  if (!e)
    return;
  Define(AttributeValue(e, QStringLiteral("Name"), FontName),
         AttributeColor(e, QStringLiteral("Color"), FontColor),
         uint8_t(AttributeInt(e, QStringLiteral("Style"), FontStyle) & 0x0F),
         AttributeInt(e, QStringLiteral("Angle"), FontAngle),
         StrToUnits(AttributeValue(e, QStringLiteral("Unit"), DistanceUnitName(FontUnit))),
         AttributeInt(e, QStringLiteral("Size"), FontSize));
}

std::unique_ptr<TGXML_Element> TGlobeFont::SaveEnvironment() const {
  auto e = std::make_unique<TGXML_Element>();
  e->AddAttribute(QStringLiteral("Name"), FontName);
  e->AddColorAttribute(QStringLiteral("Color"), FontColor);
  e->AddIntAttribute(QStringLiteral("Style"), FontStyle);
  e->AddIntAttribute(QStringLiteral("Size"), FontSize);
  e->AddIntAttribute(QStringLiteral("Angle"), FontAngle);
  e->AddAttribute(QStringLiteral("Unit"), DistanceUnitName(FontUnit));
  return e;
}

namespace {
// A factory that ignores both arguments and returns a new attribute with default fields.
template <class T> TGlobeRoot *MakeAttribute(void *, int) {
  return new T();
}
} // namespace

// Registers the three attribute classes under the same names their ClassTypeName returns, in the
// Attribute family.
void RegisterAttributeClasses() {
  RegisterGlobeClass("TGlobePen", TGlobeClassFamily::Attribute, &MakeAttribute<TGlobePen>);
  RegisterGlobeClass("TGlobeBrush", TGlobeClassFamily::Attribute, &MakeAttribute<TGlobeBrush>);
  RegisterGlobeClass("TGlobeFont", TGlobeClassFamily::Attribute, &MakeAttribute<TGlobeFont>);
}
