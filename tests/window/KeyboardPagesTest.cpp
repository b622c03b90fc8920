// The pages change from the keyboard wherever the focus is in the main window,
// not only when the tab bar has it.
#include "app/AboutPage.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

class KeyboardPages : public WindowFixture {
protected:
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : Form.get(), key, modifiers);
    Settle();
  }
  // Puts the focus on a typing control of the page on show, as a user does who
  // is typing there.
  void FocusATextBoxOf(int page) {
    QWidget *box = nullptr;
    for (QWidget *w : Form->Page(page)->findChildren<QWidget *>())
      if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) && w->isVisible() &&
          w->isEnabled()) {
        box = w;
        break;
      }
    ASSERT_NE(box, nullptr) << "page " << page << " has no text box";
    box->setFocus();
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), box);
  }
};

} // namespace

TEST_F(KeyboardPages, CtrlTabAndCtrlPageKeysStepFromInsideAPage) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  QApplication::setActiveWindow(Form.get());
  Form->PageControl1->setCurrentIndex(TForm1::ConversionPage);
  Settle();
  FocusATextBoxOf(TForm1::ConversionPage);
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Page;
  } steps[] = {
      {Qt::Key_Tab, Qt::ControlModifier, TForm1::ReportsPage},
      {Qt::Key_PageDown, Qt::ControlModifier, TForm1::EventEditorPage},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, TForm1::ReportsPage},
      {Qt::Key_PageUp, Qt::ControlModifier, TForm1::ConversionPage},
  };
  for (const auto &step : steps) {
    Press(step.Key, step.Modifiers);
    EXPECT_EQ(Form->PageControl1->currentIndex(), step.Page) << "after key " << step.Key;
  }
}

TEST_F(KeyboardPages, AStepByKeyIsTheUsersChangeAndWrapsAround) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  QApplication::setActiveWindow(Form.get());
  Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
  Settle();
  int fades = 0;
  // The About page starts its fade only for a change the user made.
  Form->About().SetFadeStepShown([&](int step) { fades += step == 0; });
  Press(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::AboutPage);
  EXPECT_EQ(fades, 1);
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::CalendarPage);
}
