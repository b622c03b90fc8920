/*
 * Builds a drop-down box from a frameless line edit placed inside a painted sunken edge with a
 * drop button, plus a separate popup tool window listing the recent entries followed by every
 * entry. Keys and clicks on the edit are passed to the box (BoxKeyDown, EditKeyUp, EditClicked,
 * EditFocusLost). The box opens the list with DropDown, which builds a new popup each time, and
 * CloseUp hides the popup and defers its deletion. The box and popup share the entry list, the
 * selected index and the recent list; popup row numbers put the recent rows first, so entry i
 * appears at row i plus the number of recent rows. The font-name box fills its entries lazily from
 * the installed families, and every read of the entries goes through EnsureItems first.
 */
#include "ui/components/fxComboBox.h"

#include "app/GuardedSlot.h"
#include "ui/components/fxGeometry.h"

#include <QApplication>
#include <QCollator>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

// The sunken client edge of the box: two pixels on every side.
constexpr int kEdge = 2;

// Uses the screen the widget is on, then the primary screen, and a fixed 1024x768 rectangle only
// when neither exists.
QRect ScreenRect(const QWidget *widget) {
  const QScreen *screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// ---------------------------------------------------------------------------
// TValueEdit

TValueEdit::TValueEdit(TfxCustomComboBox *box) : QLineEdit(box), FBox(box) {
  // The edit sits just inside the box's two-pixel painted edge; LayoutBox later gives it its real
  // size.
  setFrame(false);
  move(2, 2);
  // Every text change raises the box's OnChange with the box as sender, including changes made
  // through setText by SetItemIndex.
  ConnectGuarded(this, &QLineEdit::textChanged, this, [this] {
    if (FBox->OnChange)
      FBox->OnChange(FBox);
  });
}

void TValueEdit::keyPressEvent(QKeyEvent *event) {
  GuardedHandlerCall([&] {
    // The box sees each key first; a key it handled never reaches the line edit.
    if (FBox->BoxKeyDown(event))
      return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Accepting these keys also stops Qt from passing them on to parent widgets.
      event->accept(); // the edit itself does nothing with them
      return;
    default:
      QLineEdit::keyPressEvent(event);
    }
  });
}

void TValueEdit::keyReleaseEvent(QKeyEvent *event) {
  GuardedHandlerCall([&] {
    // The base handler runs first, so the edit's text already reflects the key when EditKeyUp
    // compares it with LastText.
    QLineEdit::keyReleaseEvent(event);
    FBox->EditKeyUp(event->key());
  });
}

void TValueEdit::mouseReleaseEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    QLineEdit::mouseReleaseEvent(event);
    FBox->EditClicked(false);
  });
}

void TValueEdit::mouseDoubleClickEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    QLineEdit::mouseDoubleClickEvent(event);
    FBox->EditClicked(true);
  });
}

void TValueEdit::focusOutEvent(QFocusEvent *event) {
  GuardedHandlerCall([&] {
    QLineEdit::focusOutEvent(event);
    // Runs after the base handler, so the edit has already lost focus when the box closes its
    // list.
    FBox->EditFocusLost();
  });
}

// ---------------------------------------------------------------------------
// TfxCustomComboBox

TfxCustomComboBox::TfxCustomComboBox(QWidget *parent)
    : QWidget(parent), FEdit(new TValueEdit(this)),
      FButtonWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent)) {
  // The box and the edit both start with the palette's base colour, and the list starts in the
  // box's own font.
  FMRUListColor = palette().color(QPalette::Base);
  FColor = palette().color(QPalette::Base);
  FPopupWindowFont = font();
  setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(FEdit);
  resize(145, height());
  // The popup width starts at the box's 145 pixels, or at the minimum when that is larger.
  FPopupWidth = std::max(145, FMinPopupWidth);
  FMaxLength = 0;
  // LayoutBox returns early while FLaidOut is false; it is set here, once the edit and the button
  // width exist.
  FLaidOut = true;
  LayoutBox();
}

TfxCustomComboBox::~TfxCustomComboBox() {
  if (FPopup) {
    // Hiding the popup first removes its application-wide event filter before the popup is
    // deleted.
    FPopup->HidePopup();
    delete FPopup;
  }
}

void TfxCustomComboBox::AddItem(const QString &text, int imageIndex) {
  // A negative image index leaves the tag at zero; any other index is packed into a fresh tag by
  // TagWithImageIndex.
  FItems.append({text, imageIndex < 0 ? 0 : TagWithImageIndex(0, imageIndex)});
  ItemsChanged();
}

void TfxCustomComboBox::ClearItems() {
  FItems.clear();
  ItemsChanged();
}

int TfxCustomComboBox::ImageIndex(int i) const {
  EnsureItems();
  // Any index outside the list, -1 included, reports -1, so a cleared selection also shows no
  // picture.
  if (i < 0 || i >= FItems.size())
    return -1;
  return ImageIndexOfTag(FItems[i].Tag);
}

void TfxCustomComboBox::SetImageIndex(int i, int image) {
  EnsureItems();
  if (i < 0 || i >= FItems.size())
    return;
  FItems[i].Tag = TagWithImageIndex(FItems[i].Tag, image);
  ItemsChanged();
}

void TfxCustomComboBox::AttachItemsNotification() {
  // Calls to ItemsChanged made while notifications were detached were ignored, so one call now
  // brings the edit back in line with the current entry.
  FItemsDetached = false;
  ItemsChanged();
}

void TfxCustomComboBox::EnsureItems() const {
  if (!FItemsPending)
    return;
  // The entries are made once; reading them while they are made reads them as
  // they stand.
  auto *self = const_cast<TfxCustomComboBox *>(this);
  // The flag is cleared before the fill, so calls made during it (SetItemIndex, ImageIndex) return
  // from EnsureItems at once instead of filling again.
  self->FItemsPending = false;
  self->FillPendingItems();
}

void TfxCustomComboBox::showEvent(QShowEvent *event) {
  GuardedHandlerCall([&] {
    EnsureItems();
    QWidget::showEvent(event);
  });
}

void TfxCustomComboBox::ItemsChanged() {
  // Nothing happens while notifications are detached or when no entry is selected.
  if (FItemsDetached || FItemIndex == -1)
    return;
  if (FItemIndex < FItems.size()) {
    const QString before = FEdit->text();
    FEdit->setText(FItems[FItemIndex].Text);
    // LastText is kept equal to the text, so EditKeyUp does not take the reload for typing.
    FEdit->LastText = FEdit->text();
    const int image = ImageIndex(FItemIndex);
    if (image != FCurrentImage) {
      FCurrentImage = image;
      update();
    }
    if (FEdit->text() != before)
      update();
  } else {
    // The selected entry no longer exists. For example, index 5 after ClearItems leaves 5 >= 0, so
    // the selection is cleared.
    SetItemIndex(-1);
  }
}

