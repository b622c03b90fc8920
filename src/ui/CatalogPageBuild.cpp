// The Nature Pack page's controls: the pack's title line, its sample picture and
// the picture of the page.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "ui/CatalogPage.h"
#include "ui/components/fxLabel.h"

using namespace PageBuild;

TCatalogPage::TCatalogPage(TForm1 &form) : Form(form) {}

void TCatalogPage::BuildCatalogPage() {
  QWidget *page = Form.CatalogTabSheet;

  fxLabel14 = InfoLabel(page, "fxLabel14", QString(), 6, 4, 516, 20);
  CatalogImg = Image(page, "CatalogImg", 6, 28, 256, 192);
  PlusImage = Image(page, "PlusImage", 268, 28, 256, 192);
}
