// The "Monthly Diary" at 360 dpi in the real main window: the diary's own texts,
// the fill patterns of the program folder, and what a missing or broken pattern
// file does.
#include "ReportWindowFixture.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "support/PdfPrinters.h"

#include <QDateEdit>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace CalendarControls;

namespace {

class Diary360ReportTest : public ReportWindowFixture {
protected:
  void SetUp() override {
    ReportWindowFixture::SetUp();
    // The diary's ten-year file with texts for February and March 2009.
    QFile::remove(Folder.Path() + "Data/DIARY.TXT");
    EXPECT_TRUE(QFile::copy(QStringLiteral(VELTRANO_PRINTING_DATA "/DIARY.TXT"),
                            Folder.Path() + "Data/DIARY.TXT"));
  }
  void Start() {
    ReportWindowFixture::Start();
    if (HasFatalFailure())
      return;
    DateTimePicker1(*Form)->setDate(QDate(2009, 2, 10));
    Form->DateTimePicker1Change();
    Form->findChild<QToolButton *>(QStringLiteral("SpeedButton3"))->click();
    PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")->click();
  }
  int PatternFills() const {
    int n = 0;
    for (const TPageOp *op : Ops(TPageOpKind::FillRect))
      n += op->Brush.Style == TBrushStyle::Pattern ? 1 : 0;
    return n;
  }
  bool HasText(const QString &start) const {
    for (const TPageOp *op : Ops(TPageOpKind::TextOut))
      if (op->Text.startsWith(start))
        return true;
    return false;
  }
};

} // namespace

TEST_F(Diary360ReportTest, PreviewShowsTheMonthWithItsDiaryTexts) {
  Start();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  ASSERT_EQ(Previews, 1);
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
  EXPECT_TRUE(HasText(QStringLiteral("Diary 2009")));
  EXPECT_TRUE(HasText(QStringLiteral("February")));
  EXPECT_TRUE(HasText(QStringLiteral("10 Feb: ")));
  EXPECT_FALSE(HasText(QStringLiteral("a day of 2008")));
  // February 2009 starts on a Sunday: six leading and three trailing cells in the
  // light pattern, and Sunday rows silver (Preview without Shift).
  EXPECT_EQ(PatternFills(), 9);
  const auto fills = Ops(TPageOpKind::FillRect);
  EXPECT_EQ(fills[1]->Brush.Color, 0xC0C0C0u);
  for (const TPageOp *op : Ops(TPageOpKind::TextOut)) {
    if (op->Text.startsWith(QStringLiteral("10 Feb"))) {
      EXPECT_EQ(op->Font.Height(), 25); // 5 points at 360 pixels per inch
    }
  }
  // Shift darkens the Sunday rows.
  Keys.Held = Qt::ShiftModifier;
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_EQ(Ops(TPageOpKind::FillRect)[1]->Brush.Color, 0x808080u);
  EXPECT_EQ(Form->ShownMonth, 2);
}

TEST_F(Diary360ReportTest, ABrokenPatternFileIsADrawingErrorAndTheProgramGoesOn) {
  Start();
  QFile pattern(Folder.Path() + "Backgrounds/MyBrushBitmap2.bmp");
  ASSERT_TRUE(pattern.open(QIODevice::WriteOnly | QIODevice::Truncate));
  pattern.write("BM this is no bitmap");
  pattern.close();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  // The page drawn so far is shown, then the warning names the file.
  EXPECT_EQ(Previews, 1);
  EXPECT_FALSE(Form->Reports().Printer().Busy());
  ASSERT_EQ(Dialogs.Shown.size(), ShownBefore + 1);
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains(QStringLiteral("MyBrushBitmap2.bmp")));
  EXPECT_EQ(PatternFills(), 0);
  EXPECT_EQ(Form->ShownMonth, 2);
}

TEST_F(Diary360ReportTest, AMissingPatternFileEndsTheProgramWithItsMessage) {
  Start();
  ASSERT_TRUE(QFile::remove(Folder.Path() + "Backgrounds/MyBrushBitmap2.bmp"));
  try {
    Form->Reports().SpeedButton37Click();
    ADD_FAILURE() << "the program went on without its pattern file";
  } catch (const EProcessEnded &ended) {
    EXPECT_EQ(ended.Code, 1);
  }
  // Only the missing-file message: no page, no drawing warning after it.
  ASSERT_EQ(Dialogs.Shown.size(), ShownBefore + 1);
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains(QStringLiteral("Veltrano file missing!")));
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains(QStringLiteral("MyBrushBitmap2.bmp")));
  EXPECT_EQ(Previews, 0);
}

TEST_F(Diary360ReportTest, PrintsToPdfWithoutAPrinter) {
  Start();
  QTemporaryDir dir;
  for (int month : {2, 3}) {
    DateTimePicker1(*Form)->setDate(QDate(2009, month, 10));
    Form->DateTimePicker1Change();
    const QString pdf = dir.path() + QStringLiteral("/report-diary360-2009-%1.pdf").arg(month);
    Dialogs.AnswerSave(pdf);
    const qsizetype before = Dialogs.Shown.size();
    Keys.Held = month == 3 ? Qt::NoModifier : Qt::ShiftModifier; // Print's lighter style with Shift
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
    ASSERT_GE(Dialogs.Shown.size(), before + 1);
    EXPECT_EQ(Dialogs.Shown[before].Text, QString::fromLatin1(kNoPrinterWarning));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    KeepPdfPages(pdf, QStringLiteral("report-diary360-2009-%1").arg(month));
  }
  EXPECT_EQ(Previews, 0);
}
