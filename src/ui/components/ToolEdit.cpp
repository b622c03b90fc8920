/*
 * Implements a line edit with a button at its right end that opens a frameless pop-up window next
 * to the edit and can write the pop-up's value back when it closes. TCustomComboEdit owns the
 * button, which sits in a container laid inside the frame over the text area, with the right text
 * margin widened to make room. ButtonPressed toggles between OpenPopup and ClosePopup. OpenPopup
 * places the window with PopupPlacement, pushes the current text into it and installs an
 * application-wide event filter so that a press outside the edit and pop-up closes it. ClosePopup
 * removes the filter, pulls the value, hides the window and takes the value only when accepted.
 */
#include "ui/components/ToolEdit.h"

#include "app/GuardedSlot.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ToolEdit {

// A tool window that never takes focus or activation, so the edit keeps the keyboard while it
// shows; it starts hidden.
TPopupWindow::TPopupWindow(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus),
      FOwner(owner) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

TPopupWindow::~TPopupWindow() = default;

// Closing goes through OnCloseUp, which SetPopup wires to the owner's ClosePopup; with no handler
// nothing happens.
void TPopupWindow::RequestClose(bool accept) {
  if (OnCloseUp)
    OnCloseUp(this, accept);
}

void TPopupWindow::RepaintEditorText() {
  if (FOwner)
    FOwner->repaint();
}

void TPopupWindow::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  p.setPen(palette().color(QPalette::WindowText));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A left release inside the window accepts; one outside it, after a press that began inside,
// cancels.
void TPopupWindow::mouseReleaseEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    if (event->button() == Qt::LeftButton)
      RequestClose(rect().contains(event->position().toPoint()));
  });
}

} // namespace ToolEdit

using ToolEdit::TPopupWindow;

// Puts the pop-up under the edit, or above it when it would pass the screen's bottom. QRect's
// bottom and right are inclusive, so bottom()+1 is the first row past the screen. Right alignment
// lines up the right edges and falls back to the left edge when that leaves the screen; left
// alignment does the reverse. Then x is clamped into the screen. Example: edit at x 900, 100 wide,
// pop-up 200 wide, screen 0..1023 with left alignment gives 900; 1100 is past 1024, so x becomes
// 900+100-200 = 800.
QPoint PopupPlacement(QPoint p, QSize editSize, QSize popupSize, QRect screen, TPopupAlign align) {
  int y = p.y() + editSize.height();
  if (y + popupSize.height() > screen.bottom() + 1)
    y = p.y() - popupSize.height();
  int x;
  if (align == TPopupAlign::epaRight) {
    x = p.x() + editSize.width() - popupSize.width();
    if (x < screen.left())
      x = p.x();
  } else {
    x = p.x();
    if (x + popupSize.width() > screen.right() + 1)
      x = x + editSize.width() - popupSize.width();
  }
  if (x < screen.left())
    x = screen.left();
  if (x + popupSize.width() > screen.right() + 1)
    x = screen.right() + 1 - popupSize.width();
  return QPoint(x, y);
}

// ---------------------------------------------------------------------------
// TEditButton

TEditButton::TEditButton(TCustomComboEdit *edit, QWidget *container)
    : TVtSpeedButton(container), FEdit(edit) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
}

void TEditButton::paintEvent(QPaintEvent *event) {
  GuardedHandlerCall([&] {
    TVtSpeedButton::paintEvent(event);
    // A pressed button keeps the base look; otherwise a dark and a light line are drawn down its
    // left edge as a separator.
    if (State() == TVtButtonState::bsDown)
      return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::Button));
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(1, 1, 1, height() - 2);
  });
}

void TEditButton::mousePressEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    if (event->button() == Qt::LeftButton) {
      // A press while the pop-up is open closes it, accepting its value, and FNoAction records
      // this; the base class sees the press either way.
      FNoAction = FEdit->IsPopupOpen();
      if (FNoAction)
        FEdit->ClosePopup(true);
      else if (FEdit->focusPolicy() != Qt::NoFocus && FEdit->isEnabled() && !FEdit->hasFocus())
        FEdit->setFocus(Qt::MouseFocusReason);
    }
    TVtSpeedButton::mousePressEvent(event);
  });
}

