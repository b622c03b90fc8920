// The report selectors, the settings controls of the Reports page, "Save Margins"
// and the start-up's reading of the report settings.
#include "app/PagesF.h"
#include "app/SettingsCatalogue.h"
#include "calendar/CalendarPage.h"
#include "calendar/CalendarRange.h"
#include "organiser/EventsPage.h"
#include "printing/ReportMargins.h"
#include "printing/ReportsPage.h"
#include "ui/components/fxComboBox.h"

#include "calendar/CalendarArithmetic.h"
#include "calendar/DayViewDrawing.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayPage.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/KeyState.h"
#include "platform/PathResolver.h"
#include "platform/SettingsFile.h"
#include "platform/Sound.h"
#include "platform/TypedNumber.h"
#include "ui/components/NumberKeyFilter.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>

#include <vector>

namespace SK = SettingsKeys;
using DayViewDrawing::SetQuietly;

namespace {

// Finds the row whose caption matches exactly, case included, going by qstrcmp. A caption that is
// not in the table gives the first row, so the table must not be empty.
const TReportRow &RowOf(const char *caption) {
  for (const TReportRow &row : ReportTable())
    if (qstrcmp(row.Caption, caption) == 0)
      return row;
  return ReportTable().front();
}

} // namespace

// Looks the button up by the object name kept in the row, among all the main form's children; the
// result is null when no child has that name.
QToolButton *TReportsPage::ReportButton(const TReportRow &row) const {
  return Form.findChild<QToolButton *>(QString::fromLatin1(row.Button));
}

// The first row, in table order, whose button exists and is checked; null when none is.
const TReportRow *TReportsPage::ChosenReportRow() const {
  for (const TReportRow &row : ReportTable())
    if (QToolButton *button = ReportButton(row); button && button->isChecked())
      return &row;
  return nullptr;
}

QString TReportsPage::ReportFontName() const {
  return fxFontBox2->FontName();
}

void TReportsPage::SetReportFontName(const QString &name) {
  fxFontBox2->SetFontName(name);
}

// The family comes from fxFontBox2 when it names one, otherwise from ComboBox7's current item, and
// otherwise Label260 keeps its own; the caller gives the size, such as row.SampleSize or 11 at
// start-up.
void TReportsPage::ShowReportFontSample(int size) {
  QFont sample = Label260->font();
  sample.setPointSize(size);
  if (ComboBox7->currentIndex() >= 0)
    sample.setFamily(ComboBox7->currentText());
  if (!ReportFontName().isEmpty())
    sample.setFamily(ReportFontName());
  Label260->setFont(sample);
  Label260->setText(QStringLiteral("Example Font!"));
}

