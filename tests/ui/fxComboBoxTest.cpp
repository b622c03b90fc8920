/*
 * Exercises TfxFontNameComboBox against a fixed font list injected through SetFontEnumerator, so
 * results do not depend on installed fonts. BoxFixture installs the enumerator before creating the
 * box and counts OnChange calls. Its TearDown closes any popup, clears the enumerator and flushes
 * deferred deletions, so nothing carries into the next test. Tests drive the box with synthetic
 * key and mouse events and read back items, selection, images and popup geometry; popup tests move
 * the window to screen edges to force other placements. The last test checks that the list is
 * built only when first needed.
 */
#include "ui/components/fxComboBox.h"
#include "UiFonts.h"
#include "ui/components/fxGeometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>

namespace {

using TReport = TfxFontNameComboBox::TFontReport;

// A key typed into a widget: press and release, as the keyboard sends them.
void Type(QWidget *target, int key, const QString &text = {},
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // A press followed by a release mirrors a real keystroke; text is what gets inserted, so key 0
  // with text types a character.
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

void Mouse(QWidget *target, QEvent::Type type, QPoint pos,
           Qt::MouseButton button = Qt::LeftButton) {
  // Unlike the Vt helper, a move here reports no buttons held, so it is a plain hover; the grip
  // test builds its own drag move.
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)),
                    type == QEvent::MouseMove ? Qt::NoButton : button,
                    type == QEvent::MouseMove ? Qt::NoButton : held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void Click(QWidget *target, QPoint pos) {
  Mouse(target, QEvent::MouseButtonPress, pos);
  Mouse(target, QEvent::MouseButtonRelease, pos);
}

// The fonts of these tests, in an order the platform might report them.
QVector<TReport> TestFonts() {
  // Each font has a name and a number. Per the tests, 4 shows image 0, 1 and 2 show image 1, and
  // Odd with 5 is never listed. The mixed case and order exercise the sort.
  return {{"Times", 4},   {"arial black", 4}, {"Wingdings", 4}, {"Courier", 1},
          {"Arial", 4},   {"Modern", 2},      {"System", 1},    {"Odd", 5},
          {"Verdana", 4}, {"Agency", 4},      {"symbol", 4}};
}

struct BoxFixture : ::testing::Test {
  QWidget window;
  TfxFontNameComboBox *box = nullptr;
  int changes = 0;
  void SetUp() override {
    // Set before the box exists, so its list comes from TestFonts.
    TfxFontNameComboBox::SetFontEnumerator(TestFonts);
    window.resize(400, 300);
    window.move(0, 0);
    box = new TfxFontNameComboBox(&window);
    box->move(20, 20);
    box->OnChange = [this](TfxCustomComboBox *) { ++changes; };
    window.show();
  }
  void TearDown() override {
    // Closing first means no popup outlives the window. The enumerator is then cleared for later
    // tests, and posted deferred deletes are delivered so objects scheduled for deletion are
    // destroyed now.
    box->CloseUp();
    TfxFontNameComboBox::SetFontEnumerator({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Item texts in list order; IndexOf uses them to find a name's position after sorting.
  QStringList Names() const {
    QStringList names;
    for (int i = 0; i < box->ItemCount(); ++i)
      names << box->ItemText(i);
    return names;
  }
  int IndexOf(const QString &name) const { return Names().indexOf(name); }
};

} // namespace

TEST_F(BoxFixture, ListsTheFontsSortedWithoutCaseAndOnlyPureTypes) {
  // Ignoring case puts arial black after Arial and symbol before System.
  EXPECT_EQ(Names(), QStringList({"Agency", "Arial", "arial black", "Courier", "Modern", "symbol",
                                  "System", "Times", "Verdana", "Wingdings"}));
  EXPECT_EQ(box->ImageIndex(IndexOf("Arial")), 0);
  EXPECT_EQ(box->ImageIndex(IndexOf("Courier")), 1);
  EXPECT_EQ(box->ImageIndex(IndexOf("Modern")), 1);
}

TEST_F(BoxFixture, FontTypesFilterTheList) {
  // ftTrueType keeps only image-0 entries.
  box->SetFontTypes(TfxFontNameComboBox::ftTrueType);
  EXPECT_FALSE(Names().contains("Courier"));
  for (int i = 0; i < box->ItemCount(); ++i)
    EXPECT_EQ(box->ImageIndex(i), 0);
  // Device and raster together give exactly the three fonts numbered 1 and 2.
  box->SetFontTypes(TfxFontNameComboBox::ftDevice | TfxFontNameComboBox::ftRaster);
  EXPECT_EQ(Names(), QStringList({"Courier", "Modern", "System"}));
}

TEST_F(BoxFixture, FontNameSelectsByNameWithoutCase) {
  // Lookup ignores case, but FontName returns the listed spelling and exactly one change is
  // raised.
  box->SetFontName(QStringLiteral("arial"));
  EXPECT_EQ(box->ItemIndex(), IndexOf("Arial"));
  EXPECT_EQ(box->FontName(), QStringLiteral("Arial"));
  EXPECT_EQ(box->CurrentImage(), 0);
  EXPECT_EQ(changes, 1);
  // The same name again raises nothing.
  box->SetFontName(QStringLiteral("Arial"));
  EXPECT_EQ(changes, 1);
}

TEST_F(BoxFixture, AnUninstalledNameIsKeptAsWrittenWithTwoChanges) {
  box->SetFontName(QStringLiteral("Arial"));
  changes = 0;
  QStringList seen;
  box->OnChange = [&](TfxCustomComboBox *) {
    ++changes;
    seen << box->FontName();
  };
  // An unknown name clears the selection and image but keeps the text verbatim, spaces included.
  // The handler sees the cleared selection first with an empty name, then the text.
  box->SetFontName(QStringLiteral("  No Such Font "));
  EXPECT_EQ(box->ItemIndex(), -1);
  EXPECT_EQ(box->CurrentImage(), -1);
  EXPECT_EQ(box->FontName(), QStringLiteral("  No Such Font "));
  EXPECT_EQ(seen, QStringList({"", "  No Such Font "}));
  // Clearing to an empty name counts as a third change.
  box->SetFontName(QString());
  EXPECT_EQ(box->FontName(), QString());
  EXPECT_EQ(changes, 3);
}

TEST_F(BoxFixture, RefillKeepsThePositionNotTheName) {
  box->SetFontName(QStringLiteral("Courier"));
  const int position = box->ItemIndex();
  // Courier's old position now holds another font, and that font becomes the name.
  box->SetFontTypes(TfxFontNameComboBox::ftTrueType);
  EXPECT_EQ(box->ItemIndex(), position);
  EXPECT_EQ(box->FontName(), box->ItemText(position));
  box->SetFontName(QStringLiteral("Wingdings"));
  // ftRaster alone leaves at most three entries, so Wingdings' position (9) no longer exists and
  // the selection clears.
  box->SetFontTypes(TfxFontNameComboBox::ftRaster);
  EXPECT_EQ(box->ItemIndex(), -1);
  EXPECT_EQ(box->FontName(), QString());
}

TEST_F(BoxFixture, HeightFollowsTheFontUntilResizeHeight) {
  // The height is the font's line height plus 8. Resizes snap back to it until SetResizeHeight
  // lets an explicit height stand.
  box->setFont(TestFont(13, false));
  EXPECT_EQ(box->height(), QFontMetrics(box->font()).height() + 8);
  box->resize(box->width(), 40);
  EXPECT_EQ(box->height(), QFontMetrics(box->font()).height() + 8);
  box->SetResizeHeight(true);
  box->resize(box->width(), 40);
  EXPECT_EQ(box->height(), 40);
}

TEST_F(BoxFixture, DownAndUpWhileClosed) {
  // Up from no selection stays at -1. Down from -1 selects the first entry, and Up from 1 returns
  // to 0.
  Type(box->Edit(), Qt::Key_Up);
  EXPECT_EQ(box->ItemIndex(), -1);
  Type(box->Edit(), Qt::Key_Down);
  EXPECT_EQ(box->ItemIndex(), 0);
  Type(box->Edit(), Qt::Key_Down);
  Type(box->Edit(), Qt::Key_Up);
  EXPECT_EQ(box->ItemIndex(), 0);
}

TEST_F(BoxFixture, AutoSearchCompletesAndBackspaceTakesTheTypedLetterToo) {
  box->SetAutoSearch(true);
  box->Edit()->setFocus();
  // Typing a completes to the first match and selects the completed rest.
  Type(box->Edit(), Qt::Key_A, "a");
  EXPECT_EQ(box->FontName(), QStringLiteral("Agency"));
  Type(box->Edit(), Qt::Key_R, "r");
  EXPECT_EQ(box->FontName(), QStringLiteral("Arial"));
  EXPECT_EQ(box->Edit()->selectedText(), QStringLiteral("ial"));
  // Backspace removes the selected completion and the typed r, leaving just a.
  Type(box->Edit(), Qt::Key_Backspace);
  EXPECT_EQ(box->FontName(), QStringLiteral("Agency"));
  EXPECT_EQ(box->Edit()->selectedText(), QStringLiteral("gency"));
}

TEST_F(BoxFixture, WithoutAutoSearchOnlyAnExactNameSelects) {
  box->SetAutoSearch(false);
  // Only text equal to a whole name selects it; Time matches none.
  for (const char *c : {"T", "i", "m", "e"})
    Type(box->Edit(), 0, QString::fromLatin1(c));
  EXPECT_EQ(box->ItemIndex(), -1);
  Type(box->Edit(), Qt::Key_S, "s");
  EXPECT_EQ(box->ItemIndex(), IndexOf("Times"));
  // Ampersand and parenthesis are typed like any character.
  Type(box->Edit(), Qt::Key_Ampersand, "&");
  Type(box->Edit(), Qt::Key_ParenLeft, "(");
  EXPECT_EQ(box->FontName(), QStringLiteral("Times&("));
}

TEST_F(BoxFixture, PickListJumpsToTheFirstEntryOfALetter) {
  box->SetStyle(TfxComboBoxStyle::dcsDropDownList);
  // In pick-list style a letter jumps to the first entry starting with it. s finds symbol before
  // System because the sort ignores case, and a second s stays there.
  Type(box->Edit(), Qt::Key_S, "s");
  EXPECT_EQ(box->FontName(), QStringLiteral("symbol"));
  Type(box->Edit(), Qt::Key_S, "s");
  EXPECT_EQ(box->FontName(), QStringLiteral("symbol"));
}

TEST_F(BoxFixture, RecentRowsComeFirstOnceEachAndOnlyUpToTheCount) {
  // Count 0 records nothing, so the popup has exactly one row per entry.
  box->SetMRUListCount(0);
  box->DropDown();
  box->SetItemIndex(2);
  box->CloseUp();
  box->DropDown();
  EXPECT_EQ(box->Popup()->RowCount(), box->ItemCount());
  box->CloseUp();

  box->SetMRUListCount(3);
  box->DropDown();
  box->SetItemIndex(4);
  box->SetItemIndex(1);
  box->SetItemIndex(4);
  box->CloseUp();
  // Entry 2 was dropped when the count was 0; entry 4 chosen twice is there once.
  EXPECT_EQ(box->RecentEntries(), QVector<int>({4, 1}));
  box->DropDown();
  auto *popup = box->Popup();
  // Two recent rows come before the full list; the last of them is 3 pixels taller than an
  // ordinary row.
  ASSERT_EQ(popup->RowCount(), box->ItemCount() + 2);
  EXPECT_EQ(popup->Row(0).Entry, 4);
  EXPECT_TRUE(popup->Row(1).LastRecent);
  EXPECT_EQ(popup->Row(1).Height, popup->Row(2).Height + 3);
  // The selection's recent row is highlighted.
  EXPECT_EQ(popup->Highlighted(), 0);
}

TEST_F(BoxFixture, EnterChoosesTheHighlightedRowAndEscapeCloses) {
  box->DropDown();
  // Two Downs from no selection move the highlight to entry 1, which Return chooses before
  // closing.
  Type(box->Edit(), Qt::Key_Down);
  Type(box->Edit(), Qt::Key_Down);
  Type(box->Edit(), Qt::Key_Return);
  EXPECT_FALSE(box->DroppedDown());
  EXPECT_EQ(box->ItemIndex(), 1);
  box->DropDown();
  Type(box->Edit(), Qt::Key_Escape);
  EXPECT_FALSE(box->DroppedDown());
  // Enter with nothing highlighted closes without a change.
  box->SetItemIndex(-1);
  box->DropDown();
  Type(box->Edit(), Qt::Key_Return);
  EXPECT_FALSE(box->DroppedDown());
  EXPECT_EQ(box->ItemIndex(), -1);
}

TEST_F(BoxFixture, F4AndAltDownOpenAndClose) {
  // F4 toggles the popup; Alt+Down opens it.
  Type(box->Edit(), Qt::Key_F4);
  EXPECT_TRUE(box->DroppedDown());
  Type(box->Edit(), Qt::Key_F4);
  EXPECT_FALSE(box->DroppedDown());
  Type(box->Edit(), Qt::Key_Down, {}, Qt::AltModifier);
  EXPECT_TRUE(box->DroppedDown());
}

TEST_F(BoxFixture, APressElsewhereClosesTheListAndGoesNoFurther) {
  int clicks = 0;
  QWidget other(&window);
  other.setGeometry(250, 200, 50, 50);
  other.show();
  box->DropDown();
  // Counts presses that reach other; zero shows the popup consumed the outside press while
  // closing.
  struct Counter : QObject {
    int *n;
    explicit Counter(int *count) : n(count) {}
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::MouseButtonPress)
        ++*n;
      return false;
    }
  } counter(&clicks);
  other.installEventFilter(&counter);
  Mouse(&other, QEvent::MouseButtonPress, {10, 10});
  EXPECT_FALSE(box->DroppedDown());
  EXPECT_EQ(clicks, 0);
}

TEST_F(BoxFixture, ClickingARowChoosesIt) {
  box->DropDown();
  auto *popup = box->Popup();
  const QRect list = popup->ListRect();
  // RowRect is relative to the list area, so ListRect's corner is added to get popup coordinates.
  const QRect row = popup->RowRect(3);
  Click(popup, list.topLeft() + row.center());
  EXPECT_FALSE(box->DroppedDown());
  EXPECT_EQ(box->ItemIndex(), 3);
}

TEST_F(BoxFixture, CloseButtonClosesOnlyWhenReleasedOverIt) {
  box->DropDown();
  auto *popup = box->Popup();
  const QPoint close = popup->CloseHitRect().center();
  // A press on the close button only arms it. Releasing over the list leaves the popup open, and a
  // full click over the button closes it.
  Mouse(popup, QEvent::MouseButtonPress, close);
  EXPECT_TRUE(popup->Pressed());
  Mouse(popup, QEvent::MouseButtonRelease, popup->ListRect().center());
  EXPECT_TRUE(box->DroppedDown());
  Click(popup, close);
  EXPECT_FALSE(box->DroppedDown());
}

TEST_F(BoxFixture, GripResizesDownToTheMinimumAndTheSizeStays) {
  box->SetResizePopup(true);
  box->SetMinPopupWidth(120);
  box->SetMinPopupHeight(110);
  box->DropDown();
  auto *popup = box->Popup();
  ASSERT_FALSE(popup->GripHitRect().isEmpty());
  const QPoint grip = popup->GripHitRect().center();
  Mouse(popup, QEvent::MouseButtonPress, grip);
  // The move is built by hand with the left button held, which the Mouse helper never sends on a
  // move. Dragging 300 pixels up-left clamps the popup to the 120x110 minimum, and that size is
  // kept in PopupWidth and PopupHeight after closing.
  QMouseEvent move(QEvent::MouseMove, QPointF(grip - QPoint(300, 300)),
                   QPointF(popup->mapToGlobal(grip) - QPoint(300, 300)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(popup, &move);
  Mouse(popup, QEvent::MouseButtonRelease, grip);
  EXPECT_EQ(popup->size(), QSize(120, 110));
  box->CloseUp();
  EXPECT_EQ(box->PopupWidth(), 120);
  EXPECT_EQ(box->PopupHeight(), 110);
}

TEST_F(BoxFixture, NoGripWithoutResizePopup) {
  box->SetResizePopup(false);
  box->DropDown();
  EXPECT_TRUE(box->Popup()->GripHitRect().isEmpty());
}

TEST_F(BoxFixture, AgainstTheRightScreenEdgeTheGripIsAtTheLeft) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Window and box sit against the right screen edge, so the popup cannot extend right. It ends
  // flush with the screen at corner 2, which puts the grip left of the close button.
  window.move(screen.width() - window.width(), 0);
  box->move(window.width() - box->width(), 20);
  box->SetPopupWidth(box->width());
  box->DropDown();
  auto *popup = box->Popup();
  EXPECT_EQ(popup->geometry().right() + 1, screen.width());
  EXPECT_EQ(popup->Corner(), 2);
  EXPECT_LT(popup->GripHitRect().left(), popup->CloseHitRect().left());
}

TEST_F(BoxFixture, AboveTheBoxTheTopRowsTakeNoHoverButAClick) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // At the bottom of the screen the popup opens above with its bar on top. Hovering the first row
  // highlights nothing, yet clicking it still selects entry 0.
  window.move(0, screen.height() - window.height());
  box->move(20, window.height() - box->height() - 5);
  box->DropDown();
  auto *popup = box->Popup();
  ASSERT_TRUE(CornerBarOnTop(popup->Corner()));
  const QPoint first = popup->ListRect().topLeft() + popup->RowRect(0).center();
  Mouse(popup, QEvent::MouseMove, first);
  EXPECT_EQ(popup->Highlighted(), -1);
  Click(popup, first);
  EXPECT_EQ(box->ItemIndex(), 0);
}

TEST_F(BoxFixture, AListThatFitsNeitherWayStaysShortened) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // A requested height of twice the screen fits neither above nor below. The popup is cut below
  // the screen height, and that cut height is stored back.
  box->SetPopupHeight(screen.height() * 2);
  box->DropDown();
  const int shortened = box->Popup()->height();
  EXPECT_LT(shortened, screen.height());
  box->CloseUp();
  EXPECT_EQ(box->PopupHeight(), shortened);
}

