/*
 * Holds the page setup's controls as a list of form components and moves the preview printer's
 * page options through them. OptionsToControls writes the printer's units and orientation and its
 * text options into the edits, radio groups and font dialogs. ControlsToOptions reads them back
 * and keeps any value that a control does not give validly. ApplyStoredDefaults runs these two
 * around the settings store's Load, so that stored control values reach the options. A radio group
 * is found by its buttons' Parent name, and the checked button's Tag is the option's value.
 */
#include "printing/preview/PageSetupDlg.h"

#include "platform/Dialogs.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

// A radio button inside the named group; its tag is the value the group stands for while this
// button is the checked one.
TFormComponent Radio(const char *name, const char *parent, int tag, bool checked,
                     const char *caption) {
  TFormComponent c;
  c.Name = QString::fromLatin1(name);
  c.Kind = TComponentKind::RadioButton;
  c.Parent = QString::fromLatin1(parent);
  c.Tag = tag;
  c.Checked = checked;
  c.Text = QString::fromLatin1(caption);
  return c;
}

// Any component that is not a radio button; its caption is empty unless one is given.
TFormComponent Control(const char *name, TComponentKind kind, const char *parent,
                       const char *caption = "") {
  TFormComponent c;
  c.Name = QString::fromLatin1(name);
  c.Kind = kind;
  c.Parent = QString::fromLatin1(parent);
  c.Text = QString::fromLatin1(caption);
  return c;
}

} // namespace

// The locale is fixed to US English so the text always uses "." and "," as ReadMargin expects,
// whatever the user's own locale; for example 1234.5 becomes "1,234.500".
QString FormatMargin(double value) {
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', 3);
}

std::optional<double> ReadMargin(const QString &text) {
  // Accepts an optional sign, then either digits grouped by commas in threes (at least one comma)
  // or plain digits (possibly none), then an optional "." with digits, all inside optional
  // whitespace. So "1,234.5" and ".5" match, while "12,34" and "1.2.3" do not.
  static const QRegularExpression number(
      QStringLiteral("^\\s*([+-]?)(\\d{1,3}(?:,\\d{3})+|\\d*)(\\.\\d*)?\\s*$"));
  const QRegularExpressionMatch match = number.match(text);
  // Refuses texts with no digit at all: an empty integer part with a fraction of only "" or ".",
  // as in "", "-" or ".".
  if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).size() < 2))
    return std::nullopt;
  // Rebuilds the number without the surrounding whitespace and then drops the separators, so
  // "1,234.5" is read as "1234.5".
  QString plain = match.captured(1) + match.captured(2) + match.captured(3);
  plain.remove(QLatin1Char(','));
  bool ok = false;
  const double value = plain.toDouble(&ok);
  // A text that does not convert, or that converts to an infinite or NaN value, gives nothing.
  if (!ok || !std::isfinite(value))
    return std::nullopt;
  return value;
}

