// The program's message boxes on the real main window: a box belongs to the window
// (the window manager raises, minimises and restores it with the window), a second
// start brings an open box back with the window, and the window's clock goes on
// while a box waits, the first start's box among them.
#include "app/MessageDialogs.h"
#include "support/CalendarPageControls.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

using namespace CalendarControls;

namespace {

class MessageBoxWindow : public WindowFixture {
protected:
  void TearDown() override {
    SetBoxOwnerWindow(nullptr);
    WindowFixture::TearDown();
  }
};

// The real boxes for the length of a test.
class TRealBoxes {
public:
  TRealBoxes() : Previous(&CurrentDialogs()) { SetDialogs(&Boxes); }
  ~TRealBoxes() { SetDialogs(Previous); }
  TRealBoxes(const TRealBoxes &) = delete;
  TRealBoxes &operator=(const TRealBoxes &) = delete;

private:
  TMessageBoxDialogs Boxes;
  TDialogs *Previous;
};

} // namespace

// A box opened while no window of the program has the focus (an alarm, a tick's
// message) still belongs to the main window; minimised on its own, as some window
// managers allow, a second start brings it back over the window.
TEST_F(MessageBoxWindow, ABoxBelongsToTheWindowAndASecondStartBringsItBack) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  Settle();
  SetBoxOwnerWindow(Form.get());
  QApplication::setActiveWindow(nullptr);
  const TRealBoxes real;

  bool seen = false;
  QWidget *parent = nullptr;
  QWindow *transientFor = nullptr;
  bool minimisedAfterSecondStart = true, shownAfterSecondStart = false;
  QTimer::singleShot(0, [&] {
    QPointer<QWidget> box = QApplication::activeModalWidget();
    if (!box)
      return;
    seen = true;
    parent = box->parentWidget();
    transientFor = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
    box->showMinimized();
    RaiseOpenBoxes();
    minimisedAfterSecondStart = box->isMinimized();
    shownAfterSecondStart = box->isVisible();
    if (auto *message = qobject_cast<QMessageBox *>(box.data()))
      message->button(QMessageBox::Ok)->click();
    else
      box->close();
  });
  EXPECT_EQ(MessageDlg(QStringLiteral("Your Veltrano alarm call is ready!"), TMsgKind::Information,
                       TMsgButtons::Ok),
            TMsgResult::Ok);
  ASSERT_TRUE(seen) << "no box was open";
  EXPECT_EQ(parent, Form.get());
  EXPECT_EQ(transientFor, Form->windowHandle());
  EXPECT_FALSE(minimisedAfterSecondStart);
  EXPECT_TRUE(shownAfterSecondStart);
}

// While the first start's box waits, the window's clock goes on.
TEST_F(MessageBoxWindow, TheClockGoesOnUnderTheFirstStartsBox) {
  QString clockWhileOpen;
  bool tickerRunning = false;
  Dialogs.WhileOpen = [&] {
    Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(10, 0, 5)));
    Settle(1300);
    tickerRunning = Form->Timer1->isActive();
    clockWhileOpen = Label489(*Form)->text();
  };
  ASSERT_EQ(Create(), -1);
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Veltrano 2008, v1.02 successfully installed!"))
      << Dialogs.Shown[0].Text.toStdString();
  EXPECT_TRUE(tickerRunning);
  EXPECT_TRUE(clockWhileOpen.endsWith("10:00:05")) << clockWhileOpen.toStdString();
}
