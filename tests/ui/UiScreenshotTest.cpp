/*
 * Each test either builds its own top-level widget, renders components or globe samples into it,
 * and saves one PNG, or drives the shown main window through its pages and saves each state. Every
 * test begins by checking ShotFolder and skipping when it is empty, and the fixture does the same
 * before creating the window. Window states are saved with Form->grab(), but SaveScreen grabs the
 * whole screen wherever windows outside the main one must appear. Settle is called after each
 * change so that layout and painting have finished before a picture is taken.
 */
#include "UiFonts.h"
#include "app/PagesOnFirstVisit.h"
#include "astronomy/MoonPage.h"
#include "calendar/CalendarPage.h"
#include "globe/GlobeTestSupport.h"
#include "organiser/EventsPage.h"
#include "support/CalendarPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "tools/ConversionPage.h"
#include "tools/ConvertItUnit.h"
#include "tools/EuroConv.h"
#include "tools/Fc_unit1.h"
#include "tools/StdConvs.h"
#include "ui/NewTip.h"
#include "ui/components/AlignEdit.h"
#include "ui/components/CurrEdit.h"
#include "ui/components/VtCtrls.h"
#include "ui/components/fxComboBox.h"
#include "ui/components/fxLabel.h"
#include "ui/uZoom.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>
#include <QToolButton>

#include <QGridLayout>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

using namespace CalendarControls;
using namespace EventsControls;

// Pictures of the components and windows for a person to look at, written into
// the folder VELTRANO_SCREENSHOT_DIR names. Not part of the test suite (they check
// nothing): scripts/screenshots builds and runs them under a real X server, so that
// the pop-up lists, which are windows of their own, are on the pictures.
namespace {

// An empty value means the variable is not set.
QString ShotFolder() {
  return qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
}

void SaveScreen(const QString &name) {
  QApplication::processEvents();
  // Events are run first so pending paints are done, and grabWindow(0) takes the whole screen
  // rather than one widget.
  QGuiApplication::primaryScreen()->grabWindow(0).save(ShotFolder() + "/" + name);
}

// The main window, created and shown at the screen's corner; the tests are
// skipped unless VELTRANO_SCREENSHOT_DIR names a folder.
class UiScreenshots : public WindowFixture {
protected:
  void SetUp() override {
    if (ShotFolder().isEmpty())
      GTEST_SKIP() << "VELTRANO_SCREENSHOT_DIR not set";
    WindowFixture::SetUp();
    // If the base SetUp failed fatally there is no window to prepare, so the rest is skipped.
    if (HasFatalFailure())
      return;
    NotTheFirstStart();
    // ASSERT makes SetUp stop with a fatal failure unless Create returns -1.
    ASSERT_EQ(Create(), -1);
    // The test reads pages' controls without visiting them first.
    EnsureAllPagesBuilt(*Form);
    Form->move(0, 0);
    Form->show();
  }
};

} // namespace

TEST(UiComponentShots, LabelsInEveryStyleAndEffect) {
  if (ShotFolder().isEmpty())
    GTEST_SKIP() << "VELTRANO_SCREENSHOT_DIR not set";
  QWidget window;
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(40, 70, 120));
  window.setPalette(palette);
  window.resize(1000, 560);
  const TfxLabelStyle styles[] = {TfxLabelStyle::fxNormal, TfxLabelStyle::fxRaised,
                                  TfxLabelStyle::fxLowered, TfxLabelStyle::fxOutLine};
  const TfxEffectStyle effects[] = {TfxEffectStyle::fxCool, TfxEffectStyle::fxExtrude,
                                    TfxEffectStyle::fxFun};
  const int angles[] = {0, 45, 90};
  int row = 0;
  for (TfxLabelStyle style : styles) {
    int column = 0;
    for (TfxEffectStyle effect : effects)
      for (int angle : angles) {
        auto *label = new TfxLabel(&window);
        // Four style rows by nine columns (three effects times three angles): nine columns at 108
        // px reach 982 of the 1000 px width, and four rows at 136 px reach 554 of 560.
        label->setGeometry(10 + column * 108, 10 + row * 136, 104, 130);
        label->setFont(TestFont(18, true, true));
        label->SetColor(QColor(230, 230, 210));
        // Rows 1 and 3 (fxRaised and fxOutLine) are transparent over the blue window background,
        // while rows 0 and 2 are filled with their own colour.
        label->SetTransparent(row % 2 == 1);
        label->SetFontColor(QColor(200, 30, 30));
        label->SetStyle(style);
        label->Effect3D().SetStyle(effect);
        label->Effect3D().SetDepth(3);
        label->Effect3D().SetShadowedColor(Qt::black);
        label->SetAngle(angle);
        label->setText(QStringLiteral("Veltrano"));
        ++column;
      }
    ++row;
  }
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(ShotFolder() + "/fxlabels.png"));
}

