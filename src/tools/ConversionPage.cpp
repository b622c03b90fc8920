// The Convert page's handlers: every change of an input, a unit choice or the
// precision arrows recomputes its group's outputs at once.
#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "platform/TypedNumber.h"
#include "tools/ConversionPageControls.h"
#include "tools/ConversionTables.h"
#include "tools/EditUpDown.h"
#include "ui/components/NumberKeyFilter.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>

namespace {

using F = TConversionPage;

// What an input box takes: far beyond any quantity on the page, and within what
// its outputs can show.
constexpr TNumberRange kConversionInputRange{-1e100, 1e100, false};

// The width in which a line edit shows a text whole when its cursor stands at
// the start: its contents less the frame, the text margins, the edit's own
// two-pixel margins and the cursor. (The edit right-aligns only a text that also
// leaves room for the font's widest overhangs; a little longer one it shows from
// its start, still whole.)
int LineEditTextRoom(const QLineEdit *edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->contentsRect();
  // The option describes this edit as a framed, sunken line edit, so that subElementRect returns
  // the contents rectangle the style uses for it; an edit without a frame gets line width 0.
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  r = r.marginsRemoved(edit->textMargins());
  // Two pixels each side plus one for the cursor: 100 pixels left after the text margins gives a
  // room of 95.
  return r.width() - 2 * 2 - 1;
}

} // namespace

