#pragma once

// Pens, brushes and fonts of the globe library. Each knows its size in a
// distance unit and builds the matching Qt pen, brush or font for a canvas only
// when needed: a size in a geographic unit grows with the zoom, a size in pixels
// keeps its size on screen and its physical size on a printer.

#include "globe/geometry/GlobeRoot.h"
#include "globe/geometry/GlobeUnits.h"

#include <QBrush>
#include <QFont>
#include <QPen>

#include <optional>

// Colours are 0x00BBGGRR, red in the low byte (TColor).
inline QColor ToQColor(TColor c) {
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
inline TColor FromQColor(const QColor &c) {
  return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

class TGlobeCanvas;
class TGlobeStreamReader;
class TGlobeStreamWriter;

enum TPenStyle : uint8_t {
  psSolid,
  psDash,
  psDot,
  psDashDot,
  psDashDotDot,
  psClear,
  psInsideFrame
};
// Ordinals 0..57: solid, clear, six hatches, then the fifty 8 × 8 patterns.
enum TGlobeBrushStyle : uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross,
  bsPattern1
};
constexpr int GlobeBrushStyleCount = 58;
enum TFontStyleBit : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// The eight rows of one of the fifty pattern brushes (0 bits take the brush
// colour, 1 bits the background colour; the top bit is the leftmost pixel).
const uint8_t *GlobeBrushPattern(int patternNumber); // 1..50

class TGlobeAttribute : public TGlobeENVPersistent {
public:
  // Builds the Qt object when needed and makes it current on the canvas.
  virtual void ApplyTo(TGlobeCanvas &canvas, bool selected) = 0;
  virtual void WriteToStream(TGlobeStreamWriter &writer) const = 0;
  virtual void ReadFromStream(TGlobeStreamReader &reader) = 0;
  void ReleaseHandle() { Built = false; }
  bool HasHandle() const { return Built; }

protected:
  // The shared first steps: a new canvas or a new colour filter drops the handle.
  void ApplyShared(TGlobeCanvas &canvas);
  uint32_t Generation = 0;
  TGlobeCanvas *Canvas = nullptr;
  bool Built = false;
};

class TGlobePen : public TGlobeAttribute {
public:
  TGlobePen() = default;
  TGlobePen(TColor colour, TPenStyle style, int32_t width, TGlobeUnitTypes unit)
      : PenColor(colour), PenStyle(style), PenWidth(width), PenUnit(unit) {}
  TGlobePen(const TGlobePen &other) : TGlobeAttribute() { CopyFrom(other); }
  TGlobePen &operator=(const TGlobePen &other) {
    CopyFrom(other);
    return *this;
  }
  QString ClassTypeName() const override { return QStringLiteral("TGlobePen"); }
  void Define(TColor colour, TPenStyle style, int32_t width, TGlobeUnitTypes unit);
  void CopyFrom(const TGlobePen &source);
  bool Equals(const TGlobePen &other) const;
  void ApplyTo(TGlobeCanvas &canvas, bool selected) override;
  void WriteToStream(TGlobeStreamWriter &writer) const override;
  void ReadFromStream(TGlobeStreamReader &reader) override;
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;
  // The Qt pen for a canvas (width from the canvas's units), without selecting it.
  QPen MakeQPen(TGlobeCanvas &canvas) const;

  void SetPenColor(TColor c) {
    PenColor = c;
    Rebuild();
  }
  void SetPenStyle(TPenStyle s) {
    PenStyle = s;
    Rebuild();
  }
  void SetPenWidth(int32_t w) {
    PenWidth = w;
    Rebuild();
  }
  void SetPenUnit(TGlobeUnitTypes u) {
    PenUnit = u;
    Rebuild();
  }

  TColor PenColor = 0;
  TPenStyle PenStyle = psSolid;
  int32_t PenWidth = 0;
  TGlobeUnitTypes PenUnit = Pixel;

private:
  void Rebuild();
  void CreateHandle();
  QPen Handle;
  int32_t CachedAltitude = 0;
};

class TGlobeBrush : public TGlobeAttribute {
public:
  TGlobeBrush() = default;
  TGlobeBrush(TColor colour, TGlobeBrushStyle style)
      : BrushColor(colour), BrushStyle(style), BrushBkColor(colour) {}
  TGlobeBrush(const TGlobeBrush &other) : TGlobeAttribute() { CopyFrom(other); }
  TGlobeBrush &operator=(const TGlobeBrush &other) {
    CopyFrom(other);
    return *this;
  }
  QString ClassTypeName() const override { return QStringLiteral("TGlobeBrush"); }
  void Define(TColor colour, TGlobeBrushStyle style);
  void CopyFrom(const TGlobeBrush &source);
  bool Equals(const TGlobeBrush &other) const;
  void ApplyTo(TGlobeCanvas &canvas, bool selected) override;
  void WriteToStream(TGlobeStreamWriter &writer) const override;
  void ReadFromStream(TGlobeStreamReader &reader) override;
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;
  QBrush MakeQBrush(TGlobeCanvas &canvas) const;

  void SetBrushColor(TColor c) {
    BrushColor = c;
    Rebuild();
  }
  void SetBrushStyle(TGlobeBrushStyle s) {
    BrushStyle = s;
    Rebuild();
  }
  void SetBrushBkColor(TColor c) {
    BrushBkColor = c;
    Rebuild();
  }

  TColor BrushColor = 0;
  TGlobeBrushStyle BrushStyle = bsSolid;
  TColor BrushBkColor = 0;

private:
  void Rebuild();
  void CreateHandle();
  QBrush Handle;
};

class TGlobeFont : public TGlobeAttribute {
public:
  TGlobeFont() = default;
  TGlobeFont(const TGlobeFont &other) : TGlobeAttribute() { CopyFrom(other); }
  TGlobeFont &operator=(const TGlobeFont &other) {
    CopyFrom(other);
    return *this;
  }
  QString ClassTypeName() const override { return QStringLiteral("TGlobeFont"); }
  void Define(const QString &name, TColor colour, uint8_t style, int32_t angle,
              TGlobeUnitTypes unit, int32_t size);
  void CopyFrom(const TGlobeFont &source);
  bool Equals(const TGlobeFont &other) const;
  void ApplyTo(TGlobeCanvas &canvas, bool selected) override;
  void WriteToStream(TGlobeStreamWriter &writer) const override;
  void ReadFromStream(TGlobeStreamReader &reader) override;
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;

  void SetFontName(const QString &v) {
    FontName = v;
    ReleaseHandle();
  }
  void SetFontColor(TColor v) {
    FontColor = v;
    ReleaseHandle();
  }
  void SetFontSize(int32_t v) {
    FontSize = v;
    ReleaseHandle();
  }
  void SetFontAngle(int32_t v) {
    FontAngle = v;
    ReleaseHandle();
  }
  void SetFontStyle(uint8_t v) {
    FontStyle = v;
    ReleaseHandle();
  }
  void SetFontUnit(TGlobeUnitTypes v) {
    FontUnit = v;
    ReleaseHandle();
  }
  // The pixel height the last built handle has (0 when none was built).
  int32_t BuiltHeight() const { return Built ? Height : 0; }

  TGlobeUnitTypes FontUnit = Degree;
  TColor FontColor = 0;
  int32_t FontSize = 0;
  int32_t FontAngle = 0; // tenths of a degree, counter-clockwise
  uint8_t FontStyle = 0;
  QString FontName;

private:
  void CreateHandle();
  QFont Handle;
  int32_t Height = 0;
  int32_t CachedAltitude = 0;
};

void RegisterAttributeClasses();
