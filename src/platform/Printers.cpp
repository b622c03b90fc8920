/*
 * Holds the installed printers in a global pointer and falls back to a static no-printer object,
 * whose metrics and job requests throw.
 */
#include "platform/Printers.h"

namespace {
TNoPrinters gNone;
TPrinters *gCurrent = nullptr;
} // namespace

TDeviceMetrics TNoPrinters::Metrics(TPageOrientation) {
  throw EPrinterError("NO PRINTERS AVAILABLE");
}

std::unique_ptr<TPrintJob> TNoPrinters::StartJob(const QString &, TPageOrientation) {
  throw EPrinterError("NO PRINTERS AVAILABLE");
}

// A null pointer, including one from SetPrinters(nullptr), still yields a usable object.
TPrinters &CurrentPrinters() {
  return gCurrent ? *gCurrent : gNone;
}
void SetPrinters(TPrinters *printers) {
  gCurrent = printers;
}
