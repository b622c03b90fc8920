// Handlers of the Events page and the events routines of the main window: reading
// and writing the current scheme, the day view's event lines, the two sort orders,
// the row jumps, the year arrows and the picture's brightness.
#include "organiser/EventsPage.h"
#include "app/AstroLibrary.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/CalendarPage.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayPage.h"
#include "organiser/EventEditorPage.h"
#include "organiser/EventsOfTheDay.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/PathResolver.h"
#include "printing/ReportsPage.h"
#include "ui/Brightness.h"
#include "ui/PictureButton.h"
#include "ui/components/fxLabel.h"
#include "worldtime/HomeLocation.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include <cmath>
#include <memory>

namespace {
void SetText(QLabel *label, const QString &text) {
  if (label)
    label->setText(text);
}

// The equinoxes and solstices of a year at home, from the astronomy library: its
// day, hour and minute on the home's clock at that instant (its summer time, the
// amount of it, a season below its zone line), as the moon's phases are shown. A
// season the library does not give (library missing, year out of its range)
// stays without a date.
TSeasonDates HomeSeasonDates(int year, const THomeLocation &home, TCalendarMode mode) {
  TSeasonDates seasons;
  const int jan1 = CalJan1Weekday(year, mode);
  const qint64 standardSeconds = std::llround(home.HomeTimeZone * 3600);
  for (int s = 0; s < 4; ++s) {
    int32_t day = 0, month = 0, yearOut = 0, hour = LunarNoEventHour, minute = 0;
    AstroLibHandle().FirstEquinox(year, s, jan1, home.HomeTimeZone, 0, 0,
                                  static_cast<uint16_t>(home.DaylightType), &day, &month, &yearOut,
                                  &hour, &minute);
    if (hour == LunarNoEventHour || day < 1)
      continue;
    // The library gives the home's standard time; the clock may run ahead of it
    // or behind it then. No equinox or solstice lies near a month's end, so the
    // day stays in its month.
    const QDateTime standard(QDate(year, 3 + 3 * s, day), QTime(hour, minute), Qt::UTC);
    if (!standard.isValid())
      continue;
    const QDateTime wall = HomeTimeOf(standard.addSecs(-standardSeconds));
    const QDateTime onClock = standard.addSecs(wall.offsetFromUtc() - standardSeconds);
    if (onClock.date().month() == 3 + 3 * s)
      seasons[s] = TEventDate{onClock.date().day(),    3 + 3 * s, 0, onClock.time().hour(),
                              onClock.time().minute(), true};
    else
      seasons[s] = TEventDate{day, 3 + 3 * s, 0, hour, minute, true};
  }
  return seasons;
}

void ReportSchemeWriteFailure(const QString &file) {
  MessageDlg(QStringLiteral("Veltrano could not save the events scheme!\r\r") + file +
                 QStringLiteral("\r\rThe events stay as they are until the program ends."),
             TMsgKind::Error, TMsgButtons::Ok);
}
} // namespace

QDate TForm1::EventsShownDate() const {
  const QDate shown(ShownYear, ShownMonth, ShownDay);
  if (shown.isValid())
    return shown;
  const QDate picked = Calendar().PickerDate();
  return picked.isValid() ? picked : HomeToday();
}

void TForm1::ReadEvents(bool rebuildEditorList) {
  EventEditor().ClearEventLists(rebuildEditorList);
  // No scheme is chosen before the start-up reaches the events.
  if (EventTable.SchemeFile.isEmpty())
    return;
  FileError(EventTable.SchemeFile);
  // A file that is there but cannot be opened reads as a scheme without events.
  SchemeReader.Read(EventTable.SchemeFile);
  const TSchemeFileContent &content = SchemeReader.Content();
  EventTable.Count = content.Count;
  for (int i = 0; i <= kMaxStoredEvents; ++i)
    EventTable.Slots[i] = content.Entries[i];
  const bool convert = SchemeVersionNeedsConversion(content.Version);
  if (convert)
    ConvertUsDaylightEntries(EventTable);
  ShowStoredEvents(rebuildEditorList);
  WarnOfUnreadEvents(content);
  // The old versions are written again as the current one, built names included.
  if (convert && !WriteEventSchemeFile(EventTable.SchemeFile, EventTable))
    ReportSchemeWriteFailure(EventTable.SchemeFile);
}

void TForm1::WarnOfUnreadEvents(const TSchemeFileContent &content) {
  QString what;
  if (content.CountBeyondTable)
    what = QStringLiteral("It holds more than 200 events; only the first 200 are read.");
  else if (content.CountNotNumber)
    what = QStringLiteral("Its count of events is damaged; the events found in it are read.");
  else if (ActiveEvents.ActiveCount > kMaxActiveEvents)
    what = QStringLiteral("More than 50 of its events are active; only the first 50 are shown.");
  // Once per scheme file and run, so that every re-reading does not ask again.
  if (what.isEmpty() || WarnedSchemeFiles.contains(EventTable.SchemeFile))
    return;
  WarnedSchemeFiles.append(EventTable.SchemeFile);
  MessageDlg(QStringLiteral("Events scheme ") + EventTable.SchemeFile + QStringLiteral("\r\r") +
                 what,
             TMsgKind::Warning, TMsgButtons::Ok);
}