// ---------------------------------------------------------------------------
// TCustomComboEdit

TCustomComboEdit::TCustomComboEdit(QWidget *parent) : QLineEdit(parent) {
  // The button lives in its own container, which LayoutButton places inside the frame at the right
  // end; the heights set here are replaced by LayoutButton.
  FBtnControl = new QWidget(this);
  FBtnControl->resize(21, 17);
  FBtnControl->setCursor(Qt::ArrowCursor);
  FButton = new TEditButton(this, FBtnControl);
  FButton->setGeometry(0, 0, 21, 17);
  // A click the button flags with IgnoreNextClick is dropped; others go through TriggerButton,
  // which does nothing while read-only.
  FButton->OnClick = [this] {
    if (!FButton->IgnoreNextClick())
      TriggerButton();
  };
  resize(width(), 21);
  LayoutButton();
  ConnectGuarded(this, &QLineEdit::textChanged, this, [this] { Changed(); });
}

// The callback is cleared first so the button holds nothing that calls into this edit while it is
// torn down; the application filter is removed if a pop-up was left open.
TCustomComboEdit::~TCustomComboEdit() {
  FButton->OnClick = nullptr;
  if (FFilterInstalled)
    qApp->removeEventFilter(this);
}

int TCustomComboEdit::ButtonWidth() const {
  return FButton->width();
}

void TCustomComboEdit::SetButtonWidth(int width) {
  if (width == ButtonWidth())
    return;
  // The button must be narrower than the area inside the frame, otherwise the width is refused; a
  // width of 0 or 1 hides the container.
  const int client = this->width() - 2 * FrameWidth();
  if (width >= client)
    return; // refused silently
  FBtnControl->setVisible(width > 1);
  FBtnControl->resize(width, FBtnControl->height());
  FButton->resize(width, FButton->height());
  LayoutButton();
  // The ellipsis glyph is sized from the button width, so the glyph is rebuilt.
  RebuildButtonGlyph();
}

QString TCustomComboEdit::ButtonHint() const {
  return FButton->toolTip();
}
void TCustomComboEdit::SetButtonHint(const QString &hint) {
  FButton->setToolTip(hint);
}
QImage TCustomComboEdit::Glyph() const {
  return FButton->Glyph();
}

void TCustomComboEdit::SetGlyph(const QImage &glyph) {
  FButton->SetGlyph(glyph);
  FGlyphKind = TGlyphKind::gkCustom;
}

int TCustomComboEdit::NumGlyphs() const {
  return FButton->NumGlyphs();
}

// The count is honoured only for a custom glyph; the built-in kinds force their own count.
void TCustomComboEdit::SetNumGlyphs(int count) {
  switch (FGlyphKind) {
  case TGlyphKind::gkDropDown:
  case TGlyphKind::gkEllipsis:
    FButton->SetNumGlyphs(1);
    break;
  case TGlyphKind::gkDefault:
    FButton->SetNumGlyphs(DefaultGlyphCount);
    break;
  case TGlyphKind::gkCustom:
    FButton->SetNumGlyphs(count);
    break;
  }
}

void TCustomComboEdit::SetGlyphKind(TGlyphKind kind) {
  if (kind == FGlyphKind)
    return;
  FGlyphKind = kind;
  RebuildButtonGlyph();
  // A default glyph widens the button to one cell of the glyph strip plus 6 pixels and never
  // narrows it. For example, a 32-pixel strip of 2 cells asks for 22. A drop-down takes the
  // style's scroll bar width.
  if (kind == TGlyphKind::gkDefault && !Glyph().isNull()) {
    const int cells = std::max(1, NumGlyphs());
    SetButtonWidth(std::max(Glyph().width() / cells + 6, ButtonWidth()));
  } else if (kind == TGlyphKind::gkDropDown) {
    SetButtonWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  }
}

