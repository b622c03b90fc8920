/*
 * Checks the Vt controls and their helpers by driving real widgets headlessly and reading pixels
 * from the images they render. Small text and image routines are called directly. TVtButtonGlyph
 * is fed synthetic strips of cells from Cells, and its state pictures, layout and shared image
 * lists are inspected. TVtSpeedButton and TVtLabel run inside fixtures that give them the fixed
 * TestPalette, so expected colours such as 192, 255 and 128 grey come straight from that palette.
 * The button's repeat timer and press pause are replaced by test doubles, so no test waits on real
 * time.
 */
#include "ui/components/VtCtrls.h"
#include "UiFonts.h"
#include "ui/ImageLists.h"
#include "ui/components/VtButtonGlyph.h"
#include "ui/components/VtSupport.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Sends one synthetic mouse event straight to target, bypassing the event loop. A press carries
// the left button as both cause and held set. A release carries it as cause with nothing held. A
// move carries no cause but still reports the left button held, so every move looks like a drag.
void Mouse(QWidget *target, QEvent::Type type, QPoint pos) {
  const bool release = type == QEvent::MouseButtonRelease;
  const bool move = type == QEvent::MouseMove;
  QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)),
                    move ? Qt::NoButton : Qt::LeftButton,
                    release ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton), Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// A picture of cells side by side, each height x height, in the given colours,
// with a magenta corner so that the transparent colour is magenta.
QImage Cells(std::initializer_list<QColor> colours, int height = 16) {
  // Each colour gets one square cell, so four colours at height 16 give a 64x16 strip.
  QImage image(height * static_cast<int>(colours.size()), height, QImage::Format_RGB32);
  int i = 0;
  for (const QColor &c : colours) {
    QPainter p(&image);
    p.fillRect(i * height, 0, height, height, c);
    ++i;
  }
  // Every cell gets a magenta pixel at its bottom-left corner, so the strip's corner is magenta,
  // which the glyph then reports as its transparent colour.
  for (int x = 0; x < image.width(); x += height)
    image.setPixel(x, height - 1, qRgb(255, 0, 255));
  return image;
}

// Test double for the repeat timer. It records each requested interval instead of scheduling
// anything, and Fire delivers a tick through OnTimer on demand, so tests decide exactly when
// repeats happen.
class FakeTimer : public TRepeatTimer {
public:
  void Start(int milliseconds) override {
    interval = milliseconds;
    active = true;
    // Every Start is appended, so a test can check the first delay separately from later
    // intervals.
    starts.push_back(milliseconds);
  }
  void Stop() override { active = false; }
  bool Active() const override { return active; }
  int Interval() const override { return interval; }
  void Fire() { OnTimer(); }
  int interval = 0;
  bool active = false;
  std::vector<int> starts;
};

// Fixed face, highlight, shadow and text colours, so rendered pixels can be compared with exact
// values whatever the platform style.
QPalette TestPalette() {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(192, 192, 192));
  palette.setColor(QPalette::Light, QColor(255, 255, 255));
  palette.setColor(QPalette::Dark, QColor(128, 128, 128));
  palette.setColor(QPalette::ButtonText, Qt::black);
  return palette;
}

} // namespace

TEST(ControlSupport, TextRoutines) {
  EXPECT_EQ(ReplaceEvery("1.234.5", ".", ","), "1,234,5");
  EXPECT_EQ(ReplaceEvery("aa", "a", "aa"), "aaaa"); // replacements are not scanned again
  EXPECT_EQ(ReplaceEvery("a-b-c", "-", ""), "abc");
  // An empty search string leaves the text unchanged.
  EXPECT_EQ(ReplaceEvery("abc", "", "x"), "abc");
  EXPECT_EQ(DeleteChar("a,b,,c", ','), "abc");
  // Only trailing blanks go; the leading tab and space survive.
  EXPECT_EQ(TrimBlanks("\t x  "), "\t x");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(RepeatChar('x', 0), "");
  // A negative count behaves like zero.
  EXPECT_EQ(RepeatChar('x', -2), "");
  EXPECT_EQ(RepeatChar('x', 3), "xxx");
  EXPECT_EQ(IntMax(3, -4), 3);
  EXPECT_EQ(IntMin(3, -4), -4);
  // A QRect built from two corners includes both, so columns 2..11 are 10 pixels wide.
  EXPECT_EQ(RectWidth(QRect(QPoint(2, 3), QPoint(11, 4))), 10);
}

