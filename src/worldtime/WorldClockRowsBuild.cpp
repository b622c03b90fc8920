// The favourites' rows of the Location page and the labels inside the Sundial
// page's favourite panels, and the look-up of favourite n's controls on all three
// world-clock pages.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/DayViewControls.h"
#include "globe/SundialPage.h"
#include "worldtime/ClocksPage.h"
#include "worldtime/LocationPage.h"
#include "worldtime/WorldClockControls.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

using namespace PageBuild;

namespace {

QByteArray Named(const char *stem, int n, const char *tail = "") {
  return QByteArray(stem) + QByteArray::number(n) + QByteArray(tail);
}

// The rows and panels are small: their lines use a small font.
QLabel *Line(QWidget *parent, const QByteArray &name, int left, int top, int width, int height,
             bool bold = false, int pixelSize = 0) {
  // A line longer than its panel is drawn a little smaller.
  QLabel *label = Place<TFittingLabel>(parent, name.constData(), left, top, width, height);
  QFont font = label->font();
  font.setPixelSize(pixelSize > 0 ? pixelSize : height - 1);
  font.setBold(bold);
  label->setFont(font);
  return label;
}

// The largest face, 9 pixels at most, whose lines (descenders included) stand
// `lines` deep within `room` pixels, the bold first line the tallest; and the
// height of one line in it.
void PanelLineFont(const QFont &base, int lines, int room, int &pixelSize, int &lineHeight) {
  for (pixelSize = 9; pixelSize > 5; --pixelSize) {
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setBold(true);
    lineHeight = QFontMetrics(font).height();
    if (lines * lineHeight <= room)
      return;
  }
  QFont font = base;
  font.setPixelSize(pixelSize);
  font.setBold(true);
  lineHeight = QFontMetrics(font).height();
}

} // namespace

const TLocationPage::TMembers<QFrame> TLocationPage::ShapeMembers = {
    &TLocationPage::Shape27, &TLocationPage::Shape11, &TLocationPage::Shape12,
    &TLocationPage::Shape14, &TLocationPage::Shape15, &TLocationPage::Shape16,
    &TLocationPage::Shape17, &TLocationPage::Shape18};
const TLocationPage::TMembers<QLabel> TLocationPage::CityMembers = {
    &TLocationPage::City1, &TLocationPage::City2, &TLocationPage::City3, &TLocationPage::City4,
    &TLocationPage::City5, &TLocationPage::City6, &TLocationPage::City7, &TLocationPage::City8};
const TLocationPage::TMembers<QLabel> TLocationPage::PositionMembers = {
    &TLocationPage::Location1, &TLocationPage::Location2, &TLocationPage::Location3,
    &TLocationPage::Location4, &TLocationPage::Location5, &TLocationPage::Location6,
    &TLocationPage::Location7, &TLocationPage::Location8};
const TLocationPage::TMembers<QLabel> TLocationPage::ZoneDistanceMembers = {
    &TLocationPage::Time1, &TLocationPage::Time2, &TLocationPage::Time3, &TLocationPage::Time4,
    &TLocationPage::Time5, &TLocationPage::Time6, &TLocationPage::Time7, &TLocationPage::Time8};
const TLocationPage::TMembers<QLabel> TLocationPage::DifferenceMembers = {
    &TLocationPage::Label364, &TLocationPage::Label509, &TLocationPage::Label510,
    &TLocationPage::Label511, &TLocationPage::Label512, &TLocationPage::Label513,
    &TLocationPage::Label514, &TLocationPage::Label515};
const TLocationPage::TMembers<QLabel> TLocationPage::DateTimeMembers = {
    &TLocationPage::Label499, &TLocationPage::Label107, &TLocationPage::Label108,
    &TLocationPage::Label110, &TLocationPage::Label203, &TLocationPage::Label204,
    &TLocationPage::Label205, &TLocationPage::Label206};
const TSundialPage::TMembers<QFrame> TSundialPage::PanelMembers = {
    &TSundialPage::Panel26, &TSundialPage::Panel27, &TSundialPage::Panel28, &TSundialPage::Panel29,
    &TSundialPage::Panel25, &TSundialPage::Panel24, &TSundialPage::Panel23, &TSundialPage::Panel22};
const TSundialPage::TMembers<QLabel> TSundialPage::CityMembers = {
    &TSundialPage::CityB1B, &TSundialPage::CityB2B, &TSundialPage::CityB3B, &TSundialPage::CityB4B,
    &TSundialPage::CityB5B, &TSundialPage::CityB6B, &TSundialPage::CityB7B, &TSundialPage::CityB8B};
const TSundialPage::TMembers<QLabel> TSundialPage::TwilightMembers = {
    &TSundialPage::LocationB1B, &TSundialPage::LocationB2B, &TSundialPage::LocationB3B,
    &TSundialPage::LocationB4B, &TSundialPage::LocationB5B, &TSundialPage::LocationB6B,
    &TSundialPage::LocationB7B, &TSundialPage::LocationB8B};
const TSundialPage::TMembers<QLabel> TSundialPage::ZoneMembers = {
    &TSundialPage::TimeZoneB1B, &TSundialPage::TimeZoneB2B, &TSundialPage::TimeZoneB3B,
    &TSundialPage::TimeZoneB4B, &TSundialPage::TimeZoneB5B, &TSundialPage::TimeZoneB6B,
    &TSundialPage::TimeZoneB7B, &TSundialPage::TimeZoneB8B};
