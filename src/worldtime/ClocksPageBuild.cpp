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
// For example, Named("ShapeC", 3, "A") gives "ShapeC3A".
QByteArray Named(const char *stem, int n, const char *tail = "") {
  return QByteArray(stem) + QByteArray::number(n) + QByteArray(tail);
}

// The font's pixel size and boldness are set on the label's own font, so other font properties are
// kept. The text is centred both ways.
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

// Entry i of every table is favourite i + 1. ClockShown, AddFavouriteControls and the builder all
// rely on that shared order.
const TClocksPage::TMembers<TFenwelAnalogClock> TClocksPage::FaceMembers = {
    &TClocksPage::Analog1, &TClocksPage::Analog2, &TClocksPage::Analog3, &TClocksPage::Analog4,
    &TClocksPage::Analog5, &TClocksPage::Analog6, &TClocksPage::Analog7, &TClocksPage::Analog8};
const TClocksPage::TMembers<QLabel> TClocksPage::CityMembers = {
    &TClocksPage::CityC1, &TClocksPage::CityC2, &TClocksPage::CityC3, &TClocksPage::CityC4,
    &TClocksPage::CityC5, &TClocksPage::CityC6, &TClocksPage::CityC7, &TClocksPage::CityC8};
const TClocksPage::TMembers<QFrame> TClocksPage::ShapeAMembers = {
    &TClocksPage::ShapeC1A, &TClocksPage::ShapeC2A, &TClocksPage::ShapeC3A, &TClocksPage::ShapeC4A,
    &TClocksPage::ShapeC5A, &TClocksPage::ShapeC6A, &TClocksPage::ShapeC7A, &TClocksPage::ShapeC8A};
const TClocksPage::TMembers<QFrame> TClocksPage::ShapeBMembers = {
    &TClocksPage::ShapeC1B, &TClocksPage::ShapeC2B, &TClocksPage::ShapeC3B, &TClocksPage::ShapeC4B,
    &TClocksPage::ShapeC5B, &TClocksPage::ShapeC6B, &TClocksPage::ShapeC7B, &TClocksPage::ShapeC8B};
const TClocksPage::TMembers<QLabel> TClocksPage::TimeMembers = {
    &TClocksPage::TimeC1, &TClocksPage::TimeC2, &TClocksPage::TimeC3, &TClocksPage::TimeC4,
    &TClocksPage::TimeC5, &TClocksPage::TimeC6, &TClocksPage::TimeC7, &TClocksPage::TimeC8};
const TClocksPage::TMembers<QLabel> TClocksPage::DateMembers = {
    &TClocksPage::DateC1, &TClocksPage::DateC2, &TClocksPage::DateC3, &TClocksPage::DateC4,
    &TClocksPage::DateC5, &TClocksPage::DateC6, &TClocksPage::DateC7, &TClocksPage::DateC8};
const TClocksPage::TMembers<QLabel> TClocksPage::ZoneMembers = {
    &TClocksPage::TimeZoneC1, &TClocksPage::TimeZoneC2, &TClocksPage::TimeZoneC3,
    &TClocksPage::TimeZoneC4, &TClocksPage::TimeZoneC5, &TClocksPage::TimeZoneC6,
    &TClocksPage::TimeZoneC7, &TClocksPage::TimeZoneC8};

TClocksPage::TClocksPage(TForm1 &form) : Form(form) {}

// The clocks sit four to a row, 142 px apart, so each 140 px clock leaves a 2 px gap. Favourite 6
// (i = 5), for example, gets left 142 and top 239. Shape A covers top-28 to top-2 and the face
// covers top to top+135. Shape B covers top+136 to top+180, and the time, date and zone lines end
// at top+179, inside it.
void TClocksPage::BuildClocksPage() {
  QWidget *page = Form.ClockFacesTabSheet;

  for (int n = 1; n <= 8; ++n) {
    const int i = n - 1;
    const int left = (i % 4) * 142;
    const int top = i < 4 ? 31 : 239;
    // The shapes go first so that the lines stand on them.
    this->*ShapeAMembers[i] =
        Panel(page, Named("ShapeC", n, "A").constData(), left, top - 28, 140, 26);
    this->*ShapeBMembers[i] =
        Panel(page, Named("ShapeC", n, "B").constData(), left, top + 136, 140, 44);
    this->*CityMembers[i] = Line(page, Named("CityC", n), left + 2, top - 27, 136, 24, 13, true);
    this->*TimeMembers[i] = Line(page, Named("TimeC", n), left + 2, top + 137, 136, 15, 13, true);
    this->*DateMembers[i] = Line(page, Named("DateC", n), left + 2, top + 151, 136, 14, 12, false);
    this->*ZoneMembers[i] =
        Line(page, Named("TimeZoneC", n), left + 2, top + 165, 136, 14, 11, false);

    // The face is parented to the page, which owns it from here on. It is stored through
    // FaceMembers, so Faces() and OnFacePressed find it by favourite number.
    auto *face = new TFenwelAnalogClock(page);
    face->setObjectName(QString::fromLatin1(Named("Analog", n)));
    face->setGeometry(left, top, 140, 135);
    face->SetMode(acmHours12);
    face->SetShowSeconds(true);
    face->setCursor(Qt::PointingHandCursor);
    this->*FaceMembers[i] = face;
  }

  // The favourites' rows of the Location page and the Sundial page's panels: both
  // pages are made before this one.
  Form.BuildWorldClockRows();
}
