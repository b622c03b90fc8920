/*
 * Builds the calculator window in code: panels, labels, edits, buttons and a mode menu, all placed
 * by hand in Relayout. CalcMode holds the state. At 0 the start picture shows. Modes 1–13 show
 * four inputs whose text goes to CalculateFinMode, with the answer put into ResultEdit and Label1.
 * Mode 14 shows the mortgage inputs on Panel7, then a schedule that is written to MORTGAGE.TXT,
 * read back into the memo and can be printed through WriteTextDevice. Handlers change visibility
 * and enabled state and then call Relayout, which reads the Panel6, ClearBtn2 and Label1 flags, so
 * it must follow any change to them.
 */
#include "tools/Fc_unit1.h"
#include "app/GuardedSlot.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/WindowFrames.h"
#include "printing/preview/PrevPrinter.h"
#include "tools/FinCalc.h"
#include "ui/components/AlignEdit.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

QFrame *MakePanel(QWidget *parent, const char *name) {
  auto *panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  // Auto-fill makes the palette's Window colour paint the whole panel, which the teal Panel5 and
  // the tooltip-coloured Panel6 depend on.
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  return panel;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text = QString()) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const char *caption) {
  auto *button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The picture of the start panel: coins beside a rising bar chart.
QPixmap CalculatorPicture() {
  // 150 by 110 matches the Image1 geometry set in Relayout. The transparent fill lets Panel5's
  // teal show around the drawing.
  QImage image(150, 110, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor gold(230, 190, 60), rim(150, 110, 20);
  // Each coin sits 9 pixels above the last: k 0 has its top at 80 and k 4 at 44, so the "%" drawn
  // in the rectangle at 44 lands on the top coin.
  for (int k = 0; k < 5; ++k) {
    const QRectF coin(8, 80 - k * 9, 52, 18);
    p.setPen(QPen(rim, 1.5));
    p.setBrush(gold);
    p.drawEllipse(coin);
  }
  p.setPen(QPen(rim, 2));
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
  p.drawText(QRectF(8, 44, 52, 18), Qt::AlignCenter, QStringLiteral("%"));
  // Every bar ends at y 102. The tallest, k 4, spans 10 to 102 at x 132 to 143, which stays inside
  // the 150-wide image.
  const int heights[] = {24, 38, 52, 70, 92};
  for (int k = 0; k < 5; ++k) {
    const QRectF bar(72 + k * 15, 102 - heights[k], 11, heights[k]);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.setBrush(QColor(40 + k * 30, 200, 120));
    p.drawRect(bar);
  }
  p.setPen(QPen(QColor(255, 255, 200), 2.5));
  QPainterPath trend;
  trend.moveTo(70, 80);
  trend.cubicTo(100, 70, 120, 40, 146, 6);
  p.setBrush(Qt::NoBrush);
  p.drawPath(trend);
  return QPixmap::fromImage(image);
}

QFont EditFont(int points, bool bold = false) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

QFont FixedFont() {
  QFont font(QStringLiteral("Courier New"));
  // The monospace hint keeps a fixed-width fallback if the named face is missing, and the
  // schedule's columns line up only in such a font.
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(10);
  return font;
}

// The print-out as a text device on the page recorder: lines in a fixed font of 10
// points, a line feed moves down a line (onto a new page at the page's foot), a
// carriage return goes back to the left edge, a form feed starts a new page.
void WriteTextDevice(TPreviewPrinter &printer, const QStringList &lines) {
  // Units are 0.1 mm, so a line is 4 mm. A feed breaks the page once y + 40 would pass 2600: rows
  // sit at y 0 to 2560, which gives 65 rows a page.
  constexpr int kLineHeight = 40; // 10 points with leading, in 0.1 mm
  constexpr int kPageHeight = 2600;
  printer.BeginDoc();
  // Applied at the start and again after every NewPage, so each page draws with the same mapping,
  // font and clear brush.
  auto prepare = [&printer] {
    TPageCanvas &canvas = printer.Canvas();
    canvas.SetMapMode(TMapMode::LoMetric);
    // 254 matches the map mode's units per inch, since 25.4 mm is 254 tenths of a millimetre.
    canvas.Font.PixelsPerInch = 254;
    canvas.Font.Name = QStringLiteral("Courier New");
    canvas.Font.Size = 10;
    canvas.Font.Bold = false;
    canvas.Font.Color = 0;
    canvas.Brush.Style = TBrushStyle::Clear;
  };
  prepare();
  int y = 0;
  QString pending;
  // Text gathered since the last control character is drawn at the left edge at -y, so rows move
  // further down the page as y grows.
  auto flush = [&] {
    if (!pending.isEmpty())
      printer.Canvas().TextOut(0, -y, pending);
    pending.clear();
  };
  for (const QString &line : lines) {
    // Each line gets "\r\n" appended. A lone "\r" only flushes, so text after it in the same line
    // would be drawn again from the left edge on the same row.
    for (const QChar c : line + QStringLiteral("\r\n")) {
      if (c == QLatin1Char('\n')) {
        flush();
        y += kLineHeight;
        if (y + kLineHeight > kPageHeight) {
          printer.NewPage();
          prepare();
          y = 0;
        }
      } else if (c == QLatin1Char('\r')) {
        flush();
      } else if (c == QLatin1Char('\f')) {
        flush();
        printer.NewPage();
        prepare();
        y = 0;
      } else {
        pending += c;
      }
    }
  }
  // After the appended "\r\n", pending is normally already empty here.
  flush();
  printer.EndDoc();
}

} // namespace

TFc_Form1::TFc_Form1(QWidget *owner, const QString &programFolder)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), Folder(programFolder) {
  setObjectName(QStringLiteral("Fc_Form1"));
  setWindowTitle(QStringLiteral("Financial Calculator"));
  resize(484, 324);

  Panel3 = MakePanel(this, "Panel3");
  Label6 = MakeLabel(Panel3, "Label6");
  Label6->setWordWrap(true);
  Panel6 = MakePanel(Panel3, "Panel6");
  // Tooltip colours set the schedule's column captions apart from the panel around them.
  QPalette tip = Panel6->palette();
  tip.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::ToolTipBase));
  tip.setColor(QPalette::WindowText, QGuiApplication::palette().color(QPalette::ToolTipText));
  Panel6->setPalette(tip);
  Label10 = MakeLabel(Panel6, "Label10",
                      QStringLiteral("Payment        Remaining Number           Balance"));
  Label11 = MakeLabel(Panel6, "Label11",
                      QStringLiteral("=====  Interest Paid  ==== This Time            To Date"));
  Label12 =
      MakeLabel(Panel6, "Label12",
                QStringLiteral("  ===  Capital Amortized  ===      This Time             To Date"));
  // Shown only once a mortgage calculation succeeds. Cancel, Close and the loan set-up hide it
  // again.
  Panel6->hide();

  Panel1 = MakePanel(this, "Panel1");
  Label2 = MakeLabel(Panel1, "Label2");
  Label3 = MakeLabel(Panel1, "Label3");
  Label4 = MakeLabel(Panel1, "Label4");
  Label5 = MakeLabel(Panel1, "Label5");
  Panel4 = MakePanel(Panel1, "Panel4");
  CalcBtn = MakeButton(Panel4, "CalcBtn", "   &Calculate   ");
  RptBtn = MakeButton(Panel4, "RptBtn", "&Retry");
  CancelBtn = MakeButton(Panel4, "CancelBtn", "Cancel");
  HelpBtn1 = MakeButton(Panel4, "HelpBtn1", "&Help");
  ExitBtn = MakeButton(Panel4, "ExitBtn", "E&xit");
  // Calculate, Retry and Cancel stay disabled until a mode is entered (ShowModeInputs) or the
  // mortgage page opens (Mortgage1Click).
  for (QPushButton *b : {CalcBtn, RptBtn, CancelBtn})
    b->setEnabled(false);

  Panel5 = MakePanel(Panel1, "Panel5");
  QPalette teal = Panel5->palette();
  teal.setColor(QPalette::Window, QColor(0, 128, 128));
  teal.setColor(QPalette::WindowText, QColor(255, 255, 255));
  Panel5->setPalette(teal);
  Image1 = MakeLabel(Panel5, "Image1");
  Image1->setPixmap(CalculatorPicture());
  Label7 = MakeLabel(Panel5, "Label7", QStringLiteral("Version 2.30"));
  Panel7 = MakePanel(Panel5, "Panel7");
  // Panel7 takes the application palette, so the mortgage inputs do not inherit Panel5's teal and
  // white text.
  Panel7->setPalette(QGuiApplication::palette());
  Label14 = MakeLabel(Panel7, "Label14", QStringLiteral("Amount Borrowed"));
  Label15 = MakeLabel(Panel7, "Label15", QStringLiteral("Annual Interest (%)"));
  Label16 = MakeLabel(Panel7, "Label16", QStringLiteral("Term of Loan (Months)"));
  Label17 = MakeLabel(Panel7, "Label17", QStringLiteral("Number of repayment / month"));
  Panel7->hide();
  Panel5->hide();

  Fc_Memo1 = new QPlainTextEdit(this);
  Fc_Memo1->setObjectName(QStringLiteral("Fc_Memo1"));
  Fc_Memo1->setFont(FixedFont());
  Fc_Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Fc_Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Fc_Memo1->hide();

  Panel2 = MakePanel(this, "Panel2");
  Panel2Status = MakeLabel(Panel2, "Panel2Status");
  Panel2Status->setAlignment(Qt::AlignCenter);
  Label1 = MakeLabel(Panel2, "Label1");
  Label1->setWordWrap(true);
  // While Label1 is hidden, ShowStatusLine shows Panel2Status in its place.
  Label1->hide();
  ClearBtn2 = MakeButton(Panel2, "ClearBtn2", "&Close");
  PrintBtn = MakeButton(Panel2, "PrintBtn", "&Print");
  ClearBtn2->hide();
  PrintBtn->hide();

  ConnectGuarded(CalcBtn, &QPushButton::clicked, this, [this] { CalcBtnClick(); });
  ConnectGuarded(RptBtn, &QPushButton::clicked, this, [this] { RptBtnClick(); });
  ConnectGuarded(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  // Cancel reacts twice: pressed, at mouse-down, runs CancelBtnMouseDown, which closes the window,
  // and clicked runs CancelBtnClick.
  ConnectGuarded(CancelBtn, &QPushButton::pressed, this, [this] { CancelBtnMouseDown(); });
  ConnectGuarded(HelpBtn1, &QPushButton::clicked, this, [this] { HelpBtn1Click(); });
  ConnectGuarded(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
  ConnectGuarded(ClearBtn2, &QPushButton::clicked, this, [this] { ClearBtn2Click(); });
  ConnectGuarded(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });

  // FormCreate needs Panel1, Panel3 and Panel7 to exist already. The menu is built before Relayout
  // so its height pushes Panel3 down.
  FormCreate();
  BuildModeMenu();
  Relayout();
  if (QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// Every mode has its item, named after the part of its caption that says what
// it answers; the loan payment is "Payment" and the mortgage keeps its own
// item, which opens it as the Convert page's button does.
void TFc_Form1::BuildModeMenu() {
  ModeMenuBar = new QMenuBar(this);
  ModeMenuBar->setObjectName(QStringLiteral("ModeMenuBar"));
  // A non-native bar stays inside the window, where Relayout places it across the top.
  ModeMenuBar->setNativeMenuBar(false);
  InvestmentMenu = ModeMenuBar->addMenu(QStringLiteral("&Investment"));
  LoanMenu = ModeMenuBar->addMenu(QStringLiteral("&Loan"));
  AnnuityMenu = ModeMenuBar->addMenu(QStringLiteral("&Annuity"));
  for (int mode = 1; mode <= 13; ++mode) {
    // Modes 1–4 go under Investment, 5–7 under Loan and 8–13 under Annuity.
    QMenu *menu = mode <= 4 ? InvestmentMenu : mode <= 7 ? LoanMenu : AnnuityMenu;
    QString caption = FinMode(mode).Caption;
    const int dash = caption.indexOf(QStringLiteral(" - "));
    // For a caption shaped "X - Y!", the item reads "Y", with the last character chopped. Mode 5,
    // and any caption without " - ", reads "Payment".
    caption = mode == 5 || dash < 0 ? QStringLiteral("Payment") : caption.mid(dash + 3).chopped(1);
    // The mode is captured by value, so each item enters its own mode.
    QAction *item = menu->addAction(caption, this, [this, mode] { ChooseMode(mode); });
    item->setObjectName(QStringLiteral("Mode%1").arg(mode));
  }
  LoanMenu->addSeparator();
  QAction *mortgage = LoanMenu->addAction(QStringLiteral("Mortgage"), this, [this] {
    SetUpForMortgage();
    Mortgage1Click();
  });
  mortgage->setObjectName(QStringLiteral("Mode14"));
}

// A mode chosen from the menu starts from a clean window, whatever the last
// mode left on it (the mortgage's schedule, its column captions).
void TFc_Form1::ChooseMode(int mode) {
  // Leaving mode 14 goes through CancelBtnClick, because EnterMode's ShowModeInputs does not hide
  // Panel6, the memo or Close and Print.
  if (CalcMode == 14)
    CancelBtnClick();
  EnterMode(mode);
}

// The status line holds one text at a time: the mode's prompt or the loan's
// totals while they show, otherwise the status text.
void TFc_Form1::ShowStatusLine() {
  // isVisibleTo checks the flags below this window, so the choice holds even before the window is
  // shown.
  Panel2Status->setVisible(!Label1->isVisibleTo(this));
}

TAlignEdit *TFc_Form1::MakeEdit(QWidget *parent, int left, int top, int width, int) {
  auto *edit = new TAlignEdit(parent);
  // The last parameter is not used; tab order comes from the setTabOrder calls in FormCreate.
  edit->SetAlignment(Qt::AlignRight);
  edit->RealValueOnly = true;
  edit->setFont(EditFont(9));
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Text, Qt::black);
  edit->setPalette(pal);
  edit->setGeometry(left, top, width, 23);
  edit->setFocusPolicy(Qt::StrongFocus);
  return edit;
}

void TFc_Form1::FormCreate() {
  // Each input sits 2 pixels above its label's row: labels start at y 30 and step by 28, edits
  // start at 28.
  InputEdit1 = MakeEdit(Panel1, 308, 28, 121, 0);
  InputEdit2 = MakeEdit(Panel1, 308, 56, 121, 1);
  InputEdit3 = MakeEdit(Panel1, 308, 84, 121, 2);
  InputEdit4 = MakeEdit(Panel1, 308, 112, 121, 3);
  InputEdit1->setObjectName(QStringLiteral("InputEdit1"));
  InputEdit2->setObjectName(QStringLiteral("InputEdit2"));
  InputEdit3->setObjectName(QStringLiteral("InputEdit3"));
  InputEdit4->setObjectName(QStringLiteral("InputEdit4"));
  setTabOrder(InputEdit1, InputEdit2);
  setTabOrder(InputEdit2, InputEdit3);
  setTabOrder(InputEdit3, InputEdit4);
  // Enter in the last field of either page runs the calculation through eventFilter and
  // EditKeyDown.
  InputEdit4->installEventFilter(this);

  ResultEdit = MakeEdit(Panel3, 308, 10, 121, -1);
  ResultEdit->setObjectName(QStringLiteral("ResultEdit"));
  ResultEdit->resize(121, 29);
  ResultEdit->setFont(EditFont(10, true));
  ResultEdit->SetColorNormal(Qt::black);
  ResultEdit->SetColorFocused(Qt::black);
  QPalette lime = ResultEdit->palette();
  lime.setColor(QPalette::Text, QColor(0, 255, 0));
  ResultEdit->setPalette(lime);
  // ClickFocus takes the result out of the Tab chain, so tabbing moves only through the inputs.
  ResultEdit->setFocusPolicy(Qt::ClickFocus);

  PrincipalEdit = MakeEdit(Panel7, 272, 40, 97, 0);
  RateEdit = MakeEdit(Panel7, 272, 68, 97, 1);
  TermEdit = MakeEdit(Panel7, 272, 96, 97, 2);
  RepaymentsPerMonthEdit = MakeEdit(Panel7, 272, 100, 97, 3);
  PrincipalEdit->setObjectName(QStringLiteral("PrincipalEdit"));
  RateEdit->setObjectName(QStringLiteral("RateEdit"));
  TermEdit->setObjectName(QStringLiteral("TermEdit"));
  RepaymentsPerMonthEdit->setObjectName(QStringLiteral("RepaymentsPerMonthEdit"));
  RepaymentsPerMonthEdit->installEventFilter(this);
  setTabOrder(PrincipalEdit, RateEdit);
  setTabOrder(RateEdit, TermEdit);

  SetEditsVisible(false);
  // The start picture shows until a mode is chosen. The mortgage edits show and hide with their
  // parent, Panel7.
  Panel5->show();
}

QList<TAlignEdit *> TFc_Form1::ModeEdits() const {
  // The result edit is included, so clearing, enabling and showing the mode inputs also covers the
  // result.
  return {InputEdit1, InputEdit2, InputEdit3, InputEdit4, ResultEdit};
}

QList<TAlignEdit *> TFc_Form1::MortgageEdits() const {
  return {PrincipalEdit, RateEdit, TermEdit, RepaymentsPerMonthEdit};
}

void TFc_Form1::SetEditsVisible(bool visible) {
  for (TAlignEdit *edit : ModeEdits())
    edit->setVisible(visible);
}

void TFc_Form1::EnableEdits() {
  for (TAlignEdit *edit : ModeEdits())
    edit->setEnabled(true);
}

void TFc_Form1::DisableEdits() {
  for (TAlignEdit *edit : ModeEdits())
    edit->setEnabled(false);
}

// Every position is in pixels and derived from the current size. For a 484 by 324 window with a
// menu m high, Panel2 spans y 276 to 324 and Panel1 fills m+52 to 276.
void TFc_Form1::Relayout() {
  const int w = width(), h = height();
  const bool captions = Panel6->isVisibleTo(this);
  const int menu = ModeMenuBar ? ModeMenuBar->sizeHint().height() : 0;
  if (ModeMenuBar)
    ModeMenuBar->setGeometry(0, 0, w, menu);
  // Panel3 grows from 52 to 112 pixels while the captions show, so Panel6, at y 52 and 58 high,
  // fits (52+58 = 110).
  Panel3->setGeometry(0, menu, w, captions ? 112 : 52);
  Label6->setGeometry(10, 6, 290, 40);
  Panel6->setGeometry(2, 52, w - 4, 58);
  Label10->setGeometry(8, 2, w - 20, 18);
  Label11->setGeometry(8, 20, w - 20, 18);
  Label12->setGeometry(8, 38, w - 20, 18);

  Panel2->setGeometry(0, h - 48, w, 48);
  Panel2Status->setGeometry(4, 2, w - 8, 44);
  const bool scheduleButtons = ClearBtn2->isVisibleTo(this);
  // With Close and Print showing, Label1 ends at w-176, 4 pixels short of Close at w-172.
  Label1->setGeometry(8, 2, scheduleButtons ? w - 184 : w - 16, 44);
  ClearBtn2->setGeometry(w - 172, 10, 78, 28);
  PrintBtn->setGeometry(w - 88, 10, 78, 28);
  ShowStatusLine();

  // bottom() is top + height - 1, so the +1 gives the first row below Panel3.
  const int top = Panel3->geometry().bottom() + 1, bottom = h - Panel2->height();
  Panel1->setGeometry(0, top, w, bottom - top);
  // The memo and Panel1 share one rectangle. The handlers always show one and hide the other.
  Fc_Memo1->setGeometry(0, top, w, bottom - top);
  const int h1 = Panel1->height();
  Panel4->setGeometry(2, h1 - 40, w - 4, 38);
  int x = 8;
  // Calculate is 110 wide and the rest 76, with 8 between them: they start at x 8, 126, 210, 294
  // and 378, so Exit ends at 454, within the 484 width.
  for (QPushButton *b : {CalcBtn, RptBtn, CancelBtn, HelpBtn1, ExitBtn}) {
    const int bw = b == CalcBtn ? 110 : 76;
    b->setGeometry(x, 5, bw, 28);
    x += bw + 8;
  }
  int y = 30;
  for (QLabel *label : {Label2, Label3, Label4, Label5}) {
    label->setGeometry(10, y, 292, 20);
    y += 28;
  }
  // Panel5 covers Panel1 down to h1-42, clear of the button strip starting at h1-40. Panel7 then
  // covers Panel5 fully, so the mortgage inputs replace the picture.
  Panel5->setGeometry(2, 2, w - 4, h1 - 44);
  Image1->setGeometry(24, 16, 150, 110);
  Label7->setGeometry(24, Panel5->height() - 26, 160, 20);
  Panel7->setGeometry(0, 0, Panel5->width(), Panel5->height());
  y = 42;
  for (QLabel *label : {Label14, Label15, Label16, Label17}) {
    label->setGeometry(40, y, 220, 20);
    y += 28;
  }
}

void TFc_Form1::resizeEvent(QResizeEvent *event) {
  GuardedHandlerCall([&] {
    QWidget::resizeEvent(event);
    Relayout();
  });
}

// Modes 1–13 also clear the result and Label1, which holds the prompt or the loan's totals. Mode
// 14 clears only its own four edits, and mode 0 clears nothing.
void TFc_Form1::ClearModeInputs() {
  if (CalcMode >= 1 && CalcMode <= 13) {
    for (TAlignEdit *edit : ModeEdits())
      edit->clear();
    Label1->clear();
  } else if (CalcMode == 14) {
    for (TAlignEdit *edit : MortgageEdits())
      edit->clear();
  }
}

void TFc_Form1::ShowModeInputs() {
  Panel1->show();
  Label1->show();
  Panel5->hide();
  Fc_Memo1->hide();
  for (QPushButton *b : {CalcBtn, RptBtn, CancelBtn, HelpBtn1})
    b->setEnabled(true);
  CancelBtn->show();
  ClearBtn2->hide();
  PrintBtn->hide();
  // Label1 is shown just before this line, so the Relayout call at the end hides the cleared
  // status line.
  Panel2Status->clear();
  EnableEdits();
  SetEditsVisible(true);
  Relayout();
}

void TFc_Form1::EnterMode(int mode) {
  const TFinMode &info = FinMode(mode);
  CalcMode = mode;
  // CalcMode is set first, so ClearModeInputs clears the new mode's edits.
  ClearModeInputs();
  setWindowTitle(info.Caption);
  Label1->setText(info.Prompt);
  QLabel *inputs[] = {Label2, Label3, Label4, Label5};
  for (int k = 0; k < 4; ++k)
    inputs[k]->setText(info.Inputs[k]);
  Label6->setText(info.Result);
  ShowModeInputs();
  InputEdit1->setFocus(Qt::OtherFocusReason);
}

// CalcMode is left untouched; each caller sets it. Hiding Label1 brings back the status text line
// on the next Relayout.
void TFc_Form1::ResetCalculator() {
  for (QLabel *label : {Label1, Label2, Label3, Label4, Label5, Label6})
    label->clear();
  for (TAlignEdit *edit : ModeEdits())
    edit->clear();
  Panel5->show();
  Label1->hide();
  for (QPushButton *b : {CalcBtn, RptBtn, CancelBtn})
    b->setEnabled(false);
}

void TFc_Form1::CancelBtnClick() {
  if (CalcMode >= 1 && CalcMode <= 13) {
    ResetCalculator();
    SetEditsVisible(false);
  } else if (CalcMode == 14) {
    // ClearMortgageInputs is false while CalcBtnClick reopens the page after a failed check, so
    // the typed values survive for correction.
    if (ClearMortgageInputs)
      for (TAlignEdit *edit : MortgageEdits())
        edit->clear();
    ResetCalculator();
    Fc_Memo1->clear();
    Fc_Memo1->hide();
    ClearBtn2->hide();
    PrintBtn->hide();
    Panel1->show();
    Panel5->show();
    Panel6->hide();
    Panel7->hide();
  }
  CalcMode = 0;
  setWindowTitle(QStringLiteral("Financial Calculator"));
  Relayout();
}

void TFc_Form1::CancelBtnMouseDown() {
  close();
}

void TFc_Form1::RptBtnClick() {
  // In mode 0 the Retry button is disabled, so this runs only for an active mode.
  ClearModeInputs();
  update();
  if (CalcMode == 14)
    PrincipalEdit->setFocus(Qt::OtherFocusReason);
  else
    InputEdit1->setFocus(Qt::OtherFocusReason);
}

void TFc_Form1::Mortgage1Click() {
  // Called with the old mode still set. For modes 1–14 this shows Panel5 again, and Panel7 lies
  // inside it.
  CancelBtnClick();
  CalcMode = 14;
  Panel7->show();
  for (TAlignEdit *edit : MortgageEdits())
    edit->setEnabled(true);
  for (QPushButton *b : {CalcBtn, RptBtn, CancelBtn})
    b->setEnabled(true);
  setWindowTitle(QStringLiteral("Capital & Interest Mortgage Calculator"));
  // This also clears the fields when the page is opened from another mode, where CancelBtnClick
  // did not touch them.
  if (ClearMortgageInputs)
    for (TAlignEdit *edit : MortgageEdits())
      edit->clear();
  Relayout();
  PrincipalEdit->setFocus(Qt::OtherFocusReason);
}

void TFc_Form1::CalcBtnClick() {
  if (CalcMode >= 1 && CalcMode <= 13) {
    const TFinAnswer answer = CalculateFinMode(
        CalcMode, {InputEdit1->text(), InputEdit2->text(), InputEdit3->text(), InputEdit4->text()});
    // Only a refused input moves focus. For the other error kinds, the inputs and the earlier
    // result stay as they were.
    switch (answer.Kind) {
    case TFinAnswer::Incomplete:
      MessageDlg(answer.Message, TMsgKind::Error, TMsgButtons::Ok);
      return;
    case TFinAnswer::Refused: {
      // Nothing is computed from an input that is not a number of its range; the
      // result of an earlier calculation goes, so no figure stands beside it.
      ResultEdit->clear();
      // After a success in mode 5, Label1 holds the totals. The prompt is put back so stale totals
      // do not stay on screen.
      if (CalcMode == 5)
        Label1->setText(FinMode(CalcMode).Prompt);
      MessageDlg(answer.Message, TMsgKind::Error, TMsgButtons::Ok);
      TAlignEdit *inputs[] = {InputEdit1, InputEdit2, InputEdit3, InputEdit4};
      // An index outside 0–3 names no field, so focus stays where it is.
      if (answer.Input >= 0 && answer.Input < 4) {
        inputs[answer.Input]->setFocus(Qt::OtherFocusReason);
        inputs[answer.Input]->selectAll();
      }
      return;
    }
    case TFinAnswer::TooSmall:
      ResultEdit->setText(answer.Result);
      MessageDlg(answer.Message, TMsgKind::Error, TMsgButtons::Ok);
      return;
    case TFinAnswer::NotANumber:
      ResultEdit->setText(answer.Result);
      if (!answer.Message.isEmpty())
        MessageDlg(answer.Message, TMsgKind::Error, TMsgButtons::Ok);
      return;
    case TFinAnswer::Ok:
      ResultEdit->setText(answer.Result);
      if (CalcMode == 5)
        Label1->setText(answer.Totals);
      return;
    }
    // Reached only for a kind the switch does not list.
    return;
  }
  if (CalcMode != 14)
    return;
  // Cleared before the check so that Mortgage1Click, on failure, keeps the typed values. It is set
  // again on success, so the next cancel or opening clears them.
  ClearMortgageInputs = false;
  const TMortgageCheck check =
      CheckMortgageInputs(PrincipalEdit->text(), RateEdit->text(), TermEdit->text());
  if (check != TMortgageCheck::Ok) {
    MessageDlg(MortgageCheckMessage(check),
               check == TMortgageCheck::InvalidPrincipal ? TMsgKind::Information : TMsgKind::Error,
               TMsgButtons::Ok);
    Mortgage1Click();
    // Any failure other than the principal or the rate is put on the term.
    TAlignEdit *failing = check == TMortgageCheck::InvalidPrincipal ? PrincipalEdit
                          : check == TMortgageCheck::InvalidRate    ? RateEdit
                                                                    : TermEdit;
    failing->setFocus(Qt::OtherFocusReason);
    return;
  }
  ClearMortgageInputs = true;
  // Shown before ProcessMortgage, whose Relayout then gives Panel3 its taller form.
  Panel6->show();
  ProcessMortgage();
}

QString TFc_Form1::MortgageFile() const {
  // The file name is joined straight onto the folder, so the folder must end in a separator:
  // "/data/" gives "/data/MORTGAGE.TXT".
  return Folder + QStringLiteral("MORTGAGE.TXT");
}

void TFc_Form1::ProcessMortgage() {
  Label1->hide();
  Panel1->hide();
  Panel2Status->clear();
  Fc_Memo1->clear();
  Label1->setText(QStringLiteral(" MORTGAGE - Analysis of Loan Repayments"));
  // CalcBtnClick's check runs first. These fallbacks (0, 0 and a term of 1) apply only to text it
  // accepted but these readers do not.
  const TMortgageSchedule schedule = ::ProcessMortgage(
      ReadFinInput(PrincipalEdit->text()).value_or(0), ReadFinInput(RateEdit->text()).value_or(0),
      static_cast<int>(ReadFinWholeInput(TermEdit->text()).value_or(1)));
  QStringList lines = schedule.Lines;
  // On a good write, the memo shows the lines read back from the file. On a failed write, it shows
  // the computed lines.
  if (!WriteTextLines(MortgageFile(), lines))
    MessageDlg(QStringLiteral("MORTGAGE.TXT could not be written:\r") + LastWriteError(),
               TMsgKind::Error, TMsgButtons::Ok);
  else
    ReadTextLines(MortgageFile(), lines);
  Fc_Memo1->show();
  ClearBtn2->show();
  PrintBtn->show();
  Label1->show();
  Label6->setText(QStringLiteral("MORTGAGE - Payment per period"));
  Label6->show();
  ResultEdit->show();
  ResultEdit->setText(FormatMoney(schedule.Payment));
  Fc_Memo1->setPlainText(lines.join(QLatin1Char('\n')));
  Fc_Memo1->document()->setModified(false);
  // The schedule's lines are wider than the calculator: the sizeable window grows
  // to show them whole.
  const int wanted = QFontMetrics(Fc_Memo1->font()).horizontalAdvance(QString(66, 'M')) + 40;
  if (width() < wanted && maximumWidth() >= wanted)
    resize(wanted, std::max(height(), 480));
  Relayout();
}

QStringList TFc_Form1::PrinterText() const {
  const QStringList memo = Fc_Memo1->toPlainText().split(QLatin1Char('\n'));
  const QString indent(10, QLatin1Char(' '));
  QStringList out;
  out << QStringLiteral("\n\n\n\n\r");
  for (int i = 0; i <= 7 && i < memo.size(); ++i)
    out << indent + memo[i];
  out << QStringLiteral("           Payment  Remaining   ---Interest Paid---   -- Capital Paid--")
      << QStringLiteral(
             "           Number   Balance     This Time   To Date   This Time    To Date");
  for (int i = 9; i < memo.size(); ++i) {
    out << indent + memo[i];
    if ((i + 1) % 56 == 0)
      out << QStringLiteral("\f\n\n\n\n\r");
  }
  return out;
}

void TFc_Form1::PrintBtnClick() {
  TPreviewPrinter printer;
  printer.Title = QStringLiteral("MORTGAGE - Analysis of Loan Repayments");
  WriteTextDevice(printer, PrinterText());
  // A false return leaves the schedule on screen, with nothing asked.
  if (!PrintOrSavePdf(printer))
    return;
  if (MessageDlg(QStringLiteral("Required data have been sent to printer.\rDo you want to close "
                                "Mortgage-Calculation Form?"),
                 TMsgKind::Confirmation, TMsgButtons::YesNo) == TMsgResult::Yes)
    CancelBtnClick();
}

// Unlike Cancel, this always clears the mortgage fields, whatever ClearMortgageInputs holds, and
// then closes the window.
void TFc_Form1::ClearBtn2Click() {
  Fc_Memo1->clear();
  Fc_Memo1->hide();
  setWindowTitle(QStringLiteral("Financial Calculator"));
  Label1->hide();
  Label6->clear();
  ResultEdit->clear();
  Panel6->hide();
  ClearBtn2->hide();
  PrintBtn->hide();
  for (TAlignEdit *edit : MortgageEdits())
    edit->clear();
  Panel7->hide();
  Panel1->show();
  Panel5->show();
  for (QPushButton *b : {CalcBtn, RptBtn, CancelBtn})
    b->setEnabled(false);
  CalcMode = 0;
  Relayout();
  close();
}

// Returning true consumes Enter. For modes 1–13, a posted Tab press then moves focus on once the
// event loop reaches it.
bool TFc_Form1::EditKeyDown(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return false;
  CalcBtnClick();
  if (CalcMode >= 1 && CalcMode <= 13) {
    if (QWidget *focus = QApplication::focusWidget())
      QCoreApplication::postEvent(focus,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
  }
  return true;
}

bool TFc_Form1::eventFilter(QObject *watched, QEvent *event) {
  return GuardedFilterCall([&] {
    // Only key presses on the two last fields are taken. Everything else goes to QWidget's own
    // filter.
    if (event->type() == QEvent::KeyPress &&
        (watched == InputEdit4 || watched == RepaymentsPerMonthEdit))
      return EditKeyDown(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
  });
}

bool TFc_Form1::event(QEvent *event) {
  return GuardedFilterCall([&]() -> bool {
    // Runs on every activation, not only the first, which resets the flag and the status text each
    // time.
    if (event->type() == QEvent::WindowActivate)
      FormActivate();
    return QWidget::event(event);
  });
}

void TFc_Form1::FormActivate() {
  ClearMortgageInputs = true;
  Panel2Status->setText(
      QStringLiteral("Enter the amount borrowed, interest rate and term in months."));
  ShowStatusLine();
}

void TFc_Form1::HelpBtn1Click() {
  ShowHelpTopic(Folder, QStringLiteral("HDKConversions"));
}

// The calculator's own help file is its contents page in the program's help.
void TFc_Form1::Contents1Click() {
  ShowHelpTopic(Folder, QStringLiteral("FIN_CALC"));
}

void TFc_Form1::PrintSetup1Click() {
  if (!CurrentPrinters().HasPrinter()) {
    MessageDlg(QString::fromLatin1(kNoPrinterWarning), TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  CurrentPrinters().PrintDialog(TPrintDialogRequest());
}

// The loan's fixed dialog border offers no minimise or maximise; the mortgage's
// sizeable one offers both. Changing the frame hides a shown window: it is
// shown again.
void TFc_Form1::SetFrame(Qt::WindowFlags frame) {
  // The stays-on-top hint from the constructor survives any frame asked for. Equal flags return
  // early, because setWindowFlags would otherwise hide the window for nothing.
  frame |= windowFlags() & Qt::WindowStaysOnTopHint;
  if (windowFlags() == frame)
    return;
  const bool shown = isVisible();
  setWindowFlags(frame);
  if (shown)
    show();
}

void TFc_Form1::SetUpForLoan() {
  SetFrame(DialogFrame());
  // Equal minimum and maximum fix the size at 484 by 324, which also stops ProcessMortgage from
  // widening the window.
  setMinimumSize(484, 324);
  setMaximumSize(484, 324);
  resize(484, 324);
  Panel6->hide();
  Label17->hide();
  RepaymentsPerMonthEdit->hide();
  Relayout();
}

void TFc_Form1::SetUpForMortgage() {
  SetFrame(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setMinimumSize(484, 324);
  // Only the maximum is lifted, so the schedule can widen the window while it never shrinks below
  // the loan layout.
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  Label17->hide();
  RepaymentsPerMonthEdit->hide();
  Relayout();
}
