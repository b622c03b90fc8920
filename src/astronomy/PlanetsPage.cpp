// The Planets page: every planet's rise and set, azimuths, transit and position
// for home, for the present or an instant the user chooses, and the picture's
// links to each planet's article.
#include "astronomy/PlanetsPage.h"
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "astronomy/AstroTexts.h"
#include "astronomy/PlanetDay.h"
#include "astronomy/U_Astronomy.h"
#include "calendar/DateTime.h"
#include "calendar/DayViewControls.h"
#include "calendar/FormatDateTime.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"

#include <QDateEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>

#include <cmath>

namespace {
const char *const kNames[8] = {"MERCURY", "VENUS",  "MARS",    "JUPITER",
                               "SATURN",  "URANUS", "NEPTUNE", "PLUTO"};
const char *const kLabelNames[8][5] = {{"Label13", "Label15", "Label16", "Label17", "Label18"},
                                       {"Label25", "Label26", "Label27", "Label28", "Label29"},
                                       {"Label30", "Label32", "Label33", "Label34", "Label35"},
                                       {"Label31", "Label36", "Label37", "Label38", "Label39"},
                                       {"Label40", "Label42", "Label43", "Label44", "Label45"},
                                       {"Label41", "Label46", "Label47", "Label48", "Label49"},
                                       {"Label50", "Label51", "Label52", "Label53", "Label54"},
                                       {"Label55", "Label56", "Label57", "Label58", "Label59"}};
// The planets' areas in the picture's own pixels, and their articles.
struct TArea {
  int Left, Right, Top, Bottom;
  const char *Path;
};
const TArea kAreas[8] = {{0, 92, 9, 88, "/wiki/Mercury_%28planet%29"},
                         {0, 92, 103, 182, "/wiki/Venus"},
                         {0, 92, 199, 278, "/wiki/Mars"},
                         {0, 92, 293, 372, "/wiki/Jupiter"},
                         {285, 383, 9, 88, "/wiki/Saturn"},
                         {285, 383, 103, 182, "/wiki/Uranus"},
                         {285, 383, 199, 278, "/wiki/Neptune"},
                         {285, 383, 293, 372, "/wiki/Pluto"}};
constexpr int kPictureWidth = 568, kPictureHeight = 408;

QString Clock(double fractionOfDay, bool hour24) {
  return FormatDateTime(hour24 ? QStringLiteral("hh:nn") : QStringLiteral("h:nn am/pm"),
                        fractionOfDay);
}

// Which of the two moments a reading of the hour the home's clock repeats names:
// "" for a reading the clock shows once. `standard`: the home's zone line in
// seconds east.
QString PassNote(const QDateTime &moment, int standard) {
  if (!moment.isValid())
    return {};
  const int offset = moment.offsetFromUtc();
  const QDateTime wall(moment.date(), moment.time(), Qt::UTC);
  for (const QDateTime &near : {moment.addDays(-1), moment.addDays(1)}) {
    const int other = HomeTimeOf(near).offsetFromUtc();
    if (other == offset)
      continue;
    // The same reading by the clock on the change's other side.
    const QDateTime twin = HomeTimeOf(wall.addSecs(-other));
    if (twin.offsetFromUtc() != other || twin.date() != moment.date() ||
        twin.time() != moment.time())
      continue;
    if (offset > standard || other > standard)
      return offset > other ? QStringLiteral(" (summer time)") : QStringLiteral(" (standard time)");
    // A clock put back below its zone line for a season (Morocco's Ramadan).
    return twin.toUTC() > moment.toUTC() ? QStringLiteral(" (first pass)")
                                         : QStringLiteral(" (second pass)");
  }
  return {};
}
} // namespace

TPlanetsPage::TPlanetsPage(TForm1 &form) : Form(form) {}