// measure charges 10 pixels per character and logs every candidate. With a limit of 95, the full
// 100-pixel text fails. The next try keeps the length minus two characters plus the ellipsis
// (110), then 100, and finally abcdef... at 90 fits.
TEST(ControlSupport, EllipsizeTriesShorterTextsFromLengthLessTwo) {
  QStringList tried;
  const auto measure = [&tried](const QString &text) {
    tried << text;
    return static_cast<int>(text.size()) * 10;
  };
  EXPECT_EQ(EllipsizeText("abcdefghij", measure, 95), "abcdef...");
  ASSERT_GE(tried.size(), 2);
  EXPECT_EQ(tried[1], "abcdefgh...");
  tried.clear();
  EXPECT_EQ(EllipsizeText("abcdefghij", measure, 100), "abcdefghij");
  // Nothing fits: the last try is the ellipsis alone.
  EXPECT_EQ(EllipsizeText("abc", measure, 5), "...");
}

// The source is white with one black pixel at (1,1). That pixel becomes the shadow colour in
// place, a highlight copy lands one pixel lower right at (2,2), and every other pixel takes the
// face colour.
TEST(ControlSupport, DisabledImageIsEngraved) {
  QImage source(4, 4, QImage::Format_RGB32);
  source.fill(Qt::white);
  source.setPixel(1, 1, qRgb(0, 0, 0));
  const QImage result =
      MakeDisabledImage(source, Qt::black, QColor(192, 192, 192), Qt::white, QColor(128, 128, 128));
  EXPECT_EQ(result.pixel(1, 1), qRgb(128, 128, 128));
  EXPECT_EQ(result.pixel(2, 2), qRgb(255, 255, 255));
  EXPECT_EQ(result.pixel(0, 0), qRgb(192, 192, 192));
  // With the final flag false no highlight is drawn, so (2,2) keeps the face colour.
  const QImage flat = MakeDisabledImage(source, Qt::black, QColor(192, 192, 192), Qt::white,
                                        QColor(128, 128, 128), false);
  EXPECT_EQ(flat.pixel(2, 2), qRgb(192, 192, 192));
}

// A 16x4 strip of four 4-pixel cells; with 4 columns and 1 row, index 2 is the third cell, which
// is blue.
TEST(ControlSupport, CopyBitmapCellCutsRowMajor) {
  const QImage source = Cells({Qt::red, Qt::green, Qt::blue, Qt::yellow}, 4);
  EXPECT_EQ(CopyBitmapCell(source, 4, 1, 2).pixel(1, 1), QColor(Qt::blue).rgb());
  EXPECT_EQ(CopyBitmapCell(source, 2, 0, 3).size(), QSize(8, 4)); // rows below 1 count as 1
  // A negative index yields the first cell.
  EXPECT_EQ(CopyBitmapCell(source, 4, 1, -5).pixel(1, 1), QColor(Qt::red).rgb());
}

// A 48x16 strip divides into three square cells and a 64x16 strip into four. A seven-cell strip is
// taken as one picture, and SetNumGlyphs(9) ends up at 5.
TEST(ButtonGlyph, CellsFollowTheShape) {
  TVtButtonGlyph glyph;
  glyph.SetGlyph(Cells({Qt::red, Qt::green, Qt::blue}));
  EXPECT_EQ(glyph.NumGlyphs(), 3);
  QImage seven(16 * 7, 16, QImage::Format_RGB32);
  seven.fill(Qt::red);
  glyph.SetGlyph(seven);
  EXPECT_EQ(glyph.NumGlyphs(), 1);
  glyph.SetGlyph(Cells({Qt::red, Qt::green, Qt::blue, Qt::yellow}));
  EXPECT_EQ(glyph.NumGlyphs(), 4);
  glyph.SetNumGlyphs(2);
  // Two cells across a 64-pixel strip make each state picture 32x16.
  EXPECT_EQ(glyph.StatePicture(TVtButtonState::bsUp).size(), QSize(32, 16));
  glyph.SetNumGlyphs(9);
  EXPECT_EQ(glyph.NumGlyphs(), 5);
  EXPECT_EQ(glyph.TransparentColor(), QColor(255, 0, 255));
}

