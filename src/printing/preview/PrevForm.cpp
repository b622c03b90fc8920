/*
 * A modal print-preview dialog that shows the preview printer's recorded pages, one or two side by
 * side, inside a scroll area. Two paint boxes hand their painting to PaintPage, and the first box
 * also hands its mouse input to the zoom, box-zoom and hand tools. ScrollBox1Resize is where the
 * layout happens: it passes the zoom row, LastZoom and the viewport size to LayoutPreview and
 * places the panels, and every zoom, resize and option change ends there. Current, LastZoom and
 * TwoPages are the shared state that handlers change before asking for a relayout or repaint.
 * InstallPreviewWindow registers the opener that builds and runs the dialog.
 */
#include "printing/preview/PrevForm.h"

#include "app/GuardedSlot.h"
#include "printing/preview/Gopage.h"
#include "printing/preview/PageReplay.h"
#include "printing/preview/PrevPrinter.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>

#include <cmath>

TPreviewPaintBox::TPreviewPaintBox(TPreviewForm *form, QWidget *parent)
    : QWidget(parent), Form(form) {
  // Mouse tracking delivers moves with no button held; PB1MouseMove acts on them only while
  // dragging a band or panning.
  setMouseTracking(true);
  setToolTip(QStringLiteral("Page View.  With Zoom Tool, left or right click to zoom in/out."));
}

void TPreviewPaintBox::paintEvent(QPaintEvent *) {
  GuardedHandlerCall([&] {
    QPainter painter(this);
    Form->PaintPage(this, painter);
  });
}

void TPreviewPaintBox::mousePressEvent(QMouseEvent *e) {
  GuardedHandlerCall([&] {
    // Only the first page's box takes mouse input; presses on the second page's box do nothing.
    if (this == Form->PB1)
      Form->PB1MouseDown(e->button(), e->position().toPoint());
  });
}

void TPreviewPaintBox::mouseMoveEvent(QMouseEvent *e) {
  GuardedHandlerCall([&] {
    if (this == Form->PB1)
      Form->PB1MouseMove(e->position().toPoint());
  });
}

void TPreviewPaintBox::mouseReleaseEvent(QMouseEvent *e) {
  GuardedHandlerCall([&] {
    if (this == Form->PB1)
      Form->PB1MouseUp(e->button(), e->position().toPoint());
  });
}

namespace {

// Set through SetMainWindowOnTopOff and called each time a preview is shown; while it is empty
// there is nothing to call.
std::function<void()> gOnTopOff;

// The zoom tool's cursor: a magnifying glass with its hot spot in the lens.
QCursor MakeZoomCursor() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // White strokes drawn wider beneath the black ones give the glass a light outline around its
  // dark lines.
  p.setPen(QPen(Qt::white, 4));
  p.drawEllipse(QRectF(3, 3, 16, 16));
  p.drawLine(QPointF(17, 17), QPointF(28, 28));
  p.setPen(QPen(Qt::black, 2));
  p.drawEllipse(QRectF(3, 3, 16, 16));
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(QPointF(17, 17), QPointF(28, 28));
  p.setPen(QPen(Qt::black, 1.5));
  // A plus sign centred in the lens, which spans 3 to 19 on each axis, so the hot spot at (11, 11)
  // is the lens's centre.
  p.drawLine(QPointF(7, 11), QPointF(15, 11));
  p.drawLine(QPointF(11, 7), QPointF(11, 15));
  p.end();
  pixmap.setDevicePixelRatio(1);
  return QCursor(pixmap, 11, 11);
}

QToolButton *ToolButton(QWidget *parent, const char *name, const QString &text,
                        const QString &hint) {
  auto *button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setToolTip(hint);
  return button;
}

QPushButton *PushButton(QWidget *parent, const char *name, const QString &text,
                        const QString &hint) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  // Otherwise a push button in a QDialog can become the default button and be clicked by Enter.
  button->setAutoDefault(false);
  return button;
}

} // namespace

