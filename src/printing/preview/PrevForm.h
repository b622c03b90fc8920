#pragma once

// The print preview window: the recorded pages at a chosen zoom, with a one-inch
// grid, page navigation, zoom and hand tools, and printing.

#include "printing/preview/PreviewZoom.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class TPreviewPrinter;
class TPreviewForm;

// A page view: paints the page the window gives it and hands the mouse on.
class TPreviewPaintBox : public QWidget {
public:
  TPreviewPaintBox(TPreviewForm *form, QWidget *parent);

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

private:
  TPreviewForm *Form;
};

class TPreviewForm : public QDialog {
  Q_OBJECT

public:
  explicit TPreviewForm(TPreviewPrinter &printer, QWidget *parent = nullptr);
  ~TPreviewForm() override;

  // What the main window does when the preview opens: switch off its "Always On
  // Top" setting through its own check box.
  static void SetMainWindowOnTopOff(std::function<void()> off);

  // Opening by the printer: grid and zoom from its properties, then one layout step.
  void ApplyPrinterOptions();

  QComboBox *ZoomBox = nullptr;
  QPushButton *PrevPageBut = nullptr, *NextPageBut = nullptr;
  QToolButton *GridBut = nullptr, *FitPageBut = nullptr, *FitWidthBut = nullptr;
  QToolButton *spdNewZoom = nullptr, *ZoomCursorBut = nullptr, *HandCursorBut = nullptr;
  QPushButton *PrintBut = nullptr, *CloseBut = nullptr;
  QToolButton *FirstPageSpeed = nullptr, *PrevPageSpeed = nullptr, *NextPageSpeed = nullptr,
              *LastPageSpeed = nullptr, *PageNumSpeed = nullptr;
  QLabel *CurPageLabel = nullptr, *ZoomLabel = nullptr, *HintLabel = nullptr;
  QScrollArea *ScrollBox1 = nullptr;
  QWidget *ContainPanel = nullptr;
  QFrame *PagePanel = nullptr, *PagePanel2 = nullptr;
  TPreviewPaintBox *PB1 = nullptr, *PB2 = nullptr;
  QToolButton *OnePageBut = nullptr, *TwoPageBut = nullptr;

  int CurrentPage() const { return Current; }
  double ZoomFactor() const { return LastZoom; }
  bool TwoPageMode() const { return TwoPages; }

  void ScrollBox1Resize();
  void ZoomBoxChange();
  void FitPageButClick();
  void FitWidthButClick();
  void GridButClick();
  void GoToPage(int page);
  void FirstPageSpeedClick();
  void PrevPageButClick();
  void NextPageButClick();
  void LastPageSpeedClick();
  void UpdateNavigation();
  void PageNumSpeedClick();
  void ZoomCursorButClick();
  void HandCursorButClick();
  void PrintButClick();
  // The click zoom at a point of the first page view (left: in, right: out).
  void ClickZoom(QPoint at, bool zoomIn);

  // The mouse tools on the first page view.
  void PB1MouseDown(Qt::MouseButton button, QPoint at);
  void PB1MouseMove(QPoint at);
  void PB1MouseUp(Qt::MouseButton button, QPoint at);
  void PaintPage(TPreviewPaintBox *box, QPainter &painter);

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void EndRubberBand(QPoint at);
  TPreviewPrinter &Printer;
  int Current = 0;
  double LastZoom = 1.0;
  double Aspect = 1.0;
  bool TwoPages = false;
  bool Panning = false;
  QPoint PanStart;
  bool Dragging = false;
  QPoint DragStart, DragCorner;
  class QRubberBand *Band = nullptr;
  QCursor *ZoomCursor = nullptr;
};

// Installs the real preview window as the printer's preview (the start-up does).
void InstallPreviewWindow();
