/*
 * Builds and runs the dialog in which the user adds a place of their own or amends one, with its
 * coordinates, time zone and daylight-saving rule. The constructor lays out every widget at fixed
 * pixel positions, then wires the "D°M'" box, the rule radio buttons, the clickable preset labels
 * (through eventFilter) and the Cancel and Save buttons. Before each showing the owner calls
 * ClearForNew or ShowRecord to fill the fields. Save snapshots the widgets with Input, converts
 * and checks them, builds a record, rewrites the user-defined file through AddUserPlace or
 * EditUserPlace, and then hides the dialog and calls back into the host.
 */
#include "worldtime/NewCityForm.h"

#include "app/GuardedSlot.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/TypedNumber.h"
#include "ui/CharacterLimit.h"
#include "ui/TitleBar.h"
#include "ui/components/NumberKeyFilter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
// A label 16 pixels high at the given place, returned so callers can give it a smaller font or
// colours.
QLabel *Caption(QWidget *parent, const QString &text, int left, int top, int width) {
  auto *label = new QLabel(text, parent);
  label->setGeometry(left, top, width, 16);
  return label;
}

// A named line edit 22 pixels high; a maxLength of 0 or less sets no character limit, which the
// coordinate boxes use.
QLineEdit *Edit(QWidget *parent, const char *name, int left, int top, int width, int maxLength) {
  auto *edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(left, top, width, 22);
  if (maxLength > 0)
    LimitCharacters(edit, maxLength);
  return edit;
}

// Fills the three rule lists so that an item's index is the value kept in TNewCityInput's Begin
// and End: day 0 "Last" and n the n-th, weekday 0 to 6 Monday to Sunday and 7 "N/A", month 0 to 11
// and 12 "N/A".
void FillRuleBoxes(QComboBox *day, QComboBox *weekday, QComboBox *month) {
  day->clear();
  day->addItem(QStringLiteral("Last"));
  for (int d = 1; d <= 31; ++d) {
    // Tens of 1 always take "th", so 11, 12 and 13 give "11th", "12th" and "13th", while 21, 22,
    // 23 and 31 give "21st", "22nd", "23rd" and "31st".
    const int units = d % 10, tens = d / 10;
    const char *suffix = tens == 1    ? "th"
                         : units == 1 ? "st"
                         : units == 2 ? "nd"
                         : units == 3 ? "rd"
                                      : "th";
    day->addItem(QString::number(d) + QString::fromLatin1(suffix));
  }
  weekday->clear();
  const QLocale locale;
  for (int d = 1; d <= 7; ++d) // Monday first
    weekday->addItem(locale.dayName(d, QLocale::LongFormat));
  weekday->addItem(QStringLiteral("N/A"));
  month->clear();
  for (int m = 1; m <= 12; ++m)
    month->addItem(locale.monthName(m, QLocale::LongFormat));
  month->addItem(QStringLiteral("N/A"));
}

// A number the program wrote (the file's "." form) as the user's locale shows it.
QString InLocale(const QString &cText) {
  // With a "," decimal point, "51.50000" shows as "51,50000"; the text is copied first because
  // replace changes its string in place.
  const QString point = QLocale().decimalPoint();
  QString text = cText;
  return text.replace(QLatin1Char('.'), point);
}

// One clickable preset line; Preset is the argument DaylightPreset takes. A country's begin and
// end lines share one preset and one colour, so clicking either line fills both rows.
struct TPreset {
  const char *Text;
  int Preset;
  QColor Colour;
};
const TPreset kPresets[6] = {{"UK/EC DST Begins: Last Sunday in March", 0, QColor(255, 255, 160)},
                             {"UK/EC DST Ends: Last Sunday in October", 0, QColor(255, 255, 160)},
                             {"US/CAN DST Begins: 2nd Sunday in March", 1, QColor(190, 230, 255)},
                             {"US/CAN DST Ends: 1st Sunday in November", 1, QColor(190, 230, 255)},
                             {"Aus DST Begins: 1st Sunday in October", 2, QColor(200, 255, 200)},
                             {"Aus DST Ends: 1st Sunday in April", 2, QColor(200, 255, 200)}};
} // namespace