void TPreviewForm::SetMainWindowOnTopOff(std::function<void()> off) {
  gOnTopOff = std::move(off);
}

TPreviewForm::TPreviewForm(TPreviewPrinter &printer, QWidget *parent)
    : QDialog(parent), Printer(printer) {
  setObjectName(QStringLiteral("PreviewForm"));
  setWindowTitle(QStringLiteral("Print Preview"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  // The opener in InstallPreviewWindow creates the form on the stack, so closing it must not
  // delete it.
  setAttribute(Qt::WA_DeleteOnClose, false);

  auto *top = new QHBoxLayout;
  top->setContentsMargins(4, 4, 4, 4);
  ZoomBox = new QComboBox(this);
  ZoomBox->setObjectName(QStringLiteral("ZoomBox"));
  // These rows are addressed through the zr constants in ScrollBox1Resize, ApplyPrinterOptions and
  // LayoutPreview, so the order of the items must keep matching those constants.
  ZoomBox->addItems({QStringLiteral("Fit To Page"), QStringLiteral("Fit To Width"),
                     QStringLiteral("Custom"), QStringLiteral("25%"), QStringLiteral("50%"),
                     QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("125%"),
                     QStringLiteral("150%"), QStringLiteral("200%"), QStringLiteral("300%"),
                     QStringLiteral("400%")});
  ZoomBox->setMaxVisibleItems(12);
  ZoomBox->setMinimumWidth(110);
  PrevPageBut = PushButton(this, "PrevPageBut", QStringLiteral("Pre&v"),
                           QStringLiteral("Move to Previous Page in Document"));
  // Starts disabled because the form opens on the first page; from then on UpdateNavigation sets
  // it.
  PrevPageBut->setEnabled(false);
  NextPageBut = PushButton(this, "NextPageBut", QStringLiteral("&Next"),
                           QStringLiteral("Advance to Next Page in Document"));
  GridBut =
      ToolButton(this, "GridBut", QStringLiteral("Grid"), QStringLiteral("Turns Grid On/Off"));
  GridBut->setCheckable(true);
  FitPageBut =
      ToolButton(this, "FitPageBut", QStringLiteral("Page"), QStringLiteral("Fit to Page"));
  FitPageBut->setCheckable(true);
  FitWidthBut =
      ToolButton(this, "FitWidthBut", QStringLiteral("Width"), QStringLiteral("Fit to Width"));
  FitWidthBut->setCheckable(true);
  const QString zoomHint = QStringLiteral("Selects the Zoom Tool to zoom in or out");
  spdNewZoom = ToolButton(this, "spdNewZoom", QStringLiteral("Zoom Box"), zoomHint);
  ZoomCursorBut = ToolButton(this, "ZoomCursorBut", QStringLiteral("Zoom"), zoomHint);
  HandCursorBut = ToolButton(this, "HandCursorBut", QStringLiteral("Hand"),
                             QStringLiteral("Selects the Hand Tool to pan across the Page"));
  // A QButtonGroup is exclusive by default, so only one tool is checked at a time; PB1MouseDown
  // tests them in the order hand, zoom, box zoom.
  auto *tools = new QButtonGroup(this);
  for (QToolButton *b : {spdNewZoom, ZoomCursorBut, HandCursorBut}) {
    b->setCheckable(true);
    tools->addButton(b);
  }
  ZoomCursorBut->setChecked(true);
  PrintBut = PushButton(this, "PrintBut", QStringLiteral("&Print ..."), QString());
  CloseBut = PushButton(this, "CloseBut", QStringLiteral("&Close"),
                        QStringLiteral("Close the Print Preview window"));
  OnePageBut = ToolButton(this, "OnePageBut", QStringLiteral("&1"), QString());
  TwoPageBut = ToolButton(this, "TwoPageBut", QStringLiteral("&2"), QString());
  auto *pages = new QButtonGroup(this);
  // These never appear on screen, but their checked state follows TwoPages in ApplyPrinterOptions
  // and ScrollBox1Resize.
  for (QToolButton *b : {OnePageBut, TwoPageBut}) {
    b->setCheckable(true);
    b->hide();
    pages->addButton(b);
  }
  OnePageBut->setChecked(true);
  for (QWidget *w : std::initializer_list<QWidget *>{ZoomBox, PrevPageBut, NextPageBut, GridBut,
                                                     FitPageBut, FitWidthBut, spdNewZoom,
                                                     ZoomCursorBut, HandCursorBut, PrintBut})
    top->addWidget(w);
  top->addStretch(1);
  top->addWidget(CloseBut);

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  // Not resizable, because ScrollBox1Resize sizes ContainPanel itself to the computed layout,
  // which may be larger than the viewport.
  ScrollBox1->setWidgetResizable(false);
  ContainPanel = new QWidget;
  ContainPanel->setObjectName(QStringLiteral("ContainPanel"));
  ContainPanel->setAutoFillBackground(true);
  // Grey shows around the pages wherever the container is larger than them.
  QPalette shadow = ContainPanel->palette();
  shadow.setColor(QPalette::Window, QColor(128, 128, 128));
  ContainPanel->setPalette(shadow);
  // Each page is a white framed panel holding a paint box that ScrollBox1Resize sizes to the page
  // and places at the panel's top-left.
  auto makePanel = [&](const char *name, TPreviewPaintBox *&box, const char *boxName) {
    auto *panel = new QFrame(ContainPanel);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Box);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    box = new TPreviewPaintBox(this, panel);
    box->setObjectName(QString::fromLatin1(boxName));
    return panel;
  };
  PagePanel = makePanel("PagePanel", PB1, "PB1");
  PagePanel2 = makePanel("PagePanel2", PB2, "PB2");
  // The second page stays hidden until a layout reports two pages.
  PagePanel2->hide();
  ScrollBox1->setWidget(ContainPanel);
  // The viewport's own resize events reach eventFilter, which lays the pages out again for the new
  // size.
  ScrollBox1->viewport()->installEventFilter(this);

  auto *status = new QFrame(this);
  status->setObjectName(QStringLiteral("StatusBar"));
  status->setFrameShape(QFrame::StyledPanel);
  QFont statusFont(QStringLiteral("ZE Vaziv Over 8"));
  statusFont.setPointSize(8);
  status->setFont(statusFont);
  auto *bar = new QHBoxLayout(status);
  bar->setContentsMargins(2, 1, 2, 1);
  FirstPageSpeed = ToolButton(status, "FirstPageSpeed", QStringLiteral("|<"),
                              QStringLiteral("Go to First Page in Document"));
  PrevPageSpeed = ToolButton(status, "PrevPageSpeed", QStringLiteral("<"),
                             QStringLiteral("Move to Previous Page in Document"));
  NextPageSpeed = ToolButton(status, "NextPageSpeed", QStringLiteral(">"),
                             QStringLiteral("Advance to Next Page in Document"));
  LastPageSpeed = ToolButton(status, "LastPageSpeed", QStringLiteral(">|"),
                             QStringLiteral("Go to Last Page in Document"));
  PageNumSpeed = ToolButton(status, "PageNumSpeed", QStringLiteral("#"),
                            QStringLiteral("Go to Page by Page Number"));
  CurPageLabel = new QLabel(status);
  CurPageLabel->setObjectName(QStringLiteral("CurPageLabel"));
  CurPageLabel->setToolTip(QStringLiteral("Displays the Current Page of the Document"));
  CurPageLabel->setMinimumWidth(90);
  ZoomLabel = new QLabel(status);
  ZoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
  ZoomLabel->setToolTip(QStringLiteral("Displays the Current Zoom Level (100% = normal)"));
  ZoomLabel->setMinimumWidth(50);
  HintLabel = new QLabel(status);
  HintLabel->setObjectName(QStringLiteral("HintLabel"));
  HintLabel->setToolTip(QStringLiteral("Displays Help for the object beneath the mouse"));
  for (QWidget *w :
       std::initializer_list<QWidget *>{FirstPageSpeed, PrevPageSpeed, NextPageSpeed, LastPageSpeed,
                                        PageNumSpeed, CurPageLabel, ZoomLabel})
    bar->addWidget(w);
  bar->addWidget(HintLabel, 1);

  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addLayout(top);
  column->addWidget(ScrollBox1, 1);
  column->addWidget(status);

  // activated fires only when the user picks a row, so the setCurrentIndex calls made in code do
  // not come back here.
  ConnectGuarded(ZoomBox, &QComboBox::activated, this, [this](int) { ZoomBoxChange(); });
  ConnectGuarded(FitPageBut, &QToolButton::clicked, this, &TPreviewForm::FitPageButClick);
  ConnectGuarded(FitWidthBut, &QToolButton::clicked, this, &TPreviewForm::FitWidthButClick);
  ConnectGuarded(GridBut, &QToolButton::clicked, this, &TPreviewForm::GridButClick);
  ConnectGuarded(FirstPageSpeed, &QToolButton::clicked, this, &TPreviewForm::FirstPageSpeedClick);
  ConnectGuarded(PrevPageBut, &QPushButton::clicked, this, &TPreviewForm::PrevPageButClick);
  ConnectGuarded(PrevPageSpeed, &QToolButton::clicked, this, &TPreviewForm::PrevPageButClick);
  ConnectGuarded(NextPageBut, &QPushButton::clicked, this, &TPreviewForm::NextPageButClick);
  ConnectGuarded(NextPageSpeed, &QToolButton::clicked, this, &TPreviewForm::NextPageButClick);
  ConnectGuarded(LastPageSpeed, &QToolButton::clicked, this, &TPreviewForm::LastPageSpeedClick);
  ConnectGuarded(PageNumSpeed, &QToolButton::clicked, this, &TPreviewForm::PageNumSpeedClick);
  // The box-zoom button only sets the zoom cursor; PB1MouseDown reads which tool is chosen from
  // the checked state on each press.
  ConnectGuarded(spdNewZoom, &QToolButton::clicked, this, &TPreviewForm::ZoomCursorButClick);
  ConnectGuarded(ZoomCursorBut, &QToolButton::clicked, this, &TPreviewForm::ZoomCursorButClick);
  ConnectGuarded(HandCursorBut, &QToolButton::clicked, this, &TPreviewForm::HandCursorButClick);
  ConnectGuarded(PrintBut, &QPushButton::clicked, this, &TPreviewForm::PrintButClick);
  QObject::connect(CloseBut, &QPushButton::clicked, this, &QDialog::close);
  // Keyboard: page keys move between pages, + and - zoom about the middle.
  auto key = [this](QKeySequence seq, auto fn) {
    ConnectGuarded(new QShortcut(seq, this), &QShortcut::activated, this, fn);
  };
  key(QKeySequence(Qt::Key_PageDown), [this] { NextPageButClick(); });
  key(QKeySequence(Qt::Key_PageUp), [this] { PrevPageButClick(); });
  key(QKeySequence(Qt::Key_Home), [this] { FirstPageSpeedClick(); });
  key(QKeySequence(Qt::Key_End), [this] { LastPageSpeedClick(); });
  // Plus and Equal both zoom in, so the key works with or without Shift; all three keys zoom about
  // the middle of the first page's box.
  key(QKeySequence(Qt::Key_Plus),
      [this] { ClickZoom(QPoint(PB1->width() / 2, PB1->height() / 2), true); });
  key(QKeySequence(Qt::Key_Equal),
      [this] { ClickZoom(QPoint(PB1->width() / 2, PB1->height() / 2), true); });
  key(QKeySequence(Qt::Key_Minus),
      [this] { ClickZoom(QPoint(PB1->width() / 2, PB1->height() / 2), false); });

  // FormCreate: fit to page, maximised, the zoom cursor on both views.
  ZoomBox->setCurrentIndex(zrFitToPage);
  setWindowState(windowState() | Qt::WindowMaximized);
  // Gives the size the window takes when it is restored from maximised.
  resize(1000, 760);
  ZoomCursor = new QCursor(MakeZoomCursor());
  PB1->setCursor(*ZoomCursor);
  PB2->setCursor(*ZoomCursor);
  // The band is a child of PB1, so its geometry uses the same coordinates as the points
  // PB1MouseDown and PB1MouseMove receive.
  Band = new QRubberBand(QRubberBand::Rectangle, PB1);

  // Filtering every child lets eventFilter show each widget's tooltip in the status bar when the
  // mouse enters it; widgets created after this line are not covered.
  for (QWidget *child : findChildren<QWidget *>())
    child->installEventFilter(this);
}

TPreviewForm::~TPreviewForm() {
  // The zoom cursor is the one object here created without a Qt parent, so the form deletes it
  // itself.
  delete ZoomCursor;
}

// Called once before exec; puts the stored grid and zoom choices into the controls and then lays
// the pages out.
void TPreviewForm::ApplyPrinterOptions() {
  GridBut->setChecked(Printer.ShowGrid);
  switch (Printer.ZoomOption) {
  case zoFitToPage:
    ZoomBox->setCurrentIndex(zrFitToPage);
    break;
  case zoFitToWidth:
    ZoomBox->setCurrentIndex(zrFitToWidth);
    break;
  case zoTwoPages:
    // Two pages survive ScrollBox1Resize only while the zoom row is fit to page, so that row is
    // set together with them.
    TwoPages = true;
    TwoPageBut->setChecked(true);
    ZoomBox->setCurrentIndex(zrFitToPage);
    break;
  case zoCustom:
    // The stored percentage becomes the "Custom" zoom.
    LastZoom = ClampZoom(Printer.ZoomVal / 100.0);
    ZoomBox->setCurrentIndex(zrCustom);
    break;
  }
  ScrollBox1Resize();
}

void TPreviewForm::showEvent(QShowEvent *event) {
  GuardedHandlerCall([&] {
    QDialog::showEvent(event);
    // Each time the form is shown it starts again at the first page.
    GoToPage(0);
    UpdateNavigation();
    if (gOnTopOff)
      gOnTopOff();
    ScrollBox1Resize();
  });
}

void TPreviewForm::closeEvent(QCloseEvent *event) {
  QDialog::closeEvent(event);
}

bool TPreviewForm::eventFilter(QObject *watched, QEvent *event) {
  return GuardedFilterCall([&] {
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Resize)
      ScrollBox1Resize();
    // A widget without a tooltip clears the hint.
    if (event->type() == QEvent::Enter)
      if (auto *w = qobject_cast<QWidget *>(watched))
        HintLabel->setText(w->toolTip());
    // Returns the base class's answer, so the widgets still receive every event.
    return QDialog::eventFilter(watched, event);
  });
}

