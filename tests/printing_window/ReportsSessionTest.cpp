// Random sessions of the Reports page on the real main window: the report
// selectors, the year field typed and its up-down stepped or right-clicked, the
// start month, the margins typed in the locale, the font size, the resolution,
// "Save Margins", "Preview", and the shown date moved on the Calendar page
// between visits.
//
// The test keeps its own model of the date shown, the report chosen, the start
// month, the margins each edit accepted and each settings slot holds, and the
// message a step must show; after every step it compares the page, the Calendar
// page's year and month, and what a preview drew with that model. At the end the
// window is made again and every slot shows what "Save Margins" stored last.
#include "ReportWindowFixture.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "support/SessionSeed.h"
#include "support/SessionSteps.h"
#include "ui/PageTabBar.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <random>

using namespace CalendarControls;

namespace {

constexpr int kSteps = 150;
const QDate kFirst(1753, 1, 1), kLast(2150, 12, 31);
const QDate kToday(2024, 3, 2); // the fixture's clock

// Where a report's start month comes from when it is chosen.
enum class TStarts { January, ShownMonth, Kept };

// The reports as the user knows them: the selector, the settings slot, where the
// start month comes from, and whether empty margins become 0.75 cm.
struct TReportCase {
  const char *Button;
  int Slot;
  TStarts Starts;
  bool Defaults;
  // The page's first text, its title: %Y the report year, %P the year before
  // it, %M the shown month's name; none where the title is no date.
  const char *Title = nullptr;
};
const TReportCase kReports[] = {
    {"SpeedButton28", 1, TStarts::January, false, "%Y"},       // 12 Month Calendar
    {"SpeedButton34", 2, TStarts::ShownMonth, false, "%M %Y"}, // 1 Month + Events
    {"SpeedButton52", 12, TStarts::ShownMonth, false, "%M %Y"},
    {"SpeedButton35", 3, TStarts::January, false, "Moon Phases %Y"}, // Yearly Moon Phases
    {"SpeedButton36", 4, TStarts::ShownMonth, false, "%M %Y"},
    {"SpeedButton21", 9, TStarts::ShownMonth, false, "%M %Y"},
    {"SpeedButton61", 5, TStarts::ShownMonth, false, "%M %Y"},
    {"SpeedButton43", 6, TStarts::ShownMonth, false, "%M %Y"},
    {"SpeedButton62", 7, TStarts::ShownMonth, false, "%M %Y"},
    {"SpeedButton4", 10, TStarts::January, false, "January %Y"}, // 24 Month Calendar
    {"SpeedButton63", 8, TStarts::January, false, "January %P"}, // 3 Year Vertical
    {"SpeedButton66", 11, TStarts::Kept, false},                 // Yearly Planner
    {"SpeedButton3", 14, TStarts::ShownMonth, false, "%M"},
    {"SpeedButton12", 15, TStarts::ShownMonth, true, "%Y"},
    {"SpeedButton10", 16, TStarts::ShownMonth, true, "%Y"},
    {"SpeedButton11", 17, TStarts::ShownMonth, true},
    {"SpeedButton64", 18, TStarts::January, true, "January %P"}, // 3 Year Horizontal
    {"SpeedButton20", 19, TStarts::ShownMonth, false, "%M %Y"},
    {"SpeedButton55", 20, TStarts::ShownMonth, false, "%M %Y"},
    {"SpeedButton19", 21, TStarts::ShownMonth, false, "%M %Y"},
    {"SpeedButton22", 22, TStarts::ShownMonth, false, "%M %Y"},
    {"SpeedButton24", 23, TStarts::ShownMonth, false, "%M %Y"},
};

// What one settings slot holds: the margins' texts and the font size's bit.
struct TSlot {
  QString X, Y;
  int FontBit = 0;
  bool operator==(const TSlot &) const = default;
};
using TSlots = std::array<TSlot, 24>;
// Margin texts as a user in Britain types them: numbers the pages take, and
// texts refused (out of range, "," that is no decimal point here, no number).
const char *const kGoodMargins[] = {"0.5", "1.5", "2", "-1", "0", "", "12", "2.25", "-30", "30"};
const char *const kBadMargins[] = {"45", "-31", "abc", "1,5", "1.2.3"};

class ReportsSession : public ReportWindowFixture, public ::testing::WithParamInterface<unsigned> {
protected:
  void SetUp() override {
    // Margins are read in the locale: "," is no decimal point in British English.
    SavedLocale = QLocale();
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    ReportWindowFixture::SetUp();
    Random.seed(GetParam());
    // The slots as the shipped settings hold them, read from the file itself.
    const TSettingsFile stored(Folder.Path() + "QZ2003.INI");
    for (int n = 1; n <= 23; ++n) {
      Slots[std::size_t(n)].X =
          stored.ReadString("Print Preview", QStringLiteral("X Offset %1:").arg(n), QString());
      Slots[std::size_t(n)].Y =
          stored.ReadString("Print Preview", QStringLiteral("Y Offset %1:").arg(n), QString());
      Slots[std::size_t(n)].FontBit =
          stored.ReadInteger("Print Preview", QStringLiteral("Font Bit %1:").arg(n), 0);
    }
    Dpi = stored.ReadInteger("Print Preview", QStringLiteral("DPI:"), 0) == 360 ? 360 : 300;
    ASSERT_NO_FATAL_FAILURE(Start());
    Form->PageControl1->setCurrentIndex(TForm1::ReportsPage);
    Settle();
    Form->resize(1000, 800);
    Date = kToday;
    YearText = QString::number(Date.year());
  }
  void TearDown() override {
    ReportWindowFixture::TearDown();
    QLocale::setDefault(SavedLocale);
  }
  void Previewed() override {
    PreviewPages = Form->Reports().Printer().PageCount();
    DateDuringPreview = DateTimePicker1(*Form)->date();
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
  template <class T> T *Control(const char *name) {
    return PageControl<T>(*Form, TForm1::ReportsPage, name);
  }
  bool WholeYear() const { return Report && Report->Starts == TStarts::January; }
  TSlot &Slot() { return Slots[std::size_t(Report->Slot)]; }
  // Every refresh of the shown date shows the month it started from as the start
  // month, except on a whole-year report, which keeps January: the steps that set
  // the month before the refresh bring the new month, a date typed into the
  // picker the month shown before it.
  void DateMoved(int monthBeforeRefresh) {
    // The year field and its up-down show the refreshed date's year.
    UpDownYear = Date.year();
    YearText = QString::number(Date.year());
    if (Report && !WholeYear())
      StartMonth = monthBeforeRefresh;
  }

  // --- The user's steps, each with its rule on the model ---

  void ChooseReport() {
    // The first choice is one that sets the start month, which the model then knows.
    const TReportCase *pick = &kReports[Pick(int(std::size(kReports)))];
    while (!Report && pick->Starts == TStarts::Kept)
      pick = &kReports[Pick(int(std::size(kReports)))];
    const TReportCase &chosen = *pick;
    Log += QStringLiteral(" choose %1").arg(chosen.Button);
    Control<QToolButton>(chosen.Button)->click();
    Report = &chosen;
    if (chosen.Defaults) {
      if (Slot().X.isEmpty())
        Slot().X = QStringLiteral("0.75");
      if (Slot().Y.isEmpty())
        Slot().Y = QStringLiteral("0.75");
    }
    Kept[0] = Accepted[0] = Slot().X;
    Kept[1] = Accepted[1] = Slot().Y;
    FontIndex = Slot().FontBit - 2 >= 0 && Slot().FontBit - 2 < 5 ? Slot().FontBit - 2 : -1;
    if (chosen.Starts == TStarts::January)
      StartMonth = 1;
    else if (chosen.Starts == TStarts::ShownMonth)
      StartMonth = Date.month();
  }

  void TypeYear() {
    static const char *const refused[] = {"1752", "2151", "1700", "3000", "", "0"};
    QString text;
    int year = 0;
    if (Pick(4) == 0) {
      text = QString::fromLatin1(refused[Pick(int(std::size(refused)))]);
    } else {
      year = Pick(3) ? 1753 + Pick(398) : (Pick(2) ? 1753 : 2150);
      text = QString::number(year);
    }
    Log += " year '" + text + "'";
    Control<QLineEdit>("ReportYearEdit")->setText(text);
    YearText = text;
    // A year of the calendar is taken as typed; anything else waits in the field.
    if (year != 0) {
      Date = Cut(year, Date.month(), Date.day());
      UpDownYear = year;
    }
  }

  void StepYear() {
    const int step = Pick(2) ? 1 : -1;
    Log += step > 0 ? " year up" : " year down";
    Control<QSpinBox>("UpDown12")->stepBy(step);
    const int year = std::clamp(UpDownYear + step, kFirst.year(), kLast.year());
    if (year != UpDownYear) {
      UpDownYear = year;
      Date = Cut(year, Date.month(), Date.day());
      YearText = QString::number(year);
      DateMoved(Date.month());
    }
  }

  void RightClickYear() {
    Log += " right year";
    QSpinBox *box = Control<QSpinBox>("UpDown12");
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(3, 3), box->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(box, &menu);
    Date = kToday;
    UpDownYear = kToday.year();
    YearText = QString::number(kToday.year());
    DateMoved(Date.month());
  }

  void PickStartMonth() {
    QComboBox *starts = Control<QComboBox>("ComboBox2");
    if (!starts->isEnabled())
      return ChooseReport();
    const int row = Pick(12);
    Log += QStringLiteral(" starts %1").arg(row + 1);
    starts->setCurrentIndex(row);
    emit starts->activated(row);
    StartMonth = row + 1;
    Date = Cut(Date.year(), row + 1, Date.day());
    DateMoved(row + 1);
  }

  void TypeMargin() {
    const int which = Pick(2);
    const bool good = Pick(3) != 0;
    const QString text = QString::fromLatin1(good ? kGoodMargins[Pick(int(std::size(kGoodMargins)))]
                                                  : kBadMargins[Pick(int(std::size(kBadMargins)))]);
    const char *caption = which ? "Top Margin" : "Left Margin";
    Log += QStringLiteral(" %1 '%2'").arg(caption, text);
    QLineEdit *edit = Control<QLineEdit>(which ? "YOffset" : "XOffset");
    edit->setText(text);
    emit edit->editingFinished();
    if (good) {
      Kept[which] = Accepted[which] = text;
      return;
    }
    // A refused text gives the edit back the margin last typed or shown on a
    // choice of report.
    const QString kept = Kept[which];
    Accepted[which] = kept;
    if (text == "45" || text == "-31")
      Expected = QStringLiteral("The %1 \"%2\" in centimetres must be between -30 and 30.\r"
                                "It stays %3.")
                     .arg(caption, text, kept);
    else
      Expected = QStringLiteral("The %1 \"%2\" is not a number of centimetres.\rType a number: "
                                "digits, a sign, one \".\" as the decimal point and an exponent "
                                "such as 1e3.\rIt stays %3.")
                     .arg(caption, text, kept);
  }

  void PickFontSize() {
    const int index = Pick(5);
    Log += QStringLiteral(" size %1").arg(index + 1);
    Control<QComboBox>("FontCombo")->setCurrentIndex(index);
    FontIndex = index;
  }

  void PickResolution() {
    const bool at360 = Pick(2);
    Log += at360 ? " 360 dpi" : " 300 dpi";
    Control<QRadioButton>(at360 ? "DPIBut2" : "DPIBut1")->click();
    Dpi = at360 ? 360 : 300;
  }

  void SaveMargins() {
    Log += " save";
    Control<QPushButton>("BitBtn1")->click();
    // The file keeps each margin as a plain number ("2.00" as 2); a one-figure
    // margin is stored and shown with its two decimals.
    Kept = Accepted;
    std::array<QString, 2> stored;
    for (std::size_t k = 0; k < 2; ++k) {
      bool number = false;
      const double value = Accepted[k].toDouble(&number);
      stored[k] = number ? QString::number(value, 'g', 6) : Accepted[k].trimmed();
      if (Accepted[k].size() == 1) {
        Accepted[k] += QStringLiteral(".00");
        stored[k] = Accepted[k];
      }
    }
    Slot().X = stored[0];
    Slot().Y = stored[1];
    Slot().FontBit = FontIndex + 2;
    Saved = Slots;
    SavedDpi = Dpi;
  }

  void Preview() {
    Log += " preview";
    const int before = Previews;
    PreviewPages = -1;
    Control<QToolButton>("SpeedButton37")->click();
    // The margins checked on the way are the ones a refused text goes back to.
    Kept = Accepted;
    if (YearText != QString::number(Date.year())) {
      // The field's text is no year of the calendar: refused, and the field shows
      // the report year again.
      const QString problem =
          YearText.trimmed().isEmpty()
              ? QStringLiteral("The report year is empty: type a year.")
              : QStringLiteral("The report year must be a whole number between 1753 and 2150.");
      Expected = problem + QStringLiteral("\rThe report year stays %1.").arg(UpDownYear);
      YearText = QString::number(UpDownYear);
      ASSERT_EQ(Previews, before) << "a page was drawn for a refused year";
      return;
    }
    ASSERT_EQ(Previews, before + 1) << "no preview";
    ASSERT_EQ(Iso(DateDuringPreview), Iso(Date));
    // Every report fits its months on one page, headed by the date it shows.
    ASSERT_EQ(PreviewPages, 1);
    if (!Report->Title)
      return;
    const QString title =
        QString::fromLatin1(Report->Title)
            .replace(QStringLiteral("%Y"), QString::number(Date.year()))
            .replace(QStringLiteral("%P"), QString::number(Date.year() - 1))
            .replace(QStringLiteral("%M"), QLocale().standaloneMonthName(Date.month()));
    const auto first = std::find_if(LastPage.begin(), LastPage.end(), [](const QString &line) {
      return line.startsWith(QStringLiteral("TextOut"));
    });
    ASSERT_NE(first, LastPage.end()) << "the page has no text";
    ASSERT_TRUE(first->contains("\"" + title + "\" font=")) << first->toStdString();
  }

  // A press on the page's tab, as the user changes pages.
  void GoToPage(int page) {
    auto *tabs = dynamic_cast<TPageTabBar *>(Form->PageControl1->tabBar());
    ASSERT_NE(tabs, nullptr);
    const QPoint at = tabs->TabPlace(page).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(tabs->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tabs, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(tabs->mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tabs, &release);
    Settle();
    ASSERT_EQ(Form->PageControl1->currentIndex(), page) << "the tab was not pressed";
  }

  // On the Calendar page a few steps of the date, then back to the Reports page.
  void VisitCalendar() {
    Log += " calendar:";
    ASSERT_NO_FATAL_FAILURE(GoToPage(TForm1::CalendarPage));
    // The Calendar page shows the date shown, whichever page moved it.
    ASSERT_EQ(UpDown7(*Form)->value(), Date.year()) << "the Calendar page's year";
    ASSERT_EQ(UpDown10(*Form)->value(), Date.month()) << "the Calendar page's month";
    for (int n = 1 + Pick(3); n > 0; --n) {
      const int monthBefore = Date.month();
      bool typedDate = false;
      switch (Pick(3)) {
      case 0: { // "+M", "-M", held in the calendar's first and last month
        const bool up = Pick(2);
        Log += up ? " +M" : " -M";
        (up ? SpeedButton13(*Form) : SpeedButton2(*Form))->click();
        const QDate to = QDate(Date.year(), Date.month(), 1).addMonths(up ? 1 : -1);
        if (to >= kFirst && to <= kLast)
          Date = Cut(to.year(), to.month(), Date.day());
        break;
      }
      case 1: { // the year up-down's arrows
        const int step = Pick(2) ? 1 : -1;
        Log += step > 0 ? " year+" : " year-";
        UpDown7(*Form)->stepBy(step);
        Date = Cut(std::clamp(Date.year() + step, kFirst.year(), kLast.year()), Date.month(),
                   Date.day());
        break;
      }
      default: { // a date typed into the main picker
        const QDate typed = kFirst.addDays(Pick(int(kFirst.daysTo(kLast)) + 1));
        Log += " type " + typed.toString(Qt::ISODate);
        QDateEdit *picker = DateTimePicker1(*Form);
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(picker, &focus);
        picker->findChild<QLineEdit *>()->setText(
            picker->locale().toString(typed, picker->displayFormat()));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(picker, &enter);
        Date = typed;
        typedDate = true;
      }
      }
      DateMoved(typedDate ? monthBefore : Date.month());
    }
    ASSERT_NO_FATAL_FAILURE(GoToPage(TForm1::ReportsPage));
    // The page shows the shown date's year whenever it is opened.
    UpDownYear = Date.year();
    YearText = QString::number(Date.year());
  }

  void Step() {
    if (!Report)
      return ChooseReport();
    switch (Pick(12)) {
    case 0:
    case 1:
      return ChooseReport();
    case 2:
      return TypeYear();
    case 3:
      return StepYear();
    case 4:
      return RightClickYear();
    case 5:
      return PickStartMonth();
    case 6:
      return TypeMargin();
    case 7:
      return Pick(2) ? PickFontSize() : PickResolution();
    case 8:
      return SaveMargins();
    case 9:
      return Preview();
    default:
      return VisitCalendar();
    }
  }

  // --- Checks ---

  void CheckScreen() {
    ASSERT_EQ(Control<QLineEdit>("ReportYearEdit")->text(), YearText);
    ASSERT_EQ(Control<QSpinBox>("UpDown12")->value(), UpDownYear);
    ASSERT_EQ(Iso(DateTimePicker1(*Form)->date()), Iso(Date));
    ASSERT_EQ(Control<QComboBox>("ComboBox2")->currentIndex(), StartMonth - 1) << "start month";
    ASSERT_EQ(Control<QComboBox>("ComboBox2")->isEnabled(), !WholeYear());
    ASSERT_TRUE(Control<QToolButton>(Report->Button)->isChecked());
    ASSERT_EQ(Control<QLineEdit>("XOffset")->text(), Accepted[0]);
    ASSERT_EQ(Control<QLineEdit>("YOffset")->text(), Accepted[1]);
    ASSERT_EQ(Control<QComboBox>("FontCombo")->currentIndex(), FontIndex);
  }

  std::mt19937 Random;
  // The model: the date shown, the year the up-down holds and the text the year
  // field shows, the report chosen and its start month, the margins each edit
  // shows and goes back to, the font size's row, the resolution, the slots as the program
  // keeps them and as "Save Margins" stored them last, and the message the step
  // must show (none when empty).
  QDate Date;
  int UpDownYear = kToday.year();
  QString YearText;
  const TReportCase *Report = nullptr;
  int StartMonth = 0;
  std::array<QString, 2> Accepted, Kept;
  int FontIndex = -1;
  int Dpi = 0;
  TSlots Slots, Saved;
  int SavedDpi = 0;
  QString Expected;
  QString Log;
  int PreviewPages = -1;
  QDate DateDuringPreview;
  QLocale SavedLocale;
};

} // namespace

TEST_P(ReportsSession, EveryPathShowsTheYearMonthAndMarginsOfItsRule) {
  SCOPED_TRACE(SessionSeedTrace(GetParam()));
  UpDownYear = Date.year();
  TSessionTrail trail;
  const auto where = [&](int step) { return trail.Where(step); };
  for (int step = 1; step <= kSteps; ++step) {
    Log.clear();
    Expected.clear();
    const qsizetype shown = Dialogs.Shown.size();
    Step();
    trail.Add(step, Log);
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    CheckScreen();
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    QStringList messages;
    for (qsizetype k = shown; k < Dialogs.Shown.size(); ++k)
      messages << Dialogs.Shown[k].Text;
    ASSERT_EQ(messages.join(" | ").toStdString(), Expected.toStdString()) << where(step);
  }

  // A later start shows every slot as "Save Margins" stored it last.
  if (SavedDpi == 0)
    return; // nothing was saved
  Form.reset();
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(Control<QRadioButton>(SavedDpi == 360 ? "DPIBut2" : "DPIBut1")->isChecked());
  for (const TReportCase &report : kReports) {
    SCOPED_TRACE(report.Button);
    Control<QToolButton>(report.Button)->click();
    TSlot expected = Saved[std::size_t(report.Slot)];
    if (report.Defaults) {
      if (expected.X.isEmpty())
        expected.X = QStringLiteral("0.75");
      if (expected.Y.isEmpty())
        expected.Y = QStringLiteral("0.75");
    }
    EXPECT_EQ(Control<QLineEdit>("XOffset")->text(), expected.X);
    EXPECT_EQ(Control<QLineEdit>("YOffset")->text(), expected.Y);
    const int row =
        expected.FontBit - 2 >= 0 && expected.FontBit - 2 < 5 ? expected.FontBit - 2 : -1;
    EXPECT_EQ(Control<QComboBox>("FontCombo")->currentIndex(), row);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReportsSession, ::testing::ValuesIn(SessionSeeds()),
                         [](const ::testing::TestParamInfo<unsigned> &info) {
                           return std::to_string(info.param);
                         });

namespace {
class ReportsSessionCase : public ReportWindowFixture {};
} // namespace

// Shrunk from the sessions: the year up-down steps from the year typed into its
// field, not from the year it showed before the typing.
TEST_F(ReportsSessionCase, TheYearUpDownStepsFromTheTypedYear) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Form->PageControl1->setCurrentIndex(TForm1::ReportsPage);
  auto *field = PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "ReportYearEdit");
  auto *upDown = PageControl<QSpinBox>(*Form, TForm1::ReportsPage, "UpDown12");
  field->setText(QStringLiteral("2019"));
  EXPECT_EQ(upDown->value(), 2019);
  upDown->stepBy(1);
  EXPECT_EQ(field->text(), QStringLiteral("2020"));
  EXPECT_EQ(DateTimePicker1(*Form)->date().year(), 2020);
  // A refused year leaves the up-down where it was.
  field->setText(QStringLiteral("1700"));
  EXPECT_EQ(upDown->value(), 2020);
  upDown->stepBy(-1);
  EXPECT_EQ(field->text(), QStringLiteral("2019"));
  EXPECT_EQ(DateTimePicker1(*Form)->date().year(), 2019);
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
}

// Shrunk from the sessions: the right button on the year's up-down shows today's
// year in the year field too, the year a preview then draws.
TEST_F(ReportsSessionCase, TodayFromTheYearUpDownShowsInTheYearField) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Form->PageControl1->setCurrentIndex(TForm1::ReportsPage);
  auto *field = PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "ReportYearEdit");
  auto *upDown = PageControl<QSpinBox>(*Form, TForm1::ReportsPage, "UpDown12");
  field->setText(QStringLiteral("1990"));
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(3, 3), upDown->mapToGlobal(QPoint(3, 3)));
  QCoreApplication::sendEvent(upDown, &menu);
  EXPECT_EQ(upDown->value(), 2024);
  EXPECT_EQ(field->text(), QStringLiteral("2024"));
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton28")->click();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  ASSERT_EQ(Previews, 1);
  EXPECT_TRUE(LastPage[0].contains(QStringLiteral("\"2024\" font="))) << LastPage[0].toStdString();
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
}
