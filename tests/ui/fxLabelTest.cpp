/*
 * Tests TfxLabel by rendering it to an image and measuring pixels of known colours. The fixture
 * gives a 120 x 40 label with a white background and the red caption "Moon". Each test changes the
 * effect, angle, style, font or size, calls Render, and finds the red face and the black shadow by
 * bounding box or by pixel count. Later tests cover SetCaption on auto-sized, fixed and plain
 * labels, the growth rule of TScratchBitmap and the font-type images.
 */
#include "ui/components/fxLabel.h"
#include "UiFonts.h"
#include "support/ScriptedDialogs.h"
#include "ui/components/fxRes.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTextDocument>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// The bounding box of the pixels of one colour.
QRect Box(const QImage &image, QRgb colour) {
  // Starts as a null rect, and uniting a null rect with another gives the other, so the first
  // matching pixel sets the box. Only the RGB part is compared and full alpha is required, so
  // semi-transparent fringes never widen the box.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff) && qAlpha(image.pixel(x, y)) == 255)
        box = box.united(QRect(x, y, 1, 1));
  return box;
}

// ORing in 0xff000000 makes the wanted colour opaque, so only exact, fully opaque pixels count and
// antialiased or keyed-out pixels are skipped.
int Count(const QImage &image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += image.pixel(x, y) == (colour | 0xff000000u) ? 1 : 0;
  return n;
}

// The label is a Qt child of parent, so destroying the fixture's parent also deletes the label.
// The red face, white background and black shadow are kept apart so Box and Count can tell them
// from each other.
struct LabelFixture : ::testing::Test {
  QWidget parent;
  TfxLabel *label = new TfxLabel(&parent);
  void SetUp() override {
    label->resize(120, 40);
    label->setFont(TestFont(20));
    label->SetColor(Qt::white);
    label->SetFontColor(Qt::red);
    label->setText(QStringLiteral("Moon"));
  }
};

} // namespace

// A union of face and shadow that shares the face's top-left corner and ends one pixel past its
// bottom-right puts the shadow at (+1, +1). The tolerances of 3 and 4 pixels around (60, 20), the
// centre of 120 x 40, allow for the shape of the glyphs.
TEST_F(LabelFixture, CoolShadowSitsOnePixelLowerRightOfACentredCaption) {
  label->Effect3D().SetDepth(1);
  label->Effect3D().SetShadowedColor(Qt::black);
  const QImage image = label->Render();
  const QRect face = Box(image, qRgb(255, 0, 0));
  const QRect all = face.united(Box(image, qRgb(0, 0, 0)));
  ASSERT_FALSE(face.isNull());
  EXPECT_EQ(all.topLeft(), face.topLeft());
  EXPECT_EQ(all.bottomRight(), face.bottomRight() + QPoint(1, 1));
  EXPECT_NEAR(face.center().x(), 60, 3);
  EXPECT_NEAR(face.center().y(), 20, 4);
}

// The label is made tall so that an upright caption fits. A face taller than it is wide shows the
// rotation, and its centre should stay near (30, 60). An angle of 360 must render exactly like an
// angle of 0.
TEST_F(LabelFixture, NinetyDegreesReadsUpwardAboutTheCentreAnd360IsZero) {
  label->resize(60, 120);
  const QImage flat = label->Render();
  label->SetAngle(90);
  EXPECT_EQ(label->Angle(), 90);
  const QRect up = Box(label->Render(), qRgb(255, 0, 0));
  EXPECT_GT(up.height(), up.width());
  EXPECT_NEAR(up.center().x(), 30, 4);
  EXPECT_NEAR(up.center().y(), 60, 4);
  label->SetAngle(360);
  EXPECT_EQ(label->Render(), flat);
}

// Toward the left-top corner, the black pixels reach three pixels up and left of the face and
// never pass its bottom-right.
TEST_F(LabelFixture, ExtrusionReachesDepthPixelsTowardItsCorner) {
  label->Effect3D().SetStyle(TfxEffectStyle::fxExtrude);
  label->Effect3D().SetOrientation(TfxOrientation::fxLeftTop);
  label->Effect3D().SetDepth(3);
  label->Effect3D().SetShadowedColor(Qt::black);
  const QImage image = label->Render();
  const QRect face = Box(image, qRgb(255, 0, 0));
  const QRect all = face.united(Box(image, qRgb(0, 0, 0)));
  EXPECT_EQ(all.topLeft(), face.topLeft() - QPoint(3, 3));
  EXPECT_EQ(all.bottomRight(), face.bottomRight());
}

