// Switching the main window's pages: what leaving a page by its tab ends, what a
// newly active page starts, each page's size, place and refresh when it is shown,
// the tab highlight and the page buttons of the Mini-View's toolbar.
#include "app/AboutPage.h"
#include "app/GuardedSlot.h"
#include "app/HelpPage.h"
#include "app/PageTable.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "app/WindowEventFilter.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "calendar/CalendarPage.h"
#include "globe/SundialPage.h"
#include "organiser/EventEditorPage.h"
#include "organiser/EventsPage.h"
#include "printing/ReportsPage.h"

#include "app/WindowPlacement.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayPage.h"
#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "ui/PageTabBar.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {

// Ctrl+Tab and Ctrl+Page Down step to the next page, Ctrl+Shift+Tab and
// Ctrl+Page Up to the previous one, from wherever the focus is in the window
// (a page's own control would otherwise keep the key), passing over hidden or
// disabled tabs; the change counts as the user's, like a click on a tab.
void StepPageByKey(TForm1 *form, int step) {
  QTabWidget *pages = form->PageControl1;
  const int count = pages->count();
  int page = pages->currentIndex();
  for (int pass = 1; pass < count; ++pass) {
    page = (page + step + count) % count;
    if (pages->isTabEnabled(page) && pages->isTabVisible(page)) {
      form->PageChangeByUser = true;
      pages->setCurrentIndex(page);
      form->PageChangeByUser = false;
      return;
    }
  }
}

// Marks a change of page that comes from the user's hand on the tabs (a click, a
// key or the wheel), as opposed to code setting the page; only those run the
// leaving and changing steps. The mark lasts until the event has been handled.
class TTabWatch : public TWindowEventFilter {
public:
  explicit TTabWatch(TForm1 *form) : TWindowEventFilter(form), Form(form) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (watched == Form->PageControl1->tabBar())
          Mark();
        break;
      case QEvent::KeyPress: {
        Mark();
        // A Ctrl+Page key that reaches the tabs without passing the window's
        // shortcuts (sent to a page directly) steps as the shortcut does.
        const auto *key = static_cast<QKeyEvent *>(event);
        const int step = key->key() == Qt::Key_PageDown ? 1 : key->key() == Qt::Key_PageUp ? -1 : 0;
        if (step != 0 && key->modifiers() == Qt::ControlModifier) {
          StepPageByKey(Form, step);
          return true;
        }
        break;
      }
      case QEvent::Wheel:
        Mark();
        break;
      default:
        break;
      }
      return false;
    });
  }

private:
  void Mark() {
    Form->PageChangeByUser = true;
    QTimer::singleShot(0, Form, GuardSlot([form = Form] { form->PageChangeByUser = false; }));
  }
  TForm1 *Form;
};

// A page button of the Mini-View's toolbar: a letter with the page's name as hint.
QToolButton *PageButton(QToolBar *bar, const char *name, const char *letter, const char *hint) {
  auto *button = new QToolButton(bar);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(letter));
  button->setToolTip(QString::fromLatin1(hint));
  button->setAutoRaise(true);
  button->setFixedSize(23, 23);
  bar->addWidget(button);
  return button;
}

// The Nature Pack's notice for a page change with Shift held.
const char kNaturePackNotice[] =
    "The Nature Pack pictures are licensed for use with Veltrano only.\r"
    "Please do not copy or pass them on.";

