/*
 * Tests TAlignEdit: it can refuse keys that would stop its text reading as a real number, it
 * selects all on tab focus, it swaps background colours with focus and it keeps right alignment.
 * Keys go straight to the widget as press events in a shown window holding two edits, so focus can
 * move between them with a chosen reason. The locale cases change the process-wide default locale
 * and set it back before the remaining checks.
 */
#include "ui/components/AlignEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Sends only a key press, with no release; the edit's filtering is expected to act on the press
// alone.
void Key(QWidget *target, int key, const QString &text = {},
         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
}

void Type(QWidget *target, const QString &text) {
  // Each character goes in as the key code of its upper-case form, with the character itself as
  // text, so "e" and "E" share Qt::Key_E and differ only in the text.
  for (const QChar c : text)
    Key(target, c.toUpper().unicode(), QString(c));
}

// Two edits in one shown window. Focus starts on Other, so each later setFocus on Edit is a real
// change of focus with the reason given.
class AlignEditFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Window.resize(300, 120);
    Edit = new TAlignEdit(&Window);
    Edit->setGeometry(10, 10, 121, 23);
    Other = new TAlignEdit(&Window);
    Other->setGeometry(10, 50, 121, 23);
    Window.show();
    Window.activateWindow();
    Other->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  }
  QWidget Window;
  TAlignEdit *Edit = nullptr;
  TAlignEdit *Other = nullptr;
};

} // namespace

// Keys go in while the text stays a number or its start: the locale's decimal
// point and "." alike, an exponent; a refused key says why in the tip.
TEST_F(AlignEditFixture, RealValueKeysOnly) {
  // The default locale is global to the process, so it is saved here and set back after the loop.
  const QLocale saved;
  // Each case gives the default locale, the characters typed, the text expected to remain and
  // whether any key is refused. In C, "a x+E" keeps only "+": the letters and the space are
  // refused, and so is the E after a bare sign. In de_DE a second separator is refused, whether it
  // is a comma after a comma or a comma after a point.
  const struct {
    const char *Locale, *Typed, *Kept;
    bool Refused;
  } cases[] = {
      {"C", "1.5e-3", "1.5e-3", false}, {"C", "1,5", "15", true},
      {"de_DE", "1,5", "1,5", false},   {"de_DE", "1.5", "1.5", false},
      {"fr_FR", "6,5", "6,5", false},   {"de_DE", "6,5,1", "6,51", true},
      {"C", "a x+E", "+", true},        {"C", "-12e+3", "-12e+3", false},
      {"de_DE", "1.5,2", "1.52", true},
  };
  for (const auto &c : cases) {
    QLocale::setDefault(QLocale(QString::fromLatin1(c.Locale)));
    Edit->RealValueOnly = true;
    Edit->clear();
    // The tip is cleared before each case, so a refusal left over from the case before cannot pass
    // for one here.
    Edit->setToolTip(QString());
    Type(Edit, QString::fromLatin1(c.Typed));
    EXPECT_EQ(Edit->text().toStdString(), c.Kept) << c.Locale << " " << c.Typed;
    EXPECT_EQ(!Edit->toolTip().isEmpty(), c.Refused) << c.Locale << " " << c.Typed;
    if (c.Refused) {
      EXPECT_TRUE(Edit->toolTip().contains("is not taken here")) << c.Typed;
    }
  }
  QLocale::setDefault(saved);
  Edit->clear();
  Type(Edit, "15e");
  // Backspace is still taken and removes the "e", leaving "15".
  Key(Edit, Qt::Key_Backspace, "\b");
  EXPECT_EQ(Edit->text(), "15");
  // The clipboard shortcuts are characters too, and dropped.
  Edit->selectAll();
  // Ctrl+X over the whole selection arrives with a control character as its text; it is dropped
  // and the text stays as it was.
  Key(Edit, Qt::Key_X, "\x18", Qt::ControlModifier);
  EXPECT_EQ(Edit->text(), "15");
  // The context menu's paste is not filtered (the reader refuses its text).
  Edit->clear();
  // insert does not pass through the key filter, so text that is no number gets in.
  Edit->insert("abc");
  EXPECT_EQ(Edit->text(), "abc");
}

// RealValueOnly starts off, so letters and commas are kept as typed.
TEST_F(AlignEditFixture, WithoutTheFilterEverythingGoesIn) {
  Type(Edit, "a,1");
  EXPECT_EQ(Edit->text(), "a,1");
}

TEST_F(AlignEditFixture, TabSelectsAllAndAClickDoesNot) {
  Edit->setText("1234");
  Edit->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Edit->selectedText(), "1234");
  Other->setFocus(Qt::TabFocusReason);
  // Focus goes away by tab and comes back by mouse, and this time nothing is selected.
  Edit->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(Edit->selectedText(), "");
}

TEST_F(AlignEditFixture, ColoursFollowTheFocus) {
  Edit->SetColorNormal(QColor(255, 255, 255));
  Edit->SetColorFocused(QColor(255, 255, 225));
  // Written at once, whatever the focus.
  EXPECT_EQ(Edit->Background(), QColor(255, 255, 225));
  Edit->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Edit->Background(), QColor(255, 255, 225));
  Other->setFocus(Qt::TabFocusReason);
  // Losing focus brings back the normal colour, and the edit that took focus reports itself shown
  // as focused.
  EXPECT_EQ(Edit->Background(), QColor(255, 255, 255));
  EXPECT_TRUE(Other->ShownFocused());
}

TEST_F(AlignEditFixture, BlackOnBlackStaysBlack) {
  Edit->SetColorNormal(Qt::black);
  Edit->SetColorFocused(Qt::black);
  // With black as both colours the background stays black through focus gained, lost and gained
  // again.
  for (bool focus : {true, false, true}) {
    (focus ? Edit : Other)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Edit->Background(), QColor(Qt::black));
  }
}

TEST_F(AlignEditFixture, RightAlignedStaysRight) {
  Edit->SetAlignment(Qt::AlignRight);
  Edit->setText("12");
  EXPECT_TRUE(Edit->alignment() & Qt::AlignRight);
  Edit->setFocus(Qt::TabFocusReason);
  Other->setFocus(Qt::TabFocusReason);
  // The alignment given to SetAlignment survives focus in and out and reads back as exactly
  // AlignRight.
  EXPECT_TRUE(Edit->alignment() & Qt::AlignRight);
  EXPECT_EQ(Edit->Alignment(), Qt::AlignRight);
}