const TSundialPage::TMembers<QLabel> TSundialPage::RiseSetMembers = {
    &TSundialPage::RiseSetB1B, &TSundialPage::RiseSetB2B, &TSundialPage::RiseSetB3B,
    &TSundialPage::RiseSetB4B, &TSundialPage::RiseSetB5B, &TSundialPage::RiseSetB6B,
    &TSundialPage::RiseSetB7B, &TSundialPage::RiseSetB8B};
const TSundialPage::TMembers<QLabel> TSundialPage::TimeMembers = {
    &TSundialPage::TimeB1B, &TSundialPage::TimeB2B, &TSundialPage::TimeB3B, &TSundialPage::TimeB4B,
    &TSundialPage::TimeB5B, &TSundialPage::TimeB6B, &TSundialPage::TimeB7B, &TSundialPage::TimeB8B};

TFavouriteControls FavouriteControls(const TForm1 &form, int n) {
  TFavouriteControls c;
  if (n < 1 || n > FavouriteCount)
    return c;
  form.Location().AddFavouriteControls(n, c);
  form.Sundial().AddFavouriteControls(n, c);
  form.Clocks().AddFavouriteControls(n, c);
  return c;
}

void TForm1::BuildWorldClockRows() {
  Location().BuildFavouriteRows();

  // Sundial page: name, date and time, and zone with the difference on three
  // lines of each panel; the rise-and-set and twilight lines are kept for the
  // panel's tip, which shows them in full.
  Sundial().BuildFavouritePanelLabels();
}

void TSundialPage::AddFavouriteControls(int n, TFavouriteControls &c) const {
  if (n < 1 || n > FavouriteCount)
    return;
  const int i = n - 1;
  c.SundialPanel = this->*PanelMembers[i];
  c.SundialCity = this->*CityMembers[i];
  c.SundialTwilight = this->*TwilightMembers[i];
  c.SundialZone = this->*ZoneMembers[i];
  c.SundialRiseSet = this->*RiseSetMembers[i];
  c.SundialTime = this->*TimeMembers[i];
  c.MenuItem = FavouriteMenuItems[i];
}

void TSundialPage::BuildFavouritePanelLabels() {
  for (int n = 1; n <= FavouriteCount; ++n) {
    const int i = n - 1;
    QFrame *panel = this->*PanelMembers[i];
    if (!panel)
      continue;
    const int width = panel->width() - 4;
    // Three whole lines, the city's descenders ("Tokyo, Japan") above the time
    // line rather than under it.
    int size = 9, h = 10;
    const QRect inside = panel->contentsRect();
    PanelLineFont(panel->font(), 3, inside.height(), size, h);
    const int top = inside.top() + std::max(0, (inside.height() - 3 * h) / 2);
    this->*CityMembers[i] = Line(panel, Named("CityB", n, "B"), 2, top, width, h, true, size);
    this->*TimeMembers[i] = Line(panel, Named("TimeB", n, "B"), 2, top + h, width, h, false, size);
    this->*ZoneMembers[i] =
        Line(panel, Named("TimeZoneB", n, "B"), 2, top + 2 * h, width, h, false, size);
    this->*RiseSetMembers[i] =
        Line(panel, Named("RiseSetB", n, "B"), 2, top, width, h, false, size);
    this->*TwilightMembers[i] =
        Line(panel, Named("LocationB", n, "B"), 2, top, width, h, false, size);
    (this->*RiseSetMembers[i])->hide();
    (this->*TwilightMembers[i])->hide();
  }
}

void TLocationPage::BuildFavouriteRows() {
  // Location page: the eight rows stand to the right of the globe, below the
  // place buttons; the enlarged globe covers them.
  QWidget *const sheet = Form.LocationTabSheet;
  if (sheet) {
    static const char *const shapeNames[FavouriteCount] = {
        "Shape27", "Shape11", "Shape12", "Shape14", "Shape15", "Shape16", "Shape17", "Shape18"};
    static const char *const differenceNames[FavouriteCount] = {"Label364", "Label509", "Label510",
                                                                "Label511", "Label512", "Label513",
                                                                "Label514", "Label515"};
    static const char *const dateTimeNames[FavouriteCount] = {"Label499", "Label107", "Label108",
                                                              "Label110", "Label203", "Label204",
                                                              "Label205", "Label206"};
    for (int n = 1; n <= FavouriteCount; ++n) {
      const int i = n - 1;
      const int left = 387, top = 161 + i * 31;
      this->*ShapeMembers[i] = Panel(sheet, shapeNames[i], left, top, 182, 30);
      this->*CityMembers[i] = Line(sheet, Named("City", n), left + 3, top + 1, 176, 10, true);
      // Two texts share each lower line: a point smaller than the name, so that
      // "33.87° S, 151.21° E" and "TZ: +10.00, 16994 km" both fit the row.
      this->*PositionMembers[i] = Line(sheet, Named("Location", n), left + 3, top + 10, 87, 9);
      this->*ZoneDistanceMembers[i] = Line(sheet, Named("Time", n), left + 91, top + 10, 90, 9);
      this->*DateTimeMembers[i] = Line(sheet, dateTimeNames[i], left + 3, top + 19, 87, 9);
      this->*DifferenceMembers[i] = Line(sheet, differenceNames[i], left + 91, top + 19, 90, 9);
    }
  }
}

void TLocationPage::AddFavouriteControls(int n, TFavouriteControls &c) const {
  if (n < 1 || n > FavouriteCount)
    return;
  const int i = n - 1;
  c.LocationShape = this->*ShapeMembers[i];
  c.City = this->*CityMembers[i];
  c.Location = this->*PositionMembers[i];
  c.ZoneDistance = this->*ZoneDistanceMembers[i];
  c.Difference = this->*DifferenceMembers[i];
  c.DateTime = this->*DateTimeMembers[i];
}
