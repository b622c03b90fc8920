// The Sundial page's globe: the render and paint hooks, the cursor readout, the
// region views, the 2D/3D switch, zoom, prediction and the full-screen layout.
#include "globe/SundialPage.h"
#include "app/GuardedSlot.h"
#include "app/Logs.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "app/WindowEventFilter.h"
#include "app/WindowPlacement.h"
#include "globe/Globe4.h"
#include "globe/canvas/GlobeCanvas.h"
#include "globe/control/LayerFiles.h"
#include "globe/control/Sundial.h"
#include "globe/objects/Layers.h"
#include "globe/objects/Presenters.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/PathResolver.h"
#include "platform/Screen.h"
#include "ui/components/fxLabel.h"
#include "worldtime/LocationPage.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {
// Centre and scale handed straight to the projection. The row is the region view number; the
// callers here reach ShowRegion only with 1–7 and 11, so rows 0, 8, 9 and 10 stay zero.
struct TRegion {
  double Latitude, Longitude, Scale;
};
// Columns A (the normal layout, or a screen under 800 × 600), B (a screen under
// 1024 × 768) and C.
const TRegion kRegions[12][3] = {
    {},
    {{49.91, 27.1, 1.3e-06}, {52.46, 14.74, 1.89e-06}, {53.95, 16.22, 2.3e-06}},
    {{39.0, -93.21, 1.6e-06}, {35.34, -93.41, 2.19e-06}, {34.66, -92.79, 2.77e-06}},
    {{-30.67, 133.77, 1.1e-06}, {-31.67, 144.6, 1.91e-06}, {-30.87, 146.34, 2.56e-06}},
    {{20.43, 102.29, 1.1e-06}, {25.65, 106.44, 1.15e-06}, {25.64, 106.89, 1.54e-06}},
    {{27.85, 44.74, 1.5e-06}, {27.9, 51.62, 2.51e-06}, {27.7, 51.64, 3.2e-06}},
    {{1.87, 16.15, 6e-07}, {1.86, 18.63, 1.1e-06}, {2.78, 17.67, 1.47e-06}},
    {{-20.9, -59.99, 5e-07}, {-18.4, -63.82, 8.8e-07}, {-20.44, -61.35, 1.24e-06}},
    {},
    {},
    {},
    {{49.91, 27.1, 1.3e-06}, {49.3, 20.23, 2.3e-06}, {49.28, 19.52, 3.11e-06}},
};

// Both sides must be smaller: a 1280 × 720 screen is not below 1024 × 768, although its height is.
bool Below(QSize screen, int w, int h) {
  return screen.width() < w && screen.height() < h;
}
QSize ScreenSize() {
  return PrimaryScreenMetrics().Geometry.size();
}
} // namespace

// Column A outside full screen. For a 1000 × 700 screen in full screen, Below(800, 600) fails and
// Below(1024, 768) holds, so column B (1).
int TSundialPage::RegionColumn() const {
  const QSize screen = ScreenSize();
  if (!FullScreenSundial || Below(screen, 800, 600))
    return 0;
  return Below(screen, 1024, 768) ? 1 : 2;
}

// A 1280 × 720 screen misses the first test and passes Below(1440, 900), giving 5.2e-07.
double TSundialPage::FullScreenHomeScale() const {
  const QSize screen = ScreenSize();
  if (Below(screen, 1024, 768))
    return 4.1e-07;
  if (Below(screen, 1440, 900))
    return 5.2e-07;
  return 7.3209637e-07;
}

// The array follows the view numbers (0 Home … 10 World, 11 Central Europe), so exactly the
// matching item is ticked. A view outside 0–11 unticks them all; null items are skipped.
void TSundialPage::CheckRegionItem(int view) {
  QAction *items[12] = {Home1,          Europe1,      USA1,    Australasia1,
                        Asia1,          MiddleEast1,  Africa1, SouthAmerica1,
                        AtlanticOcean1, IndianOcean1, World1,  CentralEurope1};
  for (int i = 0; i < 12; ++i)
    if (items[i]) {
      items[i]->setCheckable(true);
      items[i]->setChecked(i == view);
    }
}

// The view must be 0–11, since it indexes kRegions unchecked. RegionView is stored so that
// ReapplyRegionView and CentreOnHome can return to this view.
void TSundialPage::ShowRegion(int view) {
  Form.RegionView = view;
  const TRegion &r = kRegions[view][RegionColumn()];
  TGlobeProjection &p = Globe41->Projection();
  p.SetCenterLatitude(r.Latitude);
  p.SetCenterLongitude(r.Longitude);
  p.SetScaleFactor(r.Scale);
  Globe41->RequestRedraw();
  CheckRegionItem(view);
}