void TReportsPage::SelectReport(const TReportRow &row) {
  // The planet list belongs to "1 Month + Planets" alone.
  ComboBox12->setVisible(row.ShowsPlanets);
  if (row.ShowsPlanets)
    ComboBox12->move(199, 320);
  // With Unchanged, ComboBox4 stays enabled or disabled as the previous report left it.
  if (row.Colour != TColourChoice::Unchanged)
    ComboBox4->setEnabled(row.Colour == TColourChoice::Enabled);
  {
    // The refill is done with signals blocked so that clearing and adding items runs no change
    // handler. Indices 12 and 13 (24 and 36 months) exist only for rows with ThreeYearMonths.
    const QSignalBlocker block(ComboBox5);
    ComboBox5->clear();
    for (int n = 1; n <= 12; ++n)
      ComboBox5->addItem(QString::number(n));
    if (row.ThreeYearMonths)
      ComboBox5->addItems({QStringLiteral("24"), QStringLiteral("36")});
  }
  Form.FavouriteReport = row.Number;
  Form.ShowPictureLater(PreviewImg, SampleFile(row));
  // The row's Slot indexes the settings array directly, so it has to lie within the array.
  TReportPrintSetting &slot = Form.ReportPrintSettings[static_cast<size_t>(row.Slot)];
  // The defaults fill only fields that are empty; a stored margin or font is never replaced. For
  // example, an empty XOffset becomes "0.75".
  if (row.SlotDefaults) {
    if (slot.XOffset.isEmpty())
      slot.XOffset = QStringLiteral("0.75");
    if (slot.YOffset.isEmpty())
      slot.YOffset = QStringLiteral("0.75");
    if (slot.FontName.isEmpty())
      slot.FontName = QStringLiteral("Arial");
  }
  XOffset->setText(slot.XOffset);
  YOffset->setText(slot.YOffset);
  // Accepting straight after loading makes these texts the margins that CheckReportMargins puts
  // back when a typed one is refused.
  AcceptReportMargins(XOffset, YOffset);
  // Rows with KeepsToggles leave the italic and centre buttons as they were.
  if (!row.KeepsToggles) {
    ToolButton17->setChecked(slot.Italic);
    ToolButton18->setChecked(slot.Centre);
  }
  {
    const QSignalBlocker block(ComboBox7);
    // MatchFixedString makes the match case-insensitive; a font that is not in the list gives -1,
    // which clears the selection.
    ComboBox7->setCurrentIndex(ComboBox7->findText(slot.FontName, Qt::MatchFixedString));
  }
  {
    const QSignalBlocker block(fxFontBox2);
    SetReportFontName(slot.FontName);
  }
  // BitBtn1Click stores the combo index plus 2, so 2 is taken off here. For example, FontBit 5
  // selects index 3, while the default 0 gives step -2 and so no selection.
  const int step = slot.FontBit - 2;
  FontCombo->setCurrentIndex(step >= 0 && step < FontCombo->count() ? step : -1);
  // BitBtn1Click saves into the slot named here.
  CurrentReportSlot = row.Slot;
  ComboBox5->setEnabled(row.MonthsEnabled);
  ShowReportFontSample(row.SampleSize);
  SetQuietly(ComboBox5, row.MonthsIndex);
  // JanuaryDisabled locks the start month at January. CurrentMonthEnabled selects the calendar's
  // shown month, clamped, at index month - 1 (July gives 6). UnchangedEnabled keeps whatever was
  // selected.
  switch (row.Starts) {
  case TStartsChoice::JanuaryDisabled:
    SetQuietly(ComboBox2, 0);
    ComboBox2->setEnabled(false);
    break;
  case TStartsChoice::CurrentMonthEnabled:
    SetQuietly(ComboBox2, std::clamp(Form.ShownMonth, 1, 12) - 1);
    ComboBox2->setEnabled(true);
    break;
  case TStartsChoice::UnchangedEnabled:
    ComboBox2->setEnabled(true);
    break;
  }
}

// Each of these buttons selects its report by caption; the text has to match the table's caption
// exactly, otherwise RowOf falls back to the first row.
void TReportsPage::SpeedButton28Click() {
  SelectReport(RowOf("12 Month Calendar"));
}
void TReportsPage::SpeedButton34Click() {
  SelectReport(RowOf("1 Month + Events"));
}
void TReportsPage::SpeedButton52Click() {
  SelectReport(RowOf("1 Month + Events + View"));
}
void TReportsPage::SpeedButton35Click() {
  SelectReport(RowOf("Yearly Moon Phases"));
}
void TReportsPage::SpeedButton36Click() {
  SelectReport(RowOf("1 Month + Astronomy"));
}
void TReportsPage::SpeedButton21Click() {
  SelectReport(RowOf("View + 3 Months"));
}
void TReportsPage::SpeedButton61Click() {
  SelectReport(RowOf("1 Month Calendar + View"));
}
void TReportsPage::SpeedButton43Click() {
  SelectReport(RowOf("3 Month No View"));
}
void TReportsPage::SpeedButton62Click() {
  SelectReport(RowOf("3 Month With View"));
}
void TReportsPage::SpeedButton12Click() {
  SelectReport(RowOf("1 Year + Events"));
}
void TReportsPage::SpeedButton4Click() {
  SelectReport(RowOf("24 Month Calendar"));
}
void TReportsPage::SpeedButton63Click() {
  SelectReport(RowOf("3 Year Vertical"));
}
void TReportsPage::SpeedButton66Click() {
  SelectReport(RowOf("Yearly Planner"));
}
void TReportsPage::SpeedButton3Click() {
  SelectReport(RowOf("Monthly Diary"));
}
void TReportsPage::SpeedButton10Click() {
  SelectReport(RowOf("1 Year + View"));
}
void TReportsPage::SpeedButton11Click() {
  SelectReport(RowOf("200 Year Calendar"));
}
void TReportsPage::SpeedButton64Click() {
  SelectReport(RowOf("3 Year Horizontal"));
}
void TReportsPage::SpeedButton20Click() {
  SelectReport(RowOf("1 Month + Planets"));
}
void TReportsPage::SpeedButton55Click() {
  SelectReport(RowOf("Monthly Gazette"));
}
void TReportsPage::SpeedButton19Click() {
  SelectReport(RowOf("View + 1 Month"));
}
void TReportsPage::SpeedButton22Click() {
  SelectReport(RowOf("Monthly Gazette + View"));
}
void TReportsPage::SpeedButton24Click() {
  SelectReport(RowOf("Monthly Gazette + Events"));
}

