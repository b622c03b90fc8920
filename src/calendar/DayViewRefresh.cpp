// The day-view refresh: the one routine that brings the Calendar page into line
// with the date of the main date picker, step by step in a fixed order.
#include "app/AboutPage.h"
#include "app/AppError.h"
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "calendar/CalendarPage.h"
#include "calendar/CalendarRange.h"
#include "calendar/DayView.h"
#include "calendar/DayViewDrawing.h"
#include "calendar/MiniViewPage.h"
#include "organiser/EventsPage.h"
#include "platform/HomeClock.h"
#include "platform/PathResolver.h"
#include "printing/ReportsPage.h"
#include "ui/JpegReader.h"
#include "ui/MonthPicture.h"
#include "ui/MonthPictureCache.h"
#include "ui/MonthPictureLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPixmap>
#include <QToolButton>

using namespace DayViewDrawing;

namespace {

// The date a refresh shows for `date`: kept to the calendar's range as the main
// picker keeps a date set on it, and the picker's own (`shown`) for an invalid one.
QDate ShowableDate(const QDate &date, const QDate &shown) {
  if (!date.isValid())
    return shown;
  return std::clamp(date, CalendarFirstDate(), CalendarLastDate());
}

} // namespace

void TForm1::ShowMonthPicture(int month) {
  if (month == PictureMonth)
    return;
  // A picture the user chose that is gone or unreadable gives way to the month's
  // picture, and the choice is dropped so that it is not looked for again.
  QImage picture;
  QString error;
  if (UserCalendarImage) {
    if (!ReadUserCalendarPicture(ResolvePath(UserCalendarImageFile), picture)) {
      UserCalendarImage = false;
      UserCalendarImageFile.clear();
      Options().ShowUserPictureOffQuietly();
    } else {
      ++MonthPictureLoads;
      // The month pictures are not shown while the user's own is: not kept either.
      if (MonthPictures)
        MonthPictures->KeepOnly({});
    }
  }
  QImage scaled;
  QString path;
  if (!UserCalendarImage) {
    const QString file =
        ProgramFolder + MonthPictureName(month, NaturePack, HomeLocation.HomeLatitude);
    FileError(file); // a missing month picture ends the program
    ++MonthPictureLoads;
    if (!MonthPictures)
      MonthPictures = std::make_shared<TMonthPictureCache>();
    path = ResolvePath(file);
    TMonthPictureCache::TPicture ahead;
    if (MonthPictures->Take(path, ahead)) {
      picture = ahead.Picture;
      scaled = ahead.Scaled;
    } else if (!ReadJpegFile(path, picture, error, QImage::Format_RGB32)) {
      // Decoded into the format the picture is painted from, so that making the
      // label's pixmap converts nothing.
      throw EAppError(QStringLiteral("Unable to read the picture %1: %2").arg(file, error));
    }
  }
  MonthPicture = picture;
  PictureMonth = month;
  Calendar().ShowMonthPicture(MonthPicture);
  const std::optional<QSize> scaledSize = Calendar().MonthPictureScaledSize();
  if (!scaledSize || path.isEmpty())
    return;
  const QSize size = *scaledSize;
  if (!scaled.isNull() && scaled.size() == size)
    Calendar().ShowScaledMonthPicture(scaled);
  // The other months' pictures are made ready while the user looks at this one,
  // the next and the previous month first: started once the event loop has
  // painted the change, so that the decoding does not compete with it. All
  // twelve are kept (about 1 MB each), since a typed date may jump to any month.
  QMetaObject::invokeMethod(this, GuardSlot([this, month, size] {
                              if (!MonthPictures || UserCalendarImage)
                                return;
                              QStringList files;
                              for (const int step : {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6})
                                files << ResolvePath(ProgramFolder +
                                                     MonthPictureName((month + 11 + step) % 12 + 1,
                                                                      NaturePack,
                                                                      HomeLocation.HomeLatitude));
                              MonthPictures->KeepOnly(files);
                              for (qsizetype i = 1; i < files.size(); ++i)
                                MonthPictures->Prefetch(files[i], size);
                            }),
                            Qt::QueuedConnection);
}

void TForm1::DateTimePicker1Change() {
  ShowDate(Calendar().PickerDate());
}

