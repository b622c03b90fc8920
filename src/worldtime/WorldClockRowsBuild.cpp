// The favourites' rows of the Location page and the labels inside the Sundial
// page's favourite panels, and the look-up of favourite n's controls on all three
// world-clock pages.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/DayViewControls.h"
#include "globe/SundialPage.h"
#include "worldtime/ClocksPage.h"
#include "worldtime/WorldClockControls.h"

#include <QFont>

using namespace PageBuild;

namespace {

template <typename T, typename Page = TForm1> using Members = T *Page::*const[FavouriteCount];

// Location page.
const Members<QFrame> kLocationShapes = {&TForm1::Shape27, &TForm1::Shape11, &TForm1::Shape12,
                                         &TForm1::Shape14, &TForm1::Shape15, &TForm1::Shape16,
                                         &TForm1::Shape17, &TForm1::Shape18};
const Members<QLabel> kCities = {&TForm1::City1, &TForm1::City2, &TForm1::City3, &TForm1::City4,
                                 &TForm1::City5, &TForm1::City6, &TForm1::City7, &TForm1::City8};
const Members<QLabel> kLocations = {&TForm1::Location1, &TForm1::Location2, &TForm1::Location3,
                                    &TForm1::Location4, &TForm1::Location5, &TForm1::Location6,
                                    &TForm1::Location7, &TForm1::Location8};
const Members<QLabel> kZoneDistances = {&TForm1::Time1, &TForm1::Time2, &TForm1::Time3,
                                        &TForm1::Time4, &TForm1::Time5, &TForm1::Time6,
                                        &TForm1::Time7, &TForm1::Time8};
const Members<QLabel> kDifferences = {&TForm1::Label364, &TForm1::Label509, &TForm1::Label510,
                                      &TForm1::Label511, &TForm1::Label512, &TForm1::Label513,
                                      &TForm1::Label514, &TForm1::Label515};
const Members<QLabel> kDateTimes = {&TForm1::Label499, &TForm1::Label107, &TForm1::Label108,
                                    &TForm1::Label110, &TForm1::Label203, &TForm1::Label204,
                                    &TForm1::Label205, &TForm1::Label206};
// Sundial page.
const Members<QFrame, TSundialPage> kPanels = {
    &TSundialPage::Panel26, &TSundialPage::Panel27, &TSundialPage::Panel28, &TSundialPage::Panel29,
    &TSundialPage::Panel25, &TSundialPage::Panel24, &TSundialPage::Panel23, &TSundialPage::Panel22};
const Members<QLabel> kSundialCities = {&TForm1::CityB1B, &TForm1::CityB2B, &TForm1::CityB3B,
                                        &TForm1::CityB4B, &TForm1::CityB5B, &TForm1::CityB6B,
                                        &TForm1::CityB7B, &TForm1::CityB8B};
const Members<QLabel> kSundialTwilights = {
    &TForm1::LocationB1B, &TForm1::LocationB2B, &TForm1::LocationB3B, &TForm1::LocationB4B,
    &TForm1::LocationB5B, &TForm1::LocationB6B, &TForm1::LocationB7B, &TForm1::LocationB8B};
const Members<QLabel> kSundialZones = {
    &TForm1::TimeZoneB1B, &TForm1::TimeZoneB2B, &TForm1::TimeZoneB3B, &TForm1::TimeZoneB4B,
    &TForm1::TimeZoneB5B, &TForm1::TimeZoneB6B, &TForm1::TimeZoneB7B, &TForm1::TimeZoneB8B};
const Members<QLabel> kSundialRiseSets = {
    &TForm1::RiseSetB1B, &TForm1::RiseSetB2B, &TForm1::RiseSetB3B, &TForm1::RiseSetB4B,
    &TForm1::RiseSetB5B, &TForm1::RiseSetB6B, &TForm1::RiseSetB7B, &TForm1::RiseSetB8B};
const Members<QLabel> kSundialTimes = {&TForm1::TimeB1B, &TForm1::TimeB2B, &TForm1::TimeB3B,
                                       &TForm1::TimeB4B, &TForm1::TimeB5B, &TForm1::TimeB6B,
                                       &TForm1::TimeB7B, &TForm1::TimeB8B};
QByteArray Named(const char *stem, int n, const char *tail = "") {
  return QByteArray(stem) + QByteArray::number(n) + QByteArray(tail);
}

// The rows and panels are small: their lines use a small font.
QLabel *Line(QWidget *parent, const QByteArray &name, int left, int top, int width, int height,
             bool bold = false) {
  // A line longer than its panel is drawn a little smaller.
  QLabel *label = Place<TFittingLabel>(parent, name.constData(), left, top, width, height);
  QFont font = label->font();
  font.setPixelSize(height - 1);
  font.setBold(bold);
  label->setFont(font);
  return label;
}

} // namespace