void ConnectPageKeys(TForm1 *form) {
  const struct {
    QKeySequence Keys;
    int Step;
  } keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
              {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
              {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
  for (const auto &key : keys) {
    auto *shortcut = new QShortcut(key.Keys, form);
    ConnectGuarded(shortcut, &QShortcut::activated, form,
                   [form, step = key.Step] { StepPageByKey(form, step); });
  }
}

} // namespace

void TForm1::ConnectPageNavigation() {
  auto *watch = new TTabWatch(this);
  PageControl1->tabBar()->installEventFilter(watch);
  PageControl1->installEventFilter(watch);
  ConnectPageKeys(this);
  PageBeforeChange = PageControl1->currentIndex();
  ConnectGuarded(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
    // The texts and pictures of the other pages, when the first frame's turns
    // have not yet made them all.
    DecodePendingPictures();
    const bool byUser = PageChangeByUser;
    PageChangeByUser = false;
    if (byUser)
      PageControl1Changing();
    PageBeforeChange = page;
    if (byUser)
      PageControl1Change();
    // The compact Mini-View has its one row of tabs however it was reached (the
    // start page, a menu, code), and the other pages their rows.
    SetTabsMultiLine(page != QZOriginalPage);
    // A page shown while the window is hidden is shown with the window.
    if (isVisible())
      ShowPageHandler(page);
  });

  ConnectGuarded(ToolButton2, &QToolButton::clicked, this, &TForm1::ToolButton2Click);
  ConnectGuarded(ToolButton3, &QToolButton::clicked, this, &TForm1::ToolButton3Click);
  ConnectGuarded(ToolButton4, &QToolButton::clicked, this, &TForm1::ToolButton4Click);
  ConnectGuarded(ToolButton5, &QToolButton::clicked, this, &TForm1::ToolButton5Click);
  ConnectGuarded(ToolButton6, &QToolButton::clicked, this, &TForm1::ToolButton6Click);
  ConnectGuarded(ToolButton7, &QToolButton::clicked, this, &TForm1::ToolButton7Click);
  ConnectGuarded(ToolButton8, &QToolButton::clicked, this, &TForm1::ToolButton8Click);
  ConnectGuarded(ToolButton10, &QToolButton::clicked, this, &TForm1::ToolButton10Click);
  ConnectGuarded(ToolButton11, &QToolButton::clicked, this, &TForm1::ToolButton11Click);
  ConnectGuarded(ToolButton12, &QToolButton::clicked, this, &TForm1::ToolButton12Click);
  // Connected after the switch above, so a page's show handler still finds the
  // page that was on show before it.
  PageShownLast = PageControl1->currentIndex();
  ConnectGuarded(PageControl1, &QTabWidget::currentChanged, this,
                 [this](int page) { PageShownLast = page; });
}

void TForm1::BuildPageButtons() {
  Panel11 = new QFrame(QZOriginalTabSheet);
  Panel11->setObjectName(QStringLiteral("Panel11"));
  Panel11->setGeometry(0, 0, kMiniViewClientWidth, kMiniViewToolbarHeight);
  ToolBar2 = new QToolBar(Panel11);
  ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
  ToolBar2->setGeometry(0, 0, kMiniViewClientWidth, kMiniViewToolbarHeight);
  ToolButton2 = PageButton(ToolBar2, "ToolButton2", "C", "Calendar");
  ToolButton3 = PageButton(ToolBar2, "ToolButton3", "M", "Moon Phases");
  ToolButton4 = PageButton(ToolBar2, "ToolButton4", "E", "Events");
  ToolButton6 = PageButton(ToolBar2, "ToolButton6", "A", "Astronomy");
  ToolButton5 = PageButton(ToolBar2, "ToolButton5", "D", "On This Day");
  ToolButton7 = PageButton(ToolBar2, "ToolButton7", "L", "Location");
  ToolButton8 = PageButton(ToolBar2, "ToolButton8", "K", "Clocks");
  ToolButton10 = PageButton(ToolBar2, "ToolButton10", "R", "Reports");
  ToolButton11 = PageButton(ToolBar2, "ToolButton11", "N", "RSS");
  ToolButton12 = PageButton(ToolBar2, "ToolButton12", "?", "Help");
  // Eleven buttons fill the compact window's width: no handle, margins or gaps.
  ToolBar2->setMovable(false);
  ToolBar2->setContentsMargins(0, 0, 0, 0);
  ToolBar2->layout()->setContentsMargins(0, 0, 0, 0);
  ToolBar2->layout()->setSpacing(0);
  QToolButton *julian = PageButton(ToolBar2, "ToolButton9", "J", "Julian Calendar");
  julian->setCheckable(true);
  ConnectGuarded(julian, &QToolButton::clicked, this, [this] { MiniView().ToolButton9Click(); });
  MiniView().SetJulianToggle(julian);
  // The page's controls are laid out as without the toolbar; the Mini-View opens
  // with the toolbar shown above them, so they move down under it once here.
  Panel11->hide();
  ShowMiniViewToolbar(true);
}

