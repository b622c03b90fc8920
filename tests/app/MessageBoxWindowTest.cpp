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
#include <QScreen>
#include <QSet>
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

namespace {
// Counts the paint events the main window itself receives, from its making on.
class TWindowPaints : public QObject {
public:
  explicit TWindowPaints(const std::unique_ptr<TForm1> &form) : Form(form) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TWindowPaints() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint && Form && watched == Form.get())
      ++Count;
    return false;
  }

public:
  int Count = 0;

private:
  const std::unique_ptr<TForm1> &Form;
};
} // namespace

// The first start's box opens over the window as it is drawn, never over a black
// one: by the time the box's own message loop starts, the window is exposed, has
// been painted, and the screen holds its picture.
TEST_F(MessageBoxWindow, TheWindowIsPaintedBeforeTheFirstStartsBoxOpens) {
  const TWindowPaints paints(Form);
  bool exposed = false;
  int paintsBefore = -1;
  QImage onScreen;
  Dialogs.WhileOpen = [&] {
    QWindow *window = Form->windowHandle();
    exposed = window && window->isExposed();
    paintsBefore = paints.Count;
    if (window)
      onScreen = window->screen()->grabWindow(window->winId()).toImage();
  };
  ASSERT_EQ(Create(), -1);
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  ASSERT_TRUE(Dialogs.Shown[0].Text.startsWith("Veltrano 2008, v1.02 successfully installed!"));
  EXPECT_TRUE(exposed);
  EXPECT_GT(paintsBefore, 0);
  // What the screen shows of the window is its picture, not one flat colour.
  ASSERT_FALSE(onScreen.isNull());
  const QImage pixels = onScreen.convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> colours;
  for (int y = 0; y < pixels.height() && colours.size() < 3; y += 7)
    for (int x = 0; x < pixels.width() && colours.size() < 3; x += 7)
      colours.insert(pixels.pixel(x, y));
  EXPECT_GE(colours.size(), 3);
}