void TPlanetsPage::BuildPlanetLabels() {
  using namespace PageBuild;
  // 11 pixels at 96 dots per inch, given in points so that the lines can shrink.
  QFont face(QStringLiteral("ZE Vaziv Over 8"));
  face.setPointSizeF(8.25);
  const QColor colours[5] = {Qt::black, Qt::yellow, Qt::white, Qt::white, Qt::cyan};
  const double sy = double(PlanetsImg->height()) / kPictureHeight;
  for (int p = 0; p < 8; ++p) {
    const int left = p < 4 ? 96 : 384;
    const int top = int((kAreas[p].Top + 2) * sy);
    for (int line = 0; line < 5; ++line) {
      // The value lines shrink their type rather than lose their ends.
      QLabel *label = line == 0 ? Label(PlanetsImg, kLabelNames[p][line], QString(), left,
                                        top + line * 14, 188, 14)
                                : Place<TFittingLabel>(PlanetsImg, kLabelNames[p][line], left,
                                                       top + line * 14, p < 4 ? 188 : 184, 14);
      label->setFont(face);
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, colours[line]);
      if (line == 0) {
        palette.setColor(QPalette::Window, Qt::white);
        label->setAutoFillBackground(true);
        label->setText(QString::fromLatin1(kNames[p]));
        label->adjustSize();
      }
      label->setPalette(palette);
      PlanetLabels[p][line] = label;
    }
  }
}

void TPlanetsPage::ConnectPlanetsPage() {
  ConnectGuarded(Button2, &QPushButton::clicked, &Form, [this] { Button2Click(); });
  ConnectGuarded(DisplayPlanets, &QPushButton::clicked, &Form, [this] { DisplayPlanetsClick(); });
  ConnectGuarded(DateTimePicker6, &QDateEdit::dateChanged, &Form,
                 [this] { DisplayPlanetsClick(); });
  ConnectGuarded(DateTimePicker7, &QTimeEdit::timeChanged, &Form, [this] {
    if (!PlanetsComputing)
      DisplayPlanetsClick();
  });
  new TMouseDownFilter(Label11, [this](QMouseEvent *) {
    Label11Click();
    return true;
  });
  new TMouseDownFilter(Label12, [this](QMouseEvent *) {
    Label12Click();
    return true;
  });
  new TMouseDownFilter(PlanetsImg, [this](QMouseEvent *event) {
    const QPoint at = event->position().toPoint();
    PlanetsImgMouseDown(at.x() * kPictureWidth / std::max(PlanetsImg->width(), 1),
                        at.y() * kPictureHeight / std::max(PlanetsImg->height(), 1));
    return true;
  });
  DateTimePicker7->setDisplayFormat(QStringLiteral("h:mm"));
}

QDateTime TPlanetsPage::PickedMoment() const {
  const QDate date = DateTimePicker6->date();
  const QTime time = DateTimePicker7->time();
  // The present moment as it was given, while the pickers still show it: a
  // reading of the hour the clock repeats names two moments.
  if (Moment.isValid() && date == MomentDate && time == MomentTime)
    return HomeTimeOf(Moment);
  return HomeDateTime(date, time);
}

bool TPlanetsPage::GetBaseData2() {
  TAstronomy &astro = GlobalAstronomy();
  astro.SetLocation(-Form.HomeLocation.HomeLongitude, Form.HomeLocation.HomeLatitude);
  // The home clock's whole offset at that moment, its summer time (of whatever
  // amount) included.
  SetAstronomyReading(astro, PickedMoment());
  return true;
}