// One entry per group, and its index is the group number used by the change handlers and by
// kConversionGroups. The number after the names is the unit count, which sets how many Units
// entries are read. A unit's position here is the chosen index passed to ConvertGroupValues and
// the index into its result, so the order must agree with kConversionGroups. Stones and Mach give
// the group's change handler itself as their click.
const TConversionGroupControls TConversionPage::kGroups[6] = {
    {&F::TemperatureGroupBox,
     &F::TemperatureEdit,
     &F::UpDown1,
     &F::TemperatureEditChange,
     &F::UpDown1MouseDown,
     "TemperatureGroupBox",
     "Temperature",
     "TemperatureEdit",
     "UpDown1",
     3,
     {{&F::CentigradeRadioButton, &F::CenEdit1, &F::CentigradeRadioButtonClick,
       "CentigradeRadioButton", "Centigrade", "CenEdit1", "\u00baC"},
      {&F::FahrenheitRadioButton, &F::FahEdit1, &F::FahrenheitRadioButtonClick,
       "FahrenheitRadioButton", "Fahrenheit", "FahEdit1", "\u00baF"},
      {&F::KelvinRadioButton, &F::KelEdit1, &F::KelvinRadioButtonClick, "KelvinRadioButton",
       "Kelvin", "KelEdit1", "\u00baK"}}},
    {&F::VolumeGroupBox,
     &F::VolumeEdit,
     &F::UpDown3,
     &F::VolumeEditChange,
     &F::UpDown3MouseDown,
     "VolumeGroupBox",
     "Volume",
     "VolumeEdit",
     "UpDown3",
     3,
     {{&F::PintsRadioButton, &F::PintsEdit1, &F::PintsRadioButtonClick, "PintsRadioButton", "Pints",
       "PintsEdit1", "pt"},
      {&F::LitresRadioButton, &F::LitresEdit1, &F::LitresRadioButtonClick, "LitresRadioButton",
       "Litres", "LitresEdit1", "L"},
      {&F::GallonsRadioButton, &F::GallonsEdit1, &F::GallonsRadioButtonClick, "GallonsRadioButton",
       "Gallons", "GallonsEdit1", "gal"}}},
    {&F::DistanceGroupBox,
     &F::DistanceEdit,
     &F::UpDown2,
     &F::DistanceEditChange,
     &F::UpDown2MouseDown,
     "DistanceGroupBox",
     "Distance",
     "DistanceEdit",
     "UpDown2",
     8,
     {{&F::MilesRadioButton, &F::MilesEdit1, &F::MilesRadioButtonClick, "MilesRadioButton", "Miles",
       "MilesEdit1", "mi"},
      {&F::KilometresRadioButton, &F::KmEdit1, &F::KilometresRadioButtonClick,
       "KilometresRadioButton", "Kilometres", "KmEdit1", "km"},
      {&F::InchesRadioButton, &F::InEdit1, &F::InchesRadioButtonClick, "InchesRadioButton",
       "Inches", "InEdit1", "in"},
      {&F::FeetRadioButton, &F::FtEdit1, &F::FeetRadioButtonClick, "FeetRadioButton", "Feet",
       "FtEdit1", "ft"},
      {&F::YardsRadioButton, &F::YdEdit1, &F::YardsRadioButtonClick, "YardsRadioButton", "Yards",
       "YdEdit1", "yd"},
      {&F::MillimetresRadioButton, &F::MmEdit1, &F::MillimetresRadioButtonClick,
       "MillimetresRadioButton", "Millimetres", "MmEdit1", "mm"},
      {&F::MetresRadioButton, &F::MEdit1, &F::MetresRadioButtonClick, "MetresRadioButton", "Metres",
       "MEdit1", "m"},
      {&F::CentimetresRadioButton, &F::CmEdit1, &F::CentimetresRadioButtonClick,
       "CentimetresRadioButton", "Centimetres", "CmEdit1", "cm"}}},
    {&F::WeightGroupBox,
     &F::WeightEdit,
     &F::UpDown6,
     &F::WeightEditChange,
     &F::UpDown6MouseDown,
     "WeightGroupBox",
     "Weight",
     "WeightEdit",
     "UpDown6",
     6,
     {{&F::OuncesRadioButton, &F::OuncesEdit1, &F::OuncesRadioButtonClick, "OuncesRadioButton",
       "Ounces", "OuncesEdit1", "oz"},
      {&F::GramsRadioButton, &F::GramsEdit1, &F::GramsRadioButtonClick, "GramsRadioButton", "Grams",
       "GramsEdit1", "gr"},
      {&F::PoundsRadioButton, &F::PoundsEdit1, &F::PoundsRadioButtonClick, "PoundsRadioButton",
       "Pounds", "PoundsEdit1", "lb"},
      {&F::KilogramsRadioButton, &F::KgEdit1, &F::KilogramsRadioButtonClick, "KilogramsRadioButton",
       "Kilograms", "KgEdit1", "kg"},
      {&F::TonsradioButton, &F::TonsEdit1, &F::TonsradioButtonClick, "TonsradioButton",
       "Tonnes (Metric)", "TonsEdit1", "t"},
      {&F::StonesRadioButton, &F::StonesEdit1, &F::WeightEditChange, "StonesRadioButton", "Stones",
       "StonesEdit1", "st"}}},
    {&F::VelocityGroupBox,
     &F::VelocityEdit,
     &F::UpDown9,
     &F::VelocityEditChange,
     &F::UpDown9MouseDown,
     "VelocityGroupBox",
     "Velocity",
     "VelocityEdit",
     "UpDown9",
     6,
     {{&F::MphRadioButton, &F::MphEdit1, &F::MphRadioButtonClick, "MphRadioButton", "Mile/Hour",
       "MphEdit1", "mph"},
      {&F::KmhRadioButton, &F::KmhEdit1, &F::KmhRadioButtonClick, "KmhRadioButton", "Km/Hour",
       "KmhEdit1", "kph"},
      {&F::FpsRadioButton, &F::FtsEdit1, &F::FpsRadioButtonClick, "FpsRadioButton", "Feet/Second",
       "FtsEdit1", "fps"},
      {&F::MpsRadioButton, &F::MtsEdit1, &F::MpsRadioButtonClick, "MpsRadioButton", "Metres/Second",
       "MtsEdit1", "mps"},
      {&F::KnotsRadioButton, &F::KnsEdit1, &F::KnotsRadioButtonClick, "KnotsRadioButton", "Knots",
       "KnsEdit1", "kn"},
      {&F::MachRadioButton, &F::MachEdit1, &F::VelocityEditChange, "MachRadioButton", "Mach",
       "MachEdit1", "Ma"}}},
    {&F::AreaGroupBox,
     &F::AreaEdit,
     &F::UpDown8,
     &F::AreaEditChange,
     &F::UpDown8MouseDown,
     "AreaGroupBox",
     "Area",
     "AreaEdit",
     "UpDown8",
     8,
     {{&F::SqMilesRadioButton, &F::SqMilesEdit1, &F::SqMilesRadioButtonClick, "SqMilesRadioButton",
       "Sq. Miles", "SqMilesEdit1", "mi\u00b2"},
      {&F::SqKmRadioButton, &F::SqKmEdit1, &F::SqKmRadioButtonClick, "SqKmRadioButton",
       "Sq. Kilometres", "SqKmEdit1", "km\u00b2"},
      {&F::SqFtRadioButton, &F::SqFtEdit1, &F::SqFtRadioButtonClick, "SqFtRadioButton", "Sq. Feet",
       "SqFtEdit1", "ft\u00b2"},
      {&F::SqMetresRadioButton, &F::SqMtEdit1, &F::SqMetresRadioButtonClick, "SqMetresRadioButton",
       "Sq. Metres", "SqMtEdit1", "m\u00b2"},
      {&F::SqInchesRadioButton, &F::SqInEdit1, &F::SqInchesRadioButtonClick, "SqInchesRadioButton",
       "Sq. Inches", "SqInEdit1", "in\u00b2"},
      {&F::SqYdsRadioButton, &F::SqYdEdit1, &F::SqYdsRadioButtonClick, "SqYdsRadioButton",
       "Sq. Yards", "SqYdEdit1", "yd\u00b2"},
      {&F::AcresRadioButton, &F::AcresEdit1, &F::AcresRadioButtonClick, "AcresRadioButton", "Acres",
       "AcresEdit1", "acr"},
      {&F::HectaresradioButton, &F::HectaresEdit1, &F::HectaresradioButtonClick,
       "HectaresradioButton", "Hectares", "HectaresEdit1", "Ha"}}},
};

