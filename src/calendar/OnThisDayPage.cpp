// Handlers of the On This Day page: the day's text, its Save and Restore, and the
// portrait links.
#include "calendar/OnThisDayPage.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "calendar/DayViewDrawing.h"
#include "platform/OSVersion.h"
#include "printing/ReportsPage.h"

#include "app/AppError.h"
#include "calendar/CalendarRange.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayFiles.h"
#include "calendar/OnThisDayLinks.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/OversizedFiles.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "ui/BoxText.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The day's text as lines, the way the day file holds them.
QStringList MemoLines(const QPlainTextEdit *memo) {
  const QString text = BoxText(memo);
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void ShowLines(QPlainTextEdit *memo, const QStringList &lines) {
  memo->setPlainText(lines.join(QLatin1Char('\n')));
  // A bar always when the text reaches a 19th line; otherwise one only when the
  // wrapped text does not fit, so no line is ever out of reach.
  const bool long_ = lines.size() >= 19 && !lines.at(18).isEmpty();
  memo->setVerticalScrollBarPolicy(long_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

} // namespace

using DayViewDrawing::SetQuietly;

QDate TOnThisDayPage::PickedDate() const {
  return OnThisDayPicker ? OnThisDayPicker->date() : QDate();
}

void TOnThisDayPage::SetDateQuietly(const QDate &date) {
  SetQuietly(OnThisDayPicker, date);
}

void TOnThisDayPage::ShowQuoteEditor(bool shown) {
  QuotePanel->setVisible(shown);
  QuoteBut->setChecked(shown);
}

void TOnThisDayPage::ShowPictureLater(const QString &relativeName) {
  Form.ShowPictureLater(OnThisDayImg, relativeName);
}

void TOnThisDayPage::SplitOnThisDay() {
  ::SplitOnThisDay(Form.ProgramFolder);
}

void TOnThisDayPage::LoadOnThisDayFile(const QString &fileBase) {
  const QString file = fileBase + QStringLiteral(".TXT");
  // A day's text is a few kilobytes; one far past that would hold the page (at a
  // start, the whole start) up while the box takes it. It is set aside and the
  // shipped day put in its place.
  constexpr qint64 kMaxDayFileBytes = 1024 * 1024;
  const QString shipped = file.startsWith(Form.ProgramFolder)
                              ? ResolvePath(ShippedFolder() + file.mid(Form.ProgramFolder.size()))
                              : QString();
  if (const std::optional<TOversizedFile> aside =
          SetAsideIfOversized(ResolvePath(file), kMaxDayFileBytes, shipped))
    MessageDlg(
        QStringLiteral("This day's On This Day text was far larger than any day's text:\r\r") +
            OversizedFileLine(*aside),
        TMsgKind::Warning, TMsgButtons::Ok);
  Form.FileError(file);
  QStringList lines;
  if (!ReadTextLines(ResolvePath(file), lines))
    throw EAppError(QStringLiteral("Unable to read ") + file);
  ShowLines(Memo1, lines);
  ShownDayText = BoxText(Memo1);
  OnThisDayFileBase = fileBase;
}

QString TOnThisDayPage::DayFileBaseOf(const QDate &date) const {
  return Form.ProgramFolder + OnThisDayRelativeBase(date.day(), date.month(), date.year());
}

bool TOnThisDayPage::DayTextUnsaved() const {
  return !OnThisDayFileBase.isEmpty() && Memo1 && BoxText(Memo1) != ShownDayText;
}

bool TOnThisDayPage::DayTextMayGiveWay(const QDate &date) {
  // The same day file shown again would only put back what the user has changed.
  if (!DayTextUnsaved() || DayFileBaseOf(date) == OnThisDayFileBase)
    return true;
  return ConfirmDayTextChanges();
}

bool TOnThisDayPage::ConfirmDayTextChanges() {
  if (!DayTextUnsaved())
    return true;
  switch (MessageDlg(QStringLiteral("Save On This Day changes?"), TMsgKind::Confirmation,
                     TMsgButtons::YesNoCancel)) {
  case TMsgResult::Yes:
    return SaveDayText();
  case TMsgResult::No:
    // Let go: whatever comes next may replace it.
    ShownDayText = BoxText(Memo1);
    return true;
  default:
    return false;
  }
}

QString TOnThisDayPage::UnsavedDayText() const {
  if (!DayTextUnsaved())
    return QString();
  const QString text = BoxText(Memo1);
  // Named by its day file: the picker may have moved on while the text stayed.
  return QStringLiteral("On This Day, ") +
         QDir::toNativeSeparators(ResolvePath(OnThisDayDayFile(OnThisDayFileBase))) +
         QStringLiteral(":\n") + text;
}

void TOnThisDayPage::OnThisDayPickerChange() {
  const QDate date = OnThisDayPicker->date();
  // Typed text stays for the same day file, and while the page is not on show:
  // the day is asked about when the page shows it.
  const bool onPage = Form.PageControl1->currentIndex() == TForm1::OnThisDayPage;
  const bool keepText = DayTextUnsaved() && (DayFileBaseOf(date) == OnThisDayFileBase || !onPage);
  if (!keepText && !DayTextMayGiveWay(date)) {
    // Cancel: the page stays on the day it showed, which the others still show.
    SetQuietly(OnThisDayPicker, Form.Calendar().PickerDate());
    return;
  }
  // The other pickers follow without refreshing their pages.
  Form.Calendar().ShowPickerDateQuietly(date);
  Form.MiniView().SetDateQuietly(date);
  Form.ShownDay = date.day();
  Form.ShownMonth = date.month();
  Form.ShownYear = date.year();
  if (!keepText)
    LoadOnThisDayFile(DayFileBaseOf(date));
  OnThisDayPicker->setDisplayFormat(QStringLiteral("dd   MMMM   yyyy"));
  Form.Reports().ShowReportYear(date.year());
}

void TOnThisDayPage::ToolButton26Click() {
  Memo1->undo();
}

void TOnThisDayPage::ToolButton19Click() {
  SaveDayText();
}

bool TOnThisDayPage::SaveDayText() {
  if (OnThisDayFileBase.isEmpty())
    return true;
  const QString snap = ResolvePath(Form.ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  if (QFileInfo(snap).isFile())
    PlaySoundFile(snap);
  QString why;
  if (SaveOnThisDay(OnThisDayFileBase, MemoLines(Memo1), &why)) {
    ShownDayText = BoxText(Memo1);
    return true;
  }
  MessageDlg(QStringLiteral("Unable to write to ") + OnThisDayDayFile(OnThisDayFileBase) +
                 (why.isEmpty() ? QString() : QStringLiteral("\r\r") + why + QLatin1Char('.')),
             TMsgKind::Error, TMsgButtons::Ok);
  return false;
}

void TOnThisDayPage::ToolButton27Click() {
  QStringList lines;
  const TOnThisDayRestore result = OnThisDayFileBase.isEmpty()
                                       ? TOnThisDayRestore::NoBackup
                                       : RestoreOnThisDay(OnThisDayFileBase, lines);
  switch (result) {
  case TOnThisDayRestore::Restored:
    ShowLines(Memo1, lines);
    ShownDayText = BoxText(Memo1);
    return;
  case TOnThisDayRestore::Failed:
    MessageDlg(QStringLiteral("Unable to write to ") + OnThisDayDayFile(OnThisDayFileBase),
               TMsgKind::Error, TMsgButtons::Ok);
    return;
  case TOnThisDayRestore::NoBackup:
    break;
  }
  // The message must not hide behind a window that stays on top.
  Form.SwitchOffAlwaysOnTop();
  MessageDlg(QStringLiteral("No On This Day record to restore!"), TMsgKind::Error, TMsgButtons::Ok);
}

void TOnThisDayPage::OnThisDayImgMouseDown(int x, int y) {
  const int link = OnThisDayLinkAt(x, y);
  if (link == 0)
    return;
  Form.OpenWebSite(OnThisDayLinkAddress(link));
}

QDate TOnThisDayPage::SteppedDate(int days, int months) const {
  const QDate from(Form.ShownYear, Form.ShownMonth, Form.ShownDay);
  const QDate to = from.addDays(days).addMonths(months);
  return to.year() >= kCalendarFirstYear && to.year() <= kCalendarLastYear ? to : from;
}

void TOnThisDayPage::StepDate(int days, int months, void (TCalendarPage::*step)()) {
  if (DayTextMayGiveWay(SteppedDate(days, months)))
    (Form.Calendar().*step)();
}

void TOnThisDayPage::SpeedButton6Click() {
  StepDate(0, -1, &TCalendarPage::SpeedButton2Click);
}

void TOnThisDayPage::SpeedButton7Click() {
  StepDate(-1, 0, &TCalendarPage::DayLessButtonClick);
}

void TOnThisDayPage::SpeedButton8Click() {
  StepDate(1, 0, &TCalendarPage::SpeedButton1Click);
}

void TOnThisDayPage::SpeedButton9Click() {
  StepDate(0, 1, &TCalendarPage::SpeedButton13Click);
}

void TOnThisDayPage::Button13Click() {
  const QDate today = HomeToday();
  if (!DayTextMayGiveWay(today))
    return;
  OnThisDayPicker->setDate(today);
  OnThisDayPickerChange();
  Form.Calendar().ShowPickerDateQuietly(today);
  Form.DateTimePicker1Change();
  Form.MiniView().SetDateQuietly(today);
  Form.MiniView().DateTimePicker3Change();
}

void TOnThisDayPage::ToolButton20Click() {
  if (OSVersionCode() < 11)
    Form.HelpJump(QStringLiteral("HDKOnThisDay"));
  else
    Form.Vista_HelpJump(QStringLiteral("HDKOnThisDay"));
}
