#pragma once

// A main window through its whole creation in a fresh program folder (the
// creation tests' fixture), with a fake tray and a fixed screen, shown offscreen.

#include "FakeTray.h"

#include "creation/CreationFixture.h"
#include "platform/Screen.h"
#include "ui/PageTabBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

class CreatedWindow : public CreationTest {
protected:
  void SetUp() override {
    CreationTest::SetUp();
    if (HasFatalFailure())
      return;
    SetScreenMetrics(&Screen);
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    Form->show();
    Settle();
  }

  void TearDown() override {
    CreationTest::TearDown();
    SetScreenMetrics(nullptr);
  }

  QTabBar *Tabs() const { return Form->PageControl1->tabBar(); }
  // Where a tab stands as drawn: on its row when the tabs take several.
  QRect TabPlace(int index) const {
    if (const auto *rows = dynamic_cast<const TPageTabBar *>(Tabs()))
      return rows->TabPlace(index);
    return Tabs()->tabRect(index);
  }

  // The user's hand on the tabs.
  void KeyOnTabs(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(Tabs(), &press);
    Settle();
  }
  void ClickTab(int index) {
    const QPoint at = TabPlace(index).center();
    ASSERT_TRUE(Tabs()->rect().contains(at)) << "tab " << index << " is scrolled away";
    Press(Tabs(), at, Qt::LeftButton);
    Release(Tabs(), at, Qt::LeftButton);
    Settle();
  }

  // A mouse event through the window, as the window system delivers it: the
  // toolkit finds the control under the point. at is in the control's pixels.
  void Mouse(QEvent::Type type, QWidget *control, QPoint at, Qt::MouseButton button,
             Qt::MouseButtons held) {
    const QPoint inWindow = control->mapTo(Form.get(), at);
    const QPoint global = control->mapToGlobal(at);
    QMouseEvent event(type, inWindow, inWindow, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(Form->windowHandle(), &event);
  }
  // A mouse event straight to a control, wherever it stands.
  void Direct(QEvent::Type type, QWidget *control, QPoint at, Qt::MouseButton button,
              Qt::MouseButtons held) {
    QMouseEvent event(type, at, at, control->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
  }
  void Press(QWidget *control, QPoint at, Qt::MouseButton button) {
    Mouse(QEvent::MouseButtonPress, control, at, button, button);
  }
  void Release(QWidget *control, QPoint at, Qt::MouseButton button) {
    Mouse(QEvent::MouseButtonRelease, control, at, button, Qt::NoButton);
  }

  TFakeTray Tray;
  TScreenMetrics Screen{{0, 0, 1024, 768}, {0, 0, 1024, 738}};
};