void TForm1::ShowMiniViewToolbar(bool shown) {
  if (shown == !Panel11->isHidden())
    return;
  // Everything under the toolbar moves as one group: the grid group goes from
  // top 26 to -4, the Julian month and year boxes from 54 to 24, and back.
  const int shift = shown ? kMiniViewToolbarHeight + 4 : -(kMiniViewToolbarHeight + 4);
  for (QWidget *control : QZOriginalTabSheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (control != Panel11)
      control->move(control->x(), control->y() + shift);
  Panel11->setVisible(shown);
}

void TForm1::PageControl1Changing() {
  // Leaving the Calendar page with unsaved diary text asks first; Cancel stays.
  if (PageBeforeChange == CalendarPage && !Calendar().ConfirmDiaryChanges()) {
    QTimer::singleShot(0, this, GuardSlot([this] { PageControl1->setCurrentIndex(CalendarPage); }));
    return;
  }
  // The Mini-View keeps its Julian view while it is left for another page; the
  // show handlers end it again.
  if (PageBeforeChange != QZOriginalPage)
    MiniView().ClearJulianCalendar();
}

void TForm1::PageControl1Change() {
  const int page = PageControl1->currentIndex();
  // The brightness sliders close with the page.
  Events().HideBrightnessSlider();
  Moon().HideBrightnessSlider();
  Astronomy().HideBrightnessSlider();
  SetTabsMultiLine(page != QZOriginalPage);
  // The Event Editor shows its first event.
  if (page == EventEditorPage)
    EventEditor().ShowFirstEvent();
  // The region menu belongs to the Sundial page. The enlarged sundial enters
  // full screen: "Full Screen" goes down here, and the show handler, which runs
  // next and sizes the window, lays the page out for it.
  const bool sundial = page == SunDialPage;
  if (sundial && EnlargedSundial)
    Sundial().SetEnlarged(true);
  Sundial().ShowRegionItems(sundial);
  // The About picture fades in.
  if (page == AboutPage) {
    int depth = 0, width = 0, height = 0;
    GetResolution(depth, width, height);
    if (depth >= 8)
      About().FadeOut();
  }
  // The pages' controls have no window handles of their own on this toolkit,
  // so a hidden page holds nothing that could be given back.
  // The Nature Pack's notice with Shift held.
  if (page == CatalogPage && IsShiftDown())
    MessageDlg(QString::fromLatin1(kNaturePackNotice), TMsgKind::Warning, TMsgButtons::Ok);
}

void TForm1::SetClientSize(int width, int height) {
  QWindow *window = windowHandle();
  const bool framed = isVisible() && window && !window->frameMargins().isNull();
  // A resize gives the window system the window's place again, from the inside's
  // place rounded to the window's pixels: on a scaled screen the frame would
  // creep a pixel. The place given last is given back, while the frame still
  // stands there (a rounding away); a frame the user moved keeps its own.
  const bool givenPlace =
      framed && FramePlaceGiven && (*FramePlaceGiven - pos()).manhattanLength() <= 2;
  const QSize before = size();
  setFixedSize(width, height);
  if (givenPlace && size() != before)
    window->setFramePosition(*FramePlaceGiven);
  // The home in the title follows the room the title bar has.
  if (!CaptionClock)
    ShowHomeInTitle();
}

void TForm1::PlaceFrame(QPoint place) {
  FramePlaceGiven = place;
  QWindow *window = windowHandle();
  // A framed window is placed by its frame, to the window system's pixel; one not
  // framed yet keeps the place for its frame when it is shown.
  if (isVisible() && window && !window->frameMargins().isNull())
    window->setFramePosition(place);
  else
    move(place);
}

int TForm1::FrameHeight() const {
  const QWindow *window = windowHandle();
  if (window && !window->frameMargins().isNull())
    return window->frameMargins().top() + window->frameMargins().bottom();
  // Before the window manager frames the window: a title bar about two lines of
  // text high and a border, as the common desktops draw them.
  return std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this),
                  2 * fontMetrics().height()) +
         2;
}

bool TForm1::TabRowsFitScreen(int width) const {
  const auto *tabs = dynamic_cast<const TPageTabBar *>(PageControl1->tabBar());
  if (!tabs)
    return true;
  // The room under the frame's top: the centre's with Auto-Centre, else all of
  // the work area's height, where the user may move the window.
  const TScreenMetrics screen = PrimaryScreenMetrics();
  const QRect work = screen.Available;
  const int top =
      Settings().AutoCentre()
          ? std::max(work.top(), MainPagePosition(screen.Geometry.size(), TaskbarOffset).y())
          : work.top();
  const int room = work.bottom() + 1 - top;
  const int oneRow = kPageClientHeight + FrameHeight();
  return oneRow > room || oneRow + tabs->RowsHeightBeyondOne(width) <= room;
}

void TForm1::FitTabRowsToFrame() {
  const QWindow *window = windowHandle();
  if (TabRowsFittedToFrame || !window || window->frameMargins().isNull())
    return;
  TabRowsFittedToFrame = true;
  // The compact Mini-View has one row, and the Sundial its own sizes.
  const int page = PageControl1->currentIndex();
  const auto *tabs = dynamic_cast<const TPageTabBar *>(PageControl1->tabBar());
  if (!tabs || !TabsMultiLine || page == QZOriginalPage || page == SunDialPage)
    return;
  if (tabs->MultiRow() != TabRowsFitScreen(width()))
    QTimer::singleShot(0, this, GuardSlot([this, page] {
                         if (PageControl1->currentIndex() == page)
                           LayoutMainPage(page, width());
                       }));
}

