// The main window's own behaviour: dragged by its background, its window menu on
// the right button, closing into the tray, the first show and paint, the right
// button's switches on a few controls and the re-centring after the
// compare-locations window.
#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "app/WindowEventFilter.h"
#include "calendar/CalendarPage.h"

#include "app/WindowPlacement.h"
#include "calendar/MiniViewPage.h"
#include "calendar/MonthGrid.h"
#include "worldtime/CompareLocations.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

// Routes the window's events to its handlers. The window's background (its own
// area and a page's area where no control stands) acts as a title bar: the left
// button drags the window. Controls keep their own clicks, and the pages their
// right button. The window menu, which carries the main menu, opens with the
// right button on the tabs: the desktop keeps its own window menu to itself.
class TWindowEvents : public TWindowEventFilter {
public:
  explicit TWindowEvents(TForm1 *form) : TWindowEventFilter(form), Form(form) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (watched == Form)
        FormEvent(event);
      switch (event->type()) {
      case QEvent::MouseButtonPress:
        return Press(watched, static_cast<QMouseEvent *>(event));
      case QEvent::MouseMove:
        return Move(static_cast<QMouseEvent *>(event));
      case QEvent::MouseButtonRelease:
        return Release(watched, static_cast<QMouseEvent *>(event));
      default:
        return false;
      }
    });
  }

private:
  void FormEvent(QEvent *event) {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      Form->FormShow();
      Form->ShowPageHandler(Form->PageControl1->currentIndex());
      Form->KeepPlaceForFrame();
    } else if (event->type() == QEvent::Paint) {
      Form->FormPaint();
    }
  }

  // The window itself or a page, where no control stands under the mouse.
  bool IsBackground(QObject *watched, const QPoint &at) const {
    auto *widget = qobject_cast<QWidget *>(watched);
    bool background = widget == Form;
    for (int page = 0; page < TForm1::PageCount && !background; ++page)
      background = widget == Form->Page(page);
    return background && widget->childAt(at) == nullptr;
  }

  bool Press(QObject *watched, QMouseEvent *event) {
    const Qt::MouseButton button = event->button();
    const TCalendarPage::TWatched calendar = Form->Calendar().WatchedControl(watched);
    if (calendar == TCalendarPage::TWatched::MonthPicture) {
      Form->StarSignImageMouseDown(button);
      return button == Qt::RightButton;
    }
    if (Form->MiniView().LineOf(watched) == TMiniViewPage::TLine::Clock) {
      Form->Label447MouseDown(button);
      return true;
    }
    if (calendar == TCalendarPage::TWatched::MoonPhasesButton) {
      Form->ToolButton56MouseDown(button);
      return button == Qt::RightButton;
    }
    if (calendar == TCalendarPage::TWatched::DiaryButton) {
      Form->ToolButton55MouseDown(button);
      return button == Qt::RightButton;
    }
    if (watched == Form->ToolButton12) {
      Form->ToolButton12MouseDown(button);
      return button == Qt::RightButton;
    }
    if (Form->MiniView().LineOf(watched) == TMiniViewPage::TLine::Sun) {
      Form->Label448MouseDown();
      return true;
    }
    if (Form->MiniView().LineOf(watched) == TMiniViewPage::TLine::Moon)
      return button == Qt::LeftButton;
    if (watched == Form->PageControl1->tabBar()) {
      if (button != Qt::RightButton)
        return false;
      Form->SystemMenu->popup(event->globalPosition().toPoint());
      return true;
    }
    if (button != Qt::LeftButton || !IsBackground(watched, event->position().toPoint()))
      return false;
    // The move starts only once the pointer moves with the button held: a window
    // manager told at a tap, whose release (a touchpad sends both together) came
    // before it took the pointer, would have the window follow the pointer until
    // the next click.
    MovePending = true;
    DragStart = event->globalPosition().toPoint();
    WindowStart = Form->pos();
    return true;
  }

  bool Move(QMouseEvent *event) {
    if (MovePending) {
      if (!(event->buttons() & Qt::LeftButton)) {
        MovePending = false; // the release went elsewhere
        return false;
      }
      if ((event->globalPosition().toPoint() - DragStart).manhattanLength() <
          QApplication::startDragDistance())
        return true;
      MovePending = false;
      QWindow *window = Form->windowHandle();
      if (window && window->startSystemMove())
        return true;
      // The window system does not move windows for us: follow the mouse instead.
      Dragging = true;
    }
    if (!Dragging)
      return false;
    Form->move(WindowStart + event->globalPosition().toPoint() - DragStart);
    return true;
  }

  bool Release(QObject *watched, QMouseEvent *event) {
    if (Form->MiniView().LineOf(watched) == TMiniViewPage::TLine::Moon &&
        event->button() == Qt::LeftButton) {
      if (static_cast<QWidget *>(watched)->rect().contains(event->position().toPoint()))
        Form->Label446Click();
      return true;
    }
    if (!Dragging && !MovePending)
      return false;
    Dragging = MovePending = false;
    return true;
  }

  TForm1 *Form;
  bool MovePending = false, Dragging = false;
  QPoint DragStart, WindowStart;
};

} // namespace

