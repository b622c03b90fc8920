#pragma once

// The glyph speed button and the shadow label of the component set.

#include "ui/components/VtButtonGlyph.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include <QMenu>

// The auto-repeat timer of a speed button; tests put a fake one in place.
class TRepeatTimer {
public:
  virtual ~TRepeatTimer() = default;
  virtual void Start(int milliseconds) = 0;
  virtual void Stop() = 0;
  virtual bool Active() const = 0;
  virtual int Interval() const = 0;
  std::function<void()> OnTimer;
};

enum class TButtonStyle { bsAutoDetect, bsWin31, bsNew };
enum class TVtDropDownMenuPos { dmpBottom, dmpRight };

// A push button that draws a picture and a caption in five states, flat or
// framed, grouped into exclusive sets among its parent's buttons, with a
// drop-down menu and auto-repeat while held.
class TVtSpeedButton : public QWidget {
public:
  explicit TVtSpeedButton(QWidget *parent = nullptr);
  ~TVtSpeedButton() override;

  QString Caption() const { return FCaption; }
  void SetCaption(const QString &caption);
  Qt::Alignment Alignment() const { return FGlyph.Alignment(); }
  void SetAlignment(Qt::Alignment value) { FGlyph.SetAlignment(value); }
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool value);
  bool AllowTimer() const { return FAllowTimer; }
  void SetAllowTimer(bool value);
  bool Down() const { return FDown; }
  void SetDown(bool value);
  QMenu *DropDownMenu() const { return FDropDownMenu; }
  void SetDropDownMenu(QMenu *menu);
  bool Flat() const { return FFlat; }
  void SetFlat(bool value);
  QImage Glyph() const { return FGlyph.Glyph(); }
  void SetGlyph(const QImage &picture) { FGlyph.SetGlyph(picture); }
  bool GrayedInactive() const { return FGrayedInactive; }
  void SetGrayedInactive(bool value);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int value);
  int InitPause() const { return FInitPause; }
  void SetInitPause(int value) { FInitPause = static_cast<quint16>(value); }
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout value);
  int Margin() const { return FMargin; }
  void SetMargin(int value); // -1 centres; below -1 is refused
  bool MarkDropDown() const { return FMarkDropDown; }
  void SetMarkDropDown(bool value);
  TVtDropDownMenuPos MenuPosition() const { return FMenuPosition; }
  void SetMenuPosition(TVtDropDownMenuPos value) { FMenuPosition = value; }
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int value) { FModalResult = value; }
  int NumGlyphs() const { return FGlyph.NumGlyphs(); }
  void SetNumGlyphs(int value) { FGlyph.SetNumGlyphs(value); }
  int RepeatInterval() const { return FRepeatInterval; }
  void SetRepeatInterval(int value) { FRepeatInterval = static_cast<quint16>(value); }
  int Spacing() const { return FSpacing; }
  void SetSpacing(int value);
  TButtonStyle Style() const { return FStyle; }
  void SetStyle(TButtonStyle value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool WordWrap() const { return FGlyph.WordWrap(); }
  void SetWordWrap(bool value) { FGlyph.SetWordWrap(value); }

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

  TVtButtonState State() const { return FState; }
  // What is drawn: inactive for a flat button not under the mouse.
  TVtButtonState PaintedState() const;
  bool MouseInControl() const { return FMouseInControl; }
  TVtButtonGlyph &GlyphObject() { return FGlyph; }

  // The frame of the button's look; returns the rectangle inside it.
  QRect PaintButtonBorder(class QPainter &painter, QRect rect, bool down) const;
  // A click from the keyboard: shown pressed for a moment first.
  void ClickWithPress();
  void Click();
  QPoint DropDownMenuPoint() const;
  bool ShowDropDownMenu();
  // Broadcast to the parent's speed buttons: sender went down in group.
  void GroupDownNotice(int group, TVtSpeedButton *sender);
  void TrackMouse();
  // The painted button as an image of its size.
  QImage Render();

  // Injections for tests: the repeat timer, and the wait that keeps a keyboard
  // press visible (milliseconds).
  void SetRepeatTimer(std::unique_ptr<TRepeatTimer> timer);
  TRepeatTimer *RepeatTimer() const { return FRepeatTimer.get(); }
  std::function<void(int)> PressWait;
  // Whether the pointer is over this button (the real test asks the screen).
  std::function<bool(const TVtSpeedButton *)> UnderMouse;

protected:
  void paintEvent(class QPaintEvent *event) override;
  void mousePressEvent(class QMouseEvent *event) override;
  void mouseMoveEvent(class QMouseEvent *event) override;
  void mouseReleaseEvent(class QMouseEvent *event) override;
  void mouseDoubleClickEvent(class QMouseEvent *event) override;
  void enterEvent(class QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void changeEvent(QEvent *event) override;
  void showEvent(class QShowEvent *event) override;
  bool event(QEvent *event) override;

private:
  void FinishPress(Qt::MouseButton button, QPoint pos);
  void RepeatTick();
  void BroadcastGroup();
  void UpdateShortcut();
  bool Inside(QPoint pos) const;
  TRepeatTimer &Timer();

  TVtButtonGlyph FGlyph;
  QString FCaption;
  TVtButtonState FState = TVtButtonState::bsUp;
  bool FAllowAllUp = false;
  bool FAllowTimer = false;
  bool FDown = false;
  QPointer<QMenu> FDropDownMenu;
  bool FFlat = false;
  bool FGrayedInactive = true;
  int FGroupIndex = 0;
  quint16 FInitPause = 500;
  TButtonLayout FLayout = TButtonLayout::blGlyphTop;
  int FMargin = -1;
  bool FMarkDropDown = true;
  TVtDropDownMenuPos FMenuPosition = TVtDropDownMenuPos::dmpBottom;
  int FModalResult = 0;
  quint16 FRepeatInterval = 100;
  int FSpacing = 1;
  TButtonStyle FStyle = TButtonStyle::bsAutoDetect;
  bool FTransparent = false;
  bool FDragging = false;
  bool FMouseInControl = false;
  bool FMenuTracking = false;
  int FShortcutId = 0;
  std::unique_ptr<TRepeatTimer> FRepeatTimer;
};

enum class TTextLayout { tlTop, tlCenter, tlBottom };
enum class TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };

