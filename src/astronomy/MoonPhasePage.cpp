// The moon-phase displays: the Calendar page's phase panel, the Moon Phases
// page's three months or full moons with their date jumps, and the one-second
// tick's next-phase text, the Moon's age and its waxing.
#include "app/AstroLibrary.h"
#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/MoonPage.h"
#include "astronomy/MoonPhasePanel.h"
#include "astronomy/MoonPhaseTexts.h"
#include "calendar/CalendarPage.h"
#include "calendar/DayViewControls.h"
#include "platform/HomeClock.h"
#include "ui/Brightness.h"
#include "ui/PictureButton.h"
#include "ui/components/fxLabel.h"

#include <QDateEdit>
#include <QLabel>

#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace {

TPhaseSettings PhaseSettingsOf(const TForm1 &form) {
  TPhaseSettings settings;
  settings.Home = form.AstroHome();
  settings.SpringChangeFlag = form.HomeLocation.HomeUkFlag;
  settings.Use24Hour = form.Settings().Use24HourClock();
  return settings;
}

// The month the displays start from: the day view's shown date, or the main
// date picker's before the first refresh has stored one.
void ShownMonthOf(const TForm1 &form, int &month, int &year) {
  month = form.ShownMonth;
  year = form.ShownYear;
  if (month < 1 || month > 12 || year < 1) {
    const QDate picked = form.Calendar().PickerDate();
    const QDate date = picked.isValid() ? picked : HomeNow().date();
    month = date.month();
    year = date.year();
  }
}

void ShowMark(QLabel *image, const QImage &mark) {
  if (image)
    image->setPixmap(QPixmap::fromImage(mark));
}

// A column whose labels end at `right` whatever their texts: the labels fit
// their captions and keep the right edge they are given.
void RightAligned(QLabel *label, const QString &text, int right) {
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->move(right - label->width(), label->y());
  SetCaption(label, text);
}

enum class TPageForm { ThreeMonths, FullMoons };

} // namespace

void TForm1::MoonPhaseDisplayA() {
  TMoonPhasePanel &view = Calendar().MoonPhasePanel();
  if (!view.IsBuilt())
    return;
  int month, year;
  ShownMonthOf(*this, month, year);
  const TLibraryAstroEntries lib(AstroLibHandle());
  const TPhaseSettings settings = PhaseSettingsOf(*this);
  const auto panel =
      PhasePanelSlots(MonthPhases(lib, settings, month, year), month, year, settings);
  for (int i = 0; i < 5; ++i)
    view.ShowPhase(i, MoonPhaseMarks[panel[i].Picture], panel[i].Weekday, panel[i].Date);
}

void TMoonPage::ShowPageSlots(const TPageSlots &page, bool fullMoons) {
  const TPageForm how = fullMoons ? TPageForm::FullMoons : TPageForm::ThreeMonths;
  for (int i = 0; i < 15; ++i) {
    const TPageSlot &slot = page[i];
    QLabel *labels[4] = {MoonSlotPhaseLabels[i], MoonSlotWeekdayLabels[i], MoonSlotDateLabels[i],
                         MoonSlotYearLabels[i]};
    if (!labels[0])
      return;
    ShowMark(MoonSlotImages[i], Form.MoonPhaseMarks[slot.Picture]);
    // The empty slot's picture is a black square, made for a black sky: on the
    // page's picture an empty slot shows nothing.
    if (MoonSlotImages[i])
      MoonSlotImages[i]->setVisible(slot.Filled);
    MoonWindowTable[i + 1] = {slot.Entry.Day, slot.Entry.Month, slot.Entry.Year};
    if (!slot.Filled) {
      for (QLabel *label : labels) {
        SetCaption(label, QString());
        if (how == TPageForm::ThreeMonths)
          label->setCursor(Qt::ArrowCursor);
      }
      continue;
    }
    const int extra = how == TPageForm::FullMoons ? 1 : 0;
    RightAligned(labels[0], slot.Phase, 248 + extra);
    RightAligned(labels[1], slot.Weekday, 279 + extra);
    if (how == TPageForm::FullMoons) {
      // The full moons' dates start on a fixed left edge instead.
      labels[2]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      labels[2]->move(284, labels[2]->y());
      SetCaption(labels[2], slot.Date);
    } else {
      RightAligned(labels[2], slot.Date, 332);
    }
    RightAligned(labels[3], slot.YearTime, 447);
    // A long year-and-time text (the 12-hour clock) grows to the left only as far
    // as a blank after the date; past that it grows to the right.
    const int clear = labels[2]->x() + labels[2]->width() +
                      labels[3]->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    if (labels[3]->x() < clear)
      labels[3]->move(clear, labels[3]->y());
    if (how == TPageForm::ThreeMonths)
      for (QLabel *label : labels)
        label->setCursor(Qt::PointingHandCursor);
  }
}

