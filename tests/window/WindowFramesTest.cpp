// The main window on a real X display whose window manager draws frames, as a
// user's desktop has it: where the frame stands across page changes and the
// full-screen Sundial. tests/window/under-window-manager.sh runs these; on the
// offscreen platform, which has no frames, they skip.
#include "support/PageControls.h"
#include "support/WindowFixture.h"

#include "app/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"
#include "ui/PageTabBar.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

namespace {

std::string Text(QPoint p) {
  return std::to_string(p.x()) + "," + std::to_string(p.y());
}

class WindowFrames : public WindowFixture {
protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        !qEnvironmentVariableIsSet("VELTRANO_WINDOW_MANAGER")) {
      ASSERT_FALSE(qEnvironmentVariableIsSet("VELTRANO_REQUIRE_X11"))
          << "started under a window manager but Qt runs on "
          << QGuiApplication::platformName().toStdString();
      GTEST_SKIP() << "needs an X display with a window manager that draws frames "
                      "(tests/window/under-window-manager.sh)";
    }
    WindowFixture::SetUp();
    NotTheFirstStart();
  }

  void CreateShown(bool autoCentre) {
    SetKey("QZ600.INI", "Settings", "Auto Centre: ", autoCentre ? "1" : "0");
    ASSERT_EQ(Create(), -1);
    Form->show();
    ASSERT_TRUE(Framed()) << "the window manager framed no window";
  }

  xcb_connection_t *Connection() const {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
  }

  // The window the manager put around the main window (the main window's own when
  // it has none), as the X server holds it.
  xcb_window_t OuterWindow() const {
    xcb_connection_t *c = Connection();
    xcb_window_t window = static_cast<xcb_window_t>(Form->winId());
    for (;;) {
      std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
          xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &free);
      if (!tree || tree->parent == tree->root || tree->parent == XCB_NONE)
        return window;
      window = tree->parent;
    }
  }

  // The frame's top left corner on the screen, from the X server.
  QPoint FramePlace() const {
    xcb_connection_t *c = Connection();
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, OuterWindow()), nullptr), &free);
    return geometry ? QPoint(geometry->x, geometry->y) : QPoint(-9999, -9999);
  }

  bool Framed() {
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < 10000) {
      if (Form->isVisible() && OuterWindow() != static_cast<xcb_window_t>(Form->winId()))
        return true;
      Settle(20);
    }
    return false;
  }

  // Where the frame stands once the window manager is done with the window: the
  // same place for a third of a second, within ten seconds.
  QPoint SettledFramePlace() {
    QPoint last = FramePlace();
    QElapsedTimer limit, still;
    limit.start();
    still.start();
    while (limit.elapsed() < 10000) {
      Settle(20);
      const QPoint now = FramePlace();
      if (now != last) {
        last = now;
        still.restart();
      } else if (still.elapsed() >= 350) {
        break;
      }
    }
    return last;
  }

  // Where the frame stands once the window manager has put it where it is
  // expected (within ten seconds), and still a tenth of a second later: a frame
  // that does not get there, or moves on, is found.
  QPoint FramePlaceExpectedAt(QPoint expected) {
    QElapsedTimer limit;
    limit.start();
    while (FramePlace() != expected && limit.elapsed() < 10000)
      Settle(20);
    Settle(100);
    return FramePlace();
  }

  void ShowPage(int page) {
    Form->PageControl1->setCurrentIndex(page);
    Settle();
  }

  QToolButton *FullScreenButton() const {
    return PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44");
  }

  // The full-screen Sundial and back, by its button and by another page: the
  // frame is at `place` after each way back.
  void ExpectFullScreenGivesBack(const QPoint &place, int otherPage) {
    ShowPage(TForm1::SunDialPage);
    FullScreenButton()->click();
    Settle();
    // The frame, with its title bar, fills the screen and no more.
    const QRect screen(QPoint(0, 0), ScreenSize());
    EXPECT_TRUE(WaitFor([&] { return FrameRect() == screen; }))
        << "full screen: the frame stands at " << Text(FrameRect().topLeft()) << " and is "
        << FrameRect().width() << " x " << FrameRect().height() << " on a screen of "
        << screen.width() << " x " << screen.height();
    FullScreenButton()->click();
    Settle();
    EXPECT_EQ(Text(FramePlaceExpectedAt(place)), Text(place))
        << "back from full screen by its button";

    FullScreenButton()->click();
    Settle();
    ShowPage(otherPage);
    EXPECT_EQ(Text(FramePlaceExpectedAt(place)), Text(place))
        << "back from full screen by another page";
  }

  QSize ScreenSize() const { return PrimaryScreenMetrics().Geometry.size(); }

  // The window manager holds the main window in its "above" band.
  bool Above() const {
    xcb_connection_t *c = Connection();
    const auto atom = [c](const char *name) {
      std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
          xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr),
          &free);
      return reply ? reply->atom : xcb_atom_t(XCB_NONE);
    };
    const xcb_atom_t state = atom("_NET_WM_STATE"), above = atom("_NET_WM_STATE_ABOVE");
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, xcb_window_t(Form->winId()), state, XCB_ATOM_ATOM, 0, 64),
            nullptr),
        &free);
    if (!reply)
      return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, above) != atoms + count;
  }

  // The frame's whole rectangle on the screen (its border included), from the X
  // server.
  QRect FrameRect() const {
    xcb_connection_t *c = Connection();
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, OuterWindow()), nullptr), &free);
    if (!geometry)
      return {};
    const int border = geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
  }

  // The pointer of the X server put at a point of the screen, as a hand on the
  // mouse moves it: the window manager sees the motion.
  void PointerTo(QPoint at) {
    xcb_connection_t *c = Connection();
    const xcb_setup_t *setup = xcb_get_setup(c);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, int16_t(at.x()), int16_t(at.y()));
    xcb_flush(c);
    Settle(50);
  }

  // A mouse event through the window, as the window system delivers it.
  void MouseOnWindow(QEvent::Type type, QWidget *control, QPoint at, Qt::MouseButton button,
                     Qt::MouseButtons held) {
    const QPoint inWindow = control->mapTo(Form.get(), at);
    QMouseEvent event(type, inWindow, inWindow, control->mapToGlobal(at), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(Form->windowHandle(), &event);
  }

  bool Mapped() const {
    xcb_connection_t *c = Connection();
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
        xcb_get_window_attributes_reply(
            c, xcb_get_window_attributes(c, xcb_window_t(Form->winId())), nullptr),
        &free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  bool WaitFor(const std::function<bool()> &done) {
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
      if (limit.elapsed() > 10000)
        return false;
      Settle(20);
    }
    return true;
  }

  // The pages in the order a user might visit them, each main page and the
  // Mini-View, back to the first.
  static constexpr int kTour[] = {
      TForm1::MoonPage,        TForm1::EventsPage,     TForm1::AstronomyPage,
      TForm1::OnThisDayPage,   TForm1::LocationPage,   TForm1::SunDialPage,
      TForm1::ClockFacesPage,  TForm1::ConversionPage, TForm1::ReportsPage,
      TForm1::EventEditorPage, TForm1::ContactsPage,   TForm1::QZOriginalPage,
      TForm1::RSSPage,         TForm1::PlanetsPage,    TForm1::PreferencesPage,
      TForm1::CatalogPage,     TForm1::HelpPage,       TForm1::AboutPage,
      TForm1::CalendarPage};
};

