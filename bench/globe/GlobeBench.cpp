// What users wait for on the globe pages: opening the nine map layers at start
// (the first start indexes them and writes their metadata, later starts read
// it), one step of a drag rotation, and a full repaint of the Sundial globe with
// its layers, as globe and as map.
#include "globe/canvas/GlobeCanvas.h"
#include "globe/control/GlobeControl.h"
#include "globe/control/LayerFiles.h"
#include "globe/objects/Layers.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
const char *const kLayers[] = {"TGWorld_Green.lyr", "TGStates_Green.lyr", "TGCities_80G.lyr",
                               "Statecap_Black_72.lyr", "Other_Capitals76.lyr", "Other_Cities64.lyr",
                               "Australasia5.lyr", "Can_Caps3.lyr", "Mx_Caps4.lyr"};

QString CopyLayers(QTemporaryDir &dir) {
  const QString folder = dir.path() + "/";
  for (const char *name : kLayers)
    QFile::copy(QStringLiteral(VELTRANO_DATA_DIR "/Data/") + name, folder + name);
  return folder;
}

void LoadBoth(TCustomGlobe4 &sundial, TCustomGlobe4 &location, const QString &folder) {
  for (int i = 0; i < 9; ++i) {
    AddLayerFromFile(&sundial, folder + kLayers[i]);
    if (i < 2)
      AddLayerFromFile(&location, folder + kLayers[i]);
  }
}

void BM_LoadLayersFirstStart(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    const QString folder = CopyLayers(dir);
    state.ResumeTiming();
    TCustomGlobe4 sundial, location;
    LoadBoth(sundial, location, folder);
  }
}
BENCHMARK(BM_LoadLayersFirstStart)->Unit(benchmark::kMillisecond);

void BM_LoadLayersLaterStart(benchmark::State &state) {
  QTemporaryDir dir;
  const QString folder = CopyLayers(dir);
  {
    TCustomGlobe4 sundial, location;
    LoadBoth(sundial, location, folder);
  }
  for (auto _ : state) {
    TCustomGlobe4 sundial, location;
    LoadBoth(sundial, location, folder);
  }
}
BENCHMARK(BM_LoadLayersLaterStart)->Unit(benchmark::kMillisecond);

struct TSundial {
  explicit TSundial(bool allLayers) {
    Folder = CopyLayers(Dir);
    Globe.Resize(1024, 768);
    Globe.SetSurfaceColor(0xFF0000);
    for (int i = 0; i < (allLayers ? 9 : 2); ++i)
      AddLayerFromFile(&Globe, Folder + kLayers[i]);
    Globe.Projection().SetAltitude(0);
  }
  void Render() {
    TGlobeCanvas &c = Globe.GlobeCanvas();
    c.AttachMemoryDC();
    c.ResetState();
    Globe.DrawBackground();
    Globe.DrawLayers();
    c.Detach();
  }
  QTemporaryDir Dir;
  QString Folder;
  TCustomGlobe4 Globe;
};

void BM_DragRotationStep(benchmark::State &state) {
  TSundial s(false);
  QImage window(1024, 768, QImage::Format_RGB32);
  int x = 500;
  s.Globe.MouseDown(Qt::LeftButton, {}, x, 384);
  for (auto _ : state) {
    x = x == 500 ? 510 : 500;
    s.Globe.MouseMove({}, x, 384);
    s.Globe.Paint(&window);
  }
}
BENCHMARK(BM_DragRotationStep)->Unit(benchmark::kMillisecond);

void BM_FullRepaintSundial(benchmark::State &state) {
  TSundial s(true);
  if (state.range(0) == 1) {
    s.Globe.Projection().SetProjectionClass("TMercatorPrj");
    s.Globe.Projection().SetScaleFactor(2.9e-7L);
  }
  for (auto _ : state)
    s.Render();
}
BENCHMARK(BM_FullRepaintSundial)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