void TMoonPage::MoonPhaseDisplayB() {
  int month, year;
  ShownMonthOf(Form, month, year);
  const TLibraryAstroEntries lib(AstroLibHandle());
  ShowPageSlots(ThreeMonthSlots(lib, PhaseSettingsOf(Form), month, year), false);
}

void TMoonPage::MoonPhaseDisplayC() {
  int month, year;
  ShownMonthOf(Form, month, year);
  const TLibraryAstroEntries lib(AstroLibHandle());
  ShowPageSlots(FullMoonSlots(lib, PhaseSettingsOf(Form), year), true);
}

void TMoonPage::SelectMoonWindow(int Slot) {
  if (Slot < 1 || Slot > 15)
    return;
  const auto &entry = MoonWindowTable[Slot];
  if (entry[0] == 0 || entry[1] == 0)
    return;
  const QDate date(entry[2], entry[1], entry[0]);
  if (!date.isValid() || !Form.Calendar().PickerDate().isValid())
    return;
  Form.Calendar().ShowPickerDateQuietly(date);
  Form.PageControl1->setCurrentIndex(TForm1::CalendarPage);
}

void TMoonPage::MoonSlotClick(int Slot) {
  SelectMoonWindow(Slot);
  Form.DateTimePicker1Change();
}

void TMoonPage::ToolButton15Click() {
  MoonPhaseDisplayB();
}

void TMoonPage::ToolButton16Click() {
  MoonPhaseDisplayC();
}

void TMoonPage::Image8MouseDown(Qt::MouseButton Button, const QPoint &GlobalPosition) {
  if (Button == Qt::RightButton) {
    Form.Calendar().RightButtonCal();
    MoonPhaseDisplayB();
    return;
  }
  Form.Calendar().PopUpMonthSelector(GlobalPosition + QPoint(-90, 10));
}

namespace {

// The loaded library's entries, with the month phase lists answered from the
// form's kept months when the same call was made before.
class TKeptPhaseEntries : public TLibraryAstroEntries {
public:
  TKeptPhaseEntries(const TAstroLibrary &library, std::array<TForm1::TKeptPhaseMonth, 6> &kept,
                    std::size_t &next)
      : TLibraryAstroEntries(library), Loaded(library.IsLoaded()), Kept(kept), Next(next) {
    // What an unloaded library answered ("no phases") is not kept past its loading.
    if (!Loaded)
      Kept.fill({});
  }

  TMoonPhaseList CalcNextMoonPhases(int SpringChangeFlag, int Month, int Year, int Jan1Weekday,
                                    double Zone, int DaylightType, bool Use24Hour) const override {
    for (const TForm1::TKeptPhaseMonth &m : Kept)
      if (m.Valid && m.SpringChangeFlag == SpringChangeFlag && m.Month == Month && m.Year == Year &&
          m.Jan1Weekday == Jan1Weekday && m.Zone == Zone && m.DaylightType == DaylightType &&
          m.Use24Hour == Use24Hour)
        return m.Phases;
    TMoonPhaseList phases = TLibraryAstroEntries::CalcNextMoonPhases(
        SpringChangeFlag, Month, Year, Jan1Weekday, Zone, DaylightType, Use24Hour);
    if (Loaded) {
      Kept[Next] = {true, SpringChangeFlag, Month,     Year,  Jan1Weekday,
                    Zone, DaylightType,     Use24Hour, phases};
      Next = (Next + 1) % Kept.size();
    }
    return phases;
  }

private:
  bool Loaded;
  std::array<TForm1::TKeptPhaseMonth, 6> &Kept;
  std::size_t &Next;
};

} // namespace