// The state is stored only for the checked report and only when its row has StoresToggles;
// otherwise only the button changes. BitBtn1Click writes it to the file.
void TReportsPage::ToolButton17Click() {
  if (const TReportRow *row = ChosenReportRow(); row && row->StoresToggles)
    Form.ReportPrintSettings[static_cast<size_t>(row->Slot)].Italic = ToolButton17->isChecked();
}

// The centred-title toggle, following the same rule as the italic one.
void TReportsPage::ToolButton18Click() {
  if (const TReportRow *row = ChosenReportRow(); row && row->StoresToggles)
    Form.ReportPrintSettings[static_cast<size_t>(row->Slot)].Centre = ToolButton18->isChecked();
}

// ReportDpi is written under PrintDpi by BitBtn1Click and read back by ReadReportSettings.
void TReportsPage::DPIBut1Click() {
  Form.ReportDpi = 300;
}
void TReportsPage::DPIBut2Click() {
  Form.ReportDpi = 360;
}

void TReportsPage::ComboBox2Change() {
  const int row = ComboBox2->currentIndex();
  // The index is -1 while the list is empty or has no selection, and then nothing changes.
  if (row < 0)
    return;
  // LastShownDate takes the picker's date before the month changes.
  Form.LastShownDate = QDateToDateTime(Form.Calendar().PickerDate());
  Form.ShownMonth = row + 1;
  Form.Calendar().ShowMonthQuietly(Form.ShownMonth);
  // The day is clamped to the new month's length; for example, day 31 with February 2023 gives 28.
  Form.ShownDay =
      std::min(std::max(Form.ShownDay, 1), CalDaysInMonth(Form.ShownMonth, Form.ShownYear));
  // With Shift held the months run from the start month to December.
  if (IsShiftDown())
    SetQuietly(ComboBox5, 11 - row);
  const QDate date(Form.ShownYear, Form.ShownMonth, Form.ShownDay);
  Form.Calendar().ShowPickerDateQuietly(date);
  Form.MiniView().SetDateQuietly(date);
  // The pickers were set quietly, so DateTimePicker1Change runs once here with all of them already
  // in step.
  Form.DateTimePicker1Change();
}

void TReportsPage::ReportYearEditChange() {
  // The year as typed, within the calendar's years; anything else changes no
  // year, and the field says why until it holds one.
  const TTypedNumber year = ReadTypedNumber(ReportYearEdit->text(), kReportYearRange);
  // The problem text is refreshed on each change, and it is empty once the year is acceptable.
  SetNumberBoxProblem(ReportYearEdit, ReportYearProblem(ReportYearEdit->text()));
  if (!year.Ok())
    return;
  // ShownYear changes only for a valid year, so it always holds the last one accepted;
  // CheckReportYear relies on this.
  Form.ShownYear = static_cast<int>(year.Value);
  // The field's up-down steps from the year typed, not from the one it showed.
  SetQuietly(UpDown12, Form.ShownYear);
  Form.ShownMonth = std::clamp(Form.ShownMonth, 1, 12);
  // The day is clamped for the new year; 29 February going from 2024 to 2023 gives 28.
  Form.ShownDay =
      std::min(std::max(Form.ShownDay, 1), CalDaysInMonth(Form.ShownMonth, Form.ShownYear));
  const QDate date(Form.ShownYear, Form.ShownMonth, Form.ShownDay);
  Form.Calendar().ShowPickerDateQuietly(date);
  Form.MiniView().SetDateQuietly(date);
  Form.OnThisDay().SetDateQuietly(date);
  // The planner and the diary take their grid year from the Events page's year.
  Form.Events().ShowYearQuietly(Form.ShownYear);
}