void TSundialPage::Europe1Click() {
  ShowRegion(1);
}
void TSundialPage::USA1Click() {
  ShowRegion(2);
}
void TSundialPage::Australasia1Click() {
  ShowRegion(3);
}
void TSundialPage::Asia1Click() {
  ShowRegion(4);
}
void TSundialPage::MiddleEast1Click() {
  ShowRegion(5);
}
void TSundialPage::Africa1Click() {
  ShowRegion(6);
}
void TSundialPage::SouthAmerica1Click() {
  ShowRegion(7);
}
void TSundialPage::CentralEurope1Click() {
  ShowRegion(11);
}

// Outside full screen both oceans fall back to the same centre and scale as South America's column
// A. The ocean items show only in full screen (ShowRegionItems).
void TSundialPage::ShowOcean(int view, double latitude, double longitude) {
  Form.RegionView = view;
  TGlobeProjection &p = Globe41->Projection();
  if (FullScreenSundial) {
    p.SetCenterLatitude(latitude);
    p.SetCenterLongitude(longitude);
    p.SetAltitude(0);
  } else {
    p.SetCenterLatitude(-20.9);
    p.SetCenterLongitude(-59.99);
    p.SetScaleFactor(5e-07);
  }
  Globe41->RequestRedraw();
  CheckRegionItem(view);
}

void TSundialPage::AtlanticOcean1Click() {
  ShowOcean(8, 21.41, -39.26);
}
void TSundialPage::IndianOcean1Click() {
  ShowOcean(9, 26.42, 64.02);
}

// This handler makes no redraw request of its own; the menu connection and ShowSavedRegion request
// one after it runs.
void TSundialPage::World1Click() {
  Form.RegionView = 10;
  TGlobeProjection &p = Globe41->Projection();
  if (FullScreenSundial)
    p.SetAltitude(0);
  else
    p.SetScaleFactor(Below(ScreenSize(), 1024, 768) ? 4.1e-07 : 2.9e-07);
  p.SetCenterLongitude(0);
  p.SetCenterLatitude(16);
  CheckRegionItem(10);
}

// In full screen the scale set by the first branch is replaced by FullScreenHomeScale, even in 3D.
// The flat map keeps latitude 16 rather than the marker's.
void TSundialPage::Home1Click() {
  Form.RegionView = 0;
  TGlobeProjection &p = Globe41->Projection();
  if (Form.SundialIs3D)
    p.SetAltitude(0);
  else
    p.SetScaleFactor(2.9e-07);
  if (FullScreenSundial)
    p.SetScaleFactor(FullScreenHomeScale());
  p.SetCenterLongitude(-Form.SundialMarker.Longitude);
  p.SetCenterLatitude(Form.SundialIs3D ? Form.SundialMarker.Latitude : 16);
  CheckRegionItem(0);
}

// Applies the current region view again: Home on the marker, World on the
// whole map or globe, the others through their handlers.
void TSundialPage::ReapplyRegionView(double homeMapLatitude) {
  // Views 8 and 9 are tested before the 1–11 range, so they go through ShowOcean. Any view outside
  // 0–11 changes nothing. Unlike Home1Click, Home and World here set a scale but no altitude.
  TGlobeProjection &p = Globe41->Projection();
  if (Form.RegionView == 0) {
    p.SetScaleFactor(FullScreenSundial ? FullScreenHomeScale() : 2.9e-07);
    p.SetCenterLongitude(-Form.SundialMarker.Longitude);
    p.SetCenterLatitude(homeMapLatitude);
  } else if (Form.RegionView == 10) {
    p.SetScaleFactor(FullScreenSundial ? FullScreenHomeScale() : 2.9e-07);
    p.SetCenterLongitude(0);
    p.SetCenterLatitude(16);
  } else if (Form.RegionView == 8) {
    AtlanticOcean1Click();
  } else if (Form.RegionView == 9) {
    IndianOcean1Click();
  } else if (Form.RegionView >= 1 && Form.RegionView <= 11) {
    ShowRegion(Form.RegionView);
  }
}

// Home always centres on the marker's own latitude, in both projections. Views 0 and 10 are taken
// first, so ReapplyRegionView(16) serves only views 1–9 and 11.
void TSundialPage::ToolButton22Click() {
  TGlobeProjection &p = Globe41->Projection();
  Form.SundialIs3D = ToolButton22->isChecked();
  if (Form.SundialIs3D) {
    p.SetProjectionClass(QStringLiteral("TSphericalPrj"));
    p.SetAltitude(0);
  } else {
    p.SetProjectionClass(QStringLiteral("TMercatorPrj"));
  }
  if (Form.RegionView == 0) {
    p.SetCenterLongitude(-Form.SundialMarker.Longitude);
    p.SetCenterLatitude(Form.SundialMarker.Latitude);
  } else if (Form.RegionView == 10) {
    if (!Form.SundialIs3D)
      p.SetScaleFactor(2.9e-07);
    p.SetCenterLongitude(0);
    p.SetCenterLatitude(16);
    if (Form.SundialIs3D)
      p.SetAltitude(0);
  } else {
    ReapplyRegionView(16);
  }
  Globe41->RequestRedraw();
}

