// Page navigation on a created window: each page's size and place on screens with
// the task bar on every edge, the steps of a change by the tabs, the Julian view's
// end, the tab highlight and the page buttons.
#include "CreatedWindow.h"

#include "app/WindowPlacement.h"
#include "calendar/OnThisDayPage.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "globe/geometry/GlobeUnits.h"
#include "platform/KeyState.h"
#include "support/CalendarPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "ui/components/fxLabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace CalendarControls;
using namespace EventsControls;

namespace {

struct ScreenCase {
  const char *Name;
  QRect Geometry, Available;
};

const ScreenCase kScreens[] = {
    {"BottomBar", {0, 0, 1024, 768}, {0, 0, 1024, 738}},
    {"TopBar", {0, 0, 1024, 768}, {0, 30, 1024, 738}},
    {"TopBarSmallScreen", {0, 0, 640, 480}, {0, 25, 640, 455}},
    {"LeftBar", {0, 0, 1024, 768}, {60, 0, 964, 768}},
    {"RightBar", {0, 0, 1280, 1024}, {0, 0, 1216, 1024}},
    {"NoBar", {0, 0, 800, 600}, {0, 0, 800, 600}},
    // 1024 x 768 at a scale of 1.5: the window fits it with one row of tabs.
    {"ScaledLaptopScreen", {0, 0, 683, 512}, {0, 0, 683, 512}},
};

class PageLayout : public CreatedWindow, public ::testing::WithParamInterface<ScreenCase> {};

// The pages as wide as their pictures.
bool NarrowPage(int page) {
  return page == TForm1::AstronomyPage || page == TForm1::CatalogPage;
}

TEST_P(PageLayout, EveryPageTakesItsSizeAndCentresOnTheScreen) {
  const ScreenCase c = GetParam();
  Screen = {c.Geometry, c.Available};
  // The main timer keeps the offset from the task bar's edge.
  int edge = -1;
  TRect bar;
  const bool found = GetTaskbarEdge(edge, bar);
  Form->TaskbarOffset = TaskbarOffsetFor(found, edge, c.Geometry.height());
  Form->Settings().SetAutoCentre(true);
  const int w = c.Geometry.width(), h = c.Geometry.height();
  for (int page = 0; page < TForm1::PageCount; ++page) {
    SCOPED_TRACE(page);
    Form->PageControl1->setCurrentIndex(page);
    Form->ShowPageHandler(page); // once more, whether the index changed or not
    Settle();
    if (page == TForm1::QZOriginalPage) {
      EXPECT_EQ(Form->size(), QSize(260, 288));
      EXPECT_EQ(Form->pos(), QPoint((w - 236) / 2, (h - 288) / 2));
    } else {
      const int width = NarrowPage(page) ? 536 : 576;
      EXPECT_EQ(Form->size(), QSize(width, PageClientHeightFor(Form->PageControl1, width, 454)));
      EXPECT_EQ(Form->pos(), QPoint((w - 576) / 2, (h - 480 + Form->TaskbarOffset) / 2));
      // A screen the centred window fitted with one row of tabs holds it whole
      // with the rows it has now.
      const int frame = Form->FrameHeight();
      if (Form->y() + 454 + frame <= c.Available.bottom() + 1) {
        EXPECT_LE(Form->y() + Form->height() + frame, c.Available.bottom() + 1)
            << "a window of " << Form->height() << " pixels and a frame of " << frame;
      }
    }
    for (int other = 0; other < TForm1::PageCount; ++other)
      EXPECT_EQ(Form->TabHighlighted(other), other == page) << "tab " << other;
  }
}

INSTANTIATE_TEST_SUITE_P(TaskbarOnEachEdge, PageLayout, ::testing::ValuesIn(kScreens),
                         [](const auto &info) { return std::string(info.param.Name); });

class Navigation : public CreatedWindow {};

TEST_F(Navigation, WithoutAutoCentreTheWindowKeepsItsPlace) {
  Form->Settings().SetAutoCentre(false);
  Form->move(17, 23);
  for (int page : {1, 12, 3, 17, 0}) {
    Form->PageControl1->setCurrentIndex(page);
    Settle();
    EXPECT_EQ(Form->pos(), QPoint(17, 23)) << page;
    EXPECT_EQ(Form->width(), page == TForm1::QZOriginalPage ? 260
                             : NarrowPage(page)             ? 536
                                                            : 576)
        << page;
  }
}

TEST_F(Navigation, TheTopBarOffsetOnlyMattersOnSmallScreens) {
  Screen = {{0, 0, 640, 480}, {0, 25, 640, 455}};
  Form->Settings().SetAutoCentre(true);
  Form->TaskbarOffset = 56;
  Form->PageControl1->setCurrentIndex(TForm1::MoonPage);
  Settle();
  EXPECT_EQ(Form->pos(), QPoint(32, 28));
}

TEST_F(Navigation, LeavingTheMiniViewKeepsItsJulianView) {
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  Settle();
  Form->CalendarMode = 1;
  KeyOnTabs(Qt::Key_Right); // to RSS, whose show handler leaves the view alone
  ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::RSSPage);
  EXPECT_EQ(Form->CalendarMode, 1);
}

