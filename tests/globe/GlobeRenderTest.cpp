// The render's fast paths against the plain ones they replace: the Sundial's
// pictures with the shipped layers painted in bands at the same time, with the
// sphere points turned in double and the shading split into bands, against the
// same pictures painted by one painter as drawing comes, with the chains turned
// in long double and the shading through the projection's own conversion.
#include "GlobeTestSupport.h"

#include "globe/canvas/BandedPainting.h"
#include "globe/canvas/RenderBands.h"
#include "globe/control/LayerFiles.h"
#include "globe/control/Sundial.h"
#include "globe/geometry/PointBuffer.h"
#include "globe/objects/Layers.h"
#include "globe/projections/GlobeProjection.h"
#include "globe/projections/ProjectionModels.h"
#include "support/SessionSeed.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <random>
#include <stdexcept>

namespace {
constexpr int32_t D = GU_DEGREE;

// The sphere's chain projection as it was before it was turned in double: every
// point through the long double matrix, rounded with GRound.
class TLongDoubleSphere : public TSphericalPrj {
public:
  using TSphericalPrj::TSphericalPrj;
  int ProjectChain(TPointStore &store, int, bool closed) override {
    const auto points = store.Get3DPoints(false);
    EnsurePointBuffers(points->size() + 1);
    int64_t lastX = INT32_MAX, lastY = INT32_MAX;
    int out = 0;
    const bool back = Projection->BackSidePass;
    for (const TSpherePoint &s : *points) {
      const Vector3 v =
          MatrixTimesVectorRaw(Forward, {(long double)s.X, (long double)s.Y, (long double)s.Z});
      long double sx = v.X, sy = v.Y;
      const bool hidden = back ? v.Z <= 0 : v.Z > 0;
      if (hidden) {
        if (!closed)
          continue;
        const long double l = Hypot(sx, sy);
        if (l > 0) {
          sx = sx / l * ScreenRadius;
          sy = sy / l * ScreenRadius;
        }
      }
      const int32_t x = GRound(sx) + Projection->XOrigin, y = GRound(sy) + Projection->YOrigin;
      if (std::llabs(x - lastX) <= 1 && std::llabs(y - lastY) <= 1)
        continue;
      PointBuffer[size_t(out++)] = {x, y};
      lastX = x;
      lastY = y;
    }
    return out;
  }
};

// Parallel work switched off for the lifetime of the object.
struct TSerialRenders {
  TSerialRenders() { SetParallelRenders(false); }
  ~TSerialRenders() { SetParallelRenders(true); }
};

// The Sundial globe with the nine shipped layers, set up as the page sets it up.
class SundialPictures : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Dir = new QTemporaryDir;
    const QString data = qEnvironmentVariable("VELTRANO_DATA_DIR") + "/Data/";
    Globe = new TCustomGlobe4;
    Globe->SetPageGlobeDefaults(283, 126);
    for (const char *name : {"TGWorld_Green.lyr", "TGStates_Green.lyr", "TGCities_80G.lyr",
                             "Statecap_Black_72.lyr", "Other_Capitals76.lyr", "Other_Cities64.lyr",
                             "Australasia5.lyr", "Can_Caps3.lyr", "Mx_Caps4.lyr"}) {
      const QString copy = Dir->path() + "/" + name;
      ASSERT_TRUE(QFile::copy(data + name, copy)) << name;
      ASSERT_GE(AddLayerFromFile(Globe, copy), 0) << name;
    }
  }
  static void TearDownTestSuite() {
    delete Globe;
    delete Dir;
  }

  struct TView {
    const char *Name;
    int Width, Height;
    bool Map;
    double CentreLatitude, CentreLongitude;
  };

  static void SetView(const TView &v, bool longDouble) {
    TGlobeProjection &p = Globe->Projection();
    p.SetProjectionClass(v.Map ? "TMercatorPrj" : "TSphericalPrj");
    if (!v.Map && longDouble)
      p.SetModel(std::make_unique<TLongDoubleSphere>(&p));
    else if (!v.Map)
      p.SetModel(std::make_unique<TSphericalPrj>(&p));
    Globe->Resize(v.Width, v.Height);
    if (v.Map) {
      p.SetScaleFactor(v.Width > 1000 ? 7.3209637e-07L : 2.9e-07L);
    } else {
      p.SetAltitude(0);
    }
    p.SetCenterLongitude(v.CentreLongitude);
    p.SetCenterLatitude(v.CentreLatitude);
  }

  // Background, layers and the page's overlay, as a paint of the page runs them.
  static QImage Render(const TView &v, double utc, bool plain) {
    SetView(v, plain);
    TGlobeCanvas &c = Globe->GlobeCanvas();
    c.SetBandedPainting(!plain);
    c.AttachMemoryDC();
    c.ResetState();
    Globe->DrawBackground();
    Globe->DrawLayers();
    c.ResetState();
    TSundialOverlay overlay;
    overlay.MarkerLatitude = 51.5;
    overlay.MarkerLongitudeWest = 0.12;
    overlay.MarkerName = QStringLiteral("London");
    overlay.LiveUtcDays = utc;
    DrawSundialOverlay(*Globe, overlay);
    c.Detach();
    c.SetBandedPainting(true);
    return c.Bitmap().copy();
  }

  static QTemporaryDir *Dir;
  static TCustomGlobe4 *Globe;
};
QTemporaryDir *SundialPictures::Dir = nullptr;
TCustomGlobe4 *SundialPictures::Globe = nullptr;

