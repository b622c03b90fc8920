// The Location page's time-zone map (loaded, switched in for the globe, dragged,
// enlarged), the favourites' labels on the Sundial page's flat map, the two Home
// Location buttons, the drive panel and the page's small right-button shortcuts.
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "app/WindowEventFilter.h"
#include "calendar/CalendarPage.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "platform/PathResolver.h"
#include "ui/ImageLists.h"
#include "ui/PictureButton.h"
#include "worldtime/LocationPage.h"
#include "worldtime/ZoneMapLabels.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegion>
#include <QStorageInfo>
#include <QToolButton>

namespace {
constexpr int kSmallMapWidth = 906, kLargeMapWidth = 1032;
constexpr int kSmallPanelWidth = 385, kLargePanelWidth = 566;

// Hands the map's presses, moves and releases, the page's mouse moves and the
// continent caption's right press to the Location page. The window deletes it
// with its other filters, before the page goes.
class TZoneMapEvents : public TWindowEventFilter {
public:
  TZoneMapEvents(TForm1 &form, TLocationPage &page, QObject *map, QObject *sheet,
                 QObject *continentCaption)
      : TWindowEventFilter(&form), Page(page), Map(map), Sheet(sheet),
        ContinentCaption(continentCaption) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (watched == Map) {
        // The map sees every kind of event (children added, paints): only a mouse
        // event may be taken as one.
        const auto mouse = [event] { return static_cast<QMouseEvent *>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
          Page.Image7MouseDown(mouse()->button(), mouse()->buttons(),
                               mouse()->position().toPoint());
          return true;
        case QEvent::MouseMove:
          Page.Image7MouseMove(mouse()->position().toPoint());
          return true;
        case QEvent::MouseButtonRelease:
          Page.Image7MouseUp(mouse()->position().toPoint());
          return true;
        default:
          break;
        }
      } else if (watched == Sheet && event->type() == QEvent::MouseMove) {
        Page.LocationTabSheetMouseMove();
      } else if (watched == ContinentCaption && event->type() == QEvent::MouseButtonPress &&
                 static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        Page.Label494MouseDown(Qt::RightButton);
        return false;
      }
      return QObject::eventFilter(watched, event);
    });
  }

private:
  TLocationPage &Page;
  QObject *Map, *Sheet, *ContinentCaption;
};

// The favourites' labels stand on the flat map only: they show and hide with it.
class TCityLabelShows : public TWindowEventFilter {
public:
  TCityLabelShows(TForm1 &form, QObject *map, const std::array<QLabel *, 8> &labels)
      : TWindowEventFilter(&form), Map(map), Labels(labels) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == Map && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
      for (QLabel *label : Labels)
        if (label)
          label->setVisible(event->type() == QEvent::Show);
    return QObject::eventFilter(watched, event);
  }

private:
  QObject *Map;
  std::array<QLabel *, 8> Labels;
};

// The Calendar page's home button's right press opens or closes the drive panel.
class THomeButtonEvents : public TWindowEventFilter {
public:
  THomeButtonEvents(TForm1 &form, TCalendarPage &page, QObject *button)
      : TWindowEventFilter(&form), Page(page), Button(button) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (watched == Button && event->type() == QEvent::MouseButtonPress &&
          static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        Page.ToolButton52MouseDown(Qt::RightButton);
        return true;
      }
      return QObject::eventFilter(watched, event);
    });
  }

private:
  TCalendarPage &Page;
  QObject *Button;
};

void SetGlyph(QPushButton *to, const QPushButton *from) {
  if (to && from) {
    to->setIcon(from->icon());
    to->setText(from->text());
  }
}
} // namespace