TNextPhase TForm1::NextMoonPhasesText(int /*Flag*/, int Day, int Month, int Year, int Hour,
                                      int Minute) {
  const TKeptPhaseEntries lib(AstroLibHandle(), KeptPhaseMonths, KeptPhaseMonthsNext);
  return ::NextMoonPhasesText(lib, PhaseSettingsOf(*this), Day, Month, Year, Hour, Minute);
}

TMoonAge TForm1::NextMoonPhaseDates(int /*Day*/, int Month, int Year, int /*Hour*/,
                                    int /*Minute*/) {
  const TKeptPhaseEntries lib(AstroLibHandle(), KeptPhaseMonths, KeptPhaseMonthsNext);
  return ::NextMoonPhaseDates(lib, PhaseSettingsOf(*this), Month, Year, StandardJulianDay());
}

bool TForm1::MoonWaxingAt(double ClockJD) const {
  const TLibraryAstroEntries lib(AstroLibHandle());
  const double ut = ClockJD - HomeNow().offsetFromUtc() / 86400.0;
  return lib.CalcMoonsFraction(ut + 0.1) * 100.0 > lib.CalcMoonsFraction(ut) * 100.0;
}

std::optional<QString> TMoonPage::MoonPageBannerText() const {
  if (!VtMoonLabel198)
    return std::nullopt;
  return VtMoonLabel198->text();
}

QImage TMoonPage::MoonPageShownPicture() const {
  if (!Picture)
    return QImage();
  return Picture->pixmap().toImage();
}

namespace {
// A left press on a slot's picture or label is its click, and the page behind it
// does not see the press too.
void OnLeftPress(QWidget *widget, std::function<void()> handler) {
  if (!widget)
    return;
  new TMouseDownFilter(widget, [handler = std::move(handler)](QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
      return false;
    handler();
    return true;
  });
}
} // namespace

void TMoonPage::ConnectPhaseGrid() {
  ConnectGuarded(ToolButton15, &QToolButton::clicked, &Form, [this] { ToolButton15Click(); });
  ConnectGuarded(ToolButton16, &QToolButton::clicked, &Form, [this] { ToolButton16Click(); });
  if (Image8)
    new TMouseDownFilter(Image8, [this](QMouseEvent *event) {
      Image8MouseDown(event->button(), event->globalPosition().toPoint());
      return true;
    });
  for (int k = 1; k <= 15; ++k)
    for (QWidget *control : {static_cast<QWidget *>(MoonSlotImages[k - 1]),
                             static_cast<QWidget *>(MoonSlotPhaseLabels[k - 1]),
                             static_cast<QWidget *>(MoonSlotWeekdayLabels[k - 1]),
                             static_cast<QWidget *>(MoonSlotDateLabels[k - 1]),
                             static_cast<QWidget *>(MoonSlotYearLabels[k - 1])})
      OnLeftPress(control, [this, k] { MoonSlotClick(k); });
}

void TMoonPage::ConnectPicturePane() {
  new TPictureButton(BrightnessLabel, [this] { Form.fxLabel16Click(); });
  ConnectGuarded(BrightnessSlider, &QSlider::valueChanged, &Form, [this] { TrackBar3Change(); });
}

std::array<int, 3> TMoonPage::SlotDate(int slot) const {
  if (slot < 0 || slot >= int(MoonWindowTable.size()))
    return {0, 0, 0};
  return MoonWindowTable[size_t(slot)];
}

void TMoonPage::ShowHomeCaption(const QString &caption) {
  SetCaption(MoonLabel353, caption);
}

void TMoonPage::ShowClockLine(const QString &line) {
  SetChangedCaption(MoonLabel196, line);
}

void TMoonPage::ShowDayCountLine(const QString &line) {
  SetChangedCaption(MoonLabel197, line);
}

void TMoonPage::ShowNextPhaseBanner(const QString &text) {
  SetChangedCaption(VtMoonLabel198, text);
}