void TfxCustomComboBox::SetItemIndex(int index) {
  EnsureItems();
  // Out-of-range indices are ignored silently; -1 is the only value below zero that is accepted.
  if (index >= FItems.size() || index < -1)
    return;
  FItemIndex = index;
  if (index == -1) {
    FEdit->clear();
  } else {
    FEdit->setText(FItems[index].Text);
    FEdit->LastText = FEdit->text();
  }
  if (FDroppedDown && index >= 0) {
    // While the list is open, a chosen entry moves to the front of the recent list and its older
    // copy is dropped. For example, [4, 2, 7] with 2 chosen becomes [2, 4, 2, 7]; the search from
    // position 1 finds the old 2 at 2, giving [2, 4, 7]. The list is trimmed to its count only in
    // DropDown.
    FRecent.prepend(index);
    const int later = FRecent.indexOf(index, 1);
    if (later > 0)
      FRecent.remove(later);
  }
  FCurrentImage = ImageIndex(index);
  update();
}

QString TfxCustomComboBox::Text() const {
  return FEdit->text();
}

void TfxCustomComboBox::SetText(const QString &text) {
  EnsureItems();
  // The first entry that matches ignoring case is selected, and the edit then shows that entry's
  // own spelling: "apple" selects "Apple".
  for (int i = 0; i < FItems.size(); ++i)
    if (QString::compare(FItems[i].Text, text, Qt::CaseInsensitive) == 0) {
      SetItemIndex(i);
      return;
    }
  // With no match the selection is cleared first, because SetItemIndex(-1) empties the edit; the
  // typed text is put back afterwards.
  SetItemIndex(-1);
  FEdit->setText(text);
  FEdit->LastText = text;
}

void TfxCustomComboBox::SetPopupWidth(int value) {
  // A value equal to the current one, or below the minimum, is ignored.
  if (value != FPopupWidth && value >= FMinPopupWidth)
    FPopupWidth = value;
}

void TfxCustomComboBox::SetPopupHeight(int value) {
  if (value != FPopupHeight && value >= FMinPopupHeight)
    FPopupHeight = value;
}

void TfxCustomComboBox::SetMinPopupWidth(int value) {
  if (value < 0)
    return;
  // Raising the minimum also raises the current size when it is smaller; negative values are
  // refused.
  FMinPopupWidth = value;
  FPopupWidth = std::max(FPopupWidth, value);
}

void TfxCustomComboBox::SetMinPopupHeight(int value) {
  if (value < 0)
    return;
  FMinPopupHeight = value;
  FPopupHeight = std::max(FPopupHeight, value);
}

void TfxCustomComboBox::SetResizeHeight(bool value) {
  FResizeHeight = value;
  // Turning the option off makes LayoutBox snap the height back to the font's height.
  if (!value)
    LayoutBox();
}

void TfxCustomComboBox::SetPopupWindowFont(const QFont &value) {
  FPopupWindowFont = value;
  // ListFont returns this font from now on, instead of the box's own.
  FParentFont = false;
}

void TfxCustomComboBox::SetMaxLength(int value) {
  if (value < 0)
    return;
  FMaxLength = value;
  // Zero means no limit and maps to 32767, the line edit's default maximum length.
  FEdit->setMaxLength(value == 0 ? 32767 : value);
}

void TfxCustomComboBox::SetStyle(TfxComboBoxStyle value) {
  FStyle = value;
  // In list-only style the edit is read-only, and LayoutBox shrinks it to nothing; paintEvent then
  // draws the text itself.
  FEdit->setReadOnly(value == TfxComboBoxStyle::dcsDropDownList);
  LayoutBox();
  update();
}

void TfxCustomComboBox::SetShowImage(bool value) {
  if (value == FShowImage)
    return;
  FShowImage = value;
  LayoutBox();
  update();
}

void TfxCustomComboBox::SetImages(const TfxImageList *images) {
  FImages = images;
  LayoutBox();
  update();
}

void TfxCustomComboBox::SetColor(const QColor &value) {
  FColor = value;
  QPalette edit = FEdit->palette();
  // The edit's base colour follows the box colour, so the text field blends into the painted
  // background.
  edit.setColor(QPalette::Base, value);
  FEdit->setPalette(edit);
  update();
}

int TfxCustomComboBox::HeightFromFont() const {
  return ComboHeightFromFont(QFontMetrics(font()).height());
}

QFont TfxCustomComboBox::ListFont() const {
  return FParentFont ? font() : FPopupWindowFont;
}

void TfxCustomComboBox::LayoutBox() {
  if (!FLaidOut)
    return;
  // With ResizeHeight off the box is held to its font's height. The first pass only resizes; the
  // layout is done on the pass that comes back through resizeEvent.
  if (!FResizeHeight && height() != HeightFromFont()) {
    resize(width(), HeightFromFont()); // comes back through resizeEvent
    return;
  }
  const int textHeight = QFontMetrics(font()).height();
  // FImageRect and FTextArea are measured inside the two-pixel edge, which is why the edit and the
  // paint code shift them by kEdge.
  FImageRect = FImages ? ComboImageRect(height(), FImages->Width, FImages->Height) : QRect();
  FTextArea =
      ComboTextArea(width(), height(), textHeight, FButtonWidth, FImageRect, FImages && FShowImage);
  if (FStyle == TfxComboBoxStyle::dcsDropDown)
    FEdit->setGeometry(FTextArea.translated(kEdge, kEdge));
  else
    FEdit->setGeometry(0, 0, 0, 0);
  FEdit->setFont(font());
}

void TfxCustomComboBox::resizeEvent(QResizeEvent *event) {
  GuardedHandlerCall([&] {
    QWidget::resizeEvent(event);
    LayoutBox();
  });
}

void TfxCustomComboBox::changeEvent(QEvent *event) {
  GuardedHandlerCall([&] {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
      LayoutBox();
      update();
      break;
    case QEvent::EnabledChange:
      // The edit is a child widget, and its enabled state is mirrored explicitly here.
      FEdit->setEnabled(isEnabled());
      update();
      break;
    default:
      break;
    }
  });
}

bool TfxCustomComboBox::HasFocusInside() const {
  // The edit is the focus proxy, so in practice the focus sits in the edit rather than in the box.
  return hasFocus() || FEdit->hasFocus();
}

void TfxCustomComboBox::focusInEvent(QFocusEvent *event) {
  QWidget::focusInEvent(event);
  // Focus that reaches the box itself is passed on to the edit, where the keys are handled.
  FEdit->setFocus();
  update();
}