void TPreviewForm::ScrollBox1Resize() {
  const QSize client = ScrollBox1->viewport()->size();
  // The viewport's short side over its long side, for example 600 / 800 = 0.75; max(1, ...) keeps
  // a 0 x 0 viewport from dividing by zero.
  Aspect = static_cast<double>(std::min(client.width(), client.height())) /
           std::max(1, std::max(client.width(), client.height()));
  // With no row selected, the layout falls back to fit to page.
  if (ZoomBox->currentIndex() < 0)
    ZoomBox->setCurrentIndex(zrFitToPage);
  const int row = ZoomBox->currentIndex();
  FitPageBut->setChecked(row == zrFitToPage);
  FitWidthBut->setChecked(row == zrFitToWidth);
  // Any zoom other than fit to page drops the two-page view.
  if (row != zrFitToPage) {
    TwoPages = false;
    OnePageBut->setChecked(true);
  }
  const TPreviewLayout layout =
      LayoutPreview(row, LastZoom, client, ScreenPixelsPerInch(), Printer.Metrics(), TwoPages);
  ContainPanel->resize(layout.ContainerWidth, layout.ContainerHeight);
  PagePanel->setGeometry(layout.PageLeft, layout.PageTop, layout.PageWidth, layout.PageHeight);
  PB1->setGeometry(0, 0, layout.PageWidth, layout.PageHeight);
  PagePanel2->setVisible(layout.TwoPages);
  PagePanel2->setGeometry(layout.Page2Left, layout.PageTop, layout.PageWidth, layout.PageHeight);
  PB2->setGeometry(0, 0, layout.PageWidth, layout.PageHeight);
  // LastZoom takes the zoom the layout actually used, so after a fit mode the next click zoom or
  // Custom row starts from what is on screen.
  LastZoom = layout.Zoom;
  ZoomLabel->setText(ZoomLabelText(LastZoom));
  PB1->update();
  PB2->update();
}

