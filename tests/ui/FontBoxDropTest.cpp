// The font boxes of the Reports and Options pages dropped down in the real main
// window: the list shows beside the box, with the box's font chosen and drawn as
// the highlighted row.
#include "support/OptionsPageControls.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "ui/components/fxComboBox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>

#include <cstdlib>

using namespace OptionsControls;

namespace {

class FontBoxDrop : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    if (HasFatalFailure())
      return;
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1);
    Form->move(0, 0);
    Form->show();
  }

  // Drops the box down on its page and checks the list.
  void CheckDropped(int page, TfxFontNameComboBox *box, const QString &name, const char *shot) {
    Form->PageControl1->setCurrentIndex(page);
    Form->activateWindow();
    Settle(50);
    box->SetFontName(name);
    box->DropDown();
    fxComboBox::TPopupWindow *popup = box->Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    // Beside the box: its top at the box's bottom, or its bottom at the box's top,
    // and reaching over the box's width.
    const QRect at(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect list = popup->frameGeometry();
    EXPECT_TRUE(list.top() == at.bottom() + 1 || list.bottom() == at.top() - 1)
        << "box " << at.top() << ".." << at.bottom() << ", list " << list.top() << ".."
        << list.bottom();
    EXPECT_LT(list.left(), at.right());
    EXPECT_GT(list.right(), at.left());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(list));
    // The box's font is the highlighted row, drawn in the highlight colour in the
    // list's picture, and no other row is.
    const int chosen = popup->Highlighted();
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(popup->Row(chosen).Text, name);
    const QImage picture = popup->grab().toImage();
    const QColor highlight = popup->palette().color(QPalette::Highlight);
    const auto highlighted = [&](int row) {
      const QRect area =
          popup->RowRect(row).translated(popup->ListRect().topLeft()) & picture.rect();
      int count = 0;
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
          const QColor c = picture.pixelColor(x, y);
          count += std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
                       std::abs(c.blue() - highlight.blue()) <
                   30;
        }
      return area.isEmpty() ? 0.0 : double(count) / (area.width() * area.height());
    };
    ASSERT_TRUE(popup->RowRect(chosen).isValid()) << "the chosen row is not shown";
    EXPECT_GT(highlighted(chosen), 0.5);
    for (int row = popup->TopRow(); row < popup->RowCount(); ++row)
      if (row != chosen && popup->RowRect(row).isValid()) {
        EXPECT_LT(highlighted(row), 0.05) << popup->Row(row).Text.toStdString();
      }
    if (const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR"); !folder.isEmpty())
      picture.save(folder + QLatin1Char('/') + QLatin1String(shot));
    box->CloseUp();
    Settle(20);
    EXPECT_FALSE(popup->isVisible());
  }
};

} // namespace

TEST_F(FontBoxDrop, ReportsAndOptionsFontBoxesDropTheirListsAtTheBox) {
  CheckDropped(TForm1::ReportsPage,
               PageControl<TfxFontNameComboBox>(*Form, TForm1::ReportsPage, "fxFontBox2"),
               QStringLiteral("DejaVu Sans"), "reports-fontbox-dropped.png");
  CheckDropped(TForm1::PreferencesPage, fxFontBox(*Form), fxFontBox(*Form)->FontName(),
               "options-fontbox-dropped.png");
}
