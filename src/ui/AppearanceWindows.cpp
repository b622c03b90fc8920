// The buttons that open the tips window and the zoom window, and their handlers.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "platform/Dialogs.h"
#include "platform/OSVersion.h"
#include "ui/ImageLists.h"
#include "ui/NewTip.h"
#include "ui/uZoom.h"

#include <QAction>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace PageBuild;

void TForm1::BuildAppearanceControls() {
  Button23 = Place<QPushButton>(HelpTabSheet, "Button23", 6, 38, 100, 26);
  Button23->setText(QStringLiteral("Tips"));
  // The news text covers it while shown.
  if (RichEdit1)
    Button23->stackUnder(RichEdit1);
  connect(Button23, &QPushButton::clicked, this, [this] { Button23Click(); });

  // At the right end of the title strip, clear of the tool bar's cursor readout.
  SpeedButton15 = Place<QToolButton>(Panel13, "SpeedButton15", 490, 1, 34, 20);
  SpeedButton15->setText(QStringLiteral("Z"));
  SpeedButton15->setToolTip(QStringLiteral("Zoom"));
  connect(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });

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
  if (BitBtn1)
    BitBtn1->setIcon(MainListIcon(50));
}