// Render and paint hooks.

double TSundialPage::PredictionUtcDays() const {
  // The offset in force at the predicted moment, not today's.
  return DateTimeToDays(PredictionDateTime.toUTC());
}

// The state is rebuilt on each render. The live time is the home clock plus 60 seconds. A true
// return from DrawSundialOverlay asks for another redraw, except while predicting; then redraws
// come from the slider and button handlers.
void TSundialPage::Globe41Render() {
  TSundialOverlay state;
  state.MarkerLatitude = Form.SundialMarker.Latitude;
  state.MarkerLongitudeWest = Form.SundialMarker.Longitude;
  state.MarkerName = Form.SundialMarker.Name;
  state.ShowSun = ShowSun;
  state.DisableSundial = Form.SundialDisabled;
  state.Prediction = ToolButton50 && ToolButton50->isChecked();
  state.FullScreen = FullScreenSundial;
  state.LiveUtcDays = DateTimeToDays(HomeNow().addSecs(60).toUTC());
  state.PredictionUtcDays = PredictionUtcDays();
  if (DrawSundialOverlay(*Globe41, state) && !state.Prediction)
    Globe41->RequestRedraw();
}

// In prediction mode the title shows the predicted moment shifted by whole hours. A longitude of
// 162,000,000 gives 2, so 7,200 seconds; 40,000,000 gives 0; −100,000,000 gives −1 hour.
void TSundialPage::Globe41Paint() {
  if (!ToolButton50 || !ToolButton50->isChecked())
    return;
  const QDateTime t = PredictionDateTime.addSecs(qint64(PredictionLongitude / 81'000'000) * 3600);
  Label488->setText(Form.Settings().Use24HourClock()
                        ? t.toString(QStringLiteral("dddd, d MMMM yyyy 'at' hh:mm:ss"))
                        : t.toString(QStringLiteral("dddd, d MMMM yyyy 'at' h:mm ap")));
}

// The readout is held back while predicting, so the prediction title from Globe41Paint stays.
void TSundialPage::Globe41MouseMove(int x, int y) {
  if (!Form.CursorPositionShown || (ToolButton50 && ToolButton50->isChecked()))
    return;
  Label488->setText(CursorReadout(*Globe41, x, y));
}

// A right press centres on the marker in 3D; on the flat map it reapplies the view with the home
// latitude 15.86. Ctrl with the left button, while predicting, stores the clicked longitude, and
// update() schedules a widget repaint.
void TSundialPage::Globe41MouseDown(Qt::MouseButton button, bool ctrl, int x, int y) {
  if (button == Qt::RightButton) {
    if (Form.SundialIs3D) {
      Globe41->Projection().SetCenterLongitude(-Form.SundialMarker.Longitude);
      Globe41->Projection().SetCenterLatitude(Form.SundialMarker.Latitude);
    } else {
      ReapplyRegionView(15.86);
    }
  } else if (button == Qt::LeftButton && ctrl && ToolButton50->isChecked()) {
    GlobePoint q;
    Globe41->Projection().ScreenToGlobePoint(x, y, q);
    PredictionLongitude = q.Longitude;
    Globe41->update();
  }
}

// Zoom, prediction and the other buttons.

void TSundialPage::ToolButton24Click() {
  // Doubles the scale; ToolButton23Click halves it, so each undoes the other.
  Globe41->Projection().SetScaleFactor(Globe41->Projection().ScaleFactor * 2);
}

void TSundialPage::ToolButton23Click() {
  Globe41->Projection().SetScaleFactor(Globe41->Projection().ScaleFactor / 2);
}

// Only in 3D, with ToolButton22 down, does a right press reset the altitude; ToolButton23 shares
// this handler.
void TSundialPage::ToolButton24MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton && ToolButton22->isChecked())
    Globe41->Projection().SetAltitude(0);
}

void TSundialPage::ToolButton23MouseDown(Qt::MouseButton button) {
  ToolButton24MouseDown(button);
}