// "I" draws a single vertical bar, so the row through its centre meets one column per copy. The
// greys match FunCopyColour(black, white, i, 4) from the geometry tests: 0, 63, 127 and 191.
// Column +5 is past the last copy and is still the white background.
TEST_F(LabelFixture, FunCopiesAreDrawnFarthestFirstInFadingGreys) {
  label->setText(QStringLiteral("I"));
  label->Effect3D().SetStyle(TfxEffectStyle::fxFun);
  label->Effect3D().SetOrientation(TfxOrientation::fxRight);
  label->Effect3D().SetDepth(4);
  label->Effect3D().SetShadowedColor(Qt::black);
  const QImage image = label->Render();
  const QRect face = Box(image, qRgb(255, 0, 0));
  const int y = face.center().y();
  // Right of the bar: the nearest copy (black) first, the farthest (191) last.
  const int expected[] = {0, 63, 127, 191};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(qRed(image.pixel(face.right() + 1 + i, y)), expected[i]) << i;
  EXPECT_EQ(qRed(image.pixel(face.right() + 5, y)), 255);
}

// With a system colour the copies fade toward silver (192) instead of the background. Copy 2 of 2
// from black gives 192 x 2 / 2 / 2 = 96.
TEST_F(LabelFixture, SystemColourBlendsTowardSilver) {
  label->setText(QStringLiteral("I"));
  label->SetSystemColor(QPalette::Window);
  label->Effect3D().SetStyle(TfxEffectStyle::fxFun);
  label->Effect3D().SetOrientation(TfxOrientation::fxRight);
  label->Effect3D().SetDepth(2);
  label->Effect3D().SetShadowedColor(Qt::black);
  const QImage image = label->Render();
  const QRect face = Box(image, qRgb(255, 0, 0));
  EXPECT_EQ(qRed(image.pixel(face.right() + 2, face.center().y())), 96);
}

// Dark is set to pure blue so that the lower shadow can be counted. At 10 points no blue pixel is
// drawn, and at 12 points some are.
TEST_F(LabelFixture, RaisedDrawsItsLowerShadowFromTwelvePoints) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Light, QColor(250, 250, 250));
  palette.setColor(QPalette::Dark, QColor(0, 0, 255));
  label->setPalette(palette);
  label->SetStyle(TfxLabelStyle::fxRaised);
  QFont font = TestFont(20);
  font.setPointSizeF(10);
  label->setFont(font);
  EXPECT_EQ(Count(label->Render(), qRgb(0, 0, 255)), 0);
  font.setPointSizeF(12);
  label->setFont(font);
  EXPECT_GT(Count(label->Render(), qRgb(0, 0, 255)), 0);
}

// With the first font the white background is keyed out: each pixel is either fully clear or
// exactly red, with no blended edge.
TEST_F(LabelFixture, TransparentLabelLeavesItsColourOutWithoutAHalo) {
  label->SetTransparent(true);
  label->setFont(TestFont(20, true, false));
  const QImage hard = label->Render();
  int clear = 0, other = 0;
  for (int y = 0; y < hard.height(); ++y)
    for (int x = 0; x < hard.width(); ++x) {
      const QRgb p = hard.pixel(x, y);
      if (qAlpha(p) == 0)
        ++clear;
      else if (p != qRgb(255, 0, 0))
        ++other;
    }
  EXPECT_GT(clear, 0);
  EXPECT_EQ(other, 0);
  // A font that asks for antialiasing keeps its fringes: they are not the key.
  label->setFont(TestFont(20, true, true));
  const QImage soft = label->Render();
  int fringe = 0;
  for (int y = 0; y < soft.height(); ++y)
    for (int x = 0; x < soft.width(); ++x) {
      const QRgb p = soft.pixel(x, y);
      fringe += qAlpha(p) == 255 && p != qRgb(255, 0, 0) ? 1 : 0;
    }
  EXPECT_GT(fringe, 0);
}

TEST_F(LabelFixture, AnglesOutOfRangeAreIgnoredSilently) {
  // TScriptedDialogs records the dialogs instead of showing them, so an empty Shown list means no
  // message appeared.
  TScriptedDialogs dialogs;
  label->SetAngle(400);
  label->SetAngle(-10);
  EXPECT_EQ(label->Angle(), 0);
  EXPECT_TRUE(dialogs.Shown.isEmpty());
}