void TForm1::LayoutMainPage(int page, int width) {
  // The further rows of tabs take room of their own: the pages keep theirs. A
  // window they would make taller than the screen's work area has its tabs on
  // one row instead, as it had before the rows.
  if (auto *tabs = dynamic_cast<TPageTabBar *>(PageControl1->tabBar()))
    tabs->SetMultiRow(TabsMultiLine && TabRowsFitScreen(width));
  // Sized before it is placed: a window as large as the screen (the full-screen
  // Sundial) could not move to the centre whole.
  SetClientSize(width, PageClientHeightFor(PageControl1, width, kPageClientHeight));
  if (Settings().AutoCentre())
    PlaceFrame(MainPagePosition(PrimaryScreenMetrics().Geometry.size(), TaskbarOffset));
  UnhighlightTabs();
  HighlightTab(page);
}

void TForm1::ShowPageHandler(int page) {
  // The full-screen layout is the Sundial page's alone: every other page gets the
  // normal window back.
  if (page != SunDialPage)
    Sundial().LeaveFullScreenLayout();
  if (page >= 0 && page < PageCount)
    (this->*kPageTable[page].Show)();
}

void TForm1::CalendarTabSheetShow() {
  LayoutMainPage(CalendarPage);
  DateTimePicker1Change();
  if (CalendarPanelMode == 0)
    MoonPhaseDisplayA();
  MiniView().ClearJulianCalendar();
}

void TForm1::MoonTabSheetShow() {
  LayoutMainPage(MoonPage);
  Moon().MoonPhaseDisplayB();
  MiniView().ClearJulianCalendar();
}

void TForm1::EventsTabSheetShow() {
  LayoutMainPage(EventsPage);
  if (EventsSortByName)
    SortByNameButtonClick();
  else
    SortByDateButtonClick();
  EventDisplay2(ForceRefresh, false, false, true);
  Events().ShowSchemeName(EventEditor().SchemeShownName());
  MiniView().ClearJulianCalendar();
}

void TForm1::AstronomyTabSheetShow() {
  // The page is as wide as its picture.
  LayoutMainPage(AstronomyPage, kNarrowPageClientWidth);
  MiniView().ClearJulianCalendar();
}

void TForm1::OnThisDayTabSheetShow() {
  // Text typed for another day and not saved: Cancel keeps it, with the page and
  // the date that were shown.
  if (!OnThisDay().DayTextMayGiveWay(Calendar().PickerDate())) {
    const int back =
        PageShownLast >= 0 && PageShownLast != OnThisDayPage ? PageShownLast : CalendarPage;
    QTimer::singleShot(0, this, GuardSlot([this, back] {
                         SetTabsMultiLine(back != QZOriginalPage);
                         PageControl1->setCurrentIndex(back);
                       }));
    return;
  }
  LayoutMainPage(OnThisDayPage);
  // The picker's own change handler runs once, below.
  OnThisDay().SetDateQuietly(Calendar().PickerDate());
  OnThisDay().OnThisDayPickerChange();
  MiniView().ClearJulianCalendar();
}

void TForm1::LocationTabSheetShow() {
  LayoutMainPage(LocationPage);
  if (ForceRefresh)
    UpdateWorldLocations();
  MiniView().ClearJulianCalendar();
}

void TForm1::SunDialTabSheetShow() {
  // With "Full Screen" down (the enlarged sundial puts it down on the way in) the
  // page's full-screen layout sizes and places the window; the normal size would
  // cut the globe and its buttons off. A window shown again keeps the layout.
  if (Sundial().SundialShowsFullScreen()) {
    if (!Sundial().FullScreenLayout())
      Sundial().ToolButton44Click();
    UnhighlightTabs();
    HighlightTab(SunDialPage);
  } else {
    LayoutMainPage(SunDialPage);
  }
  MiniView().ClearJulianCalendar();
}

void TForm1::ClockFacesTabSheetShow() {
  LayoutMainPage(ClockFacesPage);
  MiniView().ClearJulianCalendar();
}

void TForm1::ConversionTabSheetShow() {
  LayoutMainPage(ConversionPage);
  MiniView().ClearJulianCalendar();
}

void TForm1::ReportsTabSheetShow() {
  LayoutMainPage(ReportsPage);
  MiniView().ClearJulianCalendar();
}

void TForm1::EventEditorTabSheetShow() {
  LayoutMainPage(EventEditorPage);
  EventEditor().ShowFirstEvent();
  MiniView().ClearJulianCalendar();
}