void TLocationPage::BuildZoneMapControls() {
  using namespace PageBuild;
  QWidget *location = Form.LocationTabSheet;
  Image7->setScaledContents(false);
  Image7->setCursor(Qt::PointingHandCursor);
  Image7->setMouseTracking(false);
  SpeedButton17 = Place<QToolButton>(location, "SpeedButton17", 30, 379, 48, 25);
  SpeedButton17->setText(QStringLiteral("Small"));
  SpeedButton18 = Place<QToolButton>(location, "SpeedButton18", 80, 379, 48, 25);
  SpeedButton18->setText(QStringLiteral("Large"));
  for (QToolButton *size : {SpeedButton17, SpeedButton18}) {
    size->setCheckable(true);
    size->setAutoExclusive(true);
    size->hide();
  }
  SpeedButton17->setChecked(true);
  BitBtn45->setText(BitBtn40->text());
  Label494 = Form.LocationTabSheet->findChild<QLabel *>(QStringLiteral("Label494"));

  auto *events = new TZoneMapEvents(Form, *this, Image7, Form.LocationTabSheet, Label494);
  for (QObject *watched :
       {static_cast<QObject *>(Image7), static_cast<QObject *>(Form.LocationTabSheet),
        static_cast<QObject *>(Label494)})
    if (watched)
      watched->installEventFilter(events);
  Form.LocationTabSheet->setMouseTracking(true);

  // The window is every connection's context: the page goes with it.
  TForm1 *form = &Form;
  ConnectGuarded(ToolButton46, &QToolButton::pressed, form, [this] { ToolButton46MouseDown(); });
  ConnectGuarded(ToolButton46, &QToolButton::clicked, form, [this] { ToolButton46Click(); });
  ConnectGuarded(BitBtn45, &QPushButton::clicked, form, [this] { BitBtn45Click(); });
  ConnectGuarded(SpeedButton17, &QToolButton::clicked, form, [this] { SpeedButton17Click(); });
  ConnectGuarded(SpeedButton18, &QToolButton::clicked, form, [this] { SpeedButton18Click(); });
  ConnectGuarded(ToolButton38, &QToolButton::clicked, form, [this] { ToolButton38Click(); });
}

void TCalendarPage::BuildHomeButtons() {
  using namespace PageBuild;
  // The Calendar page's "Home Location" and clock icon on its title strip, and the
  // drive panel that the home button's right press shows.
  QWidget *calendar = Form.CalendarTabSheet;
  ToolButton52 = Place<QToolButton>(calendar, "ToolButton52", 522, 1, 22, 17);
  ToolButton52->setText(QStringLiteral("H"));
  ToolButton52->setToolTip(QStringLiteral("Home Location"));
  Image3 = Place<QToolButton>(calendar, "Image3", 546, 1, 22, 17);
  // The date-and-time picture of the main image list: a clock character in the text
  // would need a font that has it, which many desktops lack.
  Image3->setIcon(MainListIcon(71));
  Image3->setIconSize(QSize(14, 14));
  Image3->setToolTip(QStringLiteral("Clock Control Panel"));
  // The clock picture covers the style's focus frame of so small a button.
  new TFocusFrame(Image3);
  Panel21 = Panel(calendar, "Panel21", 0, 355, 567, 55);
  ListBox1 = Place<QListWidget>(Panel21, "ListBox1", 0, 0, 567, 55);
  Panel21->hide();

  ToolButton52->installEventFilter(new THomeButtonEvents(Form, *this, ToolButton52));
  // The window is every connection's context: the page goes with it.
  TForm1 *form = &Form;
  ConnectGuarded(ToolButton52, &QToolButton::clicked, form, [this] { ToolButton52Click(); });
  ConnectGuarded(Image3, &QToolButton::clicked, form, [form] { form->Image3Click(); });
}