// Draws three 2x2 dots in a 4-row monochrome image 6 pixels narrower than the button. The gap g is
// clamped to 1..3 and i centres the group. Example: button 21 gives w 15, g clamp(4,1,3) = 3, i
// (15-6-6)/2 = 1, so dots start at x 1, 6 and 11. Columns past the image are skipped for narrow
// buttons.
QImage TCustomComboEdit::BuildEllipsisGlyph(int buttonWidth) {
  const int w = std::max(1, buttonWidth - 6);
  QImage image(w, 4, QImage::Format_Mono);
  image.setColor(0, qRgb(255, 255, 255));
  image.setColor(1, qRgb(0, 0, 0));
  image.fill(0);
  const int g = std::clamp((w - 6) / 2, 1, 3);
  const int i = (w - 6 - 2 * g) / 2;
  for (const int x : {i, i + g + 2, i + 2 * g + 4})
    for (int dx = 0; dx < 2; ++dx)
      for (int dy = 0; dy < 2; ++dy)
        if (x + dx >= 0 && x + dx < w)
          image.setPixel(x + dx, 1 + dy, 1);
  return image;
}

void TCustomComboEdit::RebuildButtonGlyph() {
  switch (FGlyphKind) {
  case TGlyphKind::gkDefault: {
    const QImage glyph = DefaultButtonGlyph();
    if (!glyph.isNull()) {
      FButton->SetGlyph(glyph);
      FButton->SetNumGlyphs(DefaultGlyphCount);
    }
    break;
  }
  case TGlyphKind::gkDropDown: {
    // A small down arrow on the magenta key colour.
    QImage arrow(7, 4, QImage::Format_RGB32);
    arrow.fill(qRgb(255, 0, 255));
    // Each row is one pixel shorter at both ends, 7, 5, 3 and 1 pixels wide, forming a downward
    // triangle.
    for (int row = 0; row < 4; ++row)
      for (int x = row; x < 7 - row; ++x)
        arrow.setPixel(x, row, qRgb(0, 0, 0));
    FButton->SetGlyph(arrow);
    FButton->SetNumGlyphs(1);
    break;
  }
  case TGlyphKind::gkEllipsis: {
    // The white background is turned magenta to match the drop-down glyph's key colour, leaving
    // the black dots.
    QImage dots = BuildEllipsisGlyph(ButtonWidth()).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < dots.height(); ++y)
      for (int x = 0; x < dots.width(); ++x)
        if (dots.pixel(x, y) == qRgb(255, 255, 255))
          dots.setPixel(x, y, qRgb(255, 0, 255));
    FButton->SetGlyph(dots);
    FButton->SetNumGlyphs(1);
    break;
  }
  case TGlyphKind::gkCustom:
    break;
  }
}

// Native read-only is on when typing is not direct or the control is read-only; OpenPopup may set
// it for the pop-up's lifetime and ClosePopup restores it through this.
void TCustomComboEdit::ApplyNativeReadOnly() {
  setReadOnly(!FDirectInput || FReadOnly);
}

void TCustomComboEdit::SetDirectInput(bool value) {
  FDirectInput = value;
  ApplyNativeReadOnly();
}

void TCustomComboEdit::SetReadOnly(bool value) {
  if (value == FReadOnly)
    return;
  FReadOnly = value;
  ApplyNativeReadOnly();
}

void TCustomComboEdit::LayoutButton() {
  const int bw = ButtonWidth();
  // With a frame the button sits inside it, over the right end of the text area.
  const int frame = FrameWidth();
  FBtnControl->setGeometry(width() - bw - frame, frame, bw, height() - 2 * frame);
  FButton->resize(bw, FBtnControl->height());
  UpdateEditRect();
}

// The right margin reserves the button width plus 2 pixels. While the edit itself is hidden, the
// container also reports hidden, so the margin is kept then too.
void TCustomComboEdit::UpdateEditRect() {
  const QMargins m = textMargins();
  setTextMargins(m.left(), m.top(),
                 FBtnControl->isVisible() || !isVisible() ? FBtnControl->width() + 2 : 0,
                 m.bottom());
}

int TCustomComboEdit::FrameWidth() const {
  if (!hasFrame())
    return 0;
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
}

int TCustomComboEdit::MinimumHeight() const {
  return fontMetrics().height() + 4 * 1 + 1;
}

QPoint TCustomComboEdit::TextMargins() const {
  const int frame = hasFrame() ? 1 : 0;
  return QPoint(frame + textMargins().left() + 1, frame);
}

