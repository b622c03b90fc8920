// The Reports page's controls: the 22 report buttons in one group, the month,
// span and year boxes, the margins and font of the chosen report, the report
// colour, the print resolution, the sample picture and "Save Margins".
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/CalendarRange.h"
#include "calendar/DayViewDrawing.h"
#include "printing/ReportMargins.h"
#include "printing/ReportsPage.h"
#include "ui/ImageLists.h"
#include "ui/components/NumberKeyFilter.h"
#include "ui/components/fxComboBox.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>

using namespace PageBuild;

namespace {

// The "Report Colour" items: each name beside a swatch of its colour.
class TColourItemDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Each row is drawn by ComboBox4DrawItem from its row number and display text, so the swatch
  // colour is looked up by the row's position rather than stored in the item.
  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    ComboBox4DrawItem(*painter, option, index.row(), index.data().toString());
  }
  // Paints the whole row itself: the background in the highlight or base brush depending on
  // selection, the caption from 22 pixels in, and a swatch outlined in black from 2 pixels in. For
  // a row whose rect starts at (0, 40), the caption starts at x 22 and the swatch spans (2, 42) to
  // (19, 52).
  static void ComboBox4DrawItem(QPainter &painter, const QStyleOptionViewItem &option, int item,
                                const QString &text) {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter.fillRect(r, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter.setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(QRect(r.left() + 22, r.top(), r.width() - 22, r.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    // ReportColourAt takes the row index, so the list's items must stay in the colour table's
    // order for each swatch to match its name.
    const TColor c = ReportColourAt(item);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(ColorRed(c), ColorGreen(c), ColorBlue(c)));
    painter.drawRect(QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(r.left() + 19, r.top() + 12)));
  }
};

// The closed "Report Colour" box shows its swatch too.
class TColourComboBox : public QComboBox {
public:
  using QComboBox::QComboBox;

protected:
  // QComboBox draws the box and its text first, then the swatch is painted on top, 5 pixels from
  // the left and centred vertically. For a box 22 pixels high, top is 22 / 2 - 6 = 5, so the 16 by
  // 11 rect spans y 5 to 15. An empty box (current index -1) gets no swatch, and a disabled one
  // gets a grey outline and light grey fill instead of the colour.
  void paintEvent(QPaintEvent *event) override {
    GuardedHandlerCall([&] {
      QComboBox::paintEvent(event);
      if (currentIndex() < 0)
        return;
      QPainter painter(this);
      const TColor c = ReportColourAt(currentIndex());
      painter.setPen(isEnabled() ? Qt::black : Qt::gray);
      painter.setBrush(isEnabled() ? QColor(ColorRed(c), ColorGreen(c), ColorBlue(c))
                                   : QColor(Qt::lightGray));
      const int top = height() / 2 - 6;
      painter.drawRect(QRect(5, top, 16, 11));
    });
  }
};

} // namespace

