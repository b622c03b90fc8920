// The Events page's controls: its picture with the brightness slider and position
// label, the year arrows and year label, the scheme, clock and star-sign lines, the
// fifty event rows in two columns and the countdown banner.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/CalendarRange.h"
#include "calendar/DayViewControls.h"
#include "organiser/EventsPage.h"
#include "ui/components/VtCtrls.h"
#include "ui/components/fxLabel.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>

#include <functional>

using namespace PageBuild;

namespace {
// A label of an event row: a left click selects its row. A name too long for its
// row is drawn smaller, then cut, and shows whole as the tip.
class TEventRowLabel : public TFittingLabel {
public:
  using TFittingLabel::TFittingLabel;
  std::function<void()> OnClick;

protected:
  void mousePressEvent(QMouseEvent *event) override {
    GuardedHandlerCall([&] {
      TFittingLabel::mousePressEvent(event);
      if (event->button() == Qt::LeftButton && OnClick)
        OnClick();
    });
  }
};

// The year arrows: a step by the arrows, the keys or the wheel, or a year typed in,
// is the user's change; setting the value from code is not.
class TYearSpinBox : public QSpinBox {
public:
  explicit TYearSpinBox(QWidget *parent) : QSpinBox(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->installEventFilter(this);
    ConnectGuarded(this, &QAbstractSpinBox::editingFinished, this, [this] {
      if (OnEdited)
        OnEdited();
    });
  }
  std::function<void()> OnStep;
  std::function<void()> OnEdited;
  std::function<void(Qt::MouseButton)> OnMouseDown;

  void stepBy(int steps) override {
    GuardedHandlerCall([&] {
      QSpinBox::stepBy(steps);
      if (OnStep)
        OnStep();
    });
  }

protected:
  void mousePressEvent(QMouseEvent *event) override {
    GuardedHandlerCall([&] {
      if (OnMouseDown)
        OnMouseDown(event->button());
      QSpinBox::mousePressEvent(event);
    });
  }
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress && OnMouseDown)
        OnMouseDown(static_cast<QMouseEvent *>(event)->button());
      return QSpinBox::eventFilter(watched, event);
    });
  }
};

// Mouse presses on the page picture.
class TPressFilter : public QObject {
public:
  TPressFilter(QObject *parent, std::function<void(Qt::MouseButton)> onPress)
      : QObject(parent), OnPress(std::move(onPress)) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (event->type() == QEvent::MouseButtonPress)
        OnPress(static_cast<QMouseEvent *>(event)->button());
      return QObject::eventFilter(watched, event);
    });
  }

private:
  std::function<void(Qt::MouseButton)> OnPress;
};

// The component names of the rows' labels, row 1 first.
constexpr int kRowLabelNumbers[kMaxActiveEvents][3] = {
    {85, 127, 142},  {86, 128, 143},  {87, 129, 144},  {93, 130, 145},  {89, 131, 146},
    {90, 132, 147},  {91, 133, 148},  {92, 134, 149},  {88, 135, 150},  {94, 136, 151},
    {95, 137, 152},  {96, 138, 153},  {97, 139, 154},  {98, 140, 155},  {111, 141, 156},
    {112, 157, 172}, {425, 435, 439}, {432, 436, 440}, {433, 437, 441}, {434, 438, 442},
    {472, 477, 482}, {473, 478, 483}, {474, 479, 484}, {475, 480, 485}, {476, 481, 486},
    {113, 158, 173}, {114, 159, 174}, {115, 160, 175}, {116, 161, 176}, {117, 162, 177},
    {118, 163, 178}, {119, 164, 179}, {120, 165, 180}, {121, 166, 181}, {122, 167, 182},
    {123, 168, 183}, {124, 169, 184}, {125, 170, 185}, {126, 171, 186}, {187, 188, 189},
    {190, 191, 192}, {443, 450, 454}, {444, 451, 455}, {445, 452, 456}, {449, 453, 457},
    {462, 467, 352}, {463, 468, 458}, {464, 469, 459}, {465, 470, 460}, {466, 471, 461}};

