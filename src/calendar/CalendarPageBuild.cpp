// The Calendar page's controls: the top band with its four text lines, the date
// picker with the month and year steps, the calendar picture, the month grid with
// its markers, the lower panel's views (moon phases with the diary area, the two
// mini months, the weekly diary) and the bottom band with the event and quotation
// lines. The grid stands where the day view's marker positions put it: columns 32
// pixels apart from left 297, rows 19 pixels apart below the headings at top 97.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "astronomy/MoonPhasePanel.h"
#include "calendar/CalendarPage.h"
#include "calendar/CalendarRange.h"
#include "calendar/DayViewControls.h"
#include "ui/GridLabel.h"
#include "ui/MonthPictureLabel.h"
#include "ui/components/TranComp.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace PageBuild;

namespace {

QToolButton *ToolButton(QWidget *page, const char *name, const char *text, const char *hint,
                        int left, int top, int width) {
  auto *button = Place<QToolButton>(page, name, left, top, width, 20);
  button->setText(QString::fromLatin1(text));
  if (hint)
    button->setToolTip(QString::fromLatin1(hint));
  return button;
}

QFrame *Marker(QWidget *parent, const char *name, const char *colour, int width, int height) {
  auto *shape = Place<QFrame>(parent, name, 0, 0, width, height);
  shape->setStyleSheet(
      QStringLiteral("QFrame { background: %1; border-radius: 4px; }").arg(QLatin1String(colour)));
  shape->hide();
  return shape;
}

} // namespace

// A small clock face with a sun in its corner: summer time is in force at home.
QLabel *DaylightClockImage(QWidget *parent, const char *name, int left, int top) {
  QPixmap picture(18, 17);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 1.2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(1.5, 2.5, 13, 13));
    painter.drawLine(QPointF(8, 9), QPointF(8, 5));
    painter.drawLine(QPointF(8, 9), QPointF(11, 9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 200, 0));
    painter.drawEllipse(QRectF(11, 0.5, 6.5, 6.5));
  }
  QLabel *image = Place<QLabel>(parent, name, left, top, 18, 17);
  image->setPixmap(picture);
  image->setToolTip(QStringLiteral("Daylight Saving Time"));
  image->hide();
  return image;
}

namespace {

void SetFontSize(QWidget *widget, int points, bool bold = false) {
  QFont font = widget->font();
  font.setPointSize(points);
  font.setBold(bold);
  widget->setFont(font);
}

void SetColours(QWidget *widget, const QColor &text, const QColor &background) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Window, background);
  widget->setPalette(palette);
}

QLabel *NumberedLabel(QWidget *parent, int number, int left, int top, int width, int height) {
  const QByteArray name = "Label" + QByteArray::number(number);
  return Label(parent, name.constData(), QString(), left, top, width, height);
}

// A day or week number of the month grid, redrawn with every new month.
QLabel *NumberLabel(QWidget *parent, int number, int left, int top, int width, int height) {
  const QByteArray name = "Label" + QByteArray::number(number);
  return Place<TGridLabel>(parent, name.constData(), left, top, width, height);
}

// One mini month at `left` in `parent`: a title row, a heading row and six rows of
// seven day labels 17 pixels apart across and 13 down, with the week numbers on
// the right.
void BuildMiniMonth(QWidget *parent, int left, QLabel *&title, QLabel *(&headings)[7],
                    QLabel *(&cells)[42], QLabel *(&weeks)[6], int titleNumber,
                    const int (&headingNumbers)[7], const int (&cellNumbers)[7][6],
                    const int (&weekNumbers)[6]) {
  title = NumberedLabel(parent, titleNumber, left, 0, 136, 14);
  title->setAlignment(Qt::AlignCenter);
  SetFontSize(title, 7, true);
  for (int c = 0; c < 7; ++c) {
    headings[c] = NumberedLabel(parent, headingNumbers[c], left + 3 + 17 * c, 14, 16, 13);
    SetFontSize(headings[c], 7, true);
  }
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 6; ++r) {
      QLabel *&cell = cells[r * 7 + c];
      const int number = cellNumbers[c][r];
      if (number == 0) // "L01", the one label of the set not named by number
        cell = Label(parent, "L01", QString(), left + 3 + 17 * c, 28 + 13 * r, 15, 13);
      else
        cell = NumberedLabel(parent, number, left + 3 + 17 * c, 28 + 13 * r, 15, 13);
      cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      SetFontSize(cell, 7);
    }
  for (int r = 0; r < 6; ++r) {
    weeks[r] = NumberedLabel(parent, weekNumbers[r], left + 122, 28 + 13 * r, 14, 13);
    weeks[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetFontSize(weeks[r], 6);
    SetColours(weeks[r], QColor(0, 0, 128), Qt::white);
  }
}

} // namespace