void TfxCustomComboBox::paintEvent(QPaintEvent *) {
  GuardedHandlerCall([&] {
    EnsureItems();
    QPainter p(this);
    const QRect outer = rect();
    p.fillRect(outer, FColor);
    // The sunken client edge.
    const QPalette &pal = palette();
    // The edge has two rings: a dark line then a black line on the top and left, and a light line
    // then a button-coloured line on the bottom and right.
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(0, 0, outer.width() - 2, 0);
    p.drawLine(0, 0, 0, outer.height() - 2);
    p.setPen(Qt::black);
    p.drawLine(1, 1, outer.width() - 3, 1);
    p.drawLine(1, 1, 1, outer.height() - 3);
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(0, outer.height() - 1, outer.width() - 1, outer.height() - 1);
    p.drawLine(outer.width() - 1, 0, outer.width() - 1, outer.height() - 1);
    p.setPen(pal.color(QPalette::Button));
    p.drawLine(1, outer.height() - 2, outer.width() - 2, outer.height() - 2);
    p.drawLine(outer.width() - 2, 1, outer.width() - 2, outer.height() - 2);

    // The drop button at the client area's right end.
    const QRect button(outer.width() - kEdge - FButtonWidth, kEdge, FButtonWidth,
                       outer.height() - 2 * kEdge);
    QStyleOptionButton panel;
    panel.initFrom(this);
    panel.rect = button;
    panel.state = isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
    // A pressed button is drawn sunken and flat, and its arrow moves one pixel down and to the
    // right.
    panel.state |= FButtonPressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (FButtonPressed)
      panel.features = QStyleOptionButton::Flat;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &panel, &p, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.state = panel.state;
    arrow.rect =
        button.adjusted(3, 5, -3, -5).translated(FButtonPressed ? 1 : 0, FButtonPressed ? 1 : 0);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);

    // A picture is drawn only for a selected entry whose image index lies inside the list.
    if (FImages && FItemIndex != -1 && FShowImage && FCurrentImage >= 0 &&
        FCurrentImage < FImages->Count()) {
      const QRect place = FImageRect.translated(kEdge, kEdge);
      const QImage &image = FImages->Images[FCurrentImage];
      // When the image rectangle's width equals the list's image height, the picture is drawn at
      // its own size at the rectangle's corner; otherwise it is scaled into the rectangle.
      if (FImageRect.width() == FImages->Height)
        p.drawImage(place.topLeft(), image);
      else
        p.drawImage(place, image);
    }

    if (FStyle == TfxComboBoxStyle::dcsDropDownList) {
      // The highlight band is one pixel larger than the text area on each side, less two pixels at
      // the bottom.
      QRect text = FTextArea.adjusted(-1, -1, 1, 1);
      text.setBottom(text.bottom() - 2);
      text.translate(kEdge, kEdge);
      // The highlight shows only while the focus is inside the box and the list is closed.
      const bool focused = HasFocusInside() && !FDroppedDown;
      p.fillRect(text, focused ? pal.color(QPalette::Highlight) : FColor);
      p.setPen(focused ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
      p.setFont(font());
      p.setClipRect(text);
      p.drawText(FTextArea.translated(kEdge, kEdge),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FEdit->text());
      p.setClipping(false);
      if (focused) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = text;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
      }
    }
  });
}

void TfxCustomComboBox::mousePressEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    // The focus moves to the edit for any mouse button, before the left-button check.
    FEdit->setFocus();
    if (event->button() != Qt::LeftButton)
      return;
    const QPoint pos = event->position().toPoint() - QPoint(kEdge, kEdge);
    const int w = width(), h = height();
    // Hit testing is done in client coordinates; 4 is both edges together. For a 145-pixel box
    // with a 16-pixel button, the band spans x 125 to 140.
    const QRect buttonBand(QPoint(w - 4 - FButtonWidth, 0), QPoint(w - 4 - 1, h - 4 - 1));
    const bool onButton = buttonBand.contains(pos);
    if (onButton) {
      FButtonPressed = true;
      repaint();
    }
    // In list-only style a click anywhere opens or closes the list, not just a click on the
    // button.
    if (onButton || FStyle == TfxComboBoxStyle::dcsDropDownList) {
      if (FDroppedDown)
        CloseUp();
      else
        DropDown();
    }
  });
}

void TfxCustomComboBox::mouseMoveEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    // A press that starts on the box keeps the mouse grabbed by the box, so while the button is
    // held the list highlight follows the pointer.
    if (FDroppedDown && FPopup && (event->buttons() & Qt::LeftButton))
      FPopup->DragOver(event->globalPosition().toPoint());
  });
}

void TfxCustomComboBox::mouseReleaseEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    ReleaseButton();
    // Releasing over the list after a drag from the box chooses the row under the pointer, so a
    // single press-drag-release picks an entry.
    if (FDroppedDown && FPopup && event->button() == Qt::LeftButton &&
        FPopup->geometry().contains(event->globalPosition().toPoint()))
      FPopup->DragRelease(event->globalPosition().toPoint());
  });
}

void TfxCustomComboBox::ReleaseButton() {
  if (FButtonPressed) {
    FButtonPressed = false;
    // The repaint is done at once rather than queued, so the button shows as released before
    // anything else happens.
    repaint();
  }
}

void TfxCustomComboBox::EditClicked(bool twice) {
  if (twice) {
    if (OnDblClick)
      OnDblClick(this);
  } else if (OnClick) {
    OnClick(this);
  }
}

void TfxCustomComboBox::EditFocusLost() {
  // The list never takes the focus, so a focus that leaves the text box has left
  // the box: the list closes.
  if (FDroppedDown)
    CloseUp();
  update();
}

QRect TfxCustomComboBox::PlacementRect() const {
  const QRect screen = ScreenRect(this);
  const QPoint p = mapToGlobal(QPoint(0, 0)) - screen.topLeft();
  // The placement is worked out in coordinates relative to the screen, then moved back to global
  // coordinates.
  return PlacePopup(p, height(), QSize(FPopupWidth, FPopupHeight), screen.size())
      .translated(screen.topLeft());
}

void TfxCustomComboBox::DropDown() {
  EnsureItems();
  if (FDroppedDown)
    return;
  // The handler runs before the rows are built, so any entries it adds or changes appear in this
  // list.
  if (OnDropDown)
    OnDropDown(this);
  FEdit->setFocus();
  FPopup = new fxComboBox::TPopupWindow(this);
  FPopup->setFont(ListFont());
  // The recent list is trimmed to FMRUListCount here; a negative count empties it.
  if (FRecent.size() > FMRUListCount)
    FRecent.resize(std::max(0, FMRUListCount));
  for (int r = 0; r < FRecent.size(); ++r)
    FPopup->AddRow(FItems.value(FRecent[r]).Text, FItems.value(FRecent[r]).Tag, FRecent[r], true,
                   r == FRecent.size() - 1);
  for (int i = 0; i < FItems.size(); ++i)
    FPopup->AddRow(FItems[i].Text, FItems[i].Tag, i, false, false);
  FPopupRect = PlacementRect();
  // The size the placement allows is kept, so the next drop starts from it.
  FPopupWidth = FPopupRect.width();
  FPopupHeight = FPopupRect.height();
  FPopup->setGeometry(FPopupRect);
  FPopup->ShowPopup();
  FDroppedDown = true;
  if (FItemIndex >= 0) {
    const int recent = FRecent.indexOf(FItemIndex);
    // The current entry is highlighted in the recent rows when it is there, otherwise in the full
    // list. For example, with recent [3, 1], entry 1 highlights row 1 and entry 5 highlights row 2
    // + 5 = 7.
    FPopup->SetHighlighted(recent >= 0 ? recent : FRecent.size() + FItemIndex);
  }
  update();
}

void TfxCustomComboBox::CloseUp() {
  if (!FDroppedDown)
    return;
  // The flag is cleared first, so a nested CloseUp (from the popup's filter or from OnCloseUp)
  // returns at once.
  FDroppedDown = false;
  if (FPopup) {
    // The popup's size is read back before it goes, so a size the user dragged carries over to the
    // next drop.
    FPopupWidth = FPopup->width();
    FPopupHeight = FPopup->height();
    FPopup->HidePopup();
    // The list may be closing from inside one of its own event handlers.
    FPopup->deleteLater();
    FPopup = nullptr;
  }
  if (OnCloseUp) {
    QString value = FEdit->text();
    // The handler gets the text by reference and may rewrite it; whatever it leaves is written
    // back and recorded as LastText.
    OnCloseUp(this, value);
    FEdit->setText(value);
    FEdit->LastText = value;
  }
  FEdit->setFocus();
  ReleaseButton();
  update();
}