TEST_F(BoxFixture, SymbolFontsPreviewTheirSampleAfterTheName) {
  box->SetPreviewFont(true);
  // The sample for known symbol fonts is matched without regard to case.
  EXPECT_EQ(TfxFontNameComboBox::SymbolFontSample("WINGDINGS"), "1267890-][a/IO:JC");
  EXPECT_EQ(TfxFontNameComboBox::SymbolFontSample("symbol"), "Symbol");
  EXPECT_TRUE(TfxFontNameComboBox::SymbolFontSample("Arial").isEmpty());
  QImage canvas(200, 20, QImage::Format_RGB32);
  QPainter p(&canvas);
  TfxDrawItem wingdings;
  wingdings.Text = "Wingdings";
  wingdings.Canvas = &p;
  wingdings.Rect = canvas.rect();
  wingdings.Background = Qt::white;
  wingdings.Font = box->ListFont();
  // With preview on, Wingdings is drawn by the handler itself, so DefaultDraw is cleared.
  box->OnDrawItem(box, wingdings);
  EXPECT_FALSE(wingdings.DefaultDraw);
  TfxDrawItem arial = wingdings;
  arial.DefaultDraw = true;
  arial.Text = "Arial";
  // Arial keeps default drawing but gets its own family as the font.
  box->OnDrawItem(box, arial);
  EXPECT_TRUE(arial.DefaultDraw);
  EXPECT_EQ(arial.Font.family(), QStringLiteral("Arial"));
  box->SetPreviewFont(false);
  TfxDrawItem plain = wingdings;
  plain.DefaultDraw = true;
  // With preview off, even Wingdings falls back to default drawing.
  box->OnDrawItem(box, plain);
  EXPECT_TRUE(plain.DefaultDraw);
}