TCalendarPage::TCalendarPage(TForm1 &form, TDiaryStore &diary)
    : Form(form), Diary(diary),
      MoonPanel(std::make_unique<TMoonPhasePanel>(TMoonPhasePanel::TActions{
          [&form] { form.PageControl1->setCurrentIndex(TForm1::AstronomyPage); },
          [&form](const QString &address) { form.OpenWebSite(address); }})) {}

TCalendarPage::~TCalendarPage() = default;

void TCalendarPage::BuildCalendarPage() {
  QWidget *page = Form.CalendarTabSheet;

  Panel14 = Panel(page, "Panel14", 0, 0, 570, 74);
  Label489 = Label(Panel14, "Label489", QString(), 6, 2, 558, 17);
  // The statistics, the home and the distances can outgrow the band in some
  // units and places: such a line is drawn smaller, then cut with the whole as tip.
  Label490 = Place<TFittingLabel>(Panel14, "Label490", 6, 19, 558, 17);
  Label492 = Place<TFittingLabel>(Panel14, "Label492", 6, 36, 558, 17);
  Label493 = Place<TFittingLabel>(Panel14, "Label493", 6, 53, 558, 17);
  DSTClockImage = DaylightClockImage(page, "DSTClockImage", 498, 1);

  auto *picker = Place<TUserDateEdit>(page, "DateTimePicker1", 6, 76, 150, 20);
  picker->setDateRange(CalendarFirstDate(), CalendarLastDate());
  picker->setToolTip(QStringLiteral("Calendar Date Picker"));
  DateTimePicker1 = picker;
  UpDown10 = Place<TUserSpinBox>(page, "UpDown10", 160, 76, 46, 20);
  UpDown10->setRange(0, 13);
  UpDown10->setToolTip(QStringLiteral("Change Month"));
  UpDown7 = Place<TUserSpinBox>(page, "UpDown7", 210, 76, 64, 20);
  UpDown7->setRange(kCalendarFirstYear, kCalendarLastYear);
  UpDown7->setToolTip(QStringLiteral("Change Year"));
  Image2 = Image(page, "Image2", 278, 76, 20, 20);
  Image2->setToolTip(QStringLiteral("Calendar Month Selector"));
  Image2->setText(QStringLiteral("\u25BE"));
  Image2->setAlignment(Qt::AlignCenter);
  Image2->setCursor(Qt::PointingHandCursor);
  LeapImage = Image(page, "LeapImage", 300, 76, 20, 20);

  ToolButton56 = ToolButton(page, "ToolButton56", "MP", "Moon Phases", 326, 76, 40);
  ToolButton57 = ToolButton(page, "ToolButton57", "MC", "Mini-Calendars", 368, 76, 40);
  ToolButton55 = ToolButton(page, "ToolButton55", "D", "Diary", 410, 76, 40);
  ToolButton58 = ToolButton(page, "ToolButton58", "WD", "Weekly Diary", 452, 76, 40);
  CalendarPanelButtons = new QButtonGroup(page);
  CalendarPanelButtons->setExclusive(true);
  for (QToolButton *button : {ToolButton56, ToolButton57, ToolButton55, ToolButton58}) {
    button->setCheckable(true);
    CalendarPanelButtons->addButton(button);
  }
  ToolButton53 = ToolButton(page, "ToolButton53", "S", nullptr, 494, 76, 24);
  SpeedButton2 = ToolButton(page, "SpeedButton2", "-M", nullptr, 520, 76, 24);
  DayLessButton = ToolButton(page, "DayLessButton", "-D", nullptr, 520, 76, 24);
  SpeedButton1 = ToolButton(page, "SpeedButton1", "+D", nullptr, 544, 76, 24);
  SpeedButton13 = ToolButton(page, "SpeedButton13", "+M", nullptr, 544, 76, 24);
  for (QToolButton *step : {SpeedButton1, DayLessButton, SpeedButton13, SpeedButton2})
    step->hide();

  StarSignImage = Place<TPictureLabel>(page, "StarSignImage", 6, 100, 272, 126);
  StarSignImage->setScaledContents(true);

  Panel3 = Panel(page, "Panel3", 6, 228, 272, 17);
  Shape32 = Panel(Panel3, "Shape32", 0, 0, 272, 17);
  Label487 = Place<TFittingLabel>(Panel3, "Label487", 4, 0, 264, 17);

  // The month grid. The white shape and the two markers lie behind the labels.
  Shape5 = Panel(page, "Shape5", 295, 97, 252, 134);
  SetColours(Shape5, Qt::black, Qt::white);
  Shape9 = Marker(page, "Shape9", "#000080", 32, 19);
  Shape10 = Marker(page, "Shape10", "#FFFF00", 32, 19);
  const int headings[7] = {81, 251, 252, 253, 254, 255, 256};
  for (int c = 0; c < 7; ++c) {
    WeekdayHeadings[c] = NumberedLabel(page, headings[c], 297 + 32 * c, 97, 32, 19);
    WeekdayHeadings[c]->setAlignment(Qt::AlignCenter);
    SetFontSize(WeekdayHeadings[c], 9, true);
    SetColours(WeekdayHeadings[c], QColor(0, 0, 128), Qt::white);
  }
  static const int cells[42] = {21,  84,  101, 104, 200, 201, 202, 210, 211, 212, 213,
                                214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224,
                                225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235,
                                236, 237, 238, 239, 240, 241, 242, 243, 244};
  for (int i = 0; i < 42; ++i) {
    DayCellLabels[i] = NumberLabel(page, cells[i], 297 + (i % 7) * 32, 116 + (i / 7) * 19, 28, 19);
    DayCellLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetFontSize(DayCellLabels[i], 10, true);
    SetColours(DayCellLabels[i], Qt::black, Qt::white);
  }
  for (int r = 0; r < 6; ++r) {
    WeekNumberLabels[r] = NumberLabel(page, 245 + r, 523, 116 + r * 19, 22, 19);
    WeekNumberLabels[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetFontSize(WeekNumberLabels[r], 8);
    SetColours(WeekNumberLabels[r], QColor(0, 0, 128), Qt::white);
  }
  QRect gridArea;
  for (const QLabel *cell : DayCellLabels)
    gridArea |= cell->geometry();
  for (const QLabel *week : WeekNumberLabels)
    gridArea |= week->geometry();
  DayGridArea = new TRepaintArea(page, gridArea);

  // The lower panel's title bar.
  Label3 = Label(page, "Label3", QString(), 285, 231, 280, 15);
  Label3->setAlignment(Qt::AlignCenter);
  Label3->setAutoFillBackground(true);
  SetColours(Label3, Qt::white, QColor(0, 0, 128));

  // The lower panel: the moon-phase view with the diary area, or the mini
  // calendars, or the weekly diary.
  Panel19 = Panel(page, "Panel19", 6, 246, 559, 112);
  SetColours(Panel19, Qt::white, Qt::black);
  // The daily diary: the day title with the length counter over the entry box.
  // TextDiary holds the title that Label347 shows; Memo4 is the entry box's
  // hidden twin.
  Panel30 = Panel(Panel19, "Panel30", 279, 0, 280, 112);
  SetColours(Panel30, Qt::white, QColor(0, 0, 128));
  Panel30->hide();
  TextDiary = Label(Panel30, "TextDiary", QString(), 4, 0, 272, 16);
  TextDiary->hide();
  Label347 = Label(Panel30, "Label347", QString(), 4, 0, 272, 16);
  SetFontSize(Label347, 8, true);
  Memo4 = Place<QPlainTextEdit>(Panel30, "Memo4", 0, 16, 280, 96);
  Memo4->hide();
  // The diary's entry box shows the panel behind its text, in the panel's text colour.
  auto *diaryMemo = Place<TTransMemo>(Panel30, "TransMemo2", 1, 14, 282, 97);
  QPalette diaryLook = diaryMemo->palette();
  diaryLook.setColor(QPalette::Text, Panel30->palette().color(QPalette::WindowText));
  diaryMemo->setPalette(diaryLook);
  diaryMemo->setFrameShape(QFrame::NoFrame);
  diaryMemo->SetTransparent(true);
  diaryMemo->SetAlignText(Qt::AlignLeft);
  TransMemo2 = diaryMemo;
  TransMemo2->hide();

  Panel17 = Panel(page, "Panel17", 285, 246, 280, 112);
  SetColours(Panel17, Qt::black, Qt::white);
  Panel17->hide();
  Panel18 = Panel(Panel17, "Panel18", 140, 0, 140, 112);
  SetColours(Panel18, Qt::black, Qt::white);
  static const int leftCells[7][6] = {
      {275, 0, 529, 530, 531, 532},   {533, 534, 535, 536, 537, 538},
      {540, 541, 542, 543, 544, 545}, {546, 547, 548, 549, 550, 551},
      {552, 554, 555, 556, 557, 558}, {559, 560, 561, 562, 563, 564},
      {566, 567, 568, 569, 570, 571}};
  int rightCells[7][6];
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 6; ++r)
      rightCells[c][r] = 585 + 6 * c + r;
  BuildMiniMonth(Panel17, 0, MiniMonthTitles[0], MiniMonthHeadings[0], MiniMonthCells[0],
                 MiniMonthWeeks[0], 553, {572, 573, 574, 575, 576, 577, 578}, leftCells,
                 {579, 580, 581, 582, 583, 584});
  BuildMiniMonth(Panel18, 0, MiniMonthTitles[1], MiniMonthHeadings[1], MiniMonthCells[1],
                 MiniMonthWeeks[1], 640, {627, 628, 629, 630, 631, 632, 633}, rightCells,
                 {634, 635, 636, 637, 638, 639});

  // The weekly diary: Monday to Friday on the left, Saturday and Sunday on the
  // right, each box under its day title.
  Panel50 = Panel(page, "Panel50", 6, 246, 279, 112);
  SetColours(Panel50, Qt::black, Qt::white);
  Panel50->hide();
  Panel51 = Panel(page, "Panel51", 285, 246, 280, 112);
  SetColours(Panel51, Qt::black, Qt::white);
  Panel51->hide();
  QPlainTextEdit **week[7] = {&Memo5, &Memo6, &Memo7, &Memo8, &Memo9, &Memo10, &Memo11};
  QLabel **titles[7] = {&TextMonday, &TextTuesday,  &TextWednesday, &TextThursday,
                        &TextFriday, &TextSaturday, &TextSunday};
  const char *titleNames[7] = {"TextMonday", "TextTuesday",  "TextWednesday", "TextThursday",
                               "TextFriday", "TextSaturday", "TextSunday"};
  for (int k = 0; k < 7; ++k) {
    QRect place;
    if (k < 4) // two columns of two, then Friday across
      place = QRect((k % 2) * 140, (k / 2) * 37, 139, 37);
    else if (k == 4)
      place = QRect(0, 74, 279, 37);
    else
      place = QRect(0, (k - 5) * 56, 280, 56);
    QWidget *parent = k < 5 ? Panel50 : Panel51;
    *titles[k] = Label(parent, titleNames[k], QString(), place.left() + 2, place.top(),
                       place.width() - 2, 12);
    // Regular weight: "Wednesday, 30 September 2009" fits the half-width columns.
    SetFontSize(*titles[k], 7, false);
    SetColours(*titles[k], QColor(0, 0, 128), Qt::white);
    const QByteArray name = "Memo" + QByteArray::number(5 + k);
    QPlainTextEdit *memo =
        Place<QPlainTextEdit>(parent, name.constData(), place.left(), place.top() + 12,
                              place.width(), place.height() - 13);
    SetFontSize(memo, 8);
    memo->document()->setDocumentMargin(1);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: black; }")
                            .arg(QLatin1String(k < 5 ? "#FFFFE1" : "#C0DCC0")));
    *week[k] = memo;
  }

  Shape6 = Panel(page, "Shape6", 0, 360, 570, 64);
  // Event names and quotations have no bound: a long line is fitted the same way.
  Label374 = Place<TFittingLabel>(Shape6, "Label374", 6, 1, 558, 15);
  Label279 = Place<TFittingLabel>(Shape6, "Label279", 6, 16, 558, 15);
  Label109 = Place<TFittingLabel>(Shape6, "Label109", 6, 31, 558, 15);
  Label102 = Place<TFittingLabel>(Shape6, "Label102", 6, 46, 558, 15);

  MonthSelector = new QMenu(&Form);
  MonthSelector->setObjectName(QStringLiteral("MonthSelector"));
  const char *items[12] = {"January1",   "February1", "March1",    "April1",
                           "May1",       "June1",     "July1",     "August1",
                           "September1", "October1",  "November1", "December1"};
  for (int m = 0; m < 12; ++m)
    MonthItems[m] = MenuItem(MonthSelector, items[m], QString());
}

void TCalendarPage::BuildMoonPhaseView() {
  MoonPanel->Build(Panel19);
  Panel30->raise();
}
