// One face of the Clocks page (140 x 135, antialiased as on screen) once a second:
// the cached dial copied and the hands laid over it should stay under 1 ms. The
// dial itself is drawn only when the face's looks change; it is timed beside it.
#include "worldtime/AnalogClockFace.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 140, kHeight = 135;

TAnalogClockLook FaceLook() {
  TAnalogClockLook look;
  look.ColorBack = QColor(0, 0, 128);
  look.ColorFace = look.ButtonFace;
  look.ColorFaceOutline = Qt::black;
  look.ColorSmallTick = look.ButtonFace;
  look.ColorLargeTick = look.ButtonFace;
  return look;
}

void BM_FaceRepaint(benchmark::State &state) {
  const TAnalogClockLook look = FaceLook();
  const TDigitBox digits{8, 9};
  const TClockGeometry geometry =
      ClockGeometry(kWidth, kHeight, look.ShowDigitsOnClock, digits.HalfWidth, look.LargeTick);
  QImage dial(kWidth, kHeight, QImage::Format_RGB32);
  PaintClockDial(dial, look, geometry, digits);
  int second = 0;
  for (auto _ : state) {
    QImage face = dial.copy();
    QPainter painter(&face);
    PaintClockHands(painter, look, geometry, {10, 8, second});
    painter.end();
    benchmark::DoNotOptimize(face.constBits());
    second = (second + 1) % 60;
  }
}
BENCHMARK(BM_FaceRepaint)->Unit(benchmark::kMicrosecond);

void BM_DialRepaint(benchmark::State &state) {
  const TAnalogClockLook look = FaceLook();
  const TDigitBox digits{8, 9};
  const TClockGeometry geometry =
      ClockGeometry(kWidth, kHeight, look.ShowDigitsOnClock, digits.HalfWidth, look.LargeTick);
  QImage dial(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    PaintClockDial(dial, look, geometry, digits);
    benchmark::DoNotOptimize(dial.constBits());
  }
}
BENCHMARK(BM_DialRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
  // Fonts and painting need the application, even off screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
