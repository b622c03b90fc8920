#pragma once

// The main window's label: a caption drawn rotated about the label's centre by
// any angle, with a drop shadow, an extrusion or a fading extrusion, plain,
// raised, lowered or outlined, optionally filled with a tiled picture, on its own
// colour or transparently over its parent. Every label is painted on the shared
// scratch bitmap first and copied in one step.

#include "ui/components/fxGeometry.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <functional>

enum class TfxLabelStyle : unsigned char { fxNormal, fxRaised, fxLowered, fxOutLine };
enum class TfxEffectStyle : unsigned char { fxFun, fxExtrude, fxCool };

class TfxLabel;

// The label's three-dimensional effect; each setter repaints its label when the
// value changes.
class Tfx3DEffect {
public:
  explicit Tfx3DEffect(TfxLabel *label) : FLabel(label) {}
  TfxEffectStyle Style() const { return FStyle; }
  TfxOrientation Orientation() const { return FOrientation; }
  int Depth() const { return FDepth; }
  QColor ShadowedColor() const { return FShadowedColor; }
  void SetStyle(TfxEffectStyle value);
  void SetOrientation(TfxOrientation value);
  void SetDepth(int value); // 0..65535 pixels
  void SetShadowedColor(const QColor &value);
  // Copies the four settings of other.
  void Assign(const Tfx3DEffect &other);

private:
  void Changed();
  TfxLabel *FLabel;
  TfxEffectStyle FStyle = TfxEffectStyle::fxCool;
  TfxOrientation FOrientation = TfxOrientation::fxRightBottom;
  quint16 FDepth = 0;
  QColor FShadowedColor = QColor(128, 128, 128);
};

// A QLabel underneath, so that the pages keep reading and writing its caption as
// they do for their other labels; its painting is the label's own.
class TfxLabel;
// The main window's information label: plain, unrotated and transparent, bold
// white 11-pixel "ZE Vaziv Over 8" with a one-pixel black shadow to the lower
// right, named and placed on parent.
TfxLabel *InfoLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height);

// A label on a plain pane of a page, in the page's own font and text colour so
// that it reads as the pane's other texts: transparent (no box of its own
// colour shows on the pane), antialiased (its edges blend toward the pane's
// colour), without effect, and sized to its caption, keeping its left edge, or
// its right edge or centre when anchor says so.
TfxLabel *PaneLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height, Qt::Alignment anchor = Qt::AlignLeft);

// Sets a label's caption; an auto-sized TfxLabel fits it (see TfxLabel::setText).
// For the displays, which hold their labels as QLabels.
void SetCaption(QLabel *label, const QString &caption);
// SetCaption only when the caption differs: the lines written on every tick of
// the clock leave an unchanged label alone (no relayout, no repaint).
void SetChangedCaption(QLabel *label, const QString &caption);

class TfxLabel : public QLabel {
public:
  explicit TfxLabel(QWidget *parent = nullptr);
  ~TfxLabel() override;

  // The caption is QLabel's text, drawn character for character (an ampersand
  // is drawn too); word wrap of QLabel is not used, and its alignment only says
  // which edge an auto-sized label keeps (the caption is drawn centred). An
  // unrotated caption wider than the label (an auto-sized one stops at its
  // maximum width) is drawn cut short with an ellipsis and shows whole as the
  // label's tip.
  // Setting the caption through this class (or SetCaption) fits an
  // auto-sized label to it; QLabel::setText does not.
  void setText(const QString &caption);

  TfxLabelStyle Style() const { return FStyle; }
  void SetStyle(TfxLabelStyle value);
  // Degrees counter-clockwise, 0..360. A non-zero angle for a font that is not a
  // TrueType font is refused with a beep and a message; values outside 0..360 are
  // ignored silently.
  int Angle() const { return FAngle; }
  void SetAngle(int value);
  Tfx3DEffect &Effect3D() { return FEffect; }
  const Tfx3DEffect &Effect3D() const { return FEffect; }
  void SetEffect3D(const Tfx3DEffect &effect) { FEffect.Assign(effect); }
  QImage Glyph() const { return FGlyph; }
  void SetGlyph(const QImage &picture);
  int PenWidth() const { return FPenWidth; }
  void SetPenWidth(int value);

  // The label's colour: a plain RGB colour, or a system colour (a palette role),
  // which the blending takes as silver.
  QColor Color() const;
  void SetColor(const QColor &colour);
  void SetSystemColor(QPalette::ColorRole role);
  bool ColorIsSystem() const { return FSystemColor; }
  // Taking the parent's colour (the lowered style switches it on once).
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  // The caption's colour (the font colour of the platform's fonts).
  QColor FontColor() const { return FFontColor; }
  void SetFontColor(const QColor &colour);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  // An auto-sized label takes the size of its caption and effect (unrotated)
  // whenever the caption, font or effect changes, keeping the edge its
  // alignment anchors: the left edge, the right edge or the centre.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  // The control that the caption's accelerator would focus (kept for the form's
  // wiring; the caption draws no accelerator).
  QWidget *FocusControl() const { return FFocusControl; }
  void SetFocusControl(QWidget *control) { FFocusControl = control; }

  // Mouse events of the main window's handlers.
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(Qt::MouseButton, QPoint)> OnMouseDown;

  // Paints the label as it would appear onto an image of its size (the parent's
  // background left transparent when Transparent is set).
  QImage Render();
  // Whether the caption is drawn cut short: it does not fit the label's width.
  bool CaptionCut() const;

  // Called by the effect when one of its settings changed.
  void EffectChanged() {
    AdjustSize();
    update();
  }

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void changeEvent(QEvent *event) override;
  bool event(QEvent *event) override;

private:
  // Paints onto the scratch bitmap and returns the rectangle painted.
  void PaintScratch(QImage &bitmap);
  QFont DrawingFont() const;
  void AdjustSize();

  TfxLabelStyle FStyle = TfxLabelStyle::fxNormal;
  int FAngle = 0;
  Tfx3DEffect FEffect;
  QImage FGlyph;
  int FPenWidth = 1;
  QColor FColor;
  bool FSystemColor = true;
  QPalette::ColorRole FSystemRole = QPalette::Window;
  bool FParentColor = true;
  QColor FFontColor = Qt::black;
  bool FTransparent = false;
  bool FAutoSize = false;
  QWidget *FFocusControl = nullptr;
  bool FPressed = false;
};
