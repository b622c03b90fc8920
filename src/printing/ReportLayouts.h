#pragma once

#include "printing/ReportTable.h"

class TForm1;

// The TForm1 method that draws a layout; nullptr while the layout is not built.
using TReportLayoutMethod = void (TForm1::*)();
TReportLayoutMethod ReportLayoutMethod(TReportLayout layout);
