// The day-view refresh on the real main window: the grid's cells, colours, week
// numbers and markers for the months that matter, the month picture, and the
// shown-date state the other pages read.
#include "DayViewFixture.h"
#include "app/PagesOnFirstVisit.h"

#include "calendar/MiniViewPage.h"
#include "calendar/MonthGrid.h"
#include "platform/SettingsFile.h"
#include "printing/ReportsPage.h"
#include "support/CalendarPageControls.h"
#include "support/MiniViewControls.h"
#include "support/OptionsPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "ui/JpegReader.h"
#include "ui/MonthPicture.h"
#include "ui/MonthPictureCache.h"
#include "ui/MonthPictureLabel.h"

#include <QBackingStore>
#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>

#include <vector>

using namespace CalendarControls;
using namespace EventsControls;

namespace {

struct TCellCheck {
  int Cell; // 1..42
  const char *Text;
  QColor Colour;
};

struct TGridCase {
  const char *Name;
  QDate Date;
  bool SundayFirst;
  std::vector<TCellCheck> Cells;
  std::vector<const char *> Weeks; // the six week-number labels
  int ShownCell;
  // The shown date's month row (from 1 at the row holding the 1st), its column
  // and the extra 20 pixels of a grid that begins with a whole previous-month row.
  struct {
    int Row, Column, Extra;
  } Marker;
};

const TGridCase kGridCases[] = {
    {.Name = "MondayStartMonthBeginningOnMonday",
     .Date = QDate(2024, 4, 10),
     .SundayFirst = false,
     .Cells = {{1, "1", kBlack},
               {6, "6", kRed},
               {7, "7", kRed},
               {10, "10", kWhite},
               {30, "30", kBlack},
               {31, "1", kSilver},
               {42, "12", kSilver}},
     .Weeks = {"14", "15", "16", "17", "18", "19"},
     .ShownCell = 10,
     .Marker = {2, 2, 0}},
    {.Name = "SundayStartMonthBeginningOnSunday",
     .Date = QDate(2024, 9, 1),
     .SundayFirst = true,
     .Cells = {{1, "25", kSilver},
               {7, "31", kSilver},
               {8, "1", kWhite},
               {14, "7", kRed},
               {15, "8", kRed},
               {37, "30", kBlack},
               {38, "1", kSilver}},
     .Weeks = {"", "", "", "", "", ""},
     .ShownCell = 8,
     // The first month row is the grid's second: 20 pixels lower.
     .Marker = {1, 0, 20}},
    {.Name = "LeapFebruaryBeginningOnMonday",
     .Date = QDate(2016, 2, 29),
     .SundayFirst = false,
     .Cells = {{1, "1", kBlack},
               {28, "28", kRed},
               {29, "29", kWhite},
               {30, "1", kSilver},
               {42, "13", kSilver}},
     .Weeks = {"5", "6", "7", "8", "9", "10"},
     .ShownCell = 29,
     .Marker = {5, 0, 0}},
    {.Name = "FirstMonthOfThePicker",
     .Date = QDate(1753, 1, 1),
     .SundayFirst = false,
     .Cells = {{1, "1", kWhite}, {2, "2", kBlack}, {31, "31", kBlack}, {32, "1", kSilver}},
     .Weeks = {"1", "2", "3", "4", "5", "6"},
     .ShownCell = 1,
     .Marker = {1, 0, 0}},
    {.Name = "FirstMonthOfThePickerSundayFirst",
     .Date = QDate(1753, 1, 1),
     .SundayFirst = true,
     .Cells = {{1, "31", kSilver}, {2, "1", kWhite}, {7, "6", kRed}, {8, "7", kRed}},
     .Weeks = {"", "", "", "", "", ""},
     .ShownCell = 2,
     .Marker = {1, 1, 0}},
    {.Name = "LastMonthOfThePicker",
     .Date = QDate(2150, 12, 31),
     .SundayFirst = false,
     .Cells = {{1, "30", kSilver},
               {2, "1", kBlack},
               {6, "5", kRed},
               {32, "31", kWhite},
               {33, "1", kSilver},
               {42, "10", kSilver}},
     .Weeks = {"49", "50", "51", "52", "53", "1"},
     .ShownCell = 32,
     .Marker = {5, 3, 0}},
};

class GridCases : public DayViewWindow, public ::testing::WithParamInterface<TGridCase> {};

} // namespace