double Utc(int year, int month, int day, int hour, int minute) {
  return DateTimeToDays(QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC));
}

// Where the first difference lies, for the failure message.
QString FirstDifference(const QImage &a, const QImage &b) {
  if (a.size() != b.size())
    return QStringLiteral("sizes differ");
  int count = 0;
  QString first;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
        first = QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 0, 16)
                    .arg(b.pixel(x, y), 0, 16);
  return QStringLiteral("%1 pixels differ, first at %2").arg(count).arg(first);
}

TEST_F(SundialPictures, TheFastRenderPaintsThePlainRendersPixels) {
  const TView views[] = {
      {"page globe", 528, 253, false, 51.5, -0.12},
      {"page map", 528, 253, true, 16, 0},
      {"full-screen globe", 1920, 1080, false, 51.5, -0.12},
      {"full-screen map", 1920, 1080, true, 16, 0},
      {"full-screen globe over the Pacific", 1920, 1080, false, -20, 170},
      {"full-screen globe at the south pole", 1920, 1080, false, -89, 30},
  };
  const double instants[] = {Utc(2024, 3, 2, 10, 30), Utc(2024, 6, 21, 3, 10),
                             Utc(2024, 12, 21, 18, 0)};
  for (const TView &v : views)
    for (const double utc : instants) {
      const QImage fast = Render(v, utc, false);
      QImage plain;
      {
        TSerialRenders serial;
        plain = Render(v, utc, true);
      }
      EXPECT_TRUE(fast == plain) << v.Name << " at " << utc << ": "
                                 << qPrintable(FirstDifference(fast, plain));
    }
}