TEST(UiComponentShots, SpeedButtonsInEveryState) {
  if (ShotFolder().isEmpty())
    GTEST_SKIP() << "VELTRANO_SCREENSHOT_DIR not set";
  QWidget window;
  window.resize(420, 120);
  // Two 16 by 16 halves on a magenta ground, each holding a green square at the same offset (3, 3)
  // within its half.
  QImage glyph(32, 16, QImage::Format_RGB32);
  glyph.fill(QColor(255, 0, 255));
  {
    QPainter p(&glyph);
    p.fillRect(3, 3, 10, 10, QColor(0, 120, 0));
    p.fillRect(19, 3, 10, 10, QColor(0, 120, 0));
  }
  struct Look {
    const char *caption;
    bool flat, down, enabled, glyph;
  };
  const Look looks[] = {
      {"Up", false, false, true, true},       {"Down", false, true, true, true},
      {"Off", false, false, false, true},     {"Flat", true, false, true, true},
      {"Flat off", true, false, false, true}, {"&Text", false, false, true, false}};
  // Six buttons at a 68 px pitch end at 414, inside the 420 px window.
  int x = 10;
  for (const Look &look : looks) {
    auto *button = new TVtSpeedButton(&window);
    button->setGeometry(x, 10, 64, 48);
    button->SetCaption(QString::fromLatin1(look.caption));
    if (look.glyph)
      button->SetGlyph(glyph);
    button->SetFlat(look.flat);
    // The pointer is reported as never over a button, so hover plays no part in any of these
    // looks.
    button->UnderMouse = [](const TVtSpeedButton *) { return false; };
    if (look.down) {
      // The group index is set before SetDown, so the button is already in a group when it is
      // pushed down.
      button->SetGroupIndex(1);
      button->SetDown(true);
    }
    button->setEnabled(look.enabled);
    x += 68;
  }
  auto *banner = new TVtLabel(&window);
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(40, 60, 110));
  window.setPalette(palette);
  // The banner gets the page-banner setup over the dark blue background so it can be compared with
  // the page banners.
  SetUpPageBanner(banner);
  banner->setGeometry(10, 70, 400, 24);
  banner->setText(QStringLiteral("Next Phase - Full Moon: Mon, 25 Mar at 07:00"));
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(ShotFolder() + "/speed-buttons.png"));
}

TEST_F(UiScreenshots, BannersTipsZoomAndDiary) {
  for (const auto &[page, name] : {std::pair{TForm1::MoonPage, "banner-moon.png"},
                                   std::pair{TForm1::EventsPage, "banner-events.png"},
                                   std::pair{TForm1::AstronomyPage, "banner-astronomy.png"}}) {
    // Each page is made current and settled before the main window is grabbed.
    Form->PageControl1->setCurrentIndex(page);
    Settle(50);
    EXPECT_TRUE(Form->grab().save(ShotFolder() + "/" + name));
  }
  // The brightness labels over the page pictures, and the Nature Pack title.
  Form->ShowBrightnessControls = true;
  // The labels are shown explicitly after the flag is set, and the later shots of the Events and
  // Catalog pages show them.
  for (QLabel *label : {fxLabel15(*Form), PageControl<QLabel>(*Form, TForm1::MoonPage, "fxLabel16"),
                        PageControl<QLabel>(*Form, TForm1::AstronomyPage, "fxLabel17")})
    label->show();
  Form->PageControl1->setCurrentIndex(TForm1::EventsPage);
  Settle(50);
  EXPECT_TRUE(Form->grab().save(ShotFolder() + "/events-brightness-label.png"));
  Form->PageControl1->setCurrentIndex(TForm1::CatalogPage);
  Settle(50);
  EXPECT_TRUE(Form->grab().save(ShotFolder() + "/nature-pack-title.png"));
  // The daily diary is shown for its years only.
  Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
  // The date and the tool button are set and their handlers called directly, and only then is the
  // diary text filled and the page grabbed.
  DateTimePicker1(*Form)->setDate(QDate(2010, 3, 2));
  Form->DateTimePicker1Change();
  ToolButton55(*Form)->setChecked(true);
  Form->Calendar().ToolButton55Click();
  TransMemo2(*Form)->setPlainText(
      QStringLiteral("Dentist at ten.\nCall the garage about the car."));
  Settle(50);
  EXPECT_TRUE(Form->grab().save(ShotFolder() + "/calendar-diary.png"));
  // The test program's own folder has no tips file; the shipped one stands in.
  Form->PageControl1->setCurrentIndex(TForm1::HelpPage);
  Settle(20);
  // The form is replaced before Button23Click, so the button shows this form with a clock-seeded
  // draw and the test data file; the shot is taken from the whole screen, not from Form.
  Form->NewTipForm = new TNewTipForm(Form.get(), ClockSeededTipRandom(),
                                     QStringLiteral(VELTRANO_TEST_DATA_DIR "/TIPS.TXT"));
  Form->Button23Click();
  Settle(50);
  SaveScreen("tips-window.png");
}

