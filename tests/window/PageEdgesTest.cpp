// Pages whose content is narrower than the window's fixed client width: what
// shows at the page's right edge beside their picture and globe is the content,
// not a bare strip of the pane.
#include "app/AboutPage.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"

#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "platform/Screen.h"

#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QToolButton>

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

// The full screen Sundial shows the date twice at the top of the page: the line
// under the globe moved up, and the title strip's clock. On every screen from
// 1024 pixels wide each stands in a place of its own, wide enough for the
// longest date in either clock.
TEST_F(PageEdges, TheFullScreenDateLinesStandApart) {
  struct TRealScreen {
    ~TRealScreen() { SetScreenMetrics(nullptr); }
  } restore;
  // The longest weekday and month, and the afternoon of the am/pm clock.
  Clock.Set(QDateTime(QDate(2026, 9, 30), QTime(12, 57, 15)));
  Form->PageControl1->setCurrentIndex(TForm1::SunDialPage);
  Settle();
  auto *fullScreen = PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44");
  auto *date = PageControl<QLabel>(*Form, TForm1::SunDialPage, "Datetime77");
  auto *title = PageControl<QLabel>(*Form, TForm1::SunDialPage, "Label488");
  ASSERT_TRUE(fullScreen && date && title);
  // Where a line's caption is drawn: centred on its label, and no wider than the
  // label lets it be.
  const auto drawn = [this](const QLabel *label, int extra) {
    const int width = label->fontMetrics().horizontalAdvance(label->text()) + extra;
    const QRect box(label->mapTo(Form.get(), QPoint(0, 0)), label->size());
    return QRect(box.center().x() - width / 2, box.top(), width, box.height());
  };
  for (int width : {1024, 1152, 1280, 1366, 1600, 1920}) {
    TScreenMetrics metrics{QRect(0, 0, width, 768), QRect(0, 0, width, 768), {}};
    SetScreenMetrics(&metrics);
    for (bool hours24 : {true, false}) {
      Form->Settings().SetUse24HourClock(hours24);
      fullScreen->setChecked(true);
      Form->Sundial().ToolButton44Click();
      Form->ForceRefresh = true;
      Form->Timer1Timer();
      Settle();
      const std::string where = std::to_string(width) + (hours24 ? " px, 24 hours" : " px, am/pm") +
                                ": \"" + date->text().toStdString() + "\" and \"" +
                                title->text().toStdString() + "\"";
      // The whole window, its frame included, is as wide as the screen.
      ASSERT_EQ(Form->frameGeometry().width(), width) << where;
      // The month's name in the user's language, as the program writes the date.
      const QString september = QLocale().monthName(9);
      ASSERT_TRUE(date->text().contains(september, Qt::CaseInsensitive)) << where;
      ASSERT_TRUE(title->text().contains(september, Qt::CaseInsensitive)) << where;
      // The extruded line's shadow reaches two pixels beyond its letters.
      const QRect dateText = drawn(date, 2), titleText = drawn(title, 0);
      const QRect dateBox(date->mapTo(Form.get(), QPoint(0, 0)), date->size());
      const QRect titleBox(title->mapTo(Form.get(), QPoint(0, 0)), title->size());
      EXPECT_FALSE(dateBox.intersects(titleBox)) << where;
      EXPECT_FALSE(dateText.intersects(titleText)) << where;
      EXPECT_TRUE(dateBox.contains(dateText)) << where << ": the date line is cut";
      EXPECT_TRUE(titleBox.contains(titleText)) << where << ": the title's clock is cut";
      EXPECT_TRUE(QRect(0, 0, width, Form->height()).contains(titleBox)) << where;
    }
  }
  fullScreen->setChecked(false);
  Form->Sundial().ToolButton44Click();
}

} // namespace