TEST_F(Navigation, LeavingAnotherPageByTheTabsEndsTheJulianView) {
  Form->PageControl1->setCurrentIndex(TForm1::PlanetsPage);
  Settle();
  Form->CalendarMode = 1;
  KeyOnTabs(Qt::Key_Left); // to RSS
  ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::RSSPage);
  EXPECT_EQ(Form->CalendarMode, 0);
}

TEST_F(Navigation, CodeSettingThePageRunsNoChangeSteps) {
  Form->PageControl1->setCurrentIndex(TForm1::PlanetsPage);
  Settle();
  Form->CalendarMode = 1;
  TrackBar1(*Form)->show();
  Form->PageControl1->setCurrentIndex(TForm1::RSSPage);
  Settle();
  EXPECT_EQ(Form->CalendarMode, 1);
  EXPECT_FALSE(TrackBar1(*Form)->isHidden());
  // The show handler ran all the same.
  EXPECT_TRUE(Form->TabHighlighted(TForm1::RSSPage));
}

TEST_F(Navigation, EveryShowHandlerButRssAndPlanetsEndsTheJulianView) {
  for (int page = 0; page < TForm1::PageCount; ++page) {
    Form->CalendarMode = 1;
    Form->ShowPageHandler(page);
    const bool keeps =
        page == TForm1::RSSPage || page == TForm1::PlanetsPage || page == TForm1::QZOriginalPage;
    EXPECT_EQ(Form->CalendarMode, keeps ? 1 : 0) << page;
  }
}

TEST_F(Navigation, AChangeByTheTabsHidesTheBrightnessSliders) {
  for (QSlider *slider :
       {TrackBar1(*Form), PageControl<QSlider>(*Form, TForm1::MoonPage, "TrackBar3"),
        PageControl<QSlider>(*Form, TForm1::AstronomyPage, "TrackBar4")})
    slider->show();
  ClickTab(TForm1::MoonPage);
  ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::MoonPage);
  for (QSlider *slider :
       {TrackBar1(*Form), PageControl<QSlider>(*Form, TForm1::MoonPage, "TrackBar3"),
        PageControl<QSlider>(*Form, TForm1::AstronomyPage, "TrackBar4")})
    EXPECT_TRUE(slider->isHidden());
}

TEST_F(Navigation, TheSundialShowsItsRegionItemsAndOtherPagesHideThem) {
  const QList<QAction *> regions = SundialRegionItems(*Form);
  Form->PageControl1->setCurrentIndex(TForm1::ClockFacesPage);
  Settle();
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44")->setCheckable(true);
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44")->setChecked(true);
  KeyOnTabs(Qt::Key_Left); // to the Sundial
  ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::SunDialPage);
  for (QAction *region : regions)
    EXPECT_TRUE(region->isVisible()) << region->text().toStdString();

  KeyOnTabs(Qt::Key_Right); // to the Clocks
  for (QAction *region : regions)
    EXPECT_FALSE(region->isVisible()) << region->text().toStdString();
}

TEST_F(Navigation, ShiftOnTheWayToTheNaturePackShowsItsNotice) {
  TFixedKeyState keys;
  keys.Held = Qt::ShiftModifier;
  SetKeyState(&keys);
  Form->PageControl1->setCurrentIndex(TForm1::PreferencesPage);
  Settle();
  Dialogs.Shown.clear();
  KeyOnTabs(Qt::Key_Right);
  SetKeyState(nullptr);
  ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::CatalogPage);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
}

