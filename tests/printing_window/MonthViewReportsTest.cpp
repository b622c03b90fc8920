// The month pages over the calendar page's grids in the real main window: "1 Month
// Calendar + View", "3 Month No View", "3 Month With View" and "View + 3 Months"
// from the Reports page's Preview and Print, with what they leave in the grids.
#include "ReportWindowFixture.h"
#include "calendar/CalendarPage.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "support/PdfPrinters.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

using namespace CalendarControls;

namespace {

class MonthViewReportsTest : public ReportWindowFixture {
protected:
  void Previewed() override { ModeDuringLayout = Form->CalendarPanelMode; }
  // Moves the calendar page to a date as the user does, through the main picker.
  void ShowDate(int year, int month, int day) {
    DateTimePicker1(*Form)->setDate(QDate(year, month, day));
    Form->DateTimePicker1Change();
  }
  std::vector<const TPageOp *> Texts() const { return Ops(TPageOpKind::TextOut); }
  int Count(TPageOpKind kind) const {
    return static_cast<int>(std::count_if(LastOps.begin(), LastOps.end(),
                                          [kind](const TPageOp &op) { return op.Kind == kind; }));
  }

  int ModeDuringLayout = -1;
};

} // namespace

TEST_F(MonthViewReportsTest, EachPagePreviewsWithTheCalendarPagesPictureAndGrids) {
  Start();
  ShowDate(2026, 3, 11);
  const QImage picture = StarSignImage(*Form)->pixmap().toImage();
  ASSERT_FALSE(picture.isNull());
  struct Case {
    const char *button;
    int texts, lines;
    const char *firstHeading;
  } const cases[] = {
      {"SpeedButton61", 1 + 7 + 42, 0, "Mo"},
      {"SpeedButton43", 1 + 7 + 42 + 84 + 14 + 2, 15, "Mo"},
      {"SpeedButton62", 1 + 7 + 42 + 84 + 14 + 2, 45, "Mo"},
      {"SpeedButton21", 1 + 7 + 42 + 2 + 14 + 84, 0, "Mo"},
  };
  for (const Case &c : cases) {
    Choose(c.button);
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
    ASSERT_EQ(Dialogs.Shown.size(), ShownBefore) << c.button;
    const auto texts = Texts();
    ASSERT_EQ(static_cast<int>(texts.size()), c.texts) << c.button;
    EXPECT_EQ(texts[0]->Text, QStringLiteral("March 2026"));
    EXPECT_EQ(Count(TPageOpKind::Line), c.lines) << c.button;
    const bool view = c.button != std::string("SpeedButton43");
    EXPECT_EQ(Count(TPageOpKind::StretchDraw), view ? 1 : 0) << c.button;
    for (const TPageOp &op : LastOps) {
      if (op.Kind == TPageOpKind::StretchDraw) {
        EXPECT_EQ(op.Picture.size(), picture.size()) << c.button;
      }
    }
  }
  EXPECT_EQ(Previews, 4);
}

TEST_F(MonthViewReportsTest, ThePrintedColoursStayInTheGridUntilTheNextRefresh) {
  Start();
  ShowDate(2026, 3, 11);
  const TDayGrid shown = Form->PrintDayGrid;
  // Cells the calendar page keeps in navy or white (a Tuesday and a Wednesday).
  Form->PrintDayGrid[8].TextColour = 0x800000;
  Form->PrintDayGrid[9].TextColour = 0xFFFFFF;
  Form->PrintDayGrid[12].TextColour = 0x800000; // a Saturday
  // "3 Month With View" prints them white over the picture, and the grid keeps them.
  Choose("SpeedButton62");
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_EQ(Texts()[8 + 8]->Font.Color, 0xFFFFFFu);
  EXPECT_EQ(Form->PrintDayGrid[8].TextColour, 0x800000u);
  EXPECT_EQ(Form->PrintDayGrid[9].TextColour, 0xFFFFFFu);
  EXPECT_EQ(Form->PrintDayGrid[12].TextColour, 0x0000FFu);
  // "1 Month Calendar + View" prints them black and leaves them black.
  Form->PrintDayGrid[12].TextColour = 0x800000;
  Choose("SpeedButton61");
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_EQ(Texts()[8 + 8]->Font.Color, 0x000000u);
  EXPECT_EQ(Form->PrintDayGrid[8].TextColour, 0x000000u);
  EXPECT_EQ(Form->PrintDayGrid[9].TextColour, 0x000000u);
  EXPECT_EQ(Form->PrintDayGrid[12].TextColour, 0x0000FFu);
  // The next refresh rebuilds the grid from the day view, which draws the chosen
  // day white on its marker.
  ShowDate(2026, 3, 11);
  for (int i = 0; i < 42; ++i)
    EXPECT_EQ(Form->PrintDayGrid[static_cast<std::size_t>(i)].TextColour,
              shown[static_cast<std::size_t>(i)].TextColour)
        << i;
  EXPECT_EQ(shown[16].TextColour, 0xFFFFFFu);
}

