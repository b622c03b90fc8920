// The Help page's picture and web-site button: a right click on the picture says
// whether and how the machine is online; a right click on the button would dial
// the default connection, which this system does not need.
#include "app/GuardedSlot.h"
#include "app/HelpPage.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include "platform/Connection.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <functional>

using namespace PageBuild;

namespace {

// Reports every mouse press on a control with its button.
class TMouseDownFilter : public QObject {
public:
  TMouseDownFilter(QObject *parent, std::function<void(Qt::MouseButton)> handler)
      : QObject(parent), Handler(std::move(handler)) {}

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (event->type() == QEvent::MouseButtonPress)
        Handler(static_cast<QMouseEvent *>(event)->button());
      return false;
    });
  }

private:
  std::function<void(Qt::MouseButton)> Handler;
};

// The picture: a globe of meridians and parallels, drawn here.
QPixmap GlobePicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(2, 2, size - 4, size - 4);
  QRadialGradient sea(disc.center() - QPointF(size / 6.0, size / 6.0), size * 0.7);
  sea.setColorAt(0, QColor(120, 180, 255));
  sea.setColorAt(1, QColor(20, 60, 160));
  painter.setBrush(sea);
  painter.setPen(QPen(QColor(10, 40, 110), 1.5));
  painter.drawEllipse(disc);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(230, 240, 255, 200), 1.2));
  for (double w : {0.25, 0.55, 0.85})
    painter.drawEllipse(QRectF(disc.center().x() - disc.width() * w / 2, disc.top(),
                               disc.width() * w, disc.height()));
  painter.drawLine(QPointF(disc.center().x(), disc.top()),
                   QPointF(disc.center().x(), disc.bottom()));
  for (double f : {0.25, 0.5, 0.75}) {
    const double y = disc.top() + disc.height() * f;
    const double half = std::sqrt(0.25 - (f - 0.5) * (f - 0.5)) * disc.width();
    painter.drawLine(QPointF(disc.center().x() - half, y), QPointF(disc.center().x() + half, y));
  }
  return picture;
}

} // namespace

void THelpPage::BuildHelpPageInternet() {
  QWidget *page = Form.HelpTabSheet;
  Image4 = Image(page, "Image4", 230, 120, 64, 64);
  Image4->setScaledContents(false);
  Image4->setAlignment(Qt::AlignCenter);
  Image4->setPixmap(GlobePicture(64));
  Image4->setToolTip(QStringLiteral("Right-click: internet connection"));
  Image4->lower(); // under the news text while that is shown
  Image4->installEventFilter(
      new TMouseDownFilter(Image4, [this](Qt::MouseButton button) { Image4MouseDown(button); }));
  BitBtn8 = Place<QPushButton>(page, "BitBtn8", 422, 316, 100, 24);
  BitBtn8->setText(QStringLiteral("Web Site"));
  BitBtn8->lower();
  BitBtn8->installEventFilter(
      new TMouseDownFilter(BitBtn8, [this](Qt::MouseButton button) { BitBtn8MouseDown(button); }));
}

void THelpPage::Image4MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  QString kind;
  if (InternetConnectionType(kind))
    MessageDlg(kind + QStringLiteral(" connection detected!"), TMsgKind::Information,
               TMsgButtons::Ok);
  else
    MessageDlg(QStringLiteral("No Modem/Broadband connection detected!"), TMsgKind::Warning,
               TMsgButtons::Ok);
}

// Linux keeps its connections up by itself: there is nothing to dial.
void THelpPage::BitBtn8MouseDown(Qt::MouseButton) {}