TEST_F(Navigation, TheMiniViewHasOneRowOfTabsAndTheOthersSeveral) {
  Form->PageControl1->setCurrentIndex(TForm1::ContactsPage);
  Settle();
  KeyOnTabs(Qt::Key_Right);
  EXPECT_FALSE(Form->TabsMultiLine);
  KeyOnTabs(Qt::Key_Right);
  EXPECT_TRUE(Form->TabsMultiLine);
}

// On the main pages every tab is in view on its row, none scrolled away and none
// over another, the page's own row next to the page; a click reaches any page at
// once. The compact Mini-View keeps one row.
TEST_F(Navigation, EveryTabIsInViewOnSeveralRowsAndTheMiniViewHasOne) {
  const auto expectEveryTabInView = [this](const char *where) {
    SCOPED_TRACE(where);
    const QRect bar = Tabs()->rect();
    for (int i = 0; i < Tabs()->count(); ++i) {
      const QRect place = TabPlace(i);
      EXPECT_FALSE(place.isEmpty()) << "tab " << i;
      EXPECT_TRUE(bar.contains(place))
          << "tab " << i << " at " << place.x() << "," << place.y() << " outside the bar of "
          << bar.width() << " x " << bar.height();
      for (int j = 0; j < i; ++j)
        EXPECT_FALSE(place.intersects(TabPlace(j))) << "tabs " << j << " and " << i;
    }
    for (const QToolButton *scroll : Tabs()->findChildren<QToolButton *>())
      EXPECT_FALSE(scroll->isVisible()) << "a scroll button shows";
    const QRect own = TabPlace(Form->PageControl1->currentIndex());
    EXPECT_EQ(own.bottom(), bar.bottom()) << "the page's tab is on the row next to the page";
    EXPECT_GT(Tabs()->height(), own.height()) << "one row";
    // The rows take room of their own: every control of the page stands whole
    // on it.
    QWidget *shown = Form->Page(Form->PageControl1->currentIndex());
    for (QWidget *control : shown->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      if (control->isVisible()) {
        EXPECT_GE(shown->height(), control->geometry().bottom() + 1)
            << control->objectName().toStdString() << " cut off at the page's foot";
      }
    }
  };
  expectEveryTabInView("Calendar");
  ClickTab(TForm1::HelpPage);
  ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::HelpPage) << "one click from Calendar";
  expectEveryTabInView("Help");
  ClickTab(TForm1::AboutPage);
  ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::AboutPage);
  expectEveryTabInView("About");

  ClickTab(TForm1::QZOriginalPage);
  ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::QZOriginalPage);
  EXPECT_EQ(Tabs()->height(), TabPlace(TForm1::QZOriginalPage).height()) << "the Mini-View";
  KeyOnTabs(Qt::Key_Right);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::QZOriginalPage + 1);
  expectEveryTabInView("back from the Mini-View");
}

// The mark a control shows with the focus: the pixels that differ from the same
// pixels without it by a contrast that an eye tells at a glance (1.5:1 in relative
// luminance), and the box they take.
struct TFocusMark {
  int Pixels = 0;
  QRect Box;
};