// Only the window reference is stored; every control pointer stays null until BuildConversionPage.
TConversionPage::TConversionPage(TForm1 &form) : Form(form) {}

// No bounds check: group must be 0 to 5.
const TConversionGroupControls &ConversionGroupControls(int group) {
  return TConversionPage::kGroups[group];
}

void TConversionPage::RecomputeConversionGroup(int group) {
  const TConversionGroupControls &g = kGroups[group];
  // Reading the member through its pointer gives null before the page is built, and then the
  // recompute does nothing.
  QLineEdit *edit = this->*g.Edit;
  if (!edit)
    return;
  // What the box reads is what converts: the locale's decimal point or ".", an
  // exponent; an empty box or a lone sign is 0. Anything else converts to nothing,
  // and the box says why.
  const TNumberBoxReading read =
      ReadNumberBox(edit, QString::fromLatin1(g.Caption), kConversionInputRange);
  // Any reading problem clears every output and its tooltip, so no stale result stays next to a
  // bad input.
  if (!read.Problem.isEmpty()) {
    for (int u = 0; u < g.UnitCount; ++u) {
      (this->*g.Units[u].Output)->clear();
      (this->*g.Units[u].Output)->setToolTip(QString());
    }
    return;
  }
  // Widened to long double for ConvertGroupValues.
  const long double x = static_cast<long double>(read.Value);
  // The first chosen unit in the group's order wins; none chosen counts as the last.
  int chosen = g.UnitCount - 1;
  for (int u = 0; u < g.UnitCount; ++u)
    if ((this->*g.Units[u].Radio)->isChecked()) {
      chosen = u;
      break;
    }
  // ConvertGroupValues returns one value per unit, in the table's unit order.
  const std::vector<double> values =
      ConvertGroupValues(kConversionGroups[std::size_t(group)], chosen, x);
  for (int u = 0; u < g.UnitCount; ++u) {
    // A right-aligned edit scrolls a text too long for it and hides its leading
    // digits: the box shows what fits of the value and keeps the whole as its tip.
    QLineEdit *output = this->*g.Units[u].Output;
    const double value = values[std::size_t(u)];
    // Results in the locale the input is read in: its decimal point.
    const auto inLocale = [point = QLocale().decimalPoint()](QString text) {
      return text.replace(QLatin1Char('.'), point);
    };
    // The full text at the current precision is kept for the tooltip, whatever part of it fits the
    // box.
    const QString whole = inLocale(FormatConversionOutput(value, Form.ConversionPrecision));
    const QFontMetrics metrics = output->fontMetrics();
    const int room = LineEditTextRoom(output);
    // The fitting test measures the localised candidate, the same text that is then shown, against
    // the room computed above.
    output->setText(
        inLocale(FitConversionOutput(value, Form.ConversionPrecision, [&](const QString &text) {
          return metrics.horizontalAdvance(inLocale(text)) <= room;
        })));
    // With the cursor at 0 the edit shows the text from its start, keeping the leading digits in
    // view.
    output->setCursorPosition(0);
    output->setToolTip(whole.trimmed());
    // The label is rewritten from the table on every recompute that gets this far, so it also
    // shows up after the first valid input.
    ConversionUnitLabels[std::size_t(group)][std::size_t(u)]->setText(
        QString::fromUtf8(g.Units[u].Label));
  }
}