// Builds the Reports tab's controls on Form.ReportsTabSheet at fixed pixel positions and stores
// each in its member. Their signals are wired through ConnectGuarded with Form as the context
// object. The year, month, margin and colour controls made here are the ones the other methods
// below read and set.
void TReportsPage::BuildReportsPage() {
  QWidget *page = Form.ReportsTabSheet;

  // Two columns of eleven buttons, 24 pixels apart from under the title of the
  // "Available Calendar Reports" box (top 14 at the least); "1 Year + Events" and
  // "24 Month Calendar" stand in the eighth and tenth rows of the first column.
  struct Report {
    // A pointer to member, so the loop below can store each created button in its own field with
    // this->*.
    QToolButton *TReportsPage::*button;
    const char *name, *caption;
  };
  // Entry i goes to column i / 11 and row i % 11, so the order of this table is the order on
  // screen: entry 13, "Monthly Diary", lands in the second column's third row.
  static const Report reports[22] = {
      {&TReportsPage::SpeedButton28, "SpeedButton28", "12 Month Calendar"},
      {&TReportsPage::SpeedButton34, "SpeedButton34", "1 Month + Events"},
      {&TReportsPage::SpeedButton52, "SpeedButton52", "1 Month + Events + View"},
      {&TReportsPage::SpeedButton35, "SpeedButton35", "Yearly Moon Phases"},
      {&TReportsPage::SpeedButton36, "SpeedButton36", "1 Month + Astronomy"},
      {&TReportsPage::SpeedButton21, "SpeedButton21", "View + 3 Months"},
      {&TReportsPage::SpeedButton61, "SpeedButton61", "1 Month Calendar + View"},
      {&TReportsPage::SpeedButton12, "SpeedButton12", "1 Year + Events"},
      {&TReportsPage::SpeedButton43, "SpeedButton43", "3 Month No View"},
      {&TReportsPage::SpeedButton4, "SpeedButton4", "24 Month Calendar"},
      {&TReportsPage::SpeedButton62, "SpeedButton62", "3 Month With View"},
      {&TReportsPage::SpeedButton63, "SpeedButton63", "3 Year Vertical"},
      {&TReportsPage::SpeedButton66, "SpeedButton66", "Yearly Planner"},
      {&TReportsPage::SpeedButton3, "SpeedButton3", "Monthly Diary"},
      {&TReportsPage::SpeedButton10, "SpeedButton10", "1 Year + View"},
      {&TReportsPage::SpeedButton11, "SpeedButton11", "200 Year Calendar"},
      {&TReportsPage::SpeedButton64, "SpeedButton64", "3 Year Horizontal"},
      {&TReportsPage::SpeedButton20, "SpeedButton20", "1 Month + Planets"},
      {&TReportsPage::SpeedButton55, "SpeedButton55", "Monthly Gazette"},
      {&TReportsPage::SpeedButton19, "SpeedButton19", "View + 1 Month"},
      {&TReportsPage::SpeedButton22, "SpeedButton22", "Monthly Gazette + View"},
      {&TReportsPage::SpeedButton24, "SpeedButton24", "Monthly Gazette + Events"}};
  auto *box = Place<QGroupBox>(page, "ReportsGroupBox", 2, 0, 330, 284);
  box->setTitle(QStringLiteral("Available Calendar Reports"));
  // The buttons start under the frame's title, however tall the style draws it.
  QStyleOptionGroupBox title;
  title.initFrom(box);
  title.text = box->title();
  title.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  title.lineWidth = 1;
  // The first row starts 2 pixels below the label's bottom edge, but never above 14: a label
  // ending at y 17 gives 19, and one ending at y 9 gives 14.
  const int top = std::max(
      14, box->style()
                  ->subControlRect(QStyle::CC_GroupBox, &title, QStyle::SC_GroupBoxLabel, box)
                  .bottom() +
              2);
  // A QButtonGroup is exclusive by default, so checking one report button unchecks the one checked
  // before.
  auto *group = new QButtonGroup(page);
  for (int i = 0; i < 22; ++i) {
    // Columns are 164 pixels apart for 160-wide buttons, and rows are 24 apart for 22-high
    // buttons. The eleventh row (i % 11 == 10) starts at top + 240, which with top 14 ends at y
    // 276, inside the 284-high box.
    auto *button =
        Place<QToolButton>(box, reports[i].name, 2 + (i / 11) * 164, top + (i % 11) * 24, 160, 22);
    button->setText(QString::fromLatin1(reports[i].caption));
    button->setCheckable(true);
    group->addButton(button);
    this->*reports[i].button = button;
  }
  // setChecked does not emit clicked, so SelectReport does not run for this first choice.
  SpeedButton28->setChecked(true);
  // The click handlers are bound per row of ReportTable, not per entry of the table above; each
  // handler passes its own row to SelectReport.
  for (const TReportRow &row : ReportTable()) {
    QToolButton *button = ReportButton(row);
    const TReportRow *chosen = &row;
    ConnectGuarded(button, &QToolButton::clicked, &Form, [this, chosen] { SelectReport(*chosen); });
  }

  Label(page, "ReportStartsLabel", QStringLiteral("Starts"), 336, 14, 46, 16);
  ComboBox2 = Place<QComboBox>(page, "ComboBox2", 384, 12, 140, 22);
  for (const char *month : {"January", "February", "March", "April", "May", "June", "July",
                            "August", "September", "October", "November", "December"})
    ComboBox2->addItem(QString::fromLatin1(month));
  Label(page, "ReportMonthsLabel", QStringLiteral("Months"), 336, 38, 46, 16);
  ComboBox5 = Place<QComboBox>(page, "ComboBox5", 384, 36, 60, 22);
  for (int n = 1; n <= 12; ++n)
    ComboBox5->addItem(QString::number(n));
  Label(page, "ReportYearLabel", QStringLiteral("Year"), 448, 38, 30, 16);
  ReportYearEdit = Place<QLineEdit>(page, "ReportYearEdit", 478, 36, 46, 22);
  UpDown12 = Place<QSpinBox>(page, "UpDown12", 448, 60, 76, 22);
  UpDown12->setRange(kCalendarFirstYear, kCalendarLastYear);
  UpDown12->setToolTip(QStringLiteral("Year (right-click: today)"));
  // With the custom policy, a right-click emits customContextMenuRequested instead of opening the
  // spin box's own menu, and the handler treats it as a right mouse press.
  UpDown12->setContextMenuPolicy(Qt::CustomContextMenu);
  ConnectGuarded(UpDown12, &QSpinBox::customContextMenuRequested, &Form,
                 [this] { UpDown12MouseDown(Qt::RightButton); });
  ConnectGuarded(UpDown12, &QSpinBox::valueChanged, &Form, [this] { UpDown12Click(); });
  FilterNumberKeys(ReportYearEdit);
  ConnectGuarded(ReportYearEdit, &QLineEdit::textChanged, &Form,
                 [this] { ReportYearEditChange(); });
  // activated is emitted only for a choice the user makes, so setting the index from code, as
  // ShowReportMonths does, does not run ComboBox2Change.
  ConnectGuarded(ComboBox2, &QComboBox::activated, &Form, [this] { ComboBox2Change(); });
  // The page shows the year of the main date whenever it is opened.
  ConnectGuarded(Form.PageControl1, &QTabWidget::currentChanged, &Form, [this](int index) {
    // Runs only when the Reports tab becomes current and Form.ShownYear is positive; otherwise
    // both year fields keep what they hold.
    if (index != TForm1::ReportsPage || Form.ShownYear <= 0)
      return;
    // Without these blockers, setText and setValue would emit textChanged and valueChanged and run
    // ReportYearEditChange and UpDown12Click for a year the user did not pick.
    const QSignalBlocker blockEdit(ReportYearEdit);
    const QSignalBlocker blockUpDown(UpDown12);
    ReportYearEdit->setText(QString::number(Form.ShownYear));
    UpDown12->setValue(Form.ShownYear);
  });

  Label(page, "XOffsetLabel", QStringLiteral("Left Margin"), 336, 86, 80, 16);
  XOffset = Place<QLineEdit>(page, "XOffset", 420, 84, 104, 20);
  Label(page, "YOffsetLabel", QStringLiteral("Top Margin"), 336, 108, 80, 16);
  YOffset = Place<QLineEdit>(page, "YOffset", 420, 106, 104, 20);
  // A margin that is no number is refused as soon as the user leaves the edit.
  for (QLineEdit *edit : {XOffset, YOffset}) {
    FilterNumberKeys(edit);
    // CheckReportMargins is always given both edits, whichever one finished.
    ConnectGuarded(edit, &QLineEdit::editingFinished, &Form,
                   [this] { CheckReportMargins(XOffset, YOffset); });
  }
  fxFontBox2 = Place<TfxFontNameComboBox>(page, "fxFontBox2", 336, 130, 140, 21);
  fxFontBox2->setToolTip(QStringLiteral("Report Font"));
  SetUpReportFontBox(fxFontBox2);
  // The font box reports changes through its OnChange callback rather than a Qt signal, so this
  // handler is not wrapped by ConnectGuarded.
  fxFontBox2->OnChange = [this](TfxCustomComboBox *) { fxFontBox2Change(); };
  // The screen's fonts, kept on the report font's name; never shown.
  ComboBox7 = Place<QComboBox>(page, "ComboBox7", 336, 130, 140, 22);
  ComboBox7->hide();
  ConnectGuarded(ComboBox7, &QComboBox::activated, &Form, [this] { ComboBox7Change(); });
  FontCombo = Place<QComboBox>(page, "FontCombo", 480, 130, 44, 22);
  for (int n = 1; n <= 5; ++n)
    FontCombo->addItem(QString::number(n));
  ToolButton17 = Place<QToolButton>(page, "ToolButton17", 336, 156, 24, 22);
  ToolButton17->setText(QStringLiteral("I"));
  ToolButton17->setCheckable(true);
  ToolButton17->setToolTip(QStringLiteral("Italic"));
  QFont italic = ToolButton17->font();
  italic.setItalic(true);
  italic.setBold(true);
  ToolButton17->setFont(italic);
  ConnectGuarded(ToolButton17, &QToolButton::clicked, &Form, [this] { ToolButton17Click(); });
  ToolButton18 = Place<QToolButton>(page, "ToolButton18", 364, 156, 24, 22);
  ToolButton18->setText(QStringLiteral("C"));
  ToolButton18->setCheckable(true);
  ToolButton18->setToolTip(QStringLiteral("Centre the title"));
  ConnectGuarded(ToolButton18, &QToolButton::clicked, &Form, [this] { ToolButton18Click(); });
  // Constructed directly as the swatch-painting subclass, so its object name and geometry are set
  // here by hand.
  ComboBox4 = new TColourComboBox(page);
  ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
  ComboBox4->setGeometry(392, 156, 132, 22);
  ComboBox4->setToolTip(QStringLiteral("Report Colour"));
  // The delegate's parent is ComboBox4, so Qt deletes it with the box; setItemDelegate alone does
  // not take ownership.
  ComboBox4->setItemDelegate(new TColourItemDelegate(ComboBox4));
  // The closed box's text leaves room for the swatch.
  ComboBox4->setStyleSheet(QStringLiteral("QComboBox { padding-left: 24px; }"));
  // One item per table entry, in table order, so row k's swatch is ReportColourAt(k).
  for (const TReportColour &colour : ReportColourTable)
    ComboBox4->addItem(QString::fromLatin1(colour.Name));
  ComboBox4->setCurrentIndex(4); // Navy
  DPIBut1 = Place<QRadioButton>(page, "DPIBut1", 336, 182, 90, 20);
  DPIBut1->setText(QStringLiteral("300 dpi"));
  DPIBut2 = Place<QRadioButton>(page, "DPIBut2", 430, 182, 90, 20);
  DPIBut2->setText(QStringLiteral("360 dpi"));
  // Both radio buttons have the same parent, and Qt makes such buttons exclusive by default;
  // neither is checked here.
  ConnectGuarded(DPIBut1, &QRadioButton::clicked, &Form, [this] { DPIBut1Click(); });
  ConnectGuarded(DPIBut2, &QRadioButton::clicked, &Form, [this] { DPIBut2Click(); });
  Label260 = Label(page, "Label260", QString(), 336, 204, 188, 22);
  ComboBox12 = Place<QComboBox>(page, "ComboBox12", 336, 230, 188, 22);
  for (const char *planet :
       {"Mercury", "Venus", "Mars", "Jupiter", "Uranus", "Saturn", "Neptune", "Pluto"})
    ComboBox12->addItem(QString::fromLatin1(planet));
  ComboBox12->hide();

  Label(page, "PreviewImgLabel", QStringLiteral("Example of Your Chosen Report"), 4, 284, 240, 16);
  PreviewImg = Image(page, "PreviewImg", 4, 302, 180, 120);
  BitBtn1 = Place<QPushButton>(page, "BitBtn1", 418, 396, 106, 26);
  BitBtn1->setText(QStringLiteral("Save Margins"));
  ConnectGuarded(BitBtn1, &QPushButton::clicked, &Form, [this] { BitBtn1Click(); });
  SpeedButton37 = Place<QToolButton>(page, "SpeedButton37", 336, 366, 86, 26);
  SpeedButton37->setText(QStringLiteral("Preview"));
  SpeedButton37->setToolTip(QStringLiteral("Preview Calendar"));
  ConnectGuarded(SpeedButton37, &QToolButton::clicked, &Form, [this] { SpeedButton37Click(); });
  SpeedButton14 = Place<QToolButton>(page, "SpeedButton14", 438, 366, 86, 26);
  SpeedButton14->setText(QStringLiteral("Print"));
  SpeedButton14->setToolTip(QStringLiteral("Print Calendar"));
  ConnectGuarded(SpeedButton14, &QToolButton::clicked, &Form, [this] { SpeedButton14Click(); });
}

