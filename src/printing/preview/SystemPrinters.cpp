/*
 * Implements the printer interface on Qt's print support around one shared QPrinter. That printer
 * is either handed to the constructor or, failing that, created from the system's default printer
 * the first time Refresh runs. Metrics, PrintDialog and StartJob each set the printer's
 * orientation before they use it. Metrics and the print job both move the margins to the printable
 * area, so the measurements the layout uses match the page the job paints. PrintDialog reads the
 * user's range, orientation and copies from the printer and then resets range and copies, so each
 * later job prints all pages once. TQtPrintJob holds the painter on that printer for one job.
 */
#include "printing/preview/SystemPrinters.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The page's origin is the corner of the printable area, as the layouts'
// margins expect: nothing is placed where the printer cannot print, and no more
// is left blank than the printer must (Qt's own default margins are dropped).
void MarginsToPrintableArea(QPrinter &printer) {
  // With full page off, the painter's origin is the corner of the printable area rather than the
  // corner of the paper.
  printer.setFullPage(false);
  const QPageLayout layout = printer.pageLayout();
  // The margins are only rewritten when they differ from the printer's minimum; either way the
  // layout ends up at the minimum margins in its own units.
  if (layout.margins() != layout.minimumMargins())
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

TDeviceMetrics MetricsOf(QPrinter &printer) {
  TDeviceMetrics metrics;
  metrics.HorzRes = printer.logicalDpiX();
  metrics.VertRes = printer.logicalDpiY();
  const QPageLayout layout = printer.pageLayout();
  // Sizes are in device pixels at the printer's resolution, which is high resolution for a printer
  // made by Refresh, while HorzRes and VertRes come from the logical DPI.
  const QRect full = layout.fullRectPixels(printer.resolution());
  metrics.PhysWidth = full.width();
  metrics.PhysHeight = full.height();
  // The paint rectangle lies inside the full page, so its left and top are the printable area's
  // offsets from the paper's edge.
  const QRect printable = layout.paintRectPixels(printer.resolution());
  metrics.PrintableLeft = printable.left();
  metrics.PrintableTop = printable.top();
  metrics.PrintableWidth = printable.width();
  metrics.PrintableHeight = printable.height();
  return metrics;
}

class TQtPrintJob : public TPrintJob {
public:
  // The margins are set again here so the job's origin agrees with what MetricsOf reports. If
  // begin fails, the painter never became active and the destructor ends nothing.
  explicit TQtPrintJob(QPrinter &printer) : Printer(printer) {
    MarginsToPrintableArea(Printer);
    if (!Job.begin(&Printer))
      throw EPrinterError("The printer could not start the print job.");
  }
  // Ending only an active painter means a job left by an exception, or one already finished by
  // End, is not ended a second time.
  ~TQtPrintJob() override {
    if (Job.isActive())
      Job.end();
  }
  QPainter &Painter() override { return Job; }
  TDeviceMetrics Metrics() const override { return MetricsOf(Printer); }
  void NewPage() override {
    if (!Printer.newPage())
      throw EPrinterError("The printer could not start a new page.");
  }
  // After a successful End the painter is inactive, so the destructor then has nothing left to do.
  void End() override {
    if (!Job.end())
      throw EPrinterError("The print job could not be finished.");
  }

private:
  QPrinter &Printer;
  QPainter Job;
};

} // namespace

TSystemPrinters::TSystemPrinters() = default;
// Given records whether a printer was supplied. A null pointer leaves Given false, so the system's
// default printer is used as if none had been given.
TSystemPrinters::TSystemPrinters(std::unique_ptr<QPrinter> printer)
    : Printer(std::move(printer)), Given(Printer != nullptr) {}
TSystemPrinters::~TSystemPrinters() = default;

bool TSystemPrinters::HasPrinter() const {
  if (Given)
    return true;
  // Both a listed printer and a non-null default are required, because Refresh builds the printer
  // from the default.
  return !QPrinterInfo::availablePrinterNames().isEmpty() &&
         !QPrinterInfo::defaultPrinter().isNull();
}

void TSystemPrinters::Refresh() {
  if (!Printer)
    Printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
}

TDeviceMetrics TSystemPrinters::Metrics(TPageOrientation orientation) {
  if (!HasPrinter())
    throw EPrinterError("NO PRINTERS AVAILABLE");
  Refresh();
  Printer->setPageOrientation(orientation == TPageOrientation::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  MarginsToPrintableArea(*Printer);
  return MetricsOf(*Printer);
}

std::optional<TPrintDialogAnswer> TSystemPrinters::PrintDialog(const TPrintDialogRequest &request) {
  Refresh();
  // The dialog offers the pages' own orientation; the user's choice there holds.
  Printer->setPageOrientation(request.Orientation == TPageOrientation::Landscape
                                  ? QPageLayout::Landscape
                                  : QPageLayout::Portrait);
  QPrintDialog dialog(Printer.get(), QApplication::activeWindow());
  dialog.setMinMax(request.MinPage, request.MaxPage);
  dialog.setFromTo(request.FromPage, request.ToPage);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.PageRangeEnabled);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, request.SelectionEnabled);
  // On cancel nothing is read back and no answer is produced.
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  TPrintDialogAnswer answer;
  // Any range other than selection or page range, the current page among them, is answered as all
  // pages.
  switch (Printer->printRange()) {
  case QPrinter::Selection:
    answer.Range = TPrintDialogAnswer::Selection;
    break;
  case QPrinter::PageRange:
    answer.Range = TPrintDialogAnswer::PageRange;
    break;
  default:
    answer.Range = TPrintDialogAnswer::AllPages;
    break;
  }
  answer.Orientation = Printer->pageLayout().orientation() == QPageLayout::Landscape
                           ? TPageOrientation::Landscape
                           : TPageOrientation::Portrait;
  answer.FromPage = Printer->fromPage();
  answer.ToPage = Printer->toPage();
  // Copies are run by the preview printer itself, one job each.
  answer.Copies = std::max(1, Printer->copyCount());
  // The dialog's range and copies are cleared on the printer itself, so a later StartJob prints
  // every page as a single copy.
  Printer->setCopyCount(1);
  Printer->setPrintRange(QPrinter::AllPages);
  Printer->setFromTo(0, 0);
  return answer;
}

std::unique_ptr<TPrintJob> TSystemPrinters::StartJob(const QString &title,
                                                     TPageOrientation orientation) {
  if (!HasPrinter())
    throw EPrinterError("NO PRINTERS AVAILABLE");
  Refresh();
  Printer->setDocName(title);
  Printer->setPageOrientation(orientation == TPageOrientation::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  // The job keeps a reference to this object's printer, so this TSystemPrinters must outlive the
  // job it returns.
  return std::make_unique<TQtPrintJob>(*Printer);
}