void TPlanetsPage::DisplayPlanetsClick() {
  if (!DateTimePicker6 || !DateTimePicker7 || PlanetLabels[0][0] == nullptr)
    return;
  PlanetsComputing = true;
  const bool hour24 = Form.Settings().Use24HourClock();
  const QDate date = DateTimePicker6->date();
  if (!DateTimePicker6->isHidden()) {
    // The moment the positions are computed at, as the home's clock reads it: a
    // reading the clock skips is shown as the time it stands for, and one it
    // repeats says which of the two it is.
    const QDateTime used = PickedMoment();
    const QTime t = used.isValid() ? used.time() : DateTimePicker7->time();
    const QDate shownDate = used.isValid() ? used.date() : date;
    Label12->setText(FormatDateTime(QStringLiteral("dddd, d mmmm yyyy"),
                                    QDateTimeToDateTime(QDateTime(shownDate, QTime()))) +
                     QStringLiteral(" at ") + Clock(t.msecsSinceStartOfDay() / 86400000.0, hour24) +
                     PassNote(used, int(std::lround(Form.HomeLocation.HomeTimeZone * 3600))));
  }
  TAstronomy &astro = GlobalAstronomy();
  // Everything the day's lines read besides the time of day: the date, the home
  // and its clock over the date.
  const QDateTime dayStart = HomeDateTime(date, QTime(0, 0));
  const int endOffset = HomeDateTime(date.addDays(1), QTime(0, 0)).offsetFromUtc();
  TPlanetDayLines &day = PlanetDayLines;
  const bool dayKnown = day.Valid && day.JulianDay == date.toJulianDay() &&
                        day.Zone == Form.HomeLocation.HomeTimeZone &&
                        day.Longitude == Form.HomeLocation.HomeLongitude &&
                        day.Latitude == Form.HomeLocation.HomeLatitude &&
                        day.StartOffset == dayStart.offsetFromUtc() && day.EndOffset == endOffset &&
                        day.DaylightType == Form.HomeLocation.DaylightType && day.Hour24 == hour24;
  day.Valid = false;
  if (!dayKnown) {
    astro.SetLocation(-Form.HomeLocation.HomeLongitude, Form.HomeLocation.HomeLatitude);
    for (int p = 0; p < 8; ++p) {
      // Each event on the home's clock at its own instant, as the report shows it.
      const TPlanetDay events = PlanetDayEvents(astro, p, dayStart, &HomeTimeOf);
      const auto clock = [hour24](const TPlanetDayEvent &e) {
        // An event of the next date is shown there, not here.
        if (!e.OnDate)
          return QStringLiteral("N/A");
        return Clock(e.Shown.msecsSinceStartOfDay() / 86400000.0, hour24);
      };
      std::array<QString, 3> &lines = day.Lines[p];
      // The day's events in the order they happen; one the date lacks comes last.
      const bool riseFirst =
          events.Rise.OnDate && (!events.Set.OnDate || events.Set.Shown >= events.Rise.Shown);
      lines[0] = riseFirst ? QStringLiteral("Rise: ") + clock(events.Rise) +
                                 QStringLiteral(", Set: ") + clock(events.Set)
                           : QStringLiteral("Set: ") + clock(events.Set) +
                                 QStringLiteral(", Rise: ") + clock(events.Rise);
      lines[1] = QStringLiteral("AzRise: %1\u00B0, AzSet: %2\u00B0")
                     .arg(qint64(std::nearbyint(double(events.AzimuthRise))))
                     .arg(qint64(std::nearbyint(double(events.AzimuthSet))));
      lines[2] = QStringLiteral("Transit: ") + clock(events.Transit) + QStringLiteral(", Alt: [") +
                 AngleToDegMinText(events.TransitHorizon.B) + QStringLiteral(" ]");
    }
  }
  // The positions at the moment shown, which the present gives as an instant.
  GetBaseData2();
  for (int p = 0; p < 8; ++p) {
    std::array<QLabel *, 5> &labels = PlanetLabels[p];
    for (int line = 0; line < 3; ++line)
      labels[line + 1]->setText(day.Lines[p][line]);
    TPlanetLocRec result;
    astro.CalcPlanetPosition(p, result);
    result.Ecliptic.Kind = 2;
    const TCoordinate horizon = astro.ConvertCoordinates(2, 1, result.Ecliptic);
    PlanetHorizon = horizon;
    labels[4]->setText(QStringLiteral("Az: ") + AngleToDegMinText(horizon.A) +
                       QStringLiteral(" (") + CompassPointName(double(horizon.A)) +
                       QStringLiteral("), Alt: ") + AngleToDegMinText(horizon.B));
  }
  day.JulianDay = date.toJulianDay();
  day.Zone = Form.HomeLocation.HomeTimeZone;
  day.Longitude = Form.HomeLocation.HomeLongitude;
  day.Latitude = Form.HomeLocation.HomeLatitude;
  day.StartOffset = dayStart.offsetFromUtc();
  day.EndOffset = endOffset;
  day.DaylightType = Form.HomeLocation.DaylightType;
  day.Hour24 = hour24;
  day.Valid = true;
  PlanetsComputing = false;
}

