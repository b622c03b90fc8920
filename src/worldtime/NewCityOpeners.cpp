// The openers of windows that the Location page's actions lead to.
#include "app/PagesF.h"
#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/NewCityForm.h"

#include <QCheckBox>
#include <QComboBox>

#include <QProcess>
#include <QStandardPaths>

void TForm1::OpenNewCityDialog() {
  if (!NewCityForm) {
    FileError(TimeZonesPath(ProgramFolder));
    TNewCityForm::THost host;
    host.FileError = [this](const QString &path) { FileError(path); };
    host.UserPlacesPath = ResolvePath(LocationListPath(ProgramFolder, UserDefinedList));
    host.RefreshLocationPage = [this] {
      CityComboChange();
      if (ContinentCombo->currentIndex() == UserDefinedList)
        ContinentComboChange();
    };
    host.StoreAsFavourite = [this](int position) {
      ContinentCombo->setCurrentIndex(UserDefinedList);
      ContinentComboChange();
      CityCombo->setCurrentIndex(position >= 0 && position < CityCombo->count() ? position : 0);
      CityComboChange();
      Button16Click();
    };
    host.EditMode = [this] { return NewCityEditMode; };
    NewCityForm = new TNewCityForm(this, TimeZones.Lines, std::move(host));
  }
  // Both modes show the place in the unit the rest of the program shows.
  NewCityForm->DegreesMinutes->setChecked(ShowDegreesMinutes);
  if (NewCityEditMode)
    NewCityForm->ShowRecord(LocationPageRecord.Record);
  else
    NewCityForm->ClearForNew();
  NewCityForm->show();
  NewCityForm->raise();
}

void TForm1::SetDateTime1Click() {
  // The desktops' own date and time settings, whichever this system has.
  static const char *const kSettings[][2] = {{"gnome-control-center", "datetime"},
                                             {"systemsettings", "kcm_clock"},
                                             {"xfce4-datetime-settings", nullptr},
                                             {"time-admin", nullptr}};
  for (const auto &tool : kSettings) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool[0]));
    if (program.isEmpty())
      continue;
    const QStringList arguments =
        tool[1] ? QStringList{QString::fromLatin1(tool[1])} : QStringList{};
    if (QProcess::startDetached(program, arguments))
      return;
  }
  MessageDlg(QStringLiteral("Date and Time settings is not available on this system."),
             TMsgKind::Information, TMsgButtons::Ok);
}