void TSundialPage::BuildCityLabels() {
  using namespace PageBuild;
  // The favourites' labels: white bold with a one-pixel black shadow to the lower right.
  QFont face(QStringLiteral("ZE Vaziv Over 8"));
  face.setBold(true);
  face.setPixelSize(11);
  for (int k = 0; k < 8; ++k) {
    QLabel *label =
        Label(Panel32, ("City" + QByteArray::number(659 + k)).constData(), QString(), 0, 0, 40, 16);
    label->setFont(face);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *shadow = new QGraphicsDropShadowEffect(label);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    shadow->setColor(Qt::black);
    label->setGraphicsEffect(shadow);
    label->setVisible(SundialShowsWorldMap());
    CityLabelControls[k] = label;
  }
  if (WorldmapImg)
    WorldmapImg->installEventFilter(new TCityLabelShows(Form, WorldmapImg, CityLabelControls));
}

void TLocationPage::LoadTimeZoneMap() {
  const QString path = Form.ProgramFolder + QStringLiteral("Backgrounds\\NewWorldZone5.bmp");
  Form.FileErrorSaxbrin(path);
  QImage picture(ResolvePath(path));
  // A picture that does not decode leaves a grey map of the design size rather
  // than an empty drag area.
  if (picture.isNull()) {
    picture = QImage(kSmallMapWidth, 416, QImage::Format_RGB32);
    picture.fill(Qt::lightGray);
  }
  Image7->resize(picture.size());
  ZoneMapDrag.MapSize = picture.size();
  Image7->setPixmap(QPixmap::fromImage(picture));
  Image7->move(Form.ZoneMapOffset);
  ZoneMapDrag.Position = ZoneMapDrag.Offset = Form.ZoneMapOffset;
}

void TLocationPage::RecordZoneMapOffset() {
  Form.ZoneMapOffset = ZoneMapDrag.Offset;
  // Save Settings writes these.
  Form.ZoneMapX = Form.ZoneMapOffset.x();
  Form.ZoneMapY = Form.ZoneMapOffset.y();
}

void TLocationPage::StackZoneMapView() {
  // The map is seen only while it is chosen; the globe lies above it. An
  // enlarged view reaches over the favourite rows beside it, so it comes above
  // them; the buttons that stand on the view stay above both.
  if (!Panel35 || !Globe42 || !SpeedButton17 || !SpeedButton18)
    return;
  Panel35->setVisible(Form.ShowTimeZoneMap);
  SpeedButton17->setVisible(Form.ShowTimeZoneMap);
  SpeedButton18->setVisible(Form.ShowTimeZoneMap);
  Panel35->stackUnder(Globe42);
  // Enlarged, the map reaches under the button column beside the view ("Original
  // Store" and the clocks' "Minimize"): it leaves their place to them, so they
  // stay seen and pressed.
  Panel35->clearMask();
  if (Form.ShowTimeZoneMap && Panel35->width() > kSmallPanelWidth) {
    Panel35->raise();
    QRegion shown(Panel35->rect());
    for (QWidget *column :
         {static_cast<QWidget *>(MemoriseButton), static_cast<QWidget *>(Button12)})
      if (column && !column->isHidden())
        shown -= QRect(column->geometry().translated(-Panel35->pos())).adjusted(-2, -2, 2, 2);
    Panel35->setMask(shown);
  } else if (!Form.ShowTimeZoneMap && Globe42->width() > kSmallPanelWidth)
    Globe42->raise();
  for (QWidget *w : {static_cast<QWidget *>(StaticText1), static_cast<QWidget *>(BitBtn40),
                     static_cast<QWidget *>(BitBtn41), static_cast<QWidget *>(BitBtn45),
                     static_cast<QWidget *>(SpeedButton17), static_cast<QWidget *>(SpeedButton18)})
    w->raise();
}

void TLocationPage::ToolButton46MouseDown() {
  // The press comes before the button's own state changes, and decides by it.
  if (ToolButton46->isChecked()) {
    Form.ShowTimeZoneMap = false;
    for (QWidget *w : {static_cast<QWidget *>(Globe42), static_cast<QWidget *>(BitBtn40),
                       static_cast<QWidget *>(BitBtn41), static_cast<QWidget *>(BitBtn45)})
      w->show();
    SpeedButton17->hide();
    SpeedButton18->hide();
    StaticText1->show();
  } else {
    StaticText1->hide();
    Form.ShowTimeZoneMap = true;
    for (QWidget *w : {static_cast<QWidget *>(Globe42), static_cast<QWidget *>(BitBtn40),
                       static_cast<QWidget *>(BitBtn41)})
      w->hide();
    SpeedButton17->show();
    SpeedButton18->show();
  }
  StackZoneMapView();
}

