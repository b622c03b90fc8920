// Handlers of the quotation editor on the On This Day page, and the day view's
// two quotation lines.
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "calendar/OnThisDayPage.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"
#include "ui/BoxText.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

void PlaySnap(const TForm1 &form) {
  const QString snap = ResolvePath(form.ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  if (QFileInfo(snap).isFile())
    PlaySoundFile(snap);
}

// A write that did not happen is said so; the program and the editor's text stay.
void ReportWriteFailure(const QString &file) {
  MessageDlg(QStringLiteral("Unable to write to ") + file, TMsgKind::Error, TMsgButtons::Ok);
}

} // namespace

void TOnThisDayPage::BufferToEditor() {
  const TQuotationTexts texts = Quotations.BufferTexts();
  Memo3->setPlainText(texts.Text);
  AuthorEdit->setText(texts.Author);
  CategoryEdit->setText(texts.Category);
  // A long name shows its beginning, not its end.
  AuthorEdit->setCursorPosition(0);
  CategoryEdit->setCursorPosition(0);
}

TQuotationTexts TOnThisDayPage::EditorTexts() const {
  return {BoxText(Memo3), AuthorEdit->text(), CategoryEdit->text()};
}

void TOnThisDayPage::RefreshQuotationViews() {
  QuoteCount = Quotations.Count();
  Label333->setText(QuotationPositionText(Quotations.Position(), QuoteCount));
  ShowDayQuotation();
}

void TOnThisDayPage::OpenQuotesFile() {
  const QString file = ResolvePath(Form.ProgramFolder + QStringLiteral("Data\\QUOTES.DAT"));
  const bool existed = QFileInfo::exists(file);
  Form.QuotesFile.setFileName(file);
  Quotations.Open();
  if (!existed) {
    NewQuotationPending = true;
  } else if (Quotations.Count() > 0) {
    Quotations.Seek(0);
    ShowQuotationRecord();
    NewQuotationPending = false;
  }
  QuoteCount = Quotations.Count();
  Label333->setText(QuotationPositionText(0, QuoteCount));
  Form.ForceRefresh = true;
}

void TOnThisDayPage::ShowDayQuotation() {
  // The day view has one line for the quotation: the editor's line breaks become
  // blanks, and the whole text stays at hand as the line's tip.
  const QString quotation = QLatin1Char('"') + Memo3->toPlainText().simplified() + QLatin1Char('"');
  Form.Calendar().ShowQuotation(quotation, AuthorEdit->text());
}

void TOnThisDayPage::ShowQuotationRecord() {
  Quotations.ShowRecord();
  BufferToEditor();
}

void TOnThisDayPage::GoToQuotation(TQuotationMove move) {
  if (!Quotations.Move(move))
    return;
  BufferToEditor();
  NewQuotationPending = false;
  RefreshQuotationViews();
}

