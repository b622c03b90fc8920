#pragma once

// The system's printers through Qt's print support: installed by the start-up.

#include "platform/Printers.h"

#include <memory>

class QPrinter;

class TSystemPrinters : public TPrinters {
public:
  TSystemPrinters();
  // A given printer in place of the system's default one (a PDF file with a
  // printer's margins, where no printer is installed).
  explicit TSystemPrinters(std::unique_ptr<QPrinter> printer);
  ~TSystemPrinters() override;
  bool HasPrinter() const override;
  TDeviceMetrics Metrics(TPageOrientation orientation) override;
  std::optional<TPrintDialogAnswer> PrintDialog(const TPrintDialogRequest &request) override;
  std::unique_ptr<TPrintJob> StartJob(const QString &title, TPageOrientation orientation) override;
  void Refresh() override;

private:
  std::unique_ptr<QPrinter> Printer; // the printer and settings the dialog chose
  bool Given = false;                // Printer was handed in, not the system's
};