void TReportsPage::PrepareReportPrinter() {
  ReportStyleFlag = 1;
  PreviewPrinter1.Loaded();
  InstallPreviewHooks();
}

// 216 is nine 24-pixel rows and 168 is seven, so SpeedButton4 goes back to the tenth row and
// SpeedButton12 to the eighth row of the grid BuildReportsPage laid out, each keeping its own x.
void TReportsPage::PlaceLongReportButtons() {
  // Counted from the first column's first button, which stands under the frame's
  // title.
  const int firstRow = SpeedButton28->y();
  SpeedButton4->move(SpeedButton4->x(), firstRow + 216);
  SpeedButton12->move(SpeedButton12->x(), firstRow + 168);
}

// Replaces the colour box's items. The first name added to the emptied box becomes current (index
// 0), and an empty list leaves index -1, which paintEvent draws without a swatch. Swatches still
// come from ReportColourAt by row, so the names must follow the colour table's order.
void TReportsPage::SetColourNames(const QStringList &names) {
  ComboBox4->clear();
  for (const QString &name : names)
    ComboBox4->addItem(name);
}

void TReportsPage::ShowReportColour(int index) {
  ComboBox4->setCurrentIndex(index);
}

void TReportsPage::EnableReportSpan(bool enabled) {
  ComboBox5->setEnabled(enabled);
}

