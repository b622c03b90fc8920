#pragma once

// The page setup of the preview printer. It is never shown: the printer creates
// it hidden once at start-up to put the user's stored page options (margins,
// units, orientation, header, footer and page number) into effect, and frees it.

#include "printing/preview/FormSettings.h"

class TPageSetupForm {
public:
  // Builds the form's controls and loads their stored settings once.
  explicit TPageSetupForm(TPreviewPrinter &printer);

  void OptionsToControls();
  void ControlsToOptions();
  // Options to controls, the stored settings into the controls, controls to options.
  void ApplyStoredDefaults();
  void PortButClick();

  TSettingsForm Form;
  TFormSettings FormSettings1{&Form};

  // The tag of the last selected radio button directly inside the group; -1 when none.
  int GroupTag(const QString &group) const;
  void SelectByTag(const QString &group, int tag);

private:
  void ShowFont(const QString &dialog, const QString &button, const TFontSpec &font);
  TPreviewPrinter &Printer;
  TTextOptions &Options;
};

// A margin as the page setup shows it: three decimals with thousands separators.
QString FormatMargin(double value);
// A margin text read back: a number with "." as decimal point, with or without
// thousands separators; nothing for anything else.
std::optional<double> ReadMargin(const QString &text);
