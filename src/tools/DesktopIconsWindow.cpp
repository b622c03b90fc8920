// The desktop icon saver's commands and the start-up programs manager's button.
// No Linux desktop lets a program read or move its icons, so saving and
// restoring say so instead of pretending; the stored sets keep their layout for
// a desktop that does.
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"

#include "app/Registry.h"
#include "calendar/DayViewControls.h"
#include "platform/Dialogs.h"
#include "platform/OSVersion.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"
#include "tools/AUTORUN.h"
#include "tools/DesktopIcons.h"
#include "tools/ToolMenus.h"
#include "ui/ShowInFront.h"

#include <QAction>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

using namespace PageBuild;

namespace {

// The %1 takes the verb, "save" or "restore", from the command that refuses, so both commands
// share one sentence.
const char kNoIconList[] = "This desktop does not let programs read or move its icons, so "
                           "Veltrano cannot %1 their positions here.";

} // namespace

// Each call wires one page's part of the desktop-icon and AutoRun controls. The options page's
// Restore Desktop and AutoRun buttons are created in BuildDesktopButtons, and GiveAutoRunPicture
// skips the picture while BitBtn24 is still null.
void TForm1::ConnectDesktopIcons() {
  Options().BuildDesktopButtons();
  ToolMenus().ConnectDesktopSaver();
  Calendar().ConnectDesktopIconsButton();
  Calendar().ConnectToolButtonPresses();
}

void TOptionsPage::BuildDesktopButtons() {
  // The two buttons share row 318 and a height of 24: AutoRun spans x 332 to 416 and Restore
  // Desktop 418 to 524, leaving 2 pixels between them.
  QWidget *page = Form.PreferencesTabSheet;
  // "Restore Desktop" takes the room its caption needs beside "AutoRun".
  BitBtn34 = Place<QPushButton>(page, "BitBtn34", 418, 318, 106, 24);
  BitBtn34->setText(QStringLiteral("Restore Desktop"));
  BitBtn24 = Place<QPushButton>(page, "BitBtn24", 332, 318, 84, 24);
  BitBtn24->setText(QStringLiteral("AutoRun"));
  BitBtn24->setToolTip(QStringLiteral("AutoRun Entries"));
  ConnectGuarded(BitBtn31, &QPushButton::clicked, &Form, [this] { BitBtn31Click(); });
  ConnectGuarded(BitBtn34, &QPushButton::clicked, &Form, [this] { BitBtn34Click(); });
  ConnectGuarded(BitBtn24, &QPushButton::clicked, &Form, [this] { BitBtn24Click(); });
}

void TOptionsPage::GiveAutoRunPicture(const QIcon &picture) {
  if (BitBtn24)
    BitBtn24->setIcon(picture);
}

void TOptionsPage::BitBtn31Click() {
  Form.ToolMenus().SaveDesktop1Click();
}

void TCalendarPage::ConnectDesktopIconsButton() {
  // Returning false lets the press reach ToolButton58, as for the two buttons below.
  new TMouseDownFilter(ToolButton58, [this](QMouseEvent *event) {
    ToolButton58MouseDown(event->button());
    return false;
  });
}

void TCalendarPage::ConnectToolButtonPresses() {
  // The left press goes on to the button: its click is the diary's save and the
  // mini calendars' view.
  new TMouseDownFilter(ToolButton53, [this](QMouseEvent *event) {
    ToolButton53MouseDown(event->button());
    return false;
  });
  new TMouseDownFilter(ToolButton57, [this](QMouseEvent *event) {
    ToolButton57MouseDown(event->button());
    return false;
  });
}

void TOptionsPage::BitBtn34Click() {
  Form.ToolMenus().RestoreDesktop1Click();
}

void TToolMenus::SaveDesktop1Click() {
  // A version code below 5 stops here with a warning, before any icon list is looked up or any
  // sound is played.
  if (OSVersionCode() < 5) {
    MessageDlg(QStringLiteral("Only Windows XP and 2000 users can save their desktop icon "
                              "positions!"),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  const std::unique_ptr<TDesktopIconList> list = FindDesktopIconList();
  if (!list) {
    MessageDlg(QString::fromLatin1(kNoIconList).arg(QStringLiteral("save")), TMsgKind::Information,
               TMsgButtons::Ok);
    return;
  }
  // The snap sound plays only once a list was found, and only if the file exists.
  const QString snap = ResolvePath(Form.ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  if (QFileInfo(snap).isFile())
    PlaySoundFile(snap);
  int depth = 0, width = 0, height = 0;
  // Width and height choose the stored set. For a size without a key, the message of
  // SaveDesktopIcons lists the sizes that have one.
  Form.GetResolution(depth, width, height);
  const TSaveDesktopResult result = SaveDesktopIcons(*list, width, height);
  MessageDlg(result.Message, result.Saved ? TMsgKind::Information : TMsgKind::Warning,
             TMsgButtons::Ok);
}

void TToolMenus::RestoreDesktop1Click() {
  if (OSVersionCode() < 5) {
    MessageDlg(QStringLiteral("Only Windows XP and 2000 users can restore their desktop icon "
                              "positions!"),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  // The list is held until return; an Xfce list that moved icons asks the desktop to reload its
  // file when it is destroyed here.
  const std::unique_ptr<TDesktopIconList> list = FindDesktopIconList();
  if (!list) {
    MessageDlg(QString::fromLatin1(kNoIconList).arg(QStringLiteral("restore")),
               TMsgKind::Information, TMsgButtons::Ok);
    return;
  }
  int depth = 0, width = 0, height = 0;
  Form.GetResolution(depth, width, height);
  // RestoreIconPositions shows its own boxes for a missing set or an unwritable file, so nothing
  // more is shown here.
  RestoreIconPositions(*list, width, height);
}

void TCalendarPage::ToolButton58MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    Form.Options().HideDesktopIconsInMenuClick();
}

void TOptionsPage::BitBtn24Click() {
  // The window keeps the manager for the whole run.
  TNewAutoRunForm *&window = Form.NewAutoRunForm;
  // The window is made on the first click, with the form as its owner, and reused after that;
  // ShowNearOwner brings it up beside the form each time.
  if (!window) {
    window = new TNewAutoRunForm(&Form);
    // The program's own start value keeps its autostart entry in step.
    window->RemoveOwnValue = [](const TAutorunEntry &entry) {
      const QString own = QString::fromLatin1(RegistryKeys::RunValueName);
      // Only the program's own value name under HKEY_LOCAL_MACHINE, in the Run or RunOnce key
      // (compared without case), goes through DeleteStartWithSession. Any other entry, including
      // that name under another root or key, is removed with RemoveAutorunValue.
      if (entry.Root == QLatin1String("HKEY_LOCAL_MACHINE") && entry.Name == own) {
        for (const char *key : {RegistryKeys::Run, RegistryKeys::RunOnce})
          if (entry.Key.compare(QString::fromLatin1(key), Qt::CaseInsensitive) == 0)
            return DeleteStartWithSession(key);
      }
      return RemoveAutorunValue(entry.Root, entry.Key, entry.Name);
    };
  }
  ShowNearOwner(window, &Form);
}
