// The diary views' save and their context button: the Daily Diary's entry or the
// Weekly Diary's seven entries go into the stores of their years and are written
// to the diary files; unsaved edits are never dropped without asking, and every
// diary box takes at most 255 characters.
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "calendar/DayViewDrawing.h"
#include "calendar/MiniViewPage.h"
#include "organiser/DiaryFiles.h"
#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using DayViewDrawing::SetQuietly;

namespace {

// Keeps a box at 255 characters as a length-limited edit does: what is typed or
// pasted beyond the limit is not taken.
void LimitToShortText(QPlainTextEdit *box) {
  struct TLastChange {
    int Position = 0, Added = 0;
    bool Busy = false;
  };
  auto change = std::make_shared<TLastChange>();
  ConnectGuarded(box->document(), &QTextDocument::contentsChange, box,
                 [change](int position, int, int added) {
                   change->Position = position;
                   change->Added = added;
                 });
  ConnectGuarded(box, &QPlainTextEdit::textChanged, box, [box, change] {
    const int excess = box->document()->characterCount() - 1 - kDiaryEntryLength;
    if (excess <= 0 || change->Busy)
      return;
    change->Busy = true;
    QTextCursor cursor(box->document());
    // The excess comes off the end of what was just put in, else off the end.
    const int insertedEnd = change->Position + change->Added;
    const int end = insertedEnd - excess >= change->Position && change->Added >= excess
                        ? insertedEnd
                        : box->document()->characterCount() - 1;
    cursor.setPosition(end - excess);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    change->Busy = false;
  });
}

QString DiaryFilesText(const QString &folder) {
  return ResolvePath(folder + QString::fromLatin1(kLegacyDiaryFile)) + QStringLiteral("\r") +
         ResolvePath(folder + QString::fromLatin1(kDiary2010File)) + QStringLiteral("\r") +
         ResolvePath(folder + QStringLiteral("DATA\\DIARIES"));
}

} // namespace

std::array<QPlainTextEdit *, 7> TForm1::WeeklyDiaryMemos() const {
  return {Calendar().Memo5, Calendar().Memo6,  Calendar().Memo7, Calendar().Memo8,
          Calendar().Memo9, Calendar().Memo10, Calendar().Memo11};
}

void TForm1::ConnectDiaryPage() {
  for (QPlainTextEdit *box : WeeklyDiaryMemos())
    LimitToShortText(box);
  LimitToShortText(Calendar().TransMemo2);
  LimitToShortText(Calendar().Memo4);
  // Tab leaves a diary box as it leaves every other box of the page: an entry is
  // one line of its file and never holds a tab the user did not mean to type.
  for (QPlainTextEdit *box : WeeklyDiaryMemos())
    box->setTabChangesFocus(true);
  Calendar().TransMemo2->setTabChangesFocus(true);
  Calendar().Memo4->setTabChangesFocus(true);
  ConnectGuarded(Calendar().ToolButton53, &QToolButton::clicked, this,
                 [this] { ToolButton53Click(); });
  // The context button saves while a diary view is on and opens the Julian
  // calendar otherwise; its face says which.
  const auto showFace = [this] {
    const bool diary = Calendar().ToolButton55->isChecked() || Calendar().ToolButton58->isChecked();
    Calendar().ToolButton53->setText(diary ? QStringLiteral("S") : QStringLiteral("J"));
    Calendar().ToolButton53->setToolTip(diary ? QStringLiteral("Save Diary")
                                              : QStringLiteral("Julian Calendar"));
  };
  ConnectGuarded(Calendar().CalendarPanelButtons, &QButtonGroup::buttonToggled, this, showFace);
  showFace();
  // No box holds anything to save before the first text is typed.
  MarkDiarySaved();
}

void TForm1::EnableDiaryButtons(int year) {
  const bool diaryYear = IsDiaryYear(year);
  const std::pair<QToolButton *, const char *> buttons[] = {
      {Calendar().ToolButton55, "Diary"}, {Calendar().ToolButton58, "Weekly Diary"}};
  for (const auto &[button, hint] : buttons) {
    button->setEnabled(diaryYear);
    // A greyed button says why.
    button->setToolTip(diaryYear ? QString::fromLatin1(hint)
                                 : QString::fromLatin1(hint) + QStringLiteral(": ") +
                                       QString::fromLatin1(kDiaryYearsText));
  }
}

bool TForm1::DiaryViewMayChange(int mode) {
  // The same view again keeps what is being typed; the refresh leaves it.
  if (mode == DiaryShownMode || ConfirmDiaryChanges())
    return true;
  if (DiaryShownMode == 3 || DiaryShownMode == 4)
    (DiaryShownMode == 3 ? Calendar().ToolButton55 : Calendar().ToolButton58)->setChecked(true);
  return false;
}

