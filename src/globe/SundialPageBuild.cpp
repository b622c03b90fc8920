// The Sundial page's controls: the title strip, the two tool bars, the globe with
// the flat world map in its place, the prediction scroll bars, the cursor readout
// and the eight world-clock panels, and the region menu of the globe.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "app/WindowPlacement.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "ui/components/fxLabel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

using namespace PageBuild;

namespace {
QToolButton *ToolButton(QWidget *page, const char *name, const char *text, const char *hint,
                        int left, bool check) {
  auto *button = Place<QToolButton>(page, name, left, 26, 34, 24);
  button->setText(QString::fromLatin1(text));
  button->setToolTip(QString::fromLatin1(hint));
  button->setCheckable(check);
  return button;
}
} // namespace

void TSundialPage::BuildSundialPage() {
  QWidget *page = Form.SunDialTabSheet;

  // The globe, the flat map and the strips above them span the page; the panels
  // behind them are as wide as the window, so no bare edge of the page shows.
  Panel13 = Panel(page, "Panel13", 0, 0, kPageClientWidth, 22);
  Label488 = Label(Panel13, "Label488", QString(), 0, 2, kSundialGlobeWidth, 18);
  Label488->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  BitBtn44 = Place<QPushButton>(Panel13, "BitBtn44", 440, 1, 84, 20);
  BitBtn44->setText(QStringLiteral("Zoom Level"));
  BitBtn44->hide();

  ToolButton41 = ToolButton(page, "ToolButton41", "H", "Home Location", 4, false);
  ToolButton49 = ToolButton(page, "ToolButton49", "XY", "Cursor Position", 40, true);
  ToolButton50 = ToolButton(page, "ToolButton50", "P", "Sundial Prediction", 76, true);
  ToolButton22 = ToolButton(page, "ToolButton22", "3D", "2D/3D Sundial", 112, true);
  ToolButton44 =
      ToolButton(page, "ToolButton44", "FS", "Full Screen", kSundialGlobeWidth - 112, true);
  ToolButton23 = ToolButton(page, "ToolButton23", "-", "Zoom Out", kSundialGlobeWidth - 76, false);
  ToolButton24 = ToolButton(page, "ToolButton24", "+", "Zoom In", kSundialGlobeWidth - 40, false);
  // An up-down: only its arrows (and the Up and Down keys) move it; it holds no
  // number a user types, so nothing typed can be misread as a zoom.
  UpDown13 = Place<QSpinBox>(page, "UpDown13", 150, 26, 18, 24);
  UpDown13->setRange(-32767, 32767);
  if (auto *text = UpDown13->findChild<QLineEdit *>()) {
    text->setReadOnly(true);
    text->hide();
  }
  UpDown13->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  UpDown13->setToolTip(QStringLiteral("Magnify"));
  Compass = Label(page, "Compass", QString(), 226, 30, 186, 16);
  Compass->hide();

  sbtime = Place<QScrollBar>(page, "sbtime", 36, 54, 492, 14);
  sbtime->setOrientation(Qt::Horizontal);
  sbtime->setRange(0, 1440);
  sbtime->setPageStep(60);
  sbtime->hide();
  sbdate = Place<QScrollBar>(page, "sbdate", 36, 70, 492, 14);
  sbdate->setOrientation(Qt::Horizontal);
  sbdate->setRange(0, 364);
  sbdate->setPageStep(30);
  sbdate->hide();
  sbtimeCaption = Label(page, "sbtimeCaption", QStringLiteral("Time"), 2, 54, 32, 14);
  sbdateCaption = Label(page, "sbdateCaption", QStringLiteral("Date"), 2, 70, 32, 14);
  PlacePredictionCaptions();
  TrackBar2 = Place<QSlider>(page, "TrackBar2", 228, 54, 160, 16);
  TrackBar2->setOrientation(Qt::Horizontal);
  TrackBar2->setRange(1, 255);
  TrackBar2->setValue(128);
  TrackBar2->hide();

  Panel32 = Panel(page, "Panel32", 0, 88, kPageClientWidth, 253);
  QPalette sky = Panel32->palette(); // the sky around the globe
  sky.setColor(QPalette::Window, Qt::black);
  Panel32->setPalette(sky);
  Globe41 = Place<TGlobe4>(Panel32, "Globe41", 0, 0, kSundialGlobeWidth, 253);
  WorldmapImg = Image(Panel32, "WorldmapImg", 0, 0, kSundialGlobeWidth, 252);
  WorldmapImg->hide();
  // The date under the sundial, extruded to the lower right in grey; navy so it
  // reads on the light page as well as over the enlarged globe's dark sky.
  auto *date = InfoLabel(page, "Datetime77", QString(), 4, 342, kSundialGlobeWidth - 8, 18);
  date->SetFontColor(QColor(0, 0, 128));
  date->Effect3D().SetStyle(TfxEffectStyle::fxExtrude);
  date->Effect3D().SetDepth(2);
  date->Effect3D().SetShadowedColor(QColor(128, 128, 128));
  Datetime77 = date;

  QFrame *TSundialPage::*const panels[8] = {&TSundialPage::Panel22, &TSundialPage::Panel23,
                                            &TSundialPage::Panel24, &TSundialPage::Panel25,
                                            &TSundialPage::Panel26, &TSundialPage::Panel27,
                                            &TSundialPage::Panel28, &TSundialPage::Panel29};
  for (int n = 0; n < 8; ++n) {
    const QByteArray name = "Panel" + QByteArray::number(22 + n);
    this->*panels[n] =
        Panel(page, name.constData(), 2 + (n % 4) * 142, 362 + (n / 4) * 31, 140, 29);
  }

  PopupMenu3 = new QMenu(&Form);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  struct Region {
    QAction *TSundialPage::*item;
    const char *name, *caption;
  };
  static const Region regions[12] = {
      {&TSundialPage::Home1, "Home1", "Home"},
      {&TSundialPage::Europe1, "Europe1", "Europe"},
      {&TSundialPage::USA1, "USA1", "U.S.A."},
      {&TSundialPage::Australasia1, "Australasia1", "Australasia"},
      {&TSundialPage::Asia1, "Asia1", "Asia"},
      {&TSundialPage::MiddleEast1, "MiddleEast1", "Middle East"},
      {&TSundialPage::Africa1, "Africa1", "Africa"},
      {&TSundialPage::SouthAmerica1, "SouthAmerica1", "South America"},
      {&TSundialPage::AtlanticOcean1, "AtlanticOcean1", "Atlantic Ocean"},
      {&TSundialPage::IndianOcean1, "IndianOcean1", "Indian Ocean"},
      {&TSundialPage::World1, "World1", "World"},
      {&TSundialPage::CentralEurope1, "CentralEurope1", "Central Europe"}};
  // Items 0..7 name the eight favourite locations; the world-time code fills them.
  for (int f = 0; f < 8; ++f)
    FavouriteMenuItems[f] =
        MenuItem(PopupMenu3, ("FavouriteItem" + QByteArray::number(f + 1)).constData(), QString());
  PopupMenu3->addSeparator();
  for (const Region &region : regions) {
    QAction *item = MenuItem(PopupMenu3, region.name, QString::fromLatin1(region.caption));
    item->setCheckable(true);
    this->*region.item = item;
  }
  // The ocean views are offered in full screen only.
  AtlanticOcean1->setVisible(false);
  IndianOcean1->setVisible(false);
}
