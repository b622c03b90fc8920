// The program's smaller windows open in front of the main window and near it,
// wholly on the screen.
#include "support/WindowFixture.h"

#include "platform/HelpViewer.h"
#include "ui/HelpWindow.h"
#include "worldtime/AtomicForm.h"

#include <QApplication>
#include <QScreen>

namespace {

class WindowPlaces : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1);
    Form->show();
    Settle();
  }

  // On the free area of the main window's screen, and centred near the main
  // window (within a quarter of the screen).
  void ExpectInFrontAndNear(const QWidget *window, const char *name) {
    ASSERT_NE(window, nullptr) << name;
    EXPECT_TRUE(window->isVisible()) << name;
    const QRect free = Form->screen()->availableGeometry();
    const QRect place = window->frameGeometry();
    EXPECT_TRUE(free.contains(place)) << name << " at " << place.x() << "," << place.y() << " "
                                      << place.width() << "x" << place.height();
    const QPoint offset = place.center() - Form->frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), free.width() / 4) << name;
    EXPECT_LE(std::abs(offset.y()), free.height() / 4) << name;
    EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
              Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        << name << " must share the main window's top-most band";
  }
};

} // namespace

TEST_F(WindowPlaces, TheManualOpensInFrontOfTheTopMostMainWindow) {
  SetHelpViewer(&ProgramHelpWindow()); // as the program's start does
  Form->move(40, 30);
  Form->BitBtn32Click(); // "Manual" puts the main window in the top-most band
  Settle();
  ExpectInFrontAndNear(ProgramHelpWindow().Window(), "help window");
  SetHelpViewer(nullptr);
}

TEST_F(WindowPlaces, TheAtomicClockOpensNearTheMainWindow) {
  // A main window near a corner: the clock window stays on the screen.
  const QRect free = Form->screen()->availableGeometry();
  Form->move(free.right() - Form->frameGeometry().width() / 2, free.top());
  Form->AtomicClock1Click();
  Settle();
  ExpectInFrontAndNear(Form->AtomicForm, "atomic clock");
}
