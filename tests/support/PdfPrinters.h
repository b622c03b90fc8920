#pragma once

// A printer that writes each print job as a PDF file in a folder ("job-1.pdf",
// "job-2.pdf", ...), at a given resolution on letter paper (or the paper given),
// and answers the print dialog from a queue (empty queue: all pages, one copy).
// Installs itself for its lifetime.

#include "platform/Printers.h"

#include <QPageSize>

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

class TPdfPrinters : public TPrinters {
public:
  explicit TPdfPrinters(const QString &folder, int dpi = 600,
                        QPageSize::PageSizeId paper = QPageSize::Letter);
  ~TPdfPrinters() override;
  TPdfPrinters(const TPdfPrinters &) = delete;
  TPdfPrinters &operator=(const TPdfPrinters &) = delete;

  void Answer(const TPrintDialogAnswer &answer) { Answers.push_back(answer); }
  void AnswerCancel() { Answers.push_back(std::nullopt); }

  bool HasPrinter() const override { return true; }
  TDeviceMetrics Metrics(TPageOrientation orientation) override;
  std::optional<TPrintDialogAnswer> PrintDialog(const TPrintDialogRequest &request) override;
  std::unique_ptr<TPrintJob> StartJob(const QString &title, TPageOrientation orientation) override;

  QList<TPrintDialogRequest> Requests;
  QStringList Jobs; // the files written, in order
  QStringList Titles;
  QList<TPageOrientation> Orientations; // of each job

private:
  QString Folder;
  int Dpi;
  QPageSize::PageSizeId Paper;
  std::deque<std::optional<TPrintDialogAnswer>> Answers;
  TPrinters *Previous;
};

// The number of pages of a PDF file (pdfinfo when installed), -1 when unreadable.
int PdfPageCount(const QString &file);