// True when the year text is acceptable. Otherwise it warns, puts ShownYear back into the field
// and clears the problem mark.
bool TReportsPage::CheckReportYear() {
  const QString problem = ReportYearProblem(ReportYearEdit->text());
  if (problem.isEmpty())
    return true;
  MessageDlg(problem + QStringLiteral("\rThe report year stays %1.").arg(Form.ShownYear),
             TMsgKind::Warning, TMsgButtons::Ok);
  {
    // The signals are blocked so the restored text does not run ReportYearEditChange again.
    const QSignalBlocker block(ReportYearEdit);
    ReportYearEdit->setText(QString::number(Form.ShownYear));
  }
  SetNumberBoxProblem(ReportYearEdit, QString());
  return false;
}

// Unlike typing a year, the up-down also refreshes the date view, the Events page's year line and
// its refresh rule.
void TReportsPage::UpDown12Click() {
  Form.ShownYear = UpDown12->value();
  Form.ShownMonth = std::clamp(Form.ShownMonth, 1, 12);
  Form.ShownDay =
      std::min(std::max(Form.ShownDay, 1), CalDaysInMonth(Form.ShownMonth, Form.ShownYear));
  const QDate date(Form.ShownYear, Form.ShownMonth, Form.ShownDay);
  Form.Calendar().ShowPickerDateQuietly(date);
  Form.Events().ShowYearQuietly(Form.ShownYear);
  Form.MiniView().SetDateQuietly(date);
  Form.OnThisDay().SetDateQuietly(date);
  {
    // The signals are blocked so that ReportYearEditChange does not run back over the year just
    // set.
    const QSignalBlocker block(ReportYearEdit);
    ReportYearEdit->setText(QString::number(Form.ShownYear));
  }
  Form.DateTimePicker1Change();
  Form.Events().ShowYearLine(Form.ShownYear);
  Form.ApplyEventsRefreshRule();
}

// A right click on the up-down hands over to the calendar page's right-button handling.
void TReportsPage::UpDown12MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    Form.Calendar().RightButtonCal();
}

// The sample shows the font box's family alone at 11 points; ComboBox7Change does the same from
// the list.
void TReportsPage::fxFontBox2Change() {
  QFont sample = Label260->font();
  sample.setFamily(ReportFontName());
  sample.setPointSize(11);
  Label260->setFont(sample);
  Label260->setText(QStringLiteral("Example Font!"));
}

void TReportsPage::ComboBox7Change() {
  QFont sample = Label260->font();
  sample.setFamily(ComboBox7->currentText());
  sample.setPointSize(11);
  Label260->setFont(sample);
  Label260->setText(QStringLiteral("Example Font!"));
}

namespace {

// The margin an edit goes back to, kept with the edit.
constexpr const char *kAcceptedMargin = "acceptedMargin";

} // namespace

// The message comes from TypedNumberMessage; only its empty-text wording is extended, and the
// replace changes nothing when that phrase is absent.
QString ReportYearProblem(const QString &text) {
  const TTypedNumber year = ReadTypedNumber(text, kReportYearRange);
  return TypedNumberMessage(QStringLiteral("The report year"), text, year, kReportYearRange)
      .replace(QStringLiteral(" is empty."), QStringLiteral(" is empty: type a year."));
}

bool IsOffsetNumber(const QString &text) {
  // Text that is empty or only whitespace counts as a margin, because it is trimmed first.
  return text.trimmed().isEmpty() || ReadTypedNumber(text, kReportMarginRange).Ok();
}