TNewCityForm::TNewCityForm(QWidget *parent, const QStringList &zoneLines, THost host)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      Host(std::move(host)) {
  setObjectName(QStringLiteral("NewCityForm"));
  setWindowTitle(QStringLiteral("Add New Location"));
  // Wider and taller than the first design so that the preset texts and the
  // locale's day and month names show whole.
  setFixedSize(300, 502);

  Caption(this, QStringLiteral("City"), 4, 7, 64);
  // City and Country take at most 15 characters.
  CityEdit = Edit(this, "CityEdit", 70, 4, 180, 15);
  Caption(this, QStringLiteral("Country"), 4, 31, 64);
  CountryEdit = Edit(this, "CountryEdit", 70, 28, 180, 15);
  Caption(this, QStringLiteral("Latitude"), 4, 55, 64);
  LatitudeEdit = Edit(this, "LatitudeEdit", 70, 52, 120, 0);
  // The degrees and minutes boxes sit over the decimal box at the same position;
  // ShowDegreesMinutesBoxes keeps only one set visible at a time.
  LatDegrees = Edit(this, "LatDegrees", 70, 52, 58, 0);
  LatMinutes = Edit(this, "LatMinutes", 132, 52, 58, 0);
  NorthSouth = new QComboBox(this);
  NorthSouth->setGeometry(196, 52, 54, 22);
  NorthSouth->addItems({QStringLiteral("N"), QStringLiteral("S")});
  Caption(this, QStringLiteral("Longitude"), 4, 79, 64);
  LongitudeEdit = Edit(this, "LongitudeEdit", 70, 76, 120, 0);
  LonDegrees = Edit(this, "LonDegrees", 70, 76, 58, 0);
  LonMinutes = Edit(this, "LonMinutes", 132, 76, 58, 0);
  WestEast = new QComboBox(this);
  WestEast->setGeometry(196, 76, 54, 22);
  WestEast->addItems({QStringLiteral("W"), QStringLiteral("E")});
  // Minutes start as "00", so a user who types only degrees already has a number in each minutes
  // box.
  for (QLineEdit *minutes : {LatMinutes, LonMinutes})
    minutes->setText(QStringLiteral("00"));
  for (QLineEdit *number :
       {LatitudeEdit, LongitudeEdit, LatDegrees, LatMinutes, LonDegrees, LonMinutes})
    FilterNumberKeys(number);
  DegreesMinutes = new QCheckBox(QStringLiteral("D\u00B0M'"), this);
  DegreesMinutes->setGeometry(70, 100, 100, 18);
  // Values are carried across before the visibility swap, so the boxes coming into view already
  // hold the converted place.
  ConnectGuarded(DegreesMinutes, &QCheckBox::toggled, this, [this](bool on) {
    CarryDegreesMinutes(on);
    ShowDegreesMinutesBoxes(on);
  });
  // Starts in decimal mode; the opener may tick "D°M'" afterwards, and that runs the handler above
  // whenever it changes the box's state.
  ShowDegreesMinutesBoxes(false);

  Caption(this, QStringLiteral("Time Zone"), 4, 120, 120);
  ZoneList = new QListWidget(this);
  ZoneList->setObjectName(QStringLiteral("ZoneList"));
  ZoneList->setGeometry(4, 136, 292, 100);
  ZoneList->addItems(zoneLines);

  NoRule = new QRadioButton(QStringLiteral("No Daylight Saving Time"), this);
  NoRule->setGeometry(4, 240, 290, 18);
  PerRule = new QRadioButton(QStringLiteral("Daylight Saving As Per Rule"), this);
  PerRule->setGeometry(4, 258, 290, 18);
  auto *group = new QButtonGroup(this);
  group->addButton(NoRule);
  group->addButton(PerRule);
  // Only PerRule is connected: in the exclusive group, checking NoRule unchecks PerRule, so this
  // one signal reports both directions.
  ConnectGuarded(PerRule, &QRadioButton::toggled, this, [this](bool on) { SetRuleChosen(on); });

  Caption(this, QStringLiteral("Daylight Saving Begins"), 4, 280, 290);
  Caption(this, QStringLiteral("Daylight Saving Ends"), 4, 322, 290);
  // Builds the begin row (top 296) and then the end row (top 338), each as day, weekday and month
  // from left to right.
  for (int half = 0; half < 2; ++half) {
    std::array<QComboBox *, 3> &boxes = half == 0 ? BeginBoxes : EndBoxes;
    const int top = half == 0 ? 296 : 338;
    const int lefts[3] = {4, 68, 182}, widths[3] = {60, 110, 114};
    for (int i = 0; i < 3; ++i) {
      boxes[i] = new QComboBox(this);
      boxes[i]->setGeometry(lefts[i], top, widths[i], 22);
    }
    FillRuleBoxes(boxes[0], boxes[1], boxes[2]);
  }

  QFont small = font();
  small.setPixelSize(10);
  QLabel *hint = Caption(
      this, QStringLiteral("Click the coloured boxes to pre-fill DST rule boxes."), 4, 364, 292);
  hint->setFont(small);
  // Each preset label is watched by this dialog, and Presets[i] is kept so that eventFilter can
  // match a pressed label to kPresets[i].
  for (int i = 0; i < 6; ++i) {
    QLabel *preset = Caption(this, QString::fromLatin1(kPresets[i].Text), 4, 380 + i * 13, 292);
    preset->setFont(small);
    preset->setFixedHeight(13);
    preset->setAutoFillBackground(true);
    QPalette colours = preset->palette();
    colours.setColor(QPalette::Window, kPresets[i].Colour);
    colours.setColor(QPalette::WindowText, Qt::black);
    preset->setPalette(colours);
    preset->setCursor(Qt::PointingHandCursor);
    preset->installEventFilter(this);
    Presets[i] = preset;
  }
  QLabel *saveHint = Caption(
      this, QStringLiteral("Click the Save button when all fields completed!"), 4, 460, 292);
  saveHint->setFont(small);
  Button1 = new QPushButton(QStringLiteral("Cancel"), this);
  Button1->setGeometry(60, 476, 80, 24);
  Button2 = new QPushButton(QStringLiteral("Save"), this);
  Button2->setGeometry(160, 476, 80, 24);
  ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  ConnectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  // Checking NoRule does not toggle PerRule, which is already unchecked, so the handler never
  // fires here; the direct call disables the rule lists.
  NoRule->setChecked(true);
  SetRuleChosen(false);

  // The longest of the window's titles shows whole in its title bar: the window
  // is widened for it, its contents kept in the middle.
  const int wide = TitleBarWidthFor(QStringLiteral("Add A New User Defined Location")) - width();
  // Example: a title needing 340 pixels on a 300-pixel dialog gives wide 40 and margin 20, so
  // every direct child moves 20 right and the width becomes 340; an odd 41 gives margin 21 and
  // width 342.
  if (wide > 0) {
    const int margin = (wide + 1) / 2;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      child->move(child->x() + margin, child->y());
    setFixedSize(width() + 2 * margin, height());
  }
}

