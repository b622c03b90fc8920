// The Mini-View page's controls: its title band with the clock line, the date bar
// of step buttons around the date picker, the Julian view's month and year boxes,
// the month grid and the bottom band with the sun and position lines.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "calendar/CalendarRange.h"
#include "calendar/DayViewControls.h"
#include "calendar/MiniViewPage.h"
#include "platform/Dialogs.h"

#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>

using namespace PageBuild;

namespace {
// The window's client is 260 pixels wide; the page inside the tab frame is 256.
constexpr int kPageWidth = 256;

// The picker's box is narrow: where the desktop's font would cut the longest date
// it shows ("dd MMMM yyyy"), a smaller size of that font is used.
void FitLongestDate(QDateEdit *picker) {
  QString month;
  for (int m = 1; m <= 12; ++m)
    if (picker->locale().monthName(m).size() >= month.size())
      month = picker->locale().monthName(m);
  QStyleOptionSpinBox option;
  option.initFrom(picker);
  option.rect = QRect(QPoint(0, 0), picker->size());
  option.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  const int room =
      picker->style()
          ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, picker)
          .width() -
      5; // the box's own margins and the cursor
  // Once laid out, the box's own line is the measure.
  const auto *line = picker->findChild<QLineEdit *>();
  const int shown = line && line->width() > 0 ? line->width() - 5 : room;
  const QString widest =
      QStringLiteral("28 ") + month + QLatin1Char(' ') + QString::number(kCalendarLastYear);
  QFont font = picker->font();
  if (font.pointSizeF() <= 0)
    return; // a size in pixels: left as it is
  while (font.pointSizeF() > 6 &&
         QFontMetrics(font).horizontalAdvance(widest) > std::min(room, shown))
    font.setPointSizeF(font.pointSizeF() - 0.5);
  if (font != picker->font())
    picker->setFont(font);
}

// Fits the picker again when it is first shown: the creation registers the
// shipped fonts after the page is built, and they may set the dates wider.
class TFitDateWhenShown : public QObject {
public:
  explicit TFitDateWhenShown(QDateEdit *picker) : QObject(picker), Picker(picker) {
    picker->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (watched == Picker && event->type() == QEvent::Show) {
        Picker->removeEventFilter(this);
        Picker->setFont(QFont());
        FitLongestDate(Picker);
      }
      return QObject::eventFilter(watched, event);
    });
  }

private:
  QDateEdit *Picker;
};

QToolButton *Step(QWidget *page, const char *name, const char *caption, int left) {
  auto *button = Place<QToolButton>(page, name, left, 24, 22, 22);
  button->setText(QString::fromLatin1(caption));
  button->setAutoRaise(true);
  return button;
}
} // namespace