void TForm1::ConnectWindowHandlers() {
  BuildPageButtons();
  ConnectTray();
  ConnectPageNavigation();

  auto *events = new TWindowEvents(this);
  installEventFilter(events);
  for (int page = 0; page < PageCount; ++page)
    Page(page)->installEventFilter(events);
  for (QWidget *control : std::initializer_list<QWidget *>{PageControl1->tabBar(), ToolButton12})
    control->installEventFilter(events);
  Calendar().WatchControls(events);
  MiniView().WatchLines(events);

  SystemMenu = new QMenu(this);
  SystemMenu->setObjectName(QStringLiteral("SystemMenu"));
  // Built as it opens, so that it carries the main menu as it stands then.
  ConnectGuarded(SystemMenu, &QMenu::aboutToShow, this, [this] {
    SystemMenu->clear();
    SystemMenu->addAction(QStringLiteral("Minimize"), this, [this] { showMinimized(); });
    SystemMenu->addAction(QStringLiteral("Close"), this, [this] { close(); });
    // The way out that needs no tray.
    SystemMenu->addAction(QStringLiteral("Exit"), this, &TForm1::About1Click);
    SystemMenu->addSeparator();
    for (QAction *item : MainMenu1->actions())
      if (item->menu())
        SystemMenu->addAction(item);
  });
}

void TForm1::FormShow() {
  ++ShowCount;
  SetClientSize(PageControl1->currentIndex() == QZOriginalPage ? kMiniViewClientWidth
                                                               : kPageClientWidth,
                height());
}

void TForm1::KeepPlaceForFrame() {
  // The show handlers place the window while it is made but not yet on the
  // screen, so its frame is not known: a place given then would be the inside's,
  // and the window would come up a title bar higher than every later placement
  // (which counts the frame) puts it. The window manager is asked to put the frame
  // there instead.
  QWindow *window = windowHandle();
  if (window && !window->isExposed() && window->frameMargins().isNull())
    window->setFramePosition(pos());
}

void TForm1::FormPaint() {
  FitTabRowsToFrame();
  if (DeskClockOpen)
    ShowDeskClock();
  const int page = PageControl1->currentIndex();
  // The Astronomy and Nature Pack pages' own narrower width is no unexpected size:
  // a first visit to them must not flash the About page.
  if (ShowCount != 1 || page == QZOriginalPage || page == SunDialPage || width() == 576 ||
      width() == 452 || width() == kNarrowPageClientWidth)
    return;
  // A window that came up at an unexpected size shows the About page for a moment.
  ++ShowCount;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PageControl1->setCurrentIndex(AboutPage);
  QTimer::singleShot(2000, this, GuardSlot([this, page] {
                       PageControl1->setCurrentIndex(page);
                       QApplication::restoreOverrideCursor();
                     }));
}

void TForm1::StarSignImageMouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  const QSize screen = PrimaryScreenMetrics().Geometry.size();
  move((screen.width() - width()) / 2, MainPagePosition(screen, TaskbarOffset).y());
}

void TForm1::Label447MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    const QSize screen = PrimaryScreenMetrics().Geometry.size();
    move((screen.width() - 236) / 2, (screen.height() - height()) / 2);
    return;
  }
  if (button != Qt::LeftButton)
    return;
  const bool shown = Panel11->isHidden();
  if (shown)
    SetClientSize(width(), MiniViewClientHeight(true));
  ShowMiniViewToolbar(shown);
  if (!shown)
    SetClientSize(width(), MiniViewClientHeight(false));
}

void TForm1::ToolButton56MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    CaptionClock = true;
}

void TForm1::ToolButton55MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  CaptionClock = false;
  setWindowTitle(QStringLiteral("Veltrano 2008"));
}

void TForm1::ToolButton12MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  MiniViewMonth = Changeover1752 ? 9 : 10;
  MiniViewYear = Changeover1752 ? 1752 : 1582;
  int startWeekday = 0;
  TDayGrid grid;
  std::array<int, 6> weeks{};
  BuildMonthGrid(Settings().WeekStartsSunday(), Changeover1752, MiniViewMonth, MiniViewYear,
                 startWeekday, grid, weeks);
  MiniView().JulCalDisplay(grid, weeks);
}

void TForm1::CentreAfterCompareLocations() {
  const QSize screen = PrimaryScreenMetrics().Geometry.size();
  if (Settings().AutoCentre() && screen.width() >= 1024)
    move(MainPagePosition(screen, TaskbarOffset));
}