// Random drawing on a canvas painted in bands and on one painted as it comes:
// shapes, wide and dashed pens, pattern brushes, pixels, fills, pictures and
// text at an angle, some reaching far past the picture. Twelve sessions of one
// seed.
void RandomDrawingPaintsThePixelsOfOnePainter(unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::NoPen};
  const Qt::BrushStyle brushes[] = {Qt::SolidPattern, Qt::NoBrush, Qt::DiagCrossPattern,
                                    Qt::BDiagPattern};
  QImage picture(37, 23, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  for (int session = 0; session < 12; ++session) {
    const int w = pick(60, 700), h = pick(60, 700);
    TTestGlobe banded(w, h), plain(w, h);
    plain.Globe.GlobeCanvas().SetBandedPainting(false);
    std::vector<std::function<void(TGlobeCanvas &)>> steps;
    std::vector<std::string> kinds;
    for (int i = 0; i < 120; ++i) {
      const QColor colour(pick(0, 255), pick(0, 255), pick(0, 255), pick(0, 3) == 0 ? 128 : 255);
      const int reach = pick(0, 5) == 0 ? 5000 : 0;
      std::vector<TScreenPoint> points(size_t(pick(2, 9)));
      for (TScreenPoint &p : points)
        p = {pick(-20 - reach, w + 20 + reach), pick(-20 - reach, h + 20 + reach)};
      const int x = pick(-10, w + 10), y = pick(-10, h + 10);
      const int dx = pick(-40, 300), dy = pick(-40, 300);
      const int kind = pick(0, 9);
      const size_t before = steps.size();
      switch (kind) {
      case 0:
      case 1: {
        QPen pen(colour, pick(0, 6), styles[pick(0, 3)]);
        QBrush brush(QColor(pick(0, 255), pick(0, 255), pick(0, 255)), brushes[pick(0, 3)]);
        const bool transparent = pick(0, 1);
        steps.push_back([=](TGlobeCanvas &c) {
          c.SelectPen(pen);
          c.SelectBrush(brush);
          c.SetBkTransparent(transparent);
          c.SetBkColor(Qt::yellow);
        });
        break;
      }
      case 2:
        steps.push_back([=](TGlobeCanvas &c) { c.Polygon(points.data(), int(points.size())); });
        break;
      case 3:
        steps.push_back([=](TGlobeCanvas &c) { c.Polyline(points.data(), int(points.size())); });
        break;
      case 4:
        steps.push_back([=](TGlobeCanvas &c) { c.Ellipse(x, y, x + dx, y + dy); });
        break;
      case 5:
        steps.push_back([=](TGlobeCanvas &c) { c.Rectangle(x, y, x + dx, y + dy); });
        break;
      case 6:
        steps.push_back([=](TGlobeCanvas &c) { c.SetPixel(x, y, colour); });
        break;
      case 7:
        if (pick(0, 1))
          steps.push_back([=](TGlobeCanvas &c) { c.FillRect(QRect(x, y, dx, dy), colour); });
        else
          steps.push_back([=](TGlobeCanvas &c) { c.DrawImage(QRect(x, y, 37, 23), picture); });
        break;
      default: {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(pick(6, 40));
        const int angle = pick(0, 2) == 0 ? pick(-900, 900) : 0;
        const auto across = TTextAnchorH(pick(0, 2));
        const auto down = TTextAnchorV(pick(0, 2));
        steps.push_back([=](TGlobeCanvas &c) {
          c.SelectFont(font, angle);
          c.SetTextColor(colour);
          c.TextOut(x, y, QStringLiteral("Ågq Tokyo %1").arg(angle), across, down);
        });
      }
      }
      if (steps.size() > before)
        kinds.push_back(std::to_string(kind) + " at " + std::to_string(x) + ", " +
                        std::to_string(y));
    }
    // Paints steps [0, end), reading the picture after step `look` (and half way).
    auto paint = [&](TTestGlobe &g, size_t end, size_t look) {
      TGlobeCanvas &c = g.Globe.GlobeCanvas();
      c.Bitmap().fill(Qt::black);
      c.AttachMemoryDC();
      c.ResetState();
      for (size_t i = 0; i < end; ++i) {
        steps[i](c);
        // The picture read half way holds everything drawn so far.
        if (i == steps.size() / 2 || i == look)
          c.Bitmap();
      }
      c.Detach();
      return c.Bitmap().copy();
    };
    if (paint(banded, steps.size(), SIZE_MAX) == paint(plain, steps.size(), SIZE_MAX))
      continue;
    // The first step after which the pictures differ.
    size_t end = 1;
    while (end < steps.size() && paint(banded, end, end - 1) == paint(plain, end, end - 1))
      ++end;
    const QImage a = paint(banded, end, end - 1), b = paint(plain, end, end - 1);
    FAIL() << "session " << session << ", " << w << " x " << h << ", step " << end - 1 << " ("
           << kinds[end - 1] << "): " << qPrintable(FirstDifference(a, b));
  }
}