constexpr int kRowsTop = 72;
constexpr int kRowStep = 12;
constexpr int kRowsPerColumn = 25;
constexpr int kColumnLeft[2] = {8, 290};
constexpr int kNameWidth = 194, kWeekdayWidth = 32, kDateWidth = 52;
} // namespace

TEventsPage::TEventsPage(TForm1 &form) : Form(form) {}

QString TEventsPage::RowLabelName(int n, int part) {
  if (n < 1 || n > kMaxActiveEvents || part < 0 || part > 2)
    return QString();
  return QStringLiteral("Label") + QString::number(kRowLabelNumbers[n - 1][part]);
}

void TEventsPage::BuildEventsPage() {
  QWidget *page = Form.EventsTabSheet;

  // The picture spans the whole page: the window is wider than the picture was.
  EventsImage = Image(page, "EventsImage", 0, 0, 572, 424);
  EventsImage->installEventFilter(
      new TPressFilter(EventsImage, [this](Qt::MouseButton b) { EventsImageMouseDown(b); }));
  fxLabel15 = InfoLabel(page, "fxLabel15", QStringLiteral("[0]"), 4, 4, 36, 16);
  fxLabel15->hide();
  TrackBar1 = Place<QSlider>(page, "TrackBar1", 44, 2, 160, 20);
  TrackBar1->setOrientation(Qt::Horizontal);
  TrackBar1->setRange(-75, 75);
  TrackBar1->hide();
  ConnectGuarded(TrackBar1, &QSlider::valueChanged, &Form, [this] { TrackBar1Change(); });

  auto *year = Place<TYearSpinBox>(page, "UpDown5", 456, 2, 66, 22);
  year->setRange(kCalendarFirstYear, kCalendarLastYear);
  year->setToolTip(QStringLiteral("Change Event Year"));
  year->OnStep = [this] { UpDown5Click(); };
  // A year typed in counts once it differs from the year on show.
  year->OnEdited = [this, year] {
    if (year->value() != Form.EventsShownDate().year())
      UpDown5Click();
  };
  year->OnMouseDown = [this](Qt::MouseButton b) { UpDown5MouseDown(b); };
  UpDown5 = year;
  Label195 = Label(page, "Label195", QString(), 410, 5, 44, 16);
  Label195->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  EventLabel100 = InfoLabel(page, "EventLabel100", QStringLiteral("Scheme: "), 6, 26, 516, 16);

  QFont rowFont = page->font();
  rowFont.setPixelSize(10);
  for (int k = 0; k < kMaxActiveEvents; ++k) {
    const int left = kColumnLeft[k / kRowsPerColumn];
    const int top = kRowsTop + (k % kRowsPerColumn) * kRowStep;
    const int widths[3] = {kNameWidth, kWeekdayWidth, kDateWidth};
    QLabel **targets[3] = {&EventRowNameLabels[k], &EventRowWeekdayLabels[k],
                           &EventRowDateLabels[k]};
    int x = left;
    for (int part = 0; part < 3; ++part) {
      const QByteArray name = "Label" + QByteArray::number(kRowLabelNumbers[k][part]);
      // A little taller than the step, so that descenders are not cut off.
      auto *label =
          Place<TEventRowLabel>(page, name.constData(), x, top, widths[part], kRowStep + 3);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFont(rowFont);
      label->OnClick = [this, k] { EventRowClick(k + 1); };
      *targets[part] = label;
      x += widths[part];
    }
  }

  EventLabel193 = Label(page, "EventLabel193", QString(), 6, 376, 516, 14);
  EventLabel194 = Label(page, "EventLabel194", QString(), 6, 390, 516, 14);
  auto *banner = Place<TVtLabel>(page, "VtEventLabel368", 2, 401, 567, 22);
  SetUpPageBanner(banner);
  VtEventLabel368 = banner;
}
