// The openers of windows that the Location page's actions lead to.
#include "app/PagesF.h"
#include "platform/Dialogs.h"

#include <QProcess>
#include <QStandardPaths>

void TForm1::OpenNewCityDialog() {
  MessageDlg(QStringLiteral("The new city dialog is not available in this version."),
             TMsgKind::Information, TMsgButtons::Ok);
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