// LastMagnifyPosition is seeded in ShowGlobeAtStart. Any change in position is one 5% step,
// whatever its size: from 10 to 13 still multiplies the scale by 1.05 just once.
void TSundialPage::UpDown13Click() {
  TGlobeProjection &p = Globe41->Projection();
  const int position = UpDown13->value();
  // Enter in the up-down reports its position again without a step: no zoom.
  if (position == LastMagnifyPosition)
    return;
  p.SetScaleFactor(position > LastMagnifyPosition ? p.ScaleFactor * 1.05 : p.ScaleFactor / 1.05);
  LastMagnifyPosition = position;
}

// PredictionLongitude is zeroed, so Globe41Paint adds no hour shift. The blockers keep the two
// setValue calls from running sbtimeChange, which would rebuild PredictionDateTime from half-set
// bars. For example, 14:30 sets sbtime to 870, and the 32nd day of the year sets sbdate to 31.
void TSundialPage::ResetPrediction() {
  const QDateTime now = HomeNow();
  PredictionDateTime = now;
  PredictionYearStart = QDateTime(QDate(now.date().year(), 1, 1), QTime(0, 0));
  PredictionLongitude = 0;
  const QSignalBlocker blockTime(sbtime), blockDate(sbdate);
  sbtime->setValue(int(std::nearbyint(now.time().msecsSinceStartOfDay() / 60'000.0)));
  sbdate->setValue(int(PredictionYearStart.date().daysTo(now.date())));
}

// The captions name the scroll bars from their left, wherever the layout puts
// them, and show only with them.
void TSundialPage::PlacePredictionCaptions() {
  // Each caption is 32 pixels wide and ends 2 pixels left of its bar, with the bar's y and height.
  // A null caption or bar skips its pair.
  for (auto [caption, bar] : {std::pair{sbtimeCaption, sbtime}, std::pair{sbdateCaption, sbdate}}) {
    if (!caption || !bar)
      continue;
    caption->setGeometry(bar->x() - 34, bar->y(), 32, bar->height());
    caption->setVisible(!bar->isHidden());
    // In full screen the bars lie over the globe's panel.
    bar->raise();
    caption->raise();
  }
}

// The captions are placed after the bars are shown or hidden, because their visibility follows the
// bars. Turning prediction off puts the time back to now.
void TSundialPage::ToolButton50Click() {
  if (ToolButton50->isChecked()) {
    TrackBar2->move(TrackBar2->x(), Panel13->isVisible() ? 314 : 385);
    sbdate->show();
    sbtime->show();
  } else {
    TrackBar2->hide();
    sbdate->hide();
    sbtime->hide();
    ResetPrediction();
  }
  PlacePredictionCaptions();
  Globe41->RequestRedraw();
}

void TSundialPage::sbtimeChange() {
  // The sliders read the home's calendar and clock, whatever the PC's zone.
  const int minutes = sbtime->value();
  // Minutes past 1440 carry into the date: sbtime 1500 adds one day to sbdate's day count and
  // gives 01:00.
  PredictionDateTime =
      HomeDateTime(PredictionYearStart.date().addDays(sbdate->value() + minutes / 1440),
                   QTime(0, 0).addSecs((minutes % 1440) * 60));
  Globe41->RequestRedraw();
}

void TSundialPage::sbdateChange() {
  sbtimeChange();
}

void TSundialPage::TrackBar2Change() {
  // Kept for the next apply of the options; nothing else reads it.
  Form.SundialBrightness = TrackBar2->value();
}

// Shows the scale, centre latitude and centre longitude, as in "0.00000029, 16.00, -10.50".
void TSundialPage::BitBtn44Click() {
  const TGlobeProjection &p = Globe41->Projection();
  ShowMessage(QString::asprintf("%2.8f", double(p.ScaleFactor)) + QStringLiteral(", ") +
              QString::asprintf("%3.2f", double(p.CenterLatitude())) + QStringLiteral(", ") +
              QString::asprintf("%3.2f", double(p.CenterLongitude())));
}

namespace {
// Mouse moves over the Sundial page's flat world map.
// The window deletes it with its other filters, before the page goes.
class TWorldMapMoves : public TWindowEventFilter {
public:
  // The filter is parented to the window, not to the map or the page.
  TWorldMapMoves(TForm1 &form, TSundialPage &page, QObject *map)
      : TWindowEventFilter(&form), Page(page), Map(map) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      // Only mouse moves over the map are read. Every event then goes on to the base filter, which
      // lets it through, so the map still receives it.
      if (watched == Map && event->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        Page.WorldmapImgMouseMove(p.x(), p.y());
      }
      return QObject::eventFilter(watched, event);
    });
  }

private:
  TSundialPage &Page;
  QObject *Map;
};

// A right press on a button reaches its handler through the context-menu signal;
// the window is the connection's context.
template <class T, class F> void OnRightPress(QWidget *w, TForm1 *form, T *owner, F handler) {
  if (!w)
    return;
  // With the custom policy, a context-menu request emits customContextMenuRequested instead of
  // showing a menu, and the handler receives Qt::RightButton. A null widget gets no connection.
  w->setContextMenuPolicy(Qt::CustomContextMenu);
  ConnectGuarded(w, &QWidget::customContextMenuRequested, form,
                 [owner, handler] { (owner->*handler)(Qt::RightButton); });
}
} // namespace