void TLocationPage::ToolButton46Click() {
  // Every switch puts the Sundial page back into its normal layout: the enlarged
  // sundial off and the full-screen view left through its own button.
  Form.Options().SwitchOffEnlargedSundial();
  Form.Sundial().ShowNormalLayout();
}

void TLocationPage::Image7MouseDown(Qt::MouseButton button, Qt::MouseButtons held, QPoint pointer) {
  if (button == Qt::RightButton) {
    ZoneMapDrag.Position = Form.ZoneMapResetOffset;
    Image7->move(Form.ZoneMapResetOffset);
  }
  if (held & Qt::LeftButton)
    QApplication::setOverrideCursor(Qt::ArrowCursor);
  ZoneMapDrag.Press(pointer, (held & Qt::LeftButton) != 0);
}

void TLocationPage::Image7MouseMove(QPoint pointer) {
  if (!ZoneMapDrag.Dragging) {
    while (QApplication::overrideCursor())
      QApplication::restoreOverrideCursor();
    return;
  }
  if (QApplication::overrideCursor())
    QApplication::changeOverrideCursor(Qt::ClosedHandCursor);
  ZoneMapDrag.Position = Image7->pos();
  ZoneMapDrag.Move(pointer, Panel35->size());
  Image7->move(ZoneMapDrag.Position);
  RecordZoneMapOffset();
}

