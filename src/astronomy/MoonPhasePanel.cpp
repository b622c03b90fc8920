// What the Calendar page's moon-phase view shows, and the moon picture's presses.
#include "astronomy/MoonPhasePanel.h"
#include "calendar/DayViewControls.h"
#include "ui/components/fxLabel.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <utility>

namespace {

// The sky chart the moon picture's other buttons open.
constexpr char kSkyChartAddress[] = "https://skyandtelescope.org/observing/skychart/";

} // namespace

TMoonPhasePanel::TMoonPhasePanel(TActions actions) : Actions(std::move(actions)) {}

bool TMoonPhasePanel::IsBuilt() const {
  return PhaseImages[0] != nullptr;
}

void TMoonPhasePanel::ShowPhase(int slot, const QImage &mark, const QString &weekday,
                                const QString &date) {
  if (slot < 0 || slot >= 5 || !PhaseImages[slot])
    return;
  PhaseImages[slot]->setPixmap(QPixmap::fromImage(mark));
  WeekdayLabels[slot]->setText(weekday);
  DateLabels[slot]->setText(date);
}

void TMoonPhasePanel::ShowMoonPicture(const QImage &picture) {
  if (Image1)
    Image1->setPixmap(QPixmap::fromImage(picture));
}

void TMoonPhasePanel::ShowSunPlace(const QString &azimuth, const QString &altitude) {
  SetChangedCaption(SAzText, azimuth);
  SetChangedCaption(SaltText, altitude);
}

void TMoonPhasePanel::ShowMoonPlace(const QString &azimuth, const QString &altitude) {
  SetChangedCaption(MAzText, azimuth);
  SetChangedCaption(MAltText, altitude);
}

void TMoonPhasePanel::ShowMoonIllumination(const QString &percent) {
  SetChangedCaption(Label517, percent);
}

void TMoonPhasePanel::Image1MouseDown(Qt::MouseButton button) {
  if (button == Qt::LeftButton)
    Actions.ShowAstronomyPage();
  else
    Actions.OpenWebSite(QString::fromLatin1(kSkyChartAddress));
}

void TMoonPhasePanel::ConnectMoonPicture() {
  // The press goes no further: the panel behind the picture does not see it too.
  if (Image1)
    new TMouseDownFilter(Image1, [this](QMouseEvent *event) {
      Image1MouseDown(event->button());
      return true;
    });
}