void TForm1::ToolButton55Click() {
  if (!Calendar().ToolButton55->isChecked() || !IsDiaryYear(ShownYear))
    return;
  if (!DiaryViewMayChange(3))
    return;
  CalendarPanelMode = 3;
  SetQuietly(Options().MiniCalendarBox, 3);
  // The weekly boxes go first, so that no box the daily view does not own is left
  // over it.
  Calendar().Panel50->hide();
  Calendar().Panel51->hide();
  DateTimePicker1Change();
  Calendar().Panel17->hide();
  Calendar().Panel30->show();
  Calendar().TransMemo2->show();
  Calendar().Panel19->show();
}

void TForm1::ToolButton58Click() {
  if (!Calendar().ToolButton58->isChecked())
    return;
  if (!IsDiaryYear(ShownYear)) {
    Calendar().Panel50->hide();
    Calendar().Panel51->hide();
  } else {
    if (!DiaryViewMayChange(4))
      return;
    CalendarPanelMode = 4;
    SetQuietly(Options().MiniCalendarBox, 4);
    Calendar().Panel50->show();
    Calendar().Panel51->show();
    DateTimePicker1Change();
  }
  Calendar().Panel30->hide();
}

void TForm1::ToolButton53Click() {
  if (Calendar().ToolButton55->isChecked() || Calendar().ToolButton58->isChecked())
    SaveDiaryPage();
  else
    JulianShortcut();
}

bool TForm1::DiaryHasUnsavedEdits() const {
  const auto edited = [](const QPlainTextEdit *box) {
    return box && !box->isReadOnly() && box->document()->isModified();
  };
  if (DiaryShownMode == 3)
    return edited(Calendar().TransMemo2);
  if (DiaryShownMode == 4)
    for (const QPlainTextEdit *box : WeeklyDiaryMemos())
      if (edited(box))
        return true;
  return false;
}

void TForm1::MarkDiarySaved() {
  for (QPlainTextEdit *box : WeeklyDiaryMemos())
    box->document()->setModified(false);
  Calendar().TransMemo2->document()->setModified(false);
  Calendar().Memo4->document()->setModified(false);
}

bool TForm1::ConfirmDiaryChanges() {
  if (!DiaryHasUnsavedEdits())
    return true;
  switch (MessageDlg(QStringLiteral("Save diary changes?"), TMsgKind::Confirmation,
                     TMsgButtons::YesNoCancel)) {
  case TMsgResult::Yes:
    // A save that fails keeps the text and the view.
    return SaveDiaryPage();
  case TMsgResult::No:
    MarkDiarySaved();
    return true;
  default:
    return false;
  }
}

bool TForm1::DiaryMayBeRefilled() {
  if (!DiaryHasUnsavedEdits())
    return true;
  // The same day shown again keeps what is being typed.
  if (DiaryShownDate == QDate(ShownYear, ShownMonth, ShownDay) &&
      DiaryShownMode == CalendarPanelMode)
    return false;
  return ConfirmDiaryChanges();
}

void TForm1::DiaryPanelShown() {
  DiaryShownDate = QDate(ShownYear, ShownMonth, ShownDay);
  DiaryShownMode = CalendarPanelMode;
  MarkDiarySaved();
}