void TPlanetsPage::Button2Click() {
  SetMomentQuietly(HomeNow().toUTC());
  DisplayPlanetsClick();
}

void TPlanetsPage::Label11Click() {
  DateTimePicker6->setVisible(DateTimePicker6->isHidden());
  DateTimePicker7->setVisible(DateTimePicker7->isHidden());
  if (!Button2->isHidden()) {
    Button2->hide();
    const QDateTime now = HomeNow();
    SetMomentQuietly(now.toUTC());
    const TDateTime value = QDateTimeToDateTime(now);
    Label12->setText(FormatDateTime(QStringLiteral("dddd, d mmmm yyyy"), value) +
                     QStringLiteral(" at ") +
                     Clock(value - std::floor(value), Form.Settings().Use24HourClock()));
    DisplayPlanetsClick();
  } else {
    Button2->show();
  }
}

void TPlanetsPage::Label12Click() {
  DisplayPlanetsClick();
}

void TPlanetsPage::PlanetsImgMouseDown(int x, int y) {
  for (const TArea &area : kAreas)
    if (x >= area.Left && x <= area.Right && y >= area.Top && y <= area.Bottom) {
      const QString address =
          QStringLiteral("https://en.wikipedia.org") + QString::fromLatin1(area.Path);
      Form.OpenWebSite(address);
      return;
    }
}

void TPlanetsPage::SetMoment(const QDate &date, const QTime &time) {
  DateTimePicker6->setDate(date);
  DateTimePicker7->setTime(time);
}

bool TPlanetsPage::SetMomentQuietly(const QDateTime &instant) {
  if (!DateTimePicker6 || !DateTimePicker7 || !instant.isValid())
    return false;
  const QDateTime reading = HomeTimeOf(instant);
  SetMomentQuietly(reading.date(), reading.time());
  Moment = instant.toUTC();
  MomentDate = DateTimePicker6->date();
  MomentTime = DateTimePicker7->time();
  return true;
}

bool TPlanetsPage::SetMomentQuietly(const QDate &date, const QTime &time) {
  if (!DateTimePicker6 || !DateTimePicker7)
    return false;
  const QSignalBlocker quietDate(DateTimePicker6);
  const QSignalBlocker quietTime(DateTimePicker7);
  DateTimePicker6->setDate(date);
  DateTimePicker7->setTime(time);
  return true;
}

void TPlanetsPage::SetAstronomyMoment(const QDate &date, const QTime &time) {
  // The page would recompute all its lines on each change of its pickers.
  if (SetMomentQuietly(date, time))
    GetBaseData2();
}

bool TPlanetsPage::FollowsClock() const {
  return DateTimePicker6 && DateTimePicker6->isHidden();
}

bool TPlanetsPage::ManualPickersShown() const {
  return DateTimePicker6->isVisible();
}

void TPlanetsPage::ShowMomentLine(const QString &line) {
  if (Label12 && Label12->text() != line)
    Label12->setText(line);
}

void TPlanetsPage::ShowHomeCaption(const QString &caption) {
  if (Label11 && Label11->text() != caption)
    Label11->setText(caption);
}

void TPlanetsPage::ShowPictureLater(const QString &relativeName) {
  Form.ShowPictureLater(PlanetsImg, relativeName);
}

QString TPlanetsPage::PlanetLine(int planet, int line) const {
  if (planet < 0 || planet >= 8 || line < 0 || line >= 5 || !PlanetLabels[planet][line])
    return QString();
  return PlanetLabels[planet][line]->text();
}