void TfxCustomComboBox::ChooseEntry(int entry) {
  // The selection is set while the list is still open, so SetItemIndex also records the entry in
  // the recent list.
  SetItemIndex(entry);
  CloseUp();
}

bool TfxCustomComboBox::BoxKeyDown(QKeyEvent *event) {
  EnsureItems();
  const int key = event->key();
  // The keypad flag is masked off so keypad arrows behave like the main ones.
  const auto mods = event->modifiers() & ~Qt::KeypadModifier;
  if (((mods & Qt::AltModifier) && (key == Qt::Key_Up || key == Qt::Key_Down)) ||
      (key == Qt::Key_F4 && mods == Qt::NoModifier)) {
    if (FDroppedDown)
      CloseUp();
    else
      DropDown();
    return true;
  }
  if (key == Qt::Key_Escape && FDroppedDown) {
    CloseUp();
    return true;
  }
  if (FDroppedDown && FPopup &&
      (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_PageUp ||
       key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down)) {
    FPopup->KeyDown(key);
    return true;
  }
  // With the list closed, Down and Up step through the entries. Down from no selection gives entry
  // 0; at either end the key falls through and keyPressEvent swallows it.
  if (!FDroppedDown && key == Qt::Key_Down && FItemIndex < FItems.size() - 1) {
    SetItemIndex(FItemIndex + 1);
    return true;
  }
  if (!FDroppedDown && key == Qt::Key_Up && FItemIndex > 0) {
    SetItemIndex(FItemIndex - 1);
    return true;
  }
  return false;
}

int TfxCustomComboBox::FindPrefix(const QString &text) const {
  if (text.isEmpty())
    return -1;
  for (int i = 0; i < FItems.size(); ++i)
    if (FItems[i].Text.startsWith(text, Qt::CaseInsensitive))
      return i;
  return -1;
}

void TfxCustomComboBox::SetSelectionQuietly(int index) {
  // The index and picture change, but the edit is left alone, so the typed text stays.
  FItemIndex = index;
  FCurrentImage = ImageIndex(index);
  update();
}

void TfxCustomComboBox::EditKeyUp(int key) {
  EnsureItems();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !FDroppedDown) {
    // Enter with the list closed drops a completed selection and puts the cursor at the end.
    FEdit->deselect();
    FEdit->end(false);
  }
  const int recentRows = FRecent.size();
  if (FStyle == TfxComboBoxStyle::dcsDropDownList) {
    // The released key stands for its character: letters and digits jump.
    if (key >= 0x20 && key < 0x7f) {
      const int found = FindPrefix(QString(QChar(key)));
      if (found >= 0) {
        if (FDroppedDown && FPopup)
          FPopup->SetHighlighted(recentRows + found);
        else
          SetItemIndex(found);
      }
    }
  } else if (FEdit->text() != FEdit->LastText) {
    if (!FAutoSearch) {
      int found = -1;
      // Without AutoSearch only an exact, case-sensitive match selects an entry; any other text
      // clears the selection but stays in the edit.
      for (int i = 0; i < FItems.size(); ++i)
        if (FItems[i].Text == FEdit->text()) {
          found = i;
          break;
        }
      if (found >= 0)
        SetItemIndex(found);
      else
        SetSelectionQuietly(-1);
    } else {
      QString typed = FEdit->text();
      // LastSelLength > 0 means the last release left a completed tail selected. For example,
      // typing "ap" completes "apple" with "ple" selected; Backspace removes only "ple", so the
      // chop gives "a". The prefix search then completes "apple" again with "pple" selected.
      if (key == Qt::Key_Backspace && FEdit->LastSelLength > 0 && !typed.isEmpty()) {
        // The Backspace removed only the completed tail: the typed letter goes too.
        typed.chop(1);
        SetText(typed);
      }
      int found = -1;
      // After Delete only an exact match selects, so a deleted tail is not completed back at once.
      if (key == Qt::Key_Delete) {
        for (int i = 0; i < FItems.size() && found < 0; ++i)
          if (FItems[i].Text == typed)
            found = i;
      } else {
        found = FindPrefix(typed);
      }
      if (found < 0) {
        SetSelectionQuietly(-1);
      } else if (FDroppedDown && FPopup) {
        FPopup->SetHighlighted(recentRows + found);
      } else {
        // Updates are held off while the text is replaced and the selection set, so the completion
        // appears in a single repaint.
        FEdit->setUpdatesEnabled(false);
        SetItemIndex(found);
        const int length = FEdit->text().size();
        FEdit->setCursorPosition(length);
        // The untyped tail is selected backwards from the end, so the next typed character
        // replaces it. "ap" against "apple" selects the last three characters.
        FEdit->cursorBackward(true, std::max(0, length - static_cast<int>(typed.size())));
        FEdit->setUpdatesEnabled(true);
        FEdit->update();
      }
    }
  }
  // These are the values the next key release compares against.
  FEdit->LastText = FEdit->text();
  FEdit->LastSelLength = FEdit->selectedText().size();
}

// ---------------------------------------------------------------------------
// TPopupWindow

namespace fxComboBox {

namespace {
constexpr int kBar = 18;     // the bar's height
constexpr int kBarBand = 19; // the bar and its separating line
} // namespace

// The popup is a frameless tool window owned by the box's window that never takes the focus, so
// keys keep going to the edit and reach the list through BoxKeyDown and KeyDown.
TPopupWindow::TPopupWindow(TfxCustomComboBox *box)
    : QWidget(box->window(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                 Qt::WindowDoesNotAcceptFocus),
      FBox(box) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  FScrollBar = new QScrollBar(Qt::Vertical, this);
  FScrollBar->setFocusPolicy(Qt::NoFocus);
  FScrollBar->hide();
  // The scroll bar's value is the first row painted.
  ConnectGuarded(FScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
    FTopRow = value;
    update();
  });
}

TPopupWindow::~TPopupWindow() {
  if (FFilterInstalled)
    qApp->removeEventFilter(this);
}

void TPopupWindow::AddRow(const QString &text, int tag, int entry, bool recent, bool lastRecent) {
  const QFontMetrics metrics(font());
  // OnMeasureItem gets the default height by reference and may change it for this row.
  int height =
      PopupRowHeight(metrics.height(), FBox->Images() ? FBox->Images()->Height : 0, lastRecent);
  if (FBox->OnMeasureItem)
    FBox->OnMeasureItem(FBox, entry, recent, lastRecent, height);
  FRows.append({text, tag, entry, recent, lastRecent, height});
  UpdateScrollBar();
}

void TPopupWindow::SetHighlighted(int row) {
  // An out-of-range row means no highlight.
  FHighlighted = row >= 0 && row < FRows.size() ? row : -1;
  if (FHighlighted >= 0)
    EnsureVisible(FHighlighted);
  update();
}

void TPopupWindow::ShowPopup() {
  if (!FFilterInstalled) {
    // The filter watches the whole application, so a press anywhere outside the list can close it.
    qApp->installEventFilter(this);
    FFilterInstalled = true;
  }
  // The corner is set first because the bar, the grip and the list area all depend on it.
  ComputeCorner();
  LayoutFrame();
  show();
}

void TPopupWindow::HidePopup() {
  if (FFilterInstalled) {
    qApp->removeEventFilter(this);
    FFilterInstalled = false;
  }
  if (isVisible())
    hide();
}