TEST_F(LabelFixture, BitmapFontRefusesAnAngleWithTheMessage) {
  TScriptedDialogs dialogs;
  // The test that decides whether a font is TrueType is replaced so that the font counts as a
  // bitmap font. It is reset right after SetAngle, so later tests get the default test back.
  SetTrueTypeTest([](const QFont &) { return false; });
  label->SetAngle(45);
  SetTrueTypeTest({});
  EXPECT_EQ(label->Angle(), 0);
  ASSERT_EQ(dialogs.Shown.size(), 1);
  EXPECT_EQ(dialogs.Shown[0].Text.toStdString(),
            "The Angle property is applicable for the TrueType fonts only");
}

// An outline at pen width 1 has fewer red pixels than the solid face. A glyph tile of green (0,
// 128, 0) then takes the place of the red face.
TEST_F(LabelFixture, OutlineStrokesTheCaptionAndPictureFillTilesIt) {
  label->SetStyle(TfxLabelStyle::fxOutLine);
  label->SetPenWidth(1);
  const QImage outline = label->Render();
  label->SetStyle(TfxLabelStyle::fxNormal);
  const QImage solid = label->Render();
  // The outline leaves the inside of the strokes white.
  EXPECT_LT(Count(outline, qRgb(255, 0, 0)), Count(solid, qRgb(255, 0, 0)));
  // A plain label with a picture shows the picture where the face would be.
  QImage tile(4, 4, QImage::Format_RGB32);
  tile.fill(QColor(0, 128, 0));
  label->SetGlyph(tile);
  const QImage filled = label->Render();
  EXPECT_EQ(Count(filled, qRgb(255, 0, 0)), 0);
  EXPECT_GT(Count(filled, qRgb(0, 128, 0)), 0);
}

TEST_F(LabelFixture, AutoSizedLabelsKeepTheirAnchoredEdgeAndCutNothing) {
  label->Effect3D().SetDepth(1);
  label->Effect3D().SetShadowedColor(Qt::black);
  // The whole caption and shadow, painted in a box with room to spare.
  label->setGeometry(0, 0, 500, 40);
  label->setText(QStringLiteral("Last Quarter: Wednesday"));
  const QImage roomy = label->Render();

  struct Case {
    Qt::Alignment alignment;
    int left, right; // -1: not kept
  };
  const Case cases[] = {{Qt::AlignLeft, 20, -1}, {Qt::AlignRight, -1, 420}};
  for (const Case &c : cases) {
    // Auto-size is turned off before setGeometry so the box can go back to x = 20 and width 400
    // (right edge 420) for each case before it is refitted.
    label->SetAutoSize(false);
    label->setGeometry(20, 10, 400, 30);
    label->setAlignment(c.alignment | Qt::AlignVCenter);
    label->SetAutoSize(true);
    // SetCaption takes a QLabel pointer, so it is called through the base type.
    QLabel *asLabel = label; // the displays hold their labels as QLabels
    for (const QString &caption :
         {QStringLiteral("Full Moon"), QStringLiteral("Last Quarter: Wednesday"), QString()}) {
      SetCaption(asLabel, caption);
      EXPECT_EQ(asLabel->text(), caption);
      if (c.left >= 0) {
        EXPECT_EQ(label->x(), c.left) << caption.toStdString();
      }
      if (c.right >= 0) {
        EXPECT_EQ(label->x() + label->width(), c.right) << caption.toStdString();
      }
      // Even an empty caption keeps at least one pixel of width for the shadow, since an advance
      // of 0 plus 1 gives 1.
      EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(caption) + 1);
    }
    // Fitted to the long caption, the label shows all of it and its shadow.
    SetCaption(asLabel, QStringLiteral("Last Quarter: Wednesday"));
    const QImage fitted = label->Render();
    EXPECT_LT(label->width(), 400);
    EXPECT_EQ(Count(fitted, qRgb(255, 0, 0)), Count(roomy, qRgb(255, 0, 0)));
    EXPECT_EQ(Count(fitted, qRgb(0, 0, 0)), Count(roomy, qRgb(0, 0, 0)));
  }
  // A deeper effect widens the fitted label; a font change refits it too.
  const int width = label->width();
  label->Effect3D().SetDepth(3);
  EXPECT_GE(label->width(), width + 2);
  EXPECT_EQ(label->x() + label->width(), 420);
  const int deeper = label->width();
  label->setFont(TestFont(30));
  EXPECT_GT(label->width(), deeper);
  EXPECT_EQ(label->x() + label->width(), 420);
}