// The disabled colours follow the application palette, so the palette is set here and restored at
// the end for later tests.
TEST(ButtonGlyph, StatePicturesOfOneCell) {
  QApplication::setPalette(TestPalette());
  TVtButtonGlyph glyph;
  QImage source(16, 16, QImage::Format_RGB32);
  source.fill(QColor(255, 0, 255));
  QPainter(&source).fillRect(4, 4, 6, 6, Qt::black);
  source.setPixel(12, 2, qRgb(200, 40, 40));
  glyph.SetGlyph(source);
  const QImage up = glyph.StatePicture(TVtButtonState::bsUp);
  EXPECT_EQ(qAlpha(up.pixel(0, 0)), 0); // magenta left out
  EXPECT_EQ(up.pixel(5, 5), qRgb(0, 0, 0));
  // Disabled: the black shape engraved, shadow in place, highlight one lower right.
  const QImage disabled = glyph.StatePicture(TVtButtonState::bsDisabled);
  // The black square covers 4..9. So (4,4) takes the Dark grey shadow, and the highlight copy
  // shifted by one reaches (10,10).
  EXPECT_EQ(disabled.pixel(4, 4), qRgb(128, 128, 128));
  EXPECT_EQ(disabled.pixel(10, 10), qRgb(255, 255, 255));
  EXPECT_EQ(qAlpha(disabled.pixel(0, 0)), 0);
  // Inactive: grey of each colour.
  const QImage inactive = glyph.StatePicture(TVtButtonState::bsInactive);
  // The weights 77, 150 and 29 sum to 256, so the shift divides back out: (15400 + 6000 + 1160) >>
  // 8 = 88.
  const int g = (77 * 200 + 150 * 40 + 29 * 40) >> 8;
  EXPECT_EQ(inactive.pixel(12, 2), qRgb(g, g, g));
  // Down uses the up picture below three cells.
  EXPECT_EQ(glyph.StateImage(TVtButtonState::bsDown), glyph.StateImage(TVtButtonState::bsUp));
  // A pixel that is already grey is kept: 192 * 256 >> 8 = 192.
  EXPECT_EQ(TVtButtonGlyph::GreyOf(qRgb(192, 192, 192), qRgb(255, 0, 255), qRgb(192, 192, 192)),
            qRgb(192, 192, 192));
  QApplication::setPalette(QPalette());
}

// The caption is measured with the same metrics the layout uses. That makes the free room exactly
// 42, which splits into margin, spacing and a right gap of 14 each.
TEST(ButtonGlyph, MarginAndSpacingShareTheFreeRoom) {
  TVtButtonGlyph glyph;
  glyph.SetGlyph(Cells({Qt::red}));
  const QFont font = TestFont(12);
  const QFontMetrics metrics(font);
  const QString caption = QStringLiteral("Moon");
  const int textWidth = metrics.horizontalAdvance(caption);
  // 16 + caption + three equal gaps of 14.
  const QRect client(0, 0, 16 + textWidth + 42, 25);
  // Passing -1 for margin and spacing lets the layout work out both.
  const auto a = glyph.ArrangeGlyphAndText(metrics, client, caption, TButtonLayout::blGlyphLeft, -1,
                                           -1, false);
  EXPECT_EQ(a.Margin, 14);
  EXPECT_EQ(a.Spacing, 14);
  EXPECT_EQ(a.GlyphPos.x(), 14);
  EXPECT_EQ(a.TextBounds.left(), 14 + 16 + 14);
  // Without a caption the picture is centred.
  const auto alone = glyph.ArrangeGlyphAndText(metrics, QRect(0, 0, 100, 25), QString(),
                                               TButtonLayout::blGlyphLeft, -1, 4, false);
  // With no caption only the 16-pixel picture counts, so it sits at (100 - 16) / 2 = 42 and the
  // spacing of 4 plays no part.
  EXPECT_EQ(alone.GlyphPos.x(), 42);
}

TEST(ButtonGlyph, LongCaptionsAreCutUnlessWrapped) {
  TVtButtonGlyph glyph;
  const QFontMetrics metrics(TestFont(12));
  const QString caption = QStringLiteral("A caption far too long");
  // 60 pixels is too narrow for this caption, so it is cut and given an ellipsis.
  EXPECT_TRUE(glyph.ShortenCaption(metrics, caption, 60).endsWith("..."));
  // Only the blanks at the very end go; those before the line break stay.
  EXPECT_EQ(glyph.ShortenCaption(metrics, QStringLiteral("Two  \nlines  "), 1000), "Two  \nlines");
  glyph.SetWordWrap(true);
  // With word wrap on, the caption comes back whole whatever the width.
  EXPECT_EQ(glyph.ShortenCaption(metrics, caption, 60), caption);
}

