/*
 * TfxLabel draws its own caption. Setters store a value and call update(). paintEvent asks Render
 * for a picture, and Render has PaintScratch draw the effect copies, the style layers and an
 * optional picture fill. When the label is transparent, Render then keys out the label's colour. A
 * Tfx3DEffect reports changes through Changed to its label's EffectChanged. With AutoSize on,
 * setText, font changes and SetAutoSize refit the geometry with FittedLabelBox. Event handlers run
 * inside GuardedHandlerCall. The free helpers set captions and build two preset labels.
 */
#include "ui/components/fxLabel.h"
#include "app/GuardedSlot.h"

#include "platform/Dialogs.h"
#include "ui/components/fxRes.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QToolTip>

void Tfx3DEffect::SetStyle(TfxEffectStyle value) {
  if (value != FStyle) {
    FStyle = value;
    Changed();
  }
}

void Tfx3DEffect::SetOrientation(TfxOrientation value) {
  if (value != FOrientation) {
    FOrientation = value;
    Changed();
  }
}

// The depth is compared after conversion to 16 bits, so only a change in the stored value notifies
// the label.
void Tfx3DEffect::SetDepth(int value) {
  const auto depth = static_cast<quint16>(value);
  if (depth != FDepth) {
    FDepth = depth;
    Changed();
  }
}

void Tfx3DEffect::SetShadowedColor(const QColor &value) {
  if (value != FShadowedColor) {
    FShadowedColor = value;
    Changed();
  }
}

// Each property goes through its setter, so every one that differs notifies the label separately.
void Tfx3DEffect::Assign(const Tfx3DEffect &other) {
  SetStyle(other.FStyle);
  SetOrientation(other.FOrientation);
  SetDepth(other.FDepth);
  SetShadowedColor(other.FShadowedColor);
}

void Tfx3DEffect::Changed() {
  if (FLabel)
    FLabel->EffectChanged();
}

TfxLabel::TfxLabel(QWidget *parent) : QLabel(parent), FEffect(this) {
  // The parent shows through wherever the label leaves its own colour out.
  setAttribute(Qt::WA_NoSystemBackground);
}

TfxLabel::~TfxLabel() = default;

void TfxLabel::SetStyle(TfxLabelStyle value) {
  FStyle = value;
  update();
}

// Angle 0 is accepted for any font. Any other angle needs a TrueType font, and values outside
// 0..360 are ignored silently.
void TfxLabel::SetAngle(int value) {
  if (value != 0 && !IsTrueTypeFont(font())) {
    QApplication::beep();
    ShowMessage(QStringLiteral("The Angle property is applicable for the TrueType fonts only"));
    return;
  }
  if (value != FAngle && value >= 0 && value <= 360) {
    FAngle = value;
    update();
  }
}

void TfxLabel::SetGlyph(const QImage &picture) {
  FGlyph = picture;
  update();
}

void TfxLabel::SetPenWidth(int value) {
  if (value == FPenWidth)
    return;
  FPenWidth = value;
  // Only the outline style strokes with the pen, so other styles need no repaint.
  if (FStyle == TfxLabelStyle::fxOutLine)
    update();
}

// Precedence: the parent's background, then the palette role, then the label's own colour. A
// parent colour without a parent widget falls through.
QColor TfxLabel::Color() const {
  if (FParentColor && parentWidget())
    return parentWidget()->palette().color(parentWidget()->backgroundRole());
  if (FSystemColor)
    return palette().color(FSystemRole);
  return FColor;
}

void TfxLabel::SetColor(const QColor &colour) {
  FColor = colour;
  FSystemColor = false;
  FParentColor = false;
  update();
}

void TfxLabel::SetSystemColor(QPalette::ColorRole role) {
  FSystemRole = role;
  FSystemColor = true;
  FParentColor = false;
  update();
}

// The system-colour flag is left alone, so turning the parent colour off returns to the palette
// role if one was set.
void TfxLabel::SetParentColor(bool value) {
  FParentColor = value;
  update();
}

void TfxLabel::SetFontColor(const QColor &colour) {
  FFontColor = colour;
  update();
}