// The program makes its font boxes at start; the list is made when it is first
// needed (shown, dropped, read) and then holds what a list made at once would,
// with the name set before selected the same way.
TEST(FontBoxList, IsMadeOnFirstNeedWithTheSameEntriesAndSelection) {
  // Counting enumerations lets each case prove when the list was built.
  int enumerations = 0;
  TfxFontNameComboBox::SetFontEnumerator([&enumerations] {
    ++enumerations;
    return TestFonts();
  });
  struct State {
    QStringList Names;
    int Index;
    QString FontName;
    int Image;
  };
  auto state = [](TfxFontNameComboBox &box) {
    QStringList names;
    for (int i = 0; i < box.ItemCount(); ++i)
      names << box.ItemText(i);
    return State{names, box.ItemIndex(), box.FontName(), box.CurrentImage()};
  };
  // The three ways the list is first needed: reading a property, showing the window and dropping
  // down.
  const struct {
    const char *Need;
    std::function<void(QWidget &, TfxFontNameComboBox &)> FirstNeed;
  } needs[] = {
      {"read", [](QWidget &, TfxFontNameComboBox &box) { box.ItemIndex(); }},
      {"shown", [](QWidget &window, TfxFontNameComboBox &) { window.show(); }},
      {"dropped", [](QWidget &, TfxFontNameComboBox &box) { box.DropDown(); }},
  };
  // The names cover a lower-case match, an upper-case match, an unknown name and an empty one.
  for (const QString &name : {QStringLiteral("arial"), QStringLiteral("COURIER"),
                              QStringLiteral("No Such Font"), QString()}) {
    for (const auto &need : needs) {
      SCOPED_TRACE((name + " / " + need.Need).toStdString());
      // Made at once, as every box was.
      QWidget eagerWindow;
      // The reference box forces its list at once through ItemCount before the name is set.
      auto *eager = new TfxFontNameComboBox(&eagerWindow);
      eager->ItemCount();
      eager->SetFontName(name);
      const State expected = state(*eager);

      enumerations = 0;
      QWidget window;
      window.resize(400, 300);
      auto *box = new TfxFontNameComboBox(&window);
      QStringList changes;
      box->OnChange = [&changes, box](TfxCustomComboBox *) { changes << box->FontName(); };
      box->SetFontName(name);
      // The refill the start asks for after registering its fonts.
      box->RefreshFontList();
      EXPECT_EQ(enumerations, 0) << "the list was made before it was needed";
      need.FirstNeed(window, *box);
      EXPECT_EQ(enumerations, 1);
      const State made = state(*box);
      EXPECT_EQ(made.Names, expected.Names);
      EXPECT_EQ(made.Index, expected.Index);
      EXPECT_EQ(made.FontName, expected.FontName);
      EXPECT_EQ(made.Image, expected.Image);
      // The last change the handler saw names the font the box shows.
      if (!changes.isEmpty())
        EXPECT_EQ(changes.last(), expected.FontName);
      box->CloseUp();
      // Made once: a later refill is a real one.
      box->RefreshFontList();
      EXPECT_EQ(enumerations, 2);
    }
  }
  // Clears the enumerator and flushes deferred deletions, as the fixture's TearDown does.
  TfxFontNameComboBox::SetFontEnumerator({});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