TPageSetupForm::TPageSetupForm(TPreviewPrinter &printer)
    : Printer(printer), Options(printer.TextOptions) {
  Form.Name = QStringLiteral("PageSetupForm");
  using K = TComponentKind;
  // The tags are the enum values that ControlsToOptions casts them to: MarginBox to TUnits,
  // OrientationBox to TPrinterOrientation, Panel1 to TPrintPageNumber, and Panel2 and the header
  // and footer groups to TAlignment. This is why Right carries 1 and Center carries 2.
  Form.Components = {
      Radio("InchBut", "MarginBox", 0, true, "&Inches"),
      Radio("CentBut", "MarginBox", 1, false, "&Centimeters"),
      Control("LeftEdit", K::Edit, "MarginBox"),
      Control("RightEdit", K::Edit, "MarginBox"),
      Control("TopEdit", K::Edit, "MarginBox"),
      Control("BotEdit", K::Edit, "MarginBox"),
      Radio("PortBut", "OrientationBox", 0, true, "&Portrait"),
      Radio("LandBut", "OrientationBox", 1, false, "Land&scape"),
      Control("PortShape", K::Other, "OrientationBox"),
      Control("LandShape", K::Other, "OrientationBox"),
      Radio("PageBotBut", "Panel1", 0, true, "Bottom"),
      Radio("PageTopBut", "Panel1", 1, false, "Top"),
      Radio("PageNoneBut", "Panel1", 2, false, "None"),
      Radio("PageLeftBut", "Panel2", 0, false, "Left"),
      Radio("PageCenterBut", "Panel2", 2, false, "Center"),
      Radio("PageRightBut", "Panel2", 1, true, "Right"),
      Control("PageNumEdit", K::Edit, "PageNumberBox"),
      Control("PageNumFontBut", K::Other, "PageNumberBox", "&Font..."),
      Control("PageNumFontDialog", K::FontDialog, ""),
      Control("HeaderEdit", K::Edit, "HeaderBox"),
      Control("HdrMarginEdit", K::Edit, "HeaderBox"),
      Radio("HdrLeftBut", "HeaderBox", 0, false, "Left"),
      Radio("HdrCenterBut", "HeaderBox", 2, true, "Center"),
      Radio("HdrRightBut", "HeaderBox", 1, false, "Right"),
      Control("HdrFontBut", K::Other, "HeaderBox", "&Font..."),
      Control("HeaderFontDialog", K::FontDialog, ""),
      Control("FooterEdit", K::Edit, "FooterBox"),
      Control("FtrMarginEdit", K::Edit, "FooterBox"),
      Radio("FtrLeftBut", "FooterBox", 0, false, "Left"),
      Radio("FtrCenterBut", "FooterBox", 2, true, "Center"),
      Radio("FtrRightBut", "FooterBox", 1, false, "Right"),
      Control("FtrFontBut", K::Other, "FooterBox", "&Font..."),
      Control("FooterFontDialog", K::FontDialog, ""),
  };
  // Only the portrait shape shows at first, to match PortBut being checked; after that,
  // PortButClick keeps the two shapes in step.
  Form.Find(QStringLiteral("LandShape"))->Visible = false;
  FormSettings1.SavePosition = true;
  FormSettings1.LoadValues = true;
  // Creating the form reads its stored settings once, as every form with a
  // settings store does after loading.
  FormSettings1.Load();
}

// Scans every component instead of stopping at the first match, so if a group has more than one
// checked button, the last one in list order wins.
int TPageSetupForm::GroupTag(const QString &group) const {
  int tag = -1;
  for (const TFormComponent &c : Form.Components)
    if (c.Kind == TComponentKind::RadioButton && c.Parent == group && c.Checked)
      tag = c.Tag;
  return tag;
}

// Checks every radio in the group that has that tag; a tag that no button carries changes nothing
// and leaves the earlier selection.
void TPageSetupForm::SelectByTag(const QString &group, int tag) {
  for (TFormComponent &c : Form.Components)
    if (c.Kind == TComponentKind::RadioButton && c.Parent == group && c.Tag == tag)
      Form.SetChecked(c, true);
}

void TPageSetupForm::PortButClick() {
  const bool portrait = Form.Find(QStringLiteral("PortBut"))->Checked;
  Form.Find(QStringLiteral("PortShape"))->Visible = portrait;
  Form.Find(QStringLiteral("LandShape"))->Visible = !portrait;
}

// The dialog component keeps the font itself, and ControlsToOptions reads it back from there; the
// button's caption only shows the font's name and size, such as "<name> 10 pt".
void TPageSetupForm::ShowFont(const QString &dialog, const QString &button, const TFontSpec &font) {
  Form.Find(dialog)->Font = font;
  Form.Find(button)->Text = QStringLiteral("%1 %2 pt").arg(font.Name).arg(font.Size);
}

void TPageSetupForm::OptionsToControls() {
  // Returns a reference, so assigning to text(...) writes straight into the component's Text.
  auto text = [&](const char *name) -> QString & {
    return Form.Find(QString::fromLatin1(name))->Text;
  };
  SelectByTag(QStringLiteral("MarginBox"), Printer.Units);
  text("LeftEdit") = FormatMargin(Options.MarginLeft);
  text("RightEdit") = FormatMargin(Options.MarginRight);
  text("TopEdit") = FormatMargin(Options.MarginTop);
  text("BotEdit") = FormatMargin(Options.MarginBottom);
  SelectByTag(QStringLiteral("OrientationBox"), Printer.Orientation);
  // Runs after the orientation group is set, so that the visible shape follows the stored
  // orientation.
  PortButClick();
  SelectByTag(QStringLiteral("Panel1"), Options.PrintPageNumber);
  SelectByTag(QStringLiteral("Panel2"), Options.PageNumAlign);
  text("PageNumEdit") = Options.PageNumText;
  ShowFont(QStringLiteral("PageNumFontDialog"), QStringLiteral("PageNumFontBut"),
           Options.PageNumFont);
  text("HeaderEdit") = Options.Header;
  text("HdrMarginEdit") = FormatMargin(Options.HeaderMargin);
  SelectByTag(QStringLiteral("HeaderBox"), Options.HeaderAlign);
  ShowFont(QStringLiteral("HeaderFontDialog"), QStringLiteral("HdrFontBut"), Options.HeaderFont);
  text("FooterEdit") = Options.Footer;
  text("FtrMarginEdit") = FormatMargin(Options.FooterMargin);
  SelectByTag(QStringLiteral("FooterBox"), Options.FooterAlign);
  ShowFont(QStringLiteral("FooterFontDialog"), QStringLiteral("FtrFontBut"), Options.FooterFont);
}