void TPreviewForm::ZoomBoxChange() {
  // The second pass reads the viewport size after the first pass has resized the container.
  ScrollBox1Resize();
  ScrollBox1Resize();
}

void TPreviewForm::FitPageButClick() {
  ZoomBox->setCurrentIndex(zrFitToPage);
  ZoomBoxChange();
}

void TPreviewForm::FitWidthButClick() {
  ZoomBox->setCurrentIndex(zrFitToWidth);
  ZoomBoxChange();
}

void TPreviewForm::GridButClick() {
  PB1->update();
  PB2->update();
}

void TPreviewForm::GoToPage(int page) {
  // Does no range check; callers keep page between 0 and PageCount() - 1, and the label counts
  // from 1, so index 0 shows "Page 1 of 12".
  Current = page;
  CurPageLabel->setText(QStringLiteral("Page %1 of %2").arg(page + 1).arg(Printer.PageCount()));
  PB1->update();
  PB2->update();
}

void TPreviewForm::FirstPageSpeedClick() {
  GoToPage(0);
  UpdateNavigation();
}

void TPreviewForm::PrevPageButClick() {
  if (Current > 0)
    GoToPage(Current - 1);
  UpdateNavigation();
}

void TPreviewForm::NextPageButClick() {
  if (Current + 1 < Printer.PageCount())
    GoToPage(Current + 1);
  UpdateNavigation();
}

