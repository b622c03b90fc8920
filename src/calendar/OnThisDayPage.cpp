// Handlers of the On This Day page: the day's text, its Save and Restore, and the
// portrait links.
#include "app/PagesF.h"
#include "platform/OSVersion.h"
#include "printing/ReportsPage.h"

#include "app/AppError.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayFiles.h"
#include "calendar/OnThisDayLinks.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>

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

void TForm1::SplitOnThisDay() {
  ::SplitOnThisDay(ProgramFolder);
}

void TForm1::LoadOnThisDayFile(const QString &fileBase) {
  const QString file = fileBase + QStringLiteral(".TXT");
  FileError(file);
  QStringList lines;
  if (!ReadTextLines(ResolvePath(file), lines))
    throw EAppError(QStringLiteral("Unable to read ") + file);
  ShowLines(Memo1, lines);
  OnThisDayFileBase = fileBase;
}

void TForm1::OnThisDayPickerChange() {
  const QDate date = OnThisDayPicker->date();
  // The other pickers follow without refreshing their pages.
  for (QDateEdit *picker : {DateTimePicker1, MiniView().DateTimePicker3}) {
    const QSignalBlocker block(picker);
    picker->setDate(date);
  }
  ShownDay = date.day();
  ShownMonth = date.month();
  ShownYear = date.year();
  LoadOnThisDayFile(ProgramFolder + OnThisDayRelativeBase(date.day(), date.month(), date.year()));
  OnThisDayPicker->setDisplayFormat(QStringLiteral("dd   MMMM   yyyy"));
  if (Reports().UpDown12) {
    const QSignalBlocker block(Reports().UpDown12);
    Reports().UpDown12->setValue(date.year());
  }
}

void TForm1::ToolButton26Click() {
  Memo1->undo();
}

void TForm1::ToolButton19Click() {
  if (OnThisDayFileBase.isEmpty())
    return;
  const QString snap = ResolvePath(ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  if (QFileInfo(snap).isFile())
    PlaySoundFile(snap);
  if (!SaveOnThisDay(OnThisDayFileBase, MemoLines(Memo1)))
    MessageDlg(QStringLiteral("Unable to write to ") + OnThisDayDayFile(OnThisDayFileBase),
               TMsgKind::Error, TMsgButtons::Ok);
}

void TForm1::ToolButton27Click() {
  QStringList lines;
  const TOnThisDayRestore result = OnThisDayFileBase.isEmpty()
                                       ? TOnThisDayRestore::NoBackup
                                       : RestoreOnThisDay(OnThisDayFileBase, lines);
  switch (result) {
  case TOnThisDayRestore::Restored:
    ShowLines(Memo1, lines);
    return;
  case TOnThisDayRestore::Failed:
    MessageDlg(QStringLiteral("Unable to write to ") + OnThisDayDayFile(OnThisDayFileBase),
               TMsgKind::Error, TMsgButtons::Ok);
    return;
  case TOnThisDayRestore::NoBackup:
    break;
  }
  // The message must not hide behind a window that stays on top.
  if (OnTopCheckBox && OnTopCheckBox->isChecked()) {
    OnTopCheckBox->setChecked(false);
    AlwaysOnTop = false;
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      const bool visible = isVisible();
      setWindowFlag(Qt::WindowStaysOnTopHint, false);
      if (visible)
        show();
    }
  }
  MessageDlg(QStringLiteral("No On This Day record to restore!"), TMsgKind::Error, TMsgButtons::Ok);
}

void TForm1::OnThisDayImgMouseDown(int x, int y) {
  const int link = OnThisDayLinkAt(x, y);
  if (link == 0)
    return;
  OpenWebSite(OnThisDayLinkAddress(link));
}

void TForm1::SpeedButton6Click() {
  SpeedButton2Click();
}

void TForm1::SpeedButton7Click() {
  DayLessButtonClick();
}

void TForm1::SpeedButton8Click() {
  SpeedButton1Click();
}

void TForm1::SpeedButton9Click() {
  SpeedButton13Click();
}

void TForm1::Button13Click() {
  const QDate today = CurrentClock().Today();
  OnThisDayPicker->setDate(today);
  OnThisDayPickerChange();
  {
    const QSignalBlocker block(DateTimePicker1);
    DateTimePicker1->setDate(today);
  }
  DateTimePicker1Change();
  {
    const QSignalBlocker block(MiniView().DateTimePicker3);
    MiniView().DateTimePicker3->setDate(today);
  }
  DateTimePicker3Change();
}

void TForm1::ToolButton20Click() {
  if (OSVersionCode() < 11)
    HelpJump(QStringLiteral("HDKOnThisDay"));
  else
    Vista_HelpJump(QStringLiteral("HDKOnThisDay"));
}