TFavouriteControls FavouriteControls(const TForm1 &form, int n) {
  TFavouriteControls c;
  if (n < 1 || n > FavouriteCount)
    return c;
  const int i = n - 1;
  c.LocationShape = form.*kLocationShapes[i];
  c.City = form.*kCities[i];
  c.Location = form.*kLocations[i];
  c.ZoneDistance = form.*kZoneDistances[i];
  c.Difference = form.*kDifferences[i];
  c.DateTime = form.*kDateTimes[i];
  c.SundialPanel = form.Sundial().*kPanels[i];
  c.SundialCity = form.*kSundialCities[i];
  c.SundialTwilight = form.*kSundialTwilights[i];
  c.SundialZone = form.*kSundialZones[i];
  c.SundialRiseSet = form.*kSundialRiseSets[i];
  c.SundialTime = form.*kSundialTimes[i];
  c.Face = form.Clocks().*TClocksPage::FaceMembers[i];
  c.ClocksCity = form.Clocks().*TClocksPage::CityMembers[i];
  c.ClocksShapeA = form.Clocks().*TClocksPage::ShapeAMembers[i];
  c.ClocksShapeB = form.Clocks().*TClocksPage::ShapeBMembers[i];
  c.ClocksTime = form.Clocks().*TClocksPage::TimeMembers[i];
  c.ClocksDate = form.Clocks().*TClocksPage::DateMembers[i];
  c.ClocksZone = form.Clocks().*TClocksPage::ZoneMembers[i];
  c.MenuItem = form.Sundial().FavouriteMenuItems[i];
  return c;
}

void TForm1::BuildWorldClockRows() {
  // Location page: the eight rows stand to the right of the globe, below the
  // place buttons; the enlarged globe covers them.
  if (LocationTabSheet) {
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
      this->*kLocationShapes[i] = Panel(LocationTabSheet, shapeNames[i], left, top, 182, 30);
      this->*kCities[i] =
          Line(LocationTabSheet, Named("City", n), left + 3, top + 1, 176, 10, true);
      // Two texts share each lower line: a point smaller than the name, so that
      // "33.87° S, 151.21° E" and "TZ: +10.00, 16994 km" both fit the row.
      this->*kLocations[i] =
          Line(LocationTabSheet, Named("Location", n), left + 3, top + 10, 87, 9);
      this->*kZoneDistances[i] =
          Line(LocationTabSheet, Named("Time", n), left + 91, top + 10, 90, 9);
      this->*kDateTimes[i] = Line(LocationTabSheet, dateTimeNames[i], left + 3, top + 19, 87, 9);
      this->*kDifferences[i] =
          Line(LocationTabSheet, differenceNames[i], left + 91, top + 19, 90, 9);
    }
  }

  // Sundial page: name, date and time, and zone with the difference on three
  // lines of each panel; the rise-and-set and twilight lines are kept for the
  // panel's tip, which shows them in full.
  for (int n = 1; n <= FavouriteCount; ++n) {
    const int i = n - 1;
    QFrame *panel = Sundial().*kPanels[i];
    if (!panel)
      continue;
    const int width = panel->width() - 4;
    this->*kSundialCities[i] = Line(panel, Named("CityB", n, "B"), 2, 0, width, 10, true);
    this->*kSundialTimes[i] = Line(panel, Named("TimeB", n, "B"), 2, 9, width, 10);
    this->*kSundialZones[i] = Line(panel, Named("TimeZoneB", n, "B"), 2, 18, width, 10);
    this->*kSundialRiseSets[i] = Line(panel, Named("RiseSetB", n, "B"), 2, 0, width, 10);
    this->*kSundialTwilights[i] = Line(panel, Named("LocationB", n, "B"), 2, 0, width, 10);
    (this->*kSundialRiseSets[i])->hide();
    (this->*kSundialTwilights[i])->hide();
  }
}