void TPreviewForm::LastPageSpeedClick() {
  GoToPage(std::max(0, Printer.PageCount() - 1));
  UpdateNavigation();
}

void TPreviewForm::UpdateNavigation() {
  // Last follows Next and First follows Prev, so at either end the buttons that lead nowhere are
  // disabled; jumping by number needs at least two pages.
  const bool next = Current + 1 < Printer.PageCount();
  const bool prev = Current > 0;
  NextPageBut->setEnabled(next);
  PrevPageBut->setEnabled(prev);
  NextPageSpeed->setEnabled(next);
  LastPageSpeed->setEnabled(next);
  PrevPageSpeed->setEnabled(prev);
  FirstPageSpeed->setEnabled(prev);
  PageNumSpeed->setEnabled(Printer.PageCount() > 1);
}

void TPreviewForm::PageNumSpeedClick() {
  // Offers the current page counted from 1. The answer is turned back into an index and clamped,
  // so 99 in a 12-page document goes to index 11.
  int page = Current + 1;
  if (TGoPageForm::Ask(this, Printer.PageCount(), page)) {
    GoToPage(std::clamp(page - 1, 0, std::max(0, Printer.PageCount() - 1)));
    UpdateNavigation();
  }
}

void TPreviewForm::ZoomCursorButClick() {
  PB1->setCursor(*ZoomCursor);
  PB2->setCursor(*ZoomCursor);
}