void TfxLabel::SetTransparent(bool value) {
  FTransparent = value;
  update();
}

void TfxLabel::SetAutoSize(bool value) {
  FAutoSize = value;
  AdjustSize();
}

void TfxLabel::setText(const QString &caption) {
  QLabel::setText(caption);
  AdjustSize();
}

// The fit changes only the height and width. The top stays, and the edge chosen from the
// horizontal alignment stays too.
void TfxLabel::AdjustSize() {
  if (!FAutoSize)
    return;
  // Measured as painted: without antialiasing a font can be hinted to other
  // widths.
  const QFontMetrics drawn(DrawingFont());
  const int tw = drawn.horizontalAdvance(text());
  const int th = drawn.height();
  const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
  const TLabelAnchor anchor = horizontal & (Qt::AlignRight | Qt::AlignTrailing)
                                  ? TLabelAnchor::Right
                              : horizontal & Qt::AlignHCenter ? TLabelAnchor::Centre
                                                              : TLabelAnchor::Left;
  setGeometry(FittedLabelBox(geometry(), anchor, tw, th, FEffect.Depth(), FEffect.Orientation(),
                             maximumWidth()));
}

// QLabel::setText is not virtual, so a TfxLabel is cast to reach its own setText and refit. A null
// label is ignored.
void SetCaption(QLabel *label, const QString &caption) {
  if (auto *fx = dynamic_cast<TfxLabel *>(label))
    fx->setText(caption);
  else if (label)
    label->setText(caption);
}

// An unchanged caption causes no refit or repaint.
void SetChangedCaption(QLabel *label, const QString &caption) {
  if (label && label->text() != caption)
    SetCaption(label, caption);
}

QFont TfxLabel::DrawingFont() const {
  QFont drawing = font();
  // An antialiased edge has neither the label's colour nor the text's, so over a
  // picture it would leave a halo of the label's colour: transparent labels draw
  // hard edges unless the font asks for antialiasing itself.
  if (FTransparent && !(drawing.styleStrategy() & QFont::PreferAntialias))
    drawing.setStyleStrategy(QFont::NoAntialias);
  return drawing;
}