// A label that draws its caption with a drop shadow. Built on QLabel so that the
// pages read and write its caption as they do for their other labels; its
// painting and fitting are its own (QLabel's alignment is its Alignment).
class TVtCustomLabel : public QLabel {
public:
  explicit TVtCustomLabel(QWidget *parent = nullptr);

  // The caption; with AutoSize the label fits it.
  void setText(const QString &caption);
  Qt::Alignment Alignment() const { return alignment() & Qt::AlignHorizontal_Mask; }
  void SetAlignment(Qt::Alignment value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  QWidget *FocusControl() const { return FFocusControl; }
  void SetFocusControl(QWidget *control);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout value);
  QColor ShadowColor() const { return FShadowColor; }
  void SetShadowColor(const QColor &value);
  int ShadowSize() const { return FShadowSize; }
  void SetShadowSize(int value);
  TShadowPosition ShadowPos() const { return FShadowPos; }
  void SetShadowPos(TShadowPosition value);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value);
  bool ShowFocus() const { return FShowFocus; }
  void SetShowFocus(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  // A one-line caption wider than the label is drawn in a smaller size of the
  // font until it fits (not below 8 pixels), instead of being cut.
  bool ShrinkToFit() const { return FShrinkToFit; }
  void SetShrinkToFit(bool value);
  QColor Color() const { return FColor; }
  void SetColor(const QColor &value);
  QColor FontColor() const { return FFontColor; }
  void SetFontColor(const QColor &value);

  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  std::function<void()> OnClick;
  bool MouseInControl() const { return FMouseInControl; }

  // Draws (or, with measure, only measures) text into rect with its shadow; rect
  // becomes the union of both; returns the text height plus the shadow size.
  int PaintShadowText(class QPainter *painter, const QString &text, QRect &rect, int flags,
                      bool measure) const;
  // The caption with the label's look; rect as above.
  int DrawLabelText(class QPainter *painter, QRect &rect, int flags, bool measure) const;
  // The font the caption is drawn in: the label's, smaller where ShrinkToFit needs it.
  QFont DrawnFont(const QString &caption) const;
  void FitToText();
  QImage Render();

protected:
  virtual QString CaptionToShow() const { return text(); }
  virtual QColor NormalTextColour() const {
    return FFontColor.isValid() ? FFontColor : palette().color(QPalette::WindowText);
  }
  void paintEvent(class QPaintEvent *event) override;
  void changeEvent(QEvent *event) override;
  void enterEvent(class QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(class QMouseEvent *event) override;
  void mouseReleaseEvent(class QMouseEvent *event) override;
  bool event(QEvent *event) override;

private:
  void UpdateShortcut();
  int TextFlags() const;
  bool FAutoSize = true;
  QPointer<QWidget> FFocusControl;
  TTextLayout FLayout = TTextLayout::tlTop;
  QColor FShadowColor;
  int FShadowSize = 1;
  TShadowPosition FShadowPos = TShadowPosition::spLeftTop;
  bool FShowAccelChar = true;
  bool FShowFocus = false;
  bool FTransparent = false;
  bool FWordWrap = false;
  bool FShrinkToFit = false;
  QColor FColor;
  QColor FFontColor; // none: the palette's text colour
  bool FMouseInControl = false;
  bool FDragging = false;
  int FShortcutId = 0;
};

class TVtLabel : public TVtCustomLabel {
public:
  using TVtCustomLabel::TVtCustomLabel;
};

// The banners at the foot of the Moon Phases, Events and Astronomy pages:
// centred, fixed in size, transparent, white 20-pixel Arial with a black shadow
// two pixels toward the lower right.
void SetUpPageBanner(TVtLabel *label);
