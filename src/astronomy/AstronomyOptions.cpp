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
#include "astronomy/MoonPhasePanel.h"
#include "calendar/CalendarPage.h"
#include "calendar/DayViewControls.h"
#include "calendar/FormatDateTime.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "ui/Brightness.h"
#include "ui/PictureButton.h"
#include "ui/TitleBar.h"
#include "ui/components/fxLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace {

// A press a handler takes (it answers true) goes no further: the page behind the
// control does not see it too.
void OnPress(QWidget *widget, TMouseDownFilter::THandler handler) {
  // A null widget gets no filter, and its handler is dropped.
  if (widget)
    new TMouseDownFilter(widget, std::move(handler));
}

void OnLeftPress(QWidget *widget, std::function<void()> handler) {
  OnPress(widget, [handler = std::move(handler)](QMouseEvent *event) {
    // Presses of other buttons answer false, so they reach the widget as usual.
    if (event->button() != Qt::LeftButton)
      return false;
    handler();
    return true;
  });
}

} // namespace

void TOptionsPage::DistanceBoxChange() {
  const int index = DistanceBox->currentIndex();
  // The index is stored as the unit itself, so only 0..3, the four distance units, pass; -1 (no
  // current item) is ignored.
  if (index < 0 || index > 3)
    return;
  Form.Settings().SetDistanceUnit(index);
  Form.ForceRefresh = true;
}

void TOptionsPage::TwilightBoxChange() {
  const int index = TwilightBox->currentIndex();
  // 0..2 are the twilight kinds DayLengthText takes: civil, nautical and astronomical.
  if (index < 0 || index > 2)
    return;
  Form.TwilightKind = index;
  Form.ForceRefresh = true;
}

void TOptionsPage::HoroscopeListChange() {
  const int index = HoroscopeList->currentIndex();
  // One of twelve signs. Unlike the other two lists, this one raises no ForceRefresh.
  if (index >= 0 && index <= 11)
    Form.StarSignChoice = index;
}

void TForm1::ShowHomeInTitle() {
  const QString city = HomeLocation.HomeRecord[LocationLine::City];
  const QString country = HomeLocation.HomeRecord[LocationLine::Country];
  // With the real-time texts off, or no home read yet, the title is the program's alone.
  if (!RealTimeAstronomy || (city.isEmpty() && country.isEmpty())) { // no home read yet
    setWindowTitle(ApplicationTitle());
    return;
  }
  // The narrow Mini-View has no room for the whole home in its title bar (beside
  // the minimise button): the city alone, or the program's title, shows whole.
  const QString title = ApplicationTitle() + QStringLiteral(" - ");
  const bool narrow = PageControl1 && PageControl1->currentIndex() == QZOriginalPage;
  // Tries "title - city, country" first, then "title - city". Any page but the Mini-View takes the
  // first. The Mini-View takes the first whose width plus kMinimiseButtonRoom fits its 260-pixel
  // client, and falls back to the bare title below.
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
  // The title depends on RealTimeAstronomy, so it is redone on every switch.
  Form.ShowHomeInTitle();
  if (Form.RealTimeAstronomy)
    return;
  // Switching off writes the home clock's current time into the date line, with "at" between the
  // date and the time.
  Form.Astronomy().SetLineCaption(
      TAstronomyPage::TLine::Date,
      FormatDateTime(QStringLiteral("dddd, d mmmm yyyy \"at\" h:mm am/pm"),
                     QDateTimeToDateTime(HomeNow())));
}

void TCalendarPage::Label492MouseDown() {
  // Goes through the Options page so its check box and the window's flag stay in step.
  Form.Options().SwitchRealTimeAstronomy(!Form.RealTimeAstronomy);
}

void TOptionsPage::SwitchRealTimeAstronomy(bool on) {
  {
    // The blocker keeps setChecked from emitting toggled, which would run CheckBox20Click a second
    // time; the braces release it before the explicit call. The explicit call also runs the
    // handler when the box already had that state, in which case toggled is not emitted.
    const QSignalBlocker quiet(CheckBox20);
    CheckBox20->setChecked(on);
  }
  CheckBox20Click();
}