TEST_P(GridCases, CellsColoursWeeksAndMarker) {
  const TGridCase &c = GetParam();
  Form->Settings().SetWeekStartsSunday(c.SundayFirst);
  Show(c.Date);
  EXPECT_EQ(Shown(), c.Date);
  for (const TCellCheck &check : c.Cells) {
    SCOPED_TRACE(check.Cell);
    EXPECT_EQ(Cell(check.Cell)->text().toStdString(), check.Text);
    EXPECT_EQ(ColourOf(Cell(check.Cell)), check.Colour);
    // A day of another month cannot be picked: it shows the plain arrow.
    EXPECT_EQ(Cell(check.Cell)->cursor().shape(),
              check.Colour == kSilver ? Qt::ArrowCursor : Qt::PointingHandCursor);
  }
  for (int r = 0; r < 6; ++r)
    EXPECT_EQ(WeekNumberLabels(*Form)[r]->text().toStdString(), c.Weeks[r]) << "row " << r;
  EXPECT_EQ(Form->ShownCell, c.ShownCell);
  EXPECT_TRUE(Shape9(*Form)->isVisibleTo(Form->CalendarTabSheet));
  const QPoint marker(c.Marker.Column * 32 + 297, c.Marker.Row * 19 + 97 + c.Marker.Extra);
  EXPECT_EQ(Shape9(*Form)->pos(), marker);
  // The Mini-View shows the same month.
  for (int i = 0; i < 42; ++i)
    ASSERT_EQ(MiniViewCell(*Form, i)->text(), DayCellLabels(*Form)[i]->text()) << i;
  EXPECT_EQ(PageControl<QFrame>(*Form, TForm1::QZOriginalPage, "Shape46")->pos(),
            QPoint(c.Marker.Column * 30 + 2, c.Marker.Row * 20 + c.Marker.Extra + 2));
  // The print layouts read the same cells.
  for (int i = 0; i < 42; ++i) {
    EXPECT_EQ(Form->PrintDayGrid[i].DayText, Form->DayGrid[i].DayText);
    EXPECT_EQ(Form->PrintDayGrid[i].TextColour, Form->DayGrid[i].TextColour);
  }
}

INSTANTIATE_TEST_SUITE_P(Months, GridCases, ::testing::ValuesIn(kGridCases),
                         [](const ::testing::TestParamInfo<TGridCase> &info) {
                           return std::string(info.param.Name);
                         });

TEST_F(DayViewWindow, CellsNameTheMonthAndYearTheirDayBelongsTo) {
  Show(QDate(2150, 12, 31));
  EXPECT_EQ(Form->DayGrid[0].MonthName.toStdString(), "November");
  EXPECT_EQ(Form->DayGrid[0].YearText.toStdString(), "2150");
  EXPECT_EQ(Form->DayGrid[31].MonthName.toStdString(), "December");
  EXPECT_EQ(Form->DayGrid[41].MonthName.toStdString(), "January");
  EXPECT_EQ(Form->DayGrid[41].YearText.toStdString(), "2151");
  Form->Settings().SetWeekStartsSunday(true);
  Show(QDate(1753, 1, 20));
  EXPECT_EQ(Form->DayGrid[0].MonthName.toStdString(), "December");
  EXPECT_EQ(Form->DayGrid[0].YearText.toStdString(), "1752");
}

