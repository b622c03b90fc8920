#pragma once

// The system's printers as the preview printer uses them: whether there is one,
// its metrics, the print dialog and print jobs. The window library installs the
// real printers (QPrinter) at start-up; until then, and in tests, there is no
// printer. Tests install a double that writes each job as a PDF file.

#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

class QPainter;

enum class TPageOrientation { Portrait, Landscape };

// A device's resolution in pixels per inch and its whole page in device pixels,
// with the part of the page it can print on: its corner's place on the page and
// its size (a size of 0: the whole page). A device draws from that corner.
struct TDeviceMetrics {
  int HorzRes = 0, VertRes = 0;
  int PhysWidth = 0, PhysHeight = 0;
  int PrintableLeft = 0, PrintableTop = 0, PrintableWidth = 0, PrintableHeight = 0;
};

struct TPrintDialogRequest {
  int FromPage = 1, ToPage = 1, MinPage = 1, MaxPage = 1;
  bool PageRangeEnabled = true;
  bool SelectionEnabled = true;
  // The pages' own orientation, which the dialog offers first.
  TPageOrientation Orientation = TPageOrientation::Portrait;
};

struct TPrintDialogAnswer {
  enum TRange { AllPages, Selection, PageRange };
  TRange Range = AllPages;
  int FromPage = 1, ToPage = 1;
  int Copies = 1;
  // The orientation the user chose for this print; nothing: the one offered.
  std::optional<TPageOrientation> Orientation;
};

// A print job: pages are drawn with Painter, NewPage starts the next one, End
// finishes the job. Failures raise EPrinterError.
class TPrintJob {
public:
  virtual ~TPrintJob() = default;
  virtual QPainter &Painter() = 0;
  virtual TDeviceMetrics Metrics() const = 0;
  virtual void NewPage() = 0;
  virtual void End() = 0;
};

class EPrinterError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TPrinters {
public:
  virtual ~TPrinters() = default;
  // A current printer exists and the printer list is not empty.
  virtual bool HasPrinter() const = 0;
  // The current printer's metrics in that orientation; raises EPrinterError when
  // they cannot be had.
  virtual TDeviceMetrics Metrics(TPageOrientation orientation) = 0;
  // The system print dialog; nothing when the user cancels.
  virtual std::optional<TPrintDialogAnswer> PrintDialog(const TPrintDialogRequest &request) = 0;
  // Starts a job on the current printer; raises EPrinterError when it cannot.
  virtual std::unique_ptr<TPrintJob> StartJob(const QString &title,
                                              TPageOrientation orientation) = 0;
  // Reads the printer's settings again (a no-op where nothing is cached).
  virtual void Refresh() {}
};

// A system without printers.
class TNoPrinters : public TPrinters {
public:
  bool HasPrinter() const override { return false; }
  TDeviceMetrics Metrics(TPageOrientation) override;
  std::optional<TPrintDialogAnswer> PrintDialog(const TPrintDialogRequest &) override {
    return std::nullopt;
  }
  std::unique_ptr<TPrintJob> StartJob(const QString &, TPageOrientation) override;
};

// The printers in use, and the ones to use from now on (nullptr: none). The caller
// keeps ownership.
TPrinters &CurrentPrinters();
void SetPrinters(TPrinters *printers);
