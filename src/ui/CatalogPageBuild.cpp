// The Nature Pack page's controls: the pack's title line, its sample picture and
// the picture of the page.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "ui/CatalogPage.h"
#include "ui/components/fxLabel.h"

#include <QColor>
#include <QPixmap>

using namespace PageBuild;

namespace {

QImage ShownIn(const QLabel *image) {
  return image ? image->pixmap().toImage() : QImage();
}

} // namespace

TCatalogPage::TCatalogPage(TForm1 &form) : Form(form) {}

void TCatalogPage::BuildCatalogPage() {
  QWidget *page = Form.CatalogTabSheet;

  TfxLabel *title = InfoLabel(page, "fxLabel14", QString(), 6, 4, 516, 20);
  // The title stands on the page itself, not on a picture: navy with a grey
  // shadow reads there, where the picture labels' white would not.
  title->SetFontColor(QColor(0, 0, 128));
  title->Effect3D().SetShadowedColor(QColor(128, 128, 128));
  fxLabel14 = title;
  CatalogImg = Image(page, "CatalogImg", 6, 28, 256, 192);
  PlusImage = Image(page, "PlusImage", 268, 28, 256, 192);
}

void TCatalogPage::SetPackCaption(const QString &caption) {
  fxLabel14->setText(caption);
}

QString TCatalogPage::PackCaption() const {
  return fxLabel14->text();
}

void TCatalogPage::ShowPackSample(const QImage &picture) {
  CatalogImg->setPixmap(QPixmap::fromImage(picture));
}

void TCatalogPage::ShowPackSampleLater(const QString &relativeName) {
  Form.ShowPictureLater(CatalogImg, relativeName);
}

void TCatalogPage::ShowPictureLater(const QString &relativeName) {
  Form.ShowPictureLater(PlusImage, relativeName);
}

QImage TCatalogPage::ShownPackSample() const {
  return ShownIn(CatalogImg);
}

QImage TCatalogPage::ShownPicture() const {
  return ShownIn(PlusImage);
}
