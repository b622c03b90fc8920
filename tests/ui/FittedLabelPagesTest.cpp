// The texts over the Moon Phases and Astronomy pictures and on the About and RSS
// panes are angled labels fitted to their captions: white with a black shadow
// over the pictures, in the pane's own font and colour on the panes, each
// keeping the edge its display anchors it to while its text changes.
#include "app/AboutPage.h"
#include "app/PagesOnFirstVisit.h"
#include "astronomy/MoonPage.h"
#include "support/MoonSlotControls.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "ui/components/fxLabel.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

class FittedLabelPages : public WindowFixture {};

// dynamic_cast returns null for a label that is not a TfxLabel, and the loops' ASSERT catches that
// and names the label.
TfxLabel *Fx(QLabel *label) {
  return dynamic_cast<TfxLabel *>(label);
}

} // namespace

TEST_F(FittedLabelPages, EveryTextIsAFittedAngledLabelWithItsPagesLook) {
  NotTheFirstStart();
  // The test stops unless Create() returns -1. Everything after reads the window that Create()
  // left in Form.
  ASSERT_EQ(Create(), -1);
  // The test reads pages' controls without visiting them first.
  EnsureAllPagesBuilt(*Form);
  TForm1 &f = *Form;
  std::vector<QLabel *> overPictures = {
      PageControl<QLabel>(f, TForm1::MoonPage, "MoonLabel353"),
      PageControl<QLabel>(f, TForm1::MoonPage, "MoonLabel196"),
      PageControl<QLabel>(f, TForm1::MoonPage, "MoonLabel197"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel319"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel4"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel644"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel17"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel18"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel7"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel565"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel5"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel6"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel8"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel10"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel11"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel23"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel642"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel643"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel12"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel13"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel9"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel16"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel528"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel641"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "SolarEclipseLabel"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "LunarEclipseLabel"),
      PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel20")};
  // Adds the phase, weekday, date and year labels of each of the 15 moon slots, the same slot
  // count the later tests walk.
  for (int i = 0; i < 15; ++i)
    for (QLabel *slot : {MoonSlotPhaseLabel(f, i), MoonSlotWeekdayLabel(f, i),
                         MoonSlotDateLabel(f, i), MoonSlotYearLabel(f, i)})
      overPictures.push_back(slot);
  // Every label over a picture must size itself to its text and stay transparent. Each must have
  // white bold text with a black 3D shadow of depth 1.
  for (QLabel *label : overPictures) {
    TfxLabel *fx = Fx(label);
    ASSERT_NE(fx, nullptr) << label->objectName().toStdString();
    EXPECT_TRUE(fx->AutoSize() && fx->Transparent()) << label->objectName().toStdString();
    EXPECT_EQ(fx->FontColor(), QColor(Qt::white)) << label->objectName().toStdString();
    EXPECT_EQ(fx->Effect3D().Depth(), 1);
    EXPECT_EQ(fx->Effect3D().ShadowedColor(), QColor(Qt::black));
    EXPECT_TRUE(fx->font().bold());
  }
  const QLabel *onPanes[] = {PageControl<QLabel>(f, TForm1::AboutPage, "Label645"),
                             PageControl<QLabel>(f, TForm1::AboutPage, "About273"),
                             PageControl<QLabel>(f, TForm1::AboutPage, "Label273"),
                             PageControl<QLabel>(f, TForm1::AboutPage, "About83"),
                             PageControl<QLabel>(f, TForm1::AboutPage, "About348"),
                             PageControl<QLabel>(f, TForm1::AboutPage, "About274"),
                             PageControl<QLabel>(f, TForm1::AboutPage, "About209"),
                             PageControl<QLabel>(f, TForm1::AboutPage, "Label371"),
                             PageControl<QLabel>(f, TForm1::AboutPage, "About651"),
                             PageControl<QLabel>(f, TForm1::AboutPage, "AboutVersionLabel"),
                             PageControl<QLabel>(f, TForm1::AboutPage, "AboutStartCountLabel"),
                             PageControl<QLabel>(f, TForm1::AboutPage, "AboutCredits"),
                             PageControl<QLabel>(f, TForm1::RSSPage, "fxLabel18"),
                             PageControl<QLabel>(f, TForm1::RSSPage, "fxLabel19"),
                             PageControl<QLabel>(f, TForm1::RSSPage, "fxLabel20")};
  // Labels on panes take no 3D effect, and their font colour must equal the parent's WindowText
  // palette colour, so they follow the pane's look.
  for (const QLabel *label : onPanes) {
    const TfxLabel *fx = dynamic_cast<const TfxLabel *>(label);
    ASSERT_NE(fx, nullptr) << label->objectName().toStdString();
    EXPECT_TRUE(fx->AutoSize() && fx->Transparent()) << label->objectName().toStdString();
    EXPECT_EQ(fx->Effect3D().Depth(), 0);
    EXPECT_EQ(fx->FontColor(), label->parentWidget()->palette().color(QPalette::WindowText));
  }
  // The start-up's texts read back as written, and each box holds its text.
  EXPECT_EQ(PageControl<QLabel>(f, TForm1::AboutPage, "About651")->text(),
            "Thank you for choosing Veltrano.");
  EXPECT_EQ(PageControl<QLabel>(f, TForm1::AboutPage, "AboutStartCountLabel")->text(), "10");
  // With AutoSize the width follows the text, so a label anchored on the right is checked by its
  // right edge, x + width, which stays put as its text changes.
  EXPECT_EQ(PageControl<QLabel>(f, TForm1::AboutPage, "AboutStartCountLabel")->x() +
                PageControl<QLabel>(f, TForm1::AboutPage, "AboutStartCountLabel")->width(),
            564);
  EXPECT_EQ(PageControl<QLabel>(f, TForm1::AboutPage, "AboutVersionLabel")->x() +
                PageControl<QLabel>(f, TForm1::AboutPage, "AboutVersionLabel")->width(),
            565);
  // Only the version prefix is fixed. The rest of the line after it is not checked.
  EXPECT_TRUE(PageControl<QLabel>(f, TForm1::AboutPage, "AboutVersionLabel")
                  ->text()
                  .startsWith("v1.02 (Build 1), "));
  // Each of these labels must be at least as wide as its text's advance, so no fitted label cuts
  // its own text.
  for (QLabel *label : {PageControl<QLabel>(f, TForm1::AboutPage, "About651"),
                        PageControl<QLabel>(f, TForm1::AboutPage, "AboutVersionLabel"),
                        PageControl<QLabel>(f, TForm1::AstronomyPage, "AstroLabel20"),
                        PageControl<QLabel>(f, TForm1::MoonPage, "MoonLabel353")})
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
        << label->objectName().toStdString();
}

TEST_F(FittedLabelPages, DisplaysKeepTheRowsEdgesAsTheirTextsChange) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  // The test reads pages' controls without visiting them first.
  EnsureAllPagesBuilt(*Form);
  TForm1 &f = *Form;
  // The About page's line under the mouse: written by the page's handlers.
  f.About().About83MouseDown(Qt::RightButton);
  EXPECT_EQ(PageControl<QLabel>(f, TForm1::AboutPage, "About274")->text(),
            "v1.02 - 15th September 2008 (Release 1)");
  EXPECT_EQ(PageControl<QLabel>(f, TForm1::AboutPage, "About274")->x(), 6);
  const int longWidth = PageControl<QLabel>(f, TForm1::AboutPage, "About274")->width();
  f.About().About83MouseDown(Qt::LeftButton);
  EXPECT_EQ(PageControl<QLabel>(f, TForm1::AboutPage, "About274")->text(), "");
  EXPECT_EQ(PageControl<QLabel>(f, TForm1::AboutPage, "About274")->x(), 6);
  EXPECT_LT(PageControl<QLabel>(f, TForm1::AboutPage, "About274")->width(), longWidth);

  // The Moon Phases page: three months, then the full moons, whose dates start
  // on a fixed left edge while the other columns keep their right edges.
  f.Moon().MoonPhaseDisplayB();
  // These are the three-month display's right edges for slot 0, used again after the switch back
  // below.
  EXPECT_EQ(MoonSlotPhaseLabel(f, 0)->x() + MoonSlotPhaseLabel(f, 0)->width(), 248);
  EXPECT_EQ(MoonSlotDateLabel(f, 0)->x() + MoonSlotDateLabel(f, 0)->width(), 332);
  f.Moon().MoonPhaseDisplayC();
  for (int i = 0; i < 15; ++i) {
    // Slots with no phase text are skipped, as the full-moon display may fill fewer than all 15.
    if (MoonSlotPhaseLabel(f, i)->text().isEmpty())
      continue;
    EXPECT_EQ(MoonSlotPhaseLabel(f, i)->text(), "Full Moon: ");
    EXPECT_EQ(MoonSlotPhaseLabel(f, i)->x() + MoonSlotPhaseLabel(f, i)->width(), 249) << i;
    // In the full-moon display the dates share the left edge 284, while the phase and year columns
    // hold the right edges 249 and 447.
    EXPECT_EQ(MoonSlotDateLabel(f, i)->x(), 284) << i;
    EXPECT_EQ(MoonSlotYearLabel(f, i)->x() + MoonSlotYearLabel(f, i)->width(), 447) << i;
  }
  // Back in the three-month display, the date returns to its right edge of 332, so the full-moon
  // anchor does not stay behind.
  f.Moon().MoonPhaseDisplayB();
  EXPECT_EQ(MoonSlotDateLabel(f, 0)->x() + MoonSlotDateLabel(f, 0)->width(), 332);

  // Texts from outside (a feed's description, a stored path) of any length stay
  // within their rows: a label paints its whole box, so an unbounded one would
  // take memory in proportion to the text.
  const QString hostile(200000, QLatin1Char('W'));
  for (QLabel *line : {PageControl<QLabel>(f, TForm1::RSSPage, "fxLabel18"),
                       PageControl<QLabel>(f, TForm1::RSSPage, "fxLabel19"),
                       PageControl<QLabel>(f, TForm1::RSSPage, "fxLabel20"),
                       PageControl<QLabel>(f, TForm1::AboutPage, "About274")}) {
    const int left = line->x();
    // The caption is read back unchanged, so the cap on width limits only the box and its
    // painting, never the stored text.
    SetCaption(line, hostile);
    EXPECT_EQ(line->text(), hostile);
    // The left edge stays fixed, and the width stays at or below 558 however long the text is.
    EXPECT_EQ(line->x(), left) << line->objectName().toStdString();
    EXPECT_LE(line->width(), 558) << line->objectName().toStdString();
    // The image Render() paints is held to the same width, which bounds its memory for a
    // 200,000-character caption.
    EXPECT_LE(Fx(line)->Render().width(), 558);
  }
}

// The Moon Phases page's lines stand clear of the Earth in the page's picture,
// whichever display and clock they show.
TEST_F(FittedLabelPages, TheMoonPhasesLinesStandClearOfTheEarth) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  EnsureAllPagesBuilt(*Form);
  TForm1 &f = *Form;
  f.Moon().MoonPhaseDisplayB();
  // The Earth: the picture's blue, in the page's coordinates.
  QLabel *picture = PageControl<QLabel>(f, TForm1::MoonPage, "MoonPhaseImage");
  // The grab is converted to RGB32 so that pixelColor reads every pixel in one format.
  const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QRect earth;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      // A pixel counts as Earth when blue exceeds 110 and leads red by more than 50 and green by
      // more than 20. For example, (40, 90, 200) passes. The union of these one-pixel rectangles
      // is the Earth's bounding box.
      if (c.blue() > 110 && c.blue() > c.red() + 50 && c.blue() > c.green() + 20)
        earth |= QRect(x, y, 1, 1);
    }
  // The test requires a box wider than 30 pixels. An empty box intersects nothing, so without this
  // check the test would pass when no Earth is found.
  ASSERT_GT(earth.width(), 30) << "no Earth found in the Moon Phases picture";
  // picture->pos() is in the parent's coordinates, the same ones as the line geometries compared
  // below.
  earth.translate(picture->pos());
  // Every combination of 24- and 12-hour clock with the three-month and full-moon displays is
  // checked, four layouts in all.
  for (const bool use24 : {true, false}) {
    f.Settings().SetUse24HourClock(use24);
    for (const bool fullMoons : {false, true}) {
      fullMoons ? f.Moon().MoonPhaseDisplayC() : f.Moon().MoonPhaseDisplayB();
      for (int i = 0; i < 15; ++i)
        for (QLabel *line :
             {MoonSlotImage(f, i), MoonSlotPhaseLabel(f, i), MoonSlotWeekdayLabel(f, i),
              MoonSlotDateLabel(f, i), MoonSlotYearLabel(f, i)}) {
          // Hidden slots and slots with neither text nor pixmap draw nothing, so they cannot cover
          // the Earth.
          if (line->isHidden() || (line->text().isEmpty() && line->pixmap().isNull()))
            continue;
          // On failure, the message gives the line's name, text and box, the Earth's box and the
          // layout it was checked in.
          EXPECT_FALSE(line->geometry().intersects(earth))
              << line->objectName().toStdString() << " \"" << line->text().toStdString() << "\" at "
              << line->x() << "," << line->y() << " " << line->width() << "x" << line->height()
              << " over the Earth at " << earth.x() << "," << earth.y() << " " << earth.width()
              << "x" << earth.height() << (fullMoons ? ", full moons" : ", three months")
              << (use24 ? ", 24-hour clock" : ", 12-hour clock");
        }
    }
  }
}