// Paths are compared after resolving to an absolute native path, so a file named relatively and
// absolutely is reported once per run. The first report appends a log line, and only the first
// shows the dialog.
void TForm1::ReportDamagedGlobeFile(const QString &fileName, const QString &error) {
  const QString shown =
      QDir::toNativeSeparators(QFileInfo(ResolvePath(fileName)).absoluteFilePath());
  if (DamagedGlobeFilesReported.contains(shown))
    return;
  DamagedGlobeFilesReported.append(shown);
  AppendLogLine(ErrorLogPath(ProgramFolder),
                QStringLiteral("Damaged map file: ") + LogDateTimeText(CurrentClock().Now()) +
                    QStringLiteral(", ") + shown + QStringLiteral(": ") + error);
  // Found while painting or under the mouse: the box waits until that is over.
  QTimer::singleShot(
      0, this, GuardSlot([this, shown] {
        // The single-shot timer fires after the current painting or mouse handling. A shutdown
        // begun in the meantime drops the dialog.
        if (ShuttingDown)
          return;
        MessageDlg(
            QStringLiteral("The globe's file %1 is damaged and cannot be read in full. The "
                           "globes go on without what it could not give.\r\rReplace the file "
                           "to see all of it again.")
                .arg(shown),
            TMsgKind::Warning, TMsgButtons::Ok);
      }));
}

void TForm1::ConnectGlobePages() {
  Sundial().ConnectSundialPage();
  Location().ConnectLocationGlobe();
}

// The Location page's globe and buttons are wired here, beside the Sundial
// page's, with the same right-press helper.
void TLocationPage::ConnectLocationGlobe() {
  // Both globes report into the window's one list of damaged files, so a file that both load gives
  // one dialog.
  Globe42->OnDamagedFile = [this](TCustomGlobe4 *, const QString &file, const QString &error) {
    Form.ReportDamagedGlobeFile(file, error);
  };
  TLocationPage *const location = this;
  TForm1 *const form = &Form;
  Globe42->OnRender = [location](TCustomGlobe4 *) { location->Globe42Render(); };
  Globe42->OnMouseMove = [location](const TMouseShift &, int x, int y) {
    location->Globe42MouseMove(x, y);
  };
  Globe42->OnMouseDown = [location](Qt::MouseButton b, const TMouseShift &, int, int) {
    location->Globe42MouseDown(b);
  };
  Globe42->setCursor(Qt::PointingHandCursor);

  // The window is every connection's context: the page goes with it.
  if (location->ToolButton39)
    ConnectGuarded(location->ToolButton39, &QToolButton::clicked, form,
                   [location] { location->ToolButton39Click(); });
  if (location->ToolButton47)
    ConnectGuarded(location->ToolButton47, &QToolButton::clicked, form,
                   [location] { location->ToolButton47Click(); });
  if (location->BitBtn40)
    ConnectGuarded(location->BitBtn40, &QPushButton::clicked, form,
                   [location] { location->BitBtn40Click(); });
  if (location->BitBtn41)
    ConnectGuarded(location->BitBtn41, &QPushButton::clicked, form,
                   [location] { location->BitBtn41Click(); });
  OnRightPress(location->BitBtn40, form, location, &TLocationPage::BitBtn40MouseDown);
  OnRightPress(location->BitBtn41, form, location, &TLocationPage::BitBtn41MouseDown);
  // BitBtn45's right press shares BitBtn41's handler: centre on the Sundial marker.
  OnRightPress(location->BitBtn45, form, location, &TLocationPage::BitBtn41MouseDown);
  // The label and the Button31 zoom button are created only when not yet present. Both are
  // parented into the page's own widgets. Button31 sits 2 pixels left of BitBtn41, with its y and
  // height.
  if (location->Image7 && !location->LocationLabel) {
    location->LocationLabel = new QLabel(location->Image7);
    location->LocationLabel->setObjectName(QStringLiteral("LocationLabel"));
    location->LocationLabel->hide();
  }
  if (location->BitBtn41 && !location->Button31) {
    QPushButton *zoom = location->BitBtn41;
    location->Button31 = new QPushButton(QStringLiteral("Zoom?"), zoom->parentWidget());
    location->Button31->setObjectName(QStringLiteral("Button31"));
    location->Button31->setGeometry(zoom->x() - 52, zoom->y(), 50, zoom->height());
    location->Button31->setToolTip(QStringLiteral("The Location globe's scale factor"));
    ConnectGuarded(location->Button31, &QPushButton::clicked, form,
                   [location] { location->Button31Click(); });
  }
}