// Both indexes are zero-based: startIndex 2 selects March and spanIndex 5 selects the item 6.
// Setting them from code emits no activated signal.
void TReportsPage::ShowReportMonths(int startIndex, int spanIndex) {
  ComboBox2->setCurrentIndex(startIndex);
  ComboBox5->setCurrentIndex(spanIndex);
}

// The chosen font name is read before the list is rebuilt and set again after it, so a refresh
// keeps the current choice.
void TReportsPage::RefreshReportFontList() {
  const QString name = fxFontBox2->FontName();
  fxFontBox2->RefreshFontList();
  fxFontBox2->SetFontName(name);
}

// Sets the up-down through DayViewDrawing::SetQuietly, then writes the same year into the text
// field with its signals blocked, so ReportYearEditChange does not run.
void TReportsPage::ShowReportYear(int year) {
  DayViewDrawing::SetQuietly(UpDown12, year);
  // The field is the year a report draws: it shows the up-down's year, never an
  // older one typed before the date moved.
  const QSignalBlocker block(ReportYearEdit);
  ReportYearEdit->setText(QString::number(year));
  SetNumberBoxProblem(ReportYearEdit, QString());
}

void TReportsPage::ShowReportStartMonth(int index) {
  DayViewDrawing::SetQuietly(ComboBox2, index);
}

void TReportsPage::ShowSampleLater(const QString &relativeName) {
  Form.ShowPictureLater(PreviewImg, relativeName);
}

// Each button is checked for null first, so buttons not yet created are passed over rather than
// dereferenced.
void TReportsPage::GiveButtonPictures() {
  if (BitBtn1)
    BitBtn1->setIcon(MainListIcon(50));
  // Their captions name commands and still fit beside a picture.
  const struct {
    QToolButton *Button;
    QIcon Picture;
  } pictures[] = {{SpeedButton37, MainListIcon(91)}, {SpeedButton14, MainListIcon(92)}};
  for (const auto &picture : pictures) {
    if (!picture.Button)
      continue;
    picture.Button->setIcon(picture.Picture);
    // A tool button shows only its picture unless told to keep the caption.
    picture.Button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
}

// Returns false and changes nothing when the row has no button. Otherwise it checks the button and
// calls SelectReport itself, since setChecked emits no clicked signal.
bool TReportsPage::ChooseReport(const TReportRow &row) {
  QToolButton *button = ReportButton(row);
  if (!button)
    return false;
  button->setChecked(true);
  SelectReport(row);
  return true;
}