TEST(ButtonGlyph, ButtonsShareOneListPerSizeFreedWithTheLast) {
  // Lists left alive by other tests are counted first, so only the difference is checked.
  const int before = GlyphCache() ? GlyphCache()->ListCount() : 0;
  {
    auto first = std::make_unique<TVtButtonGlyph>();
    auto second = std::make_unique<TVtButtonGlyph>();
    // Both pictures are 13 pixels high, and their state images are requested before the shared
    // list is checked.
    first->SetGlyph(Cells({Qt::red}, 13));
    second->SetGlyph(Cells({Qt::blue}, 13));
    first->StateImage(TVtButtonState::bsUp);
    second->StateImage(TVtButtonState::bsUp);
    EXPECT_EQ(first->List(), second->List());
    EXPECT_EQ(first->List()->Count(), 2);
    EXPECT_EQ(GlyphCache()->ListCount(), before + 1);
    // Destroying one owner keeps the list while the other still uses it.
    first.reset();
    EXPECT_EQ(GlyphCache()->ListCount(), before + 1);
    // Releasing the last user's images removes the list from the cache.
    second->ReleaseStateImages();
    EXPECT_EQ(GlyphCache()->ListCount(), before);
  }
}

namespace {

struct ButtonFixture : ::testing::Test {
  // parent is declared first so it exists when the button initialiser runs. As the Qt parent, it
  // deletes the button when the fixture ends.
  QWidget parent;
  TVtSpeedButton *button = new TVtSpeedButton(&parent);
  int clicks = 0;
  void SetUp() override {
    parent.setPalette(TestPalette());
    parent.resize(200, 100);
    button->setGeometry(10, 10, 25, 25);
    // Counts clicks, so tests can tell whether a release or a timer tick fired OnClick.
    button->OnClick = [this] { ++clicks; };
    // Hover always reports outside, so the painted state never depends on where the real cursor
    // is.
    button->UnderMouse = [](const TVtSpeedButton *) { return false; };
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(QColor(255, 0, 255));
    // A red square on magenta; the magenta parts come out transparent in the state pictures.
    QPainter(&glyph).fillRect(2, 2, 12, 12, QColor(200, 40, 40));
    button->SetGlyph(glyph);
  }
  // The colour in the middle of the picture.
  QRgb Centre(const QImage &image) { return image.pixel(12, 12) | 0xff000000u; }
};

} // namespace

// Flat and not hovered paints the inactive state. There is no frame, so the corner shows the 192
// face, and the glyph is greyed to 88.
TEST_F(ButtonFixture, FlatIdleButtonIsGreyWithoutBorderUnlessToldOtherwise) {
  button->SetFlat(true);
  EXPECT_EQ(button->PaintedState(), TVtButtonState::bsInactive);
  QImage image = button->Render();
  // ORing in opaque alpha lets pixels be compared whatever their transparency.
  EXPECT_EQ(image.pixel(0, 0) | 0xff000000u, qRgb(192, 192, 192)); // no frame
  const int g = (77 * 200 + 150 * 40 + 29 * 40) >> 8;
  EXPECT_EQ(Centre(image), qRgb(g, g, g));
  button->SetGrayedInactive(false);
  image = button->Render();
  EXPECT_EQ(Centre(image), qRgb(200, 40, 40));
  EXPECT_EQ(image.pixel(0, 0) | 0xff000000u, qRgb(192, 192, 192));
  // A framed button shows its highlight edge.
  button->SetFlat(false);
  // The frame's top-left corner takes the Light colour.
  EXPECT_EQ(button->Render().pixel(0, 0) | 0xff000000u, qRgb(255, 255, 255));
}

// The centre must be neither the original red nor black, which shows the disabled picture replaced
// the flat inactive one.
TEST_F(ButtonFixture, DisabledShowsTheDisabledPictureAlsoWhenFlat) {
  button->SetFlat(true);
  button->setEnabled(false);
  const QImage image = button->Render();
  EXPECT_EQ(button->State(), TVtButtonState::bsDisabled);
  EXPECT_NE(Centre(image), qRgb(200, 40, 40));
  EXPECT_NE(Centre(image) & 0xffffff, 0u);
}

