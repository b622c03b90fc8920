// Handlers of the On This Day page: the day's text, its Save and Restore, and the
// portrait links.
#include "calendar/OnThisDayPage.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "calendar/DayViewDrawing.h"
#include "platform/OSVersion.h"
#include "printing/ReportsPage.h"

#include "app/AppError.h"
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

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The day's text as lines, the way the day file holds them.
QStringList MemoLines(const QPlainTextEdit *memo) {
  const QString text = memo->toPlainText();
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
  // Text typed for the day shown and not saved would be lost with the new day's
  // text: the user chooses to keep it in its own day's file first.
  ConfirmDayTextChanges();
  QStringList lines;
  if (!ReadTextLines(ResolvePath(file), lines))
    throw EAppError(QStringLiteral("Unable to read ") + file);
  ShowLines(Memo1, lines);
  ShownDayText = Memo1->toPlainText();
  OnThisDayFileBase = fileBase;
}

void TOnThisDayPage::ConfirmDayTextChanges() {
  if (!OnThisDayFileBase.isEmpty() && Memo1 && Memo1->toPlainText() != ShownDayText &&
      MessageDlg(QStringLiteral("Save On This Day changes?"), TMsgKind::Confirmation,
                 TMsgButtons::YesNo) == TMsgResult::Yes)
    ToolButton19Click();
}

void TOnThisDayPage::OnThisDayPickerChange() {
  const QDate date = OnThisDayPicker->date();
  // The other pickers follow without refreshing their pages.
  Form.Calendar().ShowPickerDateQuietly(date);
  Form.MiniView().SetDateQuietly(date);
  Form.ShownDay = date.day();
  Form.ShownMonth = date.month();
  Form.ShownYear = date.year();
  LoadOnThisDayFile(Form.ProgramFolder +
                    OnThisDayRelativeBase(date.day(), date.month(), date.year()));
  OnThisDayPicker->setDisplayFormat(QStringLiteral("dd   MMMM   yyyy"));
  Form.Reports().ShowReportYear(date.year());
}

void TOnThisDayPage::ToolButton26Click() {
  Memo1->undo();
}

void TOnThisDayPage::ToolButton19Click() {
  if (OnThisDayFileBase.isEmpty())
    return;
  const QString snap = ResolvePath(Form.ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  if (QFileInfo(snap).isFile())
    PlaySoundFile(snap);
  if (SaveOnThisDay(OnThisDayFileBase, MemoLines(Memo1)))
    ShownDayText = Memo1->toPlainText();
  else
    MessageDlg(QStringLiteral("Unable to write to ") + OnThisDayDayFile(OnThisDayFileBase),
               TMsgKind::Error, TMsgButtons::Ok);
}

void TOnThisDayPage::ToolButton27Click() {
  QStringList lines;
  const TOnThisDayRestore result = OnThisDayFileBase.isEmpty()
                                       ? TOnThisDayRestore::NoBackup
                                       : RestoreOnThisDay(OnThisDayFileBase, lines);
  switch (result) {
  case TOnThisDayRestore::Restored:
    ShowLines(Memo1, lines);
    ShownDayText = Memo1->toPlainText();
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

void TOnThisDayPage::SpeedButton6Click() {
  Form.Calendar().SpeedButton2Click();
}

void TOnThisDayPage::SpeedButton7Click() {
  Form.Calendar().DayLessButtonClick();
}

void TOnThisDayPage::SpeedButton8Click() {
  Form.Calendar().SpeedButton1Click();
}

void TOnThisDayPage::SpeedButton9Click() {
  Form.Calendar().SpeedButton13Click();
}

void TOnThisDayPage::Button13Click() {
  const QDate today = HomeToday();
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
