#include "printing/preview/PrevPrinter.h"

#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "printing/preview/PageReplay.h"
#include "printing/preview/PageSetupDlg.h"

#include <QBuffer>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>

#include <cmath>

namespace {
TPreviewWindowOpener gOpener;
int gScreenPpi = 0;

// Shows the hourglass while a print run lasts, also when it fails.
struct TWaitCursor {
  TWaitCursor() {
    if (qGuiApp)
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~TWaitCursor() {
    if (qGuiApp)
      QGuiApplication::restoreOverrideCursor();
  }
};

TPageOrientation ToPageOrientation(TPrinterOrientation o) {
  return o == poLandscape ? TPageOrientation::Landscape : TPageOrientation::Portrait;
}

// A device's metrics with the screen standing in for what it does not report: a
// letter page, lying in landscape, so that the page recorded has the shape of the
// paper it is printed on.
TDeviceMetrics Completed(TDeviceMetrics metrics, bool landscape) {
  const int screen = ScreenPixelsPerInch();
  if (metrics.HorzRes <= 0)
    metrics.HorzRes = screen;
  if (metrics.VertRes <= 0)
    metrics.VertRes = screen;
  if (metrics.PhysWidth <= 0) {
    const double wide = landscape ? 11 : 8.5, high = landscape ? 8.5 : 11;
    metrics.PhysWidth = static_cast<int>(std::lround(metrics.HorzRes * wide));
    metrics.PhysHeight = static_cast<int>(std::lround(metrics.VertRes * high));
  }
  return metrics;
}

// The folder the save-as-PDF dialog opens in.
QString PdfStartFolder() {
  // The documents folder is only named by the desktop; it need not exist.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir())
    return documents;
  return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

} // namespace

void SetPreviewWindowOpener(TPreviewWindowOpener opener) {
  gOpener = std::move(opener);
}

int ScreenPixelsPerInch() {
  if (gScreenPpi > 0)
    return gScreenPpi;
  if (qGuiApp && QGuiApplication::primaryScreen())
    return static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
  return 96;
}

void SetScreenPixelsPerInch(int ppi) {
  gScreenPpi = ppi;
}

TDeviceMetrics ScreenMetrics() {
  return Completed(TDeviceMetrics{}, false);
}

TPreviewPrinter::TPreviewPrinter() = default;

TPreviewPrinter::~TPreviewPrinter() {
  Clear();
}

void TPreviewPrinter::Loaded() {
  TPageSetupForm setup(*this);
  setup.ApplyStoredDefaults();
}

void TPreviewPrinter::BeginDoc() {
  BusyFlag = true;
  Clear();
  NewPage();
}

void TPreviewPrinter::NewPage() {
  Pages.push_back(std::make_unique<TPageMetafile>());
  TPageMetafile &page = *Pages.back();
  bool measured = false;
  TPrinters &printers = CurrentPrinters();
  if (printers.HasPrinter()) {
    try {
      Device =
          Completed(printers.Metrics(ToPageOrientation(Orientation)), Orientation == poLandscape);
      measured = true;
    } catch (const std::exception &) {
      measured = false;
    }
  }
  if (!measured)
    Device = Completed(TDeviceMetrics{}, Orientation == poLandscape);
  page.HorzRes = Device.HorzRes;
  page.VertRes = Device.VertRes;
  page.PhysWidth = Device.PhysWidth;
  page.PhysHeight = Device.PhysHeight;
  auto canvas = std::make_unique<TQuibMetaFileCanvas>(page, TextMeasure);
  if (CurrentCanvas) {
    canvas->Font = CurrentCanvas->Font;
    canvas->Brush = CurrentCanvas->Brush;
    canvas->Pen = CurrentCanvas->Pen;
  } else {
    canvas->Font = TPageFont{};
    canvas->Brush.Style = TBrushStyle::Clear;
  }
  canvas->Font.PixelsPerInch = Device.VertRes;
  CurrentCanvas = std::move(canvas);
  PageUsedFlag = false;
  Status(QStringLiteral("Paginating page %1").arg(PageCount()), PageCount(), stPaginating);
}

TPageCanvas &TPreviewPrinter::Canvas() {
  PageUsedFlag = true;
  if (!CurrentCanvas) // drawing outside a document records onto a page of its own
    NewPage(), PageUsedFlag = true;
  return *CurrentCanvas;
}

void TPreviewPrinter::EndDoc() {
  BusyFlag = false;
  CurrentCanvas.reset();
  if (!PageUsedFlag && !Pages.empty())
    Pages.pop_back();
  Status(QStringLiteral("Pagination Complete"), -1, stPaginationFinished);
}

const TPageMetafile &TPreviewPrinter::GetPage(int index) const {
  if (index < 0 || index >= PageCount())
    throw std::out_of_range(
        QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
  return *Pages[static_cast<size_t>(index)];
}

void TPreviewPrinter::Clear() {
  CurrentCanvas.reset();
  Pages.clear();
}

void TPreviewPrinter::Preview() {
  const bool shown = !BusyFlag && gOpener && gOpener(*this);
  if (!shown)
    MessageBox(QStringLiteral("Error"), QStringLiteral("Error on getting preview form"),
               TMsgButtons::Ok, TMsgKind::Error);
}

bool TPreviewPrinter::Print() {
  TPrinters &printers = CurrentPrinters();
  if (!printers.HasPrinter())
    throw EPrinterError("NO PRINTERS AVAILABLE");
  TPrintDialogRequest request;
  request.FromPage = 1;
  request.ToPage = PageCount();
  request.MinPage = 1;
  request.MaxPage = PageCount();
  request.PageRangeEnabled = true;
  // The selection is the page the preview shows; without one it prints nothing.
  const bool validSelection = SelectedPage >= 0 && SelectedPage < PageCount();
  request.SelectionEnabled = validSelection;
  request.Orientation = ToPageOrientation(Orientation);
  const std::optional<TPrintDialogAnswer> answer = printers.PrintDialog(request);
  if (!answer)
    return false;
  int first = 0, last = PageCount() - 1;
  if (answer->Range == TPrintDialogAnswer::Selection && validSelection) {
    first = last = SelectedPage;
  } else if (answer->Range == TPrintDialogAnswer::PageRange) {
    first = std::clamp(answer->FromPage - 1, 0, std::max(0, PageCount() - 1));
    last = std::clamp(answer->ToPage - 1, first, std::max(0, PageCount() - 1));
  }
  if (PageCount() == 0)
    return true;
  printers.Refresh();
  // The orientation chosen in the dialog holds for this print (the upright page
  // then stands in the middle of a lying sheet); the pages' own stays for the next.
  const TPrinterOrientation own = Orientation;
  if (answer->Orientation)
    Orientation = *answer->Orientation == TPageOrientation::Landscape ? poLandscape : poPortrait;
  const auto restore = qScopeGuard([this, own] { Orientation = own; });
  for (int copy = 0; copy < std::max(1, answer->Copies); ++copy)
    PrintRange(first, last);
  return true;
}

void TPreviewPrinter::DrawPageOnJob(TPrintJob &job, int index) {
  const TDeviceMetrics metrics = Completed(job.Metrics(), Orientation == poLandscape);
  // A page recorded upright and printed on a lying sheet (the print dialog's
  // choice), or the other way round, keeps its shape; a lying sheet has the page
  // in its middle.
  PlayPage(job.Painter(), GetPage(index),
           PlacedPageRect(GetPage(index), Orientation == poLandscape, metrics));
}

bool TPreviewPrinter::PrintRange(int first, int last) {
  TWaitCursor wait;
  TPrinters &printers = CurrentPrinters();
  printers.Refresh();
  if (BundlePrint) {
    Device =
        Completed(printers.Metrics(ToPageOrientation(Orientation)), Orientation == poLandscape);
    std::unique_ptr<TPrintJob> job = printers.StartJob(Title, ToPageOrientation(Orientation));
    for (int i = first; i <= last; ++i) {
      Status(QStringLiteral("Printing page %1").arg(i + 1), i + 1, stPrinting);
      DrawPageOnJob(*job, i);
      if (i != last)
        job->NewPage();
    }
    job->End();
  } else {
    for (int i = first; i <= last; ++i) {
      Status(QStringLiteral("Printing page %1").arg(i + 1), i + 1, stPrinting);
      Device =
          Completed(printers.Metrics(ToPageOrientation(Orientation)), Orientation == poLandscape);
      std::unique_ptr<TPrintJob> job = printers.StartJob(Title, ToPageOrientation(Orientation));
      DrawPageOnJob(*job, i);
      job->End();
    }
  }
  Status(QStringLiteral("Print Job Complete"), -1, stPrintFinished);
  return true;
}

void TPreviewPrinter::Status(const QString &msg, int page, TStatusType type) {
  if (OnStatus)
    OnStatus(this, msg, page, type);
}

bool SavePagesAsPdf(const TPreviewPrinter &printer, const QString &file) {
  // The document is made whole in memory and then written as one file, so a
  // full disk leaves an older file of the name as it was and is reported.
  QByteArray bytes;
  QBuffer out(&bytes);
  if (!out.open(QIODevice::WriteOnly))
    return false;
  {
    QPdfWriter writer(&out);
    constexpr int kResolution = 600;
    writer.setResolution(kResolution);
    writer.setCreator(QStringLiteral("Veltrano"));
    writer.setTitle(printer.Title);
    const bool landscape = printer.Orientation == poLandscape;
    // The paper the pages were recorded for (a letter page without a printer),
    // placed from its corner: a PDF has no unprintable edge.
    QSizeF paper(8.5, 11);
    if (printer.PageCount() > 0) {
      const QSizeF frame = PageFrameSize(printer.GetPage(0)) / 254.0;
      if (frame.width() > 0 && frame.height() > 0)
        paper = QSizeF(std::min(frame.width(), frame.height()),
                       std::max(frame.width(), frame.height()));
    }
    writer.setPageLayout(QPageLayout(QPageSize(paper, QPageSize::Inch),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer))
      return false;
    TDeviceMetrics sheet;
    sheet.HorzRes = sheet.VertRes = kResolution;
    const QSizeF sheetSize = landscape ? paper.transposed() : paper;
    sheet.PhysWidth = static_cast<int>(std::lround(sheetSize.width() * kResolution));
    sheet.PhysHeight = static_cast<int>(std::lround(sheetSize.height() * kResolution));
    for (int i = 0; i < printer.PageCount(); ++i) {
      if (i > 0)
        writer.newPage();
      PlayPage(painter, printer.GetPage(i), PlacedPageRect(printer.GetPage(i), landscape, sheet));
    }
    if (!painter.end())
      return false;
  }
  out.close();
  return !bytes.isEmpty() && WriteFileAtomically(file, bytes);
}

bool PrintOrSavePdf(TPreviewPrinter &printer) {
  try {
    return printer.Print();
  } catch (const std::exception &) {
    MessageDlg(QString::fromLatin1(kNoPrinterWarning), TMsgKind::Warning, TMsgButtons::Ok);
  }
  QString file = PdfStartFolder() + QStringLiteral("/Veltrano report.pdf");
  if (!SaveFileName(QStringLiteral("Save the report as PDF"), QStringLiteral("PDF files (*.pdf)"),
                    file))
    return false;
  if (QFileInfo(file).suffix().isEmpty())
    file += QStringLiteral(".pdf");
  if (!SavePagesAsPdf(printer, file)) {
    const QString why = LastWriteReason();
    MessageDlg(QStringLiteral("The report could not be saved as\r") + file +
                   (why.isEmpty() ? QString() : QStringLiteral("\r\r") + why + QLatin1Char('.')),
               TMsgKind::Error, TMsgButtons::Ok);
    return false;
  }
  MessageDlg(QStringLiteral("The report was saved as\r") + file, TMsgKind::Information,
             TMsgButtons::Ok);
  return true;
}
