// What a user waits for when the components paint: an angled label with an
// extrusion, the closed font box and one row of its list, a speed button with a
// picture, a page banner, one magnifier step, a brightness pass over a page
// picture, one step of the About picture's fade, the idle numeric edit and its
// open calculator.
#include "ui/Brightness.h"
#include "ui/components/CurrEdit.h"
#include "ui/components/VtCalc.h"
#include "ui/components/VtCtrls.h"
#include "ui/components/fxComboBox.h"
#include "ui/components/fxLabel.h"
#include "ui/uZoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QSlider>
#include <benchmark/benchmark.h>

namespace {

QApplication &App() {
  static int argc = 1;
  static char name[] = "ui_bench";
  static char *argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void ExtrudedLabel(benchmark::State &state) {
  App();
  TfxLabel label;
  label.resize(200, 20);
  label.setText(QStringLiteral("Next Full Moon: Tue 23 Apr"));
  label.Effect3D().SetStyle(TfxEffectStyle::fxExtrude);
  label.Effect3D().SetDepth(3);
  for (auto _ : state)
    benchmark::DoNotOptimize(label.Render());
}
BENCHMARK(ExtrudedLabel);

void ClosedFontBox(benchmark::State &state) {
  App();
  TfxFontNameComboBox box;
  SetUpReportFontBox(&box);
  box.SetFontName(QStringLiteral("DejaVu Sans"));
  box.resize(143, box.height());
  QImage canvas(box.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    box.render(&canvas);
    benchmark::DoNotOptimize(canvas.bits());
  }
}
BENCHMARK(ClosedFontBox);

void PopupRow(benchmark::State &state) {
  App();
  QWidget window;
  auto *box = new TfxFontNameComboBox(&window);
  SetUpReportFontBox(box);
  window.show();
  box->DropDown();
  auto *popup = box->Popup();
  const QRect row = popup->RowRect(0).translated(popup->ListRect().topLeft());
  QImage canvas(popup->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    popup->render(&canvas, row.topLeft(), QRegion(row));
    benchmark::DoNotOptimize(canvas.bits());
  }
  box->CloseUp();
}
BENCHMARK(PopupRow);

void SpeedButtonWithGlyph(benchmark::State &state) {
  App();
  TVtSpeedButton button;
  QImage glyph(32, 16, QImage::Format_RGB32);
  glyph.fill(Qt::darkGreen);
  button.SetGlyph(glyph);
  button.SetCaption(QStringLiteral("Go"));
  for (auto _ : state)
    benchmark::DoNotOptimize(button.Render());
}
BENCHMARK(SpeedButtonWithGlyph);

void ShadowBanner(benchmark::State &state) {
  App();
  TVtLabel label;
  SetUpPageBanner(&label);
  label.resize(512, 20);
  label.setText(QStringLiteral("Next Phase - Last Quarter:  Sun,  3  Mar  at  15:24"));
  for (auto _ : state)
    benchmark::DoNotOptimize(label.Render());
}
BENCHMARK(ShadowBanner);

void MagnifierStep(benchmark::State &state) {
  App();
  QImage screen(1280, 1024, QImage::Format_RGB32);
  screen.fill(Qt::darkBlue);
  TScreenSeam seam;
  seam.CursorPos = [] { return QPoint(900, 700); };
  seam.Grab = [&screen](const QRect &area) { return screen.copy(area); };
  seam.ScreenSize = [] { return QSize(1280, 1024); };
  TForm11 zoom(nullptr, seam);
  zoom.show();
  zoom.move(0, 0); // away from the pointer, so that every step magnifies
  zoom.resize(350, 350);
  zoom.Slider->setValue(4);
  zoom.cbSrediste->setChecked(true);
  zoom.Timer11Timer();
  if (zoom.Picture().size() != QSize(350, 350))
    state.SkipWithError("the step did not magnify");
  for (auto _ : state)
    zoom.Timer11Timer();
}
BENCHMARK(MagnifierStep);

// A page picture of the window's full width with lifelike content.
QImage PagePicture() {
  QImage picture(576, 454, QImage::Format_RGB888);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixelColor(x, y, QColor(x % 256, y % 256, (x + y) % 256));
  return picture;
}

// One move of a brightness slider redraws the page picture from its base.
void BrightnessPass(benchmark::State &state) {
  const QImage base = PagePicture();
  for (auto _ : state)
    benchmark::DoNotOptimize(BrightenedImage(base, 30).constBits());
}
BENCHMARK(BrightnessPass)->Unit(benchmark::kMillisecond);

// One of the 65 steps of the About picture's fade.
void FadeStep(benchmark::State &state) {
  const QImage base = PagePicture();
  for (auto _ : state)
    benchmark::DoNotOptimize(FadedImage(base, 32, base.size()).constBits());
}
BENCHMARK(FadeStep)->Unit(benchmark::kMillisecond);

// The numeric edit of the conversion window, idle: its own painting of the
// display form beside the calculator button.
void IdleCalcEdit(benchmark::State &state) {
  App();
  TVtCalcEdit edit;
  edit.resize(163, 22);
  edit.SetDecimalPlaces(4);
  edit.SetDisplayFormat(QStringLiteral(",0.####"));
  edit.SetValue(1234567.8912L);
  QImage canvas(edit.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    edit.render(&canvas);
    benchmark::DoNotOptimize(canvas.bits());
  }
}
BENCHMARK(IdleCalcEdit);

// The dropped-down calculator: panel and 18 keys.
void OpenCalculator(benchmark::State &state) {
  App();
  QWidget window;
  auto *edit = new TVtCalcEdit(&window);
  edit->setGeometry(10, 10, 163, 22);
  window.show();
  edit->OpenPopup(true);
  QWidget *popup = edit->Popup();
  QImage canvas(popup->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    popup->render(&canvas);
    benchmark::DoNotOptimize(canvas.bits());
  }
  edit->ClosePopup(false);
}
BENCHMARK(OpenCalculator);

} // namespace

BENCHMARK_MAIN();
