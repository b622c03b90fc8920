/*
 * Tests TPreviewPrinter from recording through preview, printing and saving as PDF. A document is
 * recorded with BeginDoc, Canvas, NewPage and EndDoc, and a page whose canvas was never fetched is
 * dropped. Printing goes through TPdfPrinters, which answers the print dialog as scripted and
 * writes each job as a PDF file in a temporary directory, so jobs, copies and orientations can be
 * counted from the files. When no TPdfPrinters exists, PrintOrSavePdf falls back to a warning
 * followed by a save dialog, and the fixture's Dialogs records every message shown. SetUp fixes
 * the screen at 96 pixels per inch, and TearDown clears that and the preview opener so they do not
 * leak into later tests.
 */
#include "printing/preview/PrevPrinter.h"

#include "platform/AtomicFile.h"
#include "support/PdfPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The scripted dialogs, keeping the file each save dialog opened on.
class TStartFileDialogs : public TScriptedDialogs {
public:
  // Records the start file before delegating, so a test can check which folder the save dialog
  // opened in.
  bool SaveFileName(const QString &caption, const QString &filter, QString &file) override {
    SaveStartFiles.push_back(file);
    return TScriptedDialogs::SaveFileName(caption, filter, file);
  }
  QStringList SaveStartFiles;
};

class PreviewPrinterTest : public ::testing::Test {
protected:
  // At 96 pixels per inch the printerless page comes out at 816 by 1056 pixels, which is 8.5 by 11
  // inches.
  void SetUp() override { SetScreenPixelsPerInch(96); }
  void TearDown() override {
    SetScreenPixelsPerInch(0);
    SetPreviewWindowOpener(nullptr);
  }
  // A document of n pages, each with one line of text.
  void Record(int pages) {
    // NewPage is called only between pages, and each page's canvas is fetched and drawn on, so
    // Record(n) yields exactly n pages.
    Printer.BeginDoc();
    for (int i = 0; i < pages; ++i) {
      if (i > 0)
        Printer.NewPage();
      Printer.Canvas().TextOut(100, 100, QStringLiteral("Page %1").arg(i + 1));
    }
    Printer.EndDoc();
  }
  TPreviewPrinter Printer;
  TStartFileDialogs Dialogs;
};

} // namespace

TEST_F(PreviewPrinterTest, PagesWithoutCanvasAreDropped) {
  Printer.BeginDoc();
  EXPECT_TRUE(Printer.Busy());
  Printer.EndDoc();
  EXPECT_FALSE(Printer.Busy());
  EXPECT_EQ(Printer.PageCount(), 0);

  Printer.BeginDoc();
  Printer.Canvas(); // fetched, nothing drawn: the page stays
  // The page begun here never has its canvas fetched, so EndDoc drops it, leaving one page;
  // GetPage(1) is then out of range.
  Printer.NewPage();
  Printer.EndDoc();
  EXPECT_EQ(Printer.PageCount(), 1);
  EXPECT_THROW(Printer.GetPage(1), std::out_of_range);
}

TEST_F(PreviewPrinterTest, WithoutPrinterThePageIsTheScreensLetterPage) {
  Record(1);
  const TDeviceMetrics &m = Printer.Metrics();
  EXPECT_EQ(m.HorzRes, 96);
  EXPECT_EQ(m.VertRes, 96);
  EXPECT_EQ(m.PhysWidth, 816);
  EXPECT_EQ(m.PhysHeight, 1056);
  EXPECT_EQ(Printer.GetPage(0).PhysWidth, 816);
}