void TCustomComboEdit::resizeEvent(QResizeEvent *event) {
  GuardedHandlerCall([&] {
    QLineEdit::resizeEvent(event);
    // The resize this causes brings another resizeEvent, which lays out the button, so this pass
    // stops here.
    if (height() < MinimumHeight()) {
      resize(width(), MinimumHeight());
      return;
    }
    LayoutButton();
  });
}

void TCustomComboEdit::changeEvent(QEvent *event) {
  GuardedHandlerCall([&] {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
      UpdateEditRect();
    else if (event->type() == QEvent::EnabledChange)
      FButton->setEnabled(isEnabled());
    else if (event->type() == QEvent::LayoutDirectionChange && FPopup)
      FPopup->setLayoutDirection(layoutDirection());
  });
}

void TCustomComboEdit::SetPopup(TPopupWindow *popup) {
  FPopup = popup;
  if (popup)
    popup->OnCloseUp = [this](TPopupWindow *, bool accept) { ClosePopup(accept); };
}

// Maps Return and Enter, Escape and Backspace to control characters 13, 27 and 8 for KeyPress;
// other keys give their first typed character, or a null character when they type none.
QChar TCustomComboEdit::KeyChar(const QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return QChar(13);
  case Qt::Key_Escape:
    return QChar(27);
  case Qt::Key_Backspace:
    return QChar(8);
  default:
    break;
  }
  const QString text = event->text();
  return text.isEmpty() ? QChar() : text.at(0);
}

namespace {

// The key code of a 16-bit shortcut as the toolkit's key.
int ShortcutKey(int code) {
  // Only the low byte names the key; bits 0x2000, 0x4000 and 0x8000 carry Shift, Ctrl and Alt for
  // MatchesClickKey. Digits, letters and F1 to F24 map by offset; an unknown code gives 0, which
  // matches no key.
  code &= 0xFF;
  if (code >= 0x30 && code <= 0x39)
    return Qt::Key_0 + (code - 0x30);
  if (code >= 0x41 && code <= 0x5A)
    return Qt::Key_A + (code - 0x41);
  if (code >= 0x70 && code <= 0x87)
    return Qt::Key_F1 + (code - 0x70);
  switch (code) {
  case 0x0D:
    return Qt::Key_Return;
  case 0x20:
    return Qt::Key_Space;
  case 0x21:
    return Qt::Key_PageUp;
  case 0x22:
    return Qt::Key_PageDown;
  case 0x23:
    return Qt::Key_End;
  case 0x24:
    return Qt::Key_Home;
  case 0x25:
    return Qt::Key_Left;
  case 0x26:
    return Qt::Key_Up;
  case 0x27:
    return Qt::Key_Right;
  case 0x28:
    return Qt::Key_Down;
  case 0x2D:
    return Qt::Key_Insert;
  default:
    return 0;
  }
}

} // namespace

bool TCustomComboEdit::MatchesClickKey(const QKeyEvent *event) const {
  if (FClickKey == 0 || event->key() != ShortcutKey(FClickKey))
    return false;
  Qt::KeyboardModifiers want;
  if (FClickKey & 0x2000)
    want |= Qt::ShiftModifier;
  if (FClickKey & 0x4000)
    want |= Qt::ControlModifier;
  if (FClickKey & 0x8000)
    want |= Qt::AltModifier;
  const Qt::KeyboardModifiers have =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // Shift, Ctrl and Alt must match exactly; any other modifier is ignored.
  return have == want;
}

// Enter clicks the first visible, enabled default push button in the window; Escape rejects the
// window only when it is a dialog.
void TCustomComboEdit::DialogKey(QChar c) {
  QWidget *form = window();
  if (!form)
    return;
  if (c.unicode() == 13) {
    for (QPushButton *button : form->findChildren<QPushButton *>())
      if (button->isDefault() && button->isVisible() && button->isEnabled()) {
        button->click();
        return;
      }
  } else if (c.unicode() == 27) {
    if (auto *dialog = qobject_cast<QDialog *>(form))
      dialog->reject();
  }
}