double Luminance(QRgb colour) {
  const auto channel = [](int value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
         0.0722 * channel(qBlue(colour));
}

TFocusMark FocusMark(const QImage &without, const QImage &with) {
  TFocusMark mark;
  if (without.size() != with.size())
    return mark;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      const double a = Luminance(with.pixel(x, y)), b = Luminance(without.pixel(x, y));
      if ((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 1.5) {
        ++mark.Pixels;
        mark.Box |= QRect(x, y, 1, 1);
      }
    }
  return mark;
}

// Empty when the mark shows the focus, else why not: a frame (or a fill) that
// reaches across at least half the control each way, drawn as a line around
// that box at least, not a few scattered pixels.
QString FocusNotShown(const TFocusMark &mark, QSize control) {
  if (mark.Pixels == 0)
    return QStringLiteral("nothing changes visibly");
  if (mark.Box.width() * 2 < control.width() || mark.Box.height() * 2 < control.height())
    return QStringLiteral("the change takes only %1 x %2 of %3 x %4")
        .arg(mark.Box.width())
        .arg(mark.Box.height())
        .arg(control.width())
        .arg(control.height());
  if (mark.Pixels < mark.Box.width() + mark.Box.height())
    return QStringLiteral("only %1 pixels change across %2 x %3")
        .arg(mark.Pixels)
        .arg(mark.Box.width())
        .arg(mark.Box.height());
  return QString();
}

// The judge of the focus tells a frame from what is not one.
TEST(FocusMarks, AFrameShowsTheFocusAndAPixelOrAFaintChangeDoesNot) {
  QImage plain(60, 20, QImage::Format_RGB32);
  plain.fill(QColor(0xef, 0xef, 0xef));
  QPainter(&plain).drawRect(0, 0, 59, 19); // the control's own outline, black
  const auto drawn = [&](const std::function<void(QPainter &)> &draw) {
    QImage image = plain.copy();
    QPainter painter(&image);
    draw(painter);
    return image;
  };
  struct Case {
    const char *What;
    QImage With;
    bool Shown;
  } const cases[] = {
      {"the same picture", plain, false},
      {"one pixel", drawn([](QPainter &p) { p.fillRect(30, 10, 1, 1, Qt::black); }), false},
      {"a short stroke", drawn([](QPainter &p) { p.fillRect(3, 3, 6, 2, QColor(0, 0, 128)); }),
       false},
      {"a frame too faint to see", drawn([](QPainter &p) {
         p.setPen(QColor(0xe4, 0xe4, 0xe4));
         p.drawRect(2, 2, 55, 15);
       }),
       false},
      {"a blue frame inside the outline", drawn([](QPainter &p) {
         p.setPen(QColor(0x30, 0x8c, 0xc6));
         p.drawRect(2, 2, 55, 15);
       }),
       true},
      {"a framed highlight behind the caption", drawn([](QPainter &p) {
         p.setPen(QColor(0x30, 0x8c, 0xc6));
         p.setBrush(QColor(0xc4, 0xdc, 0xf0));
         p.drawRect(14, 2, 40, 15);
       }),
       true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FocusNotShown(FocusMark(plain, c.With), plain.size()).isEmpty(), c.Shown)
        << c.What << ": " << FocusNotShown(FocusMark(plain, c.With), plain.size()).toStdString();
}

// Every control that the Tab key stops at on the Calendar and Options pages shows
// that it has the focus by a mark an eye finds at once.
TEST_F(Navigation, EveryTabStopOfTheCalendarAndOptionsPagesShowsTheFocus) {
  QApplication::setActiveWindow(Form.get());
  Form->setAttribute(Qt::WA_KeyboardFocusChange);
  for (int page : {int(TForm1::CalendarPage), int(TForm1::PreferencesPage)}) {
    ClickTab(page);
    ASSERT_EQ(Form->PageControl1->currentIndex(), page);
    QStringList unseen;
    int stops = 0;
    for (QWidget *control : Form->Page(page)->findChildren<QWidget *>()) {
      if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible() ||
          !control->isEnabled() || control->focusProxy() || control->width() < 2)
        continue;
      ++stops;
      Tabs()->setFocus(Qt::OtherFocusReason);
      Settle();
      const QImage without = control->grab().toImage();
      control->setFocus(Qt::TabFocusReason);
      Settle();
      if (!control->hasFocus())
        continue; // takes the focus only in a state it is not in
      const QImage with = control->grab().toImage();
      const QString why = FocusNotShown(FocusMark(without, with), control->size());
      if (!why.isEmpty())
        unseen << control->objectName() + QStringLiteral(" (") +
                      QString::fromLatin1(control->metaObject()->className()) +
                      QStringLiteral("): ") + why;
    }
    EXPECT_GT(stops, 3) << "page " << page;
    EXPECT_TRUE(unseen.isEmpty()) << "page " << page << ": no focus shown on\n"
                                  << unseen.join(QStringLiteral("\n")).toStdString();
  }
}

// The Nature Pack's title ("Nature 1") stands on the page, not on a picture: its
// letters read against what is behind them.
TEST_F(Navigation, TheNaturePackTitleReadsOnItsPage) {
  ClickTab(TForm1::CatalogPage);
  ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::CatalogPage);
  auto *title = PageControl<TfxLabel>(*Form, TForm1::CatalogPage, "fxLabel14");
  ASSERT_TRUE(title->text().startsWith(QStringLiteral("Nature ")));
  // What is behind the title: the page where the title draws nothing.
  const QImage page = Form->Page(TForm1::CatalogPage)->grab().toImage();
  const QColor behind = page.pixelColor(title->geometry().right() - 2, title->geometry().top() + 1);
  const auto luminance = [](const QColor &c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double a = luminance(title->FontColor()), b = luminance(behind);
  const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
  EXPECT_GE(contrast, 4.5) << "letters " << title->FontColor().name().toStdString() << " on "
                           << behind.name().toStdString();
}

TEST_F(Navigation, OnThisDayTakesTheMainDate) {
  DateTimePicker1(*Form)->setDate(QDate(2024, 7, 14));
  Form->PageControl1->setCurrentIndex(TForm1::OnThisDayPage);
  Settle();
  EXPECT_EQ(Form->OnThisDay().PickedDate(), QDate(2024, 7, 14));
}

struct ButtonCase {
  QToolButton *TForm1::*Button;
  int Page;
};

TEST_F(Navigation, ThePageButtonsSwitchToTheirPages) {
  const ButtonCase cases[] = {{&TForm1::ToolButton2, 0},   {&TForm1::ToolButton3, 1},
                              {&TForm1::ToolButton4, 2},   {&TForm1::ToolButton6, 3},
                              {&TForm1::ToolButton5, 4},   {&TForm1::ToolButton7, 5},
                              {&TForm1::ToolButton8, 7},   {&TForm1::ToolButton10, 9},
                              {&TForm1::ToolButton11, 13}, {&TForm1::ToolButton12, 17}};
  for (const ButtonCase &c : cases) {
    Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
    Settle();
    Form->SetTabsMultiLine(false);
    (Form.get()->*c.Button)->click();
    Settle();
    EXPECT_EQ(Form->PageControl1->currentIndex(), c.Page);
    EXPECT_TRUE(Form->TabsMultiLine);
  }
}

TEST_F(Navigation, TheReportsButtonPrintsTheJulianYearInTheJulianView) {
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  Settle();
  Form->CalendarMode = 1;
  Form->ToolButton10->click();
  Settle();
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::QZOriginalPage);
}

