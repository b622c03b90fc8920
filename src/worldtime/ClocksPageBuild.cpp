// The Clocks page's controls: the eight world clocks, four to a row, each a
// 12-hour face with seconds under its name line and over its time, date and zone
// lines.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/DayViewControls.h"
#include "worldtime/AnalogClock.h"
#include "worldtime/ClocksPage.h"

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

TClocksPage::TClocksPage(TForm1 &form) : Form(form) {}

void TClocksPage::BuildClocksPage() {
  QWidget *page = Form.ClockFacesTabSheet;

  TFenwelAnalogClock *TClocksPage::*const faces[8] = {
      &TClocksPage::Analog1, &TClocksPage::Analog2, &TClocksPage::Analog3, &TClocksPage::Analog4,
      &TClocksPage::Analog5, &TClocksPage::Analog6, &TClocksPage::Analog7, &TClocksPage::Analog8};
  QLabel *TClocksPage::*const cities[8] = {
      &TClocksPage::CityC1, &TClocksPage::CityC2, &TClocksPage::CityC3, &TClocksPage::CityC4,
      &TClocksPage::CityC5, &TClocksPage::CityC6, &TClocksPage::CityC7, &TClocksPage::CityC8};
  QFrame *TClocksPage::*const shapesA[8] = {&TClocksPage::ShapeC1A, &TClocksPage::ShapeC2A,
                                            &TClocksPage::ShapeC3A, &TClocksPage::ShapeC4A,
                                            &TClocksPage::ShapeC5A, &TClocksPage::ShapeC6A,
                                            &TClocksPage::ShapeC7A, &TClocksPage::ShapeC8A};
  QFrame *TClocksPage::*const shapesB[8] = {&TClocksPage::ShapeC1B, &TClocksPage::ShapeC2B,
                                            &TClocksPage::ShapeC3B, &TClocksPage::ShapeC4B,
                                            &TClocksPage::ShapeC5B, &TClocksPage::ShapeC6B,
                                            &TClocksPage::ShapeC7B, &TClocksPage::ShapeC8B};
  QLabel *TClocksPage::*const times[8] = {
      &TClocksPage::TimeC1, &TClocksPage::TimeC2, &TClocksPage::TimeC3, &TClocksPage::TimeC4,
      &TClocksPage::TimeC5, &TClocksPage::TimeC6, &TClocksPage::TimeC7, &TClocksPage::TimeC8};
  QLabel *TClocksPage::*const dates[8] = {
      &TClocksPage::DateC1, &TClocksPage::DateC2, &TClocksPage::DateC3, &TClocksPage::DateC4,
      &TClocksPage::DateC5, &TClocksPage::DateC6, &TClocksPage::DateC7, &TClocksPage::DateC8};
  QLabel *TClocksPage::*const zones[8] = {&TClocksPage::TimeZoneC1, &TClocksPage::TimeZoneC2,
                                          &TClocksPage::TimeZoneC3, &TClocksPage::TimeZoneC4,
                                          &TClocksPage::TimeZoneC5, &TClocksPage::TimeZoneC6,
                                          &TClocksPage::TimeZoneC7, &TClocksPage::TimeZoneC8};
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
  Form.BuildWorldClockRows();
}

TClocksPage::TClockShown TClocksPage::ClockShown(int n) const {
  QLabel *const times[8] = {TimeC1, TimeC2, TimeC3, TimeC4, TimeC5, TimeC6, TimeC7, TimeC8};
  QFrame *const shapes[8] = {ShapeC1A, ShapeC2A, ShapeC3A, ShapeC4A,
                             ShapeC5A, ShapeC6A, ShapeC7A, ShapeC8A};
  QLabel *const cities[8] = {CityC1, CityC2, CityC3, CityC4, CityC5, CityC6, CityC7, CityC8};
  TClockShown shown{QString(), Qt::white, Qt::black};
  if (n < 1 || n > 8)
    return shown;
  const int f = n - 1;
  if (times[f])
    shown.Time = times[f]->text();
  if (shapes[f])
    shown.Background = shapes[f]->palette().color(QPalette::Window);
  if (cities[f])
    shown.Text = cities[f]->palette().color(QPalette::WindowText);
  return shown;
}
