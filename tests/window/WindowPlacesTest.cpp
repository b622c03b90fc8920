// The program's smaller windows open in front of the main window and near it,
// wholly on the screen.
#include "app/HelpPage.h"
#include "app/OptionsPage.h"
#include "support/WindowFixture.h"

#include "app/MessageDialogs.h"
#include "app/TForm5.h"
#include "organiser/EventEditorPage.h"
#include "organiser/NewEvent.h"
#include "platform/HelpViewer.h"
#include "platform/Screen.h"
#include "support/PageControls.h"
#include "tools/AUTORUN.h"
#include "tools/ConversionPage.h"
#include "tools/ConvertItUnit.h"
#include "tools/Fc_unit1.h"
#include "ui/HelpWindow.h"
#include "ui/NewTip.h"
#include "ui/uZoom.h"
#include "worldtime/AtomicForm.h"
#include "worldtime/CompareLocations.h"
#include "worldtime/DeskClock.h"
#include "worldtime/NewCityForm.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

class WindowPlaces : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1);
    Form->show();
    Settle();
  }

  // On the free area of the main window's screen, and centred near the main
  // window (within a quarter of the screen).
  void ExpectInFrontAndNear(const QWidget *window, const char *name) {
    ExpectOnTheScreen(window, name);
    ExpectNear(window, name);
    EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
              Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        << name << " must share the main window's top-most band";
  }

  void ExpectOnTheScreen(const QWidget *window, const char *name) {
    ASSERT_NE(window, nullptr) << name;
    EXPECT_TRUE(window->isVisible()) << name;
    const QRect free = Form->screen()->availableGeometry();
    const QRect place = window->frameGeometry();
    EXPECT_TRUE(free.contains(place)) << name << " at " << place.x() << "," << place.y() << " "
                                      << place.width() << "x" << place.height();
  }

  void ExpectNear(const QWidget *window, const char *name) {
    ASSERT_NE(window, nullptr) << name;
    const QRect free = Form->screen()->availableGeometry();
    const QPoint offset = window->frameGeometry().center() - Form->frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), free.width() / 4) << name;
    EXPECT_LE(std::abs(offset.y()), free.height() / 4) << name;
  }
};

} // namespace

TEST_F(WindowPlaces, TheManualOpensInFrontOfTheTopMostMainWindow) {
  SetHelpViewer(&ProgramHelpWindow()); // as the program's start does
  Form->move(40, 30);
  Form->Help().BitBtn32Click(); // "Manual" puts the main window in the top-most band
  Settle();
  ExpectInFrontAndNear(ProgramHelpWindow().Window(), "help window");
  SetHelpViewer(nullptr);
}

TEST_F(WindowPlaces, TheAtomicClockOpensNearTheMainWindow) {
  // A main window near a corner: the clock window stays on the screen.
  const QRect free = Form->screen()->availableGeometry();
  Form->move(free.right() - Form->frameGeometry().width() / 2, free.top());
  Form->AtomicClock1Click();
  Settle();
  ExpectInFrontAndNear(Form->AtomicForm, "atomic clock");
}

// A tray that reserves no room of the screen (a panel of its own at an edge, as
// many window managers keep it) still shows its icons there: the compact desk
// clock, in every corner and centre, keeps clear of it and stays on the screen.
TEST_F(WindowPlaces, TheCompactDeskClockCoversNoTray) {
  const QRect screen(0, 0, 1024, 768);
  const struct {
    const char *Name;
    QRect Tray;
  } trays[] = {
      {"top right", QRect(904, 0, 120, 24)},
      {"bottom right", QRect(924, 744, 100, 24)},
      {"top, whole width", QRect(0, 0, 1024, 30)},
      {"right edge, upright", QRect(1000, 200, 24, 140)},
  };
  struct TRealScreen {
    ~TRealScreen() { SetScreenMetrics(nullptr); }
  } restore;
  TScreenMetrics metrics{screen, screen, {}};
  SetScreenMetrics(&metrics);
  Form->Image3Click();
  ASSERT_NE(Form->Form6, nullptr);
  TForm6 &clock = *Form->Form6;
  for (const auto &tray : trays) {
    metrics.Tray = tray.Tray;
    for (int style : {0, 3, 5})
      for (int position = 0; position < 6; ++position) {
        clock.Image1Click();
        clock.findChild<QRadioButton *>(QStringLiteral("StyleButton%1").arg(style))->click();
        clock.findChild<QToolButton *>(QStringLiteral("PositionButton%1").arg(position))->click();
        clock.Image2Click();
        Settle();
        clock.Timer1Timer(); // the bottom centre is placed again on each tick
        const QRect strip = clock.frameGeometry();
        const std::string where = std::string(tray.Name) + ", style " + std::to_string(style) +
                                  ", position " + std::to_string(position) + ": " +
                                  std::to_string(strip.x()) + "," + std::to_string(strip.y()) +
                                  " " + std::to_string(strip.width()) + "x" +
                                  std::to_string(strip.height());
        EXPECT_FALSE(strip.intersects(tray.Tray)) << where;
        // The corners keep their one pixel over the left and right edges.
        EXPECT_TRUE(screen.adjusted(-1, 0, 1, 0).contains(strip)) << where;
        // A tray's panel is no task bar to sit on: the small strips keep the
        // height of a desktop without one.
        if (style != 5) {
          EXPECT_EQ(strip.height(), 28) << where;
        }
      }
  }
  clock.Button5Click();
}