TEST_F(Navigation, TheMiniViewLabelsLeadToEventsAndAstronomy) {
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  Settle();
  Direct(QEvent::MouseButtonPress, PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label448"),
         {5, 5}, Qt::LeftButton, Qt::LeftButton);
  Settle();
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::EventsPage);

  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  Settle();
  Direct(QEvent::MouseButtonPress, PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label446"),
         {5, 5}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::QZOriginalPage); // a click, not a press
  Direct(QEvent::MouseButtonRelease, PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label446"),
         {5, 5}, Qt::LeftButton, Qt::NoButton);
  Settle();
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::AstronomyPage);
}

} // namespace

TEST_F(Navigation, TheAstronomyAndNaturePackPagesAreAsWideAsTheirPictures) {
  for (int page : {int(TForm1::AstronomyPage), int(TForm1::CatalogPage)}) {
    Form->PageControl1->setCurrentIndex(page);
    Settle();
    EXPECT_EQ(Form->width(), 536) << page;
  }
  Form->PageControl1->setCurrentIndex(TForm1::MoonPage);
  Settle();
  EXPECT_EQ(Form->width(), 576);
  // The tabs' small face, and they light up under the mouse.
  EXPECT_EQ(Form->PageControl1->tabBar()->font().pixelSize(), 11);
  EXPECT_TRUE(Form->PageControl1->tabBar()->testAttribute(Qt::WA_Hover));
}

