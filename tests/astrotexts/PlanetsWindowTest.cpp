// The Planets page on the real main window: the live page follows the clock, a
// manual instant shows its own planets, and the picture links to each planet.
#include "astronomy/PlanetsPage.h"
#include "platform/HomeClock.h"
#include "platform/UrlOpener.h"
#include "support/PageControls.h"
#include "support/RecordingUrls.h"
#include "support/WindowFixture.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include <functional>

namespace {
class PlanetsPageTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetUrlOpener(&Links);
  }
  void TearDown() override {
    SetUrlOpener(nullptr);
    WindowFixture::TearDown();
  }
  // The page's controls, by their names on the page.
  QLabel *Label12() const { return PageControl<QLabel>(*Form, TForm1::PlanetsPage, "Label12"); }
  QDateEdit *DateTimePicker6() const {
    return PageControl<QDateEdit>(*Form, TForm1::PlanetsPage, "DateTimePicker6");
  }
  QTimeEdit *DateTimePicker7() const {
    return PageControl<QTimeEdit>(*Form, TForm1::PlanetsPage, "DateTimePicker7");
  }
  QPushButton *Button2() const {
    return PageControl<QPushButton>(*Form, TForm1::PlanetsPage, "Button2");
  }
  TRecordingUrls Links;
};

TEST_F(PlanetsPageTest, LiveAndManualModes) {
  ASSERT_EQ(Create(), -1);
  // Live: the start-up's tick drew the page for the present, 2 March 2024 10:00 in London.
  EXPECT_TRUE(DateTimePicker6()->isHidden());
  EXPECT_TRUE(Label12()->text().startsWith("Saturday, 2 March 2024 at "))
      << Label12()->text().toStdString();
  const QString venusLive = Form->Planets().PlanetLine(1, 4);
  EXPECT_TRUE(venusLive.startsWith("Az: ")) << venusLive.toStdString();
  EXPECT_TRUE(Form->Planets().PlanetLine(3, 1).contains("Rise: ") &&
              Form->Planets().PlanetLine(3, 1).contains(", Set: "))
      << Form->Planets().PlanetLine(3, 1).toStdString();
  EXPECT_TRUE(Form->Planets().PlanetLine(0, 2).startsWith("AzRise: "));
  EXPECT_TRUE(Form->Planets().PlanetLine(4, 3).startsWith("Transit: "));
  // A minute later the tick moves the positions on.
  Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(10, 1, 0)));
  Form->Timer1Timer();
  EXPECT_NE(Form->Planets().PlanetLine(1, 4), venusLive);

  // Manual: the user picks midnight on 1 January 2030.
  Form->Planets().Label11Click();
  EXPECT_FALSE(DateTimePicker6()->isHidden());
  EXPECT_FALSE(Button2()->isHidden());
  DateTimePicker7()->setTime(QTime(0, 0));
  DateTimePicker6()->setDate(QDate(2030, 1, 1));
  EXPECT_TRUE(Label12()->text().startsWith("Tuesday, 1 January 2030 at "))
      << Label12()->text().toStdString();
  const QString manual = Form->Planets().PlanetLine(1, 4);
  EXPECT_NE(manual, venusLive);
  EXPECT_EQ(DateTimePicker7()->time(), QTime(0, 0)) << "the page gives its time back";
  // The tick leaves a manual instant alone.
  Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(10, 2, 0)));
  Form->Timer1Timer();
  EXPECT_EQ(Form->Planets().PlanetLine(1, 4), manual);
  Form->PageControl1->setCurrentIndex(TForm1::PlanetsPage);
  const QString shots = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
  if (!shots.isEmpty()) {
    Form->show();
    Settle();
    Form->grab().save(shots + "/planets.png");
  }
  // Back to live.
  Form->Planets().Label11Click();
  EXPECT_TRUE(DateTimePicker6()->isHidden());
  EXPECT_TRUE(Label12()->text().startsWith("Saturday, 2 March 2024 at "));
}

// The rise, set, azimuth and transit lines are kept from one minute to the next;
// after each change they must read as when worked out afresh.
TEST_F(PlanetsPageTest, KeptDayLinesFollowTheDateTheHomeAndTheClock) {
  ASSERT_EQ(Create(), -1);
  struct TStep {
    const char *what;
    std::function<void(TForm1 &)> change;
    QDateTime at;
  };
  const QDate day(2024, 3, 2);
  const TStep steps[] = {
      {"a minute on", [](TForm1 &) {}, QDateTime(day, QTime(10, 1))},
      {"the next day", [](TForm1 &) {}, QDateTime(day.addDays(1), QTime(0, 0))},
      {"home far north",
       [](TForm1 &f) { f.Home().Update([](THomeLocation &h) { h.HomeLatitude = 69.65; }); },
       QDateTime(day.addDays(1), QTime(0, 1))},
      {"home further west",
       [](TForm1 &f) { f.Home().Update([](THomeLocation &h) { h.HomeLongitude = 20.5; }); },
       QDateTime(day.addDays(1), QTime(0, 2))},
      {"another zone",
       [](TForm1 &f) { f.Home().Update([](THomeLocation &h) { h.HomeTimeZone = -1; }); },
       QDateTime(day.addDays(1), QTime(0, 3))},
      {"no summer time",
       [](TForm1 &f) { f.Home().Update([](THomeLocation &h) { h.DaylightType = 2; }); },
       QDateTime(day.addDays(1), QTime(0, 4))},
      {"twelve-hour clock",
       [](TForm1 &f) { f.Settings().SetUse24HourClock(!f.Settings().Use24HourClock()); },
       QDateTime(day.addDays(1), QTime(0, 5))},
  };
  for (const TStep &step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*Form);
    Clock.Set(step.at);
    Form->Timer1Timer();
    QStringList kept;
    for (int planet = 0; planet < 8; ++planet)
      for (int line = 0; line < 5; ++line)
        kept << Form->Planets().PlanetLine(planet, line);
    Form->Planets().ForgetDayLines();
    Form->Planets().DisplayPlanetsClick();
    QStringList afresh;
    for (int planet = 0; planet < 8; ++planet)
      for (int line = 0; line < 5; ++line)
        afresh << Form->Planets().PlanetLine(planet, line);
    EXPECT_EQ(kept.join('\n').toStdString(), afresh.join('\n').toStdString());
    // The picker reads the home's clock, which runs in the home's zone once the
    // home lies in another zone than the PC.
    EXPECT_EQ(DateTimePicker7()->time(), HomeTimeOf(step.at).time());
  }
}

TEST_F(PlanetsPageTest, ThePictureLinksToEachPlanet) {
  ASSERT_EQ(Create(), -1);
  Form->Planets().PlanetsImgMouseDown(40, 50);
  Form->Planets().PlanetsImgMouseDown(300, 330);
  Form->Planets().PlanetsImgMouseDown(200, 200); // between the planets
  Form->Planets().PlanetsImgMouseDown(93, 50);   // just right of Mercury's area
  EXPECT_EQ(Links.Opened, (QStringList{"https://en.wikipedia.org/wiki/Mercury_%28planet%29",
                                       "https://en.wikipedia.org/wiki/Pluto"}));
}
} // namespace