TSundialPage::TSundialPage(TForm1 &form) : Form(form) {}

void TSundialPage::ConnectSundialPage() {
  Globe41->OnDamagedFile = [this](TCustomGlobe4 *, const QString &file, const QString &error) {
    Form.ReportDamagedGlobeFile(file, error);
  };
  Globe41->OnRender = [this](TCustomGlobe4 *) { Globe41Render(); };
  Globe41->OnPaint = [this](TCustomGlobe4 *) { Globe41Paint(); };
  Globe41->OnMouseMove = [this](const TMouseShift &, int x, int y) { Globe41MouseMove(x, y); };
  // The Ctrl flag is what lets Globe41MouseDown tell a prediction click from a plain one.
  Globe41->OnMouseDown = [this](Qt::MouseButton b, const TMouseShift &s, int x, int y) {
    Globe41MouseDown(b, s.Ctrl, x, y);
  };

  // The window is every connection's context: the page goes with it.
  ConnectGuarded(ToolButton22, &QToolButton::clicked, &Form, [this] { ToolButton22Click(); });
  ConnectGuarded(ToolButton23, &QToolButton::clicked, &Form, [this] { ToolButton23Click(); });
  ConnectGuarded(ToolButton24, &QToolButton::clicked, &Form, [this] { ToolButton24Click(); });
  OnRightPress(ToolButton23, &Form, this, &TSundialPage::ToolButton23MouseDown);
  OnRightPress(ToolButton24, &Form, this, &TSundialPage::ToolButton24MouseDown);
  ConnectGuarded(ToolButton41, &QToolButton::clicked, &Form, [this] { ToolButton41Click(); });
  ConnectGuarded(ToolButton44, &QToolButton::clicked, &Form, [this] { ToolButton44Click(); });
  ConnectGuarded(ToolButton49, &QToolButton::clicked, &Form, [this] { ToolButton49Click(); });
  ConnectGuarded(ToolButton50, &QToolButton::clicked, &Form, [this] { ToolButton50Click(); });
  ConnectGuarded(UpDown13, &QSpinBox::valueChanged, &Form, [this] { UpDown13Click(); });
  ConnectGuarded(sbtime, &QScrollBar::valueChanged, &Form, [this] { sbtimeChange(); });
  ConnectGuarded(sbdate, &QScrollBar::valueChanged, &Form, [this] { sbdateChange(); });
  ConnectGuarded(TrackBar2, &QSlider::valueChanged, &Form, [this] { TrackBar2Change(); });
  ConnectGuarded(BitBtn44, &QPushButton::clicked, &Form, [this] { BitBtn44Click(); });
  struct TItem {
    QAction *Action;
    void (TSundialPage::*Handler)();
  };
  // Each menu handler is followed by a redraw request; items that are null get no connection.
  for (const TItem &item : {TItem{Home1, &TSundialPage::Home1Click},
                            {Europe1, &TSundialPage::Europe1Click},
                            {USA1, &TSundialPage::USA1Click},
                            {Australasia1, &TSundialPage::Australasia1Click},
                            {Asia1, &TSundialPage::Asia1Click},
                            {MiddleEast1, &TSundialPage::MiddleEast1Click},
                            {Africa1, &TSundialPage::Africa1Click},
                            {SouthAmerica1, &TSundialPage::SouthAmerica1Click},
                            {AtlanticOcean1, &TSundialPage::AtlanticOcean1Click},
                            {IndianOcean1, &TSundialPage::IndianOcean1Click},
                            {World1, &TSundialPage::World1Click},
                            {CentralEurope1, &TSundialPage::CentralEurope1Click}})
    if (item.Action)
      ConnectGuarded(item.Action, &QAction::triggered, &Form, [this, item] {
        (this->*item.Handler)();
        Globe41->RequestRedraw();
      });

  if (WorldmapImg) {
    WorldmapImg->setMouseTracking(true);
    // Mouse tracking makes the map send moves with no button held, which the readout needs.
    WorldmapImg->installEventFilter(new TWorldMapMoves(Form, *this, WorldmapImg));
  }
}

bool TSundialPage::SundialShows3D() const {
  return ToolButton22 && ToolButton22->isChecked();
}

bool TSundialPage::SundialShowsFullScreen() const {
  return ToolButton44 && ToolButton44->isChecked();
}

