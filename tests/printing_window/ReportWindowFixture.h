#pragma once

// The real main window set up for its reports: a fixed key state, previews
// caught through the preview seam (counted, with their first page kept as
// operations and as a log) so no window waits in a modal loop, and page text
// measured by the fixed rule so the logs do not depend on the fonts installed.

#include "printing/ReportsPage.h"
#include "printing/preview/PageReplay.h"
#include "printing/preview/PrevForm.h"
#include "support/WindowFixture.h"

#include "platform/KeyState.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include <functional>
#include <vector>

// With VELTRANO_SCREENSHOT_DIR set, keeps a PDF there and its pages as PNG
// (`resolution` pixels per inch) for looking at.
inline void KeepPdfPages(const QString &pdf, const QString &name, int resolution = 50) {
  const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
  if (folder.isEmpty())
    return;
  QFile::remove(folder + "/" + name + ".pdf");
  QFile::copy(pdf, folder + "/" + name + ".pdf");
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(resolution), QStringLiteral("-png"),
                       pdf, folder + "/" + name});
}

class ReportWindowFixture : public WindowFixture {
protected:
  // `screenPixelsPerInch`: the screen's pixels per inch as the preview printer
  // takes them; 0, the real screen's.
  explicit ReportWindowFixture(int screenPixelsPerInch = 96)
      : ScreenPixelsPerInch(screenPixelsPerInch) {}

  void SetUp() override {
    WindowFixture::SetUp();
    SetKeyState(&Keys);
    SetScreenPixelsPerInch(ScreenPixelsPerInch);
    SetPreviewWindowOpener([this](TPreviewPrinter &printer) {
      ++Previews;
      LastOps = printer.PageCount() > 0 ? printer.GetPage(0).Ops : std::vector<TPageOp>();
      LastPage = printer.PageCount() > 0 ? PageLog(printer.GetPage(0)) : QStringList();
      Previewed();
      return true;
    });
  }
  void TearDown() override {
    SetPreviewWindowOpener(nullptr);
    SetScreenPixelsPerInch(0);
    SetKeyState(nullptr);
    WindowFixture::TearDown();
  }
  // Called inside each preview, while the window is still as the layout saw it.
  virtual void Previewed() {}

  // A later start of the window, with the messages of its creation counted.
  void Start() {
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1);
    Form->Reports().Printer().TextMeasure = TTextMeasure::Fixed;
    ShownBefore = Dialogs.Shown.size();
  }
  // The last preview's operations of one kind, in drawing order.
  std::vector<const TPageOp *> Ops(TPageOpKind kind) const {
    std::vector<const TPageOp *> out;
    for (const TPageOp &op : LastOps)
      if (op.Kind == kind)
        out.push_back(&op);
    return out;
  }
  // From here on each preview opens the real preview window at 900 by 1000 and
  // expects ink on its painted page (more than 200 dark pixels of every third
  // pixel each way); `check` may look at the page further. The window is kept as
  // preview-<PreviewName>.png with VELTRANO_SCREENSHOT_DIR set, then closes.
  void OpenPreviewWindows(std::function<void(const QImage &page)> check = {}) {
    SetPreviewWindowOpener([this, check](TPreviewPrinter &printer) {
      TPreviewForm preview(printer);
      preview.setWindowState(Qt::WindowNoState);
      preview.resize(900, 1000);
      preview.ApplyPrinterOptions();
      preview.show();
      const QImage page = preview.PB1->grab().toImage();
      int dark = 0;
      for (int y = 0; y < page.height(); y += 3)
        for (int x = 0; x < page.width(); x += 3)
          dark += qGray(page.pixel(x, y)) < 128;
      EXPECT_GT(dark, 200) << PreviewName.toStdString();
      if (check)
        check(page);
      const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
      if (!folder.isEmpty())
        preview.grab().save(folder + "/preview-" + PreviewName + ".png");
      ++WindowsShown;
      return true;
    });
  }
  // Clicks a report's selector on the Reports page.
  void Choose(const char *name) {
    QToolButton *b = Form->findChild<QToolButton *>(name);
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }

  TFixedKeyState Keys;
  int Previews = 0;
  std::vector<TPageOp> LastOps;
  QStringList LastPage;
  qsizetype ShownBefore = 0;
  QString PreviewName; // the page the next preview window shows, for messages and files
  int WindowsShown = 0;

private:
  int ScreenPixelsPerInch;
};