// With Auto-Centre on, every main page stands at the main pages' centre from the
// first show on, and the Mini-View at its own; the full-screen Sundial, left by
// its button or by another page, puts the window back in the centre.
TEST_F(WindowFrames, AutoCentreKeepsTheFrameInTheCentreAtEveryPageChange) {
  CreateShown(true);
  const QPoint centre = MainPagePosition(ScreenSize(), Form->TaskbarOffset);
  EXPECT_EQ(Text(FramePlaceExpectedAt(centre)), Text(centre)) << "at the first show";
  for (int page : kTour) {
    ShowPage(page);
    const QPoint expected =
        page == TForm1::QZOriginalPage ? MiniViewPosition(ScreenSize(), Form->height()) : centre;
    EXPECT_EQ(Text(FramePlaceExpectedAt(expected)), Text(expected)) << "page " << page;
  }

  ExpectFullScreenGivesBack(centre, TForm1::CalendarPage);
}

// With Auto-Centre off the window stays where the user put it, whatever page
// shows; the full-screen Sundial gives it back its place.
TEST_F(WindowFrames, WithoutAutoCentreTheFrameStaysWhereTheUserPutIt) {
  CreateShown(false);
  const QPoint first = SettledFramePlace();
  ShowPage(TForm1::MoonPage);
  EXPECT_EQ(Text(FramePlaceExpectedAt(first)), Text(first)) << "the first page change";

  // Moved by the user, as a drag of the background does.
  const QPoint put(150, 90);
  Form->move(put);
  ASSERT_EQ(Text(FramePlaceExpectedAt(put)), Text(put));
  for (int page : kTour) {
    ShowPage(page);
    EXPECT_EQ(Text(FramePlaceExpectedAt(put)), Text(put)) << "page " << page;
  }

  ExpectFullScreenGivesBack(put, TForm1::ClockFacesPage);
}