QString MarginForPages(const QString &text) {
  const TTypedNumber read = ReadTypedNumber(text, kReportMarginRange);
  return read.Ok() ? CNumberText(read.Value, 6) : text;
}

// The accepted margin is kept as a dynamic property on each edit itself. A text that is not a
// number is replaced by the number ReadOffsetCm reads from it.
void AcceptReportMargins(QLineEdit *xOffset, QLineEdit *yOffset) {
  for (QLineEdit *edit : {xOffset, yOffset}) {
    const QString text = edit->text();
    edit->setProperty(kAcceptedMargin,
                      IsOffsetNumber(text) ? text : QString::number(ReadOffsetCm(text)));
  }
}

// The two edits are checked independently, so both may be refused and give two warnings. A number
// becomes the new accepted margin.
bool CheckReportMargins(QLineEdit *xOffset, QLineEdit *yOffset) {
  bool fine = true;
  for (const auto &[edit, caption] :
       {std::pair{xOffset, "Left Margin"}, std::pair{yOffset, "Top Margin"}}) {
    const QString text = edit->text();
    if (IsOffsetNumber(text)) {
      edit->setProperty(kAcceptedMargin, text);
      continue;
    }
    fine = false;
    const QVariant kept = edit->property(kAcceptedMargin);
    // An edit that was never accepted goes back to "0".
    const QString old = kept.isValid() ? kept.toString() : QStringLiteral("0");
    // The signals are blocked so that restoring the text raises no change handler.
    const QSignalBlocker block(edit);
    edit->setText(old);
    const TTypedNumber read = ReadTypedNumber(text, kReportMarginRange);
    // A number outside the range gets the range message; any other text gets the not-a-number
    // message with its hint. Either way the text is cut to 40 characters, trimmed only in the
    // range case.
    const QString why =
        read.Kind == TTypedKind::OutOfRange
            ? TypedRangeMessage(QStringLiteral("The %1 \"%2\" in centimetres")
                                    .arg(QString::fromLatin1(caption), text.trimmed().left(40)),
                                kReportMarginRange)
            : QStringLiteral("The %1 \"%2\" is not a number of centimetres.\r%3")
                  .arg(QString::fromLatin1(caption), text.left(40), TypedNumberHint());
    MessageDlg(why + QStringLiteral("\rIt stays %1.").arg(old), TMsgKind::Warning, TMsgButtons::Ok);
  }
  return fine;
}