// Each change handler passes its group's index in kGroups.
void TConversionPage::TemperatureEditChange() {
  RecomputeConversionGroup(0);
}
void TConversionPage::VolumeEditChange() {
  RecomputeConversionGroup(1);
}
void TConversionPage::DistanceEditChange() {
  RecomputeConversionGroup(2);
}
void TConversionPage::WeightEditChange() {
  RecomputeConversionGroup(3);
}
void TConversionPage::VelocityEditChange() {
  RecomputeConversionGroup(4);
}
void TConversionPage::AreaEditChange() {
  RecomputeConversionGroup(5);
}

namespace {
// The right button puts the group back to 0; the text change recomputes it.
void ResetGroupInput(QLineEdit *edit, TEditUpDown *upDown, Qt::MouseButton button) {
  // Only the right button resets; any other button, or controls not yet built, change nothing.
  if (button != Qt::RightButton || !edit || !upDown)
    return;
  // This emits textChanged, which ConnectConversionPage routes to the group's change handler, and
  // that recomputes the outputs.
  edit->setText(QStringLiteral("0"));
  // The blocker silences the up-down only for this scope, so setting it to 0 emits none of its
  // signals.
  const QSignalBlocker quiet(upDown);
  upDown->setValue(0);
}
} // namespace

// Each of these passes its group's input edit and up-down to ResetGroupInput.
void TConversionPage::UpDown1MouseDown(Qt::MouseButton b) {
  ResetGroupInput(TemperatureEdit, UpDown1, b);
}
void TConversionPage::UpDown3MouseDown(Qt::MouseButton b) {
  ResetGroupInput(VolumeEdit, UpDown3, b);
}
void TConversionPage::UpDown2MouseDown(Qt::MouseButton b) {
  ResetGroupInput(DistanceEdit, UpDown2, b);
}
void TConversionPage::UpDown6MouseDown(Qt::MouseButton b) {
  ResetGroupInput(WeightEdit, UpDown6, b);
}
void TConversionPage::UpDown9MouseDown(Qt::MouseButton b) {
  ResetGroupInput(VelocityEdit, UpDown9, b);
}
void TConversionPage::UpDown8MouseDown(Qt::MouseButton b) {
  ResetGroupInput(AreaEdit, UpDown8, b);
}

void TConversionPage::PrecisionEditChange() {
  if (!PrecisionEdit)
    return;
  // An empty box is 0 decimals; anything but a whole number 0 to 9 keeps the
  // precision as it was and says why.
  const TNumberRange range{0, 9, true};
  // Only a blank or all-space box skips the reader; any other text is checked against 0 to 9 as a
  // whole number.
  const TTypedNumber read = PrecisionEdit->text().trimmed().isEmpty()
                                ? TTypedNumber{TTypedKind::Number, 0}
                                : ReadTypedNumber(PrecisionEdit->text(), range);
  // The message is set on every change, with any carriage return turned into a space.
  SetNumberBoxProblem(PrecisionEdit, TypedNumberMessage(QStringLiteral("Precision"),
                                                        PrecisionEdit->text(), read, range)
                                         .replace(QLatin1Char('\r'), QLatin1Char(' ')));
  // Only the stored precision changes here. The outputs use it on their group's next recompute,
  // for example through UpDown11MouseDown.
  if (read.Ok())
    Form.ConversionPrecision = static_cast<int>(read.Value);
}

