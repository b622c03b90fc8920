#pragma once

#include <QString>

// The default printer as "name,make and model,CUPS" (the system profile's device
// entry: name, driver, port); "" when the system has none. Window library only:
// the printer list belongs to the print support.
QString DefaultPrinterDevice();
