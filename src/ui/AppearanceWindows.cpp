// The buttons that open the tips window and the zoom window, and their handlers.
#include "app/GuardedSlot.h"
#include "app/HelpPage.h"
#include "app/OptionsPage.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "globe/SundialPage.h"
#include "platform/Dialogs.h"
#include "platform/OSVersion.h"
#include "printing/ReportsPage.h"
#include "tools/ToolMenus.h"
#include "ui/ImageLists.h"
#include "ui/NewTip.h"
#include "ui/uZoom.h"
#include "worldtime/LocationPage.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace PageBuild;

void TForm1::BuildAppearanceControls() {
  // The Help page's "Tips" button, made with that page.
  WhenPageMade(*this, HelpPage, [this] {
    THelpPage &help = Help();
    help.Button23 = Place<QPushButton>(HelpTabSheet, "Button23", 6, 38, 100, 26);
    help.Button23->setText(QStringLiteral("Tips"));
    help.Button23->setIcon(SecondListIcon(5));
    // The news text covers it while shown.
    if (help.RichEdit1)
      help.Button23->stackUnder(help.RichEdit1);
    ConnectGuarded(help.Button23, &QPushButton::clicked, this, [this] { Button23Click(); });
  });

  // At the right end of the title strip, clear of the tool bar's cursor readout.
  SpeedButton15 = Sundial().MakeTitleZoomButton();
  SpeedButton15->setText(QStringLiteral("Z"));
  SpeedButton15->setToolTip(QStringLiteral("Zoom"));
  ConnectGuarded(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });

  BuildSchemeControls();
  ConnectPictureControls();
}

void TForm1::Button23Click() {
  if (!NewTipForm)
    NewTipForm = new TNewTipForm(this, ClockSeededTipRandom(), TipsFilePath());
  NewTipForm->show();
}

void TForm1::SpeedButton15Click() {
  if (OSVersionCode() != 6) {
    MessageDlg(QStringLiteral("The Zoom function is only available to Windows XP users!"),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  if (!Form11)
    Form11 = new TForm11(this, RealScreen());
  Form11->show();
}

void TForm1::GiveButtonImages() {
  if (OSVersionCode() > 3) {
    if (ToolMenus().RestartWindows1)
      ToolMenus().RestartWindows1->setIcon(MainListIcon(20));
    if (ToolMenus().TurnOffComputer1)
      ToolMenus().TurnOffComputer1->setIcon(MainListIcon(21));
  }
  if (Reports().BitBtn1)
    Reports().BitBtn1->setIcon(MainListIcon(50));
  // The pages' buttons whose caption names a command, where the caption still
  // fits beside a picture with a few pixels to spare; the others keep their text
  // alone rather than a picture pressed against the frame. A page made on its
  // first visit gives its own buttons their pictures.
  const struct {
    QAbstractButton *Button;
    QIcon Picture;
  } pagePictures[] = {{Button12, MainListIcon(90)},
                      {Reports().SpeedButton37, MainListIcon(91)},
                      {Reports().SpeedButton14, MainListIcon(92)},
                      {Options().Button19, MainListIcon(81)},
                      {BitBtn24, MainListIcon(84)},
                      {Options().SaveColourButton2, MainListIcon(50)}};
  for (const auto &picture : pagePictures) {
    if (!picture.Button)
      continue;
    picture.Button->setIcon(picture.Picture);
    // A tool button shows only its picture unless told to keep the caption.
    if (auto *tool = qobject_cast<QToolButton *>(picture.Button))
      tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  Location().GivePlaceButtonPictures(MainListIcon(88), MainListIcon(50), MainListIcon(86),
                                     MainListIcon(87), MainListIcon(89));
  // The tool launchers and the desktop, CD and power commands of the program's
  // and the tray's menus.
  if (OSVersionCode() > 5) {
    static const struct {
      QAction *TToolMenus::*Item;
      int Image;
    } kMenuPictures[] = {{&TToolMenus::Calculator1, 60},
                         {&TToolMenus::Calculator2, 60},
                         {&TToolMenus::PhoneDialer1, 61},
                         {&TToolMenus::PhoneDialer2, 61},
                         {&TToolMenus::Explorer1, 62},
                         {&TToolMenus::Explorer2, 62},
                         {&TToolMenus::Paintbrush1, 63},
                         {&TToolMenus::Paintbrush2, 63},
                         {&TToolMenus::Solitaire1, 64},
                         {&TToolMenus::Solitaire2, 64},
                         {&TToolMenus::FreeCell1, 64},
                         {&TToolMenus::FreeCell2, 64},
                         {&TToolMenus::MSDOSPrompt1, 65},
                         {&TToolMenus::MSDOSPrompt2, 65},
                         {&TToolMenus::MediaPlayer1, 66},
                         {&TToolMenus::MediaPlayer2, 66},
                         {&TToolMenus::Wordpad1, 67},
                         {&TToolMenus::Wordpad2, 67},
                         {&TToolMenus::Notepad1, 68},
                         {&TToolMenus::Notepad2, 68},
                         {&TToolMenus::ControlPanel1, 69},
                         {&TToolMenus::ControlPanel2, 69},
                         {&TToolMenus::DiskCleanup1, 70},
                         {&TToolMenus::DiskCleanup2, 70},
                         {&TToolMenus::SetDateTime1, 71},
                         {&TToolMenus::SetDateTime2, 71},
                         {&TToolMenus::Display1, 72},
                         {&TToolMenus::Display2, 72},
                         {&TToolMenus::Test1, 73},
                         {&TToolMenus::InternetProperties1, 73},
                         {&TToolMenus::AddorRemovePrograms1, 74},
                         {&TToolMenus::AddRemoveProgram1, 74},
                         {&TToolMenus::DateTimeSettings1, 75},
                         {&TToolMenus::DateTimeSettings2, 75},
                         {&TToolMenus::RunProgram1, 76},
                         {&TToolMenus::RunProgram2, 76},
                         {&TToolMenus::Scandisk1, 77},
                         {&TToolMenus::Scandisk2, 77},
                         {&TToolMenus::MicrosoftConfig321, 78},
                         {&TToolMenus::MicrosoftConfig322, 78},
                         {&TToolMenus::MicrosoftConfiguration1, 78},
                         {&TToolMenus::VolumeControl1, 79},
                         {&TToolMenus::Test2, 79},
                         {&TToolMenus::SystemRestore1, 80},
                         {&TToolMenus::Backup1, 81},
                         {&TToolMenus::SecuritySettings1, 82},
                         {&TToolMenus::CreateShortcut1, 83},
                         {&TToolMenus::CreateShortcut2, 83},
                         {&TToolMenus::SaveDesktop1, 50},
                         {&TToolMenus::RestoreDesktop1, 80},
                         {&TToolMenus::AutorunCD1, 84},
                         {&TToolMenus::AutorunCD2, 84},
                         {&TToolMenus::HideDesktopIcons1, 85},
                         {&TToolMenus::HideDesktopIcons2, 85}};
    for (const auto &picture : kMenuPictures)
      if (QAction *item = ToolMenus().*picture.Item)
        item->setIcon(MainListIcon(picture.Image));
  }
}