void TForm1::ShowStoredEvents(bool rebuildEditorList) {
  const TCalendarMode mode{CalendarMode, Changeover1752};
  const int year = EventsShownDate().year();
  const auto &start = HomeLocation.DstStartRule, &end = HomeLocation.DstEndRule;
  // The seasons are read on the home's clock: the PC's while its zone is the
  // home's, otherwise the home's zone or its own rule.
  const QByteArray clock = PcZoneIsHome() ? QByteArrayLiteral("PC") : HomeLocation.HomeZone.id();
  const TEventYearKey key{year,
                          mode,
                          HomeLocation.HomeTimeZone,
                          HomeLocation.DaylightType,
                          {start[0], start[1], start[2], end[0], end[1], end[2]},
                          clock};
  const TEventYearDates &dates =
      EventYearDates.Get(key, [&] { return HomeSeasonDates(year, HomeLocation, mode); });
  const TEventsReading reading =
      BuildActiveEvents(EventTable, dates, HomeLocation.HomeLatitude, ActiveEvents);

  EventEditor().ShowYearEvents(reading.ListItems);
  EventEditor().ShowStoredEvents(reading.EditorItems, rebuildEditorList);
}

void TForm1::WriteEventsToDisk() {
  RestoreSeasonNames(EventTable);
  if (!WriteEventSchemeFile(EventTable.SchemeFile, EventTable)) {
    ReportSchemeWriteFailure(EventTable.SchemeFile);
    ShowStoredEvents(false);
    return;
  }
  ReadEvents(false);
}

void TForm1::LoadChosenEventScheme() {
  // A slot outside 1..10 names no scheme file; the first scheme stands in.
  if (SchemeChosen < 1 || SchemeChosen > 10)
    SchemeChosen = 1;
  EventEditor().ShowSchemeQuietly(SchemeChosen - 1);
  EventTable.SchemeFile =
      ProgramFolder +
      QStringLiteral("Data\\Scheme6%1.TXT").arg(SchemeChosen, 2, 10, QLatin1Char('0'));
  FileError(EventTable.SchemeFile);
  ReadEvents(true);
}

void TForm1::UpgradeEventSchemes() {
  QStringList extra;
  const bool haveExtra = ReadBoundedLines(
      ProgramFolder + QStringLiteral("Data\\v6 Extra Events.TXT"), 12 * kMaxStoredEvents, extra);
  for (int n = 1; n <= 9; ++n) {
    const QString oldFile = ProgramFolder + QStringLiteral("Data\\Scheme30%1.txt").arg(n);
    if (!QFileInfo(ResolvePath(oldFile)).isFile())
      continue;
    QStringList oldLines, newLines;
    if (!ReadBoundedLines(oldFile, 3 + 12 * kMaxStoredEvents, oldLines))
      continue;
    // The extra events count only when their file is there to be appended.
    if (!UpgradedSchemeLines(oldLines, extra, haveExtra ? 21 : 0, newLines))
      continue;
    const QString newFile = ProgramFolder + QStringLiteral("Data\\Scheme60%1.txt").arg(n);
    if (!WriteTextLines(ResolvePath(newFile), newLines)) {
      ReportSchemeWriteFailure(newFile);
      continue;
    }
    EventTable.SchemeFile = newFile;
    ReadEvents(true);
    SortEventTable(EventTable);
    WriteEventsToDisk();
  }
}

void TForm1::EventDisplay2(bool &, bool reread, bool calendarTexts, bool eventsList) {
  if (reread) {
    ReadEvents(true);
    SortActiveEventsByDate(ActiveEvents);
  }
  if (calendarTexts) {
    const QDate shown = EventsShownDate();
    const TDayViewTexts texts =
        DayViewEventTexts(ActiveEvents, shown.year(), shown.month(), shown.day(), ShowSaints,
                          TCalendarMode{CalendarMode, Changeover1752});
    Calendar().ShowEventLines(texts.EventLine, texts.Countdown);
    Events().ShowCountdown(texts.Countdown);
    Options().ShowSaintLine(texts.SaintLine);
  }
  if (eventsList)
    Events().ShowEventRows(ActiveEvents);
}

void TForm1::SortByNameButtonClick() {
  EventsSortByName = true;
  // The stored order is the name order, and the reader lists in stored order. The
  // refresh's own re-reading leaves the lists as a reading before it would, so the
  // scheme is read once.
  EventDisplay2(ForceRefresh, true, true, false);
}

void TForm1::SortByDateButtonClick() {
  EventsSortByName = false;
  EventDisplay2(ForceRefresh, true, true, false);
  EventEditor().ShowYearEvents(DateOrderedListItems(ActiveEvents, EventsShownDate().year()));
}

void TForm1::ApplyEventsRefreshRule() {
  if (EventsSortByName)
    SortByNameButtonClick();
  else
    SortByDateButtonClick();
  EventDisplay2(ForceRefresh, false, false, true);
}

