/*
 * Supplies the real screen seam and the magnifier window. While shown, a 25 ms timer reads the
 * pointer. Over the window, it shows the settings panel. Elsewhere, it hides the panel, asks
 * ZoomSourceRect for the screen area that fills the picture at the slider's factor, grabs it
 * through the seam and stretches it into FPicture. It can add a crosshair before showing the
 * result. Under Wayland the grabs are cut from one cached portal still. FormResize drops FPicture
 * so that the next tick builds it at the new size.
 */
#include "ui/uZoom.h"

#include "app/GuardedSlot.h"
#include "ui/ZoomStep.h"

#include "platform/WindowCapture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSlider>
#include <QTimer>

namespace {
// Under Wayland the screen is not there to read: the desktop's screenshot portal
// gives one picture of it, asked for the first time the zoom needs it, and the
// zoom magnifies that picture.
struct TPortalStill {
  QImage Picture;
  // Pending while a portal request is out; Failed once the request could not be made or brought
  // back nothing, after which no new request is made and every grab stays null.
  bool Pending = false, Failed = false;
} PortalStill;

QImage FromPortalStill(const QRect &area, const QSize &screen) {
  if (PortalStill.Picture.isNull()) {
    if (!PortalStill.Pending && !PortalStill.Failed) {
      // The callback runs later, so the ticks before it arrives get a null image and show the
      // waiting text.
      PortalStill.Pending = RequestScreenFromPortal(qApp, [](const QImage &picture) {
        PortalStill.Pending = false;
        PortalStill.Picture = picture;
        PortalStill.Failed = picture.isNull();
      });
      // A request that could not even be started counts as failed at once.
      PortalStill.Failed = !PortalStill.Pending;
    }
    return QImage();
  }
  // The portal's picture is in device pixels.
  const double scale =
      screen.width() > 0 ? double(PortalStill.Picture.width()) / screen.width() : 1;
  return PortalStill.Picture.copy(QRect(qRound(area.x() * scale), qRound(area.y() * scale),
                                        qRound(area.width() * scale),
                                        qRound(area.height() * scale)));
}
} // namespace

TScreenSeam RealScreen() {
  TScreenSeam seam;
  seam.CursorPos = [] { return QCursor::pos(); };
  seam.Grab = [](const QRect &area) {
    QScreen *screen = QGuiApplication::primaryScreen();
    const QString platform = QGuiApplication::platformName();
    // These platforms have no screen to read; the null image makes the tick show the not-available
    // text.
    if (!screen || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
      return QImage();
    if (platform.startsWith(QLatin1String("wayland")))
      return FromPortalStill(area, screen->geometry().size());
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
  };
  seam.ScreenSize = [] {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Used only when no primary screen exists.
    return screen ? screen->geometry().size() : QSize(1024, 768);
  };
  return seam;
}

TForm11::TForm11(QWidget *parent, TScreenSeam screen)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      FScreen(std::move(screen)) {
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(QStringLiteral("Zoom"));
  setMinimumSize(158, 177);
  setMaximumSize(350, 350);
  resize(158, 177);

  Image11 = new QLabel(this);
  Image11->setObjectName(QStringLiteral("Image11"));
  Image11->setGeometry(rect());
  Image11->setAlignment(Qt::AlignCenter);
  Image11->setWordWrap(true);
  Image11->hide();

  Timer11 = new QTimer(this);
  // 25 ms gives the 40 grabs a second; the timer runs only between show and hide.
  Timer11->setInterval(25);

  Panel11 = new QFrame(this);
  Panel11->setObjectName(QStringLiteral("Panel11"));
  Panel11->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel11->setLineWidth(1);
  Panel11->resize(150, 150);
  GroupBox11 = new QGroupBox(QStringLiteral(" Zoom factor "), Panel11);
  GroupBox11->setObjectName(QStringLiteral("GroupBox11"));
  GroupBox11->setGeometry(6, 6, 138, 96);
  Slider = new QSlider(Qt::Horizontal, GroupBox11);
  Slider->setObjectName(QStringLiteral("Slider"));
  // The four positions match the labels 2 x to 8 x; the raw value 1..4 is what ZoomSourceRect and
  // ZoomCrosshair receive.
  Slider->setRange(1, 4);
  Slider->setValue(1);
  Slider->setPageStep(1);
  Slider->setTickPosition(QSlider::TicksBelow);
  Slider->setTickInterval(1);
  Slider->setGeometry(8, 24, 122, 30);
  QLabel **labels[] = {&LabelA1, &LabelA2, &LabelA3, &LabelA4};
  const char *captions[] = {"2 x", "4 x", "6 x", "8 x"};
  for (int i = 0; i < 4; ++i) {
    *labels[i] = new QLabel(QString::fromLatin1(captions[i]), GroupBox11);
    (*labels[i])->setObjectName(QStringLiteral("LabelA%1").arg(i + 1));
    (*labels[i])->setGeometry(6 + i * 36, 58, 30, 16);
    (*labels[i])->setAlignment(Qt::AlignCenter);
  }
  cbSrediste = new QCheckBox(QStringLiteral("Show crosshair"), Panel11);
  cbSrediste->setObjectName(QStringLiteral("cbSrediste"));
  cbSrediste->setGeometry(12, 112, 130, 22);

  ConnectGuarded(Timer11, &QTimer::timeout, this, [this] { Timer11Timer(); });
  // Centres the window on the available area of its screen.
  if (const QScreen *s = this->screen())
    move(s->availableGeometry().center() - rect().center());
  // Places the panel and picture area before the first show, since no resize event has come yet.
  FormResize();
}

TForm11::~TForm11() {
  // Stops the ticks before the child widgets go.
  Timer11->stop();
}

// The screen is read only while someone can see the enlargement: a closed
// window that went on grabbing would cost a share of a core for nothing.
void TForm11::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  Timer11->start();
}

