// "1 Month + Planets": each day's planet line is the Planets page's day for that
// date, each event on the home's clock at its own instant; the page's hidden
// pickers and base-data routine give the home's place, and keep the last day's
// start afterwards.
#include "app/PagesF.h"
#include "astronomy/PlanetsPage.h"
#include "printing/ReportsPage.h"

#include "app/AstroLibrary.h"
#include "astronomy/LibraryAstroEntries.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"
#include "printing/layouts/MonthWithEvents.h"
#include "printing/layouts/MonthWithPlanets.h"

#include <QComboBox>

void TReportsPage::OneMonthWithAstroPlanets() {
  RecolourReportGrid(Form.PrintDayGrid, Form.Settings().WeekStartsSunday());
  const TLibraryAstroEntries library(AstroLibHandle());
  const int index = ComboBox12 ? ComboBox12->currentIndex() : 0;
  const QString planetName = ReportPlanetName(index);
  const int planet = ReportPlanetNumber(index);
  const TPlanetMomentFn setMoment = [this](const QDate &date, const QTime &time) {
    Form.Planets().SetAstronomyMoment(date, time);
  };
  RunReportFrame(0, false, [&](TPageCanvas &canvas, const TReportContext &context) {
    DrawMonthWithPlanets(canvas, context, library, planetName, [&](int day) {
      return PlanetDayLine(GlobalAstronomy(), planet,
                           HomeDateTime(QDate(context.Year, context.Month, day), QTime(0, 0)),
                           &HomeTimeOf, context.Use24HourClock, setMoment);
    });
  });
}
