// The diary views' save and their context button: the Daily Diary's entry or the
// Weekly Diary's seven entries go into the stores of their years and are written
// to the diary files; unsaved edits are never dropped without asking, and every
// diary box takes at most 255 characters.
#include "app/PagesF.h"
#include "organiser/DiaryFiles.h"
#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

namespace {

// Keeps a box at 255 characters as a length-limited edit does: what is typed or
// pasted beyond the limit is not taken.
void LimitToShortText(QPlainTextEdit *box) {
  struct TLastChange {
    int Position = 0, Added = 0;
    bool Busy = false;
  };
  auto change = std::make_shared<TLastChange>();
  QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                   [change](int position, int, int added) {
                     change->Position = position;
                     change->Added = added;
                   });
  QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, change] {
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
  return {Memo5, Memo6, Memo7, Memo8, Memo9, Memo10, Memo11};
}

void TForm1::ConnectDiaryPage() {
  for (QPlainTextEdit *box : WeeklyDiaryMemos())
    LimitToShortText(box);
  LimitToShortText(TransMemo2);
  LimitToShortText(Memo4);
  connect(ToolButton53, &QToolButton::clicked, this, [this] { ToolButton53Click(); });
  // The context button saves while a diary view is on and opens the Julian
  // calendar otherwise; its face says which.
  const auto showFace = [this] {
    const bool diary = ToolButton55->isChecked() || ToolButton58->isChecked();
    ToolButton53->setText(diary ? QStringLiteral("S") : QStringLiteral("J"));
    ToolButton53->setToolTip(diary ? QStringLiteral("Save Diary")
                                   : QStringLiteral("Julian Calendar"));
  };
  connect(CalendarPanelButtons, &QButtonGroup::buttonToggled, this, showFace);
  showFace();
}

void TForm1::ToolButton53Click() {
  if (ToolButton55->isChecked() || ToolButton58->isChecked())
    SaveDiaryPage();
  else
    JulianShortcut();
}

bool TForm1::DiaryHasUnsavedEdits() const {
  const auto edited = [](const QPlainTextEdit *box) {
    return box && !box->isReadOnly() && box->document()->isModified();
  };
  if (DiaryShownMode == 3)
    return edited(TransMemo2);
  if (DiaryShownMode == 4)
    for (const QPlainTextEdit *box : WeeklyDiaryMemos())
      if (edited(box))
        return true;
  return false;
}

void TForm1::MarkDiarySaved() {
  for (QPlainTextEdit *box : WeeklyDiaryMemos())
    box->document()->setModified(false);
  TransMemo2->document()->setModified(false);
  Memo4->document()->setModified(false);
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
  for (QToolButton *step : {SpeedButton30, SpeedButton31})
    if (step)
      step->setEnabled(true);

  if (year < kDiaryFirstYear || year > kDiaryLastYear) {
    TransMemo2->clear();
    for (QPlainTextEdit *box : memos)
      box->clear();
  } else if (DiaryShownMode == 3) {
    const QString text = TransMemo2->toPlainText();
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
  }

  // The diary files are written.
  bool written = WriteLegacyDiaryFiles();
  // The year files are read again first, so that only the days shown change.
  if (year >= 2011 && year <= kDiaryLastYear) {
    bool found = false;
    if (DiaryShownMode == 4) {
      LoadDiaryYear(year - 1, DiaryWindow.Previous, found);
      LoadDiaryYear(year, DiaryWindow.Current, found);
      LoadDiaryYear(year + 1, DiaryWindow.Next, found);
      const TDiaryWeek week = DiaryWeek(year, slot, weekday);
      for (int k = 0; k < 7; ++k)
        if (DiaryEntry *entry = DiaryWindowEntry(DiaryWindow, week[static_cast<std::size_t>(k)]))
          *entry = MakeDiaryEntry(memos[static_cast<std::size_t>(k)]->toPlainText());
      written = WriteDiaryYear(year - 1, DiaryWindow.Previous) && written;
      written = WriteDiaryYear(year, DiaryWindow.Current) && written;
      written = WriteDiaryYear(year + 1, DiaryWindow.Next) && written;
    } else if (DiaryShownMode == 3) {
      LoadDiaryYear(year, DiaryWindow.Current, found);
      DiaryWindow.Current[static_cast<std::size_t>(slot - 1)] =
          MakeDiaryEntry(TransMemo2->toPlainText());
      written = WriteDiaryYear(year, DiaryWindow.Current) && written;
    }
  }
  if (!written) {
    MessageDlg(QStringLiteral("Veltrano could not save the diary!\r\r") +
                   DiaryFilesText(ProgramFolder) +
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

void TForm1::JulianShortcut() {
  for (QToolButton *step : {SpeedButton30, SpeedButton31})
    if (step)
      step->setEnabled(false);
  PageControl1->setCurrentIndex(QZOriginalPage);
  SetTabsMultiLine(false);
  ToolButton9->setChecked(true);
  ToolButton9Click();
}
