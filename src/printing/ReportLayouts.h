#pragma once

#include "printing/ReportTable.h"

class TReportsPage;

// The Reports page method that draws a layout; nullptr while the layout is not built.
using TReportLayoutMethod = void (TReportsPage::*)();
TReportLayoutMethod ReportLayoutMethod(TReportLayout layout);