// An auto-sized label stops at its maximum width: a longer caption is drawn cut
// short with an ellipsis (not cut at both ends inside a letter) and shows whole,
// as plain text, in the label's tip. A caption that fits has no tip.
TEST_F(LabelFixture, ACaptionPastTheMaximumWidthIsShortenedAndShownWholeAsTheTip) {
  // The parent is shown because a tooltip appears only for a visible widget. The maximum width of
  // 150 caps the fitted box, so the long caption is cut.
  parent.show();
  label->setMaximumWidth(150);
  label->SetAutoSize(true);
  const QString caption = QStringLiteral("Next <b>Perihelion</b>: 23064.19835860 Earth radii");
  label->setText(caption);
  EXPECT_EQ(label->width(), 150);
  ASSERT_TRUE(label->CaptionCut());
  // Drawn as the shortened text is drawn in a label with room for it.
  const QString shortened =
      QFontMetrics(label->font()).elidedText(caption, Qt::ElideRight, label->width());
  ASSERT_TRUE(shortened.endsWith(QChar(0x2026))) << shortened.toStdString();
  const QImage drawn = label->Render();
  // A label 150 pixels wide that is given the elided text directly must draw the same number of
  // red pixels as the cut label.
  TfxLabel roomy(&parent);
  roomy.setFont(label->font());
  roomy.SetColor(Qt::white);
  roomy.SetFontColor(Qt::red);
  roomy.setGeometry(0, 0, 150, label->height());
  roomy.setText(shortened);
  ASSERT_FALSE(roomy.CaptionCut());
  EXPECT_EQ(Count(drawn, qRgb(255, 0, 0)), Count(roomy.Render(), qRgb(255, 0, 0)));

  // Sends a ToolTip help event as the pointer would. The result is the tip text only if the event
  // was accepted and a tip is showing. The tip is hidden before and after, so one call never sees
  // the tip of another.
  const auto tip = [](QWidget *on) {
    QToolTip::hideText();
    QHelpEvent ask(QEvent::ToolTip, QPoint(4, 4), on->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(on, &ask);
    const QString shown = ask.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
  };
  // The tip is the whole caption turned into plain text with no wrapping, so its <b> tags are
  // shown as text rather than applied.
  EXPECT_EQ(tip(label), Qt::convertFromPlainText(caption, Qt::WhiteSpaceNoWrap));
  label->setText(QStringLiteral("Perihelion"));
  EXPECT_FALSE(label->CaptionCut());
  EXPECT_LT(label->width(), 150);
  EXPECT_EQ(tip(label), QString());
}

TEST_F(LabelFixture, LabelsNotAutoSizedAndPlainLabelsOnlyTakeTheCaption) {
  // A label that is not auto-sized takes the new text but keeps its geometry. A plain QLabel only
  // takes the text, and a null label is accepted without effect.
  label->setGeometry(20, 10, 200, 30);
  SetCaption(label, QStringLiteral("Full Moon"));
  EXPECT_EQ(label->geometry(), QRect(20, 10, 200, 30));
  QLabel plain(&parent);
  plain.setGeometry(5, 5, 30, 10);
  SetCaption(&plain, QStringLiteral("A caption much wider than thirty pixels"));
  EXPECT_EQ(plain.text(), QStringLiteral("A caption much wider than thirty pixels"));
  EXPECT_EQ(plain.geometry(), QRect(5, 5, 30, 10));
  SetCaption(nullptr, QStringLiteral("nowhere")); // a page not built has no label
}

// Grow keeps the larger of each dimension: (50, 10) and then (20, 30) give 50 x 30.
TEST(ScratchBitmap, OnlyGrows) {
  TScratchBitmap bitmap;
  bitmap.Grow(50, 10);
  bitmap.Grow(20, 30);
  EXPECT_EQ(bitmap.Image().size(), QSize(50, 30));
}

// There are two 13 x 13 images. Pixel (0, 12) is magenta in the source bitmap and fully
// transparent in the list.
TEST(FontTypeImages, ThirteenSquareWithTheMagentaLeftOut) {
  const TfxImageList &images = FontTypeImages();
  ASSERT_EQ(images.Count(), 2);
  for (const QImage &image : images.Images) {
    EXPECT_EQ(image.size(), QSize(13, 13));
    EXPECT_EQ(qAlpha(image.pixel(0, 12)), 0);
  }
  EXPECT_EQ(TrueTypeFontBitmap().pixel(0, 12), qRgb(255, 0, 255));
  // The black T stands in front of the grey one.
  EXPECT_EQ(images.Images[0].pixel(7, 5), qRgb(0, 0, 0));
}
