// Pages whose content is narrower than the window's fixed client width: what
// shows at the page's right edge beside their picture and globe is the content,
// not a bare strip of the pane.
#include "app/AboutPage.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"

#include "globe/Globe4.h"
#include "globe/SundialPage.h"

#include <QImage>
#include <QLabel>
#include <QTabWidget>

namespace {

class PageEdges : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1);
    Form->show();
    Settle();
  }
};

TEST_F(PageEdges, ThePictureAndTheGlobeReachTheRightEdge) {
  const struct {
    const char *Name;
    int Page;
    QWidget *(*Content)(TForm1 &); // its rows are checked at the page's right edge
  } pages[] = {
      {"About", TForm1::AboutPage,
       [](TForm1 &f) -> QWidget * {
         return PageControl<QLabel>(f, TForm1::AboutPage, "AboutImg");
       }},
      {"Sundial", TForm1::SunDialPage,
       [](TForm1 &f) -> QWidget * {
         return PageControl<TGlobe4>(f, TForm1::SunDialPage, "Globe41");
       }},
  };
  for (const auto &p : pages) {
    Form->PageControl1->setCurrentIndex(p.Page);
    Settle(50);
    QWidget *page = Form->PageControl1->currentWidget();
    const QWidget *content = p.Content(*Form);
    ASSERT_NE(content, nullptr) << p.Name;
    const QImage shot = Form->grab().toImage();
    const QRect band(content->mapTo(page, QPoint(0, 0)), content->size());
    // Two pixels in, clear of the page's own one-pixel edge.
    const int x = page->width() - 3;
    int light = 0;
    for (int y = band.top(); y <= band.bottom(); y += 4) {
      const QPoint at = page->mapTo(Form.get(), QPoint(x, y));
      if (shot.pixelColor(at * shot.devicePixelRatio()).lightness() > 200)
        ++light;
    }
    EXPECT_EQ(light, 0) << p.Name << ": a light strip at the right edge, page " << page->width()
                        << " wide, content " << content->width() << " wide at "
                        << content->mapTo(page, QPoint(0, 0)).x();
  }
}

} // namespace
