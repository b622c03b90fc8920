// The globe buttons of the Sundial and Location pages: cursor position,
// "Maximise Sundial", "Home Location" and the full-screen layout.
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "app/WindowPlacement.h"
#include "globe/Globe4.h"
#include "globe/LocationLabel.h"
#include "globe/SundialPage.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"
#include "ui/PageTabBar.h"
#include "worldtime/LocationPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

// No Linux desktop publishes whether its panel hides itself; the tools
// subsystem may answer better.
bool (*IsTaskbarAutoHide)() = [] { return false; };

void TSundialPage::ToolButton49Click() {
  Form.CursorPositionShown = ToolButton49->isChecked();
  Compass->setVisible(Form.CursorPositionShown);
}

TCityLabel LocationLabelFor(const QString &city, double latitude, double longitudeWest) {
  const TLabelPoint at = CalculateLabelXYZ(latitude, longitudeWest);
  TCityLabel label;
  label.Caption = QStringLiteral("' ") + city;
  label.Width = CityLabelWidth(label.Caption);
  label.Top = at.Top + 1;
  label.Left = at.Left - 2;
  // Past the picture's right edge the label stands to the left of the place.
  if (label.Left + label.Width > 390) {
    label.Left = label.Left - label.Width + 10;
    label.Caption = city + QStringLiteral(" '");
  }
  return label;
}

void TLocationPage::ToolButton47Click() {
  Form.LockedZoom = ToolButton47->isChecked();
  if (Form.LockedZoom) {
    ToolButton39->setChecked(true);
    ToolButton39Click();
    ShowCityOnLocationGlobe(ChosenList());
    Form.ZoneMapSetting = false;
    CityLoadedFlag = true;
    if (LocationLabel) {
      const TCityLabel label = LocationLabelFor(
          LocationPageRecord.CityName, LocationPageRecord.Latitude, LocationPageRecord.Longitude);
      LocationLabel->hide();
      LocationLabel->setText(label.Caption);
      LocationLabel->setGeometry(label.Left, label.Top, label.Width, LocationLabel->height());
    }
  } else {
    ShowCityOnLocationGlobe(ChosenList());
    Form.ZoneMapSetting = true;
    if (Image7)
      Image7->setScaledContents(false);
    if (LocationLabel)
      LocationLabel->hide();
  }
}

bool TLocationPage::SundialMaximised() const {
  return ToolButton47 && ToolButton47->isChecked();
}

void TLocationPage::MaximiseSundial(bool on) {
  ToolButton47->setChecked(on);
  ToolButton47Click();
}

void TLocationPage::Button31Click() {
  ShowMessage(QString::number(double(Globe42->Projection().ScaleFactor), 'g', 15));
}

void TSundialPage::ToolButton41Click() {
  if (Form.Location().PlaceBoxesMade()) {
    Form.Location().ChooseList(Form.HomeLocation.Continent);
    Form.Location().ChooseCity(Form.HomeLocation.LocationCode);
  }
  const int caption = Form.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  int dx = 7, dy = 132;
  const bool enlarged = Form.Options().EnlargedSundialChecked(),
             noTitle = Form.Options().HideTitleBarChecked();
  if (enlarged && !noTitle)
    dy = 69;
  else if (enlarged && noTitle)
    dx = 5, dy = 46;
  else if (!enlarged && noTitle)
    dx = 5, dy = 110;
  PopupMenu3->popup(QPoint(Form.x() + dx, Form.y() + caption + dy));
}

void TSundialPage::ToolButton44Click() {
  const bool on = ToolButton44->isChecked();
  FullScreenSundial = on;
  // The enlarged-sundial option follows the button; its handler, run by that,
  // finds the layout flag in step already and does not come back here.
  Form.Options().CheckEnlargedSundial(on);
  LayOutPage(on);
}

void TSundialPage::LeaveFullScreenLayout() {
  if (!FullScreenSundial)
    return;
  // "Full Screen" stays down: the page comes back full screen on its next visit.
  FullScreenSundial = false;
  LayOutPage(false);
}

