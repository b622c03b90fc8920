#pragma once

// A one-line edit with a small button inside its right edge that drops down a
// pop-up window under it; the pop-up hands a value back when it closes with
// acceptance. The pop-up never takes the focus: the edit keeps it and passes the
// pop-up's keys on.

#include "ui/components/VtCtrls.h"

#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class TCustomComboEdit;

enum class TPopupAlign { epaRight, epaLeft };
enum class TGlyphKind { gkCustom, gkDefault, gkDropDown, gkEllipsis };

namespace ToolEdit {

// The window that drops down from a combo edit: a thin-bordered tool window that
// is shown without activation.
class TPopupWindow : public QWidget {
public:
  explicit TPopupWindow(QWidget *owner);
  ~TPopupWindow() override;

  QWidget *Owner() const { return FOwner; }
  // The value shown and chosen in the pop-up (a number, a text or null).
  virtual QVariant GetValue() = 0;
  virtual void SetValue(const QVariant &value) = 0;
  // Asks the owner to close the pop-up, taking its value when accepting.
  virtual void RequestClose(bool accept);
  // What the owning edit shows while the pop-up is open.
  virtual QString PopupText() const { return QString(); }
  // A character key the owner passes on while the pop-up is open.
  virtual void PopupKeyPress(QChar) {}
  // Redraws the owner's text area at once.
  void RepaintEditorText();

  std::function<void(TPopupWindow *, bool)> OnCloseUp;

protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  QPointer<QWidget> FOwner;
};

} // namespace ToolEdit

// Screen placement of a pop-up for an edit at editTopLeft (screen) of editSize:
// below the edit, else above; right- or left-aligned; kept on the screen.
QPoint PopupPlacement(QPoint editTopLeft, QSize editSize, QSize popupSize, QRect screen,
                      TPopupAlign align);

// The button inside the edit: a speed button with two edge lines on its left.
class TEditButton : public TVtSpeedButton {
public:
  explicit TEditButton(TCustomComboEdit *edit, QWidget *container);
  // The click that ends a press which closed an open pop-up is dropped once.
  bool IgnoreNextClick() {
    const bool ignore = FNoAction;
    FNoAction = false;
    return ignore;
  }

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

private:
  TCustomComboEdit *FEdit;
  bool FNoAction = false;
};

class TCustomComboEdit : public QLineEdit {
public:
  explicit TCustomComboEdit(QWidget *parent = nullptr);
  ~TCustomComboEdit() override;

  int ButtonWidth() const;
  void SetButtonWidth(int width);
  QString ButtonHint() const;
  void SetButtonHint(const QString &hint);
  QImage Glyph() const;
  void SetGlyph(const QImage &glyph);
  int NumGlyphs() const;
  void SetNumGlyphs(int count);
  TGlyphKind GlyphKind() const { return FGlyphKind; }
  void SetGlyphKind(TGlyphKind kind);
  // A shortcut as a 16-bit number: the key code in the low byte, 0x2000 Shift,
  // 0x4000 Ctrl, 0x8000 Alt (32808 is Alt+Down).
  int ClickKey() const { return FClickKey; }
  void SetClickKey(int key) { FClickKey = key; }
  bool DirectInput() const { return FDirectInput; }
  void SetDirectInput(bool value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  TPopupAlign PopupAlign() const { return FPopupAlign; }
  void SetPopupAlign(TPopupAlign align) { FPopupAlign = align; }
  bool AutoSelect = true;

  std::function<void()> OnButtonClick;
  std::function<void()> OnChange;

  TEditButton *Button() const { return FButton; }
  QWidget *ButtonContainer() const { return FBtnControl; }
  ToolEdit::TPopupWindow *Popup() const { return FPopup; }
  bool IsPopupOpen() const { return FPopupVisible; }
  bool HasFocusedFlag() const { return FFocused; }

  void OpenPopup(bool makeReadOnly = true);
  void ClosePopup(bool accept);
  void TriggerButton();
  virtual void ButtonPressed();
  void SelectAllIfDirect();
  void LayoutButton();
  // The height the font needs with the border.
  int MinimumHeight() const;
  // The two-dot ellipsis picture for a button of that width.
  static QImage BuildEllipsisGlyph(int buttonWidth);
  void RebuildButtonGlyph();
  // Left and top margins of the text inside the frame.
  QPoint TextMargins() const;
  // The width of the edit's frame (0 without one).
  int FrameWidth() const;
  // The button's key character for a key event: Enter 13, Escape 27, Backspace 8,
  // else the event's first text character; null for none.
  static QChar KeyChar(const class QKeyEvent *event);
  bool MatchesClickKey(const class QKeyEvent *event) const;

  // Where the pop-up is placed on screen (tests pin it; empty: the edit's screen).
  QRect PopupScreen;

protected:
  void SetPopup(ToolEdit::TPopupWindow *popup);
  virtual QImage DefaultButtonGlyph() const { return QImage(); }
  virtual void ShowPopupAt(QPoint where);
  virtual void HidePopupWindow();
  virtual bool CanAcceptPopupValue(const QVariant &) { return true; }
  virtual void TakePopupValue(const QVariant &value);
  virtual void PushValueToPopup(const QVariant &value);
  virtual QVariant PullValueFromPopup();
  virtual void PopupValueChanged() {}
  virtual void Changed();
  // Character keys; true when the key is used up. c may be replaced.
  virtual bool KeyPress(QChar &c);
  virtual void Paste();
  // Sends Enter or Escape to the window's default or cancel button.
  void DialogKey(QChar c);
  int DefaultGlyphCount = 1;

  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void UpdateEditRect();
  void ApplyNativeReadOnly();
  bool InsideControl(QObject *object) const;

  QWidget *FBtnControl;
  TEditButton *FButton;
  int FClickKey = 32808;
  bool FReadOnly = false;
  bool FDirectInput = true;
  bool FPopupVisible = false;
  bool FFocused = false;
  TPopupAlign FPopupAlign = TPopupAlign::epaRight;
  TGlyphKind FGlyphKind = TGlyphKind::gkCustom;
  QPointer<ToolEdit::TPopupWindow> FPopup;
  bool FFilterInstalled = false;
};