void TAstronomyPage::SolarEclipseLabelClick() {
  // Both eclipse labels open the same "Eclipses" link.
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

void TOptionsPage::ConnectAstronomyOptions() {
  // The lists act on the user's choice only; the start-up sets them quietly.
  ConnectGuarded(DistanceBox, &QComboBox::activated, &Form, [this] { DistanceBoxChange(); });
  ConnectGuarded(TwilightBox, &QComboBox::activated, &Form, [this] { TwilightBoxChange(); });
  ConnectGuarded(HoroscopeList, &QComboBox::activated, &Form, [this] { HoroscopeListChange(); });
  // Setting the box, by the user or by the start-up, runs its handler.
  ConnectGuarded(CheckBox20, &QCheckBox::toggled, &Form, [this] { CheckBox20Click(); });
}

void TCalendarPage::ConnectRealTimeSwitch() {
  // Unlike OnLeftPress, this takes presses of any button and always stops them at the label.
  OnPress(Label492, [this](QMouseEvent *) {
    Label492MouseDown();
    return true;
  });
}

void TForm1::ConnectAstronomyControls() {
  Options().ConnectAstronomyOptions();
  Calendar().ConnectRealTimeSwitch();

  Calendar().MoonPhasePanel().ConnectMoonPicture();
  Astronomy().ConnectLinks();

  Moon().ConnectPhaseGrid();
}

void TAstronomyPage::ConnectLinks() {
  // The labels get press filters that take only left presses; the two buttons use their clicked
  // signals.
  OnLeftPress(AstroLabel23, [this] { AstroLabel23Click(); });
  OnLeftPress(AstroLabel9, [this] { AstroLabel9Click(); });
  OnLeftPress(SolarEclipseLabel, [this] { SolarEclipseLabelClick(); });
  OnLeftPress(LunarEclipseLabel, [this] { LunarEclipseLabelClick(); });
  ConnectGuarded(BitBtn43, &QPushButton::clicked, &Form, [this] { BitBtn43Click(); });
  ConnectGuarded(BitBtn42, &QPushButton::clicked, &Form, [this] { BitBtn42Click(); });
}

void TAstronomyPage::ConnectPicturePane() {
  new TPictureButton(BrightnessLabel, [this] { Form.fxLabel17Click(); });
  // valueChanged is also emitted when code calls setValue, so moving the slider from code runs
  // TrackBar4Change as well.
  ConnectGuarded(BrightnessSlider, &QSlider::valueChanged, &Form, [this] { TrackBar4Change(); });
}

QLabel *TAstronomyPage::LineLabel(TLine line) const {
  switch (line) {
  case TLine::HomeCaption:
    return AstroLabel319;
  case TLine::Date:
    return AstroLabel4;
  case TLine::JulianDate:
    return AstroLabel5;
  case TLine::SunRiseSet:
    return AstroLabel6;
  case TLine::SunDistance:
    return AstroLabel7;
  case TLine::SunTransit:
    return AstroLabel8;
  case TLine::SunRiseSetAzimuths:
    return AstroLabel10;
  case TLine::Twilight:
    return AstroLabel11;
  case TLine::SunPosition:
    return AstroLabel23;
  case TLine::MoonRiseSet:
    return AstroLabel12;
  case TLine::MoonRiseSetAzimuths:
    return AstroLabel13;
  case TLine::MoonPosition:
    return AstroLabel9;
  case TLine::MoonIllumination:
    return AstroLabel16;
  case TLine::MoonTransit:
    return AstroLabel18;
  case TLine::MoonDistance:
    return AstroLabel565;
  case TLine::MoonAge:
    return AstroLabel644;
  case TLine::CurrentPhase:
    return AstroLabel17;
  case TLine::NextPhaseBanner:
    return VtAstroLabel22;
  case TLine::DayCount:
    return AstroLabel20;
  case TLine::Perihelion:
    return AstroLabel642;
  case TLine::Aphelion:
    return AstroLabel643;
  case TLine::Perigee:
    return AstroLabel528;
  case TLine::Apogee:
    return AstroLabel641;
  case TLine::SolarEclipse:
    return SolarEclipseLabel;
  case TLine::LunarEclipse:
    return LunarEclipseLabel;
  }
  // Reached only for a value outside the listed enumerators.
  return nullptr;
}

void TAstronomyPage::ShowLine(TLine line, const QString &text) {
  SetChangedCaption(LineLabel(line), text);
}

std::optional<QString> TAstronomyPage::HomeCaption() const {
  // nullopt tells a page not yet built apart from an empty caption.
  if (!AstroLabel319)
    return std::nullopt;
  return AstroLabel319->text();
}

void TAstronomyPage::SetLineCaption(TLine line, const QString &caption) {
  SetCaption(LineLabel(line), caption);
}

void TAstronomyPage::ShowCloudsLater(const QString &relativeName) {
  Form.ShowPictureLater(CloudsImg, relativeName);
}