// TPdfPrinters here offers a 600 ppi printer, and the first canvas's font resolution follows it.
// The font name and pen colour changed on the first page are still set on the canvas fetched after
// NewPage.
TEST_F(PreviewPrinterTest, NewPageSetsFontResolutionAndCarriesTheDrawingState) {
  TPdfPrinters printers(QDir::tempPath(), 600);
  Printer.BeginDoc();
  TPageCanvas &first = Printer.Canvas();
  EXPECT_EQ(first.Font.Name, QStringLiteral("Arial"));
  EXPECT_EQ(first.Font.Size, 10);
  EXPECT_EQ(first.Font.PixelsPerInch, 600);
  EXPECT_EQ(first.Brush.Style, TBrushStyle::Clear);
  first.Font.Name = QStringLiteral("Courier");
  first.Pen.Color = 0x800000;
  Printer.NewPage();
  TPageCanvas &second = Printer.Canvas();
  EXPECT_EQ(second.Font.Name, QStringLiteral("Courier"));
  EXPECT_EQ(second.Pen.Color, 0x800000u);
  Printer.EndDoc();
  EXPECT_EQ(Printer.PageCount(), 2);
}

TEST_F(PreviewPrinterTest, StatusNotificationsFollowTheRecordingAndPrinting) {
  QTemporaryDir dir;
  TPdfPrinters printers(dir.path());
  QStringList seen;
  // Each notification is flattened to "message|page|type", with the type as its enum's integer, so
  // the whole sequence can be compared at once.
  Printer.OnStatus = [&](TPreviewPrinter *, const QString &msg, int page, TStatusType type) {
    seen << QStringLiteral("%1|%2|%3").arg(msg).arg(page).arg(static_cast<int>(type));
  };
  Record(2);
  // The range 0..1 covers both pages, which are reported to the user as pages 1 and 2.
  Printer.PrintRange(0, 1);
  EXPECT_EQ(seen, QStringList({"Paginating page 1|1|0", "Paginating page 2|2|0",
                               "Pagination Complete|-1|2", "Printing page 1|1|1",
                               "Printing page 2|2|1", "Print Job Complete|-1|3"}));
}

// The fixture installs no TPdfPrinters, so no printer is available and Print throws instead of
// returning false.
TEST_F(PreviewPrinterTest, PrintWithoutPrinterRaises) {
  Record(1);
  try {
    Printer.Print();
    FAIL() << "no exception";
  } catch (const EPrinterError &e) {
    EXPECT_STREQ(e.what(), "NO PRINTERS AVAILABLE");
  }
}

// Bundling puts all selected pages into one job per copy, and without bundling each page is its
// own job. The answer's fourth field is the number of copies, as the two-copies case shows, and
// two copies of a bundled job give two three-page files. The request always reports MaxPage 3, and
// Selection is offered only when SelectedPage is at least 0.
TEST_F(PreviewPrinterTest, JobsAndCopiesAreCountedAsPdfFilesAndPages) {
  struct Case {
    const char *name;
    bool bundle;
    TPrintDialogAnswer answer;
    int selected;
    QList<int> pagesPerJob;
  } const cases[] = {
      {"bundled, all", true, {TPrintDialogAnswer::AllPages, 1, 1, 1, std::nullopt}, -1, {3}},
      {"unbundled, all",
       false,
       {TPrintDialogAnswer::AllPages, 1, 1, 1, std::nullopt},
       -1,
       {1, 1, 1}},
      {"bundled, two copies",
       true,
       {TPrintDialogAnswer::AllPages, 1, 1, 2, std::nullopt},
       -1,
       {3, 3}},
      {"range 2..3", true, {TPrintDialogAnswer::PageRange, 2, 3, 1, std::nullopt}, -1, {2}},
      {"selection", true, {TPrintDialogAnswer::Selection, 1, 1, 1, std::nullopt}, 1, {1}},
      // With no page selected the selection is not offered; an answer of it anyway
      // prints everything rather than nothing.
      {"selection without page",
       true,
       {TPrintDialogAnswer::Selection, 1, 1, 1, std::nullopt},
       -1,
       {3}},
  };
  for (const Case &c : cases) {
    // A fresh directory and a fresh TPdfPrinters per case make Requests and Jobs count this case
    // alone. The Printer is reused, and Record starts a new document.
    QTemporaryDir dir;
    TPdfPrinters printers(dir.path());
    printers.Answer(c.answer);
    Printer.BundlePrint = c.bundle;
    Printer.SelectedPage = c.selected;
    Record(3);
    EXPECT_TRUE(Printer.Print()) << c.name;
    ASSERT_EQ(printers.Requests.size(), 1) << c.name;
    EXPECT_EQ(printers.Requests[0].MaxPage, 3);
    EXPECT_EQ(printers.Requests[0].SelectionEnabled, c.selected >= 0) << c.name;
    ASSERT_EQ(printers.Jobs.size(), c.pagesPerJob.size()) << c.name;
    for (int i = 0; i < printers.Jobs.size(); ++i)
      EXPECT_EQ(PdfPageCount(printers.Jobs[i]), c.pagesPerJob[i]) << c.name << " job " << i;
  }
}

