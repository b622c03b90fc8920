#pragma once

// The program's own drop-down box: a framed control with a text box, the
// selected entry's picture and a drop button, whose pop-up list repeats the most
// recently chosen entries on top in a colour of their own; and the font name box
// built on it. The pop-up list is a top-level window that never takes the focus:
// the box keeps it in its text box and forwards the navigation keys.

#include "ui/components/fxRes.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <functional>

class QScrollBar;
class TfxCustomComboBox;

enum class TfxComboBoxStyle : unsigned char { dcsDropDown, dcsDropDownList };

// What the row-drawing hook of the pop-up list receives; it may change the
// colour, text, image index and font, and clear DefaultDraw to draw the row itself.
struct TfxDrawItem {
  int Index = -1;          // the entry
  bool InRecent = false;   // in the recently-used part
  bool LastRecent = false; // its last row
  int ImageIndex = -1;
  int TagBit = 0;
  bool Selected = false;
  QString Text;
  class QPainter *Canvas = nullptr;
  QRect Rect; // origin 0, 0
  QColor Background;
  QFont Font;
  bool DefaultDraw = true;
};

// The borderless text box inside the box; it passes its keys, clicks and text
// changes to the box.
class TValueEdit : public QLineEdit {
public:
  explicit TValueEdit(TfxCustomComboBox *box);
  QString LastText;      // the text at the last key release or set by the program
  int LastSelLength = 0; // the selection length at the last key release

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  TfxCustomComboBox *FBox;
};

namespace fxComboBox {

// The list that drops down from a box: recently-used rows, then all entries, with
// an 18-pixel bar on the side away from the box carrying a close button and, when
// the box allows it, a size grip.
class TPopupWindow : public QWidget {
public:
  explicit TPopupWindow(TfxCustomComboBox *box);
  ~TPopupWindow() override;

  struct TRow {
    QString Text;
    int Tag = 0;
    int Entry = -1;
    bool Recent = false;
    bool LastRecent = false;
    int Height = 0;
  };

  void AddRow(const QString &text, int tag, int entry, bool recent, bool lastRecent);
  int RowCount() const { return FRows.size(); }
  const TRow &Row(int r) const { return FRows[r]; }
  int Highlighted() const { return FHighlighted; }
  void SetHighlighted(int row); // -1 or past the end removes the highlight
  int Corner() const { return FCorner; }
  int TopRow() const { return FTopRow; }

  // Shows the list at its geometry without taking the activation; Hide reverses it.
  void ShowPopup();
  void HidePopup();
  // The keys the box forwards while dropped down.
  void KeyDown(int key);
  // A drag that started on the box: hover and release at a screen point.
  void DragOver(QPoint global);
  void DragRelease(QPoint global);

  // Window-coordinate areas, for painting and hit tests.
  QRect BarRect() const;
  QRect ListRect() const;
  QRect GripHitRect() const { return FGripHit; }
  QRect CloseHitRect() const { return FCloseHit; }
  // The row under a point of the window, RowCount() below the rows, -1 outside.
  int RowAt(QPoint pos) const;
  // A row's rectangle in list coordinates (top of the list area is 0); empty when
  // not shown.
  QRect RowRect(int r) const;
  bool Hot() const { return FHot; }
  bool Pressed() const { return FPressed; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

private:
  void ComputeCorner();
  void LayoutFrame();
  void UpdateScrollBar();
  void EnsureVisible(int row);
  void HoverAt(QPoint pos);
  void PaintRow(class QPainter &target, int r, const QRect &place);
  void PaintBar(class QPainter &p);
  int VisibleRowsFrom(int top) const;
  void Choose(int row);

  TfxCustomComboBox *FBox;
  QVector<TRow> FRows;
  int FHighlighted = -1;
  int FTopRow = 0;
  int FCorner = 2;
  QRect FGripHit, FCloseHit, FGripRect;
  bool FHot = false, FPressed = false, FButtonDown = false, FOverGrip = false;
  bool FResizing = false;
  QPoint FResizeStart;
  QRect FResizeGeometry;
  bool FFilterInstalled = false;
  QScrollBar *FScrollBar = nullptr;
};

} // namespace fxComboBox

class TfxCustomComboBox : public QWidget {
public:
  explicit TfxCustomComboBox(QWidget *parent = nullptr);
  ~TfxCustomComboBox() override;