void TForm11::hideEvent(QHideEvent *event) {
  Timer11->stop();
  QWidget::hideEvent(event);
}

void TForm11::resizeEvent(QResizeEvent *event) {
  GuardedHandlerCall([&] {
    QWidget::resizeEvent(event);
    FormResize();
  });
}

void TForm11::FormResize() {
  // Keeps the 150 x 150 panel centred, whatever the window's size.
  Panel11->move(width() / 2 - Panel11->width() / 2, height() / 2 - Panel11->height() / 2);
  Image11->setGeometry(rect());
  // The picture is rebuilt at the new size by the next step.
  FPicture = QImage();
  Image11->clear();
}

void TForm11::Timer11Timer() {
  const QPoint pointer = FScreen.CursorPos();
  // The frame counts too, so the settings stay up while the pointer is on the title bar.
  if (frameGeometry().contains(pointer)) {
    if (Panel11->isHidden())
      Panel11->show();
    if (!Image11->isHidden())
      Image11->hide();
    return;
  }
  if (!Panel11->isHidden())
    Panel11->hide();
  if (Image11->isHidden())
    Image11->show();
  const QSize picture = Image11->size();
  const int p = Slider->value();
  const QRect source = ZoomSourceRect(pointer, picture, p, FScreen.ScreenSize());
  const QImage screen = FScreen.Grab(source);
  // The text replaces any pixmap still showing, and the picture is dropped so that a later grab
  // reallocates it.
  if (screen.isNull()) {
    FPicture = QImage();
    Image11->setText(PortalStill.Pending
                         ? QStringLiteral("Waiting for the desktop's picture of the screen ...")
                         : QStringLiteral("Screen magnifying is not available on this system."));
    return;
  }
  // Reallocated only when the picture area changed size; otherwise the previous frame is painted
  // over, since the grab is stretched over the whole area.
  if (FPicture.size() != picture) {
    FPicture = QImage(picture, QImage::Format_RGB32);
    FPicture.fill(Qt::black);
  }
  QPainter painter(&FPicture);
  painter.drawImage(QRect(QPoint(0, 0), picture), screen);
  if (cbSrediste->isChecked()) {
    const TCrosshair cross = ZoomCrosshair(pointer, source, picture, p);
    painter.setPen(Qt::black);
    painter.drawLine(cross.Horizontal);
    painter.drawLine(cross.Vertical);
  }
  painter.end();
  Image11->setPixmap(QPixmap::fromImage(FPicture));
}