void TEventsPage::SelectWindow(int n) {
  if (n < 1 || n > kMaxActiveEvents)
    return;
  const TActiveEventRecord &record = Form.ActiveEvents.Records[n];
  if (IsPlaceholder(record))
    return;
  const QDate target(Form.EventsShownDate().year(), record.Month, record.Day);
  if (!target.isValid())
    return;
  Form.ShownMonth = record.Month;
  Form.ShownDay = record.Day;
  Form.Calendar().ShowMonthQuietly(record.Month);
  Form.Calendar().ShowPickerDateQuietly(target);
  Form.PageControl1->setCurrentIndex(TForm1::CalendarPage);
}

void TEventsPage::EventRowClick(int n) {
  SelectWindow(n);
  Form.DateTimePicker1Change();
}

void TEventsPage::UpDown5Click() {
  const int year = UpDown5->value();
  const QDate picked = Form.Calendar().PickerDate();
  const QDate main = picked.isValid() ? picked : Form.EventsShownDate();
  const TCalendarMode mode{Form.CalendarMode, Form.Changeover1752};
  const int day = std::min(main.day(), CalDaysInMonth(main.month(), year, mode));
  const QDate date(year, main.month(), day);
  Form.ShownYear = year;
  Form.Calendar().ShowPickerDateQuietly(date);
  Form.MiniView().SetDateQuietly(date);
  Form.OnThisDay().SetDateQuietly(date);
  Form.DateTimePicker1Change();
  Form.Reports().ShowReportYear(year);
  SetText(Label195, QString::number(year));
  Form.ApplyEventsRefreshRule();
}

void TEventsPage::UpDown5MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  const QDate today = HomeToday();
  Form.Calendar().ShowPickerDateQuietly(today);
  Form.ShownYear = today.year();
  {
    const QSignalBlocker block(UpDown5);
    UpDown5->setValue(today.year());
  }
  SetText(Label195, QString::number(today.year()));
  Form.ApplyEventsRefreshRule();
}

void TEventsPage::EventsImageMouseDown(Qt::MouseButton button) {
  UpDown5MouseDown(button);
}

void TEventsPage::TrackBar1Change() {
  Form.ApplyEventsImageBrightness();
  fxLabel15->setText(QStringLiteral("[") + QString::number(TrackBar1->value()) +
                     QStringLiteral("]"));
  Form.EventsBrightness = TrackBar1->value();
}

void TEventsPage::ShowYear(int year) {
  UpDown5->setValue(year);
}

void TEventsPage::ShowYearQuietly(int year) {
  if (!UpDown5)
    return;
  const QSignalBlocker block(UpDown5);
  UpDown5->setValue(year);
}

void TEventsPage::ShowYearLine(int year) {
  const QString text = QString::number(year);
  if (Label195 && Label195->text() != text)
    Label195->setText(text);
}

void TEventsPage::ShowClockLine(const QString &text) {
  SetChangedCaption(EventLabel193, text);
}

void TEventsPage::ShowDayCount(const QString &text) {
  SetChangedCaption(EventLabel194, text);
}

void TEventsPage::ShowCountdown(const QString &text) {
  SetText(VtEventLabel368, text);
}

void TEventsPage::ShowSchemeName(const QString &name) {
  EventLabel100->setText(QStringLiteral("Scheme: ") + name);
}

void TEventsPage::ShowEventRows(const TActiveEventTable &events) {
  if (QLabel *banner = VtEventLabel368) {
    QPalette palette = banner->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(palette);
  }
  for (int k = 1; k <= kMaxActiveEvents; ++k) {
    const TEventsPageRow row = EventsPageRow(events.Records[k]);
    SetText(EventRowNameLabels[k - 1], row.Name);
    SetText(EventRowWeekdayLabels[k - 1], row.Weekday);
    SetText(EventRowDateLabels[k - 1], row.Date);
  }
}

QSize TEventsPage::PictureSize() const {
  return EventsImage->size();
}

void TEventsPage::ShowBrightened(const QImage &base) {
  if (!EventsImage)
    return;
  EventsImage->setPixmap(
      QPixmap::fromImage(BrightenedImage(base, TrackBar1 ? TrackBar1->value() : 0)));
}

void TEventsPage::ShowPicture(const QImage &picture) {
  if (EventsImage)
    EventsImage->setPixmap(QPixmap::fromImage(picture));
}

void TEventsPage::SetBrightness(int brightness) {
  TrackBar1->setValue(brightness);
}

void TEventsPage::ToggleBrightnessSlider() {
  TrackBar1->setVisible(TrackBar1->isHidden());
}

void TEventsPage::HideBrightnessSlider() {
  TrackBar1->hide();
}

void TEventsPage::OnBrightnessLabelClick(std::function<void()> click) {
  new TPictureButton(fxLabel15, std::move(click));
}

void TEventsPage::ShowBrightnessLabel(bool visible) {
  if (fxLabel15)
    fxLabel15->setVisible(visible);
}

int TEventsPage::EventsPageYear() const {
  return UpDown5 ? UpDown5->value() : Form.ShownYear;
}

void TOptionsPage::ShowSaintLine(const QString &text) {
  if (Label71)
    Label71->setText(text);
}
