// The Calendar page's moon-phase view: the moon picture and the month's five
// phase lines, on the left of the lower panel (its diary area is on the right),
// and beside them the Sun's and the Moon's place now.
#include "app/PageBuilding.h"
#include "astronomy/MoonPhasePanel.h"

using namespace PageBuild;

void TMoonPhasePanel::Build(QWidget *panel) {
  Image1 = Label(panel, "Image1", QString(), 2, 3, 105, 105);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->setToolTip(QStringLiteral("Astronomy"));

  for (int i = 0; i < 5; ++i) {
    const int top = 4 + 21 * i;
    const QByteArray image = "Image" + QByteArray::number(16 + i);
    PhaseImages[i] = Place<QLabel>(panel, image.constData(), 112, top, 18, 18);
    const QByteArray weekday = "Label" + QByteArray::number(646 + i);
    WeekdayLabels[i] = Label(panel, weekday.constData(), QString(), 134, top + 1, 30, 16);
    const QByteArray date = "Label" + QByteArray::number(652 + i);
    DateLabels[i] = Label(panel, date.constData(), QString(), 164, top + 1, 114, 16);
  }

  // Where the Sun and the Moon stand now, right of the phase lines: captions and
  // the values the main timer keeps current. The diary area covers them while it
  // is shown.
  struct TSkyRow {
    const char *Caption;
    QLabel **Value;
    const char *Name;
  };
  const TSkyRow rows[] = {{"Sun's Azimuth:", &SAzText, "SAzText"},
                          {"Sun's Altitude:", &SaltText, "SaltText"},
                          {"Moon's Azimuth:", &MAzText, "MAzText"},
                          {"Moon's Altitude:", &MAltText, "MAltText"},
                          {"Moon's Illumination:", &Label517, "Label517"}};
  for (int i = 0; i < 5; ++i) {
    const int top = 8 + 20 * i;
    auto *caption = new QLabel(QString::fromLatin1(rows[i].Caption), panel);
    caption->setGeometry(296, top, 130, 16);
    *rows[i].Value = Label(panel, rows[i].Name, QString(), 430, top, 124, 16);
  }
}
