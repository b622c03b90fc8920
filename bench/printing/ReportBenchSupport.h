#pragma once

// What the report benchmarks share: timing "Preview" and "Print" in the real main
// window, and a main that runs them on a copy of the built program folder.
#include "app/PagesF.h"
#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "printing/ReportsPage.h"
#include "printing/preview/PrevForm.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "../support/ProgramFolderCopy.h"

#include <cstdio>
#include <utility>

// A Reports page's control by its name on the page.
template <class T> T *ReportControl(TForm1 &form, const char *name) {
  return form.ReportsTabSheet->findChild<T *>(QString::fromLatin1(name));
}

// "Preview" up to the preview window laid out and its page painted; the window
// closes at once, so no modal loop waits between iterations.
inline void TimePreviews(benchmark::State &state, TForm1 &form) {
  SetPreviewWindowOpener([](TPreviewPrinter &printer) {
    TPreviewForm preview(printer);
    preview.setWindowState(Qt::WindowNoState);
    preview.resize(1000, 800);
    preview.ApplyPrinterOptions();
    preview.show();
    preview.PB1->repaint();
    return true;
  });
  for (auto _ : state)
    form.Reports().SpeedButton37Click();
  SetPreviewWindowOpener(nullptr);
}

// "Print" with no printer: up to the PDF file written.
inline void TimePrintsToPdf(benchmark::State &state, TForm1 &form) {
  for (auto _ : state)
    form.Reports().SpeedButton14Click();
}

// Answers the save dialog with a file in the benchmark's folder and every
// message with OK.
class TReportBenchDialogs : public TDialogs {
public:
  explicit TReportBenchDialogs(QString file) : File(std::move(file)) {}
  TMsgResult Show(const TMessage &) override { return TMsgResult::Ok; }
  bool SaveFileName(const QString &, const QString &, QString &file) override {
    file = File;
    return true;
  }

private:
  QString File;
};

// The main of a report benchmark. `keys`, when given, stands in for the keyboard
// for the whole run. Returns 1 when the program folder cannot be prepared.
inline int RunReportBenchmarks(int argc, char **argv, TKeyState *keys = nullptr) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir root;
  if (!CopyProgramFolderForBench(QStringLiteral(VELTRANO_BIN_DIR), root.path())) {
    std::fprintf(stderr, "cannot prepare a program folder from %s\n", VELTRANO_BIN_DIR);
    return 1;
  }
  QApplication app(argc, argv);
  TReportBenchDialogs dialogs(root.path() + "/report.pdf");
  SetDialogs(&dialogs);
  if (keys)
    SetKeyState(keys);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (keys)
    SetKeyState(nullptr);
  return 0;
}
