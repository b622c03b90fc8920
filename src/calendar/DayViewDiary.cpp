// The day view's diary panel: what the refresh shows of the diary stores in the
// Daily and Weekly Diary views, and which boxes it leaves read-only.
#include "app/PagesF.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/CalendarPage.h"
#include "calendar/DateTexts.h"
#include "organiser/DiaryFiles.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The weekday words of the diary titles, Monday first, always in English.
constexpr const char *kDiaryDayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};

// Sets a box's text only when it differs, so that an unchanged box keeps its
// cursor and its change handler does not run for nothing.
void ShowEntry(QPlainTextEdit *box, const QString &text) {
  if (box->toPlainText() != text)
    box->setPlainText(text);
}

} // namespace

void TForm1::ShowDiaryPanel() {
  if (CalendarPanelMode != 3 && CalendarPanelMode != 4)
    return;
  // Unsaved edits are not dropped without asking (DiaryPage.cpp).
  if (!DiaryMayBeRefilled())
    return;
  if (CalendarPanelMode == 3)
    ShowDailyDiary();
  else
    ShowWeeklyDiary();
  DiaryPanelShown();
}

void TForm1::ShowDailyDiary() {
  const int year = ShownYear;
  const int slot = CalDayOfYear(ShownDay, ShownMonth, year);
  // Outside the diary years the boxes cannot be written in.
  const bool diaryYear = IsDiaryYear(year);
  Calendar().Memo4->setReadOnly(!diaryYear);
  Calendar().TransMemo2->setReadOnly(!diaryYear);
  // Outside the diary years both boxes keep their texts.
  if (slot >= 1 && slot <= kDiarySlots) {
    if (year >= kLegacyDiaryFirstYear && year <= kLegacyDiaryLastYear) {
      const DiaryEntry entry = LegacyDiaryTable.At(year, slot);
      ShowEntry(Calendar().TransMemo2, entry);
      ShowEntry(Calendar().Memo4, entry);
    } else if (year == 2010) {
      ShowEntry(Calendar().TransMemo2, Diary2010Year[static_cast<std::size_t>(slot - 1)]);
    } else if (diaryYear) {
      bool found = false;
      LoadDiaryYear(year, DiaryWindow.Current, found);
      const DiaryEntry &entry = DiaryWindow.Current[static_cast<std::size_t>(slot - 1)];
      ShowEntry(Calendar().TransMemo2, entry);
      ShowEntry(Calendar().Memo4, entry);
    }
  }
  // The title from the shown cell, then the title alone over the box.
  QString title = QString::fromLatin1(kDiaryDayNames[ShownWeekday % 7]) + QLatin1Char(' ');
  if (ShownCell >= 1 && ShownCell <= static_cast<int>(DayGrid.size())) {
    const TDayCell &cell = DayGrid[static_cast<std::size_t>(ShownCell - 1)];
    title += cell.DayText + QLatin1Char(' ') + cell.MonthName + QLatin1Char(' ') + cell.YearText;
  }
  Calendar().TextDiary->setText(title);
  Calendar().Label347->setText(title);
}

void TForm1::ShowWeeklyDiary() {
  QPlainTextEdit *const memos[7] = {Calendar().Memo5, Calendar().Memo6, Calendar().Memo7,
                                    Calendar().Memo8, Calendar().Memo9, Calendar().Memo10,
                                    Calendar().Memo11};
  QLabel *const titles[7] = {Calendar().TextMonday,    Calendar().TextTuesday,
                             Calendar().TextWednesday, Calendar().TextThursday,
                             Calendar().TextFriday,    Calendar().TextSaturday,
                             Calendar().TextSunday};
  const int year = ShownYear;
  const int weekday = ShownWeekday % 7;
  const QDate shown(year, ShownMonth, ShownDay);

  // Every title names its own day, month and year.
  for (int k = 0; k < 7; ++k) {
    const QDate day = shown.addDays(k - weekday);
    QString month;
    LongMonthNameText(day.month(), month);
    titles[k]->setText(QString::fromLatin1(kDiaryDayNames[k]) + QStringLiteral(", ") +
                       QString::number(day.day()) + QLatin1Char(' ') + month + QLatin1Char(' ') +
                       QString::number(day.year()));
  }

  const int slot = CalDayOfYear(ShownDay, ShownMonth, year);
  if (year >= kDiaryFirstYear && year <= 2010) {
    // Each box takes its day from the store that holds it; a day no store
    // holds (before 2000, or after 2009 in a week of 2009 or 2010) is shown empty
    // and read-only. The read-only state is set afresh for all seven boxes, so a
    // week after the first one of 2000 is writable again.
    const TDiaryWeek week = DiaryWeek(year, slot, weekday);
    for (int k = 0; k < 7; ++k) {
      const TDiaryPlace place = LegacyWeekPlace(year, week[static_cast<std::size_t>(k)]);
      QString text;
      if (place.Store == TDiaryStoreKind::Legacy)
        text = LegacyDiaryTable.At(place.Year, place.Entry);
      else if (place.Store == TDiaryStoreKind::Year2010 && place.Entry >= 1 &&
               place.Entry <= kDiarySlots)
        text = Diary2010Year[static_cast<std::size_t>(place.Entry - 1)];
      ShowEntry(memos[k], text);
      memos[k]->setReadOnly(place.Store == TDiaryStoreKind::None);
    }
  } else if (IsDiaryYear(year)) {
    // The diary years around the shown one, from their year files; the days of
    // 2010 in the first week of 2011 come from the 2010 store, which the views of
    // 2010 and the printed diary read too.
    bool found = false;
    if (year - 1 < kDiaryYearFilesFrom)
      DiaryWindow.Previous = DiaryYearEntries(year - 1);
    else
      LoadDiaryYear(year - 1, DiaryWindow.Previous, found);
    LoadDiaryYear(year, DiaryWindow.Current, found);
    LoadDiaryYear(year + 1, DiaryWindow.Next, found);
    LoadDiaryPosition();
    // The days after 2150 in its last week are shown empty and take no text.
    const TDiaryWeek week = DiaryWeek(year, slot, weekday);
    for (int k = 0; k < 7; ++k)
      memos[k]->setReadOnly(!IsDiaryDay(year, week[static_cast<std::size_t>(k)]));
  } else {
    // Outside the diary years the boxes keep their texts and take no edits.
    for (QPlainTextEdit *memo : memos)
      memo->setReadOnly(true);
  }
}
