// The analog clock control: its properties as the owner sets them, the tick with
// its events, and what the face shows, on a fixed PC clock.
#include "platform/Clock.h"
#include "platform/SecondTimer.h"
#include "worldtime/AnalogClock.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class AnalogClockWidget : public ::testing::Test {
protected:
  AnalogClockWidget() : Clock(QDateTime(QDate(2024, 3, 5), QTime(10, 59, 58))) {
    SetClock(&Clock);
    Face = std::make_unique<TFenwelAnalogClock>();
    Face->resize(140, 135);
    Face->SetColorFace(QColor(200, 200, 200));
    Face->SetColorBack(QColor(10, 10, 10));
    Face->Paint();
  }
  ~AnalogClockWidget() override {
    Face.reset();
    SetClock(nullptr);
  }

  // The hands the face should show, drawn straight onto its dial.
  QImage Expected(const TClockReading &shown) const {
    QImage image = Face->Background();
    QPainter painter(&image);
    TAnalogClockLook look;
    look.ColorFace = Face->ColorFace();
    look.ColorBack = Face->ColorBack();
    look.ShowSeconds = Face->ShowSeconds();
    PaintClockHands(painter, look, Face->Geometry(), shown);
    return image;
  }

  TFixedClock Clock;
  std::unique_ptr<TFenwelAnalogClock> Face;
};

TEST_F(AnalogClockWidget, StartsWithItsDefaults) {
  TFenwelAnalogClock fresh;
  EXPECT_EQ(fresh.size(), QSize(150, 150));
  EXPECT_EQ(fresh.ColorHour(), QColor(0, 128, 128));
  EXPECT_EQ(fresh.ColorMinute(), QColor(0, 128, 128));
  EXPECT_EQ(fresh.ColorSecond(), QColor(0, 0, 0));
  EXPECT_EQ(fresh.SmallTick(), 2);
  EXPECT_EQ(fresh.LargeTick(), 4);
  EXPECT_DOUBLE_EQ(fresh.ScaleHour(), 0.73);
  EXPECT_DOUBLE_EQ(fresh.HourHandWidth(), 0.09);
  EXPECT_DOUBLE_EQ(fresh.SecondHandWidth(), 0.0);
  EXPECT_EQ(fresh.ShadowHour(), -1);
  EXPECT_TRUE(fresh.UseCurrentTime());
  EXPECT_TRUE(fresh.UpdateDisplay());
  EXPECT_FALSE(fresh.ShowDigitsOnClock());
  EXPECT_EQ(fresh.Mode(), acmHours12);
  EXPECT_EQ(fresh.Time(), DateTimeNow(Clock.Now()));
  ASSERT_NE(fresh.Timer(), nullptr);
  EXPECT_TRUE(fresh.Timer()->isActive());
  // The faces' hands move on each second's start of the clock.
  EXPECT_EQ(fresh.Timer()->interval(), TSecondTimer::WaitToNextSecond(Clock.Now()));
}

TEST_F(AnalogClockWidget, VersionAlwaysReadsTheSame) {
  Face->SetVersion(QStringLiteral("2.0"));
  EXPECT_EQ(Face->Version().toStdString(), "1.43");
}

TEST_F(AnalogClockWidget, OffsetsFoldByTheDial) {
  Face->SetDifHour(13);
  EXPECT_EQ(Face->DifHour(), 1);
  Face->SetDifMinute(-75);
  EXPECT_EQ(Face->DifMinute(), -15);
  Face->SetMode(acmHours24);
  Face->SetDifHour(13);
  EXPECT_EQ(Face->DifHour(), 13);
}

TEST_F(AnalogClockWidget, OffsetRedrawsTheHandsAtOnce) {
  // 10:59:58 moved by 7 hours 30 minutes shows 18:29:58.
  Face->SetDifHour(7);
  Face->SetDifMinute(30);
  EXPECT_EQ(Face->Composed(), Expected({18, 29, 58}));
  EXPECT_NE(Face->Composed(), Expected({10, 59, 58}));
}

TEST_F(AnalogClockWidget, AnUnchangedOffsetRedrawsOnlyAFaceThatDoesNotTickItself) {
  // A face that follows the clock keeps its hands until its own tick moves them.
  Clock.Advance(60 * 1000);
  Face->SetDifHour(0);
  Face->SetColorHour(Face->ColorHour());
  EXPECT_EQ(Face->Composed(), Expected({10, 59, 58}));
  Face->Tick();
  EXPECT_EQ(Face->Composed(), Expected({11, 0, 58}));
  // A face without its own updates is drawn at once, as before.
  Face->SetUpdateDisplay(false);
  Clock.Advance(60 * 1000);
  Face->SetDifHour(0);
  EXPECT_EQ(Face->Composed(), Expected({11, 1, 58}));
}