void TMiniViewPage::BuildMiniViewPage() {
  QWidget *page = Form.QZOriginalTabSheet;

  Panel5 = Panel(page, "Panel5", 0, 0, kPageWidth, 22);
  Shape45 = Panel(Panel5, "Shape45", 0, 0, kPageWidth, 22);
  // The clock line is drawn a little smaller when the day's text makes it long.
  Label447 = Place<TFittingLabel>(Panel5, "Label447", 4, 3, kPageWidth - 8, 16);

  SpeedButton23 = Step(page, "SpeedButton23", "-Y", 2);
  SpeedButton29 = Step(page, "SpeedButton29", "-M", 24);
  SpeedButton30 = Step(page, "SpeedButton30", "-D", 46);
  // A date the user picks is shown everywhere. As on the Calendar page's picker, a
  // typed one counts once Enter is pressed or the box is left, and one outside the
  // calendar is refused with its range rather than taken as the range's end.
  auto *picker = Place<TUserDateEdit>(page, "DateTimePicker3", 69, 24, 120, 22);
  picker->OnUserChange = [this] { DateTimePicker3Change(); };
  picker->SetAllowedRange(CalendarFirstDate(), CalendarLastDate());
  picker->OnRefused = [] {
    MessageDlg(QStringLiteral("Please enter a date from the year 1753 to 2150."), TMsgKind::Warning,
               TMsgButtons::Ok);
  };
  DateTimePicker3 = picker;
  FitLongestDate(DateTimePicker3);
  new TFitDateWhenShown(DateTimePicker3);
  DateTimePicker3->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
  SpeedButton31 = Step(page, "SpeedButton31", "+D", 190);
  SpeedButton32 = Step(page, "SpeedButton32", "+M", 212);
  SpeedButton33 = Step(page, "SpeedButton33", "+Y", 234);
  // The month menu's opener at the grid's top right, beside the week numbers.
  Image5 = Image(page, "Image5", 238, 50, 16, 16);

  // The Julian view's month and year boxes stand where the picker stands.
  Panel33 = Panel(page, "Panel33", 69, 24, 76, 22);
  Panel33->hide();
  JulLabel = Label(Panel33, "JulLabel", QString(), 2, 0, 72, 22);
  JulLabel->setAlignment(Qt::AlignCenter);
  JulLabel->setCursor(Qt::PointingHandCursor);
  Panel34 = Panel(page, "Panel34", 147, 24, 42, 22);
  Panel34->hide();
  JulYearEdit2 = Place<QLineEdit>(Panel34, "JulYearEdit2", 0, 0, 42, 22);

  // The grid: headings, 42 day cells and the week numbers, with the highlight and
  // today's marker behind the cells.
  Panel8 = Panel(page, "Panel8", 0, 47, kPageWidth, 146);
  {
    QPalette white = Panel8->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel8->setPalette(white);
  }
  Shape46 = Place<QFrame>(Panel8, "Shape46", 2, 200, 31, 19);
  Shape46->setStyleSheet(QStringLiteral("QFrame { background: #000080; border-radius: 4px; }"));
  Shape44 = Place<QFrame>(Panel8, "Shape44", 2, 200, 31, 19);
  Shape44->setStyleSheet(QStringLiteral("QFrame { background: #FFFF00; border-radius: 4px; }"));
  Shape44->hide();
  const int headings[7] = {375, 383, 390, 397, 404, 411, 418};
  for (int c = 0; c < 7; ++c) {
    const QByteArray name = "Label" + QByteArray::number(headings[c]);
    // Right edges on the day cells' and the whole column's width to the left, so
    // a larger calendar font keeps the two letters.
    MiniViewHeadings[c] = Label(Panel8, name.constData(), QString(), 1 + 30 * c, 2, 28, 18);
    MiniViewHeadings[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette navy = MiniViewHeadings[c]->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    MiniViewHeadings[c]->setPalette(navy);
  }
  for (int i = 0; i < 42; ++i) {
    const int r = i / 7, c = i % 7;
    const QByteArray name = "Label" + QByteArray::number(377 + r + 7 * c);
    MiniViewCellLabels[i] =
        Label(Panel8, name.constData(), QString(), 5 + 30 * c, 22 + 20 * r, 24, 19);
    MiniViewCellLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int r = 0; r < 6; ++r) {
    const QByteArray name = "Label" + QByteArray::number(426 + r);
    MiniViewWeekLabels[r] = Label(Panel8, name.constData(), QString(), 218, 22 + 20 * r, 24, 19);
    MiniViewWeekLabels[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  Bevel2 = Place<QFrame>(Panel8, "Bevel2", 4, 18, 210, 2);
  Bevel2->setFrameShape(QFrame::HLine);
  Bevel2->setFrameShadow(QFrame::Sunken);

  // The sun and note bars right under the grid, inside the compact window.
  Panel7 = Panel(page, "Panel7", 0, 194, kPageWidth, 36);
  Shape47 = Panel(Panel7, "Shape47", 0, 0, kPageWidth, 36);
  // Their lines (the Julian view's notes, a day's sun and moon) can be longer
  // than the compact window is wide: they shrink to fit, and show whole as tips.
  Label448 = Place<TFittingLabel>(Panel7, "Label448", 4, 1, kPageWidth - 8, 16);
  Label446 = Place<TFittingLabel>(Panel7, "Label446", 0, 18, kPageWidth, 17);
  // Clear of the daylight-saving clock at the right end.
  Label446->setContentsMargins(4, 0, 18, 0);
  DSTClockImage2 = DaylightClockImage(Panel7, "DSTClockImage2", kPageWidth - 18, 18);

  for (int i = 0; i < 42; ++i)
    new TMouseDownFilter(MiniViewCellLabels[i], [this, i](QMouseEvent *e) {
      MiniViewCellMouseDown(i + 1, e->button());
      return true;
    });
  for (int c = 0; c < 7; ++c)
    new TMouseDownFilter(MiniViewHeadings[c], [this, c](QMouseEvent *e) {
      MiniViewHeadingMouseDown(c, e->button());
      return true;
    });
  // Only presses on the grid's own background: the labels have handlers of their own.
  new TMouseDownFilter(
      Panel8,
      [this](QMouseEvent *e) {
        Panel8MouseDown(e->button());
        return true;
      },
      true);
  // The month menu's opener and the title band's colour choice are the window's.
  new TMouseDownFilter(Image5, [this](QMouseEvent *e) {
    Form.Calendar().Image5MouseDown(e->globalPosition().toPoint());
    return true;
  });
  new TMouseDownFilter(Shape45, [this](QMouseEvent *e) {
    Shape45MouseDown(e->button());
    return false;
  });
  new TMouseDownFilter(JulLabel, [this](QMouseEvent *e) {
    JulLabelMouseDown(e->globalPosition().toPoint());
    return true;
  });
  ConnectGuarded(JulYearEdit2, &QLineEdit::textChanged, &Form, [this] { JulYearEdit2Change(); });
  ConnectGuarded(SpeedButton23, &QToolButton::clicked, &Form, [this] { SpeedButton23Click(); });
  ConnectGuarded(SpeedButton29, &QToolButton::clicked, &Form, [this] { SpeedButton29Click(); });
  ConnectGuarded(SpeedButton30, &QToolButton::clicked, &Form, [this] { SpeedButton30Click(); });
  ConnectGuarded(SpeedButton31, &QToolButton::clicked, &Form, [this] { SpeedButton31Click(); });
  ConnectGuarded(SpeedButton32, &QToolButton::clicked, &Form, [this] { SpeedButton32Click(); });
  ConnectGuarded(SpeedButton33, &QToolButton::clicked, &Form, [this] { SpeedButton33Click(); });
}
