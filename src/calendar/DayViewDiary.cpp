// The Calendar page's diary panel: what the refresh shows of the window's diary
// store in the Daily and Weekly Diary views, and which boxes it leaves read-only.
#include "app/PagesF.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/CalendarPage.h"
#include "calendar/DateTexts.h"
#include "organiser/DiaryStore.h"
#include "ui/BoxText.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The weekday words of the diary titles, Monday first, always in English.
constexpr const char *kDiaryDayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};

// Sets a box's text only when it differs, so that an unchanged box keeps its
// cursor and its change handler does not run for nothing.
void ShowEntry(QPlainTextEdit *box, const QString &text) {
  if (BoxText(box) != text)
    box->setPlainText(text);
}

} // namespace

void TCalendarPage::ShowDiaryPanel() {
  if (Form.CalendarPanelMode != 3 && Form.CalendarPanelMode != 4)
    return;
  // Unsaved edits are not dropped without asking (DiaryPage.cpp).
  if (!DiaryMayBeRefilled())
    return;
  if (Form.CalendarPanelMode == 3)
    ShowDailyDiary();
  else
    ShowWeeklyDiary();
  DiaryPanelShown();
}

void TCalendarPage::ShowDailyDiary() {
  const int year = Form.ShownYear;
  const int slot = CalDayOfYear(Form.ShownDay, Form.ShownMonth, year);
  // Outside the diary years the boxes cannot be written in, and both keep their
  // texts.
  const bool diaryYear = IsDiaryYear(year);
  Memo4->setReadOnly(!diaryYear);
  TransMemo2->setReadOnly(!diaryYear);
  if (diaryYear && slot >= 1 && slot <= kDiarySlots) {
    const DiaryEntry entry = Diary.LoadDiaryDay(year, slot);
    ShowEntry(TransMemo2, entry);
    // The 2010 store fills the day's box only.
    if (year != 2010)
      ShowEntry(Memo4, entry);
  }
  // The title from the shown cell, then the title alone over the box.
  QString title = QString::fromLatin1(kDiaryDayNames[Form.ShownWeekday % 7]) + QLatin1Char(' ');
  if (Form.ShownCell >= 1 && Form.ShownCell <= static_cast<int>(Form.DayGrid.size())) {
    const TDayCell &cell = Form.DayGrid[static_cast<std::size_t>(Form.ShownCell - 1)];
    title += cell.DayText + QLatin1Char(' ') + cell.MonthName + QLatin1Char(' ') + cell.YearText;
  }
  TextDiary->setText(title);
  Label347->setText(title);
}

void TCalendarPage::ShowWeeklyDiary() {
  const auto memos = WeeklyDiaryMemos();
  QLabel *const titles[7] = {TextMonday, TextTuesday,  TextWednesday, TextThursday,
                             TextFriday, TextSaturday, TextSunday};
  const int year = Form.ShownYear;
  const int weekday = Form.ShownWeekday % 7;
  const QDate shown(year, Form.ShownMonth, Form.ShownDay);

  // Every title names its own day, month and year.
  for (int k = 0; k < 7; ++k) {
    const QDate day = shown.addDays(k - weekday);
    QString month;
    LongMonthNameText(day.month(), month);
    titles[k]->setText(QString::fromLatin1(kDiaryDayNames[k]) + QStringLiteral(", ") +
                       QString::number(day.day()) + QLatin1Char(' ') + month + QLatin1Char(' ') +
                       QString::number(day.year()));
  }

  const int slot = CalDayOfYear(Form.ShownDay, Form.ShownMonth, year);
  if (year >= kDiaryFirstYear && year <= 2010) {
    // Each box takes its day from the store that holds it; a day no store
    // holds (before 2000, or after 2009 in a week of 2009 or 2010) is shown empty
    // and read-only. The read-only state is set afresh for all seven boxes, so a
    // week after the first one of 2000 is writable again.
    const auto entries = Diary.LegacyDiaryWeek(year, slot, weekday);
    for (std::size_t k = 0; k < 7; ++k) {
      ShowEntry(memos[k], entries[k].value_or(DiaryEntry()));
      memos[k]->setReadOnly(!entries[k]);
    }
  } else if (IsDiaryYear(year)) {
    // The diary years around the shown one, from their year files; the days of
    // 2010 in the first week of 2011 come from the 2010 store.
    Diary.LoadDiaryWindow(year);
    LoadDiaryPosition();
    // The days after 2150 in its last week are shown empty and take no text.
    const auto entries = Diary.DiaryWeekEntries(year, slot, weekday);
    for (std::size_t k = 0; k < 7; ++k)
      memos[k]->setReadOnly(!entries[k]);
  } else {
    // Outside the diary years no store holds a day of the week: the boxes are
    // empty under their days' titles and take no edits, rather than showing the
    // texts of the week shown before as if they were these days'.
    for (QPlainTextEdit *memo : memos) {
      ShowEntry(memo, DiaryEntry());
      memo->setReadOnly(true);
    }
  }
}

void TCalendarPage::LoadDiaryPosition() {
  if (Form.CalendarPanelMode != 4)
    return;
  const auto memos = WeeklyDiaryMemos();
  const auto entries = Diary.DiaryWeekEntries(
      Form.ShownYear, CalDayOfYear(Form.ShownDay, Form.ShownMonth, Form.ShownYear),
      Form.ShownWeekday);
  // The days after 2150 have no store: shown empty.
  for (std::size_t k = 0; k < 7; ++k)
    memos[k]->setPlainText(entries[k].value_or(DiaryEntry()));
}

void TCalendarPage::SaveDiaryPosition() {
  if (Form.CalendarPanelMode != 4)
    return;
  // Every text is read before any entry changes.
  std::array<QString, 7> texts;
  const auto memos = WeeklyDiaryMemos();
  for (std::size_t k = 0; k < 7; ++k)
    texts[k] = BoxText(memos[k]);
  Diary.StoreDiaryWeek(Form.ShownYear, CalDayOfYear(Form.ShownDay, Form.ShownMonth, Form.ShownYear),
                       Form.ShownWeekday, texts);
}
