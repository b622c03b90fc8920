// The program's smaller windows open in front of the main window and near it,
// wholly on the screen.
#include "support/WindowFixture.h"

#include "platform/HelpViewer.h"
#include "platform/Screen.h"
#include "ui/HelpWindow.h"
#include "worldtime/AtomicForm.h"
#include "worldtime/DeskClock.h"

#include <QApplication>
#include <QRadioButton>
#include <QToolButton>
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

// A tray that reserves no room of the screen (a panel of its own at an edge, as
// many window managers keep it) still shows its icons there: the compact desk
// clock, in every corner and centre, keeps clear of it and stays on the screen.
TEST_F(WindowPlaces, TheCompactDeskClockCoversNoTray) {
  const QRect screen(0, 0, 1024, 768);
  const struct {
    const char *Name;
    QRect Tray;
  } trays[] = {
      {"top right", QRect(904, 0, 120, 24)},
      {"bottom right", QRect(924, 744, 100, 24)},
      {"top, whole width", QRect(0, 0, 1024, 30)},
      {"right edge, upright", QRect(1000, 200, 24, 140)},
  };
  struct TRealScreen {
    ~TRealScreen() { SetScreenMetrics(nullptr); }
  } restore;
  TScreenMetrics metrics{screen, screen, {}};
  SetScreenMetrics(&metrics);
  Form->Image3Click();
  ASSERT_NE(Form->Form6, nullptr);
  TForm6 &clock = *Form->Form6;
  for (const auto &tray : trays) {
    metrics.Tray = tray.Tray;
    for (int style : {0, 3, 5})
      for (int position = 0; position < 6; ++position) {
        clock.Image1Click();
        clock.StyleButtons[style]->click();
        clock.PositionButtons[position]->click();
        clock.Image2Click();
        Settle();
        clock.Timer1Timer(); // the bottom centre is placed again on each tick
        const QRect strip = clock.frameGeometry();
        const std::string where = std::string(tray.Name) + ", style " + std::to_string(style) +
                                  ", position " + std::to_string(position) + ": " +
                                  std::to_string(strip.x()) + "," + std::to_string(strip.y()) +
                                  " " + std::to_string(strip.width()) + "x" +
                                  std::to_string(strip.height());
        EXPECT_FALSE(strip.intersects(tray.Tray)) << where;
        // The corners keep their one pixel over the left and right edges.
        EXPECT_TRUE(screen.adjusted(-1, 0, 1, 0).contains(strip)) << where;
        // A tray's panel is no task bar to sit on: the small strips keep the
        // height of a desktop without one.
        if (style != 5)
          EXPECT_EQ(strip.height(), 28) << where;
      }
  }
  clock.Button5Click();
}