void TPageSetupForm::ControlsToOptions() {
  auto text = [&](const char *name) { return Form.Find(QString::fromLatin1(name))->Text; };
  // A margin that does not read as a number keeps the option's value, and is
  // named in a message so that the user knows the stored one was not taken.
  QStringList refused;
  // An edit that is empty or holds only whitespace keeps the option silently. A non-empty text
  // that cannot be read is listed with at most its first 40 characters and the value that was
  // kept.
  auto margin = [&](const char *name, double &value) {
    const QString typed = text(name);
    if (auto read = ReadMargin(typed))
      value = *read;
    else if (!typed.trimmed().isEmpty())
      refused << QStringLiteral("\"%1\" (kept: %2)").arg(typed.left(40), FormatMargin(value));
  };
  // A tag outside the TAlignment range, including -1 when nothing in the group is checked, leaves
  // the alignment as it was.
  auto align = [&](const char *group, TAlignment &value) {
    const int tag = GroupTag(QString::fromLatin1(group));
    if (tag >= taLeftJustify && tag <= taCenter)
      value = static_cast<TAlignment>(tag);
  };
  // Units, orientation and the page-number position use the same guard: a tag outside their enum
  // leaves the printer's value unchanged.
  const int units = GroupTag(QStringLiteral("MarginBox"));
  if (units == unInches || units == unCentimeters)
    Printer.Units = static_cast<TUnits>(units);
  margin("LeftEdit", Options.MarginLeft);
  margin("TopEdit", Options.MarginTop);
  margin("RightEdit", Options.MarginRight);
  margin("BotEdit", Options.MarginBottom);
  const int orientation = GroupTag(QStringLiteral("OrientationBox"));
  if (orientation == poPortrait || orientation == poLandscape)
    Printer.Orientation = static_cast<TPrinterOrientation>(orientation);
  const int pageNumber = GroupTag(QStringLiteral("Panel1"));
  if (pageNumber >= pnBottom && pageNumber <= pnNone)
    Options.PrintPageNumber = static_cast<TPrintPageNumber>(pageNumber);
  align("Panel2", Options.PageNumAlign);
  Options.PageNumText = text("PageNumEdit");
  Options.PageNumFont = Form.Find(QStringLiteral("PageNumFontDialog"))->Font;
  Options.Header = text("HeaderEdit");
  margin("HdrMarginEdit", Options.HeaderMargin);
  align("HeaderBox", Options.HeaderAlign);
  Options.HeaderFont = Form.Find(QStringLiteral("HeaderFontDialog"))->Font;
  Options.Footer = text("FooterEdit");
  margin("FtrMarginEdit", Options.FooterMargin);
  align("FooterBox", Options.FooterAlign);
  Options.FooterFont = Form.Find(QStringLiteral("FooterFontDialog"))->Font;
  // All refused margins go into one warning, one per line, joined by "\r".
  if (!refused.isEmpty())
    MessageDlg(QStringLiteral("A stored page margin is not a number and was not taken:\r") +
                   refused.join(QStringLiteral("\r")),
               TMsgKind::Warning, TMsgButtons::Ok);
}

// The order matters. The controls first get the current options, so whatever Load leaves untouched
// reads back unchanged. Then Load puts the stored values into the controls, and ControlsToOptions
// takes the result.
void TPageSetupForm::ApplyStoredDefaults() {
  OptionsToControls();
  FormSettings1.Load();
  ControlsToOptions();
}