// Every small window the pages' buttons and the menus open, by the handler a
// user's click runs: in front (in the top-most band when the main window is),
// wholly on the screen, and near the main window in the middle of the screen;
// with the main window near a corner, still wholly on the screen (the windows
// that open centred on the screen stay there).
TEST_F(WindowPlaces, EverySmallWindowOpensInFrontNearTheMainWindow) {
  // The frames the windows' borders ask for: a dialog's (caption and close, no
  // minimise or maximise), the zoom window's sizeable tool window with its
  // minimise button, the mortgage calculator's sizeable border.
  enum TFrame { DialogOnly, MinimiseOnly, Sizeable };
  const struct {
    const char *Name;
    QWidget *(*Open)(TForm1 &);
    TFrame Frame = DialogOnly;
  } windows[] = {
      {"File Operations",
       [](TForm1 &f) -> QWidget * {
         f.Options().Button19MouseDown(Qt::LeftButton);
         return f.Form5;
       }},
      {"New Event",
       [](TForm1 &f) -> QWidget * {
         f.EventEditor().NewEventButtonClick();
         return f.EventEditor().EventDialog();
       }},
      {"Tips",
       [](TForm1 &f) -> QWidget * {
         f.Button23Click();
         return f.NewTipForm;
       }},
      {"Zoom",
       [](TForm1 &f) -> QWidget * {
         f.SpeedButton15Click();
         return f.Form11;
       },
       MinimiseOnly},
      {"Conversion Calculator",
       [](TForm1 &f) -> QWidget * {
         f.Conversion().BitBtn4Click();
         return f.Conversion().ConversionWindow();
       }},
      {"Loan Calculator",
       [](TForm1 &f) -> QWidget * {
         f.Conversion().BitBtn2Click();
         return f.Conversion().FinancialCalculator();
       }},
      {"Mortgage Calculator",
       [](TForm1 &f) -> QWidget * {
         f.Conversion().BitBtn5Click();
         return f.Conversion().FinancialCalculator();
       },
       Sizeable},
      {"AutoRun Entries",
       [](TForm1 &f) -> QWidget * {
         PageControl<QPushButton>(f, TForm1::PreferencesPage, "BitBtn24")->click();
         return f.NewAutoRunForm;
       }},
      {"New City",
       [](TForm1 &f) -> QWidget * {
         f.OpenNewCityDialog();
         return f.NewCityForm;
       }},
      {"Atomic Clock",
       [](TForm1 &f) -> QWidget * {
         f.AtomicClock1Click();
         return f.AtomicForm;
       }},
  };
  const QRect free = Form->screen()->availableGeometry();
  const QSize main = Form->frameGeometry().size();
  const QPoint places[] = {free.center() - QPoint(main.width() / 2, main.height() / 2),
                           QPoint(free.right() - main.width() / 2, free.top())};
  for (const QPoint &place : places)
    for (const auto &w : windows) {
      Form->move(place);
      Settle();
      QWidget *window = w.Open(*Form);
      Settle();
      ExpectOnTheScreen(window, w.Name);
      if (!window)
        continue;
      if (place == places[0])
        ExpectNear(window, w.Name);
      EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ||
                  !Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
          << w.Name << " opened behind the top-most main window";
      const Qt::WindowFlags flags = window->windowFlags();
      const Qt::WindowType type = window->windowType();
      EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), w.Frame == Sizeable) << w.Name;
      EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), w.Frame != DialogOnly) << w.Name;
      EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << w.Name;
      if (w.Frame != Sizeable) {
        EXPECT_TRUE(type == Qt::Dialog || type == Qt::Tool) << w.Name << " is no dialog";
      }
      window->hide();
      Settle();
    }
}

// Every kind of message box and the input box are dialogs with a caption and a
// close button and no minimise or maximise; the main window, whose size the
// pages fix, has no maximise either.
TEST_F(WindowPlaces, MessageBoxesAreDialogsWithoutMinimiseOrMaximise) {
  const struct {
    TMsgKind Kind;
    TMsgButtons Buttons;
    const char *Name;
  } boxes[] = {
      {TMsgKind::Information, TMsgButtons::Ok, "information"},
      {TMsgKind::Warning, TMsgButtons::OkCancel, "warning"},
      {TMsgKind::Error, TMsgButtons::Ok, "error"},
      {TMsgKind::Confirmation, TMsgButtons::YesNo, "question"},
      {TMsgKind::Confirmation, TMsgButtons::YesNoCancel, "question with Cancel"},
      {TMsgKind::Plain, TMsgButtons::Ok, "plain"},
  };
  auto expectDialog = [](const QWidget *box, const std::string &name) {
    ASSERT_NE(box, nullptr) << name << " never showed";
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_EQ(box->windowType(), Qt::Dialog) << name;
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << name;
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << name;
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << name;
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << name;
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << name;
  };
  TMessageBoxDialogs real;
  for (const auto &b : boxes) {
    const QWidget *shown = nullptr;
    QTimer::singleShot(0, [&] {
      if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        shown = box;
        expectDialog(box, b.Name);
        box->reject();
      }
    });
    real.Show({b.Kind, QString(), QStringLiteral("A message"), b.Buttons});
    EXPECT_NE(shown, nullptr) << b.Name << " never showed";
  }
  bool asked = false;
  QTimer::singleShot(0, [&] {
    if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
      asked = true;
      expectDialog(box, "input box");
      box->reject();
    }
  });
  QString value = QStringLiteral("Tokyo");
  real.InputQuery(QStringLiteral("Veltrano"), QStringLiteral("Name:"), value);
  EXPECT_TRUE(asked);

  const Qt::WindowFlags main = Form->windowFlags();
  EXPECT_FALSE(main.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(main.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_EQ(Form->minimumSize(), Form->maximumSize()) << "the main window's size is fixed";
}