// The button is ignored. The six groups recompute in table order, each reading its own input
// again.
void TConversionPage::UpDown11MouseDown(Qt::MouseButton) {
  TemperatureEditChange();
  VolumeEditChange();
  DistanceEditChange();
  WeightEditChange();
  VelocityEditChange();
  AreaEditChange();
}

// Reads every control pointer, so it needs the built page. Each group's input edit gets the key
// filter, and its textChanged goes to the group's change handler. The up-down's MouseDown goes to
// its reset handler, and each unit radio's clicked goes to its Click entry. With Form as context,
// Qt drops every connection when the window is destroyed.
void TConversionPage::ConnectConversionPage() {
  // The window is every connection's context: the page goes with it.
  for (const TConversionGroupControls &g : kGroups) {
    FilterNumberKeys(this->*g.Edit);
    // The member-function pointer is copied into the lambda, so the table entry is read only here.
    ConnectGuarded(this->*g.Edit, &QLineEdit::textChanged, &Form,
                   [this, change = g.Change] { (this->*change)(); });
    ConnectGuarded(
        this->*g.UpDown, &TEditUpDown::MouseDown, &Form,
        [this, mouseDown = g.MouseDown](Qt::MouseButton button) { (this->*mouseDown)(button); });
    // Only UnitCount radios are connected; the entries beyond it are not read.
    for (int u = 0; u < g.UnitCount; ++u)
      ConnectGuarded(this->*g.Units[u].Radio, &QRadioButton::clicked, &Form,
                     [this, click = g.Units[u].Click] { (this->*click)(); });
  }
  // The precision box gets the same key filter as the inputs, and its change only updates the
  // stored precision.
  FilterNumberKeys(PrecisionEdit);
  ConnectGuarded(PrecisionEdit, &QLineEdit::textChanged, &Form, [this] { PrecisionEditChange(); });
  // Any button on the precision arrows recomputes all six groups.
  ConnectGuarded(UpDown11, &TEditUpDown::MouseDown, &Form,
                 [this](Qt::MouseButton button) { UpDown11MouseDown(button); });
  // The three calculator buttons: the unit conversion window and the financial calculator's two
  // set-ups.
  ConnectGuarded(BitBtn4, &QPushButton::clicked, &Form, [this] { BitBtn4Click(); });
  ConnectGuarded(BitBtn2, &QPushButton::clicked, &Form, [this] { BitBtn2Click(); });
  ConnectGuarded(BitBtn5, &QPushButton::clicked, &Form, [this] { BitBtn5Click(); });
  ConnectGuarded(ToolButton32, &QToolButton::clicked, &Form, [this] { ToolButton32Click(); });
  // The link buttons.
  ConnectGuarded(ToolButton30, &QToolButton::clicked, &Form, [this] { ToolButton30Click(); });
  ConnectGuarded(ToolButton31, &QToolButton::clicked, &Form, [this] { ToolButton31Click(); });
  ConnectGuarded(BitBtn39, &QToolButton::clicked, &Form, [this] { BitBtn39Click(); });
  ConnectGuarded(BitBtn36, &QToolButton::clicked, &Form, [this] { BitBtn36Click(); });
  ConnectGuarded(BitBtn6, &QPushButton::clicked, &Form, [this] { BitBtn6Click(); });
  ConnectGuarded(BitBtn38, &QToolButton::clicked, &Form, [this] { BitBtn38Click(); });
  ConnectGuarded(BitBtn37, &QToolButton::clicked, &Form, [this] { BitBtn37Click(); });
  ConnectGuarded(BitBtn3, &QPushButton::clicked, &Form, [this] { BitBtn3Click(); });
  ConnectGuarded(BitBtn35, &QToolButton::clicked, &Form, [this] { BitBtn35Click(); });
}