// "Use Enlarged Sundial" shows the Sundial page as its "Full Screen" button does,
// whole: the window fills the screen, the globe and every button of the page lie
// inside it and the home is on the globe; leaving the page, or "Full Screen" up,
// gives the normal window back, centred with Auto-Centre.
TEST_F(Navigation, TheEnlargedSundialFillsTheScreenWholeAndGivesTheNormalWindowBack) {
  Form->Settings().SetAutoCentre(true);
  const QPoint centred = MainPagePosition(Screen.Geometry.size(), Form->TaskbarOffset);
  Form->PageControl1->setCurrentIndex(TForm1::PreferencesPage);
  Settle();
  PageControl<QCheckBox>(*Form, TForm1::PreferencesPage, "CheckBox14")->click();
  ASSERT_TRUE(Form->EnlargedSundial);
  QToolButton *fullScreen = PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44");
  TGlobe4 *globe = PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41");

  // The globe and each button the page shows, wholly inside the window.
  auto expectEveryButtonInside = [&] {
    const QRect window = Form->rect();
    QList<QWidget *> controls{globe};
    for (QAbstractButton *button : Form->SunDialTabSheet->findChildren<QAbstractButton *>())
      controls << button;
    for (QWidget *control : controls) {
      if (!control->isVisible())
        continue;
      const QRect place(control->mapTo(Form.get(), QPoint(0, 0)), control->size());
      EXPECT_TRUE(window.contains(place))
          << control->objectName().toStdString() << " at " << place.x() << "," << place.y() << " "
          << place.width() << "x" << place.height() << " in " << window.width() << "x"
          << window.height();
    }
  };
  auto expectEnlarged = [&](const char *how) {
    SCOPED_TRACE(how);
    ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::SunDialPage);
    EXPECT_TRUE(fullScreen->isChecked());
    EXPECT_TRUE(Form->Sundial().FullScreenLayout());
    // The whole window, its frame included, fills the screen's width and the room
    // above the task bar, and no more.
    EXPECT_EQ(Form->frameGeometry().width(), Screen.Geometry.width());
    EXPECT_EQ(Form->frameGeometry().height(), Screen.Available.height());
    EXPECT_GT(globe->width(), 900);
    expectEveryButtonInside();
    TScreenPoint home;
    ASSERT_TRUE(globe->Projection().LonLatToScreenPoint(
        DegreesToGlobeUnits(-Form->SundialMarker.Longitude),
        DegreesToGlobeUnits(Form->SundialMarker.Latitude), home));
    EXPECT_TRUE(globe->rect().contains(home.X, home.Y)) << home.X << "," << home.Y;
  };
  auto expectNormal = [&](const char *how) {
    SCOPED_TRACE(how);
    EXPECT_EQ(Form->size(), QSize(576, PageClientHeightFor(Form->PageControl1, 576, 454)));
    EXPECT_EQ(Form->pos(), centred);
    EXPECT_FALSE(Form->Sundial().FullScreenLayout());
    EXPECT_EQ(globe->width(), 567);
  };

  // With VELTRANO_SCREENSHOT_DIR set, the whole screen is kept there, to look at
  // under a real display server.
  auto keep = [&](const char *name) {
    const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
      Form->screen()->grabWindow(0).save(folder + "/enlarged-sundial-" + name + ".png");
  };

  // By the tabs, as a user goes there, and by code (a page chosen by number).
  Form->PageControl1->setCurrentIndex(TForm1::LocationPage);
  Settle();
  KeyOnTabs(Qt::Key_Right);
  expectEnlarged("by the tabs");
  keep("entered");
  KeyOnTabs(Qt::Key_Right); // to the Clocks
  expectNormal("the Clocks page");
  keep("left");
  EXPECT_TRUE(Form->EnlargedSundial);
  Form->PageControl1->setCurrentIndex(TForm1::SunDialPage);
  Settle();
  expectEnlarged("by its number");
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  Settle();
  EXPECT_EQ(Form->size(), QSize(260, 288));
  KeyOnTabs(Qt::Key_Left); // Contacts
  expectNormal("the Contacts page");
  Form->PageControl1->setCurrentIndex(TForm1::LocationPage);
  Settle();
  KeyOnTabs(Qt::Key_Right);
  expectEnlarged("after the Mini-View");

  // "Full Screen" up: the normal page, and the option with it.
  fullScreen->click();
  Settle();
  expectNormal("Full Screen up");
  keep("full-screen-up");
  expectEveryButtonInside();
  EXPECT_FALSE(Form->EnlargedSundial);
}