// The print dialog offers the page's own orientation, and the one the user picks
// there is the one the job prints in (the upright report in the middle of a lying
// page); the page's own setting stays for the next print.
TEST_F(PreviewPrinterTest, TheOrientationChosenInThePrintDialogIsPrinted) {
  using O = TPageOrientation;
  // Page is the printer's own setting, Chosen is the dialog's answer (nullopt keeps the offered
  // one), Offered is what the request shows and Printed is what the job used.
  const struct {
    const char *Name;
    TPrinterOrientation Page;
    std::optional<O> Chosen;
    O Offered, Printed;
  } cases[] = {
      {"upright page, landscape chosen", poPortrait, O::Landscape, O::Portrait, O::Landscape},
      {"lying page, portrait chosen", poLandscape, O::Portrait, O::Landscape, O::Portrait},
      {"upright page, kept", poPortrait, std::nullopt, O::Portrait, O::Portrait},
      {"lying page, kept", poLandscape, std::nullopt, O::Landscape, O::Landscape},
  };
  for (const auto &c : cases) {
    QTemporaryDir dir;
    TPdfPrinters printers(dir.path());
    Printer.Orientation = c.Page;
    Record(1);
    TPrintDialogAnswer answer;
    answer.Orientation = c.Chosen;
    printers.Answer(answer);
    ASSERT_TRUE(Printer.Print()) << c.Name;
    ASSERT_EQ(printers.Requests.size(), 1) << c.Name;
    EXPECT_EQ(printers.Requests[0].Orientation, c.Offered) << c.Name;
    ASSERT_EQ(printers.Orientations.size(), 1) << c.Name;
    EXPECT_EQ(printers.Orientations[0], c.Printed) << c.Name;
    // The dialog's choice applies to this job only, and the printer's own orientation is unchanged
    // for the next print.
    EXPECT_EQ(Printer.Orientation, c.Page) << c.Name;
  }
  Printer.Orientation = poPortrait;
}

TEST_F(PreviewPrinterTest, CancelledPrintDialogPrintsNothing) {
  QTemporaryDir dir;
  TPdfPrinters printers(dir.path());
  // With the print dialog cancelled, Print returns false and writes no job file.
  printers.AnswerCancel();
  Record(1);
  EXPECT_FALSE(Printer.Print());
  EXPECT_TRUE(printers.Jobs.isEmpty());
}

TEST_F(PreviewPrinterTest, PreviewDuringRecordingShowsTheErrorBox) {
  int opened = 0;
  // The opener counts its calls and reports success through the comma expression.
  SetPreviewWindowOpener([&](TPreviewPrinter &) { return ++opened, true; });
  Printer.BeginDoc();
  Printer.Preview();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Caption, QStringLiteral("Error"));
  EXPECT_EQ(Dialogs.Shown[0].Text, QStringLiteral("Error on getting preview form"));
  EXPECT_EQ(opened, 0);
  // Fetching the canvas keeps the page, so the finished document holds one page when it is
  // previewed. Once recording has ended, Preview opens the window and shows no further error.
  Printer.Canvas();
  Printer.EndDoc();
  Printer.Preview();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Dialogs.Shown.size(), 1);
}

