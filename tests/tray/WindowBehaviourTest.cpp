// The main window's own behaviour on a created window: dragging by the
// background, the window menu on the tabs, the first show and paint, the right
// button's switches and the compare-locations window's "Ok".
#include "CreatedWindow.h"

#include "calendar/MiniViewPage.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "worldtime/CompareLocations.h"

#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace CalendarControls;

namespace {

// Fixture over CreatedWindow that adds a way to find a bare patch of a page, so a press there
// reaches the page itself rather than one of its controls.
class WindowBehaviour : public CreatedWindow {
protected:
  // A point of a page where no control stands.
  static QPoint EmptySpot(QWidget *page) {
    // Scans rows from the bottom up and columns from right to left, starting two pixels inside the
    // far edges and stepping three pixels, and returns the first point where childAt finds no
    // child widget.
    for (int y = page->height() - 2; y > 0; y -= 3)
      for (int x = page->width() - 2; x > 0; x -= 3)
        if (!page->childAt(x, y))
          return {x, y};
    // Returned when every probed point is covered; callers assert against it before pressing.
    return {-1, -1};
  }
};

TEST_F(WindowBehaviour, DraggingAnEmptySpotOfAPageMovesTheWindow) {
  // With centring off, the window stays where move puts it, so the final position measures the
  // drag alone.
  Form->Settings().SetAutoCentre(false);
  Form->PageControl1->setCurrentIndex(TForm1::ConversionPage);
  Settle();
  Form->move(100, 100);
  QWidget *page = Form->Page(Form->PageControl1->currentIndex());
  const QPoint at = EmptySpot(page);
  ASSERT_NE(at, QPoint(-1, -1));
  Press(page, at, Qt::LeftButton);
  // The move changes no button but keeps the left one held, which makes it a drag rather than a
  // hover.
  Mouse(QEvent::MouseMove, page, at + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
  Release(page, at + QPoint(30, 20), Qt::LeftButton);
  // A drag of (30, 20) that starts from (100, 100) carries the window to (130, 120).
  EXPECT_EQ(Form->pos(), QPoint(130, 120));
}

// A press, a move of two by one pixels and a release on Button8 must still give exactly one
// clicked signal, and the window must stay put.
TEST_F(WindowBehaviour, AClickOnAControlStillReachesTheControl) {
  Form->Settings().SetAutoCentre(false);
  Form->PageControl1->setCurrentIndex(TForm1::HelpPage);
  Settle();
  Form->move(100, 100);
  int clicked = 0;
  QObject::connect(PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button8"),
                   &QPushButton::clicked, [&clicked] { ++clicked; });
  const QPoint at = PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button8")->rect().center();
  Press(PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button8"), at, Qt::LeftButton);
  Mouse(QEvent::MouseMove, PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button8"),
        at + QPoint(2, 1), Qt::NoButton, Qt::LeftButton);
  Release(PageControl<QPushButton>(*Form, TForm1::HelpPage, "Button8"), at + QPoint(2, 1),
          Qt::LeftButton);
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(Form->pos(), QPoint(100, 100));
}

// A right press on the centre of the first tab is expected to open SystemMenu with both the
// window's own entries and the main menu's.
TEST_F(WindowBehaviour, TheRightButtonOnTheTabsOpensTheWindowMenuWithTheMainMenu) {
  Press(Tabs(), Tabs()->tabRect(0).center(), Qt::RightButton);
  ASSERT_TRUE(Form->SystemMenu->isVisible());
  QStringList captions;
  for (QAction *item : Form->SystemMenu->actions())
    captions << item->text();
  EXPECT_TRUE(captions.contains("Minimize"));
  EXPECT_TRUE(captions.contains("Close"));
  EXPECT_TRUE(captions.contains("Veltrano"));
  EXPECT_TRUE(captions.contains("Tools"));
  Form->SystemMenu->hide();
  // The right press does not select the pressed tab; CalendarPage stays current.
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::CalendarPage);
}

// Hiding and showing again raises ShowCount by exactly one, and with QZOriginalPage current the
// window narrows to 260.
TEST_F(WindowBehaviour, FormShowCountsAndNarrowsTheMiniView) {
  const int shown = Form->ShowCount;
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  Form->hide();
  Form->show();
  Settle();
  EXPECT_EQ(Form->ShowCount, shown + 1);
  EXPECT_EQ(Form->width(), 260);
}

// One first-paint case: the page current at the paint, the client width set before it and whether
// the About page is expected to take over.
struct PaintCase {
  int Page;
  int Width;
  bool ShowsAbout;
};

class FirstPaint : public WindowBehaviour, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(FirstPaint, ShowsTheAboutPageOnlyAtAnUnexpectedWidth) {
  const PaintCase c = GetParam();
  Form->PageControl1->setCurrentIndex(c.Page);
  Settle();
  Form->SetClientSize(c.Width, 454);
  // Setting ShowCount to 1 makes the next FormPaint count as the paint that follows the first
  // show.
  Form->ShowCount = 1;
  Form->FormPaint();
  EXPECT_EQ(Form->PageControl1->currentIndex(), c.ShowsAbout ? TForm1::AboutPage : c.Page);
  // A second paint must change nothing in either kind of case.
  Form->FormPaint(); // once only
  if (c.ShowsAbout) {
    // Waits 2300 ms for the About page to give way to the page that was current; by then ShowCount
    // has moved to 2.
    Settle(2300);
    EXPECT_EQ(Form->PageControl1->currentIndex(), c.Page);
    EXPECT_EQ(Form->ShowCount, 2);
  } else {
    EXPECT_EQ(Form->ShowCount, 1);
  }
}

// On the Calendar page the widths 576 and 452 are accepted and 600 shows About; the other pages,
// at their own width or at 600, never show it.
INSTANTIATE_TEST_SUITE_P(Widths, FirstPaint,
                         ::testing::Values(PaintCase{TForm1::CalendarPage, 576, false},
                                           PaintCase{TForm1::CalendarPage, 452, false},
                                           PaintCase{TForm1::CalendarPage, 600, true},
                                           // The Astronomy page's own width.
                                           PaintCase{TForm1::AstronomyPage, 536, false},
                                           PaintCase{TForm1::SunDialPage, 600, false},
                                           PaintCase{TForm1::QZOriginalPage, 600, false}));

TEST_F(WindowBehaviour, RightClickOnTheMonthPictureCentresTheWindow) {
  // A 1280 by 1024 screen whose free area is 30 pixels shorter. TaskbarOffset is zeroed so nothing
  // lowers the window.
  Screen = {{0, 0, 1280, 1024}, {0, 0, 1280, 994}};
  Form->TaskbarOffset = 0;
  Form->move(5, 5);
  Press(StarSignImage(*Form), {4, 4}, Qt::RightButton);
  // Centring uses the full screen height, not the free area: (1280 - 576) / 2 = 352 and (1024 -
  // 480) / 2 = 272.
  EXPECT_EQ(Form->pos(), QPoint((1280 - 576) / 2, (1024 - 480) / 2));
  Form->move(5, 5);
  Press(StarSignImage(*Form), {4, 4}, Qt::LeftButton);
  Release(StarSignImage(*Form), {4, 4}, Qt::LeftButton);
  EXPECT_EQ(Form->pos(), QPoint(5, 5));
}

TEST_F(WindowBehaviour, TheMiniViewTitleCentresOnTheRightAndTogglesTheToolbarOnTheLeft) {
  Form->Settings().SetAutoCentre(false);
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  Settle();
  ASSERT_EQ(Form->height(), 288);
  Form->move(5, 5);
  Direct(QEvent::MouseButtonPress, PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label447"),
         {4, 4}, Qt::RightButton, Qt::RightButton);
  // Centring uses the default 1024 by 768 screen and the mini view's 236 by 288 size, giving (394,
  // 240).
  EXPECT_EQ(Form->pos(), QPoint((1024 - 236) / 2, (768 - 288) / 2));

  // The date picker's top within the tab sheet, kept to measure how far it moves when the toolbar
  // goes.
  const int pickerTop = PageControl<QDateEdit>(*Form, TForm1::QZOriginalPage, "DateTimePicker3")
                            ->mapTo(Form->QZOriginalTabSheet, QPoint())
                            .y();
  // A left press on the title hides the toolbar panel. The window shrinks by 30, from 288 to 258,
  // and the picker moves up by the same 30.
  Direct(QEvent::MouseButtonPress, PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label447"),
         {4, 4}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(Form->Panel11->isHidden());
  EXPECT_EQ(Form->height(), 258);
  EXPECT_EQ(PageControl<QDateEdit>(*Form, TForm1::QZOriginalPage, "DateTimePicker3")
                ->mapTo(Form->QZOriginalTabSheet, QPoint())
                .y(),
            pickerTop - 30);
  // The page keeps the toolbar's state when it is shown again.
  Form->ShowPageHandler(TForm1::QZOriginalPage);
  EXPECT_EQ(Form->height(), 258);

  // A second left press brings the toolbar back and restores both the height and the picker's
  // place.
  Direct(QEvent::MouseButtonPress, PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label447"),
         {4, 4}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(Form->Panel11->isHidden());
  EXPECT_EQ(Form->height(), 288);
  EXPECT_EQ(PageControl<QDateEdit>(*Form, TForm1::QZOriginalPage, "DateTimePicker3")
                ->mapTo(Form->QZOriginalTabSheet, QPoint())
                .y(),
            pickerTop);
}

TEST_F(WindowBehaviour, TheCalendarButtonsSwitchTheCaptionClock) {
  Form->setWindowTitle("12:00:00");
  // A right press on ToolButton56 turns the caption clock on. One on ToolButton55 turns it off and
  // replaces the clock-like title with the program's own.
  Direct(QEvent::MouseButtonPress, ToolButton56(*Form), {3, 3}, Qt::RightButton, Qt::RightButton);
  EXPECT_TRUE(Form->CaptionClock);
  Direct(QEvent::MouseButtonPress, ToolButton55(*Form), {3, 3}, Qt::RightButton, Qt::RightButton);
  EXPECT_FALSE(Form->CaptionClock);
  EXPECT_EQ(Form->windowTitle(), "Veltrano 2008");
}

struct ReformCase {
  bool Changeover1752;
  int Month, Year;
};

class ReformMonth : public WindowBehaviour, public ::testing::WithParamInterface<ReformCase> {};

TEST_P(ReformMonth, RightClickOnTheHelpButtonShowsTheReformMonth) {
  const ReformCase c = GetParam();
  Form->Changeover1752 = c.Changeover1752;
  // January of year 1000 matches neither reform month, so both fields must change.
  Form->MiniViewMonth = 1;
  Form->MiniViewYear = 1000;
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  Settle();
  // A right press on the help button jumps the mini view to the month of the calendar change:
  // September 1752 with the flag set, October 1582 without it.
  Direct(QEvent::MouseButtonPress, Form->ToolButton12, {3, 3}, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(Form->MiniViewMonth, c.Month);
  EXPECT_EQ(Form->MiniViewYear, c.Year);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::QZOriginalPage); // no click
}

INSTANTIATE_TEST_SUITE_P(Reforms, ReformMonth,
                         ::testing::Values(ReformCase{true, 9, 1752}, ReformCase{false, 10, 1582}));

// One case for the compare window's Ok: the AutoCentre setting, the screen width and whether the
// main window is expected to be centred.
struct CompareCase {
  bool AutoCentre;
  int ScreenWidth;
  bool Centres;
};

class CompareOk : public WindowBehaviour, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(CompareOk, HidesTheWindowAndCentresOnlyWhenAsked) {
  const CompareCase c = GetParam();
  Screen = {{0, 0, c.ScreenWidth, 768}, {0, 0, c.ScreenWidth, 768}};
  Form->Settings().SetAutoCentre(c.AutoCentre);
  Form->TaskbarOffset = 0;
  Form->move(3, 4);
  ASSERT_NE(Form->Form4, nullptr);
  Form->Form4->show();
  Form->Form4->Button1->click();
  EXPECT_FALSE(Form->Form4->isVisible());
  // Centred means ((width - 576) / 2, (768 - 480) / 2), which is (224, 144) on a 1024-wide screen.
  // A 1000-wide screen keeps (3, 4) even with AutoCentre set.
  EXPECT_EQ(Form->pos(),
            c.Centres ? QPoint((c.ScreenWidth - 576) / 2, (768 - 480) / 2) : QPoint(3, 4));
}

INSTANTIATE_TEST_SUITE_P(Options, CompareOk,
                         ::testing::Values(CompareCase{true, 1024, true},
                                           CompareCase{false, 1024, false},
                                           CompareCase{true, 1000, false}));

} // namespace