  // Entries: a text with a tag each (image index i stored as (i + 1) x 2).
  int ItemCount() const {
    EnsureItems();
    return FItems.size();
  }
  QString ItemText(int i) const {
    EnsureItems();
    return FItems.value(i).Text;
  }
  int ItemTag(int i) const {
    EnsureItems();
    return FItems.value(i).Tag;
  }
  void AddItem(const QString &text, int imageIndex = -1);
  void ClearItems();
  int ImageIndex(int i) const; // -1 outside the list or without an image
  void SetImageIndex(int i, int image);
  // Detaches the items-changed rule while the owner refills the list; Attach runs
  // it once.
  void DetachItemsNotification() { FItemsDetached = true; }
  void AttachItemsNotification();

  int ItemIndex() const {
    EnsureItems();
    return FItemIndex;
  }
  void SetItemIndex(int index);
  QString Text() const;
  void SetText(const QString &text);
  QVector<int> RecentEntries() const {
    EnsureItems();
    return FRecent;
  }

  int MRUListCount() const { return FMRUListCount; }
  void SetMRUListCount(int value) { FMRUListCount = value; }
  QColor MRUListColor() const { return FMRUListColor; }
  void SetMRUListColor(const QColor &value) { FMRUListColor = value; }
  int PopupWidth() const { return FPopupWidth; }
  void SetPopupWidth(int value);
  int PopupHeight() const { return FPopupHeight; }
  void SetPopupHeight(int value);
  int MinPopupWidth() const { return FMinPopupWidth; }
  void SetMinPopupWidth(int value);
  int MinPopupHeight() const { return FMinPopupHeight; }
  void SetMinPopupHeight(int value);
  bool ResizePopup() const { return FResizePopup; }
  void SetResizePopup(bool value) { FResizePopup = value; }
  bool ResizeHeight() const { return FResizeHeight; }
  void SetResizeHeight(bool value);
  QFont PopupWindowFont() const { return FPopupWindowFont; }
  void SetPopupWindowFont(const QFont &value);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int value);
  TfxComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TfxComboBoxStyle value);
  bool AutoSearch() const { return FAutoSearch; }
  void SetAutoSearch(bool value) { FAutoSearch = value; }
  bool ShowImage() const { return FShowImage; }
  void SetShowImage(bool value);
  const TfxImageList *Images() const { return FImages; }
  void SetImages(const TfxImageList *images);
  QColor Color() const { return FColor; }
  void SetColor(const QColor &value);
  int CurrentImage() const {
    EnsureItems();
    return FCurrentImage;
  }

  bool DroppedDown() const { return FDroppedDown; }
  void DropDown();
  void CloseUp();
  fxComboBox::TPopupWindow *Popup() const { return FPopup; }
  TValueEdit *Edit() const { return FEdit; }
  int ButtonWidth() const { return FButtonWidth; }
  bool ButtonPressed() const { return FButtonPressed; }
  // The text area and the picture's rectangle in client coordinates (inside the
  // two-pixel sunken edge).
  QRect TextArea() const { return FTextArea; }
  QRect ImageRect() const { return FImageRect; }
  // The screen rectangle of the last placement of the list.
  QRect PopupRect() const { return FPopupRect; }
  // The height that the font gives.
  int HeightFromFont() const;
  // The font the pop-up list uses.
  QFont ListFont() const;

  std::function<void(TfxCustomComboBox *)> OnDropDown;
  std::function<void(TfxCustomComboBox *, QString &)> OnCloseUp;
  std::function<void(TfxCustomComboBox *)> OnChange;
  std::function<void(TfxCustomComboBox *, int, bool, bool, int &)> OnMeasureItem;
  std::function<void(TfxCustomComboBox *, TfxDrawItem &)> OnDrawItem;
  std::function<void(TfxCustomComboBox *)> OnClick;
  std::function<void(TfxCustomComboBox *)> OnDblClick;

  // The text box's and the pop-up's calls into the box.
  bool BoxKeyDown(QKeyEvent *event);
  void EditKeyUp(int key);
  void EditClicked(bool twice);
  void EditFocusLost();
  void ReleaseButton();
  // A row chosen in the open list.
  void ChooseEntry(int entry);
  // Places a new list for the box's current position (screen coordinates).
  QRect PlacementRect() const;