// Renders the hatches, the patterns and a small textured globe and map into one
// picture to be looked at.
TEST(UiComponentShots, GlobeBrushesAndTextures) {
  if (ShotFolder().isEmpty())
    GTEST_SKIP() << "VELTRANO_SCREENSHOT_DIR not set";
  QImage sheet(640, 360, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  // This small globe only lends its canvas to MakeQBrush.
  TTestGlobe g(40, 40);
  {
    QPainter painter(&sheet);
    for (int s = 2; s < GlobeBrushStyleCount; ++s) {
      TGlobeBrush brush(0x800000, TGlobeBrushStyle(s));
      brush.SetBrushBkColor(0xC0FFC0);
      // Styles 2 and up are laid out 14 to a row at a 44 px pitch: style 2 sits at (8, 8), and
      // style 16 starts the second row at (8, 52).
      const QRect cell(8 + ((s - 2) % 14) * 44, 8 + ((s - 2) / 14) * 44, 40, 40);
      painter.fillRect(cell, brush.MakeQBrush(g.Globe.GlobeCanvas()));
      painter.drawRect(cell);
    }
  }
  TTextureData texture;
  // A 72 by 36 eight-bit BMP in 6 px checks of palette indices 40 and 220.
  texture.LoadFromBytes(
      MakeBmp8(72, 36, [](int x, int row) { return ((x / 6 + row / 6) % 2) ? 40 : 220; }));
  for (const char *model : {"TSphericalPrj", "TMercatorPrj"}) {
    TTestGlobe t(300, 170);
    t.Globe.SurfaceTexture.CopyFrom(texture);
    t.Globe.Projection().SetProjectionClass(model);
    t.Globe.Projection().SetScaleFactor(0);
    // The globe is painted once, and then background and layers are drawn again into a memory
    // bitmap that is read after Detach.
    t.Globe.Paint(nullptr);
    TGlobeCanvas &c = t.Globe.GlobeCanvas();
    c.AttachMemoryDC();
    t.Globe.DrawBackground();
    t.Globe.DrawLayers();
    c.Detach();
    QPainter painter(&sheet);
    // The spherical picture goes at (8, 184) and the Mercator one at (330, 184); at 300 by 170
    // each fits the 640 by 360 sheet, since 184 + 170 = 354 and 330 + 300 = 630.
    painter.drawImage(QString(model) == "TSphericalPrj" ? QPoint(8, 184) : QPoint(330, 184),
                      c.Bitmap());
  }
  EXPECT_TRUE(sheet.save(ShotFolder() + "/globe-canvas-samples.png"));
}

TEST(UiComponentShots, ZoomAtFactorsTwoAndEight) {
  if (ShotFolder().isEmpty())
    GTEST_SKIP() << "VELTRANO_SCREENSHOT_DIR not set";
  QImage pattern(800, 600, QImage::Format_RGB32);
  {
    QPainter p(&pattern);
    for (int y = 0; y < 600; y += 10)
      for (int x = 0; x < 800; x += 10)
        p.fillRect(x, y, 10, 10, ((x + y) / 10) % 2 ? QColor(250, 250, 250) : QColor(30, 90, 200));
    p.setPen(Qt::red);
    p.drawText(380, 300, QStringLiteral("Zoom"));
  }
  TScreenSeam seam;
  // The cursor is held near the red Zoom text, which is drawn at (380, 300).
  seam.CursorPos = [] { return QPoint(400, 296); };
  seam.Grab = [&pattern](const QRect &area) { return pattern.copy(area); };
  seam.ScreenSize = [] { return QSize(800, 600); };
  TForm11 zoom(nullptr, seam);
  zoom.move(900, 100);
  zoom.show();
  zoom.resize(300, 300);
  zoom.cbSrediste->setChecked(true);
  for (int position : {1, 4}) {
    zoom.Slider->setValue(position);
    // A tick is forced after each slider change so the picture is grabbed at the new factor;
    // positions 1 and 4 are saved as factors 2 and 8.
    zoom.Timer11Timer();
    QApplication::processEvents();
    EXPECT_TRUE(
        zoom.grab().save(ShotFolder() + QStringLiteral("/zoom-factor-%1.png").arg(2 * position)));
  }
}

// The pages whose texts are angled labels fitted to their captions.
TEST_F(UiScreenshots, FittedLabelPages) {
  Form->PageControl1->setCurrentIndex(TForm1::MoonPage);
  // The first Moon shot follows ToolButton16Click, and the Moon page gets ToolButton15Click before
  // it is shot again in the loop.
  Form->Moon().ToolButton16Click();
  Settle(50);
  EXPECT_TRUE(Form->grab().save(ShotFolder() + "/labels-full-moons.png"));
  for (const auto &[page, name] : {std::pair{TForm1::MoonPage, "labels-moon.png"},
                                   std::pair{TForm1::AstronomyPage, "labels-astronomy.png"},
                                   std::pair{TForm1::AboutPage, "labels-about.png"},
                                   std::pair{TForm1::RSSPage, "labels-rss.png"}}) {
    if (page == TForm1::MoonPage)
      Form->Moon().ToolButton15Click();
    Form->PageControl1->setCurrentIndex(page);
    Settle(50);
    EXPECT_TRUE(Form->grab().save(ShotFolder() + "/" + name));
  }
}

// The conversion window with its calculator dropped down, and the loan and
// mortgage modes of the financial calculator.
TEST_F(UiScreenshots, ConversionAndFinancialWindows) {
  // The default locale is saved and en_GB is set for the shots, and the saved locale is put back
  // as the last step.
  const QLocale saved;
  QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
  // Settles 100 ms and then saves the whole screen, so windows separate from the main one are in
  // the picture.
  auto screen = [&](const QString &name) {
    Settle(100);
    SaveScreen(name);
  };
  const auto loan = [&] {
    PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn2")->click();
    Settle();
    return Form->Conversion().FinancialCalculator();
  };
  const auto mortgage = [&](const QString &amount, const QString &rate, const QString &term) {
    PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn5")->click();
    Settle();
    TFc_Form1 *f = Form->Conversion().FinancialCalculator();
    f->PrincipalEdit->setText(amount);
    f->RateEdit->setText(rate);
    f->TermEdit->setText(term);
    return f;
  };
  // The conversion window with the calculator dropped down.
  const TEuroFamilyRegistration euro;
  // Both registration objects stay alive until the test ends.
  const TStandardFamiliesRegistration standard;
  PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn4")->click();
  TConvertForm1 *convert = Form->Conversion().ConversionWindow();
  convert->move(40, 40);
  Settle(100);
  // Row 5 of the results is chosen and its click handler run, and the calculator edit is then
  // focused before its pop-up is opened.
  convert->ConvResults->setCurrentRow(5);
  convert->ConvResultsClick();
  convert->activateWindow();
  convert->VtCalcEdit1->setFocus();
  Settle(50);
  convert->VtCalcEdit1->OpenPopup(true);
  // The pop-up is closed and the window shut before the financial calculator is opened.
  screen("conversion-window-calculator.png");
  convert->VtCalcEdit1->ClosePopup(false);
  convert->close();

  TFc_Form1 *f = loan();
  f->move(40, 40);
  // Loan inputs of 10000, 6, 12 and 12 are calculated and shot, and the shot after CancelBtnClick
  // is saved as the calculator's start state.
  f->InputEdit1->setText("10000");
  f->InputEdit2->setText("6");
  f->InputEdit3->setText("12");
  f->InputEdit4->setText("12");
  f->CalcBtn->click();
  screen("loan-mode.png");
  f->CancelBtnClick();
  screen("financial-calculator-start.png");
  f->close();

  // The mortgage inputs are shot before CalcBtn and the schedule after it.
  f = mortgage("150000", "6.5", "360");
  f->move(40, 40);
  screen("mortgage-inputs.png");
  f->CalcBtn->click();
  screen("mortgage-schedule.png");
  f->close();
  QLocale::setDefault(saved);
}