void TPreviewForm::HandCursorButClick() {
  PB1->setCursor(Qt::PointingHandCursor);
  PB2->setCursor(Qt::PointingHandCursor);
}

void TPreviewForm::PrintButClick() {
  // Tells the printer which page is on screen before the print or PDF path runs.
  Printer.SelectedPage = Current;
  PrintOrSavePdf(Printer);
  PB1->update();
  PB2->update();
}

void TPreviewForm::ClickZoom(QPoint at, bool zoomIn) {
  // Keeps the clicked point as a fraction of the box, taken before the zoom changes; it is 0.5
  // when the box has no size.
  const double fx = PB1->width() > 0 ? static_cast<double>(at.x()) / PB1->width() : 0.5;
  const double fy = PB1->height() > 0 ? static_cast<double>(at.y()) / PB1->height() : 0.5;
  // Each step multiplies or divides by 1.5, for example 1.0 to 1.5 and back to 1.0.
  LastZoom = zoomIn ? LastZoom * 1.5 : LastZoom / 1.5;
  ZoomBox->setCurrentIndex(zrCustom);
  ScrollBox1Resize();
  // Scrolls so the same fraction of the resized box lands half the scroll area's size in from the
  // view's edge. For fx = 0.5 on a box now 900 wide, the value is 450 minus half the area's width.
  ScrollBox1->horizontalScrollBar()->setValue(static_cast<int>(PB1->width() * fx) -
                                              ScrollBox1->width() / 2);
  ScrollBox1->verticalScrollBar()->setValue(static_cast<int>(PB1->height() * fy) -
                                            ScrollBox1->height() / 2);
}

