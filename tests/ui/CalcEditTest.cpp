/*
 * Drives the calculator edit and its parts through real Qt events. A fixture builds a window
 * holding a TVtCalcEdit and a plain QLineEdit, pins the default locale, and counts beeps and
 * OnChange calls. Tests then move the focus, type keys, paste from the clipboard and send mouse
 * presses, and check the edit's text, value, beeps, tooltip, dialogs and pop-up state.
 * Free-standing tests cover the pop-up placement function, the combo edit's geometry, the ellipsis
 * and calculator glyphs, and the dialog-layout calculator panel. German and French fixtures rerun
 * the locale-sensitive cases.
 */
#include "platform/Dialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/TypedKeys.h"
#include "ui/components/CurrEdit.h"
#include "ui/components/NumEditText.h"
#include "ui/components/VtCalc.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Delivers the event synchronously with sendEvent, so the widget has handled it before the call
// returns. The global position is mapped from the local one. A release reports no buttons held,
// which is how Qt describes the state after the button is let go.
void Mouse(QWidget *target, QEvent::Type type, QPoint pos) {
  QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Several passes let events that are posted while earlier ones are being handled (focus changes,
// deferred layout) also run before a test reads the state.
void Settle() {
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

// A window with the numeric edit and a second edit to move the focus to, in a
// pinned locale, with the beep recorded and the calculator's key presses not
// waiting.
class CalcEditFixture : public ::testing::Test {
protected:
  // With en_GB, "," groups thousands and "." marks decimals, and the expected strings in the tests
  // rely on that. Subclasses pass another locale name.
  explicit CalcEditFixture(const char *locale = "en_GB") : Locale(QString::fromLatin1(locale)) {}
  void SetUp() override {
    // The process-wide default is saved before it is replaced, so TearDown can hand later tests
    // the locale they started with.
    Saved = QLocale();
    QLocale::setDefault(Locale);
    // The lambda captures this. TearDown resets the beep to nullptr, so the callback never
    // outlives the fixture.
    SetComponentBeep([this] { ++Beeps; });
    Window.resize(400, 300);
    Window.move(0, 0);
    Edit = new TVtCalcEdit(&Window);
    Edit->setGeometry(20, 20, 163, 22);
    Other = new QLineEdit(&Window);
    Other->setGeometry(20, 100, 100, 22);
    Edit->OnChange = [this] { ++Changes; };
    // Placement is computed against this fixed rectangle, in the same way PopupPlacement takes a
    // screen rectangle below.
    Edit->PopupScreen = QRect(0, 0, 1280, 1024);
    // Calculator() casts Popup() to TPopupCalculator, so the edit's pop-up must already exist at
    // this point.
    for (TCalcButton *key : Calculator()->Keys())
      key->PressWait = nullptr;
    Window.show();
    Window.activateWindow();
    Settle();
    // The edit is entered by each test, not by the window's first focus.
    Leave();
  }
  // Undoes both process-wide settings from SetUp in the reverse order they were made.
  void TearDown() override {
    SetComponentBeep(nullptr);
    QLocale::setDefault(Saved);
  }
  TLocCalculator *Calculator() {
    // The static_cast is unchecked, so it relies on Popup() always being a TPopupCalculator for
    // this edit.
    return static_cast<TPopupCalculator *>(Edit->Popup())->Calculator();
  }
  void FocusEdit() {
    // Focusing the edit is what puts it into editing mode, which the tests check through
    // Editing().
    Edit->setFocus(Qt::TabFocusReason);
    Settle();
  }
  void Leave() {
    Other->setFocus(Qt::TabFocusReason);
    Settle();
  }
  // Alt+Down is the key the tests use to open the calculator pop-up from the keyboard.
  void AltDown() { Key(Edit, Qt::Key_Down, {}, Qt::AltModifier); }

  QLocale Locale, Saved;
  QWidget Window;
  TVtCalcEdit *Edit = nullptr;
  QLineEdit *Other = nullptr;
  int Beeps = 0;
  int Changes = 0;
};

} // namespace

// Worked cases: below and right-aligned gives x 300+163-104 = 359 and y 100+22 = 122, the edit's
// bottom. At y 700, opening below would end at 700+22+127 = 849, past 800, so the pop-up goes
// above at 573. Right-aligned at x 0 would start at 60-104 = -44, so it is left-aligned at 0.
// Left-aligned at 900 would end at 1004, so it is right-aligned at 886.
TEST(PopupPlacement, BelowAboveAndTheScreenEdges) {
  const QRect screen(0, 0, 1000, 800);
  const QSize edit(163, 22), popup(104, 127);
  // Below, right-aligned to the edit.
  EXPECT_EQ(PopupPlacement({300, 100}, edit, popup, screen, TPopupAlign::epaRight),
            QPoint(300 + 163 - 104, 122));
  // Not enough room below: above.
  EXPECT_EQ(PopupPlacement({300, 700}, edit, popup, screen, TPopupAlign::epaRight).y(), 700 - 127);
  // Right-aligned would start left of the screen: left-aligned instead.
  EXPECT_EQ(PopupPlacement({0, 100}, QSize(60, 22), popup, screen, TPopupAlign::epaRight).x(), 0);
  // Left-aligned near the right edge: right-aligned to the edit.
  EXPECT_EQ(PopupPlacement({900, 100}, QSize(90, 22), popup, screen, TPopupAlign::epaLeft).x(),
            900 + 90 - 104);
  // Still sticking out: it ends at the screen's edge.
  EXPECT_EQ(PopupPlacement({960, 100}, QSize(40, 22), popup, screen, TPopupAlign::epaLeft).x(),
            1000 - 104);
  // An edit hanging off the left edge gives -114 right-aligned and -50 left-aligned. Both are
  // negative, so x is held at the screen's left edge, 0.
  EXPECT_EQ(PopupPlacement({-50, 100}, QSize(40, 22), popup, screen, TPopupAlign::epaRight).x(), 0);
}

TEST(CustomComboEdit, ATooLowHeightIsRaisedAndTheButtonSitsInside) {
  QWidget window;
  TVtCalcEdit edit(&window);
  window.show();
  // A height of 5 is below the minimum, and the edit raises itself to MinimumHeight once events
  // are processed.
  edit.resize(163, 5);
  QApplication::processEvents();
  EXPECT_EQ(edit.height(), edit.MinimumHeight());
  edit.resize(163, 22);
  QApplication::processEvents();
  const QRect button = edit.ButtonContainer()->geometry();
  // The 20-pixel button ends one pixel and one frame width inside the right edge. The right text
  // margin of 22 keeps typed text clear of it.
  EXPECT_EQ(button.right(), 163 - 1 - edit.FrameWidth());
  EXPECT_EQ(button.width(), 20);
  EXPECT_EQ(edit.textMargins().right(), 22);
}

TEST(CustomComboEdit, EllipsisGlyphDots) {
  const QImage dots = TCustomComboEdit::BuildEllipsisGlyph(21);
  ASSERT_EQ(dots.size(), QSize(15, 4));
  // Width 15: gap 3, start 1: dots at x 1, 6 and 11.
  QString row;
  for (int x = 0; x < 15; ++x)
    row += dots.pixelIndex(x, 1) ? '#' : '.';
  EXPECT_EQ(row, ".##...##...##..");
  // Even a very small request gives an image one pixel wide rather than an empty one.
  EXPECT_EQ(TCustomComboEdit::BuildEllipsisGlyph(3).width(), 1);
}

TEST(CalculatorGlyph, TwoCellsOnTheKeyColour) {
  const QImage glyph = TCustomNumEdit::CalculatorGlyph();
  EXPECT_EQ(glyph.size(), QSize(28, 12));
  // The bottom-left pixel carries the colour 255,0,255. The two 14-pixel halves must differ, so
  // the glyph holds two distinct cells.
  EXPECT_EQ(glyph.pixel(0, 11), qRgb(255, 0, 255));
  EXPECT_NE(glyph.copy(0, 0, 14, 12), glyph.copy(14, 0, 14, 12));
}

TEST_F(CalcEditFixture, ANewEditShowsZeroIdleAndNothingWhileEdited) {
  EXPECT_EQ(Edit->FormattedText(), "0");
  // Idle with value 0, the display shows "0" while Text() is empty, because zero shows as empty by
  // default. SetZeroEmpty(false) below makes Text() give "0" as well.
  EXPECT_EQ(Edit->Text(), "");
  FocusEdit();
  EXPECT_TRUE(Edit->Editing());
  EXPECT_EQ(Edit->Text(), "");
  Leave();
  Edit->SetZeroEmpty(false);
  EXPECT_EQ(Edit->Text(), "0");
  EXPECT_EQ(Edit->FormattedText(), "0");
}

TEST_F(CalcEditFixture, GroupingOnlyWhenIdleAndTheFifthDecimalRounded) {
  Edit->SetDecimalPlaces(4);
  Edit->SetDisplayFormat(",0.####");
  // With four decimals, 1234.56789 rounds to 1234.5679. The ",0.####" format adds grouping only to
  // FormattedText, never to Text().
  Edit->SetValue(1234.56789L);
  EXPECT_EQ(Edit->FormattedText(), "1,234.5679");
  EXPECT_EQ(Edit->Text(), "1234.5679");
}

TEST_F(CalcEditFixture, TextIsNormalisedIntoTheValue) {
  Edit->SetDecimalPlaces(4);
  // Group separators and the trailing space are removed before reading. An empty string and a lone
  // "-" both read as 0.
  ASSERT_TRUE(Edit->SetText("1,234.5678 "));
  EXPECT_DOUBLE_EQ(static_cast<double>(Edit->Value()), 1234.5678);
  EXPECT_EQ(Edit->Text(), "1234.5678");
  ASSERT_TRUE(Edit->SetText(""));
  EXPECT_EQ(Edit->Value(), 0);
  ASSERT_TRUE(Edit->SetText("-"));
  EXPECT_EQ(Edit->Value(), 0);
  Edit->SetValue(5);
  QString error;
  // A failed SetText returns false, fills the error text and leaves the stored value 5 untouched.
  EXPECT_FALSE(Edit->SetText("abc", &error));
  EXPECT_EQ(error, "'abc' is not a valid floating point value");
  EXPECT_EQ(Edit->Value(), 5);
}

// Where "," groups thousands, a comma that does not group them is no number: it
// is refused, never dropped, so "6,5" is not read as 65.
TEST_F(CalcEditFixture, AMisplacedThousandsSeparatorIsRefusedNotDropped) {
  Edit->SetDecimalPlaces(4);
  Edit->SetValue(5);
  QString error;
  EXPECT_FALSE(Edit->SetText("6,5", &error));
  EXPECT_FALSE(Edit->SetText("1,23,456", &error));
  EXPECT_EQ(Edit->Value(), 5);
  ASSERT_TRUE(Edit->SetText("12,345,678.5"));
  EXPECT_DOUBLE_EQ(static_cast<double>(Edit->Value()), 12345678.5);
  FocusEdit();
  Edit->selectAll();
  // Typing runs key by key, so the refused comma costs one beep and the digits on either side
  // still go in, giving "65".
  Type(Edit, "6,5");
  EXPECT_EQ(Edit->Text(), "65");
  EXPECT_EQ(Beeps, 1);
  EXPECT_TRUE(Edit->toolTip().contains("is not taken here"));
  QGuiApplication::clipboard()->setText("6,5");
  Edit->selectAll();
  // Ctrl+V is sent with its control character \x16. The refused paste leaves the text at the "65"
  // it already held.
  Key(Edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
  EXPECT_EQ(Edit->Text(), "65");
}

TEST_F(CalcEditFixture, AFifthTypedDecimalIsRefusedWithABeep) {
  Edit->SetDecimalPlaces(4);
  FocusEdit();
  // The fifth decimal digit "6" is refused with a beep. A non-digit such as "x" is also refused
  // with a beep.
  Type(Edit, "1.23456");
  EXPECT_EQ(Edit->Text(), "1.2345");
  EXPECT_EQ(Beeps, 1);
  Type(Edit, "x");
  EXPECT_EQ(Beeps, 2);
  EXPECT_EQ(Edit->Text(), "1.2345");
}

TEST_F(CalcEditFixture, RangeZeroToTen) {
  Edit->SetMaxValue(10);
  FocusEdit();
  // A lone "-" is accepted as text that is still being typed. Adding "5" would make -5, below the
  // default minimum of 0, so the digit is refused.
  Type(Edit, "-");
  EXPECT_EQ(Edit->Text(), "-");
  Type(Edit, "5");
  EXPECT_EQ(Edit->Text(), "-");
  EXPECT_EQ(Beeps, 1);
  // SetValue clamps to the range rather than refusing the value: 12 becomes 10.
  Edit->SetValue(12);
  EXPECT_EQ(Edit->Value(), 10);
}

TEST_F(CalcEditFixture, OneSidedRanges) {
  // With only a minimum set, 3 rises to 5 and 1e6 passes unchanged, so the unset maximum places no
  // bound.
  Edit->SetMinValue(5);
  Edit->SetValue(3);
  EXPECT_EQ(Edit->Value(), 5);
  Edit->SetValue(1e6L);
  EXPECT_EQ(Edit->Value(), 1e6L);
  Edit->SetMinValue(0);
  // With the maximum -3 below the minimum 0, the value 7 ends at the maximum, -3.
  Edit->SetMaxValue(-3);
  Edit->SetValue(7);
  EXPECT_EQ(Edit->Value(), -3);
}

TEST_F(CalcEditFixture, CheckOnExitKeepsTheFocusAndShowsTheRange) {
  TScriptedDialogs dialogs;
  Edit->SetMinValue(1);
  Edit->SetMaxValue(9);
  Edit->CheckOnExit = true;
  FocusEdit();
  Type(Edit, "12");
  // With CheckOnExit, leaving while the text is out of range shows one dialog and keeps the focus.
  // The bounds appear with two decimals, and the offending text is selected so the next keystroke
  // replaces it.
  Leave();
  ASSERT_EQ(dialogs.Shown.size(), 1);
  EXPECT_EQ(dialogs.Shown[0].Text, "Value must be between 1.00 and 9.00");
  EXPECT_TRUE(Edit->hasFocus());
  EXPECT_EQ(Edit->selectedText(), "12");
  EXPECT_TRUE(Edit->Editing());
  Type(Edit, "7");
  Leave();
  EXPECT_EQ(dialogs.Shown.size(), 1);
  EXPECT_EQ(Edit->Value(), 7);
  EXPECT_FALSE(Edit->Editing());
}

TEST_F(CalcEditFixture, FormatOnEditingGroupsWhileTyping) {
  Edit->SetDisplayFormat(",0.##");
  Edit->SetFormatOnEditing(true);
  FocusEdit();
  Type(Edit, "1234567");
  EXPECT_EQ(Edit->Text(), "1,234,567");
  // Seven digits plus two commas make nine characters, so the cursor stays at the end after
  // regrouping.
  EXPECT_EQ(Edit->cursorPosition(), 9);
  Leave();
  EXPECT_EQ(Edit->Value(), 1234567);
}

TEST_F(CalcEditFixture, EscapeRevertsToTheStoredValue) {
  Edit->SetValue(42);
  FocusEdit();
  Type(Edit, "9");
  EXPECT_EQ(Edit->Text(), "9");
  // Escape throws away the typed "9", restores the stored 42 and selects it all.
  Key(Edit, Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(Edit->Text(), "42");
  EXPECT_EQ(Edit->selectedText(), "42");
}

TEST_F(CalcEditFixture, PasteOfANonNumberRestoresTheText) {
  FocusEdit();
  Type(Edit, "12");
  QGuiApplication::clipboard()->setText("abc");
  Key(Edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
  EXPECT_EQ(Edit->Text(), "12");
  EXPECT_EQ(Beeps, 1);
  QGuiApplication::clipboard()->setText("3");
  // A number pasted at the cursor is inserted there, so "3" after "12" gives "123".
  Edit->setCursorPosition(2);
  Key(Edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
  EXPECT_EQ(Edit->Text(), "123");
}

TEST_F(CalcEditFixture, TheCalculatorWorksOnTheEditsNumber) {
  Edit->SetDecimalPlaces(4);
  FocusEdit();
  Type(Edit, "12.5");
  // While the calculator is open the edit is read-only, and typed keys go to the calculator. Enter
  // then closes it and writes 12.5*2 = 25 back, which fires OnChange.
  AltDown();
  ASSERT_TRUE(Edit->IsPopupOpen());
  EXPECT_TRUE(Edit->Popup()->isVisible());
  EXPECT_EQ(Edit->Popup()->PopupText(), "12.5");
  EXPECT_TRUE(Edit->isReadOnly());
  const int before = Changes;
  Type(Edit, "*2\r");
  EXPECT_FALSE(Edit->IsPopupOpen());
  EXPECT_EQ(Edit->Text(), "25");
  EXPECT_GT(Changes, before);
  EXPECT_FALSE(Edit->isReadOnly());
  EXPECT_EQ(Edit->Value(), 25);
}

TEST_F(CalcEditFixture, EscapeClosesWithoutChangeAndErrorsStayOpen) {
  FocusEdit();
  Type(Edit, "7");
  AltDown();
  Type(Edit, "+1");
  // Escape closes the pop-up and discards the calculator's 7+1, leaving the edit at "7".
  Key(Edit, Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_FALSE(Edit->IsPopupOpen());
  EXPECT_EQ(Edit->Text(), "7");

  AltDown();
  // Dividing by zero shows "Error", beeps and keeps the pop-up open. "C" clears it, and "=" then
  // closes with 0.
  Type(Edit, "1/0=");
  EXPECT_TRUE(Edit->IsPopupOpen());
  EXPECT_EQ(Edit->Popup()->PopupText(), "Error");
  EXPECT_EQ(Beeps, 1);
  Type(Edit, "C=");
  EXPECT_FALSE(Edit->IsPopupOpen());
  EXPECT_EQ(Edit->Text(), "0");
}

TEST_F(CalcEditFixture, LettersForKeysTheCalculatorHasNot) {
  FocusEdit();
  Type(Edit, "9");
  AltDown();
  // The pop-up has no button for "q", but the key still works from the keyboard: it turns 9 into 3
  // here and 16 into 4 in the panel test.
  Type(Edit, "q");
  EXPECT_EQ(Edit->Popup()->PopupText(), "3");
  Type(Edit, "=");
  EXPECT_EQ(Edit->Text(), "3");
}

TEST_F(CalcEditFixture, ClickedKeysAndTheButton) {
  FocusEdit();
  // The button opens the calculator; a click on its keys works it.
  Mouse(Edit->Button(), QEvent::MouseButtonPress, {5, 5});
  Mouse(Edit->Button(), QEvent::MouseButtonRelease, {5, 5});
  ASSERT_TRUE(Edit->IsPopupOpen());
  for (int kind : {5, 16, 4}) { // 4 + 3
    // Key() looks up a key by its kind number. The ASSERT stops before a missing key would be
    // clicked.
    TCalcButton *key = Calculator()->Key(kind);
    ASSERT_NE(key, nullptr);
    Mouse(key, QEvent::MouseButtonPress, {5, 5});
    Mouse(key, QEvent::MouseButtonRelease, {5, 5});
  }
  EXPECT_EQ(Edit->Popup()->PopupText(), "3");
  // The button while open closes accepting and does not open again.
  Mouse(Edit->Button(), QEvent::MouseButtonPress, {5, 5});
  Mouse(Edit->Button(), QEvent::MouseButtonRelease, {5, 5});
  EXPECT_FALSE(Edit->IsPopupOpen());
  EXPECT_EQ(Edit->Text(), "3");
}

TEST_F(CalcEditFixture, APressElsewhereClosesWithoutTakingTheValue) {
  FocusEdit();
  Type(Edit, "5");
  AltDown();
  Type(Edit, "+1");
  // A press anywhere outside the pop-up closes it, and the calculator's pending 5+1 is not taken
  // into the edit.
  Mouse(&Window, QEvent::MouseButtonPress, {300, 250});
  EXPECT_FALSE(Edit->IsPopupOpen());
  EXPECT_EQ(Edit->Text(), "5");
}

TEST_F(CalcEditFixture, ReadOnlyAndDirectInput) {
  // When read-only, neither Alt+Down nor TriggerButton opens the calculator, and a paste changes
  // nothing.
  Edit->SetReadOnly(true);
  FocusEdit();
  AltDown();
  EXPECT_FALSE(Edit->IsPopupOpen());
  Edit->TriggerButton();
  EXPECT_FALSE(Edit->IsPopupOpen());
  QGuiApplication::clipboard()->setText("3");
  Key(Edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
  EXPECT_EQ(Edit->Text(), "");

  Edit->SetReadOnly(false);
  // With direct input off, typing and pasting leave the text empty, yet the calculator still opens
  // and its result is written in.
  Edit->SetDirectInput(false);
  Type(Edit, "4");
  Key(Edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
  EXPECT_EQ(Edit->Text(), "");
  AltDown();
  ASSERT_TRUE(Edit->IsPopupOpen());
  Type(Edit, "4=");
  EXPECT_EQ(Edit->Text(), "4");
}

TEST_F(CalcEditFixture, IdleTextIsRightAlignedBesideTheButton) {
  Edit->SetValue(1234.5);
  Leave();
  const QString shown = Edit->FormattedText();
  EXPECT_EQ(shown, "1,234.5");
  const int frame = Edit->FrameWidth();
  const int w = Edit->fontMetrics().horizontalAdvance(shown) + 1;
  // The idle text ends 2 pixels left of the 20-pixel button, less any left text margin. For
  // example, with a frame of 2, no margin and a text 49 pixels wide (w = 50), the left edge is 2 +
  // 159 - 20 - 50 - 0 - 2 = 89.
  EXPECT_EQ(Edit->InactiveTextLeft(shown),
            frame + (163 - 2 * frame) - 20 - w - Edit->TextMargins().x() - 2);
  Edit->SetAlignment(Qt::AlignLeft);
  EXPECT_EQ(Edit->InactiveTextLeft(shown), frame + Edit->TextMargins().x());
  // Painted, the text's pixels end left of the button.
  QImage image(Edit->size(), QImage::Format_RGB32);
  Edit->SetAlignment(Qt::AlignRight);
  Edit->render(&image);
  // The background is sampled near the left edge, which right-aligned text leaves blank.
  const QRgb background = image.pixel(frame + 2, Edit->height() / 2);
  bool ink = false;
  // The 12 columns just left of the button must contain ink, so the right-aligned text really
  // reaches the button.
  for (int x = 163 - 20 - frame - 12; x < 163 - 20 - frame; ++x)
    for (int y = frame; y < Edit->height() - frame; ++y)
      ink = ink || image.pixel(x, y) != background;
  EXPECT_TRUE(ink);
}

namespace {

class CalcEditGerman : public CalcEditFixture {
protected:
  // Rerun under de_DE, where "," is the decimal separator and "." groups thousands.
  CalcEditGerman() : CalcEditFixture("de_DE") {}
};
class CalcEditFrench : public CalcEditFixture {
protected:
  // Rerun under fr_FR, where "," is the decimal separator.
  CalcEditFrench() : CalcEditFixture("fr_FR") {}
};

} // namespace

TEST_F(CalcEditFrench, ATypedPointBecomesTheDecimalComma) {
  Edit->SetDecimalPlaces(4);
  FocusEdit();
  Type(Edit, "1.5");
  EXPECT_EQ(Edit->Text(), "1,5");
  Leave();
  EXPECT_DOUBLE_EQ(static_cast<double>(Edit->Value()), 1.5);
  Edit->SetValue(1234.5);
  // The group separator is read from QLocale() rather than written as a literal, so the check
  // holds whichever space character the locale uses.
  EXPECT_EQ(Edit->FormattedText(), QStringLiteral("1") + QLocale().groupSeparator() + "234,5");
}

// A typed "." is a decimal point in German too (never a thousands separator that
// is dropped when the text is read): "1.5" is one and a half.
TEST_F(CalcEditGerman, ATypedPointIsTheDecimalComma) {
  Edit->SetDecimalPlaces(4);
  FocusEdit();
  Type(Edit, "1.5");
  EXPECT_EQ(Edit->Text(), "1,5");
  Leave();
  EXPECT_DOUBLE_EQ(static_cast<double>(Edit->Value()), 1.5);
  EXPECT_EQ(Edit->FormattedText(), "1,5");
  FocusEdit();
  AltDown();
  // The calculator displays and accepts the locale's decimal comma. 1.5 / 2.5 gives 0.6, shown as
  // "0,6".
  Type(Edit, "/2,");
  EXPECT_EQ(Edit->Popup()->PopupText(), "2,");
  Type(Edit, "5=");
  EXPECT_EQ(Edit->Text(), "0,6");
}

// The dialog layout, which no window builds: memory keys, OK and cancel.
TEST(CalculatorPanel, DialogLayoutMemoryAndOk) {
  // There is no fixture here, so the beep is set to a no-op and reset at the end.
  SetComponentBeep([] {});
  TCalculatorPanel panel(nullptr, TCalcPanelLayout::clDialog);
  EXPECT_EQ(panel.size(), QSize(240, 129));
  ASSERT_EQ(panel.Keys().size(), 28);
  for (TCalcButton *key : panel.Keys()) {
    key->PressWait = nullptr;
    EXPECT_EQ(key->size(), QSize(36, 22));
  }
  int oks = 0, cancels = 0;
  panel.OnOk = [&] { ++oks; };
  panel.OnCancel = [&] { ++cancels; };
  auto press = [&](int kind) { panel.CalcButtonClicked(panel.Key(kind)); };
  // Each key is first cleared of PressWait, as in the fixture. Keys are pressed either by kind
  // number through CalcButtonClicked or as characters through HandleCalcKeyPress.
  panel.HandleCalcKeyPress('7');
  press(24); // MS
  EXPECT_EQ(panel.MemoryLabel()->text(), "M");
  press(23); // MP: 14 in memory
  panel.HandleCalcKeyPress('C');
  press(25); // MR
  // "C" clears the display but not the memory, so MR brings back the 14 stored by MP.
  EXPECT_EQ(panel.DisplayText(), "14");
  press(26); // MC
  EXPECT_EQ(panel.MemoryLabel()->text(), "");
  press(27);
  EXPECT_EQ(oks, 1);
  panel.HandleCalcKeyPress('/');
  panel.HandleCalcKeyPress('0');
  panel.HandleCalcKeyPress('=');
  press(27); // OK in the error state only beeps
  EXPECT_EQ(oks, 1);
  press(28);
  EXPECT_EQ(cancels, 1);
  // Keys without a place in the pop-up still work from the keyboard there.
  TLocCalculator popup(nullptr);
  // The pop-up layout has no button of kind 17, yet typing "q" after 16 gives 4 from the keyboard.
  EXPECT_EQ(popup.Key(17), nullptr);
  popup.HandleCalcKeyPress('1');
  popup.HandleCalcKeyPress('6');
  popup.HandleCalcKeyPress('q');
  EXPECT_EQ(popup.DisplayText(), "4");
  SetComponentBeep(nullptr);
}