// Shows either the four degrees and minutes boxes or the two decimal boxes, never both sets.
void TNewCityForm::ShowDegreesMinutesBoxes(bool on) {
  for (QLineEdit *box : {LatDegrees, LatMinutes, LonDegrees, LonMinutes})
    box->setVisible(on);
  LatitudeEdit->setVisible(!on);
  LongitudeEdit->setVisible(!on);
}

// Ticked: each decimal box that reads as a number is split into degrees and minutes, while one
// that does not leaves its pair as it was. Unticked: the pair is read back through Input, and
// DegreesMinutes is forced on because the check box is already clear when the signal arrives.
void TNewCityForm::CarryDegreesMinutes(bool on) {
  if (on) {
    const std::pair<QLineEdit *, std::array<QLineEdit *, 2>> pairs[] = {
        {LatitudeEdit, {LatDegrees, LatMinutes}}, {LongitudeEdit, {LonDegrees, LonMinutes}}};
    for (const auto &[decimal, boxes] : pairs) {
      QString degrees, minutes;
      if (DegreesMinutesBoxes(decimal->text(), degrees, minutes)) {
        boxes[0]->setText(degrees);
        // Minutes come back in the "." form and are shown with the locale's point; the degrees are
        // whole and need no conversion.
        boxes[1]->setText(InLocale(minutes));
      }
    }
    return;
  }
  TNewCityInput in = Input();
  in.DegreesMinutes = true;
  // Only a complete pair of boxes says where the place is; a half-filled one leaves
  // the decimal box as it was.
  const auto isNumber = [](const QString &text) { return ReadTypedNumber(text).Ok(); };
  const bool latitude = isNumber(in.LatitudeDegrees) && isNumber(in.LatitudeMinutes);
  const bool longitude = isNumber(in.LongitudeDegrees) && isNumber(in.LongitudeMinutes);
  // ApplyDegreesMinutes counts a non-number box as 0, so degrees "51" with empty minutes would
  // give "51.00000"; the flags above keep such a result out of the decimal box.
  ApplyDegreesMinutes(in);
  if (latitude)
    LatitudeEdit->setText(InLocale(in.LatitudeText));
  if (longitude)
    LongitudeEdit->setText(InLocale(in.LongitudeText));
}