void TPreviewForm::PB1MouseDown(Qt::MouseButton button, QPoint at) {
  // Hand takes precedence: a press only records where panning starts.
  if (HandCursorBut->isChecked()) {
    PanStart = at;
    Panning = true;
    return;
  }
  if (ZoomCursorBut->isChecked()) {
    if (button == Qt::LeftButton || button == Qt::RightButton)
      ClickZoom(at, button == Qt::LeftButton);
    return;
  }
  if (!spdNewZoom->isChecked())
    return;
  if (button == Qt::LeftButton) {
    // Grabbing the mouse keeps the moves and the release coming to PB1 while the pointer is
    // outside it.
    PB1->grabMouse();
    DragStart = DragCorner = at;
    Dragging = true;
    Band->setGeometry(QRect(at, QSize()));
    Band->show();
  } else if (button == Qt::RightButton && !Dragging) {
    ZoomBox->setCurrentIndex(zrFitToPage);
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    ScrollBox1Resize();
    PB1->update();
  }
}

void TPreviewForm::PB1MouseMove(QPoint at) {
  if (Dragging) {
    DragCorner = at;
    // normalized keeps the size positive when the drag goes up or to the left.
    Band->setGeometry(QRect(DragStart, at).normalized());
    return;
  }
  if (Panning) {
    // Scrolls by how far the pointer is from where the hand was pressed; PanStart is not updated
    // between moves.
    ScrollBox1->horizontalScrollBar()->setValue(ScrollBox1->horizontalScrollBar()->value() +
                                                PanStart.x() - at.x());
    ScrollBox1->verticalScrollBar()->setValue(ScrollBox1->verticalScrollBar()->value() +
                                              PanStart.y() - at.y());
  }
}

void TPreviewForm::PB1MouseUp(Qt::MouseButton button, QPoint at) {
  // Any button's release ends panning, but only the left button finishes a band.
  Panning = false;
  if (Dragging && button == Qt::LeftButton)
    EndRubberBand(at);
}

