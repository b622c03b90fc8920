#pragma once

// The value types that the creation's members of TForm1 hold (Form1Creation.inc).
#include "organiser/AlarmSlot.h"
#include "printing/ReportPrintSetting.h"
#include "ui/CalendarSchemes.h"

#include <QDate>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