protected:
  // A box whose entries are costly to make marks them pending and makes them in
  // FillPendingItems, which runs once, before the entries are first read, changed
  // or shown.
  void SetItemsPending() { FItemsPending = true; }
  bool ItemsPending() const { return FItemsPending; }
  virtual void FillPendingItems() {}
  void showEvent(QShowEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;

private:
  struct TItem {
    QString Text;
    int Tag = 0;
  };
  void ItemsChanged();
  void EnsureItems() const;
  void LayoutBox();
  bool HasFocusInside() const;
  int FindPrefix(const QString &text) const; // case-insensitive, first; -1
  void SetSelectionQuietly(int index);

  TValueEdit *FEdit;
  QPointer<fxComboBox::TPopupWindow> FPopup;
  int FButtonWidth;
  bool FButtonPressed = false;
  int FPopupHeight = 150;
  int FPopupWidth = 145;
  bool FResizePopup = true;
  QVector<TItem> FItems;
  bool FItemsDetached = false;
  bool FDroppedDown = false;
  const TfxImageList *FImages = nullptr;
  int FItemIndex = -1;
  int FMRUListCount = 0;
  QColor FMRUListColor;
  QVector<int> FRecent;
  QRect FImageRect;
  bool FResizeHeight = false;
  int FMinPopupWidth = 100;
  int FMinPopupHeight = 100;
  bool FShowImage = true;
  int FMaxLength = 0;
  TfxComboBoxStyle FStyle = TfxComboBoxStyle::dcsDropDown;
  QRect FTextArea;
  bool FAutoSearch = false;
  int FCurrentImage = -1;
  QFont FPopupWindowFont;
  bool FParentFont = true;
  QRect FPopupRect;
  QColor FColor;
  bool FLaidOut = false;
  bool FItemsPending = false;
};

// The font chooser: the installed font families, each marked TrueType (image 0)
// or raster (image 1), sorted case-insensitively in the user's locale; FontName is
// the value the rest of the program reads and writes.
class TfxFontNameComboBox : public TfxCustomComboBox {
public:
  enum TfxFontType : unsigned char { ftDevice = 1, ftRaster = 2, ftTrueType = 4 };
  // A face reported by the font enumeration: its name and the platform's type
  // (1 raster, 2 device, 4 TrueType; other values are never listed).
  struct TFontReport {
    QString Name;
    int Type = 0;
  };
  using TFontEnumerator = std::function<QVector<TFontReport>()>;
  // Tests put their own font list in place (an empty function: the installed fonts).
  static void SetFontEnumerator(TFontEnumerator enumerator);
  static QVector<TFontReport> InstalledFonts();

  explicit TfxFontNameComboBox(QWidget *parent = nullptr);

  unsigned char FontTypes() const { return FFontTypes; }
  void SetFontTypes(unsigned char types);
  bool PreviewFont() const { return FPreviewFont; }
  void SetPreviewFont(bool value) { FPreviewFont = value; }
  QString FontName() const { return Text(); }
  void SetFontName(const QString &name);
  // Makes the list again from the installed fonts; the entry at the selected
  // position stays selected. Before the list is first needed there is nothing to
  // make again: it is made from the fonts of that moment.
  void RefreshFontList();

  // The sample of a symbol font, empty for other fonts (compared without case).
  static QString SymbolFontSample(const QString &name);

protected:
  void FillPendingItems() override;

private:
  void FillFontList();
  // The first entry of the name, compared without case in the user's locale; -1.
  int IndexOfFontName(const QString &name) const;
  void DrawRow(TfxDrawItem &item);
  unsigned char FFontTypes = ftDevice | ftRaster | ftTrueType;
  bool FPreviewFont = false;
};

// The settings of the program's three font boxes (report font, calendar font,
// desk clock font); the callers place them and wire their OnChange.
void SetUpReportFontBox(TfxFontNameComboBox *box);
void SetUpCalendarFontBox(TfxFontNameComboBox *box);
void SetUpDeskClockFontBox(TfxFontNameComboBox *box);