// The window stands whole on the screen's work area on every main page, at any
// scale at which the window with one row of tabs fitted it: the further rows of
// tabs never push the foot of a page off the screen. Each page change leaves the
// frame where it was.
TEST_F(WindowFrames, EveryPageFitsTheWorkAreaAndStaysPut) {
  CreateShown(true);
  const qreal scale = Form->devicePixelRatioF();
  const QScreen *screen = Form->screen();
  ASSERT_NE(screen, nullptr);
  // The work area in the X server's pixels, as the frame is read: no larger than
  // the screen, which the window's own pixels may round past.
  const QRect logical = screen->availableGeometry();
  const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data;
  const QRect work = QRect(QPoint(qRound(logical.x() * scale), qRound(logical.y() * scale)),
                           QSize(qRound(logical.width() * scale), qRound(logical.height() * scale)))
                         .intersected(QRect(0, 0, root->width_in_pixels, root->height_in_pixels));
  const QMargins frame = Form->windowHandle()->frameMargins();
  const bool fitted = kPageClientHeight + frame.top() + frame.bottom() <= logical.height();
  if (!fitted)
    std::cout << "The window with one row of tabs is taller than the work area at scale " << scale
              << ": only its place is checked.\n";
  const auto expectInWorkArea = [&](const std::string &where) {
    const QRect whole = FrameRect();
    if (fitted) {
      EXPECT_TRUE(work.contains(whole))
          << where << " at scale " << scale << ": the frame " << whole.width() << " x "
          << whole.height() << " at " << Text(whole.topLeft()) << " on a work area of "
          << work.width() << " x " << work.height() << " at " << Text(work.topLeft());
    }
  };
  // One row of tabs only where the window with its rows would not fit.
  const auto *tabs = dynamic_cast<const TPageTabBar *>(Form->PageControl1->tabBar());
  ASSERT_NE(tabs, nullptr);
  const auto expectRowsWhereTheyFit = [&](const std::string &where) {
    if (fitted && !tabs->MultiRow()) {
      const QRect whole = FrameRect();
      const int rows = qRound(tabs->RowsHeightBeyondOne(Form->width()) * scale);
      EXPECT_GT(whole.bottom() + rows, work.bottom())
          << where << ": one row of tabs, though the window with its rows fits";
    }
  };
  QPoint place = SettledFramePlace();
  expectInWorkArea("the first show");
  expectRowsWhereTheyFit("the first show");
  for (int page : kTour) {
    if (page == TForm1::QZOriginalPage)
      continue; // the compact window has a place of its own
    ShowPage(page);
    const QPoint now = SettledFramePlace();
    expectInWorkArea("page " + std::to_string(page));
    expectRowsWhereTheyFit("page " + std::to_string(page));
    EXPECT_EQ(Text(now), Text(place)) << "page " << page << " moved the frame";
    place = now;
  }
}

// The first visit to the Astronomy page, which is made on that visit and is
// narrower than the others, leaves the frame where it stood, whether the window
// is centred on each page or stays where it was put.
TEST_F(WindowFrames, AFirstVisitToTheAstronomyPageLeavesTheFrameWhereItWas) {
  for (const bool autoCentre : {true, false}) {
    SCOPED_TRACE(autoCentre ? "centred" : "not centred");
    Form.reset();
    CreateShown(autoCentre);
    ShowPage(TForm1::MoonPage);
    const QPoint before = SettledFramePlace();
    ShowPage(TForm1::AstronomyPage);
    EXPECT_EQ(Text(SettledFramePlace()), Text(before)) << "at scale " << Form->devicePixelRatioF();
    ShowPage(TForm1::MoonPage);
    EXPECT_EQ(Text(SettledFramePlace()), Text(before)) << "back on the Moon page";
  }
}

