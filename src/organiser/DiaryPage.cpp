// The Calendar page's diary boxes: the diary views' buttons, their save and the
// context button. The Daily Diary's entry or the Weekly Diary's seven entries are
// handed to the window's diary store, which puts them into the stores of their
// years and writes the diary files; unsaved edits are never dropped without asking,
// and every diary box takes at most 255 characters.
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "calendar/DayViewDrawing.h"
#include "calendar/MiniViewPage.h"
#include "organiser/DiaryStore.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"
#include "ui/BoxText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QToolButton>

using DayViewDrawing::SetQuietly;

namespace {

// Keeps a box at 255 characters as a length-limited edit does: what is typed or
// pasted beyond the limit is not taken. Characters are counted as the user sees
// them: an emoji, a flag or a letter with its accent is one and never cut in two.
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
    if (change->Busy)
      return;
    const QString text = BoxText(box);
    const qsizetype excess = CharacterCount(text) - kDiaryEntryLength;
    if (excess <= 0)
      return;
    change->Busy = true;
    QTextCursor cursor(box->document());
    // The excess comes off the end of what was just put in, else off the end.
    const int insertedEnd = std::min<int>(change->Position + change->Added, int(text.size()));
    const bool fromInserted =
        change->Position >= 0 && change->Position <= insertedEnd &&
        CharacterCount(text.mid(change->Position, insertedEnd - change->Position)) >= excess;
    // Back from the end by excess whole characters as the user sees them, so no
    // emoji, flag or accented letter is cut in two.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(fromInserted ? insertedEnd : int(text.size()));
    if (!characters.isAtBoundary())
      characters.toNextBoundary();
    const qsizetype end = characters.position();
    qsizetype start = end;
    for (qsizetype k = 0; k < excess && start > 0; ++k)
      start = characters.toPreviousBoundary();
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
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

std::array<QPlainTextEdit *, 7> TCalendarPage::WeeklyDiaryMemos() const {
  return {Memo5, Memo6, Memo7, Memo8, Memo9, Memo10, Memo11};
}

QDate TCalendarPage::DiaryShownDate() const {
  return ShownDiaryDate;
}

void TCalendarPage::ConnectDiaryPage() {
  for (QPlainTextEdit *box : WeeklyDiaryMemos())
    LimitToShortText(box);
  LimitToShortText(TransMemo2);
  LimitToShortText(Memo4);
  // Tab leaves a diary box as it leaves every other box of the page: an entry is
  // one line of its file and never holds a tab the user did not mean to type.
  for (QPlainTextEdit *box : WeeklyDiaryMemos())
    box->setTabChangesFocus(true);
  TransMemo2->setTabChangesFocus(true);
  Memo4->setTabChangesFocus(true);
  ConnectGuarded(ToolButton53, &QToolButton::clicked, &Form, [this] { ToolButton53Click(); });
  // The context button saves while a diary view is on and opens the Julian
  // calendar otherwise; its face says which.
  const auto showFace = [this] {
    const bool diary = ToolButton55->isChecked() || ToolButton58->isChecked();
    ToolButton53->setText(diary ? QStringLiteral("S") : QStringLiteral("J"));
    ToolButton53->setToolTip(diary ? QStringLiteral("Save Diary")
                                   : QStringLiteral("Julian Calendar"));
  };
  ConnectGuarded(CalendarPanelButtons, &QButtonGroup::buttonToggled, &Form, showFace);
  showFace();
  // No box holds anything to save before the first text is typed.
  MarkDiarySaved();
}

void TCalendarPage::EnableDiaryButtons(int year) {
  const bool diaryYear = IsDiaryYear(year);
  const std::pair<QToolButton *, const char *> buttons[] = {{ToolButton55, "Diary"},
                                                            {ToolButton58, "Weekly Diary"}};
  for (const auto &[button, hint] : buttons) {
    button->setEnabled(diaryYear);
    // A greyed button says why.
    button->setToolTip(diaryYear ? QString::fromLatin1(hint)
                                 : QString::fromLatin1(hint) + QStringLiteral(": ") +
                                       QString::fromLatin1(kDiaryYearsText));
  }
}

bool TCalendarPage::DiaryViewMayChange(int mode) {
  // The same view again keeps what is being typed; the refresh leaves it.
  if (mode == ShownDiaryMode || ConfirmDiaryChanges())
    return true;
  if (ShownDiaryMode == 3 || ShownDiaryMode == 4)
    (ShownDiaryMode == 3 ? ToolButton55 : ToolButton58)->setChecked(true);
  return false;
}

void TCalendarPage::ToolButton55Click() {
  if (!ToolButton55->isChecked() || !IsDiaryYear(Form.ShownYear))
    return;
  if (!DiaryViewMayChange(3))
    return;
  Form.CalendarPanelMode = 3;
  Form.Options().ShowCalendarPanelMode(3);
  // The weekly boxes go first, so that no box the daily view does not own is left
  // over it.
  Panel50->hide();
  Panel51->hide();
  Form.DateTimePicker1Change();
  Panel17->hide();
  Panel30->show();
  TransMemo2->show();
  Panel19->show();
}

void TCalendarPage::ToolButton58Click() {
  if (!ToolButton58->isChecked())
    return;
  if (!IsDiaryYear(Form.ShownYear)) {
    Panel50->hide();
    Panel51->hide();
  } else {
    if (!DiaryViewMayChange(4))
      return;
    Form.CalendarPanelMode = 4;
    Form.Options().ShowCalendarPanelMode(4);
    Panel50->show();
    Panel51->show();
    Form.DateTimePicker1Change();
  }
  Panel30->hide();
}

void TCalendarPage::ToolButton53Click() {
  if (ToolButton55->isChecked() || ToolButton58->isChecked())
    SaveDiaryPage();
  else
    Form.JulianShortcut();
}

bool TCalendarPage::DiaryHasUnsavedEdits() const {
  const auto edited = [](const QPlainTextEdit *box) {
    return box && !box->isReadOnly() && box->document()->isModified();
  };
  if (ShownDiaryMode == 3)
    return edited(TransMemo2);
  if (ShownDiaryMode == 4)
    for (const QPlainTextEdit *box : WeeklyDiaryMemos())
      if (edited(box))
        return true;
  return false;
}

void TCalendarPage::MarkDiarySaved() {
  for (QPlainTextEdit *box : WeeklyDiaryMemos())
    box->document()->setModified(false);
  TransMemo2->document()->setModified(false);
  Memo4->document()->setModified(false);
}

bool TCalendarPage::ConfirmDiaryChanges() {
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

QString TCalendarPage::UnsavedDiaryText() const {
  if (!DiaryHasUnsavedEdits() || !ShownDiaryDate.isValid())
    return QString();
  const auto heading = [](const QDate &date) {
    return QStringLiteral("Diary, ") + date.toString(QStringLiteral("dd/MM/yyyy")) +
           QLatin1Char(':');
  };
  QStringList parts;
  if (ShownDiaryMode == 3) {
    parts << heading(ShownDiaryDate) + QLatin1Char('\n') + BoxText(TransMemo2);
  } else {
    // The week's boxes, Monday first; a day shown read-only belongs to no store.
    const QDate monday = ShownDiaryDate.addDays(1 - ShownDiaryDate.dayOfWeek());
    const auto boxes = WeeklyDiaryMemos();
    for (std::size_t k = 0; k < boxes.size(); ++k)
      if (boxes[k] && !boxes[k]->isReadOnly())
        parts << heading(monday.addDays(qint64(k))) + QLatin1Char('\n') + BoxText(boxes[k]);
  }
  return parts.join(QStringLiteral("\n\n"));
}

bool TCalendarPage::DiaryMayBeRefilled() {
  if (!DiaryHasUnsavedEdits())
    return true;
  // The same day shown again keeps what is being typed.
  if (ShownDiaryDate == QDate(Form.ShownYear, Form.ShownMonth, Form.ShownDay) &&
      ShownDiaryMode == Form.CalendarPanelMode)
    return false;
  return ConfirmDiaryChanges();
}

void TCalendarPage::DiaryPanelShown() {
  ShownDiaryDate = QDate(Form.ShownYear, Form.ShownMonth, Form.ShownDay);
  ShownDiaryMode = Form.CalendarPanelMode;
  MarkDiarySaved();
}

bool TCalendarPage::SaveDiaryPage() {
  // The day the boxes show, which a date change waiting on the question has not
  // yet replaced.
  const QDate date = ShownDiaryDate;
  if (!date.isValid())
    return true;

  // The Mini-View's day steps come back with the diary.
  Form.MiniView().EnableMiniViewDaySteps(true);

  // What the boxes of the shown view hold, the day's box or the week's, Monday
  // first; outside the diary years they are emptied and nothing is stored.
  QStringList texts;
  if (!IsDiaryYear(date.year())) {
    TransMemo2->clear();
    for (QPlainTextEdit *box : WeeklyDiaryMemos())
      box->clear();
  } else if (ShownDiaryMode == 3) {
    texts << BoxText(TransMemo2);
  } else if (ShownDiaryMode == 4) {
    for (const QPlainTextEdit *box : WeeklyDiaryMemos())
      texts << BoxText(box);
  }
  if (!Diary.SaveDiaryDays(date, ShownDiaryMode, texts)) {
    const QString failure = DiaryWriteFailure();
    // While the program ends nothing stays in the diary: the end keeps the text
    // in a file of its own and says where.
    MessageDlg(QStringLiteral("Veltrano could not save the diary!\r\r") +
                   (failure.isEmpty() ? DiaryFilesText(Form.ProgramFolder) : failure) +
                   (Form.EndingUnasked
                        ? QString()
                        : QStringLiteral("\r\rYour text stays in the diary until it is saved.")),
               TMsgKind::Error, TMsgButtons::Ok);
    return false;
  }
  // The sound says the diary is on disk, so it follows the write.
  const QString snap = ResolvePath(Form.ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  if (QFileInfo(snap).isFile())
    PlaySoundFile(snap);
  // The boxes keep their texts, now saved.
  MarkDiarySaved();
  return true;
}

void TForm1::JulianShortcut() {
  MiniView().EnableMiniViewDaySteps(false);
  PageControl1->setCurrentIndex(QZOriginalPage);
  SetTabsMultiLine(false);
  MiniView().ShowJulianView();
}