// With no glyph the face shows through. A grouped button held down paints a one-pixel checkerboard
// of highlight and face, so neighbouring pixels differ.
TEST_F(ButtonFixture, ExclusiveButtonIsCheckeredUnlessTransparent) {
  button->SetGroupIndex(1);
  button->SetGlyph(QImage());
  button->SetDown(true);
  ASSERT_EQ(button->State(), TVtButtonState::bsExclusive);
  const QImage image = button->Render();
  const QRgb a = image.pixel(5, 5) | 0xff000000u, b = image.pixel(6, 5) | 0xff000000u;
  EXPECT_NE(a, b);
  EXPECT_TRUE((a == qRgb(255, 255, 255) && b == qRgb(192, 192, 192)) ||
              (b == qRgb(255, 255, 255) && a == qRgb(192, 192, 192)));
  // Transparent drops the checkerboard, so neighbouring pixels match.
  button->SetTransparent(true);
  const QImage clear = button->Render();
  EXPECT_EQ(clear.pixel(5, 5), clear.pixel(6, 5));
}

// Moving off the button while pressed shows it up again, and releasing outside gives no click.
TEST_F(ButtonFixture, DraggingOutBeforeTheReleaseDoesNotClick) {
  Mouse(button, QEvent::MouseButtonPress, {5, 5});
  EXPECT_EQ(button->State(), TVtButtonState::bsDown);
  Mouse(button, QEvent::MouseMove, {40, 5});
  EXPECT_EQ(button->State(), TVtButtonState::bsUp);
  Mouse(button, QEvent::MouseButtonRelease, {40, 5});
  EXPECT_EQ(clicks, 0);
  Mouse(button, QEvent::MouseButtonPress, {5, 5});
  Mouse(button, QEvent::MouseMove, {40, 5});
  Mouse(button, QEvent::MouseMove, {5, 25}); // the bottom edge still counts as inside
  // Dragging back in before the release clicks once.
  Mouse(button, QEvent::MouseButtonRelease, {5, 25});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, GroupedButtonsRaiseEachOther) {
  auto *second = new TVtSpeedButton(&parent);
  second->setGeometry(40, 10, 25, 25);
  button->SetGroupIndex(1);
  second->SetGroupIndex(1);
  Mouse(button, QEvent::MouseButtonPress, {5, 5});
  Mouse(button, QEvent::MouseButtonRelease, {5, 5});
  // A grouped button stays down after it is clicked.
  EXPECT_TRUE(button->Down());
  Mouse(second, QEvent::MouseButtonPress, {5, 5});
  Mouse(second, QEvent::MouseButtonRelease, {5, 5});
  EXPECT_TRUE(second->Down());
  // Pressing a sibling in the same group raises the first.
  EXPECT_FALSE(button->Down());
  // Pressing the down one again keeps it down...
  Mouse(second, QEvent::MouseButtonPress, {5, 5});
  Mouse(second, QEvent::MouseButtonRelease, {5, 5});
  EXPECT_TRUE(second->Down());
  // ...unless all may be up, which every member of the group takes over.
  second->SetAllowAllUp(true);
  EXPECT_TRUE(button->AllowAllUp());
  Mouse(second, QEvent::MouseButtonPress, {5, 5});
  Mouse(second, QEvent::MouseButtonRelease, {5, 5});
  EXPECT_FALSE(second->Down());
  // Down needs a group.
  auto *loose = new TVtSpeedButton(&parent);
  loose->SetDown(true);
  EXPECT_FALSE(loose->Down());
}

// The press starts the timer at 500 ms. Each tick clicks and the interval becomes 100. Ticks while
// the cursor is outside do nothing, and the release stops the timer.
TEST_F(ButtonFixture, AutoRepeatClicksWhileHeld) {
  auto timer = std::make_unique<FakeTimer>();
  FakeTimer *fake = timer.get();
  button->SetRepeatTimer(std::move(timer));
  button->SetAllowTimer(true);
  Mouse(button, QEvent::MouseButtonPress, {5, 5});
  EXPECT_EQ(fake->starts, std::vector<int>({500}));
  fake->Fire();
  fake->Fire();
  EXPECT_EQ(fake->Interval(), 100);
  EXPECT_EQ(clicks, 2);
  Mouse(button, QEvent::MouseMove, {60, 5}); // held outside: no repeat
  fake->Fire();
  EXPECT_EQ(clicks, 2);
  Mouse(button, QEvent::MouseButtonRelease, {60, 5});
  EXPECT_FALSE(fake->Active());
}