TEST_F(PreviewPrinterTest, NoPrinterWarnsThenSavesAsPdfOnlyWhenAsked) {
  QTemporaryDir dir;
  Record(2);
  // Cancel: the warning, the save dialog, no file.
  Dialogs.AnswerSaveCancel();
  EXPECT_FALSE(PrintOrSavePdf(Printer));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            QStringLiteral("There is no default printer currently selected!\rYou must install "
                           "one before using this feature."));
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  // Save: the file holds both pages and is named in an information box.
  const QString file = dir.path() + QStringLiteral("/report");
  Dialogs.AnswerSave(file);
  EXPECT_TRUE(PrintOrSavePdf(Printer));
  EXPECT_EQ(PdfPageCount(file + QStringLiteral(".pdf")), 2);
  ASSERT_EQ(Dialogs.Shown.size(), 3);
  EXPECT_EQ(Dialogs.Shown[2].Kind, TMsgKind::Information);
  EXPECT_TRUE(Dialogs.Shown[2].Text.contains(file + QStringLiteral(".pdf")));
  // An unwritable place: an error box, not a success.
  Dialogs.AnswerSave(dir.path() + QStringLiteral("/missing/folder/report.pdf"));
  EXPECT_FALSE(PrintOrSavePdf(Printer));
  EXPECT_EQ(Dialogs.Shown.last().Kind, TMsgKind::Error);
}

// On a full disk the PDF writer's commit reported success with an empty file in
// place of the report saved before, and the user was told it was saved.
TEST_F(PreviewPrinterTest, AReportThatCannotBeWrittenKeepsTheOldFileAndSaysWhy) {
  QTemporaryDir dir;
  Record(2);
  const QString file = dir.path() + QStringLiteral("/report.pdf");
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the report saved last week");
  }
  Dialogs.AnswerSave(file);
  // The injected write fault makes the save fail the way a full disk does, and it is switched off
  // straight after so that later writes succeed.
  SetWriteFault(1, true);
  EXPECT_FALSE(PrintOrSavePdf(Printer));
  SetWriteFault(0);
  QFile kept(file);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "the report saved last week");
  // Hidden files are listed too, so this also checks that no temporary file is left next to the
  // kept report.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(Dialogs.Shown.last().Kind, TMsgKind::Error);
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains(file));
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains("The disk is full."))
      << Dialogs.Shown.last().Text.toStdString();
}

// HOME and XDG_CONFIG_HOME both point into a fresh folder with no desktop folder names configured.
// The first save dialog therefore starts in the home folder, and once Documents exists it starts
// there.
TEST_F(PreviewPrinterTest, SaveDialogOpensInDocumentsWhenItExistsElseInTheHomeFolder) {
  QTemporaryDir home;
  // The desktop's folder names come from the configuration home: none there.
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
  Record(1);
  Dialogs.AnswerSaveCancel();
  PrintOrSavePdf(Printer);
  QDir(home.path()).mkdir(QStringLiteral("Documents"));
  Dialogs.AnswerSaveCancel();
  PrintOrSavePdf(Printer);
  // The environment is restored before the assertions, so a failing ASSERT cannot leave it
  // changed.
  qputenv("HOME", oldHome);
  // A variable that was unset before is unset again, not left set to an empty value.
  if (oldConfig.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", oldConfig);
  ASSERT_EQ(Dialogs.SaveStartFiles.size(), 2);
  EXPECT_EQ(QFileInfo(Dialogs.SaveStartFiles[0]).absolutePath(), QDir(home.path()).absolutePath());
  EXPECT_EQ(QFileInfo(Dialogs.SaveStartFiles[1]).absolutePath(),
            QDir(home.path()).absoluteFilePath(QStringLiteral("Documents")));
}
