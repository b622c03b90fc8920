#pragma once

#include "astronomy/SunMoonTexts.h"

#include <QString>

#include <functional>

// The program's own timing test: the home's sun and moon rise, transit and set
// texts for every day of ten years from FirstYear (3653 days from 2000), each
// computed and thrown away. YearDone is told the number of years finished (1..10)
// after each year. Returns the number of characters of all the texts, so that no
// compiler can leave the work out.
qsizetype TenYearsOfSunAndMoonTexts(const TAstroEntries &Lib, const TAstroHome &Home,
                                    int &SpringChangeFlag, int FirstYear, bool Use24Hour,
                                    TCalendarMode Mode,
                                    const std::function<void(int)> &YearDone = {});

// The result's message: "10 years of Sun and Moon rise times calculated ...", two
// line breaks, "Time elapsed for computations: " and the seconds as "%1.3f
// Seconds."; a negative time (no counter) says that it could not be timed.
QString BenchmarkMessage(double Seconds);