TEST_F(DayViewWindow, TodaysMarkerStaysOnTodayWithinTheMonthAndHidesOutsideIt) {
  // Today is Saturday 2 March 2024: cell 6 of a Monday-first March.
  Show(QDate(2024, 3, 2));
  const QPoint todayCell(5 * 32 + 297, 1 * 19 + 97);
  EXPECT_EQ(ColourOf(Cell(6)), kNavy);
  EXPECT_EQ(Shape9(*Form)->pos(), todayCell);
  EXPECT_EQ(Shape10(*Form)->pos(), todayCell);
  EXPECT_TRUE(Shape10(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_TRUE(PageControl<QFrame>(*Form, TForm1::QZOriginalPage, "Shape44")
                  ->isVisibleTo(PageControl<QFrame>(*Form, TForm1::QZOriginalPage, "Panel8")));

  Show(QDate(2024, 3, 20));
  EXPECT_EQ(Shape9(*Form)->pos(), QPoint(2 * 32 + 297, 4 * 19 + 97));
  EXPECT_EQ(Shape10(*Form)->pos(), todayCell);
  EXPECT_TRUE(Shape10(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_EQ(ColourOf(Cell(6)), kRed); // today, not selected: its column's colour
  EXPECT_EQ(ColourOf(Cell(24)), kWhite);

  Show(QDate(2024, 4, 2));
  EXPECT_FALSE(Shape10(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_FALSE(PageControl<QFrame>(*Form, TForm1::QZOriginalPage, "Shape44")
                   ->isVisibleTo(PageControl<QFrame>(*Form, TForm1::QZOriginalPage, "Panel8")));
}

TEST_F(DayViewWindow, MarkersMoveDownWithALargeCalendarFont) {
  Form->LargeCalendarFont = 1;
  Show(QDate(2024, 4, 10));
  EXPECT_EQ(Shape9(*Form)->pos(), QPoint(361, 2 * 19 + 97 + 1));
  EXPECT_EQ(PageControl<QFrame>(*Form, TForm1::QZOriginalPage, "Shape46")->pos(),
            QPoint(2 * 30 + 2, 2 * 20 + 2 + 1));
}

TEST_F(DayViewWindow, ShownDateStateFollowsThePicker) {
  Show(QDate(2016, 2, 29));
  EXPECT_EQ(Form->ShownDate().Date(), QDate(2016, 2, 29));
  EXPECT_EQ(Form->ShownWeekday, 0);           // Monday
  EXPECT_EQ(Form->ShownMonthStartWeekday, 0); // 1 February 2016 was a Monday
  EXPECT_EQ(Form->LastShownDate, EncodeDate(2016, 2, 29));
  EXPECT_EQ(Form->MiniView().PickedDate(), QDate(2016, 2, 29));
  EXPECT_EQ(UpDown7(*Form)->value(), 2016);
  EXPECT_EQ(UpDown5(*Form)->value(), 2016);
  EXPECT_EQ(PageControl<QSpinBox>(*Form, TForm1::ReportsPage, "UpDown12")->value(), 2016);
  EXPECT_EQ(UpDown10(*Form)->value(), 2);
  EXPECT_EQ(Label195(*Form)->text().toStdString(), "2016");
  EXPECT_EQ(DateTimePicker1(*Form)->displayFormat().toStdString(), "dd MMMM yyyy");
  EXPECT_EQ(WeekdayHeadings(*Form)[0]->text().toStdString(), "Mo");
  EXPECT_EQ(WeekdayHeadings(*Form)[6]->text().toStdString(), "Su");
  EXPECT_EQ(MiniViewHeading(*Form, 6)->text().toStdString(), "Su");
  Form->Settings().SetWeekStartsSunday(true);
  Show(QDate(2016, 2, 29));
  EXPECT_EQ(WeekdayHeadings(*Form)[0]->text().toStdString(), "Su");
  EXPECT_EQ(WeekdayHeadings(*Form)[6]->text().toStdString(), "Sa");
}

TEST_F(DayViewWindow, ReportMonthListTakesTheMonthShownBeforeUnlessAWholeYearReportIsChosen) {
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton28")->setChecked(false);
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton34")->setChecked(true);
  Show(QDate(2024, 5, 5));
  Show(QDate(2024, 8, 5));
  // The list follows the month that stood when the refresh began.
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox2")->currentIndex(), 4);
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton34")->setChecked(false);
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton35")
      ->setChecked(true); // "Yearly Moon Phases"
  Show(QDate(2024, 11, 5));
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox2")->currentIndex(), 4);
}

TEST_F(DayViewWindow, DiaryButtonOnlyForTheDiaryYears) {
  Show(QDate(1999, 12, 31));
  EXPECT_FALSE(ToolButton55(*Form)->isEnabled());
  Show(QDate(2000, 1, 1));
  EXPECT_TRUE(ToolButton55(*Form)->isEnabled());
  // Every year from 2000 to the calendar's last has a diary.
  Show(QDate(2013, 1, 1));
  EXPECT_TRUE(ToolButton55(*Form)->isEnabled());
  Show(QDate(2150, 12, 31));
  EXPECT_TRUE(ToolButton55(*Form)->isEnabled());
  Show(QDate(1753, 1, 1));
  EXPECT_FALSE(ToolButton55(*Form)->isEnabled());
}

TEST_F(DayViewWindow, DaylightSavingWindowOfTheShownYear) {
  // Last Sunday of March to last Sunday of October.
  Form->Home().Update([](THomeLocation &h) { h.DaylightType = 0; });
  Form->Home().Update([](THomeLocation &h) { h.DstStartRule = {0, 6, 3}; });
  Form->Home().Update([](THomeLocation &h) { h.DstEndRule = {0, 6, 10}; });
  Show(QDate(2024, 6, 1));
  EXPECT_EQ(Form->ShownYearDaylight, (TDaylightWindow{91, 301})); // 31 March, 27 October 2024
  Show(QDate(2023, 6, 1));
  EXPECT_EQ(Form->ShownYearDaylight, (TDaylightWindow{85, 302}));    // 26 March, 29 October 2023
  Form->Home().Update([](THomeLocation &h) { h.DaylightType = 2; }); // "None"
  Show(QDate(2023, 6, 1));
  EXPECT_EQ(Form->ShownYearDaylight, TDaylightWindow{});
}

TEST_F(DayViewWindow, OneDateMarksTheAboutTitleForGood) {
  EnsurePageBuilt(*Form, TForm1::AboutPage);
  Show(QDate(1971, 1, 22));
  EXPECT_NE(PageControl<QLabel>(*Form, TForm1::AboutPage, "About273")->cursor().shape(),
            Qt::PointingHandCursor);
  Show(QDate(1971, 1, 23));
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::AboutPage, "About273")->cursor().shape(),
            Qt::PointingHandCursor);
  Show(QDate(2024, 1, 23));
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::AboutPage, "About273")->cursor().shape(),
            Qt::PointingHandCursor);
}

TEST_F(DayViewWindow, SampleMonthIsRedrawnOnlyWhenTheGridAsksForIt) {
  Form->GridRebuildPending = true;
  Show(QDate(2024, 4, 10));
  EXPECT_FALSE(Form->GridRebuildPending);
  EXPECT_EQ(OptionsControls::SampleCell(*Form, 0)->text().toStdString(), "1");
  EXPECT_EQ(ColourOf(OptionsControls::SampleCell(*Form, 9)), kWhite);
  Show(QDate(2016, 2, 29));
  EXPECT_EQ(OptionsControls::SampleCell(*Form, 0)->text().toStdString(), "1"); // still April
  EXPECT_EQ(OptionsControls::SampleCell(*Form, 29)->text().toStdString(), "30");
}

// --- The month picture ---

TEST_F(DayViewWindow, MonthPictureIsDecodedOncePerChangeOfMonth) {
  Show(QDate(2024, 1, 31));
  const int loads = Form->MonthPictureLoads;
  EXPECT_EQ(Form->PictureMonth, 1);
  Show(QDate(2024, 1, 5));
  Show(QDate(2025, 1, 20)); // another January: the same picture
  EXPECT_EQ(Form->MonthPictureLoads, loads);
  Show(QDate(2025, 2, 1));
  EXPECT_EQ(Form->MonthPictureLoads, loads + 1);
  EXPECT_EQ(Form->PictureMonth, 2);
  EXPECT_FALSE(Form->MonthPicture.isNull());
  EXPECT_EQ(Form->MonthPicture.size(), QSize(560, 380));
  ASSERT_FALSE(StarSignImage(*Form)->pixmap().isNull());
  EXPECT_EQ(StarSignImage(*Form)->pixmap().size(), QSize(560, 380));
}

TEST_F(DayViewWindow, SouthernHomeShowsTheSeasonSixMonthsOn) {
  Form->NaturePack = 1;
  Form->Home().Update([](THomeLocation &h) { h.HomeLatitude = -33.9; });
  Show(QDate(2024, 7, 1));
  QImage january;
  ASSERT_TRUE(january.load(Folder.FilePath("Seasons_Nature_01/January.JPG")));
  // The decoded picture is January's (colours within JPEG's own rounding).
  const QRgb shown = Form->MonthPicture.pixel(280, 190);
  const QRgb expected = january.pixel(280, 190);
  EXPECT_LE(std::abs(qRed(shown) - qRed(expected)), 3);
  EXPECT_LE(std::abs(qGreen(shown) - qGreen(expected)), 3);
  EXPECT_LE(std::abs(qBlue(shown) - qBlue(expected)), 3);
}

TEST_F(DayViewWindow, ChosenPictureThatIsGoneOrUndecodableGivesWayToTheMonthPicture) {
  const QString broken = Folder.FilePath("Backgrounds/Broken.jpg");
  QFile f(broken);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\xFF\xD8\xFF\xE0 not the rest of a picture");
  f.close();
  int month = 5;
  for (const QString &chosen : {Folder.FilePath("Pictures/Gone.jpg"), broken}) {
    Form->UserCalendarImage = true;
    Form->UserCalendarImageFile = chosen;
    Form->PictureMonth = 0;
    Show(QDate(2024, month, 1));
    EXPECT_FALSE(Form->UserCalendarImage);
    EXPECT_TRUE(Form->UserCalendarImageFile.isEmpty());
    EXPECT_EQ(Form->PictureMonth, month);
    EXPECT_FALSE(Form->MonthPicture.isNull());
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    ++month;
  }
}

TEST_F(DayViewWindow, ChosenPictureIsShownForEveryMonth) {
  Show(QDate(2024, 4, 1));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  ASSERT_TRUE(Form->MonthPictures);
  Form->MonthPictures->Wait();
  ASSERT_GE(Form->MonthPictures->Count(), 11); // the other months at least
  const QString chosen = Folder.FilePath("Seasons_Nature_02/October.JPG");
  Form->UserCalendarImage = true;
  Form->UserCalendarImageFile = chosen;
  Form->PictureMonth = 0;
  Show(QDate(2024, 5, 1));
  EXPECT_TRUE(Form->UserCalendarImage);
  // The month pictures decoded ahead before are not kept while it is shown.
  EXPECT_EQ(Form->MonthPictures->Count(), 0);
  QImage expected;
  ASSERT_TRUE(expected.load(chosen));
  EXPECT_EQ(Form->MonthPicture.size(), expected.size());
}

TEST_F(DayViewWindow, MissingMonthPictureEndsTheProgramWithItsMessage) {
  ASSERT_TRUE(QFile::remove(ResolvePath(Folder.Path() + "Seasons_Nature_01\\June.JPG")));
  Form->NaturePack = 1;
  Form->Home().Update([](THomeLocation &h) { h.HomeLatitude = 51.5; });
  int code = -1;
  try {
    Show(QDate(2024, 6, 1));
  } catch (const EProcessEnded &ended) {
    code = ended.Code;
  }
  EXPECT_EQ(code, 1);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("June.JPG")) << Dialogs.Shown[0].Text.toStdString();
  EXPECT_TRUE(Form->ShuttingDown);
}

// --- Month pictures decoded ahead ---

namespace {

// What a plain picture box (QLabel, scaled contents) paints for Picture.
QImage PaintedByQLabel(const QPixmap &picture, QSize size, int frame, int margin, bool enabled) {
  QLabel label;
  label.setScaledContents(true);
  label.setFrameStyle(frame);
  label.setMargin(margin);
  label.resize(size);
  label.setPixmap(picture);
  label.setEnabled(enabled);
  return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Painted(QWidget *widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(PictureLabel, PaintsTheScaledPixmapItIsHandedAsQLabelPaintsItsOwn) {
  QImage source;
  QString error;
  ASSERT_TRUE(ReadJpegFile(QStringLiteral(VELTRANO_TEST_DATA_DIR "/Seasons_Nature_01/January.JPG"),
                           source, error, QImage::Format_RGB32))
      << error.toStdString();
  const QPixmap picture = QPixmap::fromImage(source);
  struct TLook {
    int Frame, Margin;
    bool Enabled;
  };
  for (const TLook look : {TLook{QFrame::NoFrame, 0, true}, TLook{QFrame::NoFrame, 0, false},
                           TLook{QFrame::Box | QFrame::Plain, 3, true}}) {
    TPictureLabel label;
    label.setScaledContents(true);
    label.setFrameStyle(look.Frame);
    label.setMargin(look.Margin);
    label.resize(272, 126);
    label.setPixmap(picture);
    label.setEnabled(look.Enabled);
    const QImage scaled = picture.toImage().scaled(label.ScaledSize(), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
    label.SetScaledPixmap(scaled);
    EXPECT_EQ(Painted(&label),
              PaintedByQLabel(picture, label.size(), look.Frame, look.Margin, look.Enabled))
        << "frame " << look.Frame << ", margin " << look.Margin << ", enabled " << look.Enabled;
  }

  // The pixmap handed is the one painted (a red one shows red) while the label
  // shows the picture it was made for; another picture is scaled by QLabel.
  TPictureLabel label;
  label.setScaledContents(true);
  label.resize(272, 126);
  label.setPixmap(picture);
  QImage red(label.ScaledSize(), QImage::Format_RGB32);
  red.fill(Qt::red);
  label.SetScaledPixmap(red);
  EXPECT_EQ(Painted(&label).pixel(100, 60), QColor(Qt::red).rgb());
  const QPixmap other = QPixmap::fromImage(source.mirrored());
  label.setPixmap(other);
  EXPECT_EQ(Painted(&label), PaintedByQLabel(other, label.size(), QFrame::NoFrame, 0, true));
  label.setPixmap(picture);
  label.resize(300, 126); // a pixmap scaled for another size is not used
  EXPECT_EQ(Painted(&label), PaintedByQLabel(picture, label.size(), QFrame::NoFrame, 0, true));
}

namespace {

enum class TAfterDecoding { Kept, Replaced, Removed };

struct TAheadCase {
  TAfterDecoding After;
  int Month; // shown after January: the next month, or a jump
};

std::string AheadCaseName(const ::testing::TestParamInfo<TAheadCase> &info) {
  static const char *const kAfter[] = {"Kept", "Replaced", "Removed"};
  return kAfter[static_cast<int>(info.param.After)] + std::string("Month") +
         std::to_string(info.param.Month);
}

class PicturesAhead : public DayViewWindow, public ::testing::WithParamInterface<TAheadCase> {
protected:
  // Lets the page decode the other months' pictures, as it does while the user
  // looks at a month.
  void AwaitPicturesAhead() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    ASSERT_TRUE(Form->MonthPictures);
    Form->MonthPictures->Wait();
  }
  QString PictureFile(int month) const {
    return ResolvePath(Folder.Path() + MonthPictureName(month, 1, 51.5));
  }
  // The label shows File as it is on disk, painted as a plain picture box paints it.
  void ExpectShown(const QString &file) {
    QImage expected;
    QString error;
    ASSERT_TRUE(ReadJpegFile(file, expected, error, QImage::Format_RGB32)) << error.toStdString();
    EXPECT_EQ(Form->MonthPicture, expected);
    EXPECT_EQ(StarSignImage(*Form)->pixmap().toImage(), expected);
    EXPECT_EQ(Painted(StarSignImage(*Form)),
              PaintedByQLabel(StarSignImage(*Form)->pixmap(), StarSignImage(*Form)->size(),
                              StarSignImage(*Form)->frameStyle(), StarSignImage(*Form)->margin(),
                              true));
  }
};

} // namespace

TEST_P(PicturesAhead, AnotherMonthShowsThePictureAsItIsOnDisk) {
  Form->NaturePack = 1;
  Form->Home().Update([](THomeLocation &h) { h.HomeLatitude = 51.5; });
  Show(QDate(2024, 1, 15));
  ASSERT_NO_FATAL_FAILURE(AwaitPicturesAhead());
  const int month = GetParam().Month;
  const QString file = PictureFile(month);
  if (GetParam().After == TAfterDecoding::Replaced) {
    // Another picture under the same name, even with the old time stamp.
    const QDateTime stamp = QFileInfo(file).lastModified();
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::copy(ResolvePath(Folder.Path() + "Seasons_Nature_02\\October.JPG"), file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    ASSERT_TRUE(written.setFileTime(stamp, QFileDevice::FileModificationTime));
  }
  if (GetParam().After == TAfterDecoding::Removed) {
    ASSERT_TRUE(QFile::remove(file));
    int code = -1;
    try {
      Show(QDate(2024, month, 15));
    } catch (const EProcessEnded &ended) {
      code = ended.Code;
    }
    EXPECT_EQ(code, 1);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].Text.contains(QFileInfo(file).fileName()));
    return;
  }
  Show(QDate(2024, month, 15));
  ASSERT_NO_FATAL_FAILURE(ExpectShown(file));
  // And back: January was decoded ahead again while the other month was shown.
  ASSERT_NO_FATAL_FAILURE(AwaitPicturesAhead());
  Show(QDate(2024, 1, 15));
  ASSERT_NO_FATAL_FAILURE(ExpectShown(PictureFile(1)));
}

INSTANTIATE_TEST_SUITE_P(DayViewWindow, PicturesAhead,
                         ::testing::Values(TAheadCase{TAfterDecoding::Kept, 2},
                                           TAheadCase{TAfterDecoding::Replaced, 2},
                                           TAheadCase{TAfterDecoding::Removed, 2},
                                           TAheadCase{TAfterDecoding::Kept, 6},
                                           TAheadCase{TAfterDecoding::Replaced, 6},
                                           TAheadCase{TAfterDecoding::Removed, 6}),
                         AheadCaseName);

// Jumps made while the other months are still being decoded, as a user typing
// dates quickly right after the start: each shows its own picture, whether it
// was decoded ahead, was being decoded or was still waiting its turn.
TEST_F(DayViewWindow, JumpsWhilePicturesAreDecodedShowTheirOwnPictures) {
  Form->NaturePack = 1;
  Form->Home().Update([](THomeLocation &h) { h.HomeLatitude = 51.5; });
  for (const int month : {1, 7, 12, 6, 2, 8, 3, 9, 4, 10, 5, 11, 1}) {
    Show(QDate(2024, month, 15));
    QImage expected;
    QString error;
    ASSERT_TRUE(ReadJpegFile(ResolvePath(Folder.Path() + MonthPictureName(month, 1, 51.5)),
                             expected, error, QImage::Format_RGB32));
    EXPECT_EQ(Form->MonthPicture, expected) << "month " << month;
    // Starts the decoding ahead without waiting for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  }
}

// The page as the event loop leaves it after each change, painting only what
// changed (the grid's area as one piece at a new month), is what painting the
// whole window shows.
TEST_F(DayViewWindow, PaintingWhatChangedLeavesThePageAsAWholePaintingShowsIt) {
  Form->show();
  Settle();
  QPaintDevice *device = Form->backingStore() ? Form->backingStore()->paintDevice() : nullptr;
  ASSERT_TRUE(device && device->devType() == QInternal::Image)
      << "the window is not painted into an image on this platform";
  const QImage &painted = *static_cast<const QImage *>(device);
  const QRect page(Form->CalendarTabSheet->mapTo(Form.get(), QPoint()),
                   Form->CalendarTabSheet->size());
  // Next months, a day within the month, a jump, months laid out alike (February
  // and March 2015 both begin on a Sunday), today's month and the week start.
  const QDate dates[] = {QDate(2024, 1, 15), QDate(2024, 2, 15), QDate(2024, 2, 16),
                         QDate(2024, 7, 4),  QDate(2015, 2, 1),  QDate(2015, 3, 1),
                         QDate(2024, 3, 9),  QDate(2024, 3, 2)};
  for (const QDate &date : dates) {
    Show(date);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const QImage whole = Form->grab(page).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted.copy(page).convertToFormat(QImage::Format_RGB32), whole)
        << date.toString(Qt::ISODate).toStdString();
  }
  Form->Settings().SetWeekStartsSunday(true);
  Show(QDate(2024, 3, 2));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  EXPECT_EQ(painted.copy(page).convertToFormat(QImage::Format_RGB32),
            Form->grab(page).toImage().convertToFormat(QImage::Format_RGB32));
  // The area marked for painting never stands in the way of a press on a day.
  const QLabel *day = Cell(10);
  EXPECT_EQ(Form->CalendarTabSheet->childAt(day->geometry().center()), day);
}

// --- The Julian view's displays ---

namespace {

struct TJulianCase {
  const char *Name;
  bool Reform1752;
  int Month, Year;
  std::vector<const char *> FirstCells; // cells 1..n
  std::vector<const char *> Weeks;
};

const TJulianCase kJulianCases[] = {
    {.Name = "October1582",
     .Reform1752 = false,
     .Month = 10,
     .Year = 1582,
     // Monday 1 October to Thursday 4 October, then Friday 15 October.
     .FirstCells = {"1", "2", "3", "4", "15", "16", "17", "18"},
     .Weeks = {"40", "41", "42", "43", "44", "45"}},
    {.Name = "September1752",
     .Reform1752 = true,
     .Month = 9,
     .Year = 1752,
     // Monday 31 August, Tuesday 1 and Wednesday 2 September, then Thursday 14.
     .FirstCells = {"31", "1", "2", "14", "15", "16", "17", "18"},
     .Weeks = {"36", "37", "38", "39", "40", "41"}},
};

class JulianDisplay : public DayViewWindow, public ::testing::WithParamInterface<TJulianCase> {};

} // namespace

TEST_P(JulianDisplay, ReformMonthDrawnWithItsFixedWeekNumbers) {
  const TJulianCase &c = GetParam();
  Form->Changeover1752 = c.Reform1752 ? 1 : 0;
  Form->MiniViewMonth = c.Month;
  Form->MiniViewYear = c.Year;
  TDayGrid grid;
  std::array<int, 6> weeks{};
  int start = 0;
  BuildMonthGrid(false, c.Reform1752, c.Month, c.Year, start, grid, weeks);
  // The display itself puts the reform month's week numbers in place.
  Form->MiniView().JulCalDisplay(grid, std::array<int, 6>{});
  for (std::size_t i = 0; i < c.FirstCells.size(); ++i)
    EXPECT_EQ(MiniViewCell(*Form, i)->text().toStdString(), c.FirstCells[i]) << i;
  for (int r = 0; r < 6; ++r)
    EXPECT_EQ(MiniViewWeek(*Form, r)->text().toStdString(), c.Weeks[r]) << r;
  // With the week starting on Sunday the column is blank.
  Form->Settings().SetWeekStartsSunday(true);
  BuildMonthGrid(true, c.Reform1752, c.Month, c.Year, start, grid, weeks);
  Form->MiniView().JulCalDisplay(grid, weeks);
  for (int r = 0; r < 6; ++r)
    EXPECT_TRUE(MiniViewWeek(*Form, r)->text().isEmpty()) << r;
}

INSTANTIATE_TEST_SUITE_P(Reforms, JulianDisplay, ::testing::ValuesIn(kJulianCases),
                         [](const ::testing::TestParamInfo<TJulianCase> &info) {
                           return std::string(info.param.Name);
                         });
