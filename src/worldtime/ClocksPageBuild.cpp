// The Clocks page's controls: the eight world clocks, four to a row, each a
// 12-hour face with seconds under its name line and over its time, date and zone
// lines.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/DayViewControls.h"
#include "worldtime/AnalogClock.h"

#include <QFont>

using namespace PageBuild;

namespace {
QByteArray Named(const char *stem, int n, const char *tail = "") {
  return QByteArray(stem) + QByteArray::number(n) + QByteArray(tail);
}

QLabel *Line(QWidget *page, const QByteArray &name, int left, int top, int width, int height,
             int pixels, bool bold) {
  // A line longer than its clock's width is drawn a little smaller.
  QLabel *label = Place<TFittingLabel>(page, name.constData(), left, top, width, height);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  QFont font = label->font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  label->setFont(font);
  return label;
}
} // namespace

void TForm1::BuildClocksPage() {
  QWidget *page = ClockFacesTabSheet;

  TFenwelAnalogClock *TForm1::*const faces[8] = {
      &TForm1::Analog1, &TForm1::Analog2, &TForm1::Analog3, &TForm1::Analog4,
      &TForm1::Analog5, &TForm1::Analog6, &TForm1::Analog7, &TForm1::Analog8};
  QLabel *TForm1::*const cities[8] = {&TForm1::CityC1, &TForm1::CityC2, &TForm1::CityC3,
                                      &TForm1::CityC4, &TForm1::CityC5, &TForm1::CityC6,
                                      &TForm1::CityC7, &TForm1::CityC8};
  QFrame *TForm1::*const shapesA[8] = {&TForm1::ShapeC1A, &TForm1::ShapeC2A, &TForm1::ShapeC3A,
                                       &TForm1::ShapeC4A, &TForm1::ShapeC5A, &TForm1::ShapeC6A,
                                       &TForm1::ShapeC7A, &TForm1::ShapeC8A};
  QFrame *TForm1::*const shapesB[8] = {&TForm1::ShapeC1B, &TForm1::ShapeC2B, &TForm1::ShapeC3B,
                                       &TForm1::ShapeC4B, &TForm1::ShapeC5B, &TForm1::ShapeC6B,
                                       &TForm1::ShapeC7B, &TForm1::ShapeC8B};
  QLabel *TForm1::*const times[8] = {&TForm1::TimeC1, &TForm1::TimeC2, &TForm1::TimeC3,
                                     &TForm1::TimeC4, &TForm1::TimeC5, &TForm1::TimeC6,
                                     &TForm1::TimeC7, &TForm1::TimeC8};
  QLabel *TForm1::*const dates[8] = {&TForm1::DateC1, &TForm1::DateC2, &TForm1::DateC3,
                                     &TForm1::DateC4, &TForm1::DateC5, &TForm1::DateC6,
                                     &TForm1::DateC7, &TForm1::DateC8};
  QLabel *TForm1::*const zones[8] = {&TForm1::TimeZoneC1, &TForm1::TimeZoneC2, &TForm1::TimeZoneC3,
                                     &TForm1::TimeZoneC4, &TForm1::TimeZoneC5, &TForm1::TimeZoneC6,
                                     &TForm1::TimeZoneC7, &TForm1::TimeZoneC8};
  for (int n = 1; n <= 8; ++n) {
    const int i = n - 1;
    const int left = (i % 4) * 142;
    const int top = i < 4 ? 31 : 239;
    // The shapes go first so that the lines stand on them.
    this->*shapesA[i] = Panel(page, Named("ShapeC", n, "A").constData(), left, top - 28, 140, 26);
    this->*shapesB[i] = Panel(page, Named("ShapeC", n, "B").constData(), left, top + 136, 140, 44);
    this->*cities[i] = Line(page, Named("CityC", n), left + 2, top - 27, 136, 24, 13, true);
    this->*times[i] = Line(page, Named("TimeC", n), left + 2, top + 137, 136, 15, 13, true);
    this->*dates[i] = Line(page, Named("DateC", n), left + 2, top + 151, 136, 14, 12, false);
    this->*zones[i] = Line(page, Named("TimeZoneC", n), left + 2, top + 165, 136, 14, 11, false);

    auto *face = new TFenwelAnalogClock(page);
    face->setObjectName(QString::fromLatin1(Named("Analog", n)));
    face->setGeometry(left, top, 140, 135);
    face->SetMode(acmHours12);
    face->SetShowSeconds(true);
    face->setCursor(Qt::PointingHandCursor);
    this->*faces[i] = face;
  }

  // The favourites' rows of the Location page and the Sundial page's panels: both
  // pages are made before this one.
  BuildWorldClockRows();
}
