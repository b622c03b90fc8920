// The buttons that open the tips window and the zoom window, and their handlers.
#include "app/GuardedSlot.h"
#include "app/HelpPage.h"
#include "app/OptionsPage.h"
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

#include <QPushButton>
#include <QToolButton>

void TForm1::BuildAppearanceControls() {
  // The Help page's "Tips" button, made with that page.
  WhenPageMade(*this, HelpPage, [this] { Help().BuildTipsButton(); });

  // At the right end of the title strip, clear of the tool bar's cursor readout.
  QToolButton *zoom = Sundial().MakeTitleZoomButton();
  zoom->setText(QStringLiteral("Z"));
  zoom->setToolTip(QStringLiteral("Zoom"));
  ConnectGuarded(zoom, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });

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
    ToolMenus().GivePowerItemPictures();
  }
  Reports().GiveButtonPictures();
  // The pages' buttons whose caption names a command, where the caption still
  // fits beside a picture with a few pixels to spare; the others keep their text
  // alone rather than a picture pressed against the frame. A page made on its
  // first visit gives its own buttons their pictures.
  Location().GiveMinimizePicture(MainListIcon(90));
  Options().GiveAutoRunPicture(MainListIcon(84));
  Options().GiveButtonPictures(MainListIcon(81), MainListIcon(50));
  Location().GivePlaceButtonPictures(MainListIcon(88), MainListIcon(50), MainListIcon(86),
                                     MainListIcon(87), MainListIcon(89));
  // The tool launchers and the desktop, CD and power commands of the program's
  // and the tray's menus.
  if (OSVersionCode() > 5) {
    ToolMenus().GiveItemPictures();
  }
}