void TLocationPage::Image7MouseUp(QPoint pointer) {
  while (QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
  ZoneMapDrag.Position = Image7->pos();
  ZoneMapDrag.Release(pointer, Panel35->size());
  Image7->move(ZoneMapDrag.Position);
  RecordZoneMapOffset();
}

void TLocationPage::BitBtn45Click() {
  const bool large = ToolButton46->isChecked() ? Image7->width() == kSmallMapWidth
                                               : Globe42->width() == kSmallPanelWidth;
  if (ToolButton46->isChecked()) {
    if (large) {
      if (Image7->x() < -340)
        Image7->move(-340, Image7->y());
      Panel35->resize(kLargePanelWidth, Panel35->height());
      Image7->resize(kLargeMapWidth, Image7->height());
    } else {
      Panel35->resize(kSmallPanelWidth, Panel35->height());
      Image7->resize(kSmallMapWidth, Image7->height());
    }
    ZoneMapDrag.Offset.setX(Image7->x());
    RecordZoneMapOffset();
  } else if (large) {
    Globe42->setGeometry(Globe42->x(), 0, 569, 408);
    StaticText1->move(StaticText1->x(), 0);
    BitBtn41->move(569 - 52, BitBtn41->y());
    BitBtn40->move(569 - 26, BitBtn40->y());
  } else {
    Globe42->setGeometry(Globe42->x(), 128, kSmallPanelWidth, 279);
    BitBtn41->move(332, BitBtn41->y());
    BitBtn40->move(358, BitBtn40->y());
    StaticText1->setGeometry(1, 128, StaticText1->width(), StaticText1->height());
    StaticText1->clear();
  }
  SetGlyph(BitBtn45, large ? BitBtn41 : BitBtn40);
  BitBtn54->setVisible(!large);
  BitBtn55->setVisible(!large);
  StackZoneMapView();
}

void TLocationPage::SpeedButton17Click() {
  Panel35->resize(kSmallPanelWidth, Panel35->height());
  Image7->resize(kSmallMapWidth, Image7->height());
  StackZoneMapView();
}

void TLocationPage::SpeedButton18Click() {
  Panel35->resize(kLargePanelWidth, Panel35->height());
  Image7->resize(kLargeMapWidth, Image7->height());
  StackZoneMapView();
}

void TLocationPage::LocationTabSheetMouseMove() {
  while (QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
  StaticText1->clear();
}

void TSundialPage::DisplayLabel() {
  for (int k = 1; k <= 8; ++k) {
    const TFavouriteEntry &entry = Form.FavouriteTable.Entry(k);
    const TCityLabel label = CalculateLabelXY(entry.City, entry.Latitude, entry.Longitude);
    QLabel *city = CityLabelControls[k - 1];
    if (!city)
      continue;
    // The positions are the page's; the labels lie on the map's panel.
    city->setGeometry(label.Left, label.Top - Panel32->y(), label.Width, city->height());
    city->setText(label.Caption);
  }
}

void TForm1::ShowHomePlace(QToolButton *button, QPoint titleShown, QPoint titleHidden) {
  Location().ChooseList(HomeLocation.Continent);
  Location().ChooseCity(
      HomeLocation.LocationCode < Location().CityCount() ? HomeLocation.LocationCode : -1);
  if (!Sundial().HasGlobeMenu() || !button || !button->isVisible())
    return;
  const bool titleHiddenNow = Options().HideTitleBarChecked();
  const QPoint client = mapToGlobal(QPoint(0, 0));
  const QPoint frame = frameGeometry().topLeft();
  const int caption = client.y() - frame.y();
  const QPoint at = titleHiddenNow ? frame + titleHidden : frame + titleShown + QPoint(0, caption);
  Sundial().PopUpGlobeMenu(at);
}

void TLocationPage::ToolButton38Click() {
  Form.ShowHomePlace(ToolButton38, QPoint(481, 306), QPoint(479, 304));
}

void TCalendarPage::ToolButton52Click() {
  Form.ShowHomePlace(ToolButton52, QPoint(293, 120), QPoint(291, 118));
}

void TCalendarPage::ToolButton52MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  if (Panel21->isVisible()) {
    Panel21->hide();
    return;
  }
  Panel21->move(0, 355);
  FillFixedDriveList();
  if (ListBox1->count() > 0)
    ListBox1->setCurrentRow(0);
  Panel21->show();
  Panel21->raise();
}

void TCalendarPage::FillFixedDriveList() {
  ListBox1->clear();
  for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady() || volume.bytesTotal() <= 0 ||
        volume.fileSystemType().startsWith("tmpfs") || volume.fileSystemType() == "squashfs")
      continue;
    const double total = double(volume.bytesTotal());
    const double free = double(volume.bytesAvailable());
    const double gb = 1024.0 * 1024.0 * 1024.0;
    ListBox1->addItem(QStringLiteral("%1  Free: %2 GB (%3%)  Total: %4 GB (Used %5%)")
                          .arg(volume.rootPath())
                          .arg(free / gb, 0, 'f', 1)
                          .arg(100.0 * free / total, 0, 'f', 0)
                          .arg(total / gb, 0, 'f', 1)
                          .arg(100.0 * (total - free) / total, 0, 'f', 0));
  }
}

void TLocationPage::Label494MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    Form.SetClientSize(Form.width(), 172);
}

void TLocationPage::RestoreSavedView(QPoint mapPlace, bool globe3D, bool lockedZoom,
                                     bool showZoneMap) {
  Image7->move(mapPlace);
  // The map was loaded before its place was read: its drag starts from the place
  // it now lies at, or the next enlarge would record a place it is not at.
  ZoneMapDrag.Position = ZoneMapDrag.Offset = mapPlace;
  ToolButton39->setChecked(globe3D);
  ToolButton47->setChecked(lockedZoom);
  ToolButton46->setChecked(showZoneMap);
  for (QWidget *view : {static_cast<QWidget *>(Globe42), static_cast<QWidget *>(BitBtn40),
                        static_cast<QWidget *>(BitBtn41)})
    view->setVisible(!showZoneMap);
  StackZoneMapView();
}