// The fading copies blend toward a fixed grey whenever the colour comes from the parent or the
// palette. Otherwise they blend toward the label's own colour.
void TfxLabel::PaintScratch(QImage &bitmap) {
  const int W = width(), H = height();
  const QFont face = DrawingFont();
  const bool tt = IsTrueTypeFont(face);
  const bool fill = tt && !FGlyph.isNull();
  const QColor colour = Color();
  const bool system = FSystemColor || FParentColor;
  const QRgb background = system ? qRgb(192, 192, 192) : colour.rgb();
  const QFontMetrics metrics(face);
  // A caption too wide for the label is cut short with an ellipsis rather than
  // at both ends in the middle of a letter; the tip shows it whole.
  const int room = W - std::abs(EffectOffset(FEffect.Depth(), FEffect.Orientation()).x());
  const QString caption = CaptionCut() ? metrics.elidedText(text(), Qt::ElideRight, room) : text();
  const int tw = metrics.horizontalAdvance(caption);
  const int th = metrics.height();
  const int angle = (FAngle % 360 + 360) % 360;
  const QPoint start = LabelStartPoint(W, H, FAngle, tw, th);
  const int x0 = start.x(), y0 = start.y();

  QPainter p(&bitmap);
  p.setClipRect(0, 0, W, H);
  p.fillRect(0, 0, W, H, colour);
  p.setFont(face);
  p.setRenderHint(QPainter::TextAntialiasing, !(face.styleStrategy() & QFont::NoAntialias));
  p.setRenderHint(QPainter::Antialiasing, false);

  // Qt rotates clockwise when y grows downward, so the angle is negated to turn counter-clockwise.
  // The text is drawn at the ascent, so (x, y) is the caption's top-left corner.
  const auto place = [&](int x, int y) {
    QTransform t;
    t.translate(x, y);
    t.rotate(-angle);
    return t;
  };
  const auto write = [&](int x, int y, const QColor &c) {
    p.save();
    p.setTransform(place(x, y));
    p.setPen(c);
    p.drawText(0, metrics.ascent(), caption);
    p.restore();
  };
  const auto path = [&](int x, int y) {
    QPainterPath outline;
    outline.addText(0, metrics.ascent(), face, caption);
    return place(x, y).map(outline);
  };

  const int d = FEffect.Depth();
  if (d != 0) {
    const QPoint offset = EffectOffset(d, FEffect.Orientation());
    const int dx = offset.x(), dy = offset.y();
    const QColor shadow = FEffect.ShadowedColor();
    if (FEffect.Style() == TfxEffectStyle::fxCool) {
      write(x0 + dx, y0 + dy, shadow);
    } else {
      // Copies are drawn farthest first, so nearer ones cover them. Example: depth 3 toward
      // fxRightBottom draws at +3, +2 and +1. When fading, copy 3 is 2/3 of the way to the
      // background and copy 1 is the shadow colour.
      const int n = std::max(std::abs(dx), std::abs(dy));
      const auto sign = [](int v, int i) { return v == 0 ? 0 : (v < 0 ? -i : i); };
      for (int i = n; i >= 1; --i) {
        const QColor copy = FEffect.Style() == TfxEffectStyle::fxExtrude
                                ? shadow
                                : QColor(FunCopyColour(shadow.rgb(), background, i, n));
        write(x0 + sign(dx, i), y0 + sign(dy, i), copy);
      }
    }
  }

  const QColor highlight = palette().color(QPalette::Light);
  const QColor buttonShadow = palette().color(QPalette::Dark);
  switch (FStyle) {
  case TfxLabelStyle::fxNormal:
    if (!fill)
      write(x0, y0, FFontColor);
    break;
  // Example: a 16-pixel font at 96 dpi is 12 points, so it also gets the shadow at +2.
  case TfxLabelStyle::fxRaised: {
    write(x0, y0, highlight);
    const double points =
        face.pointSizeF() > 0 ? face.pointSizeF() : face.pixelSize() * 72.0 / logicalDpiY();
    if (points >= 12)
      write(x0 + 2, y0 + 2, buttonShadow);
    if (!fill)
      write(x0 + 1, y0 + 1, FFontColor);
    break;
  }
  case TfxLabelStyle::fxLowered: {
    write(x0 + 2, y0 + 2, highlight);
    if (!FParentColor)
      FParentColor = true; // takes the parent's colour from the next painting on
    QColor faceColour = buttonShadow;
    if (!system) {
      // Example: a channel of 192 gives 128, two thirds of it truncated.
      const auto third = [](int c) { return static_cast<int>(c - c / 3.0); };
      faceColour = QColor(third(colour.red()), third(colour.green()), third(colour.blue()));
    }
    if (!fill)
      write(x0 + 1, y0 + 1, faceColour);
    break;
  }
  case TfxLabelStyle::fxOutLine:
    if (tt) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(FFontColor, FPenWidth));
      p.drawPath(path(x0, y0));
    } else {
      write(x0, y0, FFontColor);
    }
    break;
  }

  // The picture tiles from (0, 0) across the whole label. It is clipped to the caption's outline,
  // placed where the face layer is drawn: at the origin for the normal style, one pixel down-right
  // otherwise.
  if (fill && FGlyph.width() > 0 && FGlyph.height() > 0) {
    const bool plain = FStyle == TfxLabelStyle::fxNormal;
    p.setClipPath(path(plain ? x0 : x0 + 1, plain ? y0 : y0 + 1));
    for (int x = 0; x < W; x += FGlyph.width())
      for (int y = 0; y < H; y += FGlyph.height())
        p.drawImage(x, y, FGlyph);
  }
}