void TReportsPage::BitBtn1Click() {
  // Nothing is stored while a margin is refused.
  if (!CheckReportMargins(XOffset, YOffset))
    return;
  const QString snap = ResolvePath(Form.ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  // The sound plays only when the file exists; saving goes ahead without it.
  if (QFileInfo(snap).isFile())
    PlaySoundFile(snap);
  // The settings file keeps the margins in its own form, "." as the decimal
  // point, whatever the locale they were typed in; a one-figure margin gets its
  // two decimals ("2" is stored and shown as 2.00).
  QString stored[2];
  QLineEdit *const margins[2] = {XOffset, YOffset};
  for (int k = 0; k < 2; ++k) {
    QLineEdit *edit = margins[k];
    const TTypedNumber read = ReadTypedNumber(edit->text(), kReportMarginRange);
    stored[k] = read.Ok() ? CNumberText(read.Value, 6) : edit->text().trimmed();
    // Only a single valid character is padded: "2" becomes "2.00", but "12" stays "12".
    if (edit->text().size() == 1 && read.Ok()) {
      stored[k] = QString::number(read.Value, 'f', 2);
      edit->setText(edit->text() + QStringLiteral(".00"));
    }
  }
  // The slot is clamped to 1..23, so a slot outside that range saves into the nearest end.
  const int slotNumber = std::clamp(CurrentReportSlot, 1, 23);
  TReportPrintSetting &slot = Form.ReportPrintSettings[static_cast<size_t>(slotNumber)];
  slot.XOffset = stored[0].left(255);
  slot.YOffset = stored[1].left(255);
  slot.FontName = ReportFontName().left(255);
  // An empty selection (-1) stores 1, which SelectReport later turns into no selection.
  slot.FontBit = FontCombo->currentIndex() + 2;
  // All 23 slots are written, six fields each, plus the DPI (139 bindings), so in-memory changes
  // to other slots, such as the toggles or SelectReport's defaults, are saved too.
  std::vector<TSettingBinding> bindings;
  bindings.reserve(23 * 6 + 1);
  for (int n = 1; n <= 23; ++n) {
    TReportPrintSetting &s = Form.ReportPrintSettings[static_cast<size_t>(n)];
    bindings.push_back({ReportSettingKey(0, n), &s.XOffset});
    bindings.push_back({ReportSettingKey(1, n), &s.YOffset});
    bindings.push_back({ReportSettingKey(2, n), &s.FontName});
    bindings.push_back({ReportSettingKey(3, n), &s.FontBit});
    bindings.push_back({ReportSettingKey(4, n), &s.Italic});
    bindings.push_back({ReportSettingKey(5, n), &s.Centre});
  }
  bindings.push_back({SK::PrintDpi, &Form.ReportDpi});
  WriteSettings(Form.ProgramFolder, bindings);
}

void TReportsPage::ReadReportSettings() {
  {
    // The margins, font and size step come from the QZ2003 file, while the italic and centre
    // toggles come from QZ2006.
    const TSettingsFile preview(SettingsFilePath(Form.ProgramFolder, SettingsFiles::QZ2003));
    const TSettingsFile selection(SettingsFilePath(Form.ProgramFolder, SettingsFiles::QZ2006));
    for (int n = 1; n <= 23; ++n) {
      TReportPrintSetting &slot = Form.ReportPrintSettings[static_cast<size_t>(n)];
      ReadSetting(preview, ReportSettingKey(0, n), &slot.XOffset);
      ReadSetting(preview, ReportSettingKey(1, n), &slot.YOffset);
      ReadSetting(preview, ReportSettingKey(2, n), &slot.FontName);
      ReadSetting(preview, ReportSettingKey(3, n), &slot.FontBit);
      ReadSetting(selection, ReportSettingKey(4, n), &slot.Italic);
      ReadSetting(selection, ReportSettingKey(5, n), &slot.Centre);
    }
  }
  int dpi = 0;
  ReadSettings(Form.ProgramFolder, {{SK::PrintDpi, &dpi}});
  // A DPI that is missing or anything other than 360 selects 300.
  if (dpi == 360) {
    DPIBut2->setChecked(true);
    // The click handler is called directly so ReportDpi matches the checked button whether or not
    // setChecked raised a click.
    DPIBut2Click();
  } else {
    DPIBut1->setChecked(true);
    DPIBut1Click();
  }
  // Start-up shows slot 1, and CurrentReportSlot is set to match below.
  const TReportPrintSetting &first = Form.ReportPrintSettings[1];
  XOffset->setText(first.XOffset);
  YOffset->setText(first.YOffset);
  AcceptReportMargins(XOffset, YOffset);
  {
    const QSignalBlocker block(ComboBox7);
    ComboBox7->clear();
    // The list is filled from the system's font families, and the stored name is matched without
    // regard to case.
    ComboBox7->addItems(QFontDatabase::families());
    ComboBox7->setCurrentIndex(ComboBox7->findText(first.FontName, Qt::MatchFixedString));
  }
  {
    const QSignalBlocker block(fxFontBox2);
    SetReportFontName(first.FontName);
  }
  ShowReportFontSample(11);
  {
    // A ShownYear of 0 or less gives the home clock's current year.
    const int year = Form.ShownYear > 0 ? Form.ShownYear : HomeToday().year();
    const QSignalBlocker block(ReportYearEdit);
    ReportYearEdit->setText(QString::number(year));
    SetQuietly(UpDown12, year);
  }
  CurrentReportSlot = 1;
  // The toggles start unchecked and are not read from slot 1.
  ToolButton17->setChecked(false);
  ToolButton18->setChecked(false);
}
