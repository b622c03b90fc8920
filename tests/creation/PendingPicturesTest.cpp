// The pictures of the pages not on show at start: the creation checks that each
// is there and leaves the decoding to the event loop after the window's first
// frame; whatever reads one before then gets it decoded first.
#include "app/AboutPage.h"
#include "app/OptionsPage.h"
#include "app/PagesOnFirstVisit.h"
#include "creation/CreationFixture.h"
#include "ui/CatalogPage.h"

#include "printing/ReportTable.h"
#include "printing/ReportsPage.h"
#include "support/CalendarPageControls.h"
#include "support/OptionsPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>

using namespace CalendarControls;
using namespace OptionsControls;
using namespace EventsControls;

namespace {

// Every picture of another page, decoded.
void ExpectOtherPagesPictures(TForm1 &form) {
  // The About page is made on its visit, with the picture decoded by then.
  EnsurePageBuilt(form, TForm1::AboutPage);
  for (const QLabel *image :
       {PageControl<QLabel>(form, TForm1::OnThisDayPage, "OnThisDayImg"),
        PageControl<QLabel>(form, TForm1::AstronomyPage, "CloudsImg"),
        PageControl<QLabel>(form, TForm1::PlanetsPage, "PlanetsImg"),
        PageControl<QLabel>(form, TForm1::AboutPage, "AboutImg"),
        PageControl<QLabel>(form, TForm1::ReportsPage, "PreviewImg"),
        PageControl<QLabel>(form, TForm1::MoonPage, "MoonPhaseImage"), EventsImage(form),
        PageControl<QLabel>(form, TForm1::AstronomyPage, "SunAndMoonImage"), Thumbnail2(form)})
    EXPECT_FALSE(image->pixmap().isNull()) << image->objectName().toStdString();
  EXPECT_FALSE(form.Catalog().ShownPicture().isNull());
  EXPECT_FALSE(form.Catalog().ShownPackSample().isNull());
  for (const QImage &quarter : form.QuarterPictures)
    EXPECT_FALSE(quarter.isNull());
  EXPECT_FALSE(form.About().Picture().isNull());
  EXPECT_FALSE(form.EventsBaseBitmap.isNull());
  EXPECT_TRUE(form.PendingPictures.empty());
}

} // namespace

TEST_F(CreationTest, OtherPagesPicturesAreDecodedByTheEventLoopAfterTheCreation) {
  NotTheFirstStart();
  ASSERT_EQ(CreateOnly(), -1);
  // The start page's own pictures are there at once.
  EXPECT_FALSE(StarSignImage(*Form)->pixmap().isNull());
  for (const QImage &mark : Form->MoonPhaseMarks)
    EXPECT_FALSE(mark.isNull());
  // The other pages' wait for the event loop.
  EXPECT_FALSE(Form->PendingPictures.empty());
  EXPECT_TRUE(Form->About().Picture().isNull());
  EXPECT_TRUE(PageControl<QLabel>(*Form, TForm1::OnThisDayPage, "OnThisDayImg")->pixmap().isNull());
  EXPECT_TRUE(Form->EventsBaseBitmap.isNull());
  QElapsedTimer waited;
  waited.start();
  while (!Form->PendingPictures.empty() && waited.elapsed() < 10000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  ExpectOtherPagesPictures(*Form);
  EXPECT_EQ(Dialogs.Shown.size(), 0u);
}

// Reading a waiting picture gets it decoded first: a page shown, a report's
// pictures, the brightness of a pane.
TEST_F(CreationTest, APictureReadBeforeTheEventLoopDecodedItIsDecodedFirst) {
  const struct {
    const char *Name;
    std::function<void(TForm1 &)> Read;
  } readers[] = {
      {"About page shown", [](TForm1 &f) { f.PageControl1->setCurrentIndex(TForm1::AboutPage); }},
      {"a report's pictures",
       [](TForm1 &f) {
         const TReportContext c = f.Reports().ReportContext();
         for (const QImage &quarter : c.PhaseMarks)
           EXPECT_FALSE(quarter.isNull());
         EXPECT_FALSE(c.MoonPhasePicture.isNull());
       }},
      {"events picture brightened", [](TForm1 &f) { f.ApplyEventsImageBrightness(); }},
      {"report chosen", [](TForm1 &f) { f.Reports().SelectReport(*ReportByNumber(3)); }},
  };
  for (const auto &reader : readers) {
    SCOPED_TRACE(reader.Name);
    NotTheFirstStart();
    ASSERT_EQ(CreateOnly(), -1);
    ASSERT_FALSE(Form->PendingPictures.empty());
    reader.Read(*Form);
    ExpectOtherPagesPictures(*Form);
    Form.reset();
  }
}

// A chosen pane picture that no longer decodes is dropped when it is decoded;
// settings saved before the event loop reached it must not store it again.
TEST_F(CreationTest, SettingsSavedBeforeThePicturesWereDecodedDropAChoiceThatDoesNotDecode) {
  NotTheFirstStart();
  const QString damaged = Folder.Path() + "Backgrounds/mine.jpg";
  ASSERT_TRUE(WriteAll(damaged, QByteArray(5000, '\x5A')));
  SetKey("QZ600.INI", "Pictures", "Events Image ", damaged);
  ASSERT_EQ(CreateOnly(), -1);
  ASSERT_FALSE(Form->PendingPictures.empty());
  Form->Options().BitBtnApplyClick();
  EXPECT_EQ(TSettingsFile(Folder.Path() + "QZ600.INI")
                .ReadString("Pictures", "Events Image ", "unset")
                .toStdString(),
            "");
  EXPECT_FALSE(Form->EventsBaseBitmap.isNull()) << "the page's own picture stands in";
}