bool TPopupWindow::eventFilter(QObject *watched, QEvent *event) {
  return GuardedFilterCall([&] {
    const auto type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        watched->isWidgetType()) {
      const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
      // Any press outside the list closes it and is swallowed, including a press on the box's drop
      // button, which therefore never reaches the box's mousePressEvent.
      if (!geometry().contains(global)) {
        FBox->CloseUp();
        return true; // the press that closed the list goes no further
      }
    } else if (type == QEvent::ApplicationDeactivate) {
      FBox->CloseUp();
    }
    return QWidget::eventFilter(watched, event);
  });
}

QRect TPopupWindow::BarRect() const {
  const QRect inner = rect().adjusted(1, 1, -1, -1);
  // The bar lies inside the one-pixel border, at the top or bottom depending on the corner. For a
  // height of 200 with the bar at the bottom, the inner bottom is 198 and the bar covers rows 181
  // to 198.
  return CornerBarOnTop(FCorner)
             ? QRect(inner.left(), inner.top(), inner.width(), kBar)
             : QRect(inner.left(), inner.bottom() - kBar + 1, inner.width(), kBar);
}

QRect TPopupWindow::ListRect() const {
  QRect inner = rect().adjusted(1, 1, -1, -1);
  // The list loses the bar band of 19 pixels and, when it is shown, the scroll bar's width.
  if (CornerBarOnTop(FCorner))
    inner.setTop(inner.top() + kBarBand);
  else
    inner.setBottom(inner.bottom() - kBarBand);
  if (FScrollBar->isVisible())
    inner.setRight(inner.right() - FScrollBar->width());
  return inner;
}

void TPopupWindow::ComputeCorner() {
  const QRect screen = ScreenRect(FBox);
  const QRect box(FBox->mapToGlobal(QPoint(0, 0)), FBox->size());
  const QRect placement = FBox->PlacementRect();
  // The box and placement rectangles are passed relative to the screen, the same way PlacementRect
  // computes them.
  FCorner = PopupCornerType(box.translated(-screen.topLeft()),
                            placement.translated(-screen.topLeft()), screen.width());
}

void TPopupWindow::LayoutFrame() {
  const QRect bar = BarRect();
  const QStyle *s = style();
  const QSize grip(s->pixelMetric(QStyle::PM_ScrollBarExtent),
                   s->pixelMetric(QStyle::PM_ScrollBarExtent));
  if (FBox->ResizePopup()) {
    FGripRect = PopupGripRect(FCorner, bar, grip);
    // The grip can be grabbed two pixels beyond its drawing, but only within the bar's rows.
    FGripHit = FGripRect.adjusted(-2, -2, 2, 2);
    FGripHit.setTop(std::max(FGripHit.top(), bar.top()));
    FGripHit.setBottom(std::min(FGripHit.bottom(), bar.bottom()));
  } else {
    FGripRect = QRect();
    FGripHit = QRect();
  }
  // The close button's hit area is one pixel larger on each side than the rectangle PopupCloseRect
  // gives.
  FCloseHit = PopupCloseRect(FCorner, bar).adjusted(-1, -1, 1, 1);
  UpdateScrollBar();
}

int TPopupWindow::VisibleRowsFrom(int top) const {
  const int available = ListRect().height();
  int used = 0, count = 0;
  for (int r = top; r < FRows.size(); ++r) {
    used += FRows[r].Height;
    if (used > available)
      break;
    ++count;
  }
  // Only whole rows are counted, with a minimum of one. For example, 16-pixel rows in 50 pixels
  // give 3 rows, because a fourth would need 64.
  return std::max(1, count);
}

void TPopupWindow::UpdateScrollBar() {
  // Unlike ListRect, this height does not subtract the scroll bar, since the bar's visibility is
  // what is being decided here.
  QRect inner = rect().adjusted(1, 1, -1, -1);
  if (CornerBarOnTop(FCorner))
    inner.setTop(inner.top() + kBarBand);
  else
    inner.setBottom(inner.bottom() - kBarBand);
  int total = 0;
  for (const TRow &row : FRows)
    total += row.Height;
  const bool needed = total > inner.height();
  const int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  FScrollBar->setGeometry(inner.right() - width + 1, inner.top(), width, inner.height());
  FScrollBar->setVisible(needed);
  if (needed) {
    // The last position shows the last rows at the bottom.
    int last = FRows.size() - 1, used = 0;
    // The maximum is the first row of the final page. For example, ten 16-pixel rows in 50 pixels
    // fit rows 9, 8 and 7, leaving last = 6, so the maximum is 7.
    while (last >= 0 && used + FRows[last].Height <= inner.height())
      used += FRows[last--].Height;
    const int maximum = std::max(0, last + 1);
    FScrollBar->setRange(0, maximum);
    FScrollBar->setPageStep(VisibleRowsFrom(FTopRow));
  } else {
    FScrollBar->setRange(0, 0);
  }
  // A list that shrank cannot leave the top row past the new maximum.
  FTopRow = std::clamp(FTopRow, 0, FScrollBar->maximum());
}

void TPopupWindow::EnsureVisible(int row) {
  if (row < 0 || row >= FRows.size())
    return;
  if (row < FTopRow)
    FTopRow = row;
  // The top row moves down one row at a time until the target row falls within the rows that fit,
  // which allows for rows of different heights.
  while (row >= FTopRow + VisibleRowsFrom(FTopRow) && FTopRow < row)
    ++FTopRow;
  FTopRow = std::clamp(FTopRow, 0, std::max(FScrollBar->maximum(), 0));
  // FTopRow is already set, so the valueChanged handler is blocked and not run again.
  const QSignalBlocker quiet(FScrollBar);
  FScrollBar->setValue(FTopRow);
}

QRect TPopupWindow::RowRect(int r) const {
  // The result is measured from the list's top, not in widget coordinates; it is empty for rows
  // above the first one shown or starting below the visible area.
  if (r < FTopRow || r >= FRows.size())
    return {};
  int y = 0;
  for (int i = FTopRow; i < r; ++i)
    y += FRows[i].Height;
  if (y >= ListRect().height())
    return {};
  return QRect(0, y, ListRect().width(), FRows[r].Height);
}

int TPopupWindow::RowAt(QPoint pos) const {
  const QRect list = ListRect();
  if (!list.contains(pos))
    return -1;
  int y = list.top();
  for (int r = FTopRow; r < FRows.size(); ++r) {
    if (pos.y() < y + FRows[r].Height)
      return r;
    y += FRows[r].Height;
  }
  // The blank area below the last row returns the row count, which HoverAt uses to clear the
  // highlight.
  return FRows.size();
}

void TPopupWindow::resizeEvent(QResizeEvent *event) {
  GuardedHandlerCall([&] {
    QWidget::resizeEvent(event);
    // During a grip drag the corner is kept, so the bar and grip do not jump sides mid-drag.
    if (!FOverGrip && !FResizing)
      ComputeCorner();
    LayoutFrame();
  });
}

