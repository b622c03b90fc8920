// The openers of windows that the Location page's actions lead to.
#include "app/PagesF.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/PathResolver.h"
#include "platform/Processes.h"
#include "platform/TimeService.h"
#include "ui/ShowInFront.h"
#include "worldtime/HomeZone.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/LocationPage.h"
#include "worldtime/NewCityForm.h"
#include "worldtime/SystemZone.h"

#include <QCheckBox>
#include <QComboBox>

// Creates the dialog on the first call and keeps it for later calls; each call sets "D°M'", fills
// the fields for the current mode and shows the dialog.
void TForm1::OpenNewCityDialog() {
  if (!NewCityForm) {
    FileError(TimeZonesPath(ProgramFolder));
    TNewCityForm::THost host;
    host.FileError = [this](const QString &path) { FileError(path); };
    // The path is resolved once, when the dialog is created, and the host keeps that text.
    host.UserPlacesPath = ResolvePath(LocationListPath(ProgramFolder, UserDefinedList));
    // After a save the city is refreshed first, and the continent's list only when the
    // user-defined list is the one shown.
    host.RefreshLocationPage = [this] {
      Location().CityComboChange();
      if (Location().ChosenList() == UserDefinedList)
        Location().ContinentComboChange();
    };
    host.StoreAsFavourite = [this](int position) {
      Location().ChooseList(UserDefinedList);
      // A position outside the current count of cities falls back to 0, and then Button16Click
      // runs.
      Location().ChooseCity(position >= 0 && position < Location().CityCount() ? position : 0);
      Button16Click();
    };
    // The lambda reads NewCityEditMode when Save asks, not when the dialog is made.
    host.EditMode = [this] { return NewCityEditMode; };
    NewCityForm = new TNewCityForm(this, TimeZones.Lines, std::move(host));
  }
  // Both modes show the place in the unit the rest of the program shows.
  NewCityForm->DegreesMinutes->setChecked(Settings().ShowDegreesMinutes());
  if (NewCityEditMode)
    NewCityForm->ShowRecord(Location().ShownPlace().Record);
  else
    NewCityForm->ClearForNew();
  ShowNearOwner(NewCityForm, this);
}

namespace {
// What the Set Date/Time item and the zone question could start, and do not find.
const QString kNoDateTimeSettings =
    QStringLiteral("Date and Time settings are not available on this system.");
const QString kDateTimeSettingsWouldServe = QStringLiteral(
    "Install GNOME Settings, System Settings or the Xfce date and time settings to use them.");
} // namespace

// Tries each tool in order, skipping any not found; true as soon as one starts detached, and false
// when none is found or every start fails.
bool StartDateTimeSettings() {
  // The desktops' own date and time settings, whichever this system has.
  static const char *const kSettings[][2] = {{"gnome-control-center", "datetime"},
                                             {"systemsettings", "kcm_clock"},
                                             {"xfce4-datetime-settings", nullptr},
                                             {"time-admin", nullptr}};
  TProcessStarter &starter = CurrentProcessStarter();
  for (const auto &tool : kSettings) {
    const QString program = starter.FindExecutable(QString::fromLatin1(tool[0]));
    if (program.isEmpty())
      continue;
    const QStringList arguments =
        tool[1] ? QStringList{QString::fromLatin1(tool[1])} : QStringList{};
    if (starter.StartDetached(program, arguments))
      return true;
  }
  return false;
}

// Shows the message only when no settings tool could be started.
void TForm1::SetDateTime1Click() {
  if (!StartDateTimeSettings())
    MessageDlg(kNoDateTimeSettings + QLatin1Char('\r') + kDateTimeSettingsWouldServe,
               TMsgKind::Information, TMsgButtons::Ok);
}

// The zone comes from HomeZone when valid, otherwise from HomeZoneId's match on how the home runs.
// A successful SetTimezone ends here; any failure first tries to open a settings tool, and the
// reason is shown only when that fails too.
void ChangeSystemZoneToHome(TForm1 &form) {
  const THomeLocation &homeLocation = form.HomeLocation;
  const TLocationRecord &home = homeLocation.HomeRecord;
  const QString city = home[LocationLine::City];
  // A shipped home names its own zone; any other is matched by how it runs.
  const QString zone =
      homeLocation.HomeZone.isValid()
          ? QString::fromLatin1(homeLocation.HomeZone.id())
          : HomeZoneId(city, home[LocationLine::Country], homeLocation.HomeTimeZone,
                       KeepsDaylightSaving(home), HomeNow());
  QString reason;
  if (zone.isEmpty()) {
    reason = QStringLiteral("No time zone of this system runs like ") + city +
             QStringLiteral(" (TZ: ") +
             form.TimeZones.ZoneOffsetText(LocationLineInt(home[LocationLine::Zone])) +
             QStringLiteral(").");
  } else {
    // No zone is set when Present reports no service, and then reason names the missing service.
    TTimeService service(TimeServiceBus());
    if (!service.Present())
      reason = QStringLiteral("The system has no time service (org.freedesktop.timedate1).");
    else if (service.SetTimezone(zone, reason))
      return;
    else
      reason = QStringLiteral("The time zone ") + zone + QStringLiteral(" was not set: ") + reason;
  }
  if (StartDateTimeSettings())
    return;
  MessageDlg(kNoDateTimeSettings + QLatin1Char('\r') + reason + QLatin1Char('\r') +
                 kDateTimeSettingsWouldServe,
             TMsgKind::Information, TMsgButtons::Ok);
}