// A quick tap on a page's empty background (a touchpad sends the press and the
// release together) moves nothing: the pointer that moves afterwards, with no
// button held, leaves the window where it is.
TEST_F(WindowFrames, ATapOnThePageBackgroundLeavesTheWindowWhereItIs) {
  CreateShown(false);
  ShowPage(TForm1::ConversionPage);
  const QPoint place = SettledFramePlace();
  QWidget *page = Form->Page(TForm1::ConversionPage);
  QPoint spot(-1, -1);
  for (int y = page->height() - 2; y > 0 && spot.x() < 0; y -= 3)
    for (int x = page->width() - 2; x > 0; x -= 3)
      if (!page->childAt(x, y)) {
        spot = {x, y};
        break;
      }
  ASSERT_NE(spot, QPoint(-1, -1)) << "the page has no empty spot";
  const QPoint onScreen = page->mapToGlobal(spot);
  PointerTo(onScreen);
  MouseOnWindow(QEvent::MouseButtonPress, page, spot, Qt::LeftButton, Qt::LeftButton);
  MouseOnWindow(QEvent::MouseButtonRelease, page, spot, Qt::LeftButton, Qt::NoButton);
  Settle(200);
  for (const QPoint step : {QPoint(40, 30), QPoint(90, 60), QPoint(140, 100)})
    PointerTo(onScreen - step);
  Settle(200);
  EXPECT_EQ(Text(SettledFramePlace()), Text(place)) << "the window followed the pointer";
}

// An alarm brings the window forward through a turn in the top-most band. The
// window stays on the screen meanwhile: no hide and show, no show handler (whose
// page refresh would ask its questions again), the same place.
TEST_F(WindowFrames, TheTopMostTurnLeavesTheWindowOnTheScreen) {
  CreateShown(true);
  const QPoint place = SettledFramePlace();
  const WId window = Form->winId();
  const int shows = Form->ShowCount;
  struct TCount : QObject {
    int Hides = 0, Shows = 0;
    bool eventFilter(QObject *, QEvent *event) override {
      Hides += event->type() == QEvent::Hide;
      Shows += event->type() == QEvent::Show;
      return false;
    }
  } count;
  Form->installEventFilter(&count);

  Form->SetTopMostBand(Form.get(), true);
  EXPECT_TRUE(WaitFor([this] { return Above(); })) << "the window manager was not told";
  EXPECT_TRUE(Mapped());
  Form->SetTopMostBand(Form.get(), false);
  EXPECT_TRUE(WaitFor([this] { return !Above(); }));
  Form->BringToFrontWithoutActivating(); // the alarm's own turn
  Settle();

  EXPECT_TRUE(Mapped());
  EXPECT_EQ(Form->winId(), window) << "the window was made again";
  EXPECT_EQ(count.Hides, 0);
  EXPECT_EQ(count.Shows, 0);
  EXPECT_EQ(Form->ShowCount, shows);
  EXPECT_EQ(Text(FramePlaceExpectedAt(place)), Text(place));
  Form->removeEventFilter(&count);
}

// Settings put right at the start are told in a box over the main window, shown
// and painted on the screen, even for a start that would stay in the tray.
TEST_F(WindowFrames, TheSettingsResetBoxOpensOverThePaintedWindow) {
  struct TBehind : TDialogs {
    explicit TBehind(std::function<bool()> overTheWindow)
        : OverTheWindow(std::move(overTheWindow)), Previous(&CurrentDialogs()) {
      SetDialogs(this);
    }
    ~TBehind() override { SetDialogs(Previous); }
    TMsgResult Show(const TMessage &message) override {
      Seen << message.Text.left(40) + (OverTheWindow() ? QStringLiteral(" [over the window]")
                                                       : QStringLiteral(" [no window]"));
      return TMsgResult::Ok;
    }
    std::function<bool()> OverTheWindow;
    TDialogs *Previous;
    QStringList Seen;
  } behind([this] {
    const QWindow *window = Form ? Form->windowHandle() : nullptr;
    return Form && Form->isVisible() && window && window->isExposed() && Mapped();
  });
  SetKey("QZ600.INI", "Settings", "Times QZ Used: ", "x7");
  SetKey("QZ600.INI", "Settings", "Show At Startup: ", "0");
  ASSERT_EQ(Create(), -1);
  ASSERT_EQ(behind.Seen.size(), 1);
  EXPECT_TRUE(behind.Seen[0].startsWith("The start count in ")) << behind.Seen[0].toStdString();
  EXPECT_TRUE(behind.Seen[0].endsWith("[over the window]")) << behind.Seen[0].toStdString();
}

} // namespace