void TPopupWindow::PaintRow(QPainter &target, int r, const QRect &place) {
  const TRow &row = FRows[r];
  const bool selected = r == FHighlighted;
  const int w = place.width(), h = place.height();
  // Each row is drawn into the shared scratch bitmap from ScratchBitmap, which may be larger than
  // the row; only its top-left w by h part is copied out.
  QImage &bitmap = ScratchBitmap().Grow(w, h);
  QPainter p(&bitmap);
  p.setRenderHint(QPainter::Antialiasing, false);
  QFont rowFont = font();
  QColor background = FBox->Color();
  if (row.Recent)
    background = FBox->MRUListColor();
  // Background precedence is highlight, then the recent-row colour, then the box colour.
  if (selected)
    background = palette().color(QPalette::Highlight);
  const QColor textColour =
      selected ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text);
  // The last recent row keeps its bottom three pixels for the double separator line.
  const int hh = row.LastRecent ? h - 3 : h;
  // The bitmap is cleared to the box colour first, so a handler that draws nothing and turns off
  // default drawing leaves a blank row.
  p.fillRect(0, 0, w, h, FBox->Color());
  TfxDrawItem item;
  item.Index = row.Entry;
  item.InRecent = row.Recent;
  item.LastRecent = row.LastRecent;
  item.ImageIndex = ImageIndexOfTag(row.Tag);
  item.TagBit = row.Tag & 1;
  item.Selected = selected;
  item.Text = row.Text;
  item.Canvas = &p;
  item.Rect = QRect(0, 0, w, h);
  item.Background = background;
  item.Font = rowFont;
  p.setFont(rowFont);
  p.setPen(textColour);
  if (FBox->OnDrawItem)
    FBox->OnDrawItem(FBox, item);
  // The handler may change the font, background or text before the default drawing uses them.
  if (item.DefaultDraw) {
    p.setFont(item.Font);
    p.setPen(textColour);
    p.fillRect(0, 0, w, h, FBox->Color());
    p.fillRect(0, 0, w, hh, item.Background);
    const TfxImageList *images = FBox->Images();
    const int iw = images ? images->Width : 0;
    if (images && item.ImageIndex >= 0 && item.ImageIndex < images->Count())
      p.drawImage(1, (hh - images->Height) / 2, images->Images[item.ImageIndex]);
    const QFontMetrics metrics(item.Font);
    // The text is centred in hh. For example, hh 16 with a font height of 13 and an ascent of 10
    // puts the baseline at 1 + 10 = 11.
    p.drawText(iw + 3, (hh - metrics.height()) / 2 + metrics.ascent(), item.Text);
    if (row.LastRecent) {
      p.setPen(Qt::black);
      p.drawLine(0, hh, w, hh);
      p.drawLine(0, hh + 2, w, hh + 2);
    }
  }
  p.end();
  target.drawImage(place.topLeft(), bitmap, QRect(0, 0, w, h));
}

void TPopupWindow::PaintBar(QPainter &p) {
  const QPalette &pal = palette();
  const QRect bar = BarRect();
  p.fillRect(bar, pal.color(QPalette::Button));
  // The line between the bar and the list.
  p.setPen(pal.color(QPalette::WindowText));
  // The separator is drawn on the list side of the bar, inside the 19-pixel band.
  const int lineY = CornerBarOnTop(FCorner) ? bar.bottom() + 1 : bar.top() - 1;
  p.drawLine(bar.left(), lineY, bar.right(), lineY);

  if (FBox->ResizePopup() && FGripRect.isValid()) {
    QImage grip(FGripRect.size(), QImage::Format_ARGB32_Premultiplied);
    grip.fill(pal.color(QPalette::Button));
    {
      QPainter g(&grip);
      QStyleOptionSizeGrip option;
      option.initFrom(this);
      option.rect = grip.rect();
      option.corner = Qt::BottomRightCorner;
      style()->drawControl(QStyle::CE_SizeGrip, &option, &g, this);
    }
    // Its ridges point into the corner it sits in.
    grip = grip.mirrored(CornerGripLeft(FCorner), CornerBarOnTop(FCorner));
    p.drawImage(FGripRect.topLeft(), grip);
  }

  QRect close = FCloseHit.adjusted(1, 1, -1, -1);
  if (FHot || FPressed) {
    QStyleOptionButton edge;
    edge.initFrom(this);
    edge.rect = close;
    // The close button looks sunken only while it is both pressed and under the pointer; moving
    // off it while held shows it raised.
    edge.state =
        QStyle::State_Enabled | (FHot && FPressed ? QStyle::State_Sunken : QStyle::State_Raised);
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &edge, &p, this);
  } else {
    p.setPen(pal.color(QPalette::Button));
    p.drawRect(close.adjusted(0, 0, -1, -1));
  }
  const QRect glyph = close.adjusted(2, 2, -2, -1);
  const QIcon icon = style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this);
  const int side = std::max(1, std::min(glyph.width(), glyph.height()));
  const QPixmap pixmap = icon.pixmap(side, side);
  const QPoint at(glyph.center().x() - side / 2 + (FHot && FPressed ? 1 : 0),
                  glyph.center().y() - side / 2 + (FHot && FPressed ? 1 : 0));
  p.save();
  p.setClipRect(close.adjusted(1, 1, -1, -1));
  p.drawPixmap(at, pixmap);
  p.restore();
}

void TPopupWindow::paintEvent(QPaintEvent *) {
  GuardedHandlerCall([&] {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    PaintBar(p);
    const QRect list = ListRect();
    p.setClipRect(list);
    int y = list.top();
    // The last row shown may run past the bottom of the list; the clip cuts it off.
    for (int r = FTopRow; r < FRows.size() && y < list.bottom() + 1; ++r) {
      PaintRow(p, r, QRect(list.left(), y, list.width(), FRows[r].Height));
      y += FRows[r].Height;
    }
    // Space below the last row is filled with the box colour.
    if (y <= list.bottom())
      p.fillRect(QRect(list.left(), y, list.width(), list.bottom() - y + 1), FBox->Color());
  });
}

void TPopupWindow::HoverAt(QPoint pos) {
  const int row = RowAt(pos);
  // Positions outside the list, over the bar or border, keep the current highlight.
  if (row < 0)
    return;
  if (row >= FRows.size()) {
    SetHighlighted(-1);
    return;
  }
  const QRect r = RowRect(row);
  // PopupRowHoverable decides whether the row, by its position, may take the highlight from
  // hovering.
  if (PopupRowHoverable(FCorner, r.top(), r.top() + r.height(), height()) && row != FHighlighted)
    SetHighlighted(row);
}

void TPopupWindow::mousePressEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
      return;
    if (FGripHit.contains(pos) && FBox->ResizePopup()) {
      FResizing = true;
      FOverGrip = true;
      // The start point and the starting geometry are kept, and each move recomputes the size from
      // them.
      FResizeStart = event->globalPosition().toPoint();
      FResizeGeometry = geometry();
      return;
    }
    // A press anywhere else only marks the button as down; the close button also becomes hot and
    // pressed.
    FButtonDown = true;
    if (FCloseHit.contains(pos)) {
      FHot = true;
      FPressed = true;
      update();
    }
  });
}

