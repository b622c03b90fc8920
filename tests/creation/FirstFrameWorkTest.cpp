// What the start computes only for pages not on show (the first tick's world
// clocks and coming apsides) waits for the window's first frame: the page on show
// is whole when the creation ends, whichever page it is, and once that work has
// run every page shows what a start that ran it at once shows.
#include "app/FirstFrameWork.h"
#include "app/PagesOnFirstVisit.h"
#include "creation/CreationFixture.h"
#include "creation/PageDescription.h"
#include "support/PageControls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>

#include <functional>

namespace {

using TPages = std::vector<std::vector<std::string>>;

class FirstFrameWork : public CreationTest {
protected:
  void TearDown() override {
    RunStartWorkAtOnce(false);
    CreationTest::TearDown();
  }

  // Every page made so far, as it shows; a page still to be made shows nothing.
  TPages DescribeEveryPage() const {
    TPages shown;
    for (int page = 0; page < TForm1::PageCount; ++page)
      shown.push_back(IsPageBuilt(*Form, page) ? Describe(Form->Page(page))
                                               : std::vector<std::string>{});
    return shown;
  }

  // The event loop's turns after the creation, as the program has them, until
  // the texts and the pictures left for them are done.
  void RunEventLoopUntilDone() {
    QElapsedTimer waited;
    waited.start();
    while ((!Form->FirstFrameWork.empty() || !Form->PendingPictures.empty()) &&
           waited.elapsed() < 10000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(Form->FirstFrameWork.empty());
  }
};

TEST_F(FirstFrameWork, ThePageOnShowIsWholeWhenTheCreationEnds) {
  // 9 (the Reports page) is never a start page: such a start shows the Calendar.
  for (int start = 0; start < TForm1::PageCount; ++start) {
    if (start == TForm1::ReportsPage)
      continue;
    SCOPED_TRACE("start page " + std::to_string(start));
    NotTheFirstStart();
    SetKey("QZ600.INI", "Settings", "Page Index: ", QString::number(start));
    ASSERT_EQ(CreateOnly(), -1);
    ASSERT_EQ(Form->PageControl1->currentIndex(), start);
    const std::vector<std::string> atEnd = Describe(Form->Page(start));
    Form->RunFirstFrameWork();
    const std::vector<std::string> after = Describe(Form->Page(start));
    EXPECT_TRUE(atEnd == after) << FirstDifference(atEnd, after, "when the creation ended",
                                                   "after the first frame");
    Form.reset();
  }
}

// With the Calendar page in front the clocks and apsides wait, and the event
// loop's first turns bring every page to what a start that computed them in the
// first tick shows.
TEST_F(FirstFrameWork, EveryPageShowsWhatItShowsWithTheWorkDoneAtOnce) {
  NotTheFirstStart();
  RunStartWorkAtOnce(true);
  ASSERT_EQ(CreateOnly(), -1);
  ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::CalendarPage);
  EXPECT_TRUE(Form->FirstFrameWork.empty());
  RunEventLoopUntilDone();
  const TPages atOnce = DescribeEveryPage();
  Form.reset();

  NotTheFirstStart();
  RunStartWorkAtOnce(false);
  ASSERT_EQ(CreateOnly(), -1);
  // Something was left for the first frame, and it is not on the page in front.
  EXPECT_FALSE(Form->FirstFrameWork.empty());
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel528")->text(), "");
  RunEventLoopUntilDone();
  const TPages afterFrame = DescribeEveryPage();
  ASSERT_EQ(atOnce.size(), afterFrame.size());
  for (std::size_t page = 0; page < atOnce.size(); ++page)
    EXPECT_TRUE(atOnce[page] == afterFrame[page])
        << "page " << page
        << FirstDifference(atOnce[page], afterFrame[page], "done at once", "after the frame");
  EXPECT_NE(PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel528")->text(), "");
}

// Whatever comes first after the creation runs what waits, before its own work:
// the next tick (which would otherwise read the apsides' moments as found) and
// a page change (the page shown may be one of those that wait).
TEST_F(FirstFrameWork, TheNextTickOrAPageChangeRunsWhatWaitsFirst) {
  const struct {
    const char *Name;
    std::function<void(TForm1 &)> Step;
  } steps[] = {
      {"next tick", [](TForm1 &f) { f.Timer1Timer(); }},
      {"Clocks page shown",
       [](TForm1 &f) {
         f.PageChangeByUser = true;
         f.PageControl1->setCurrentIndex(TForm1::ClockFacesPage);
       }},
      {"Astronomy page shown",
       [](TForm1 &f) {
         f.PageChangeByUser = true;
         f.PageControl1->setCurrentIndex(TForm1::AstronomyPage);
       }},
  };
  for (const auto &step : steps) {
    SCOPED_TRACE(step.Name);
    NotTheFirstStart();
    ASSERT_EQ(CreateOnly(), -1);
    ASSERT_FALSE(Form->FirstFrameWork.empty());
    step.Step(*Form);
    EXPECT_TRUE(Form->FirstFrameWork.empty());
    EXPECT_NE(PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel528")->text(), "");
    EXPECT_NE(Form->NextPerigeeTime, Form->NextApogeeTime);
    Form.reset();
  }
}

} // namespace