void TPreviewForm::EndRubberBand(QPoint at) {
  Dragging = false;
  PB1->releaseMouse();
  Band->hide();
  const QSize client = ScrollBox1->viewport()->size();
  // RubberBandZoom gives the new zoom and the band's centre in box pixels.
  const TRubberBandZoom zoom = RubberBandZoom(DragStart, at, client, LastZoom);
  // The rectangle's centre as a point of the page, which the new zoom brings to
  // the middle of the area.
  const QPointF centre(PB1->width() > 0 ? zoom.Centre.x() / PB1->width() : 0.5,
                       PB1->height() > 0 ? zoom.Centre.y() / PB1->height() : 0.5);
  LastZoom = zoom.Zoom;
  ZoomBox->setCurrentIndex(zrCustom);
  ScrollBox1Resize();
  // This layout holds only the first page's placement after the relayout, and only these fields
  // are passed to ScrollToPagePoint to find the scroll that centres the point.
  TPreviewLayout layout;
  layout.PageLeft = PagePanel->x();
  layout.PageTop = PagePanel->y();
  layout.PageWidth = PB1->width();
  layout.PageHeight = PB1->height();
  const QPoint scroll = ScrollToPagePoint(layout, centre, ScrollBox1->viewport()->size());
  ScrollBox1->horizontalScrollBar()->setValue(scroll.x());
  ScrollBox1->verticalScrollBar()->setValue(scroll.y());
  PB1->update();
}

void TPreviewForm::PaintPage(TPreviewPaintBox *box, QPainter &painter) {
  // The box is filled white first, so a missing page or a hidden second page shows as blank paper.
  painter.fillRect(box->rect(), Qt::white);
  // The second box shows the page after Current.
  const int index = box == PB1 ? Current : Current + 1;
  if (box == PB2 && !TwoPages)
    return;
  if (index < 0 || index >= Printer.PageCount())
    return;
  const TDeviceMetrics &device = Printer.Metrics();
  if (device.PhysWidth <= 0 || device.PhysHeight <= 0)
    return;
  // Scales device pixels of the physical sheet to the box; a 5100-pixel-wide sheet in an 850-pixel
  // box gives 1/6.
  const double sx = static_cast<double>(box->width()) / device.PhysWidth;
  const double sy = static_cast<double>(box->height()) / device.PhysHeight;
  // The page as the printer and the PDF get it, from the printable area's corner,
  // scaled to the view.
  const QRectF target =
      PlacedPageRect(Printer.GetPage(index), Printer.Orientation == poLandscape, device)
          .translated(device.PrintableLeft, device.PrintableTop);
  PlayPage(
      painter, Printer.GetPage(index),
      QRectF(target.left() * sx, target.top() * sy, target.width() * sx, target.height() * sy));
  if (GridBut->isChecked()) {
    painter.setPen(QColor(192, 192, 192));
    // Counts whole inches by integer division, so 5100 / 600 gives 8 lines. The lines are measured
    // from the sheet's edge, not from the printable area.
    const int inchesWide = device.PhysWidth / device.HorzRes;
    const int inchesHigh = device.PhysHeight / device.VertRes;
    for (int i = 1; i <= inchesWide; ++i) {
      const int x = static_cast<int>(i * device.HorzRes * sx);
      painter.drawLine(x, 0, x, box->height());
    }
    for (int i = 1; i <= inchesHigh; ++i) {
      const int y = static_cast<int>(i * device.VertRes * sy);
      painter.drawLine(0, y, box->width(), y);
    }
  }
}

void InstallPreviewWindow() {
  SetPreviewWindowOpener([](TPreviewPrinter &printer) {
    // The form lives on the stack, which is why delete-on-close is off; exec blocks until the form
    // closes, and the opener returns true whatever the result.
    TPreviewForm form(printer, nullptr);
    form.ApplyPrinterOptions();
    form.exec();
    return true;
  });
}
