/*
 * Lets tests print without a real printer: each job paints through a QPainter into a PDF file in
 * the test's folder, and the print dialog is answered from a queue. TPdfPrinters makes itself the
 * current printers when built and puts the previous ones back when destroyed. StartJob records the
 * file, title and orientation before returning a TPdfJob, whose metrics come from the same paper
 * calculation as TPdfPrinters::Metrics, so a layout measured before the job fits the pages it
 * paints. PdfPageCount reads the result back, through pdfinfo when it is found and otherwise by
 * counting page objects in the file's bytes.
 */
#include "support/PdfPrinters.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

namespace {

// The whole paper in device pixels at dpi, upright or lying.
TDeviceMetrics PaperMetrics(QPageSize::PageSizeId paper, int dpi, bool landscape) {
  // QPageSize gives the upright size, which is swapped when landscape: Letter at 600 dpi is 5100 x
  // 6600 pixels upright and 6600 x 5100 lying.
  const QSize size = QPageSize(paper).sizePixels(dpi);
  return {dpi, dpi, landscape ? size.height() : size.width(),
          landscape ? size.width() : size.height()};
}

class TPdfJob : public TPrintJob {
public:
  TPdfJob(const QString &file, int dpi, QPageSize::PageSizeId paper, TPageOrientation orientation)
      : Writer(file), Dpi(dpi), Paper(paper),
        Landscape(orientation == TPageOrientation::Landscape) {
    // The resolution and layout are set before the painter begins; zero margins make the painted
    // area the whole paper, which is what PaperMetrics reports.
    Writer.setResolution(dpi);
    Writer.setPageLayout(QPageLayout(QPageSize(paper),
                                     Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    // A file that cannot be opened throws here, so no job is handed out that would paint nowhere.
    if (!Painter_.begin(&Writer))
      throw EPrinterError("cannot write " + file.toStdString());
  }
  QPainter &Painter() override { return Painter_; }
  // Computed from the paper again, not read from the writer, so it always equals what
  // TPdfPrinters::Metrics gave for the same orientation.
  TDeviceMetrics Metrics() const override { return PaperMetrics(Paper, Dpi, Landscape); }
  void NewPage() override { Writer.newPage(); }
  void End() override { Painter_.end(); }

private:
  QPdfWriter Writer;
  QPainter Painter_;
  int Dpi;
  QPageSize::PageSizeId Paper;
  bool Landscape;
};

} // namespace

TPdfPrinters::TPdfPrinters(const QString &folder, int dpi, QPageSize::PageSizeId paper)
    : Folder(folder), Dpi(dpi), Paper(paper), Previous(&CurrentPrinters()) {
  SetPrinters(this);
}

TPdfPrinters::~TPdfPrinters() {
  SetPrinters(Previous);
}

TDeviceMetrics TPdfPrinters::Metrics(TPageOrientation orientation) {
  return PaperMetrics(Paper, Dpi, orientation == TPageOrientation::Landscape);
}

// Every request is recorded, even one answered by default. An empty queue gives a default answer;
// a queued nullopt from AnswerCancel comes back as a cancelled dialog.
std::optional<TPrintDialogAnswer> TPdfPrinters::PrintDialog(const TPrintDialogRequest &request) {
  Requests << request;
  if (Answers.empty())
    return TPrintDialogAnswer{};
  auto answer = Answers.front();
  Answers.pop_front();
  return answer;
}

std::unique_ptr<TPrintJob> TPdfPrinters::StartJob(const QString &title,
                                                  TPageOrientation orientation) {
  // The count is taken before the append, so the first job writes job-1.pdf and the second
  // job-2.pdf.
  const QString file = Folder + QStringLiteral("/job-%1.pdf").arg(Jobs.size() + 1);
  Jobs << file;
  Titles << title;
  Orientations << orientation;
  return std::make_unique<TPdfJob>(file, Dpi, Paper, orientation);
}

int PdfPageCount(const QString &file) {
  if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    // A run that times out after 20 seconds or exits with an error gives -1, with no fallback to
    // reading the file.
    if (info.waitForFinished(20000) && info.exitCode() == 0) {
      const QString out = QString::fromUtf8(info.readAllStandardOutput());
      // Multiline makes ^ match at each line's start, so a line "Pages:     3" gives 3.
      const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                           QRegularExpression::MultilineOption)
                                            .match(out);
      if (m.hasMatch())
        return m.captured(1).toInt();
    }
    return -1;
  }
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly))
    return -1;
  // Latin-1 keeps each byte one character; the lookahead skips "/Type /Pages", the page tree's
  // node, so only single pages count.
  return static_cast<int>(QString::fromLatin1(in.readAll())
                              .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}
