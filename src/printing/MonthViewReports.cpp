// The month pages that print the calendar page's grids and month picture: "1 Month
// Calendar + View", "3 Month No View", "3 Month With View" and "View + 3 Months";
// and the "Monthly Diary" at 360 dpi.
#include "app/PagesF.h"

#include "printing/layouts/Diary360.h"
#include "printing/layouts/MonthView.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The picture as the calendar page shows it.
QImage ShownPicture(const QLabel *image) {
  if (!image)
    return {};
  return image->pixmap().toImage();
}

} // namespace

void TForm1::OneMonthWithViewClick() {
  TMonthViewInput input{&PrintDayGrid, &MiniMonthGrid1, &MiniMonthGrid2, ShownPicture(StarSignImage)};
  RunReportFrame(0, false, [&input](TPageCanvas &canvas, const TReportContext &context) {
    DrawOneMonthWithView(canvas, context, input);
  });
}

void TForm1::ThreeMonthNoViewClick() {
  // Its text keeps one size at both resolutions.
  TMonthViewInput input{&PrintDayGrid, &MiniMonthGrid1, &MiniMonthGrid2, {}};
  RunReportFrame(300, false, [&input](TPageCanvas &canvas, const TReportContext &context) {
    DrawThreeMonths(canvas, context, TThreeMonthPage::NoView, input);
  });
}

void TForm1::ThreeMonthWithViewBClick() {
  TMonthViewInput input{&PrintDayGrid, &MiniMonthGrid1, &MiniMonthGrid2, ShownPicture(StarSignImage)};
  RunReportFrame(0, false, [&input](TPageCanvas &canvas, const TReportContext &context) {
    DrawThreeMonths(canvas, context, TThreeMonthPage::WithView, input);
  });
}

void TForm1::OneMonthWithViewClick2() {
  TMonthViewInput input{&PrintDayGrid, &MiniMonthGrid1, &MiniMonthGrid2, ShownPicture(StarSignImage)};
  RunReportFrame(0, false, [&input](TPageCanvas &canvas, const TReportContext &context) {
    DrawViewAndThreeMonths(canvas, context, input);
  });
}

void TForm1::ViewDiary360() {
  RunReportFrame(360, false, [this](TPageCanvas &canvas, const TReportContext &context) {
    DrawDiary360(canvas, context, DiaryYearEntries(context.Year),
                 [this](const QString &name) { return LoadRequiredPicture(name); });
  });
}