TEST_F(AnalogClockWidget, FixedTimeDoesNotFollowTheClock) {
  Face->SetUseCurrentTime(false);
  Face->SetTime(EncodeTime(3, 10, 0));
  Face->SetDifHour(-5);
  Clock.Advance(3 * 3600 * 1000);
  Face->Tick();
  // Five hours back from 03:10 shows ten past ten, whatever the PC clock says.
  EXPECT_EQ(Face->Composed(), Expected({22, 10, 0}));
  EXPECT_EQ(Face->Time(), EncodeTime(3, 10, 0));
}

TEST_F(AnalogClockWidget, EventsFollowOneTickBehind) {
  int seconds = 0, minutes = 0, hours = 0;
  Face->OnSecond = [&](TFenwelAnalogClock *sender) {
    EXPECT_EQ(sender, Face.get());
    ++seconds;
  };
  Face->OnMinute = [&](TFenwelAnalogClock *) { ++minutes; };
  Face->OnHour = [&](TFenwelAnalogClock *) { ++hours; };
  // The full repaint cleared the previous tick: no minute or hour on the first one.
  Clock.Set(QDateTime(QDate(2024, 3, 5), QTime(10, 59, 59)));
  Face->Tick(); // compares 00:00:00 with 10:59:58
  Clock.Set(QDateTime(QDate(2024, 3, 5), QTime(11, 0, 0)));
  Face->Tick(); // 10:59:58 with 10:59:59
  EXPECT_EQ(seconds, 2);
  EXPECT_EQ(minutes, 0);
  EXPECT_EQ(hours, 0);
  Clock.Set(QDateTime(QDate(2024, 3, 5), QTime(11, 0, 1)));
  Face->Tick(); // 10:59:59 with 11:00:00: the hour turned a tick ago
  EXPECT_EQ(seconds, 3);
  EXPECT_EQ(minutes, 1);
  EXPECT_EQ(hours, 1);
}

TEST_F(AnalogClockWidget, TickNeverRunsInsideItself) {
  int seconds = 0;
  Face->OnSecond = [&](TFenwelAnalogClock *sender) {
    ++seconds;
    sender->Tick();
  };
  Face->Tick();
  EXPECT_EQ(seconds, 1);
  // A failing handler leaves the clock able to tick again.
  Face->OnSecond = [&](TFenwelAnalogClock *) {
    ++seconds;
    throw std::runtime_error("handler failed");
  };
  EXPECT_THROW(Face->Tick(), std::runtime_error);
  Face->OnSecond = [&](TFenwelAnalogClock *) { ++seconds; };
  Face->Tick();
  EXPECT_EQ(seconds, 3);
}

TEST_F(AnalogClockWidget, NoTicksWhileNotUpdatingOrHidden) {
  int seconds = 0;
  Face->OnSecond = [&](TFenwelAnalogClock *) { ++seconds; };
  Face->SetUpdateDisplay(false);
  Face->Tick();
  Face->SetUpdateDisplay(true);
  Face->hide();
  Face->Tick();
  EXPECT_EQ(seconds, 0);
}

TEST_F(AnalogClockWidget, HandSettersTickAndDialSettersWait) {
  int seconds = 0;
  Face->OnSecond = [&](TFenwelAnalogClock *) { ++seconds; };
  Face->SetColorHour(QColor(255, 0, 0));
  Face->SetMinuteHandWidth(0.1);
  EXPECT_EQ(seconds, 2);
  // A dial colour waits for the next full repaint; the hands keep ticking over
  // the old dial until then.
  const QImage before = Face->Background();
  Face->SetColorFace(QColor(0, 0, 128));
  Face->SetDifMinute(1);
  EXPECT_EQ(seconds, 2);
  EXPECT_EQ(Face->Background(), before);
  Face->Paint();
  EXPECT_EQ(Face->Background().pixelColor(70, 67 + 30), QColor(0, 0, 128));
}

TEST_F(AnalogClockWidget, DigitsShortenTheHands) {
  const int withMarks = Face->Geometry().R;
  Face->SetShowDigitsOnClock(true);
  EXPECT_EQ(Face->Geometry().R,
            Face->Geometry().M0 - Face->Geometry().M - Face->Digits().HalfWidth);
  EXPECT_LT(Face->Geometry().R, withMarks);
}

TEST_F(AnalogClockWidget, SecondsHandGoesWithShowSeconds) {
  Face->SetShowSeconds(false);
  Face->Paint();
  EXPECT_EQ(Face->Composed(), Expected({10, 59, 58}));
  // Nothing was drawn where the seconds hand would point (58 s: just left of 12).
  const QPoint tip = ClockPoint(70, 67, MinuteAngle(58), 40);
  EXPECT_EQ(Face->Composed().pixelColor(tip), QColor(200, 200, 200));
}

TEST_F(AnalogClockWidget, MouseEventsReachTheOwner) {
  int downs = 0, clicks = 0;
  Face->OnMouseDown = [&](QMouseEvent *) { ++downs; };
  Face->OnClick = [&] { ++clicks; };
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), button, button,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), button,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Face.get(), &press);
    QCoreApplication::sendEvent(Face.get(), &release);
  }
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(clicks, 2);
}

} // namespace