TEST(BandedPainting, RandomDrawingPaintsThePixelsOfOnePainter) {
  for (const unsigned seed : SessionSeeds({1, 2, 3, 4, 5, 6, 7, 8})) {
    SCOPED_TRACE(SessionSeedTrace(seed));
    RandomDrawingPaintsThePixelsOfOnePainter(seed);
    if (::testing::Test::HasFatalFailure())
      return;
  }
}

// The bands paint with the recorded pens at the same time, and a dashed pen
// works out its pattern the first time it is asked, into data that its copies
// share: worked out by several bands at once, the pattern came out doubled or
// torn and the heap could be damaged. Many fresh pens on a narrow picture, each
// line crossing every band, so that bands meet on a pen's first use often.
TEST(BandedPainting, FreshDashedPensPaintAsOnePainterDoes) {
  const int w = 16, h = 512, count = 256;
  const Qt::PenStyle styles[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
  const auto line = [&](int i) {
    return std::array<QPoint, 2>{{{i % w, 0}, {w - 1 - i % w, h - 1}}};
  };
  for (int round = 0; round < 400; ++round) {
    TBandedPainting banded;
    std::vector<QPen> pens;
    for (int i = 0; i < count; ++i) {
      pens.emplace_back(QColor(i, 0, 255 - i), i % 3, styles[i % 4]);
      banded.State(pens.back(), Qt::NoBrush, true, Qt::white);
      banded.Polyline(line(i).data(), 2);
    }
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::white);
    banded.PaintInto(picture);
    // The plain painter's pens are new ones, so that nothing it works out
    // reaches the pens the bands shared.
    QImage plain(w, h, QImage::Format_RGB32);
    plain.fill(Qt::white);
    QPainter one(&plain);
    for (int i = 0; i < count; ++i) {
      const QPen &pen = pens[size_t(i)];
      const QPen fresh(pen.color(), pen.width(), pen.style());
      ASSERT_EQ(pen.dashPattern(), fresh.dashPattern()) << "round " << round << ", pen " << i;
      one.setPen(fresh);
      one.drawPolyline(line(i).data(), 2);
    }
    one.end();
    ASSERT_EQ(picture, plain) << "round " << round << ": "
                              << qPrintable(FirstDifference(picture, plain));
  }
}

// What is recorded is painted before anything reads or replaces the picture.
TEST(BandedPainting, ThePictureHoldsTheDrawingWheneverItIsReached) {
  TTestGlobe g(300, 200);
  TGlobeCanvas &c = g.Globe.GlobeCanvas();
  c.AttachMemoryDC();
  c.FillRect(QRect(0, 0, 300, 200), Qt::red);
  EXPECT_EQ(c.Bitmap().pixelColor(150, 100), QColor(Qt::red));
  // Direct pixel work sees the drawing, and drawing after it goes on top.
  c.FillRect(QRect(0, 0, 10, 10), Qt::blue);
  c.BeginDirectPixels();
  EXPECT_EQ(c.Bitmap().pixelColor(5, 5), QColor(Qt::blue));
  c.Bitmap().setPixelColor(6, 6, Qt::green);
  c.EndDirectPixels();
  c.FillRect(QRect(0, 0, 6, 6), Qt::white);
  c.Detach();
  EXPECT_EQ(c.Bitmap().pixelColor(6, 6), QColor(Qt::green));
  EXPECT_EQ(c.Bitmap().pixelColor(5, 5), QColor(Qt::white));
  EXPECT_EQ(c.Bitmap().pixelColor(7, 7), QColor(Qt::blue));
  // A new size takes what was drawn into the old picture, then draws on.
  c.AttachMemoryDC();
  c.FillRect(QRect(0, 0, 400, 400), Qt::yellow);
  g.Globe.Resize(400, 300);
  c.FillRect(QRect(0, 0, 2, 2), Qt::cyan);
  c.Detach();
  EXPECT_EQ(c.Bitmap().pixelColor(1, 1), QColor(Qt::cyan));
  EXPECT_EQ(c.Bitmap().pixelColor(300, 250), QColor(Qt::black));
}

