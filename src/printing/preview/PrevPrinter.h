#pragma once

// The preview printer: every report is recorded through it as pages, shown in the
// preview window or printed. A layout calls BeginDoc, draws on Canvas(), calls
// EndDoc and then Preview or Print.

#include "platform/Printers.h"
#include "printing/preview/PageCanvas.h"

#include <functional>
#include <memory>
#include <vector>

enum TPrinterOrientation { poPortrait, poLandscape };
enum TUnits { unInches, unCentimeters };
enum TZoomOption { zoFitToPage, zoFitToWidth, zoTwoPages, zoCustom };
enum TStatusType { stPaginating, stPrinting, stPaginationFinished, stPrintFinished };
enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
enum TPrintPageNumber { pnBottom = 0, pnTop = 1, pnNone = 2 };

// A font as the page text options and their stored settings carry it.
struct TFontSpec {
  QString Name;
  int Size = 10; // points
  TColor Color = 0;
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
  bool operator==(const TFontSpec &) const = default;
};

// The page text options that the page setup stores. No report draws with them.
struct TTextOptions {
  double MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;
  TFontSpec HeaderFont{QStringLiteral("Times New Roman"), 18, 0, true};
  TFontSpec FooterFont{QStringLiteral("Times New Roman"), 10, 0, false, true};
  TFontSpec PageNumFont = FooterFont;
  QString Header, Footer;
  double HeaderMargin = 0.5;
  double FooterMargin = 0.75;
  TAlignment HeaderAlign = taCenter, FooterAlign = taCenter;
  TPrintPageNumber PrintPageNumber = pnBottom;
  TAlignment PageNumAlign = taRightJustify;
  QString PageNumText = QStringLiteral("Page %d");
};

class TPreviewPrinter;
using TStatusProc = std::function<void(TPreviewPrinter *sender, const QString &statMsg, int pageNum,
                                       TStatusType statusType)>;
// Opens the preview window over the printer's pages and returns when it closes;
// false when no window could be made. The window library installs the real one;
// window tests install their own so that nothing waits in a modal loop.
using TPreviewWindowOpener = std::function<bool(TPreviewPrinter &printer)>;
void SetPreviewWindowOpener(TPreviewWindowOpener opener);
// The screen's pixels per inch (96 where there is no screen); tests may fix it.
int ScreenPixelsPerInch();
void SetScreenPixelsPerInch(int ppi); // 0: the real screen's

class TPreviewPrinter {
public:
  TPreviewPrinter();
  ~TPreviewPrinter();
  TPreviewPrinter(const TPreviewPrinter &) = delete;
  TPreviewPrinter &operator=(const TPreviewPrinter &) = delete;

  bool BundlePrint = true;
  TPrinterOrientation Orientation = poPortrait;
  QString Title;
  TTextOptions TextOptions;
  TUnits Units = unInches;
  bool ShowGrid = false;
  TZoomOption ZoomOption = zoFitToPage;
  int ZoomVal = 100;
  TStatusProc OnStatus;
  // How the page canvases measure text; tests that compare logs use Fixed.
  TTextMeasure TextMeasure = TTextMeasure::Font;

  // Applies the stored page setup (the hidden page-setup dialog).
  void Loaded();
  void BeginDoc();
  void NewPage();
  TPageCanvas &Canvas();
  void EndDoc();
  int PageCount() const { return static_cast<int>(Pages.size()); }
  // Raises std::out_of_range for an index outside the list.
  const TPageMetafile &GetPage(int index) const;
  void Clear();
  void Preview();
  // Raises EPrinterError "NO PRINTERS AVAILABLE" without a printer; false when
  // the print dialog is cancelled.
  bool Print();
  bool PrintRange(int first, int last);

  bool Busy() const { return BusyFlag; }
  bool PageUsed() const { return PageUsedFlag; }
  const TDeviceMetrics &Metrics() const { return Device; }
  int SelectedPage = -1;

private:
  void Status(const QString &msg, int page, TStatusType type);
  void DrawPageOnJob(TPrintJob &job, int index);
  std::vector<std::unique_ptr<TPageMetafile>> Pages;
  std::unique_ptr<TQuibMetaFileCanvas> CurrentCanvas;
  bool BusyFlag = false;
  bool PageUsedFlag = false;
  TDeviceMetrics Device;
};

// The screen as reference device: its resolution and an 8.5 x 11 inch page.
TDeviceMetrics ScreenMetrics();

// Prints the printer's pages; where printing fails (no printer, for one), shows
// the warning every report gives and then offers to save the pages as a PDF file.
// Returns true when the pages were printed or saved.
bool PrintOrSavePdf(TPreviewPrinter &printer);
// Writes every page to a PDF file, each stretched as the printer would print it.
// The file is replaced whole or not at all; on false an older file of the name is
// as it was, and LastWriteReason says why when the write failed.
bool SavePagesAsPdf(const TPreviewPrinter &printer, const QString &file);

inline const char *kNoPrinterWarning =
    "There is no default printer currently selected!\rYou must install one before using this "
    "feature.";
