#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "app/TApplication.h"
#include "calendar/DayViewControls.h"
#include "platform/ProcessEnd.h"
#include "support/OptionsPageControls.h"
#include "support/TempProgramFolder.h"
#include "tools/EditUpDown.h"
#include "ui/PictureButton.h"
#include "ui/components/fxLabel.h"
#include "worldtime/ReplaceForm.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace OptionsControls;

namespace {

TApplication *App() {
  return static_cast<TApplication *>(QCoreApplication::instance());
}

// The application's error routine records what reaches it instead of ending the
// test, so a test can see the program go on afterwards.
class GuardedSlotTest : public ::testing::Test {
protected:
  GuardedSlotTest() {
    SetProcessEnd(&End);
    App()->OnException = [this](const QString &message) { Reported.append(message); };
  }
  ~GuardedSlotTest() override {
    App()->OnException = nullptr;
    SetProcessEnd(nullptr);
  }

  TTestProcessEnd End;
  QStringList Reported;
};

class TReceiver : public QObject {
public:
  void Take(int value) { Values.push_back(value); }
  void Fail() { throw std::runtime_error("Unable to write to /p/QZ600.INI"); }
  std::vector<int> Values;
};

QMouseEvent LeftPress(QWidget &widget) {
  const QPointF inside(widget.width() / 2.0, widget.height() / 2.0);
  return QMouseEvent(QEvent::MouseButtonPress, inside, widget.mapToGlobal(inside), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
}

} // namespace

TEST_F(GuardedSlotTest, PageHandlerThrowingFromItsSignalReachesTheErrorRoutineAndTheProgramGoesOn) {
  TempProgramFolder folder({"Seasons_Nature_01"});
  ASSERT_TRUE(folder.IsValid());
  const QString sample = folder.FilePath("Seasons_Nature_01/Template.jpg");
  QFile good(sample);
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QByteArray picture = good.readAll();
  good.close();
  {
    QFile damaged(sample);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a picture");
  }

  TForm1 form;
  form.ProgramFolder = folder.Path();
  form.ShownMonth = 3;
  // The handler throws on the damaged sample of the only pack left to show.
  EXPECT_NO_THROW(emit ComboBox6(form)->activated(0));
  ASSERT_EQ(Reported.size(), 1);
  EXPECT_TRUE(Reported[0].startsWith("Unable to read the picture")) << Reported[0].toStdString();

  // The same control works once the file is whole again.
  {
    QFile mended(sample);
    ASSERT_TRUE(mended.open(QIODevice::WriteOnly | QIODevice::Truncate));
    mended.write(picture);
  }
  EXPECT_NO_THROW(emit ComboBox6(form)->activated(0));
  EXPECT_EQ(Reported.size(), 1);
  EXPECT_EQ(form.NaturePack, 1);
  EXPECT_FALSE(form.NaturePackPicture.isNull());
}

TEST_F(GuardedSlotTest, MemberAndLambdaSlotsTakeTheSignalsLeadingArgumentsAndThrowNoFurther) {
  QSpinBox box;
  box.setRange(0, 100);
  TReceiver receiver;
  int seen = -1;
  ConnectGuarded(&box, &QSpinBox::valueChanged, &receiver, &TReceiver::Take);
  ConnectGuarded(&box, &QSpinBox::valueChanged, &receiver, &TReceiver::Fail);
  ConnectGuarded(&box, &QSpinBox::valueChanged, [&seen](int value) { seen = value; });
  EXPECT_NO_THROW(box.setValue(7));
  EXPECT_EQ(receiver.Values, std::vector<int>{7});
  EXPECT_EQ(seen, 7);
  ASSERT_EQ(Reported.size(), 1);
  EXPECT_EQ(Reported[0], "Unable to write to /p/QZ600.INI");
}

TEST_F(GuardedSlotTest, SlotsRunByTheEventLoopAndByAClickReportEachExceptionOnce) {
  QPushButton button;
  button.resize(40, 20);
  ConnectGuarded(&button, &QPushButton::clicked, &button, [] { throw 42; });
  const QPointF centre(20, 10);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, centre, button.mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &event);
  }
  bool ran = false;
  QTimer::singleShot(0, &button, GuardSlot([&ran] {
                       ran = true;
                       throw std::logic_error("Unable to read the picture");
                     }));
  QElapsedTimer waited;
  waited.start();
  while (!ran && waited.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(ran);
  EXPECT_EQ(Reported, (QStringList{"Unknown error", "Unable to read the picture"}));
}

TEST_F(GuardedSlotTest, TheEndOfTheProcessIsNotAnErrorToReport) {
  QPushButton button;
  ConnectGuarded(&button, &QPushButton::clicked, &button, [] { CurrentProcessEnd().End(3); });
  try {
    button.click();
    ADD_FAILURE() << "the process did not end";
  } catch (const EProcessEnded &e) {
    EXPECT_EQ(e.Code, 3);
  }
  EXPECT_TRUE(Reported.isEmpty());
}