void TOnThisDayPage::FindQuotation(TQuotationRecord::TField field, const QString &text,
                                   bool fromStart) {
  const int found = Quotations.Find(field, text, fromStart);
  if (found < 0) {
    MessageDlg(QStringLiteral("Record not found in database!"), TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  BufferToEditor();
  QuoteCount = Quotations.Count();
  Label333->setText(QuotationPositionText(found, QuoteCount));
}

void TOnThisDayPage::AskAndFind(const QString &caption, const QString &prompt,
                                TQuotationRecord::TField field) {
  QString text;
  if (!InputQuery(caption, prompt, text) || text.isEmpty())
    return;
  if (NewQuotationPending)
    Button20Click();
  FindQuotation(field, text, true);
}

void TOnThisDayPage::FindQuotationByAuthor(const QString &text, bool fromStart) {
  FindQuotation(TQuotationRecord::Author, text, fromStart);
}

void TOnThisDayPage::FindQuotationByType(const QString &text, bool fromStart) {
  FindQuotation(TQuotationRecord::Category, text, fromStart);
}

void TOnThisDayPage::AuthorSearchButtonClick() {
  AskAndFind(QStringLiteral("Search Quotations By Author"),
             QStringLiteral("Please enter your author name."), TQuotationRecord::Author);
}

void TOnThisDayPage::TypeSearchButtonClick() {
  AskAndFind(QStringLiteral("Search Quotations By Type"),
             QStringLiteral("Please enter the type name."), TQuotationRecord::Category);
}

void TOnThisDayPage::Button18Click() {
  Button6->setEnabled(false);
  InsertButton->setEnabled(false);
  Button18->setEnabled(false);
  CreateNewRec();
}

void TOnThisDayPage::CreateNewRec() {
  Memo3->clear();
  AuthorEdit->clear();
  CategoryEdit->clear();
  NewQuotationPending = true;
  Memo3->setFocus();
}

void TOnThisDayPage::Button20Click() {
  if (Button18->isEnabled())
    NewQuotationPending = false;
  PlaySnap(Form);
  if (!UpdateRec())
    return;
  QuoteCount = Quotations.Count();
  Label333->setText(QuotationPositionText(Quotations.Position(), QuoteCount));
  Button6->setEnabled(true);
  InsertButton->setEnabled(true);
  Button18->setEnabled(true);
}

bool TOnThisDayPage::UpdateRec() {
  // A new quotation is appended and becomes the current record, so the next
  // Save writes over it instead of appending it a second time.
  if (!Quotations.Save(EditorTexts(), NewQuotationPending)) {
    ReportWriteFailure(Quotations.FileName());
    return false;
  }
  NewQuotationPending = false;
  ShowDayQuotation();
  return true;
}

void TOnThisDayPage::InsertRec() {
  if (!Quotations.Insert(EditorTexts())) {
    ReportWriteFailure(Quotations.FileName());
    return;
  }
  BufferToEditor();
}

void TOnThisDayPage::Button6Click() {
  if (QuoteCount < 2) {
    MessageDlg(QStringLiteral("You cannot delete the only remaining quotation"), TMsgKind::Error,
               TMsgButtons::Ok);
    return;
  }
  // Only a clear Yes deletes: a box closed without an answer keeps the quotation.
  if (MessageDlg(QStringLiteral("Are you sure you want to delete this quotation?"),
                 TMsgKind::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  DeleteRec();
}

void TOnThisDayPage::DeleteRec() {
  if (!Quotations.DeleteCurrent()) {
    ReportWriteFailure(Quotations.FileName());
    return;
  }
  BufferToEditor();
  RefreshQuotationViews();
}

void TOnThisDayPage::SpeedButton81Click() {
  if (Quotations.Count() == 0) {
    // Nothing to draw from: the label says so and the rest stays.
    QuoteCount = 0;
    Label333->setText(QuotationPositionText(0, 0));
    return;
  }
  Quotations.ShowRandom(quint64(CurrentClock().Now().toMSecsSinceEpoch()));
  BufferToEditor();
  RefreshQuotationViews();
}

void TOnThisDayPage::Button20MouseDown(Qt::MouseButton button) {
  QuoteCount = Quotations.Count();
  if (button != Qt::RightButton)
    return;
  const QString file = ResolvePath(Form.ProgramFolder + QStringLiteral("Diagnostics\\QUOTES.TXT"));
  GoToQuotation(TQuotationMove::First);
  const QStringList lines = Quotations.ExportLines(QuoteCount);
  // The editor ends on the last quotation exported; the labels keep the first.
  if (QuoteCount > 0) {
    BufferToEditor();
    NewQuotationPending = false;
  }
  if (!WriteTextLines(file, lines))
    ReportWriteFailure(file);
}

void TOnThisDayPage::QuoteButClick() {
  const bool shown = QuoteBut->isChecked();
  QuotePanel->setVisible(shown);
  Form.HideQuoteEditor = !shown;
}