// The handler's exception comes out of Fire, and the timer is left stopped.
TEST_F(ButtonFixture, ARepeatedClickThatFailsStopsTheTimer) {
  auto timer = std::make_unique<FakeTimer>();
  FakeTimer *fake = timer.get();
  button->SetRepeatTimer(std::move(timer));
  button->SetAllowTimer(true);
  button->OnClick = [] { throw std::runtime_error("failed"); };
  Mouse(button, QEvent::MouseButtonPress, {5, 5});
  EXPECT_THROW(fake->Fire(), std::runtime_error);
  EXPECT_FALSE(fake->Active());
}

// PressWait replaces the real pause, so the test records the single 20 ms press instead of
// sleeping. After the click the button is up again.
TEST_F(ButtonFixture, KeyboardClickShowsThePressAndModalResultEndsADialog) {
  std::vector<int> waits;
  button->PressWait = [&waits](int ms) { waits.push_back(ms); };
  button->ClickWithPress();
  EXPECT_EQ(waits, std::vector<int>({20}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->State(), TVtButtonState::bsUp);
  button->setEnabled(false);
  // A disabled button ignores the keyboard click.
  button->ClickWithPress();
  EXPECT_EQ(clicks, 1);

  QDialog dialog;
  auto *ok = new TVtSpeedButton(&dialog);
  // Clicking a button with a modal result inside a QDialog sets the dialog's result.
  ok->SetModalResult(QDialog::Accepted);
  ok->PressWait = [](int) {};
  ok->ClickWithPress();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// For a 30x20 button, a centred menu opens at the bottom middle. A left-aligned one opens at x =
// -1 below the button, and dmpRight opens at the right edge with y = -1.
TEST_F(ButtonFixture, DropDownMenuPoints) {
  button->resize(30, 20);
  EXPECT_EQ(button->DropDownMenuPoint(), QPoint(15, 20));
  button->SetAlignment(Qt::AlignLeft);
  EXPECT_EQ(button->DropDownMenuPoint(), QPoint(-1, 20));
  button->SetMenuPosition(TVtDropDownMenuPos::dmpRight);
  EXPECT_EQ(button->DropDownMenuPoint(), QPoint(30, -1));
}

namespace {

// The label draws white text on black unless a test changes it; the pixel tests look for these two
// colours.
struct ShadowLabelFixture : ::testing::Test {
  QWidget parent;
  TVtLabel *label = new TVtLabel(&parent);
  void SetUp() override {
    parent.setPalette(TestPalette());
    label->setPalette(TestPalette());
    label->setFont(TestFont(20));
    label->SetColor(Qt::black);
    label->SetFontColor(Qt::white);
  }
};

} // namespace

// Auto-size is on unless a test turns it off, so setText fits the label, and a lower-right shadow
// of 2 adds exactly 2 in each direction.
TEST_F(ShadowLabelFixture, AShadowTowardTheLowerRightGrowsTheFittedLabel) {
  label->SetShadowSize(0);
  label->setText(QStringLiteral("Full Moon"));
  const QSize plain = label->size();
  EXPECT_GE(plain.width(), QFontMetrics(label->font()).horizontalAdvance("Full Moon") + 2);
  label->SetShadowPos(TShadowPosition::spRightBottom);
  label->SetShadowSize(2);
  EXPECT_EQ(label->size(), plain + QSize(2, 2));
  // Toward the upper left the shadow does not enlarge it.
  label->SetShadowPos(TShadowPosition::spLeftTop);
  label->SetShadowSize(3);
  EXPECT_EQ(label->size(), plain);
}

// A lone ampersand still measures one line of text and more than 2 pixels of width.
TEST_F(ShadowLabelFixture, AnAmpersandMeasuresOneLine) {
  label->SetShadowSize(0);
  label->setText(QStringLiteral("&"));
  const QFontMetrics metrics(label->font());
  EXPECT_GE(label->height(), metrics.height());
  EXPECT_LT(label->height(), 2 * metrics.height());
  EXPECT_GT(label->width(), 2);
}

// Counts white pixels; without a shadow the disabled text carries a Light highlight, so at least
// one appears.
TEST_F(ShadowLabelFixture, DisabledWithoutShadowLooksEngraved) {
  label->SetShadowSize(0);
  label->setText(QStringLiteral("I"));
  label->setEnabled(false);
  const QImage image = label->Render();
  int highlight = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      highlight += (image.pixel(x, y) | 0xff000000u) == qRgb(255, 255, 255) ? 1 : 0;
  EXPECT_GT(highlight, 0);
}

// The background colour fills the label even with no text; Transparent leaves it at alpha 0.
TEST_F(ShadowLabelFixture, AnEmptyCaptionStillFillsTheBackground) {
  label->SetAutoSize(false);
  label->resize(40, 20);
  label->setText(QString());
  label->SetColor(QColor(10, 20, 30));
  EXPECT_EQ(label->Render().pixel(20, 10) | 0xff000000u, qRgb(10, 20, 30));
  label->SetTransparent(true);
  EXPECT_EQ(qAlpha(label->Render().pixel(20, 10)), 0);
}

// Face pixels are the white font colour and shadow pixels black, on a navy background. Comparing
// the corners of their bounding boxes gives the offset, and the face must be centred within 3
// pixels of x = 100.
TEST_F(ShadowLabelFixture, BannerShadowSitsTwoPixelsLowerRight) {
  label->SetAutoSize(false);
  label->resize(200, 30);
  label->SetAlignment(Qt::AlignHCenter);
  label->SetShadowColor(Qt::black);
  label->SetColor(QColor(0, 0, 128));
  label->SetShadowPos(TShadowPosition::spRightBottom);
  label->SetShadowSize(2);
  label->setText(QStringLiteral("I"));
  const QImage image = label->Render();
  QRect face, shadow;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y) | 0xff000000u;
      if (p == qRgb(255, 255, 255))
        face |= QRect(x, y, 1, 1);
      if (p == qRgb(0, 0, 0))
        shadow |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(face.isNull());
  EXPECT_EQ(shadow.bottomRight(), face.bottomRight() + QPoint(2, 2));
  EXPECT_NEAR(face.center().x(), 100, 3);
}

// A banner's caption too long for its width is drawn smaller instead of cut at
// both ends; one that fits keeps its size.
TEST_F(ShadowLabelFixture, ABannerShrinksALongCaptionToFit) {
  label->SetAutoSize(false);
  label->resize(240, 30);
  label->SetAlignment(Qt::AlignHCenter);
  label->SetShadowSize(0);
  label->SetColor(QColor(0, 0, 128));
  label->setText(QStringLiteral("Next event in 8 days >> Winter Begins"));
  // Columns at the edges that show text: the caption runs past them.
  auto edgesTouched = [&] {
    const QImage image = label->Render();
    int touched = 0;
    for (int x : {0, 1, image.width() - 2, image.width() - 1})
      for (int y = 0; y < image.height(); ++y)
        touched += (image.pixel(x, y) | 0xff000000u) == qRgb(255, 255, 255) ? 1 : 0;
    return touched;
  };
  // At full size the caption runs past the 240-pixel width.
  EXPECT_GT(edgesTouched(), 0);
  label->SetShrinkToFit(true);
  // ShrinkToFit keeps every edge column clear of text.
  EXPECT_EQ(edgesTouched(), 0);
  // DrawnFont reports the smaller size actually used.
  EXPECT_LT(label->DrawnFont(label->text()).pixelSize(), label->font().pixelSize());
  label->setText(QStringLiteral("I"));
  // A short caption keeps the label's own font.
  EXPECT_EQ(label->DrawnFont(label->text()), label->font());
}

TEST(ImageLists, TheNumberedPicturesAreThere) {
  // Only these indices are checked for a 16x16 picture and an icon; index 0 gives a null image.
  for (int index : {20, 21, 50, 51, 52}) {
    const QImage image = MainListImage(index);
    EXPECT_EQ(image.size(), QSize(16, 16)) << index;
    EXPECT_FALSE(MainListIcon(index).isNull()) << index;
  }
  EXPECT_TRUE(MainListImage(0).isNull());
}