// A press handler of a mouse filter (the day cells, the clickable labels) runs
// inside Qt's event delivery, as a slot does: what it throws stops in the filter.
TEST_F(GuardedSlotTest, APressHandlerThrowingFromItsFilterReachesTheErrorRoutine) {
  QLabel label;
  label.resize(40, 20);
  QObject *filter = new TMouseDownFilter(
      &label, [](QMouseEvent *) -> bool { throw std::runtime_error("Unable to read the diary"); });
  const QPointF centre(20, 10);
  QMouseEvent press(QEvent::MouseButtonPress, centre, label.mapToGlobal(centre), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  bool taken = false;
  EXPECT_NO_THROW(taken = filter->eventFilter(&label, &press));
  EXPECT_TRUE(taken) << "a press whose handler failed went on to the control";
  EXPECT_EQ(Reported, QStringList{"Unable to read the diary"});
}

// A picture that acts as a button (the help and web links) runs its click from an
// event filter: the failure stops in the filter, and the next click is handled.
TEST_F(GuardedSlotTest, APictureButtonsThrowingClickReachesTheErrorRoutineAndTheProgramGoesOn) {
  QLabel picture;
  picture.resize(40, 20);
  int clicks = 0;
  QObject *filter = new TPictureButton(&picture, [&clicks] {
    if (++clicks == 1)
      throw std::runtime_error("Unable to open the help file");
  });
  QMouseEvent press = LeftPress(picture);
  bool taken = false;
  EXPECT_NO_THROW(taken = filter->eventFilter(&picture, &press));
  EXPECT_TRUE(taken) << "a click whose handler failed went on to the picture";
  EXPECT_EQ(Reported, QStringList{"Unable to open the help file"});

  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  EXPECT_TRUE(QCoreApplication::sendEvent(&picture, &space));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Reported.size(), 1);
}

// A press on a slot of "Replace Favourite" refreshes the slots from the favourites
// file first: when that fails, the slot is not chosen, and the next press chooses
// it once the refresh works again.
TEST_F(GuardedSlotTest, AFailedRefreshOfAReplaceSlotsPressReachesTheErrorRoutineAndTheSlotStays) {
  int replaceSlot = 0;
  TReplaceForm form(
      nullptr, replaceSlot, 5, [] { return true; }, [] {});
  ASSERT_EQ(replaceSlot, 1);
  bool readable = false;
  form.RefreshSlots = [&readable] {
    if (!readable)
      throw std::runtime_error("Unable to read the favourites file");
  };
  QWidget *third = form.Labels[5]; // the second line of slot 3
  QMouseEvent press = LeftPress(*third);
  bool taken = false;
  EXPECT_NO_THROW(taken = static_cast<QObject &>(form).eventFilter(third, &press));
  EXPECT_TRUE(taken);
  EXPECT_EQ(Reported, QStringList{"Unable to read the favourites file"});
  EXPECT_EQ(replaceSlot, 1) << "a slot was chosen from favourites that could not be read";

  readable = true;
  QMouseEvent again = LeftPress(*third);
  QCoreApplication::sendEvent(third, &again);
  EXPECT_EQ(replaceSlot, 3);
  EXPECT_EQ(Reported.size(), 1);
}

// An override of Qt's handlers runs its callbacks inside the guard too: the
// events are handed to the controls' own event() here, past the application's
// top-level catch, so only the override's guard can stop what a handler throws.
TEST_F(GuardedSlotTest,
       AThrowingHandlerInAControlsOverrideReachesTheErrorRoutineAndTheProgramGoesOn) {
  TfxLabel label;
  label.resize(40, 20);
  int clicks = 0;
  label.OnClick = [&clicks] {
    if (++clicks == 1)
      throw std::runtime_error("Unable to read the diary");
  };
  const QPointF centre(20, 10);
  const auto click = [&] {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, centre, label.mapToGlobal(centre), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      static_cast<QObject &>(label).event(&event);
    }
  };
  EXPECT_NO_THROW(click());
  EXPECT_EQ(Reported, QStringList{"Unable to read the diary"});
  EXPECT_NO_THROW(click());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Reported.size(), 1);

  // A step of the up-down button whose handler fails leaves the button working.
  TEditUpDown upDown;
  upDown.setRange(0, 10);
  QObject::connect(&upDown, &QSpinBox::valueChanged, &upDown, [](int value) {
    if (value == 1)
      throw std::runtime_error("Unable to write to /p/QZ600.INI");
  });
  EXPECT_NO_THROW(upDown.stepBy(1));
  EXPECT_NO_THROW(upDown.stepBy(1));
  EXPECT_EQ(upDown.value(), 2);
  EXPECT_EQ(Reported, (QStringList{"Unable to read the diary", "Unable to write to /p/QZ600.INI"}));
}

// Qt asks an up-down whether a text may stand and what value it is as the user
// types: the program's reading of the text runs inside the guard there too, and
// a text it failed on is refused and changes nothing.
TEST_F(GuardedSlotTest, AnUpDownsThrowingReadingOfATypedTextReachesTheErrorRoutine) {
  struct TOpenSpinBox : TUserSpinBox {
    using TUserSpinBox::validate;
    using TUserSpinBox::valueFromText;
  } box;
  box.setRange(1, 12);
  box.setValue(3);
  box.AllowTyping(
      [](const QString &text) -> std::optional<int> {
        if (text == QLatin1String("Mar"))
          throw std::runtime_error("Unable to read the month names");
        return MonthFromText(text);
      },
      1, 12, [] {});
  QString typed = QStringLiteral("Mar");
  int position = 3;
  QValidator::State state = QValidator::Acceptable;
  EXPECT_NO_THROW(state = box.validate(typed, position));
  EXPECT_EQ(state, QValidator::Invalid);
  int value = 0;
  EXPECT_NO_THROW(value = box.valueFromText(typed));
  EXPECT_EQ(value, 3);
  EXPECT_EQ(Reported,
            (QStringList{"Unable to read the month names", "Unable to read the month names"}));
  // Texts it reads well go on as before.
  typed = QStringLiteral("May");
  EXPECT_EQ(box.validate(typed, position), QValidator::Acceptable);
  EXPECT_EQ(box.valueFromText(typed), 5);
  EXPECT_EQ(Reported.size(), 2);
}