// The title shows the clock only while neither the cursor readout (ToolButton49) nor prediction
// (ToolButton50) holds it.
bool TSundialPage::SundialTitleShowsClock() const {
  return !(ToolButton49 && ToolButton49->isChecked()) &&
         !(ToolButton50 && ToolButton50->isChecked());
}

bool TSundialPage::SundialShowsWorldMap() const {
  return WorldmapImg && WorldmapImg->isVisible();
}

// Items are numbered from 1. All are unticked and then the home item is ticked; a home outside 1–8
// leaves none ticked.
void TSundialPage::NameFavouriteItems(const std::function<QString(int n)> &label, int home) {
  for (int n = 1; n <= 8; ++n)
    if (QAction *item = FavouriteMenuItems[n - 1]) {
      item->setText(label(n));
      item->setCheckable(true);
      item->setChecked(false);
    }
  if (home >= 1 && home <= 8 && FavouriteMenuItems[home - 1])
    FavouriteMenuItems[home - 1]->setChecked(true);
}

// Home counts from 1, so 0 unticks every item.
void TSundialPage::TickFavouriteItem(int home) {
  for (int i = 0; i < 8; ++i)
    if (QAction *item = FavouriteMenuItems[i]) {
      item->setCheckable(true);
      item->setChecked(i == home - 1);
    }
}

// The handler receives the 1-based item number.
void TSundialPage::OnFavouriteItem(const std::function<void(int n)> &chosen) {
  for (int i = 0; i < 8; ++i)
    if (QAction *item = FavouriteMenuItems[i])
      ConnectGuarded(item, &QAction::triggered, &Form, [chosen, i] { chosen(i + 1); });
}

// The two ocean views are offered only on the Sundial page in full screen.
void TSundialPage::ShowRegionItems(bool onSundialPage) {
  for (QAction *region : {Europe1, USA1, Australasia1, Asia1, MiddleEast1, Africa1, SouthAmerica1,
                          Home1, World1, CentralEurope1})
    region->setVisible(onSundialPage);
  IndianOcean1->setVisible(onSundialPage && SundialShowsFullScreen());
  AtlanticOcean1->setVisible(onSundialPage && SundialShowsFullScreen());
}

bool TSundialPage::HasGlobeMenu() const {
  return PopupMenu3 != nullptr;
}

void TSundialPage::PopUpGlobeMenu(QPoint at) {
  if (PopupMenu3)
    PopupMenu3->popup(at);
}

void TSundialPage::SetGlobeFolder(const QString &folder) {
  Globe41->ProgramFolder = folder;
  Globe41->SetPageGlobeDefaults(283, 126);
}

QString TSundialPage::GlobeFolder() const {
  return Globe41->ProgramFolder;
}

void TSundialPage::ClearGlobe() {
  Globe41->Clear();
}

// An exception thrown from here is caught by TForm1::LoadGlobeEnvironment, which reports the file
// as damaged.
void TSundialPage::LoadGlobeEnvironment(const QString &path) {
  Globe41->SetEnvironmentFile(path);
}

void TSundialPage::AddGlobeLayers(const QStringList &files) {
  // The animated marker layer and the global point presenter come before the file layers; the
  // altitude is reset once all have loaded.
  auto *markerLayer = new TGlobeLayer(Globe41);
  markerLayer->SetAnimated(true);
  Globe41->Layers().GlobalPresenters.Add(std::make_unique<TPointPresenter>(Globe41, 99));
  for (const QString &file : files)
    AddLayerFromFile(Globe41, file);
  Globe41->Projection().SetAltitude(0);
}

void TSundialPage::RedrawGlobe() {
  if (Globe41)
    Globe41->RequestRedraw();
}

// LastMagnifyPosition is seeded first, so the first UpDown13 change is measured against the real
// position. setChecked does not emit clicked, so ToolButton22Click does not run; the projection is
// set here to match Form.SundialIs3D.
void TSundialPage::ShowGlobeAtStart(double homeLongitude, double homeLatitude) {
  LastMagnifyPosition = UpDown13->value();
  ResetPrediction();
  TGlobeProjection &projection = Globe41->Projection();
  if (Form.SundialIs3D) {
    ToolButton22->setChecked(true);
    projection.SetProjectionClass(QStringLiteral("TSphericalPrj"));
    projection.SetAltitude(0);
    projection.SetCenterLongitude(-homeLongitude);
    projection.SetCenterLatitude(homeLatitude);
  } else {
    ToolButton22->setChecked(false);
    projection.SetProjectionClass(QStringLiteral("TMercatorPrj"));
    projection.SetScaleFactor(2.9E-7);
    projection.SetCenterLongitude(-homeLongitude);
    projection.SetCenterLatitude(16);
  }
  Globe41->RequestRedraw();
}

