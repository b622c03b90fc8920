/*
 * Builds the main window and its tab pages. The constructor makes the diary store and every page
 * object, then calls CreateShell, CreatePages and CreatePageControls in that order, and sets the
 * window size. CreatePages makes one tab sheet per row of kPageTable, stores it in the window
 * member that the row names, and adds it as a tab. Page maps an index back to its widget through
 * the tab control. The destructor deletes the event filters and clears the home clock before the
 * members go.
 */
#include "app/PagesF.h"
#include "app/HelpPage.h"
#include "app/PageTable.h"
#include "app/WindowEventFilter.h"
#include "calendar/CalendarPage.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayPage.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"

#include "app/AboutPage.h"
#include "app/OptionsPage.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "astronomy/PlanetsPage.h"
#include "globe/SundialPage.h"
#include "organiser/ContactsPage.h"
#include "organiser/DiaryStore.h"
#include "organiser/EventEditorPage.h"
#include "organiser/EventsPage.h"
#include "platform/WindowFrames.h"
#include "printing/ReportsPage.h"
#include "tools/ConversionPage.h"
#include "tools/RssPage.h"
#include "tools/ToolMenus.h"
#include "ui/CatalogPage.h"
#include "ui/PageTabBar.h"
#include "ui/TabSheet.h"
#include "worldtime/ClocksPage.h"
#include "worldtime/DeskClock.h"
#include "worldtime/LocationPage.h"

#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

TForm1 *Form1 = nullptr;

// FDiary is declared before FCalendar, and members initialise in declaration order, so *FDiary
// already exists when the Calendar page is handed it.
TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent, MainWindowFrame()),
      FDiary(std::make_unique<TDiaryStore>(ProgramFolder,
                                           [this](const QString &path) { FileError(path); })),
      FReports(std::make_unique<TReportsPage>(*this)),
      FConversion(std::make_unique<TConversionPage>(*this)),
      FRss(std::make_unique<TRssPage>(*this)), FSundial(std::make_unique<TSundialPage>(*this)),
      FClocks(std::make_unique<TClocksPage>(*this)), FHelp(std::make_unique<THelpPage>(*this)),
      FPlanets(std::make_unique<TPlanetsPage>(*this)), FAbout(std::make_unique<TAboutPage>(*this)),
      FLocation(std::make_unique<TLocationPage>(*this)),
      FEventEditor(std::make_unique<TEventEditorPage>(*this)),
      FContacts(std::make_unique<TContactsPage>(*this)),
      FCatalog(std::make_unique<TCatalogPage>(*this)), FMoon(std::make_unique<TMoonPage>(*this)),
      FMiniView(std::make_unique<TMiniViewPage>(*this)),
      FToolMenus(std::make_unique<TToolMenus>(*this)),
      FOnThisDay(std::make_unique<TOnThisDayPage>(*this)),
      FAstronomy(std::make_unique<TAstronomyPage>(*this)),
      FEvents(std::make_unique<TEventsPage>(*this)),
      FCalendar(std::make_unique<TCalendarPage>(*this, *FDiary)),
      FOptions(std::make_unique<TOptionsPage>(*this)) {
  setWindowTitle(QStringLiteral("Veltrano 2008"));
  CreateShell();
  CreatePages();
  CreatePageControls();
  resize(536, 454);
}

TForm1::~TForm1() {
  // The filters go while the members they read are still here.
  for (QObject *child : findChildren<QObject *>(Qt::FindDirectChildrenOnly))
    if (dynamic_cast<TWindowEventFilter *>(child))
      delete child;
  // The home clock reads this window's home location; the desk clock is a window
  // of its own that reads the main window's state on every tick: neither may
  // outlive it.
  SetHomeClock({});
  delete Form6;
}

void TForm1::CreatePages() {
  PageControl1 = new TPageControl(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // Rows are in index order, which PageTable.h checks at compile time, so each addTab appends at
  // the position equal to the row's Index: row 9 becomes tab 9.
  for (const TPageDef &def : kPageTable) {
    auto *page = new TTabSheet(PageControl1);
    page->setObjectName(QString::fromLatin1(def.Component));
    // The row's member pointer picks the field to fill, so ReportsTabSheet receives the sheet made
    // for row 9.
    this->*def.Sheet = page;
    PageControl1->addTab(page, QString::fromLatin1(def.Caption));
  }
  // The tabs' own small face, and a tab under the mouse lights up.
  QFont tabs(QStringLiteral("ZE Vaziv Over 8"));
  // A pixel size keeps the tab text the same height whatever the screen's dots per inch.
  tabs.setPixelSize(11);
  PageControl1->tabBar()->setFont(tabs);
  PageControl1->tabBar()->setAttribute(Qt::WA_Hover, true);
  setCentralWidget(PageControl1);
}

QWidget *TForm1::Page(int index) const {
  // This check rejects -1 and 19 before they reach the tab control.
  if (index < 0 || index >= PageCount)
    return nullptr;
  // The tab at position index is the page of that index, because CreatePages added the tabs in
  // table order.
  return PageControl1->widget(index);
}
