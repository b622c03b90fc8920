/*
 * Builds the fixed 394 by 395 compare window: two grey panels of four text rows on top, two analog
 * clocks, two grey panels of three rows below them, then the home and away 24-cell hour strips
 * with a title label above the first and below the second, and an Ok button. Three helpers give
 * every widget a fixed geometry and font. All texts start empty except the home strip's hour
 * numbers and its "00" minutes; the main window fills the rest on each refresh. Ok only hides the
 * window and lets a TForm1 parent re-centre itself.
 */
#include "worldtime/CompareLocations.h"

#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "worldtime/AnalogClock.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// Window width; the two full-width strip titles use it less 4 pixels of margin.
constexpr int kWidth = 394;

// Grey, boxed and background-filled; autofill is needed for the palette's Window colour to be
// painted on a plain frame.
QFrame *Shape(QWidget *parent, int left, int top, int width, int height) {
  auto *shape = new QFrame(parent);
  shape->setGeometry(left, top, width, height);
  shape->setFrameShape(QFrame::Box);
  shape->setAutoFillBackground(true);
  QPalette colours = shape->palette();
  colours.setColor(QPalette::Window, QColor(192, 192, 192));
  shape->setPalette(colours);
  return shape;
}

// Rows are 14 pixels tall at x 2, so tops 2, 16, 30 and 44 fill a 62-pixel panel; the default
// width 186 fits inside a 190-wide panel with 2 pixels each side.
QLabel *Line(QWidget *parent, const char *name, int top, bool bold, int width = 186) {
  auto *label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(2, top, width, 14);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPixelSize(10);
  font.setBold(bold);
  label->setFont(font);
  return label;
}

// Each cell label is 16 by 11 inside a 16 by 24 frame: the hour row at top 1, the minute row at
// top 12.
QLabel *Cell(QWidget *parent, int top, const QString &text) {
  auto *label = new QLabel(text, parent);
  label->setGeometry(0, top, 16, 11);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPixelSize(8);
  label->setFont(font);
  return label;
}
} // namespace

TForm4::TForm4(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Compare Locations"));
  setFixedSize(kWidth, 395);

  Shape1 = Shape(this, 4, 4, 190, 62);
  Label1 = Line(Shape1, "Label1", 2, true);
  Label2 = Line(Shape1, "Label2", 16, false);
  Label7 = Line(Shape1, "Label7", 30, false);
  Label3 = Line(Shape1, "Label3", 44, true);
  Shape2 = Shape(this, 200, 4, 190, 62);
  Label4 = Line(Shape2, "Label4", 2, true);
  Label5 = Line(Shape2, "Label5", 16, false);
  Label10 = Line(Shape2, "Label10", 30, false);
  Label6 = Line(Shape2, "Label6", 44, true);

  HomeAnalogClock = new TFenwelAnalogClock(this);
  HomeAnalogClock->setObjectName(QStringLiteral("HomeAnalogClock"));
  HomeAnalogClock->setGeometry(39, 70, 120, 116);
  HolidayAnalogClock = new TFenwelAnalogClock(this);
  HolidayAnalogClock->setObjectName(QStringLiteral("HolidayAnalogClock"));
  HolidayAnalogClock->setGeometry(235, 70, 120, 116);

  Shape3 = Shape(this, 4, 190, 190, 48);
  Label63 = Line(Shape3, "Label63", 2, false);
  Label8 = Line(Shape3, "Label8", 16, false);
  Label9 = Line(Shape3, "Label9", 30, true);
  Shape4 = Shape(this, 200, 190, 190, 48);
  Label64 = Line(Shape4, "Label64", 2, false);
  Label11 = Line(Shape4, "Label11", 16, false);
  Label12 = Line(Shape4, "Label12", 30, true);

  Label61 = Line(this, "Label61", 242, true, kWidth - 4);
  for (int k = 0; k < 24; ++k) {
    // Cells sit 16 pixels apart from x 5, so cell 23 runs from 373 to 389, inside the 394-pixel
    // window.
    const int left = 5 + k * 16;
    Home[k] = new QFrame(this);
    // Names and hour texts are zero-padded to two digits, e.g. Home07 and "07".
    Home[k]->setObjectName(QStringLiteral("Home%1").arg(k, 2, 10, QLatin1Char('0')));
    Home[k]->setGeometry(left, 258, 16, 24);
    Home[k]->setFrameShape(QFrame::Box);
    Home[k]->setAutoFillBackground(true);
    TextA[k] = Cell(Home[k], 1, QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
    HomeMinutes[k] = Cell(Home[k], 12, QStringLiteral("00"));
    Away[k] = new QFrame(this);
    Away[k]->setObjectName(QStringLiteral("Away%1").arg(k, 2, 10, QLatin1Char('0')));
    Away[k]->setGeometry(left, 286, 16, 24);
    Away[k]->setFrameShape(QFrame::Box);
    Away[k]->setAutoFillBackground(true);
    // Away cells start empty; ShowCompareClocks fills their hour and minute texts.
    TextB[k] = Cell(Away[k], 1, QString());
    AwayMinutes[k] = Cell(Away[k], 12, QString());
  }
  Label62 = Line(this, "Label62", 314, true, kWidth - 4);

  Button1 = new QPushButton(QStringLiteral("Ok"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(310, 362, 75, 25);
  ConnectGuarded(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
  // The window starts hidden.
  hide();
}

void TForm4::Button1Click() {
  hide();
  // Re-centring only happens when the parent really is a TForm1; with any other parent the hide is
  // all that happens.
  if (auto *main = qobject_cast<TForm1 *>(parentWidget()))
    main->CentreAfterCompareLocations();
}
