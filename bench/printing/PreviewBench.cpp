// What the user waits for in the preview window: a zoom change and a page change,
// each laid out and repainted, on pages of 2,000 drawing operations (target: each
// under 16 ms offscreen).
#include "printing/preview/PrevForm.h"
#include "printing/preview/PrevPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

// Two pages of a busy report: rows of day numbers, rules and fills.
void RecordBusyPages(TPreviewPrinter &printer) {
  printer.BeginDoc();
  for (int page = 0; page < 2; ++page) {
    if (page > 0)
      printer.NewPage();
    TPageCanvas &c = printer.Canvas();
    c.SetMapMode(TMapMode::LoMetric);
    c.Font.PixelsPerInch = 300;
    c.Font.Size = 12;
    for (int i = 0; i < 2000; ++i) {
      const int x = (i % 20) * 100, y = -(i / 20) * 27;
      switch (i % 4) {
      case 0:
      case 1:
        c.TextOut(x, y, QString::number(i % 31 + 1));
        break;
      case 2:
        c.MoveTo(x, y);
        c.LineTo(x + 90, y);
        break;
      default:
        c.Brush.Style = TBrushStyle::Solid;
        c.Brush.Color = 0xC0C0C0;
        c.FillRect(x, y, x + 20, y - 20);
        c.Brush.Style = TBrushStyle::Clear;
      }
    }
  }
  printer.EndDoc();
}

struct TPreviewFixture {
  TPreviewPrinter Printer;
  TPreviewForm *Form = nullptr;
  TPreviewFixture() {
    RecordBusyPages(Printer);
    Form = new TPreviewForm(Printer);
    Form->setWindowState(Qt::WindowNoState);
    Form->resize(1000, 800);
    Form->ApplyPrinterOptions();
    Form->show();
    QApplication::processEvents();
  }
  ~TPreviewFixture() { delete Form; }
  void Repaint() { Form->PB1->repaint(); }
};

void BM_PreviewZoomChange(benchmark::State &state) {
  TPreviewFixture f;
  int row = 0;
  for (auto _ : state) {
    row = row == 6 ? 9 : 6; // 100% and 200% in turn
    f.Form->ZoomBox->setCurrentIndex(row);
    f.Form->ZoomBoxChange();
    f.Repaint();
  }
}
BENCHMARK(BM_PreviewZoomChange)->Unit(benchmark::kMillisecond);

void BM_PreviewPageChange(benchmark::State &state) {
  TPreviewFixture f;
  for (auto _ : state) {
    if (f.Form->CurrentPage() == 0)
      f.Form->NextPageButClick();
    else
      f.Form->PrevPageButClick();
    f.Repaint();
  }
}
BENCHMARK(BM_PreviewPageChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