TEST_F(MonthViewReportsTest, ThreeMonthPagesForceTheNextTwoMonthsAndPutTheModeBack) {
  Start();
  struct Case {
    int mode;      // the calendar page's panel mode
    int printedAs; // the mode the layout sees
    const char *first, *second;
  } const cases[] = {
      {0, 2, "December 2026", "January 2027"}, {1, 1, "October 2026", "December 2026"},
      {2, 2, "December 2026", "January 2027"}, {3, 2, "December 2026", "January 2027"},
      {4, 2, "December 2026", "January 2027"},
  };
  for (const char *button : {"SpeedButton43", "SpeedButton62"}) {
    for (const Case &c : cases) {
      Form->CalendarPanelMode = c.mode;
      ShowDate(2026, 12, 20);
      ShowDate(2026, 11, 21);
      Choose(button);
      PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
      EXPECT_EQ(ModeDuringLayout, c.printedAs) << button << " mode " << c.mode;
      EXPECT_EQ(Form->CalendarPanelMode, c.mode) << button;
      const auto texts = Texts();
      ASSERT_GE(texts.size(), 2u);
      EXPECT_EQ(texts[texts.size() - 2]->Text, QString::fromLatin1(c.first))
          << button << " " << c.mode;
      EXPECT_EQ(texts.back()->Text, QString::fromLatin1(c.second)) << button << " " << c.mode;
      // The small grid under the first title is the month it names: its first
      // day "1" stands where the panel put it.
      const TDayGrid &mini = Form->MiniMonthGrid1;
      for (int i = 0; i < 42; ++i)
        EXPECT_EQ(texts[50 + static_cast<std::size_t>(i)]->Text,
                  mini[static_cast<std::size_t>(i)].DayText);
      int firstDay = 0;
      while (firstDay < 42 &&
             mini[static_cast<std::size_t>(firstDay)].DayText.trimmed() != QLatin1String("1"))
        ++firstDay;
      const QDate named =
          QLocale::c().toDate(QString::fromLatin1(c.first), QStringLiteral("MMMM yyyy"));
      ASSERT_TRUE(named.isValid());
      EXPECT_EQ(firstDay, named.dayOfWeek() - 1) << c.first; // Monday weeks
    }
  }
}

namespace {

// Where the day "1" of a month stands in a 42-cell grid and how many days of the
// month (not silver) the grid holds.
struct TGridMonth {
  int FirstCell = -1;
  int Days = 0;
};

TGridMonth GridMonthOf(const std::vector<const TPageOp *> &texts, std::size_t first) {
  TGridMonth g;
  for (std::size_t i = 0; i < 42; ++i) {
    const TPageOp &op = *texts[first + i];
    if (op.Font.Color == 0xC0C0C0)
      continue;
    ++g.Days;
    if (g.FirstCell < 0 && op.Text.trimmed() == QLatin1String("1"))
      g.FirstCell = static_cast<int>(i);
  }
  return g;
}

// The grid a title names ("November 2026"): the 1st's column in Monday weeks and
// the month's length.
TGridMonth NamedMonth(const QString &title) {
  const QDate date = QLocale::c().toDate(title, QStringLiteral("MMMM yyyy"));
  if (!date.isValid())
    return {};
  return {date.dayOfWeek() - 1, date.daysInMonth()};
}

} // namespace

