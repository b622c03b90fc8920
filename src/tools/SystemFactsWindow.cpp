// The system facts that need the window library: the default printer.
#include "tools/DefaultPrinter.h"

#include <QPrinterInfo>

QString DefaultPrinterDevice() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull())
    return {};
  // Name, driver and port as the system profile gave them: here the printer's
  // make and model stands for the driver and the print system for the port.
  return printer.printerName() + QLatin1Char(',') + printer.makeAndModel() +
         QStringLiteral(",CUPS");
}