void TPopupWindow::mouseMoveEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    const QPoint pos = event->position().toPoint();
    if (FResizing) {
      const QPoint delta = event->globalPosition().toPoint() - FResizeStart;
      QRect g = FResizeGeometry;
      const int minW = FBox->MinPopupWidth(), minH = FBox->MinPopupHeight();
      // Only the edges on the grip's side move, and each is clamped so the size never drops below
      // the minimum. For example, with a right grip and a minimum width of 100, right 799 and left
      // 500, a drag of -250 gives max(549, 599), so the width stops at 100.
      if (CornerGripLeft(FCorner))
        g.setLeft(std::min(g.left() + delta.x(), g.right() + 1 - minW));
      else
        g.setRight(std::max(g.right() + delta.x(), g.left() + minW - 1));
      if (CornerBarOnTop(FCorner))
        g.setTop(std::min(g.top() + delta.y(), g.bottom() + 1 - minH));
      else
        g.setBottom(std::max(g.bottom() + delta.y(), g.top() + minH - 1));
      setGeometry(g);
      return;
    }
    const bool overGrip = FGripHit.contains(pos) && FBox->ResizePopup();
    FOverGrip = overGrip;
    if (overGrip) {
      // A grip at the top-left or bottom-right corner gets the back-slash diagonal cursor; the
      // other two corners get the slash cursor.
      const bool diagonal = CornerGripLeft(FCorner) == CornerBarOnTop(FCorner);
      setCursor(diagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else {
      unsetCursor();
    }
    const bool hot = FCloseHit.contains(pos);
    if (hot != FHot) {
      FHot = hot;
      update();
    }
    // Hover highlighting happens only while the left button is up; with it held, DragOver and the
    // release handle the selection.
    if (!(event->buttons() & Qt::LeftButton))
      HoverAt(pos);
  });
}

void TPopupWindow::mouseReleaseEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    // The box's drop button is released on any mouse release here, since the press that opened the
    // list may have started on it.
    FBox->ReleaseButton();
    if (FResizing) {
      FResizing = false;
      FOverGrip = false;
      return;
    }
    if (event->button() != Qt::LeftButton)
      return;
    FButtonDown = false;
    const QPoint pos = event->position().toPoint();
    if (FPressed) {
      FPressed = false;
      // The list closes only when the release is over the close button; otherwise the button just
      // springs back.
      if (FCloseHit.contains(pos))
        FBox->CloseUp();
      else
        update();
      return;
    }
    const int row = RowAt(pos);
    // Releases over the bar or the blank area below the rows choose nothing.
    if (row >= 0 && row < FRows.size())
      Choose(row);
  });
}

void TPopupWindow::leaveEvent(QEvent *event) {
  QWidget::leaveEvent(event);
  if (FHot) {
    FHot = false;
    update();
  }
}

void TPopupWindow::wheelEvent(QWheelEvent *event) {
  // A standard wheel notch of 120 moves three rows, up for a positive delta; the scroll bar clamps
  // the value to its range.
  const int steps = -event->angleDelta().y() / 40;
  FScrollBar->setValue(FScrollBar->value() + steps);
}

void TPopupWindow::Choose(int row) {
  // A recent row and that entry's row in the full list choose the same entry.
  FBox->ChooseEntry(FRows[row].Entry);
}

void TPopupWindow::KeyDown(int key) {
  switch (key) {
  case Qt::Key_Return:
  case Qt::Key_Enter: {
    // With no row highlighted the list closes and nothing changes.
    if (FHighlighted >= 0)
      FBox->SetItemIndex(FRows[FHighlighted].Entry);
    FBox->CloseUp();
    FBox->Edit()->end(false);
    break;
  }
  case Qt::Key_Escape:
    FBox->CloseUp();
    break;
  case Qt::Key_Up:
    // Up and Down from no highlight both go to row 0. With no rows at all, Down gives -1, which
    // clears the highlight.
    SetHighlighted(FHighlighted <= 0 ? 0 : FHighlighted - 1);
    break;
  case Qt::Key_Down:
    SetHighlighted(std::min<int>(FHighlighted + 1, FRows.size() - 1));
    break;
  case Qt::Key_PageUp:
    SetHighlighted(
        std::max(0, (FHighlighted < 0 ? 0 : FHighlighted) - VisibleRowsFrom(FTopRow) + 1));
    break;
  case Qt::Key_PageDown:
    SetHighlighted(
        std::min<int>(FRows.size() - 1, std::max(FHighlighted, 0) + VisibleRowsFrom(FTopRow) - 1));
    break;
  default:
    break;
  }
}

void TPopupWindow::DragOver(QPoint global) {
  const QPoint pos = mapFromGlobal(global);
  const int row = RowAt(pos);
  if (row >= 0 && row < FRows.size())
    SetHighlighted(row);
}

void TPopupWindow::DragRelease(QPoint global) {
  const int row = RowAt(mapFromGlobal(global));
  if (row >= 0 && row < FRows.size())
    Choose(row);
}

} // namespace fxComboBox

// ---------------------------------------------------------------------------
// TfxFontNameComboBox

namespace {

struct TSymbolSample {
  const char *Name;
  const char *Sample;
};

// Pairs a font face with the sample string drawn in that face after its name in the list.
constexpr TSymbolSample kSymbolFontSamples[] = {
    {"Bookshelf Symbol 1", "eryazxc12345465665"},
    {"Bookshelf Symbol 2", "dgad,yazxc12345465665"},
    {"Bookshelf Symbol 3", "a[]b"},
    {"CommonBullets", "12345790-=][ieadfghjk;/b"},
    {"Marlett", "12344567rylgavn"},
    {"Monotype Sorts", "136790-readf,mvc"},
    {"MS Outlook", "MNBCADGJIE"},
    {"Symbol", "Symbol"},
    {"Webdings", "ERIPKJHGFDSACBM"},
    {"Wingdings", "1267890-][a/IO:JC"},
};

TfxFontNameComboBox::TFontEnumerator &FontEnumerator() {
  // The replacement enumerator lives in a function-local static and stays empty until
  // SetFontEnumerator is called; while it is empty, the font database is read.
  static TfxFontNameComboBox::TFontEnumerator enumerator;
  return enumerator;
}

} // namespace

void TfxFontNameComboBox::SetFontEnumerator(TFontEnumerator enumerator) {
  FontEnumerator() = std::move(enumerator);
}

QVector<TfxFontNameComboBox::TFontReport> TfxFontNameComboBox::InstalledFonts() {
  if (FontEnumerator())
    return FontEnumerator()();
  QVector<TFontReport> fonts;
  for (const QString &family : QFontDatabase::families()) {
    // Private system families are left out of the list.
    if (QFontDatabase::isPrivateFamily(family))
      continue;
    // Outline faces count as TrueType; bitmap faces as raster. There are no
    // device fonts on the screen here.
    fonts.append({family, QFontDatabase::isSmoothlyScalable(family) ? 4 : 1});
  }
  return fonts;
}