void TForm1::ShowDate(const QDate &date) {
  // The date to show, kept to the picker's range as the picker keeps a date set
  // on it (an invalid one leaves the picker's own); and the one shown before it.
  const QDate picked = ShowableDate(date, Calendar().PickerDate());
  if (!picked.isValid())
    return; // no page made yet to show it on
  int lastYear = 0, lastMonth = 0, lastDay = 0;
  DecodeDate(LastShownDate, lastYear, lastMonth, lastDay);
  const int monthAtStart = ShownMonth;

  // The month up-down follows too: left on an older month, its next arrow
  // would step from a month that is not shown.
  Events().ShowYearLine(picked.year());
  Events().ShowYearQuietly(picked.year());
  Calendar().ShowYearQuietly(picked.year());
  Reports().ShowReportYear(picked.year());
  Calendar().ShowMonthQuietly(picked.month());

  // The whole-year reports keep their own month.
  if (!Reports().ReportsPageShowsWholeYear() && monthAtStart >= 1 && monthAtStart <= 12)
    Reports().ShowReportStartMonth(monthAtStart - 1);
  Calendar().EnableDiaryButtons(picked.year());

  // The month picture.
  ShowMonthPicture(picked.month());

  // Headings of both grids; the weekend colours come with the grid.
  const std::array<QString, 7> headings = WeekdayHeadingTexts(Settings().WeekStartsSunday());
  Calendar().ShowWeekdayHeadings(headings);
  MiniView().ShowHeadings(headings);

  // The picker holds the date alone.
  Calendar().ShowPickerDateQuietly(picked);
  ShownDateModel.Set(picked);
  ShownYear = picked.year();
  ShownMonth = picked.month();
  ShownDay = picked.day();
  // The mini calendars follow the month now shown, so that with the grid they
  // show three months in a row whichever control moved the date.
  Calendar().CalcMiniCalendar();
  TDayView view;
  BuildDayView(ShownYear, ShownMonth, ShownDay, Settings().WeekStartsSunday(), HomeToday(),
               TCalendarMode{CalendarMode, Changeover1752}, view);
  ShownWeekday = static_cast<quint16>(view.ShownWeekday);
  ShownMonthStartWeekday = view.StartWeekday;
  WeekNumbers = view.WeekNumbers;

  // The daylight-saving window of the shown year.
  ShownYearDaylight = HomeDaylightWindow(HomeLocation, ShownYear);

  // The grid and its markers.
  DayGrid = view.Grid;
  ShownCell = view.ShownCell;
  const TMarkerPlace page =
      CalendarMarkerPlace(view.MarkerRow, view.MarkerColumn, view.MarkerExtra, LargeCalendarFont);
  const TMarkerPlace mini =
      MiniViewMarkerPlace(view.MarkerRow, view.MarkerColumn, view.MarkerExtra, LargeCalendarFont);
  // Today's markers stand on today's cell while today's month is shown.
  const TMarkerPlace todayPage = CalendarMarkerPlace(view.TodayMarkerRow, view.TodayMarkerColumn,
                                                     view.MarkerExtra, LargeCalendarFont);
  const TMarkerPlace todayMini = MiniViewMarkerPlace(view.TodayMarkerRow, view.TodayMarkerColumn,
                                                     view.MarkerExtra, LargeCalendarFont);
  Calendar().ShowDayMarkers(QPoint(page.Left, page.Top), view.ShowsTodayMonth,
                            QPoint(todayPage.Left, todayPage.Top));
  MiniView().ShowHighlightAt(QPoint(mini.Left, mini.Top));
  MiniView().ShowTodayMarker(view.ShowsTodayMonth, view.ShowsTodayMonth
                                                       ? QPoint(todayMini.Left, todayMini.Top)
                                                       : QPoint());

  // The month grids.
  Calendar().OldCalDisplay(DayGrid, WeekNumbers);
  // The Julian view keeps its own month in the Mini-View's grid.
  if (CalendarMode == 0)
    MiniView().NewCalDisplay(DayGrid, WeekNumbers);
  if (GridRebuildPending) {
    Options().PrefCalDisplay();
    GridRebuildPending = false;
  }
  PrintDayGrid = DayGrid;

  const QDateTime now = HomeNow();

  // The moon phases are redrawn only for a new month, whatever the lower panel
  // shows: the list kept behind a diary is the new month's when it comes back.
  if (picked.month() != lastMonth || picked.year() != lastYear)
    MoonPhaseDisplayA();

  // The date statistics and the sun line.
  ShowDateStatistics(now);
  ShowSunRiseAndSetLine(now);

  // The events of the new date: sorted, on the day view and in the Events page's
  // rows.
  ApplyEventsRefreshRule();

  // The moon and twilight lines.
  ShowMoonAndTwilightLines(now);

  // The date is remembered and copied to the Mini-View: the picker's, read again
  // after the steps above as it always was.
  LastShownDate = QDateToDateTime(Calendar().PickerDate());
  MiniView().SetDateQuietly(Calendar().PickerDate());

  // The diary of the day.
  Calendar().ShowDiaryPanel();

  // The About page's title answers to a click from now on.
  if (picked == QDate(1971, 1, 23))
    About().ShowTitleAnswersClicks();

  // The picker keeps its long date.
  Calendar().KeepPickerLongFormat();
}

void TCalendarPage::KeepPickerLongFormat() {
  const QString format = QStringLiteral("dd MMMM yyyy");
  if (DateTimePicker1->displayFormat() != format)
    DateTimePicker1->setDisplayFormat(format);
}

void TCalendarPage::ShowWeekdayHeadings(const std::array<QString, 7> &headings) {
  for (int c = 0; c < 7; ++c)
    SetText(WeekdayHeadings[c], headings[static_cast<std::size_t>(c)]);
}

std::optional<QSize> TCalendarPage::MonthPictureScaledSize() const {
  if (const auto *box = dynamic_cast<const TPictureLabel *>(StarSignImage))
    return box->ScaledSize();
  return std::nullopt;
}

void TCalendarPage::ShowScaledMonthPicture(const QImage &scaled) {
  if (auto *box = dynamic_cast<TPictureLabel *>(StarSignImage))
    box->SetScaledPixmap(scaled);
}

void TCalendarPage::ShowDayMarkers(const QPoint &shown, bool todayShown, const QPoint &today) {
  Shape9->move(shown);
  Shape9->show();
  if (todayShown)
    Shape10->move(today);
  Shape10->setVisible(todayShown);
}

void TOptionsPage::ShowUserPictureOffQuietly() {
  if (UserImageCheckBox) {
    const QSignalBlocker block(UserImageCheckBox);
    UserImageCheckBox->setChecked(false);
  }
}