TEST_F(MonthViewReportsTest, SmallMonthsAreTheMonthsTheirTitlesNameAfterEveryDateControl) {
  Start();
  // Each step moves the calendar from December 2026 as the user does.
  struct Step {
    const char *control;
    std::function<void(TForm1 &)> move;
    const char *shown;
  };
  const Step steps[] = {
      {"picker",
       [](TForm1 &f) {
         DateTimePicker1(f)->setDate(QDate(2026, 11, 15));
         f.DateTimePicker1Change();
       },
       "November 2026"},
      {"previous-month arrow", [](TForm1 &f) { SpeedButton2(f)->click(); }, "November 2026"},
      {"next-month arrow", [](TForm1 &f) { SpeedButton13(f)->click(); }, "January 2027"},
      {"month up-down",
       [](TForm1 &f) {
         UpDown10(f)->setValue(11);
         f.Calendar().UpDown10Click();
       },
       "November 2026"},
      {"year up-down",
       [](TForm1 &f) {
         UpDown7(f)->setValue(2027);
         f.Calendar().UpDown7Click();
       },
       "December 2027"},
      {"typed report year",
       [](TForm1 &f) {
         PageControl<QLineEdit>(f, TForm1::ReportsPage, "ReportYearEdit")
             ->setText(QStringLiteral("2030"));
       },
       "December 2030"},
      {"report year up-down",
       [](TForm1 &f) { PageControl<QSpinBox>(f, TForm1::ReportsPage, "UpDown12")->setValue(2025); },
       "December 2025"},
      {"start month",
       [](TForm1 &f) {
         PageControl<QComboBox>(f, TForm1::ReportsPage, "ComboBox2")->setCurrentIndex(9);
         f.Reports().ComboBox2Change();
       },
       "October 2026"},
  };
  struct Page {
    const char *button;
    std::size_t mini1, mini2, title1, title2; // indexes among the page's texts
  } const pages[] = {
      {"SpeedButton43", 50, 92, 148, 149},
      {"SpeedButton62", 50, 92, 148, 149},
      {"SpeedButton21", 66, 108, 50, 51},
  };
  for (const int mode : {1, 2}) {
    for (const Page &page : pages) {
      for (const Step &step : steps) {
        Form->CalendarPanelMode = mode;
        ShowDate(2026, 12, 10);
        step.move(*Form);
        Choose(page.button);
        PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
        const std::string where = std::string(page.button) + " after the " + step.control +
                                  " in mode " + std::to_string(mode);
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 150u) << where;
        EXPECT_EQ(texts[0]->Text, QString::fromLatin1(step.shown)) << where;
        const TGridMonth shown = NamedMonth(texts[0]->Text);
        const TGridMonth large = GridMonthOf(texts, 8);
        EXPECT_EQ(large.FirstCell, shown.FirstCell) << where;
        EXPECT_EQ(large.Days, shown.Days) << where;
        for (const auto &[gridAt, titleAt] :
             {std::pair{page.mini1, page.title1}, std::pair{page.mini2, page.title2}}) {
          const TGridMonth named = NamedMonth(texts[titleAt]->Text);
          const TGridMonth printed = GridMonthOf(texts, gridAt);
          ASSERT_GT(named.Days, 0) << where << ": " << texts[titleAt]->Text.toStdString();
          EXPECT_EQ(printed.FirstCell, named.FirstCell)
              << where << ": " << texts[titleAt]->Text.toStdString();
          EXPECT_EQ(printed.Days, named.Days)
              << where << ": " << texts[titleAt]->Text.toStdString();
        }
        // The small months follow the shown one: the previous and the next, or the
        // next two.
        const QDate month = QLocale::c().toDate(texts[0]->Text, QStringLiteral("MMMM yyyy"));
        const QString first =
            QLocale::c().toString(month.addMonths(mode == 1 ? -1 : 1), QStringLiteral("MMMM yyyy"));
        EXPECT_EQ(texts[page.title1]->Text, first) << where;
      }
    }
  }
  // The calendar page's own small months follow a picked date as well.
  Form->CalendarPanelMode = 2;
  ShowDate(2026, 12, 10);
  ShowDate(2026, 11, 15);
  EXPECT_EQ(Form->MiniMonthGrid1[1].DayText.trimmed(),
            QStringLiteral("1")); // December 2026 starts on a Tuesday
}

