// The Moon Phases page's controls: its picture with the brightness slider and
// position label, the fifteen phase slots in three blocks of five lines, the
// three-month and full-moon buttons, the month menu picture, and the clock,
// star-sign and next-phase lines.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "astronomy/MoonPage.h"
#include "ui/components/VtCtrls.h"
#include "ui/components/fxLabel.h"

#include <QPainter>
#include <QSlider>
#include <QToolButton>

using namespace PageBuild;

namespace {

// A white text over the page's picture that fits its caption, keeping its left
// edge (or its right edge, for right-aligned columns).
QLabel *PictureText(QWidget *page, const char *name, int left, int top, int width, int height,
                    Qt::Alignment anchor = Qt::AlignLeft) {
  TfxLabel *label = InfoLabel(page, name, QString(), left, top, width, height);
  label->setAlignment(anchor | Qt::AlignVCenter);
  label->SetAutoSize(true);
  return label;
}

// The month menu's picture: a small calendar leaf.
QPixmap MonthMenuPicture() {
  QPixmap picture(22, 22);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(QColor(0, 0, 128));
  painter.setBrush(Qt::white);
  painter.drawRect(2, 3, 17, 16);
  painter.fillRect(3, 4, 16, 4, QColor(192, 0, 0));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c)
      painter.fillRect(5 + 4 * c, 10 + 3 * r, 2, 2, QColor(0, 0, 128));
  return picture;
}

} // namespace

TMoonPage::TMoonPage(TForm1 &form) : Form(form) {}

void TMoonPage::BuildMoonPage() {
  QWidget *page = Form.MoonTabSheet;

  // The picture spans the whole page: the window is wider than the picture was.
  BuildPicture(page, "MoonPhaseImage", "fxLabel16", "TrackBar3", 572);

  ToolButton15 = Place<QToolButton>(page, "ToolButton15", 396, 4, 52, 22);
  ToolButton15->setText(QStringLiteral("Phases"));
  ToolButton15->setToolTip(QStringLiteral("Moon Phases of Three Months"));
  ToolButton16 = Place<QToolButton>(page, "ToolButton16", 450, 4, 46, 22);
  ToolButton16->setText(QStringLiteral("Full"));
  ToolButton16->setToolTip(QStringLiteral("Full Moons of the Year"));
  Image8 = Label(page, "Image8", QString(), 500, 4, 22, 22);
  Image8->setPixmap(MonthMenuPicture());
  Image8->setToolTip(QStringLiteral("Choose a Month"));
  Image8->setCursor(Qt::PointingHandCursor);
  MoonLabel353 = PictureText(page, "MoonLabel353", 6, 30, 516, 15);

  // Slot k: block (k - 1) / 5 from the top, line (k - 1) % 5 within it. The
  // labels stand two pixels below the picture and keep their right edges as
  // their texts change (the displays place the date column of the full moons
  // on its left edge).
  static const int yearNumbers[15] = {373, 498, 500, 501, 502, 503, 504, 505,
                                      506, 507, 508, 516, 518, 519, 520};
  static const int blockTops[3] = {56, 168, 280};
  for (int k = 1; k <= 15; ++k) {
    const int i = k - 1;
    const int top = blockTops[i / 5] + 20 * (i % 5);
    const QByteArray image = "Moon" + QByteArray::number(k) + "Img";
    MoonSlotImages[i] = Place<QLabel>(page, image.constData(), 133, top, 18, 18);
    const QByteArray phase = "MoonLabel" + QByteArray::number(23 + k);
    constexpr Qt::Alignment right = Qt::AlignRight;
    MoonSlotPhaseLabels[i] = PictureText(page, phase.constData(), 160, top + 2, 88, 16, right);
    const QByteArray weekday = "M" + QByteArray::number(38 + k);
    MoonSlotWeekdayLabels[i] = PictureText(page, weekday.constData(), 252, top + 2, 27, 16, right);
    const QByteArray date = "M" + QByteArray::number(53 + k);
    MoonSlotDateLabels[i] = PictureText(page, date.constData(), 284, top + 2, 48, 16, right);
    const QByteArray year = "M" + QByteArray::number(yearNumbers[i]);
    MoonSlotYearLabels[i] = PictureText(page, year.constData(), 336, top + 2, 110, 16, right);
  }

  // The clock and today's count between the last slot and the banner, clear of both.
  MoonLabel196 = PictureText(page, "MoonLabel196", 6, 378, 516, 14);
  MoonLabel197 = PictureText(page, "MoonLabel197", 6, 391, 516, 14);
  auto *banner = Place<TVtLabel>(page, "VtMoonLabel198", 26, 402, 512, 21);
  SetUpPageBanner(banner);
  VtMoonLabel198 = banner;
}