// Disabling a list keeps its chosen index: Input still reads all six, and Rule tells the checks
// whether they count.
void TNewCityForm::SetRuleChosen(bool rule) {
  for (const auto &boxes : {BeginBoxes, EndBoxes})
    for (QComboBox *box : boxes) {
      box->setEnabled(rule);
      box->setCursor(rule ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

// Does nothing without a chosen rule, so a click cannot fill the disabled lists; rule[0] holds the
// begin indices and rule[1] the end indices.
void TNewCityForm::ApplyPreset(int preset) {
  if (!PerRule->isChecked())
    return;
  const auto rule = DaylightPreset(preset);
  for (int i = 0; i < 3; ++i) {
    BeginBoxes[i]->setCurrentIndex(rule[0][i]);
    EndBoxes[i]->setCurrentIndex(rule[1][i]);
  }
}

// A mouse press on a preset label is consumed after its preset is applied, and every other event
// goes on to QDialog's own filter.
bool TNewCityForm::eventFilter(QObject *watched, QEvent *event) {
  return GuardedFilterCall([&] {
    if (event->type() == QEvent::MouseButtonPress)
      for (int i = 0; i < 6; ++i)
        if (watched == Presets[i]) {
          ApplyPreset(kPresets[i].Preset);
          return true;
        }
    return QDialog::eventFilter(watched, event);
  });
}

// Reads every widget and changes none; -1 stands for no choice, as with no zone row selected or a
// rule list cleared by ClearForNew.
TNewCityInput TNewCityForm::Input() const {
  TNewCityInput in;
  in.City = CityEdit->text();
  in.Country = CountryEdit->text();
  in.LatitudeText = LatitudeEdit->text();
  in.LongitudeText = LongitudeEdit->text();
  in.NorthSouth = NorthSouth->currentIndex();
  in.WestEast = WestEast->currentIndex();
  in.DegreesMinutes = DegreesMinutes->isChecked();
  in.LatitudeDegrees = LatDegrees->text();
  in.LatitudeMinutes = LatMinutes->text();
  in.LongitudeDegrees = LonDegrees->text();
  in.LongitudeMinutes = LonMinutes->text();
  in.Zone = ZoneList->currentRow();
  in.Rule = PerRule->isChecked();
  for (int i = 0; i < 3; ++i) {
    in.Begin[i] = BeginBoxes[i]->currentIndex();
    in.End[i] = EndBoxes[i]->currentIndex();
  }
  return in;
}

bool TNewCityForm::Button2Click() {
  TNewCityInput in = Input();
  // The conversion runs before the checks so that they see decimal texts; with "D°M'" ticked the
  // hidden decimal boxes take the converted values even when a check then fails.
  ApplyDegreesMinutes(in);
  if (in.DegreesMinutes) {
    LatitudeEdit->setText(InLocale(in.LatitudeText));
    LongitudeEdit->setText(InLocale(in.LongitudeText));
  }
  const QString problem = NewCityCheckMessage(in);
  if (!problem.isEmpty()) {
    MessageDlg(problem, TMsgKind::Error, TMsgButtons::Ok);
    return false;
  }
  // Once the checks pass, a zone index below 0 is stored as the first zone.
  if (in.Zone < 0)
    in.Zone = 0;
  // Without a rule only a Yes goes on; any other answer returns false with the dialog still open
  // and its fields kept.
  if (!in.Rule &&
      MessageBox(QStringLiteral("Time Zone Difference"),
                 QStringLiteral("You have not selected a Daylight Saving Time Rule!\rAll times "
                                "for this location will ignore Daylight Savings.\rAre you sure "
                                "that this is correct?"),
                 TMsgButtons::YesNo, TMsgKind::Confirmation) != TMsgResult::Yes)
    return false;

  const TLocationRecord place = BuildNewCityRecord(in);
  if (Host.FileError)
    Host.FileError(Host.UserPlacesPath);
  QStringList lines;
  // The lines go to AddUserPlace or EditUserPlace, which refuse a file that does not hold each age
  // rank 1 to 8 exactly once.
  ReadTextLines(Host.UserPlacesPath, lines);
  // The mode is asked at Save time; without an EditMode callback the place is always added.
  const bool editing = Host.EditMode && Host.EditMode();
  const TUserPlacesResult result =
      editing ? EditUserPlace(lines, place) : AddUserPlace(lines, place);
  // On a refusal or a failed write nothing else changes: the dialog stays open with the user's
  // entry.
  if (!result.Ok) {
    MessageDlg(result.Error, TMsgKind::Error, TMsgButtons::Ok);
    return false;
  }
  if (!WriteTextLines(Host.UserPlacesPath, result.Lines)) {
    MessageDlg(QStringLiteral("Your user defined locations could not be saved to\r") +
                   QDir::toNativeSeparators(Host.UserPlacesPath) +
                   QStringLiteral("\rThe file is unchanged; your entry is still in the dialog."),
               TMsgKind::Error, TMsgButtons::Ok);
    return false;
  }
  // Only the four text boxes are cleared here; ClearForNew resets the rest before the next new
  // place.
  for (QLineEdit *box : {CityEdit, CountryEdit, LatitudeEdit, LongitudeEdit})
    box->clear();
  hide();
  if (Host.RefreshLocationPage)
    Host.RefreshLocationPage();
  if (editing) {
    MessageDlg(QStringLiteral("Location amended in your User-Defined locations!"),
               TMsgKind::Warning, TMsgButtons::Ok);
  } else if (MessageDlg(QStringLiteral("Do you wish to add this location to your favourites?"),
                        TMsgKind::Confirmation, TMsgButtons::YesNo) == TMsgResult::Yes) {
    // The position may be -1; the opener's StoreAsFavourite falls back to the first city for a
    // position outside the list.
    if (Host.StoreAsFavourite)
      Host.StoreAsFavourite(result.NewPosition);
  } else {
    MessageDlg(QStringLiteral("New location added to your User Defined list!\rSelect User "
                              "Defined Location as your Continent to access it.\rYour new city "
                              "will then appear in the Location list for you to use."),
               TMsgKind::Warning, TMsgButtons::Ok);
  }
  return true;
}

// Cancel only hides the dialog, and its fields stay as they are until the next ClearForNew or
// ShowRecord.
void TNewCityForm::Button1Click() {
  hide();
}

// Prepares the fields for a new place: degrees empty, minutes "00", zone row 15 selected, "N" and
// "W", and the City box editable again after ShowRecord made it read-only.
void TNewCityForm::ClearForNew() {
  setWindowTitle(QStringLiteral("Add A New User Defined Location"));
  for (QLineEdit *box :
       {CityEdit, CountryEdit, LatitudeEdit, LongitudeEdit, LatDegrees, LonDegrees})
    box->clear();
  for (QLineEdit *minutes : {LatMinutes, LonMinutes})
    minutes->setText(QStringLiteral("00"));
  ZoneList->setCurrentRow(15);
  NorthSouth->setCurrentIndex(0);
  WestEast->setCurrentIndex(0);
  CityEdit->setReadOnly(false);
  // A new place starts with no rule: one kept from an edited place would give it
  // that place's summer time unseen.
  NoRule->setChecked(true);
  SetRuleChosen(false);
  // Index -1 leaves each list showing no choice, so Input reports -1 until the user or a preset
  // picks one.
  for (const auto &boxes : {BeginBoxes, EndBoxes})
    for (QComboBox *box : boxes)
      box->setCurrentIndex(-1);
}

void TNewCityForm::ShowRecord(const TLocationRecord &record) {
  using namespace LocationLine;
  setWindowTitle(QStringLiteral("Edit User Defined Location"));
  // EditUserPlace finds the record to replace by its city, so the name is read-only while editing.
  CityEdit->setReadOnly(true);
  CityEdit->setText(record[City]);
  CountryEdit->setText(record[Country]);
  LatitudeEdit->setText(InLocale(record[Latitude]));
  LongitudeEdit->setText(InLocale(record[Longitude]));
  const std::pair<int, std::array<QLineEdit *, 2>> pairs[] = {
      {Latitude, {LatDegrees, LatMinutes}}, {Longitude, {LonDegrees, LonMinutes}}};
  for (const auto &[line, boxes] : pairs) {
    // Minutes start as "00", so a line that does not convert still shows "00" in the minutes box.
    QString degrees, minutes = QStringLiteral("00");
    // A line that is no number leaves the degrees empty, which Save refuses.
    DegreesMinutesBoxes(record[line], degrees, minutes);
    boxes[0]->setText(degrees);
    boxes[1]->setText(InLocale(minutes));
  }
  // Any text other than "N" shows as "S", and any other than "W" shows as "E".
  NorthSouth->setCurrentIndex(record[LocationLine::NorthSouth] == QLatin1String("N") ? 0 : 1);
  WestEast->setCurrentIndex(record[LocationLine::WestEast] == QLatin1String("W") ? 0 : 1);
  // The file numbers zones from 1 and the list rows from 0, so a stored "1" selects the first row.
  ZoneList->setCurrentRow(LocationLineInt(record[Zone]) - 1);
  const bool rule = KeepsDaylightSaving(record);
  (rule ? PerRule : NoRule)->setChecked(true);
  SetRuleChosen(rule);
  // Months are kept from 1 in the file and shown from 0, so "3" becomes index 2, the third month;
  // ordinals and weekdays are used as stored.
  const int begin[3] = {LocationLineInt(record[StartOrdinal]),
                        LocationLineInt(record[StartWeekday]),
                        LocationLineInt(record[StartMonth]) - 1};
  const int end[3] = {LocationLineInt(record[EndOrdinal]), LocationLineInt(record[EndWeekday]),
                      LocationLineInt(record[EndMonth]) - 1};
  for (int i = 0; i < 3; ++i) {
    // Without a rule the lists show no choice.
    BeginBoxes[i]->setCurrentIndex(rule ? begin[i] : -1);
    EndBoxes[i]->setCurrentIndex(rule ? end[i] : -1);
  }
}
