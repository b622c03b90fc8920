// What users wait for on the globe pages: opening the nine map layers at start
// (the first start indexes them and writes their metadata, later starts read
// it), one step of a drag rotation, a full repaint of the Sundial globe with
// its layers, as globe and as map, and the Sundial's whole render with its day
// and night shading at the page's size and at full screen.
#include "globe/canvas/GlobeCanvas.h"
#include "globe/control/GlobeControl.h"
#include "globe/control/LayerFiles.h"
#include "globe/control/Sundial.h"
#include "globe/objects/Layers.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
const char *const kLayers[] = {
    "TGWorld_Green.lyr",     "TGStates_Green.lyr",   "TGCities_80G.lyr",
    "Statecap_Black_72.lyr", "Other_Capitals76.lyr", "Other_Cities64.lyr",
    "Australasia5.lyr",      "Can_Caps3.lyr",        "Mx_Caps4.lyr"};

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

// The Sundial page's globe as the page sets it up: the page's globe settings
// (among them the kept sphere points), the globe fitted to the window, or the
// Mercator map at the page's scale (the full-screen home scale at 1920 × 1080).
// Arguments: width, height, 0 globe or 1 map.
struct TSundialView : TSundial {
  explicit TSundialView(const benchmark::State &state) : TSundial(true) {
    const int w = int(state.range(0)), h = int(state.range(1));
    Globe.SetPageGlobeDefaults(283, 126);
    Globe.Resize(w, h);
    TGlobeProjection &p = Globe.Projection();
    if (state.range(2) == 1) {
      p.SetProjectionClass("TMercatorPrj");
      p.SetScaleFactor(w > 1000 ? 7.3209637e-07L : 2.9e-07L);
      p.SetCenterLongitude(0);
      p.SetCenterLatitude(16);
    } else {
      p.SetAltitude(0);
      p.SetCenterLongitude(-0.12);
      p.SetCenterLatitude(51.5);
    }
    Overlay.MarkerLatitude = 51.5;
    Overlay.MarkerLongitudeWest = 0.12;
    Overlay.MarkerName = QStringLiteral("London");
    Overlay.LiveUtcDays = DateTimeToDays(QDateTime(QDate(2024, 3, 2), QTime(10, 30), Qt::UTC));
  }
  TSundialOverlay Overlay;
};

void SundialSizes(benchmark::internal::Benchmark *b) {
  for (int view : {0, 1}) {
    b->Args({528, 253, view});
    b->Args({1920, 1080, view});
  }
  b->ArgNames({"w", "h", "map"});
}

// Background, layers and the page's render hook (markers, shading, "S", scale
// bar): one render of the Sundial as the minute tick or a view change runs it.
void BM_SundialRenderWithShading(benchmark::State &state) {
  TSundialView s(state);
  TGlobeCanvas &c = s.Globe.GlobeCanvas();
  for (auto _ : state) {
    c.AttachMemoryDC();
    c.ResetState();
    s.Globe.DrawBackground();
    s.Globe.DrawLayers();
    c.ResetState();
    DrawSundialOverlay(s.Globe, s.Overlay);
    c.Detach();
  }
  // The picture, to look at or to compare between builds.
  if (const QString folder = qEnvironmentVariable("VELTRANO_BENCH_PICTURES"); !folder.isEmpty())
    c.Bitmap().save(QStringLiteral("%1/sundial-%2x%3-%4.png")
                        .arg(folder)
                        .arg(state.range(0))
                        .arg(state.range(1))
                        .arg(state.range(2) == 1 ? "map" : "globe"));
}
BENCHMARK(BM_SundialRenderWithShading)->Apply(SundialSizes)->Unit(benchmark::kMillisecond);

// The day and night shading alone over an already rendered picture.
void BM_ShadeDayAndNight(benchmark::State &state) {
  TSundialView s(state);
  s.Render();
  const QImage rendered = s.Globe.GlobeCanvas().Bitmap().copy();
  for (auto _ : state) {
    state.PauseTiming();
    s.Globe.GlobeCanvas().Bitmap() = rendered.copy();
    state.ResumeTiming();
    ShadeDayAndNight(s.Globe, 0, 0, 1, s.Overlay.LiveUtcDays);
  }
}
BENCHMARK(BM_ShadeDayAndNight)->Apply(SundialSizes)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