QString TfxFontNameComboBox::SymbolFontSample(const QString &name) {
  for (const TSymbolSample &sample : kSymbolFontSamples)
    if (QString::compare(name, QLatin1String(sample.Name), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(sample.Sample);
  return {};
}

TfxFontNameComboBox::TfxFontNameComboBox(QWidget *parent) : TfxCustomComboBox(parent) {
  // SetUpFontBox later turns AutoSearch off again for the boxes it sets up.
  SetAutoSearch(true);
  SetImages(&FontTypeImages());
  SetShowImage(true);
  // The list is made when it is first needed: the program makes its font boxes
  // at start, and a font name set before then is looked up in the list then.
  SetItemsPending();
  // The constructor installs its own OnDrawItem handler, replacing any earlier one.
  OnDrawItem = [this](TfxCustomComboBox *, TfxDrawItem &item) { DrawRow(item); };
}

void TfxFontNameComboBox::SetFontTypes(unsigned char types) {
  // Setting the same types again does not refill the list.
  if (types == FFontTypes)
    return;
  FFontTypes = types;
  RefreshFontList();
}

void TfxFontNameComboBox::RefreshFontList() {
  // While the list is still pending, nothing is filled; the pending fill uses the new types.
  if (!ItemsPending())
    FillFontList();
}

void TfxFontNameComboBox::FillPendingItems() {
  // The name set while the list was pending selects its entry as SetFontName
  // would have; a name the list lacks stays as it was written.
  const QString name = Text();
  FillFontList();
  if (const int found = IndexOfFontName(name); found >= 0)
    SetItemIndex(found);
}

int TfxFontNameComboBox::IndexOfFontName(const QString &name) const {
  // Names are case-folded and compared locale-aware; the first equal entry wins.
  const QString folded = name.toCaseFolded();
  for (int i = 0; i < ItemCount(); ++i)
    if (QString::localeAwareCompare(ItemText(i).toCaseFolded(), folded) == 0)
      return i;
  return -1;
}

void TfxFontNameComboBox::FillFontList() {
  // Notifications are detached, so each clear and add skips ItemsChanged; the single attach at the
  // end resyncs the edit.
  DetachItemsNotification();
  QVector<TFontReport> fonts = InstalledFonts();
  for (TFontReport &font : fonts)
    font.Name = font.Name.left(31); // a face name holds 31 characters and its end
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // The stable sort keeps the enumerator's order for names that compare equal.
  std::stable_sort(fonts.begin(), fonts.end(),
                   [&collator](const TFontReport &a, const TFontReport &b) {
                     return collator.compare(a.Name, b.Name) < 0;
                   });
  ClearItems();
  for (const TFontReport &font : fonts) {
    // Raster and device fonts take picture 1, TrueType fonts picture 0; other type codes, or types
    // not in FFontTypes, are left out.
    if (font.Type == 1 && (FFontTypes & ftRaster))
      AddItem(font.Name, 1);
    else if (font.Type == 2 && (FFontTypes & ftDevice))
      AddItem(font.Name, 1);
    else if (font.Type == 4 && (FFontTypes & ftTrueType))
      AddItem(font.Name, 0);
  }
  AttachItemsNotification();
}

void TfxFontNameComboBox::SetFontName(const QString &name) {
  if (ItemsPending()) {
    // Nothing is selected before the list is made: the name waits in the text.
    Edit()->setText(name);
    Edit()->LastText = name;
    return;
  }
  if (const int found = IndexOfFontName(name); found >= 0) {
    SetItemIndex(found);
    return;
  }
  SetItemIndex(-1);
  Edit()->setText(name);
  Edit()->LastText = name;
}

void TfxFontNameComboBox::DrawRow(TfxDrawItem &item) {
  // With preview off, rows are drawn by default in the list font.
  if (!FPreviewFont)
    return;
  const QString sample = SymbolFontSample(item.Text);
  if (sample.isEmpty()) {
    // For an ordinary font only the family changes, so the default drawing shows its name in its
    // own face.
    item.Font.setFamily(item.Text);
    return;
  }
  QPainter &p = *item.Canvas;
  const QRect r = item.Rect;
  QRect filled = r;
  if (item.LastRecent)
    filled.setBottom(filled.bottom() - 3);
  p.fillRect(filled, item.Background);
  int w = 0, h = 0;
  if (const TfxImageList *images = Images()) {
    w = images->Width;
    h = images->Height;
    if (item.ImageIndex >= 0 && item.ImageIndex < images->Count())
      p.drawImage(1, (r.height() - h - 2) / 2, images->Images[item.ImageIndex]);
  }
  const QFontMetrics listMetrics(item.Font);
  const int bottom = r.top() + r.height();
  p.setFont(item.Font);
  // A sample font's name is drawn in the list font, centred in the row less two pixels; the sample
  // follows 7 pixels after the name ends in the font itself.
  p.drawText(r.left() + w + 3,
             (r.top() + bottom - listMetrics.height() - 2) / 2 + listMetrics.ascent(), item.Text);
  QFont symbol = item.Font;
  symbol.setFamily(item.Text);
  const QFontMetrics symbolMetrics(symbol);
  p.setFont(symbol);
  p.drawText(r.left() + w + 10 + listMetrics.horizontalAdvance(item.Text),
             (r.top() + bottom - symbolMetrics.height() - 2) / 2 + symbolMetrics.ascent(), sample);
  if (item.LastRecent) {
    p.setPen(Qt::black);
    // These separator lines fall inside the three pixels PaintRow reserves for the last recent
    // row.
    p.drawLine(r.left(), bottom - 1, r.right(), bottom - 1);
    p.drawLine(r.left(), bottom - 3, r.right(), bottom - 3);
  }
  item.DefaultDraw = false;
}

namespace {

QFont PixelFont(const char *family, int pixels) {
  QFont font(QString::fromLatin1(family));
  // The sizes are given in pixels rather than points.
  font.setPixelSize(pixels);
  return font;
}

void SetUpFontBox(TfxFontNameComboBox *box, TfxComboBoxStyle style, bool showImage, int recent,
                  QSize popup, QSize minimum, bool resizePopup, QFont font, QFont listFont) {
  box->SetMRUListColor(box->palette().color(QPalette::Base));
  box->SetMaxLength(0);
  box->SetAutoSearch(false);
  box->SetPreviewFont(true);
  box->setCursor(Qt::PointingHandCursor);
  box->SetStyle(style);
  box->SetShowImage(showImage);
  box->SetMRUListCount(recent);
  // The minimums are set before the popup size, because SetPopupWidth and SetPopupHeight refuse
  // values below the minimum.
  box->SetMinPopupWidth(minimum.width());
  box->SetMinPopupHeight(minimum.height());
  box->SetPopupWidth(popup.width());
  box->SetPopupHeight(popup.height());
  box->SetResizePopup(resizePopup);
  box->setFont(font);
  box->SetPopupWindowFont(listFont);
  // Done after setFont, so the box's height snaps to the new font's height.
  box->SetResizeHeight(false);
}

} // namespace

// The report box is editable, with type pictures, three recent rows and a list of fixed size.
void SetUpReportFontBox(TfxFontNameComboBox *box) {
  SetUpFontBox(box, TfxComboBoxStyle::dcsDropDown, true, 3, {285, 334}, {100, 100}, false,
               PixelFont("ZE Vaziv Over 8", 16), PixelFont("MS Sans Serif", 19));
}

// The calendar box is list-only, with no pictures and a single recent row.
void SetUpCalendarFontBox(TfxFontNameComboBox *box) {
  SetUpFontBox(box, TfxComboBoxStyle::dcsDropDownList, false, 1, {250, 190}, {100, 150}, false,
               PixelFont("ZE Vaziv Over 8", 11), PixelFont("MS Sans Serif", 19));
}

// The desk clock box is editable, with three recent rows and a list the user can resize.
void SetUpDeskClockFontBox(TfxFontNameComboBox *box) {
  SetUpFontBox(box, TfxComboBoxStyle::dcsDropDown, true, 3, {300, 255}, {100, 100}, true,
               PixelFont("ZE Vaziv Over 8", 11), PixelFont("ZE Vaziv Over 8", 20));
}