void TForm1::ContactsTabSheetShow() {
  LayoutMainPage(ContactsPage);
  MiniView().ClearJulianCalendar();
}

void TForm1::QZOriginalTabSheetShow() {
  const QSize screen = PrimaryScreenMetrics().Geometry.size();
  const int height = MiniViewClientHeight(!Panel11->isHidden());
  const QPoint centre = MiniViewPosition(screen, height);
  // The controls under the toolbar already stand where its state puts them.
  SetClientSize(kMiniViewClientWidth, height);
  if (Settings().AutoCentre())
    PlaceFrame(centre);
  UnhighlightTabs();
  HighlightTab(QZOriginalPage);
  MiniView().DateTimePicker3Change();
}

void TForm1::RSSTabSheetShow() {
  LayoutMainPage(RSSPage);
}

void TForm1::PlanetsTabSheetShow() {
  LayoutMainPage(PlanetsPage);
}

void TForm1::PreferencesTabSheetShow() {
  LayoutMainPage(PreferencesPage);
  SetTabsMultiLine(true);
  MiniView().ClearJulianCalendar();
}

void TForm1::CatalogTabSheetShow() {
  LayoutMainPage(CatalogPage, kNarrowPageClientWidth);
  MiniView().ClearJulianCalendar();
}

void TForm1::HelpTabSheetShow() {
  EnsurePageBuilt(*this, HelpPage);
  LayoutMainPage(HelpPage);
  Help().ColourProgressBar();
  SetTabsMultiLine(true);
  MiniView().ClearJulianCalendar();
}

void TForm1::AboutTabSheetShow() {
  LayoutMainPage(AboutPage);
  MiniView().ClearJulianCalendar();
}

void TForm1::UnhighlightTabs() {
  for (int page = 0; page < PageCount; ++page)
    PageControl1->tabBar()->setTabTextColor(page, QColor());
  TabHighlights.fill(false);
}

void TForm1::HighlightTab(int page) {
  if (page < 0 || page >= PageCount)
    return;
  PageControl1->tabBar()->setTabTextColor(page, QColor(0, 0, 128));
  TabHighlights[page] = true;
}

bool TForm1::TabHighlighted(int page) const {
  return page >= 0 && page < PageCount && TabHighlights[page];
}

void TForm1::SetTabsMultiLine(bool multiLine) {
  TabsMultiLine = multiLine;
  // The main pages' width; a page of its own width settles it as it is laid out.
  if (auto *tabs = dynamic_cast<TPageTabBar *>(PageControl1->tabBar()))
    tabs->SetMultiRow(multiLine && TabRowsFitScreen(kPageClientWidth));
}

void TForm1::ToolButton2Click() {
  SetTabsMultiLine(true);
  PageControl1->setCurrentIndex(CalendarPage);
}

void TForm1::ToolButton3Click() {
  SetTabsMultiLine(true);
  PageControl1->setCurrentIndex(MoonPage);
}

void TForm1::ToolButton4Click() {
  SetTabsMultiLine(true);
  PageControl1->setCurrentIndex(EventsPage);
}

void TForm1::ToolButton6Click() {
  SetTabsMultiLine(true);
  PageControl1->setCurrentIndex(AstronomyPage);
}

void TForm1::ToolButton5Click() {
  SetTabsMultiLine(true);
  PageControl1->setCurrentIndex(OnThisDayPage);
}

void TForm1::ToolButton7Click() {
  SetTabsMultiLine(true);
  PageControl1->setCurrentIndex(LocationPage);
}

void TForm1::ToolButton8Click() {
  SetTabsMultiLine(true);
  PageControl1->setCurrentIndex(ClockFacesPage);
}

void TForm1::ToolButton10Click() {
  SetTabsMultiLine(true);
  // In the Julian view the button prints the Julian year instead.
  if (CalendarMode == 1) {
    Reports().OneYearJulianCalendar360Click();
    return;
  }
  PageControl1->setCurrentIndex(ReportsPage);
}

void TForm1::ToolButton11Click() {
  SetTabsMultiLine(true);
  PageControl1->setCurrentIndex(RSSPage);
}

void TForm1::ToolButton12Click() {
  SetTabsMultiLine(true);
  PageControl1->setCurrentIndex(HelpPage);
}

void TForm1::Label448MouseDown() {
  SetTabsMultiLine(true);
  PageControl1->setCurrentIndex(EventsPage);
}

void TForm1::Label446Click() {
  SetTabsMultiLine(true);
  PageControl1->setCurrentIndex(AstronomyPage);
}