void TSundialPage::LayOutPage(bool fullScreen) {
  const QSize screen = PrimaryScreenMetrics().Geometry.size();
  QWidget *panels[8] = {Panel22, Panel23, Panel24, Panel25, Panel26, Panel27, Panel28, Panel29};
  // The normal layout is the page builder's.
  // "Full Screen", "Zoom Out" and "Zoom In" stand at the right end of the page.
  auto placeZoomBar = [&](int right) {
    ToolButton44->move(right - 112, ToolButton44->y());
    ToolButton23->move(right - 76, ToolButton23->y());
    ToolButton24->move(right - 40, ToolButton24->y());
  };
  // The title strip's "Z" stays at its right end, clear of the centred title.
  auto placeTitle = [&](int width, int panelWidth) {
    Panel13->resize(panelWidth, Panel13->height());
    Label488->resize(width, Label488->height());
    if (SpeedButton15) {
      SpeedButton15->move(width - 38, SpeedButton15->y());
      Label488->setGeometry(38, Label488->y(), width - 76, Label488->height());
    }
  };
  auto normalSize = [&] {
    placeZoomBar(kSundialGlobeWidth);
    Form.SetClientSize(kPageClientWidth,
                       PageClientHeightFor(Form.PageControl1, kPageClientWidth, kPageClientHeight));
    Panel32->setGeometry(0, 88, kPageClientWidth, 253);
    Globe41->setGeometry(0, 0, kSundialGlobeWidth, 253);
    placeTitle(kSundialGlobeWidth, kPageClientWidth);
    Datetime77->setGeometry(4, 342, kSundialGlobeWidth - 8, Datetime77->height());
  };
  // In full screen the date line moves up beside the title strip's clock: each
  // gets a place of its own, the date line at the left as wide as its longest
  // date, the title centred on the window where the rest leaves it room, else
  // in all the room right of the date line.
  auto placeDateLines = [&](int width) {
    const QString longest = QStringLiteral(" 30 September 2000 at 00:00:00 pm");
    const int dateWidth =
        Datetime77->fontMetrics().horizontalAdvance(QStringLiteral("Wednesday") + longest) + 8;
    const int titleWidth =
        Label488->fontMetrics().horizontalAdvance(QStringLiteral("Wednesday,") + longest);
    Datetime77->setGeometry(4, 6, dateWidth, Datetime77->height());
    const int free = 4 + dateWidth + 8;
    const int centred = std::max(SpeedButton15 ? 38 : 0, free);
    if (width - 2 * centred >= titleWidth) {
      Label488->setGeometry(centred, Label488->y(), width - 2 * centred, Label488->height());
    } else {
      const int right = SpeedButton15 ? width - 38 : width;
      Label488->setGeometry(free, Label488->y(), std::max(0, right - free), Label488->height());
    }
  };
  if (fullScreen) {
    if (Form.PageControl1->currentIndex() == TForm1::SunDialPage) {
      AtlanticOcean1->setVisible(true);
      IndianOcean1->setVisible(true);
    }
    WorldmapImg->setGeometry(WorldmapImg->x(), 0, WorldmapImg->width(), 406);
    for (QWidget *p : panels)
      if (p)
        p->hide();
    Compass->move(Compass->x(), 390);
    if (!PlaceBeforeFullScreen)
      PlaceBeforeFullScreen = Form.pos();
    int edge = -1, reserve = 0, top = 0;
    TRect bar;
    if (GetTaskbarEdge(edge, bar)) {
      if (edge == 0) {
        reserve = bar.Bottom - bar.Top;
      } else if (edge == 1) {
        reserve = bar.Bottom - bar.Top;
        top = reserve - 2;
      }
    }
    const int back = IsTaskbarAutoHide() ? reserve : 0;
    // The whole window, with the frame and title bar a window manager puts
    // around it, fills the screen: the page gets what the frame leaves.
    const QSize frame = Form.isVisible() ? Form.frameGeometry().size() - Form.size() : QSize();
    const int height = screen.height() - reserve + back - std::max(0, frame.height());
    const int width = screen.width() - std::max(0, frame.width());
    if (height < 454) {
      // Too low a screen keeps the normal size, centred.
      normalSize();
      Form.move(MainPagePosition(screen, Form.TaskbarOffset));
    } else {
      Form.SetClientSize(width, height);
      Form.move(0, top);
      // The globe fills the page below the tool bars.
      const int pageHeight = height - 60;
      Panel32->setGeometry(0, 54, width - 4, pageHeight - 54);
      Globe41->setGeometry(0, 0, width - 14, pageHeight - 54);
      placeZoomBar(width - 12);
      placeTitle(width - 4, width - 4);
      placeDateLines(width - 4);
    }
    sbtime->move(sbtime->x(), std::max(54, height - 120));
    sbdate->move(sbdate->x(), std::max(70, height - 104));
    PlacePredictionCaptions();
  } else {
    AtlanticOcean1->setVisible(false);
    IndianOcean1->setVisible(false);
    WorldmapImg->setGeometry(WorldmapImg->x(), 88, WorldmapImg->width(), 253);
    Panel13->show();
    for (QWidget *p : panels)
      if (p)
        p->show();
    Compass->move(Compass->x(), 30);
    // Sized before it is placed: the window, as large as the screen until now,
    // goes back to the centre whole.
    normalSize();
    if (Form.Settings().AutoCentre())
      Form.PlaceFrame(MainPagePosition(screen, Form.TaskbarOffset));
    else if (PlaceBeforeFullScreen)
      Form.move(*PlaceBeforeFullScreen);
    PlaceBeforeFullScreen.reset();
    sbtime->move(sbtime->x(), 54);
    sbdate->move(sbdate->x(), 70);
    PlacePredictionCaptions();
  }
  if (Form.RegionView == 8 || Form.RegionView == 9) {
    Form.RegionView = 0;
    CheckRegionItem(0);
  }
  ReapplyRegionView(15.86);
  if (Form.SundialIs3D) {
    Globe41->Projection().SetCenterLongitude(-Form.SundialMarker.Longitude);
    Globe41->Projection().SetCenterLatitude(Form.SundialMarker.Latitude);
    Globe41->Projection().SetAltitude(0);
  }
  Globe41->RequestRedraw();
}