// Enter and Escape close an open pop-up, accepting only on Enter, and are consumed. Otherwise they
// go to the window, after which Enter is consumed and Escape is not. On false, keyPressEvent
// passes a changed c on as a new key event.
bool TCustomComboEdit::KeyPress(QChar &c) {
  if (c.unicode() == 13 || c.unicode() == 27) {
    if (FPopupVisible) {
      ClosePopup(c.unicode() == 13);
      return true;
    }
    DialogKey(c);
    if (c.unicode() == 13)
      return true;
  }
  return false;
}

void TCustomComboEdit::Paste() {
  if (FDirectInput && !FReadOnly)
    paste();
}

void TCustomComboEdit::keyPressEvent(QKeyEvent *event) {
  GuardedHandlerCall([&] {
    if (MatchesClickKey(event)) {
      if (ButtonWidth() > 0)
        TriggerButton();
      event->accept();
      return;
    }
    if (event->matches(QKeySequence::Paste)) {
      Paste();
      event->accept();
      return;
    }
    // Cut is swallowed whenever the text may not be edited directly.
    if (event->matches(QKeySequence::Cut) && (!FDirectInput || FReadOnly)) {
      event->accept();
      return;
    }
    const QChar original = KeyChar(event);
    if (!original.isNull()) {
      QChar c = original;
      if (KeyPress(c)) {
        event->accept();
        return;
      }
      if (c != original) {
        QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(c));
        QLineEdit::keyPressEvent(&changed);
        event->accept();
        return;
      }
      if (original.unicode() == 27) {
        // Already offered to the window as a dialog key.
        QLineEdit::keyPressEvent(event);
        event->accept();
        return;
      }
    }
    QLineEdit::keyPressEvent(event);
  });
}

void TCustomComboEdit::mousePressEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    if (event->button() == Qt::LeftButton && FPopup) {
      if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
      // When focus could not be taken, although the edit accepts focus and its window is active,
      // the press is dropped entirely.
      if (!hasFocus() && focusPolicy() != Qt::NoFocus && window()->isActiveWindow())
        return;
      // A click in the text closes an open pop-up without taking its value.
      if (FPopupVisible)
        ClosePopup(false);
    }
    QLineEdit::mousePressEvent(event);
  });
}

void TCustomComboEdit::focusInEvent(QFocusEvent *event) {
  GuardedHandlerCall([&] {
    FFocused = true;
    QLineEdit::focusInEvent(event);
    // Focus from the keyboard or code selects all the text when typing is direct and clears the
    // selection otherwise; mouse and pop-up focus leave it as it is.
    if (AutoSelect && event->reason() != Qt::MouseFocusReason &&
        event->reason() != Qt::PopupFocusReason)
      SelectAllIfDirect();
  });
}

void TCustomComboEdit::focusOutEvent(QFocusEvent *event) {
  GuardedHandlerCall([&] {
    FFocused = false;
    // A window manager that hands the activation to the pop-up itself (a click on
    // its keys) does not end it.
    const bool toPopup = FPopup && QApplication::activeWindow() == FPopup.data();
    // Focus moving to a toolkit pop-up, such as the context menu, also keeps the pop-up open.
    if (event->reason() != Qt::PopupFocusReason && !toPopup)
      ClosePopup(false);
    QLineEdit::focusOutEvent(event);
  });
}

void TCustomComboEdit::SelectAllIfDirect() {
  if (FDirectInput)
    selectAll();
  else
    deselect();
}

void TCustomComboEdit::contextMenuEvent(QContextMenuEvent *event) {
  GuardedHandlerCall([&] {
    QMenu *menu = createStandardContextMenu();
    // The menu's paste takes the same way as the keyboard's.
    for (QAction *action : menu->actions())
      if (action->objectName() == QLatin1String("edit-paste")) {
        // Every connection of the standard paste action is cut, so Paste, with its direct-input
        // and read-only checks, is its only handler.
        disconnect(action, nullptr, nullptr, nullptr);
        action->setEnabled(FDirectInput && !FReadOnly && !isReadOnly());
        ConnectGuarded(action, &QAction::triggered, this, [this] { Paste(); });
      }
    // The menu deletes itself when closed; popup returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
  });
}

void TCustomComboEdit::TriggerButton() {
  if (!FReadOnly)
    ButtonPressed();
}

