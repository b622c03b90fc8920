// Makes the controls of every page, page by page in page order, then the menus.
#include "app/PagesF.h"
#include "printing/ReportsPage.h"

void TForm1::CreatePageControls() {
  BuildCalendarPage();
  BuildMoonPhasePanel();
  BuildMoonPage();
  BuildEventsPage();
  BuildAstronomyPage();
  BuildOnThisDayPage();
  BuildLocationPage();
  BuildSundialPage();
  BuildClocksPage();
  BuildConversionPage();
  Reports().BuildReportsPage();
  BuildEventEditorPage();
  BuildContactsPage();
  BuildMiniViewPage();
  BuildRSSPage();
  BuildPlanetsPage();
  BuildOptionsPage();
  BuildCatalogPage();
  BuildHelpPage();
  BuildAboutPage();
  BuildAppearanceControls();
  BuildMainMenu();
  ConnectWindowHandlers();
  ConnectCalendarControls();
  ConnectDayViewTexts();
  ConnectAstronomyControls();
  ConnectMainTimer();
  ConnectOptionsControls();
  ConnectPlanetsPage();
  ConnectLocationPage();
  ConnectOrganiserControls();
  ConnectWebLinks();
}