// The sphere's chains turn to the very screen points of the long double
// arithmetic: any view, closed and open chains, the far side pulled onto the
// outline or dropped, points high above the sphere, and halves that double and
// long double could round apart.
TEST(SphereChains, TurnToTheLongDoublePoints) {
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  auto real = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  TTestGlobe g(800, 600);
  TGlobeProjection &p = g.Globe.Projection();
  auto *fast = new TSphericalPrj(&p);
  p.SetModel(std::unique_ptr<TCustomProjectionModel>(fast));
  TLongDoubleSphere plain(&p);
  for (int view = 0; view < 200; ++view) {
    // Whole-number turns and scales that are powers of two put many points
    // exactly on halves.
    const bool exact = view % 4 == 0;
    p.SetValue(ppXRotation, exact ? 90.0L * std::floor(real(-1, 2)) : real(-90, 90));
    p.SetValue(ppYRotation, exact ? 90.0L * std::floor(real(0, 4)) : real(-180, 180));
    p.SetValue(ppZRotation, exact ? 0 : real(-180, 180));
    p.SetScaleFactor(exact ? std::ldexp(1.0L, -int(real(18, 26))) : std::exp(real(-16, -5)));
    p.XOrigin = int32_t(real(-500, 1500));
    p.YOrigin = int32_t(real(-500, 1000));
    plain.CopyFrom(*fast);
    p.BackSidePass = view % 3 == 0;
    TPointStore chain;
    chain.SetStoreHeight(true);
    for (int i = 0; i < 300; ++i) {
      const int32_t lon =
          exact && i % 2 ? int32_t(real(-8, 8)) * 45 * D : int32_t(real(-180, 180) * D);
      const int32_t lat =
          exact && i % 3 ? int32_t(real(-2, 2)) * 45 * D : int32_t(real(-90, 90) * D);
      chain.AddPoint({lon, lat, i % 7 == 0 ? int32_t(real(0, 1e8)) : 0});
    }
    for (const bool closed : {true, false}) {
      const int n = fast->ProjectChain(chain, 0, closed);
      const std::vector<TScreenPoint> got(PointBuffer.begin(), PointBuffer.begin() + n);
      const int m = plain.ProjectChain(chain, 0, closed);
      const std::vector<TScreenPoint> expected(PointBuffer.begin(), PointBuffer.begin() + m);
      ASSERT_EQ(got, expected) << "seed " << seed << ", view " << view
                               << (closed ? ", closed" : ", open");
    }
  }
}

TEST(RenderBands, EveryBandRunsOnceAndAFailureComesBack) {
  for (const int count : {1, 2, 3, 8, 40}) {
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    RunRenderBands(count, [&](int band) { ++runs[size_t(band)]; });
    for (int band = 0; band < count; ++band)
      EXPECT_EQ(runs[size_t(band)].load(), 1) << count << " bands, band " << band;
  }
  // The other bands still run; the failure is thrown once all have finished.
  std::atomic<int> finished{0};
  EXPECT_THROW(RunRenderBands(8,
                              [&](int band) {
                                if (band == 5)
                                  throw std::runtime_error("band 5");
                                ++finished;
                              }),
               std::runtime_error);
  EXPECT_EQ(finished.load(), 7);
  // Rows are split without a gap or an overlap.
  int next = 0;
  for (int band = 0; band < 7; ++band) {
    int top = 0, bottom = 0;
    RenderBandRows(band, 7, 1080, top, bottom);
    EXPECT_EQ(top, next);
    EXPECT_GT(bottom, top);
    next = bottom;
  }
  EXPECT_EQ(next, 1080);
  EXPECT_EQ(RenderBandCount(40), 1);
}
} // namespace