TEST_F(MonthViewReportsTest, ThreeMonthNoViewKeepsItsTextSizeAtBothSettings) {
  Start();
  ShowDate(2026, 3, 11);
  Choose("SpeedButton43");
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")->click();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  const std::vector<TPageOp> at300 = LastOps;
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")->click();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  ASSERT_EQ(at300.size(), LastOps.size());
  EXPECT_EQ(at300[0].Font.Height(), 150); // 36 pt at 300 dpi
  EXPECT_EQ(LastOps[0].Font.Height(), 150);
  // Only the small months move: from Y - 2220 by 60 to Y - 2250 by 90.
  const auto texts = Texts();
  EXPECT_EQ(texts[50]->Y1 - texts[57]->Y1, 90);
  // "3 Month With View" follows the setting.
  Choose("SpeedButton62");
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_EQ(Texts()[0]->Font.Height(), 180);
}

TEST_F(MonthViewReportsTest, EachPagePrintsToPdfWithoutAPrinter) {
  Start();
  ShowDate(2026, 11, 18);
  QTemporaryDir dir;
  struct Case {
    const char *button;
    int dpi;
    const char *name;
  } const cases[] = {
      {"SpeedButton61", 300, "report-one-month-view-300"},
      {"SpeedButton61", 360, "report-one-month-view-360"},
      {"SpeedButton43", 300, "report-three-month-no-view-300"},
      {"SpeedButton43", 360, "report-three-month-no-view-360"},
      {"SpeedButton62", 300, "report-three-month-view-300"},
      {"SpeedButton62", 360, "report-three-month-view-360"},
      {"SpeedButton21", 300, "report-view-three-months-300"},
      {"SpeedButton21", 360, "report-view-three-months-360"},
  };
  for (const Case &c : cases) {
    Choose(c.button);
    (c.dpi == 300 ? PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")
                  : PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2"))
        ->click();
    const QString pdf = dir.path() + "/" + QString::fromLatin1(c.name) + ".pdf";
    Dialogs.AnswerSave(pdf);
    const qsizetype before = Dialogs.Shown.size();
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
    ASSERT_GE(Dialogs.Shown.size(), before + 1) << c.name; // the no-printer warning
    EXPECT_EQ(Dialogs.Shown[before].Text, QString::fromLatin1(kNoPrinterWarning));
    EXPECT_EQ(PdfPageCount(pdf), 1) << c.name;
    KeepPdfPages(pdf, QString::fromLatin1(c.name));
  }
  EXPECT_EQ(Previews, 0);
  EXPECT_EQ(Form->ShownMonth, 11);
}

TEST_F(MonthViewReportsTest, ThePreviewWindowShowsThePagesWithTheirPicture) {
  Start();
  ShowDate(2026, 11, 18);
  // Ink and, but for "3 Month No View", the picture's colours on the painted page.
  OpenPreviewWindows([this](const QImage &page) {
    int coloured = 0;
    for (int y = 0; y < page.height(); y += 3)
      for (int x = 0; x < page.width(); x += 3) {
        const QColor c = page.pixelColor(x, y);
        coloured += c.hsvSaturation() > 60 && c.red() != c.blue();
      }
    if (PreviewName != QLatin1String("SpeedButton43")) {
      EXPECT_GT(coloured, 500) << PreviewName.toStdString();
    }
  });
  for (const char *button : {"SpeedButton61", "SpeedButton43", "SpeedButton62", "SpeedButton21"}) {
    PreviewName = QString::fromLatin1(button);
    Choose(button);
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  }
  EXPECT_EQ(WindowsShown, 4);
}