namespace {
// The region views by their stored numbers (0 is none), each with its menu
// item's handler.
using TRegionHandler = void (TSundialPage::*)();
// Indexed by the stored view number. Entry 0 is null, so callers must keep to 1–11 before calling
// through it.
constexpr TRegionHandler kRegionViews[12] = {nullptr,
                                             &TSundialPage::Europe1Click,
                                             &TSundialPage::USA1Click,
                                             &TSundialPage::Australasia1Click,
                                             &TSundialPage::Asia1Click,
                                             &TSundialPage::MiddleEast1Click,
                                             &TSundialPage::Africa1Click,
                                             &TSundialPage::SouthAmerica1Click,
                                             &TSundialPage::AtlanticOcean1Click,
                                             &TSundialPage::IndianOcean1Click,
                                             &TSundialPage::World1Click,
                                             &TSundialPage::CentralEurope1Click};
} // namespace

// The menu tick follows the view even for 0 or an out-of-range number. Only 1–11 move the globe,
// so Home is not applied here.
void TSundialPage::ShowSavedRegion(int view) {
  CheckRegionItem(view);
  if (view < 1 || view > 11)
    return;
  (this->*kRegionViews[view])();
  Globe41->RequestRedraw();
}

// Centres on home at latitude 16 first. In 3D, World keeps that centre and resets the altitude; on
// the flat map it goes back to the whole map. Views 1–9 and 11 replace the centre through their
// handlers, and Home keeps it.
void TSundialPage::CentreOnHome(double homeLongitude) {
  if (!Globe41)
    return;
  Globe41->Projection().SetCenterLongitude(-homeLongitude);
  Globe41->Projection().SetCenterLatitude(16);
  const int view = Form.RegionView;
  if (view == 10) {
    if (SundialShows3D()) {
      Globe41->Projection().SetAltitude(0);
    } else {
      Globe41->Projection().SetScaleFactor(2.9e-07);
      Globe41->Projection().SetCenterLongitude(0);
      Globe41->Projection().SetCenterLatitude(16);
    }
  } else if (view >= 1 && view <= 11) {
    (this->*kRegionViews[view])();
  }
  Globe41->RequestRedraw();
}

void TSundialPage::ShowClock(const QString &dateText, const QString &titleText) {
  SetChangedCaption(Datetime77, dateText);
  if (SundialTitleShowsClock())
    SetChangedCaption(Label488, titleText);
}

// setChecked emits no clicked signal, so the button's handler is called directly.
void TSundialPage::ShowCursorReadout(bool on) {
  ToolButton49->setChecked(on);
  ToolButton49Click();
}

// setValue emits valueChanged only when the value differs, and that runs TrackBar2Change, which
// stores Form.SundialBrightness.
void TSundialPage::SetBrightness(int brightness) {
  TrackBar2->setValue(brightness);
}

void TSundialPage::ClearCompass() {
  Compass->clear();
}

void TSundialPage::SetEnlarged(bool on) {
  if (!ToolButton44)
    return;
  // Read before setChecked changes it, so the test below can tell whether the button was down.
  const bool wasDown = ToolButton44->isChecked();
  ToolButton44->setChecked(on);
  // Back to the page's normal layout, unless it is there already (the button's
  // own click, which clears the option, comes here on its way).
  if (!on && (wasDown || FullScreenSundial))
    ToolButton44Click();
}

// Full screen is left through the button's own handler before the panels are shown again; null
// panels are skipped.
void TSundialPage::ShowNormalLayout() {
  if (SundialShowsFullScreen()) {
    ToolButton44->setChecked(false);
    ToolButton44Click();
  }
  ToolButton44->show();
  Panel13->show();
  for (QFrame *panel : {Panel22, Panel23, Panel24, Panel25, Panel26, Panel27, Panel28, Panel29})
    if (panel)
      panel->show();
}

// The 34-pixel button ends 4 pixels short of the title's right edge. The title label is narrowed
// to leave 38 pixels at each side. With a 300-pixel title, the button sits at x 262 and the label
// runs from x 38, 224 pixels wide, up to it.
QToolButton *TSundialPage::MakeTitleZoomButton() {
  const int titleWidth = Label488 ? Label488->width() : Panel13->width();
  SpeedButton15 =
      PageBuild::Place<QToolButton>(Panel13, "SpeedButton15", titleWidth - 38, 1, 34, 20);
  if (Label488)
    Label488->setGeometry(38, Label488->y(), titleWidth - 76, Label488->height());
  return SpeedButton15;
}

// Only the two fields are set; no redraw is requested, so the caller must ask for one.
void TSundialPage::SetPrediction(const QDateTime &moment, int32_t longitude) {
  PredictionDateTime = moment;
  PredictionLongitude = longitude;
}
