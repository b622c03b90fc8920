// The buttons that open the tips window and the zoom window, and their handlers.
#include "app/GuardedSlot.h"
#include "app/HelpPage.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "globe/SundialPage.h"
#include "platform/Dialogs.h"
#include "platform/OSVersion.h"
#include "printing/ReportsPage.h"
#include "tools/RssPage.h"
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
  const int titleWidth =
      Sundial().Label488 ? Sundial().Label488->width() : Sundial().Panel13->width();
  SpeedButton15 =
      Place<QToolButton>(Sundial().Panel13, "SpeedButton15", titleWidth - 38, 1, 34, 20);
  SpeedButton15->setText(QStringLiteral("Z"));
  SpeedButton15->setToolTip(QStringLiteral("Zoom"));
  if (Sundial().Label488)
    Sundial().Label488->setGeometry(38, Sundial().Label488->y(), titleWidth - 76,
                                    Sundial().Label488->height());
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
    if (RestartWindows1)
      RestartWindows1->setIcon(MainListIcon(20));
    if (TurnOffComputer1)
      TurnOffComputer1->setIcon(MainListIcon(21));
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
  } pagePictures[] = {{Location().UseButton, MainListIcon(88)},
                      {Location().Button16, MainListIcon(50)},
                      {Location().Button1, MainListIcon(86)},
                      {Location().Button5, MainListIcon(87)},
                      {Location().MemoriseButton, MainListIcon(89)},
                      {Button12, MainListIcon(90)},
                      {Reports().SpeedButton37, MainListIcon(91)},
                      {Reports().SpeedButton14, MainListIcon(92)},
                      {Rss().RSSRefresh, MainListIcon(94)},
                      {Button19, MainListIcon(81)},
                      {BitBtn24, MainListIcon(84)},
                      {SaveColourButton2, MainListIcon(50)}};
  for (const auto &picture : pagePictures) {
    if (!picture.Button)
      continue;
    picture.Button->setIcon(picture.Picture);
    // A tool button shows only its picture unless told to keep the caption.
    if (auto *tool = qobject_cast<QToolButton *>(picture.Button))
      tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  // The tool launchers and the desktop, CD and power commands of the program's
  // and the tray's menus.
  if (OSVersionCode() > 5) {
    static const struct {
      QAction *TForm1::*Item;
      int Image;
    } kMenuPictures[] = {{&TForm1::Calculator1, 60},
                         {&TForm1::Calculator2, 60},
                         {&TForm1::PhoneDialer1, 61},
                         {&TForm1::PhoneDialer2, 61},
                         {&TForm1::Explorer1, 62},
                         {&TForm1::Explorer2, 62},
                         {&TForm1::Paintbrush1, 63},
                         {&TForm1::Paintbrush2, 63},
                         {&TForm1::Solitaire1, 64},
                         {&TForm1::Solitaire2, 64},
                         {&TForm1::FreeCell1, 64},
                         {&TForm1::FreeCell2, 64},
                         {&TForm1::MSDOSPrompt1, 65},
                         {&TForm1::MSDOSPrompt2, 65},
                         {&TForm1::MediaPlayer1, 66},
                         {&TForm1::MediaPlayer2, 66},
                         {&TForm1::Wordpad1, 67},
                         {&TForm1::Wordpad2, 67},
                         {&TForm1::Notepad1, 68},
                         {&TForm1::Notepad2, 68},
                         {&TForm1::ControlPanel1, 69},
                         {&TForm1::ControlPanel2, 69},
                         {&TForm1::DiskCleanup1, 70},
                         {&TForm1::DiskCleanup2, 70},
                         {&TForm1::SetDateTime1, 71},
                         {&TForm1::SetDateTime2, 71},
                         {&TForm1::Display1, 72},
                         {&TForm1::Display2, 72},
                         {&TForm1::Test1, 73},
                         {&TForm1::InternetProperties1, 73},
                         {&TForm1::AddorRemovePrograms1, 74},
                         {&TForm1::AddRemoveProgram1, 74},
                         {&TForm1::DateTimeSettings1, 75},
                         {&TForm1::DateTimeSettings2, 75},
                         {&TForm1::RunProgram1, 76},
                         {&TForm1::RunProgram2, 76},
                         {&TForm1::Scandisk1, 77},
                         {&TForm1::Scandisk2, 77},
                         {&TForm1::MicrosoftConfig321, 78},
                         {&TForm1::MicrosoftConfig322, 78},
                         {&TForm1::MicrosoftConfiguration1, 78},
                         {&TForm1::VolumeControl1, 79},
                         {&TForm1::Test2, 79},
                         {&TForm1::SystemRestore1, 80},
                         {&TForm1::Backup1, 81},
                         {&TForm1::SecuritySettings1, 82},
                         {&TForm1::CreateShortcut1, 83},
                         {&TForm1::CreateShortcut2, 83},
                         {&TForm1::SaveDesktop1, 50},
                         {&TForm1::RestoreDesktop1, 80},
                         {&TForm1::AutorunCD1, 84},
                         {&TForm1::AutorunCD2, 84},
                         {&TForm1::HideDesktopIcons1, 85},
                         {&TForm1::HideDesktopIcons2, 85}};
    for (const auto &picture : kMenuPictures)
      if (QAction *item = this->*picture.Item)
        item->setIcon(MainListIcon(picture.Image));
  }
}
