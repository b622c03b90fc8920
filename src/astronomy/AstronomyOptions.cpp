// The astronomy settings of the Options page, the real-time switch on the
// Calendar page's home line, and the pictures, labels and buttons that lead to
// the Astronomy page or to web pages. The handlers change the values in memory
// only; the Options page's "Save Settings" writes them.
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "app/WindowPlacement.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "calendar/CalendarPage.h"
#include "calendar/DayViewControls.h"
#include "calendar/FormatDateTime.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "ui/TitleBar.h"
#include "ui/components/fxLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace {

// The sky chart the moon picture's other buttons open.
constexpr char kSkyChartAddress[] = "https://skyandtelescope.org/observing/skychart/";

// A press a handler takes (it answers true) goes no further: the page behind the
// control does not see it too.
void OnPress(QWidget *widget, TMouseDownFilter::THandler handler) {
  if (widget)
    new TMouseDownFilter(widget, std::move(handler));
}

void OnLeftPress(QWidget *widget, std::function<void()> handler) {
  OnPress(widget, [handler = std::move(handler)](QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
      return false;
    handler();
    return true;
  });
}

} // namespace

void TOptionsPage::DistanceBoxChange() {
  const int index = DistanceBox->currentIndex();
  if (index < 0 || index > 3)
    return;
  Form.DistanceUnit = index;
  Form.ForceRefresh = true;
}

void TOptionsPage::TwilightBoxChange() {
  const int index = TwilightBox->currentIndex();
  if (index < 0 || index > 2)
    return;
  Form.TwilightKind = index;
  Form.ForceRefresh = true;
}

void TOptionsPage::HoroscopeListChange() {
  const int index = HoroscopeList->currentIndex();
  if (index >= 0 && index <= 11)
    Form.StarSignChoice = index;
}

void TForm1::ShowHomeInTitle() {
  const QString city = HomeLocation.HomeRecord[LocationLine::City];
  const QString country = HomeLocation.HomeRecord[LocationLine::Country];
  if (!RealTimeAstronomy || (city.isEmpty() && country.isEmpty())) { // no home read yet
    setWindowTitle(ApplicationTitle());
    return;
  }
  // The narrow Mini-View has no room for the whole home in its title bar (beside
  // the minimise button): the city alone, or the program's title, shows whole.
  const QString title = ApplicationTitle() + QStringLiteral(" - ");
  const bool narrow = PageControl1 && PageControl1->currentIndex() == QZOriginalPage;
  for (const QString &shown : {title + city + QStringLiteral(", ") + country, title + city})
    if (!narrow || TitleBarWidthFor(shown) + kMinimiseButtonRoom <= kMiniViewClientWidth) {
      setWindowTitle(shown);
      return;
    }
  setWindowTitle(ApplicationTitle());
}

void TOptionsPage::CheckBox20Click() {
  Form.RealTimeAstronomy = CheckBox20->isChecked();
  Form.ForceRefresh = true;
  Form.ShowHomeInTitle();
  if (Form.RealTimeAstronomy)
    return;
  if (Form.Astronomy().AstroLabel4)
    SetCaption(Form.Astronomy().AstroLabel4,
               FormatDateTime(QStringLiteral("dddd, d mmmm yyyy \"at\" h:mm am/pm"),
                              QDateTimeToDateTime(HomeNow())));
}

void TCalendarPage::Label492MouseDown() {
  {
    const QSignalBlocker quiet(Form.Options().CheckBox20);
    Form.Options().CheckBox20->setChecked(!Form.RealTimeAstronomy);
  }
  Form.Options().CheckBox20Click();
}

void TForm1::Image1MouseDown(Qt::MouseButton Button) {
  if (Button == Qt::LeftButton)
    PageControl1->setCurrentIndex(AstronomyPage);
  else
    OpenWebSite(QString::fromLatin1(kSkyChartAddress));
}

void TAstronomyPage::SolarEclipseLabelClick() {
  Form.OpenWebSite(Form.WebLinks.value(QStringLiteral("Eclipses")));
}

void TAstronomyPage::LunarEclipseLabelClick() {
  Form.OpenWebSite(Form.WebLinks.value(QStringLiteral("Eclipses")));
}

void TAstronomyPage::BitBtn43Click() {
  Form.OpenWebSite(Form.WebLinks.value(QStringLiteral("Sky")));
}

void TAstronomyPage::BitBtn42Click() {
  Form.OpenWebSite(Form.WebLinks.value(QStringLiteral("Nasa")));
}

void TForm1::ConnectAstronomyControls() {
  // The lists act on the user's choice only; the start-up sets them quietly.
  ConnectGuarded(Options().DistanceBox, &QComboBox::activated, this,
                 [this] { Options().DistanceBoxChange(); });
  ConnectGuarded(Options().TwilightBox, &QComboBox::activated, this,
                 [this] { Options().TwilightBoxChange(); });
  ConnectGuarded(Options().HoroscopeList, &QComboBox::activated, this,
                 [this] { Options().HoroscopeListChange(); });
  // Setting the box, by the user or by the start-up, runs its handler.
  ConnectGuarded(Options().CheckBox20, &QCheckBox::toggled, this,
                 [this] { Options().CheckBox20Click(); });
  OnPress(Calendar().Label492, [this](QMouseEvent *) {
    Calendar().Label492MouseDown();
    return true;
  });

  OnPress(Image1, [this](QMouseEvent *event) {
    Image1MouseDown(event->button());
    return true;
  });
  OnLeftPress(Astronomy().AstroLabel23, [this] { Astronomy().AstroLabel23Click(); });
  OnLeftPress(Astronomy().AstroLabel9, [this] { Astronomy().AstroLabel9Click(); });
  OnLeftPress(Astronomy().SolarEclipseLabel, [this] { Astronomy().SolarEclipseLabelClick(); });
  OnLeftPress(Astronomy().LunarEclipseLabel, [this] { Astronomy().LunarEclipseLabelClick(); });
  ConnectGuarded(Astronomy().BitBtn43, &QPushButton::clicked, this,
                 [this] { Astronomy().BitBtn43Click(); });
  ConnectGuarded(Astronomy().BitBtn42, &QPushButton::clicked, this,
                 [this] { Astronomy().BitBtn42Click(); });

  ConnectGuarded(Moon().ToolButton15, &QToolButton::clicked, this,
                 [this] { Moon().ToolButton15Click(); });
  ConnectGuarded(Moon().ToolButton16, &QToolButton::clicked, this,
                 [this] { Moon().ToolButton16Click(); });
  OnPress(Moon().Image8, [this](QMouseEvent *event) {
    Moon().Image8MouseDown(event->button(), event->globalPosition().toPoint());
    return true;
  });
  for (int k = 1; k <= 15; ++k)
    for (QWidget *control : {static_cast<QWidget *>(Moon().MoonSlotImages[k - 1]),
                             static_cast<QWidget *>(Moon().MoonSlotPhaseLabels[k - 1]),
                             static_cast<QWidget *>(Moon().MoonSlotWeekdayLabels[k - 1]),
                             static_cast<QWidget *>(Moon().MoonSlotDateLabels[k - 1]),
                             static_cast<QWidget *>(Moon().MoonSlotYearLabels[k - 1])})
      OnLeftPress(control, [this, k] { Moon().MoonSlotClick(k); });
}