// Even a zero-size label gets a 1 x 1 image. The painted area is copied out of the scratch bitmap,
// and every pixel equal to the label's colour becomes fully transparent; DrawingFont avoids
// antialiasing for exactly this.
QImage TfxLabel::Render() {
  const int W = std::max(1, width()), H = std::max(1, height());
  QImage &bitmap = ScratchBitmap().Grow(W, H);
  PaintScratch(bitmap);
  QImage result = bitmap.copy(0, 0, W, H).convertToFormat(QImage::Format_ARGB32);
  if (FTransparent) {
    const QRgb key = Color().rgb();
    for (int y = 0; y < H; ++y) {
      auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
      for (int x = 0; x < W; ++x)
        if (line[x] == key)
          line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return result;
}

void TfxLabel::paintEvent(QPaintEvent *) {
  GuardedHandlerCall([&] {
    const QImage picture = Render();
    QPainter(this).drawImage(0, 0, picture);
  });
}

void TfxLabel::resizeEvent(QResizeEvent *event) {
  QLabel::resizeEvent(event);
  update();
}

// Rotated or empty captions never count as cut.
bool TfxLabel::CaptionCut() const {
  if (FAngle % 360 != 0 || text().isEmpty())
    return false;
  const int offset = std::abs(EffectOffset(FEffect.Depth(), FEffect.Orientation()).x());
  return QFontMetrics(DrawingFont()).horizontalAdvance(text()) + offset > width();
}

// The tip appears only when no tooltip has been set. A caption that Qt might read as rich text is
// escaped, so its markup shows as written. The event counts as handled only when the tip was
// shown.
bool TfxLabel::event(QEvent *event) {
  if (event->type() != QEvent::ToolTip || !toolTip().isEmpty())
    return QLabel::event(event);
  bool shown = false;
  GuardedHandlerCall([&] {
    if (!CaptionCut())
      return;
    // The caption is drawn character for character, so its tip is plain text too.
    const QString caption = text();
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                       Qt::mightBeRichText(caption)
                           ? Qt::convertFromPlainText(caption, Qt::WhiteSpaceNoWrap)
                           : caption,
                       this);
    shown = true;
  });
  return shown || QLabel::event(event);
}

void TfxLabel::changeEvent(QEvent *event) {
  GuardedHandlerCall([&] {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
      AdjustSize();
  });
}

// Only the left button arms a click. An OnMouseDown hook replaces the base handling.
void TfxLabel::mousePressEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    FPressed = event->button() == Qt::LeftButton;
    if (OnMouseDown)
      OnMouseDown(event->button(), event->position().toPoint());
    else
      QLabel::mousePressEvent(event);
  });
}

void TfxLabel::mouseReleaseEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    // A click needs a left press and a release inside the label. Without OnClick the base handler
    // gets the release.
    const bool click = FPressed && rect().contains(event->position().toPoint());
    FPressed = false;
    if (click && OnClick)
      OnClick();
    else
      QLabel::mouseReleaseEvent(event);
  });
}

void TfxLabel::mouseDoubleClickEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    if (OnDblClick)
      OnDblClick();
    else
      QLabel::mouseDoubleClickEvent(event);
  });
}

// The font asks for antialiasing, so DrawingFont keeps smooth edges although the label is
// transparent. The caption is set before auto-size is on, and SetAutoSize then fits the label to
// it once.
TfxLabel *PaneLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height, Qt::Alignment anchor) {
  auto *label = new TfxLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(left, top, width, height);
  QFont font = parent ? parent->font() : label->font();
  font.setStyleStrategy(QFont::PreferAntialias);
  label->setFont(font);
  label->SetFontColor(parent ? parent->palette().color(QPalette::WindowText) : Qt::black);
  label->SetTransparent(true);
  label->setAlignment((anchor & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
  label->setText(caption);
  label->SetAutoSize(true);
  return label;
}

// Antialiasing is off, as on any transparent label. With no auto-size, the geometry stays as
// given, and depth 1 adds a one-pixel black shadow.
TfxLabel *InfoLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height) {
  auto *label = new TfxLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(left, top, width, height);
  QFont font(QStringLiteral("ZE Vaziv Over 8"));
  font.setPixelSize(11);
  font.setBold(true);
  // Drawn without antialiasing (it is transparent), so measured that way too.
  font.setStyleStrategy(QFont::NoAntialias);
  label->setFont(font);
  label->SetFontColor(Qt::white);
  label->SetTransparent(true);
  label->Effect3D().SetDepth(1);
  label->Effect3D().SetShadowedColor(Qt::black);
  label->setText(caption);
  return label;
}