// OnButtonClick fires on every press, before the pop-up is toggled.
void TCustomComboEdit::ButtonPressed() {
  if (OnButtonClick)
    OnButtonClick();
  if (!FPopup)
    return;
  if (FPopupVisible)
    ClosePopup(true);
  else
    OpenPopup(true);
}

void TCustomComboEdit::OpenPopup(bool makeReadOnly) {
  if (!FPopup || FReadOnly || FPopupVisible)
    return;
  // PopupScreen, when set, replaces the edit's screen; with no screen at all a 1024x768 area is
  // assumed.
  QRect screen = PopupScreen;
  if (screen.isEmpty()) {
    QScreen *s = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    screen = s ? s->geometry() : QRect(0, 0, 1024, 768);
  }
  const QPoint where =
      PopupPlacement(mapToGlobal(QPoint(0, 0)), size(), FPopup->size(), screen, FPopupAlign);
  // An empty text is pushed as a null QVariant.
  PushValueToPopup(text().isEmpty() ? QVariant() : QVariant(text()));
  if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible())
    setFocus(Qt::OtherFocusReason);
  ShowPopupAt(where);
  FPopupVisible = true;
  if (!FFilterInstalled) {
    qApp->installEventFilter(this);
    FFilterInstalled = true;
  }
  // ButtonPressed always passes true, so typing is held off while the pop-up is open.
  if (makeReadOnly)
    setReadOnly(true);
  update();
}

void TCustomComboEdit::ClosePopup(bool accept) {
  if (!FPopup || !FPopupVisible)
    return;
  if (FFilterInstalled) {
    qApp->removeEventFilter(this);
    FFilterInstalled = false;
  }
  // Any mouse grab is released so the hidden pop-up cannot keep the mouse.
  if (QWidget *grabber = QWidget::mouseGrabber())
    grabber->releaseMouse();
  // The value is read while the window is still shown, before it is hidden.
  const QVariant value = PullValueFromPopup();
  HidePopupWindow();
  if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible() && !hasFocus())
    setFocus(Qt::OtherFocusReason);
  ApplyNativeReadOnly();
  update();
  // The value is taken last, after native read-only is restored, and only when accepted, allowed
  // by CanAcceptPopupValue and not read-only.
  if (accept && CanAcceptPopupValue(value) && !FReadOnly) {
    TakePopupValue(value);
    if (FFocused)
      SelectAllIfDirect();
  }
  FPopupVisible = false;
}

void TCustomComboEdit::TakePopupValue(const QVariant &value) {
  const QString text = value.toString();
  if (this->text() == text)
    return;
  // When reached from ClosePopup the window is already hidden, so this clears FPopupVisible and
  // the textChanged from setText reaches OnChange instead of PopupValueChanged.
  FPopupVisible = FPopup && FPopup->isVisible();
  setText(text);
  setModified(true);
}

void TCustomComboEdit::PushValueToPopup(const QVariant &value) {
  if (FPopup)
    FPopup->SetValue(value);
}

QVariant TCustomComboEdit::PullValueFromPopup() {
  return FPopup ? FPopup->GetValue() : QVariant();
}

void TCustomComboEdit::ShowPopupAt(QPoint where) {
  FPopup->move(where);
  FPopup->show();
  FPopup->raise();
}

void TCustomComboEdit::HidePopupWindow() {
  FPopup->hide();
}

void TCustomComboEdit::Changed() {
  if (FPopupVisible)
    PopupValueChanged();
  else if (OnChange)
    OnChange();
}

// Walks the parent chain, so the button, its container and the pop-up's children all count as
// inside.
bool TCustomComboEdit::InsideControl(QObject *object) const {
  for (QObject *o = object; o; o = o->parent())
    if (o == this || o == FPopup.data())
      return true;
  return false;
}

bool TCustomComboEdit::eventFilter(QObject *watched, QEvent *event) {
  return GuardedFilterCall([&] {
    // A press anywhere but on the edit, its button or the pop-up closes the pop-up
    // without taking its value.
    if (FPopupVisible &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::NonClientAreaMouseButtonPress) &&
        watched->isWidgetType() && !InsideControl(watched))
      ClosePopup(false);
    // The filter never consumes an event; the press still reaches its target after the pop-up
    // closes.
    return false;
  });
}
