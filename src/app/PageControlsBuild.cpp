// Makes the controls of the pages, page by page in page order, then the menus.
// A page that nothing outside it reads or writes before the user visits it is
// made just before it is first shown: a start pays only for the pages it needs.
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "astronomy/PlanetsPage.h"
#include "calendar/CalendarPage.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayPage.h"
#include "globe/SundialPage.h"
#include "organiser/EventEditorPage.h"
#include "organiser/EventsPage.h"
#include "printing/ReportsPage.h"
#include "ui/CatalogPage.h"
#include "ui/TabSheet.h"
#include "worldtime/ClocksPage.h"
#include "worldtime/LocationPage.h"

#include <QTabWidget>

namespace {

// The pages made on their first show, with what makes them (controls, their
// pictures and connections). Anything outside such a page that reads its
// controls calls EnsurePageBuilt first, and what only writes them goes through
// WhenPageMade: the creation, the tick, the day view and the settings save leave
// these pages alone.
struct TLaterPage {
  int Page;
  void (TForm1::*Build)();
};
constexpr TLaterPage kLaterPages[] = {
    {TForm1::ConversionPage, &TForm1::BuildConversionPage},
    {TForm1::RSSPage, &TForm1::BuildRSSPage},
    {TForm1::ContactsPage, &TForm1::BuildContactsPage},
    {TForm1::HelpPage, &TForm1::BuildHelpPage},
    {TForm1::AboutPage, &TForm1::BuildAboutPage},
};

bool EveryPageAtStart = false;

TTabSheet *Sheet(const TForm1 &form, int page) {
  return dynamic_cast<TTabSheet *>(form.Page(page));
}

void BuildLater(TForm1 &form, const TLaterPage &later) {
  QWidget *sheet = form.Page(later.Page);
  // Made on a page already on show, the controls would stay hidden.
  const bool shown = sheet->isVisible();
  (form.*later.Build)();
  if (shown)
    for (QWidget *control : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide))
        control->show();
}

} // namespace

void TForm1::CreatePageControls() {
  for (const TLaterPage &later : kLaterPages)
    if (TTabSheet *sheet = Sheet(*this, later.Page))
      sheet->BeforeFirstShow = [this, &later] { BuildLater(*this, later); };
  Calendar().BuildCalendarPage();
  Calendar().BuildMoonPhaseView();
  Moon().BuildMoonPage();
  Events().BuildEventsPage();
  Astronomy().BuildAstronomyPage();
  OnThisDay().BuildOnThisDayPage();
  Location().BuildLocationPage();
  Sundial().BuildSundialPage();
  Clocks().BuildClocksPage();
  Reports().BuildReportsPage();
  EventEditor().BuildEventEditorPage();
  MiniView().BuildMiniViewPage();
  Planets().BuildPlanetsPage();
  Options().BuildOptionsPage();
  Catalog().BuildCatalogPage();
  BuildAppearanceControls();
  BuildMainMenu();
  ConnectWindowHandlers();
  Calendar().ConnectCalendarControls();
  Options().ConnectCalendarBoxes();
  ConnectDayViewTexts();
  ConnectAstronomyControls();
  ConnectMainTimer();
  ConnectOptionsControls();
  Planets().ConnectPlanetsPage();
  ConnectLocationPage();
  ConnectOrganiserControls();
  Calendar().ConnectJewishDateConversion();
  ConnectWebLinks();
  ConnectHelpKey();
  if (EveryPageAtStart)
    EnsureAllPagesBuilt(*this);
}

bool IsPageBuilt(const TForm1 &form, int page) {
  const TTabSheet *sheet = Sheet(form, page);
  return !sheet || !sheet->BeforeFirstShow;
}

void EnsurePageBuilt(TForm1 &form, int page) {
  if (TTabSheet *sheet = Sheet(form, page))
    sheet->RunBeforeFirstShow();
}

void WhenPageMade(TForm1 &form, int page, std::function<void()> write, const void *key) {
  if (TTabSheet *sheet = Sheet(form, page))
    sheet->WhenMade(std::move(write), key);
  else
    write();
}

void MakeEveryPageAtStart(bool every) {
  EveryPageAtStart = every;
}

void EnsureAllPagesBuilt(TForm1 &form) {
  for (int page = 0; page < TForm1::PageCount; ++page)
    EnsurePageBuilt(form, page);
}
