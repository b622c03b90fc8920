// "12 Month Calendar" as the user waits for it in the real main window: from
// "Preview" to the preview's page painted (target under 150 ms), and from "Print"
// with no printer to the PDF file written (target under 300 ms).
#include "app/PagesF.h"
#include "platform/Dialogs.h"
#include "printing/preview/PrevForm.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include "../support/ProgramFolderCopy.h"

#include <cstdio>

namespace {

QTemporaryDir *Root = nullptr;

// Answers the save dialog with a file in the benchmark's folder and every
// message with OK.
class TBenchDialogs : public TDialogs {
public:
  TMsgResult Show(const TMessage &) override { return TMsgResult::Ok; }
  bool SaveFileName(const QString &, const QString &, QString &file) override {
    file = Root->path() + "/report.pdf";
    return true;
  }
};

void BM_PreviewTwelveMonthCalendar(benchmark::State &state) {
  TForm1 form;
  form.FormCreate();
  form.SpeedButton28->click();
  // The preview window laid out and its page painted, then closed at once.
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
    form.SpeedButton37Click();
  SetPreviewWindowOpener(nullptr);
}
BENCHMARK(BM_PreviewTwelveMonthCalendar)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintTwelveMonthCalendarToPdf(benchmark::State &state) {
  TForm1 form;
  form.FormCreate();
  form.SpeedButton28->click();
  for (auto _ : state)
    form.SpeedButton14Click();
}
BENCHMARK(BM_PrintTwelveMonthCalendarToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir root;
  Root = &root;
  if (!CopyProgramFolderForBench(QStringLiteral(VELTRANO_BIN_DIR), root.path())) {
    std::fprintf(stderr, "cannot prepare a program folder from %s\n", VELTRANO_BIN_DIR);
    return 1;
  }
  QApplication app(argc, argv);
  TBenchDialogs dialogs;
  SetDialogs(&dialogs);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
