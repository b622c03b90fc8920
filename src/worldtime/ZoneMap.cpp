// The Location page's time-zone map (loaded, switched in for the globe, dragged,
// enlarged), the favourites' labels on the Sundial page's flat map, the two Home
// Location buttons, the drive panel and the page's small right-button shortcuts.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "app/WindowEventFilter.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "platform/PathResolver.h"
#include "ui/ImageLists.h"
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
#include <QStorageInfo>
#include <QToolButton>

namespace {
constexpr int kSmallMapWidth = 906, kLargeMapWidth = 1032;
constexpr int kSmallPanelWidth = 385, kLargePanelWidth = 566;

// Hands the map's presses, moves and releases, and the favourites' labels'
// visibility (they stand on the flat map only), to the main window.
class TZoneMapEvents : public TWindowEventFilter {
public:
  TZoneMapEvents(TForm1 &form) : TWindowEventFilter(&form), Form(form) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == Form.Location().Image7) {
      // The map sees every kind of event (children added, paints): only a mouse
      // event may be taken as one.
      const auto mouse = [event] { return static_cast<QMouseEvent *>(event); };
      switch (event->type()) {
      case QEvent::MouseButtonPress:
        Form.Image7MouseDown(mouse()->button(), mouse()->buttons(), mouse()->position().toPoint());
        return true;
      case QEvent::MouseMove:
        Form.Image7MouseMove(mouse()->position().toPoint());
        return true;
      case QEvent::MouseButtonRelease:
        Form.Image7MouseUp(mouse()->position().toPoint());
        return true;
      default:
        break;
      }
    } else if (watched == Form.Sundial().WorldmapImg &&
               (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
      for (QLabel *label : Form.CityLabelControls)
        if (label)
          label->setVisible(event->type() == QEvent::Show);
    } else if (watched == Form.LocationTabSheet && event->type() == QEvent::MouseMove) {
      Form.LocationTabSheetMouseMove();
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
      if (watched == Form.ToolButton52)
        Form.ToolButton52MouseDown(Qt::RightButton);
      else if (watched == Form.Label494)
        Form.Label494MouseDown(Qt::RightButton);
      return watched == Form.ToolButton52;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  TForm1 &Form;
};

void SetGlyph(QPushButton *to, const QPushButton *from) {
  if (to && from) {
    to->setIcon(from->icon());
    to->setText(from->text());
  }
}
} // namespace

void TForm1::BuildZoneMapControls() {
  using namespace PageBuild;
  QWidget *location = LocationTabSheet;
  Location().Image7->setScaledContents(false);
  Location().Image7->setCursor(Qt::PointingHandCursor);
  Location().Image7->setMouseTracking(false);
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
  Location().BitBtn45->setText(Location().BitBtn40->text());
  Label494 = LocationTabSheet->findChild<QLabel *>(QStringLiteral("Label494"));

  // The Calendar page's "Home Location" and clock icon on its title strip, and the
  // drive panel that the home button's right press shows.
  QWidget *calendar = CalendarTabSheet;
  ToolButton52 = Place<QToolButton>(calendar, "ToolButton52", 522, 1, 22, 17);
  ToolButton52->setText(QStringLiteral("H"));
  ToolButton52->setToolTip(QStringLiteral("Home Location"));
  Image3 = Place<QToolButton>(calendar, "Image3", 546, 1, 22, 17);
  // The date-and-time picture of the main image list: a clock character in the text
  // would need a font that has it, which many desktops lack.
  Image3->setIcon(MainListIcon(71));
  Image3->setIconSize(QSize(14, 14));
  Image3->setToolTip(QStringLiteral("Clock Control Panel"));
  Panel21 = Panel(calendar, "Panel21", 0, 355, 567, 55);
  ListBox1 = Place<QListWidget>(Panel21, "ListBox1", 0, 0, 567, 55);
  Panel21->hide();

  // The favourites' labels: white bold with a one-pixel black shadow to the lower right.
  QFont face(QStringLiteral("ZE Vaziv Over 8"));
  face.setBold(true);
  face.setPixelSize(11);
  for (int k = 0; k < 8; ++k) {
    QLabel *label = Label(Sundial().Panel32, ("City" + QByteArray::number(659 + k)).constData(),
                          QString(), 0, 0, 40, 16);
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
    label->setVisible(Sundial().SundialShowsWorldMap());
    CityLabelControls[k] = label;
  }

  auto *events = new TZoneMapEvents(*this);
  for (QObject *watched :
       {static_cast<QObject *>(Location().Image7), static_cast<QObject *>(Sundial().WorldmapImg),
        static_cast<QObject *>(LocationTabSheet), static_cast<QObject *>(ToolButton52),
        static_cast<QObject *>(Label494)})
    if (watched)
      watched->installEventFilter(events);
  LocationTabSheet->setMouseTracking(true);

  ConnectGuarded(Location().ToolButton46, &QToolButton::pressed, this,
                 [this] { ToolButton46MouseDown(); });
  ConnectGuarded(Location().ToolButton46, &QToolButton::clicked, this,
                 [this] { ToolButton46Click(); });
  ConnectGuarded(Location().BitBtn45, &QPushButton::clicked, this, [this] { BitBtn45Click(); });
  ConnectGuarded(SpeedButton17, &QToolButton::clicked, this, [this] { SpeedButton17Click(); });
  ConnectGuarded(SpeedButton18, &QToolButton::clicked, this, [this] { SpeedButton18Click(); });
  ConnectGuarded(Location().ToolButton38, &QToolButton::clicked, this,
                 [this] { ToolButton38Click(); });
  ConnectGuarded(ToolButton52, &QToolButton::clicked, this, [this] { ToolButton52Click(); });
  ConnectGuarded(Image3, &QToolButton::clicked, this, [this] { Image3Click(); });
}

void TForm1::LoadTimeZoneMap() {
  const QString path = ProgramFolder + QStringLiteral("Backgrounds\\NewWorldZone5.bmp");
  FileErrorSaxbrin(path);
  QImage picture(ResolvePath(path));
  // A picture that does not decode leaves a grey map of the design size rather
  // than an empty drag area.
  if (picture.isNull()) {
    picture = QImage(kSmallMapWidth, 416, QImage::Format_RGB32);
    picture.fill(Qt::lightGray);
  }
  Location().Image7->resize(picture.size());
  ZoneMapDrag.MapSize = picture.size();
  Location().Image7->setPixmap(QPixmap::fromImage(picture));
  Location().Image7->move(ZoneMapOffset);
  ZoneMapDrag.Position = ZoneMapDrag.Offset = ZoneMapOffset;
}

void TForm1::RecordZoneMapOffset() {
  ZoneMapOffset = ZoneMapDrag.Offset;
  // Save Settings writes these.
  ZoneMapX = ZoneMapOffset.x();
  ZoneMapY = ZoneMapOffset.y();
}

void TForm1::StackZoneMapView() {
  // The map is seen only while it is chosen; the globe lies above it. An
  // enlarged view reaches over the favourite rows beside it, so it comes above
  // them; the buttons that stand on the view stay above both.
  if (!Location().Panel35 || !Globe42 || !SpeedButton17 || !SpeedButton18)
    return;
  Location().Panel35->setVisible(ShowTimeZoneMap);
  SpeedButton17->setVisible(ShowTimeZoneMap);
  SpeedButton18->setVisible(ShowTimeZoneMap);
  Location().Panel35->stackUnder(Globe42);
  if (ShowTimeZoneMap && Location().Panel35->width() > kSmallPanelWidth)
    Location().Panel35->raise();
  else if (!ShowTimeZoneMap && Globe42->width() > kSmallPanelWidth)
    Globe42->raise();
  for (QWidget *w :
       {static_cast<QWidget *>(Location().StaticText1), static_cast<QWidget *>(Location().BitBtn40),
        static_cast<QWidget *>(Location().BitBtn41), static_cast<QWidget *>(Location().BitBtn45),
        static_cast<QWidget *>(SpeedButton17), static_cast<QWidget *>(SpeedButton18)})
    w->raise();
}

void TForm1::ToolButton46MouseDown() {
  // The press comes before the button's own state changes, and decides by it.
  if (Location().ToolButton46->isChecked()) {
    ShowTimeZoneMap = false;
    for (QWidget *w :
         {static_cast<QWidget *>(Globe42), static_cast<QWidget *>(Location().BitBtn40),
          static_cast<QWidget *>(Location().BitBtn41), static_cast<QWidget *>(Location().BitBtn45)})
      w->show();
    SpeedButton17->hide();
    SpeedButton18->hide();
    Location().StaticText1->show();
  } else {
    Location().StaticText1->hide();
    ShowTimeZoneMap = true;
    for (QWidget *w : {static_cast<QWidget *>(Globe42), static_cast<QWidget *>(Location().BitBtn40),
                       static_cast<QWidget *>(Location().BitBtn41)})
      w->hide();
    SpeedButton17->show();
    SpeedButton18->show();
  }
  StackZoneMapView();
}

void TForm1::ToolButton46Click() {
  // Every switch puts the Sundial page back into its normal layout: the enlarged
  // sundial off and the full-screen view left through its own button.
  if (CheckBox14 && CheckBox14->isChecked()) {
    CheckBox14->setChecked(false);
    CheckBox14Click();
  }
  if (Sundial().SundialShowsFullScreen()) {
    Sundial().ToolButton44->setChecked(false);
    Sundial().ToolButton44Click();
  }
  Sundial().ToolButton44->show();
  Sundial().Panel13->show();
  for (QFrame *panel : {Sundial().Panel22, Sundial().Panel23, Sundial().Panel24, Sundial().Panel25,
                        Sundial().Panel26, Sundial().Panel27, Sundial().Panel28, Sundial().Panel29})
    if (panel)
      panel->show();
}

void TForm1::Image7MouseDown(Qt::MouseButton button, Qt::MouseButtons held, QPoint pointer) {
  if (button == Qt::RightButton) {
    ZoneMapDrag.Position = ZoneMapResetOffset;
    Location().Image7->move(ZoneMapResetOffset);
  }
  if (held & Qt::LeftButton)
    QApplication::setOverrideCursor(Qt::ArrowCursor);
  ZoneMapDrag.Press(pointer, (held & Qt::LeftButton) != 0);
}

void TForm1::Image7MouseMove(QPoint pointer) {
  if (!ZoneMapDrag.Dragging) {
    while (QApplication::overrideCursor())
      QApplication::restoreOverrideCursor();
    return;
  }
  if (QApplication::overrideCursor())
    QApplication::changeOverrideCursor(Qt::ClosedHandCursor);
  ZoneMapDrag.Position = Location().Image7->pos();
  ZoneMapDrag.Move(pointer, Location().Panel35->size());
  Location().Image7->move(ZoneMapDrag.Position);
  RecordZoneMapOffset();
}

void TForm1::Image7MouseUp(QPoint pointer) {
  while (QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
  ZoneMapDrag.Position = Location().Image7->pos();
  ZoneMapDrag.Release(pointer, Location().Panel35->size());
  Location().Image7->move(ZoneMapDrag.Position);
  RecordZoneMapOffset();
}

void TForm1::BitBtn45Click() {
  const bool large = Location().ToolButton46->isChecked()
                         ? Location().Image7->width() == kSmallMapWidth
                         : Globe42->width() == kSmallPanelWidth;
  if (Location().ToolButton46->isChecked()) {
    if (large) {
      if (Location().Image7->x() < -340)
        Location().Image7->move(-340, Location().Image7->y());
      Location().Panel35->resize(kLargePanelWidth, Location().Panel35->height());
      Location().Image7->resize(kLargeMapWidth, Location().Image7->height());
    } else {
      Location().Panel35->resize(kSmallPanelWidth, Location().Panel35->height());
      Location().Image7->resize(kSmallMapWidth, Location().Image7->height());
    }
    ZoneMapDrag.Offset.setX(Location().Image7->x());
    RecordZoneMapOffset();
  } else if (large) {
    Globe42->setGeometry(Globe42->x(), 0, 569, 408);
    Location().StaticText1->move(Location().StaticText1->x(), 0);
    Location().BitBtn41->move(569 - 52, Location().BitBtn41->y());
    Location().BitBtn40->move(569 - 26, Location().BitBtn40->y());
  } else {
    Globe42->setGeometry(Globe42->x(), 128, kSmallPanelWidth, 279);
    Location().BitBtn41->move(332, Location().BitBtn41->y());
    Location().BitBtn40->move(358, Location().BitBtn40->y());
    Location().StaticText1->setGeometry(1, 128, Location().StaticText1->width(),
                                        Location().StaticText1->height());
    Location().StaticText1->clear();
  }
  SetGlyph(Location().BitBtn45, large ? Location().BitBtn41 : Location().BitBtn40);
  Location().BitBtn54->setVisible(!large);
  Location().BitBtn55->setVisible(!large);
  StackZoneMapView();
}

void TForm1::SpeedButton17Click() {
  Location().Panel35->resize(kSmallPanelWidth, Location().Panel35->height());
  Location().Image7->resize(kSmallMapWidth, Location().Image7->height());
  StackZoneMapView();
}

void TForm1::SpeedButton18Click() {
  Location().Panel35->resize(kLargePanelWidth, Location().Panel35->height());
  Location().Image7->resize(kLargeMapWidth, Location().Image7->height());
  StackZoneMapView();
}

void TForm1::LocationTabSheetMouseMove() {
  while (QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
  Location().StaticText1->clear();
}

void TForm1::DisplayLabel() {
  for (int k = 1; k <= 8; ++k) {
    const TFavouriteEntry &entry = FavouriteTable.Entry(k);
    const TCityLabel label = CalculateLabelXY(entry.City, entry.Latitude, entry.Longitude);
    QLabel *city = CityLabelControls[k - 1];
    if (!city)
      continue;
    // The positions are the page's; the labels lie on the map's panel.
    city->setGeometry(label.Left, label.Top - Sundial().Panel32->y(), label.Width, city->height());
    city->setText(label.Caption);
  }
}

void TForm1::ShowHomePlace(QToolButton *button, QPoint titleShown, QPoint titleHidden) {
  Location().ContinentCombo->setCurrentIndex(HomeLocation.Continent);
  Location().ContinentComboChange();
  Location().CityCombo->setCurrentIndex(
      HomeLocation.LocationCode < Location().CityCombo->count() ? HomeLocation.LocationCode : -1);
  Location().CityComboChange();
  if (!Sundial().PopupMenu3 || !button || !button->isVisible())
    return;
  const bool titleHiddenNow = CheckBox19 && CheckBox19->isChecked();
  const QPoint client = mapToGlobal(QPoint(0, 0));
  const QPoint frame = frameGeometry().topLeft();
  const int caption = client.y() - frame.y();
  const QPoint at = titleHiddenNow ? frame + titleHidden : frame + titleShown + QPoint(0, caption);
  Sundial().PopupMenu3->popup(at);
}

void TForm1::ToolButton38Click() {
  ShowHomePlace(Location().ToolButton38, QPoint(481, 306), QPoint(479, 304));
}

void TForm1::ToolButton52Click() {
  ShowHomePlace(ToolButton52, QPoint(293, 120), QPoint(291, 118));
}

void TForm1::ToolButton52MouseDown(Qt::MouseButton button) {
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

void TForm1::FillFixedDriveList() {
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

void TForm1::Label494MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    SetClientSize(width(), 172);
}