bool TForm1::SaveDiaryPage() {
  // The day the boxes show, which a date change waiting on the question has not
  // yet replaced.
  const QDate date = DiaryShownDate;
  if (!date.isValid())
    return true;
  const int year = date.year();
  const int slot = date.dayOfYear();
  const int weekday = date.dayOfWeek() - 1;
  const auto memos = WeeklyDiaryMemos();

  // The Mini-View's day steps come back with the diary.
  MiniView().EnableMiniViewDaySteps(true);

  if (year < kDiaryFirstYear || year > kDiaryLastYear) {
    Calendar().TransMemo2->clear();
    for (QPlainTextEdit *box : memos)
      box->clear();
  } else if (DiaryShownMode == 3) {
    const QString text = Calendar().TransMemo2->toPlainText();
    if (year <= kLegacyDiaryLastYear)
      StoreLegacyEntry(year, slot, text);
    else if (year == 2010)
      Diary2010Year[static_cast<std::size_t>(slot - 1)] = MakeDiaryEntry(text);
  } else if (DiaryShownMode == 4 && year <= 2010) {
    // Days shown read-only belong to no store.
    const TDiaryWeek week = DiaryWeek(year, slot, weekday);
    for (int k = 0; k < 7; ++k) {
      const TDiaryPlace place = LegacyWeekPlace(year, week[static_cast<std::size_t>(k)]);
      const QString text = memos[static_cast<std::size_t>(k)]->toPlainText();
      if (place.Store == TDiaryStoreKind::Legacy)
        StoreLegacyEntry(place.Year, place.Entry, text);
      else if (place.Store == TDiaryStoreKind::Year2010 && place.Entry >= 1 &&
               place.Entry <= kDiarySlots)
        Diary2010Year[static_cast<std::size_t>(place.Entry - 1)] = MakeDiaryEntry(text);
    }
  } else if (DiaryShownMode == 4 && year == kDiaryYearFilesFrom) {
    // The days of 2010 in the first week of 2011 go to the 2010 store, where the
    // views of 2010 and the printed diary find them; the year files take the rest.
    const TDiaryWeek week = DiaryWeek(year, slot, weekday);
    for (int k = 0; k < 7; ++k) {
      const TDiaryWeekDay &day = week[static_cast<std::size_t>(k)];
      if (day.YearOffset < 0)
        Diary2010Year[static_cast<std::size_t>(day.Slot - 1)] =
            MakeDiaryEntry(memos[static_cast<std::size_t>(k)]->toPlainText());
    }
  }

  // The diary files are written.
  ClearDiaryWriteFailure();
  bool written = WriteLegacyDiaryFiles();
  if (year >= kDiaryYearFilesFrom && year <= kDiaryLastYear)
    written = SaveDiaryYearFiles(year, slot, weekday) && written;
  if (!written) {
    const QString failure = DiaryWriteFailure();
    MessageDlg(QStringLiteral("Veltrano could not save the diary!\r\r") +
                   (failure.isEmpty() ? DiaryFilesText(ProgramFolder) : failure) +
                   QStringLiteral("\r\rYour text stays in the diary until it is saved."),
               TMsgKind::Error, TMsgButtons::Ok);
    return false;
  }
  // The sound says the diary is on disk, so it follows the write.
  const QString snap = ResolvePath(ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  if (QFileInfo(snap).isFile())
    PlaySoundFile(snap);
  // The boxes keep their texts, now saved.
  MarkDiarySaved();
  return true;
}

bool TForm1::SaveDiaryYearFiles(int year, int slot, int weekday) {
  const auto memos = WeeklyDiaryMemos();
  // The days the boxes show, each with its year (-1, 0, +1 from the picked one).
  struct TShownDay {
    TDiaryWeekDay Day;
    QString Text;
  };
  QList<TShownDay> shown;
  if (DiaryShownMode == 4) {
    const TDiaryWeek week = DiaryWeek(year, slot, weekday);
    for (int k = 0; k < 7; ++k)
      shown.append(
          {week[static_cast<std::size_t>(k)], memos[static_cast<std::size_t>(k)]->toPlainText()});
  } else if (DiaryShownMode == 3) {
    shown.append({TDiaryWeekDay{0, slot}, Calendar().TransMemo2->toPlainText()});
  }
  bool written = true;
  DiaryYear *const window[3] = {&DiaryWindow.Previous, &DiaryWindow.Current, &DiaryWindow.Next};
  for (int offset = -1; offset <= 1; ++offset) {
    // The days past 2150 belong to no year of the diary, the days of 2010 to the
    // 2010 store; a year with no day shown is left alone.
    const bool shows = std::any_of(shown.begin(), shown.end(), [offset](const TShownDay &day) {
      return day.Day.YearOffset == offset;
    });
    if (!IsDiaryYear(year + offset) || year + offset < kDiaryYearFilesFrom || !shows)
      continue;
    // The year file is read again first, so that only the days shown change.
    DiaryYear &days = *window[offset + 1];
    const bool readable = ReloadDiaryYear(year + offset, days);
    const DiaryYear before = days;
    for (const TShownDay &day : shown)
      if (day.Day.YearOffset == offset)
        if (DiaryEntry *entry = DiaryWindowEntry(DiaryWindow, day.Day))
          *entry = MakeDiaryEntry(day.Text);
    // A year is written when the save changes it, so its file is made with its
    // first entry; a file that is there but could not be read is never replaced.
    if (days == before)
      continue;
    written = readable && WriteDiaryYear(year + offset, days) && written;
  }
  return written;
}

void TForm1::JulianShortcut() {
  MiniView().EnableMiniViewDaySteps(false);
  PageControl1->setCurrentIndex(QZOriginalPage);
  SetTabsMultiLine(false);
  MiniView().ShowJulianView();
}
