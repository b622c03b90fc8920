#pragma once

// The Convert page's groups as the page builder and the handlers both see them:
// each group's controls by member, with names, captions and unit labels.
#include "tools/ConversionPage.h"

class QRadioButton;
class QLineEdit;
class QGroupBox;
class TEditUpDown;

struct TConversionUnitControls {
  QRadioButton *TConversionPage::*Radio;
  QLineEdit *TConversionPage::*Output;
  void (TConversionPage::*Click)();
  const char *RadioName, *Caption, *OutputName;
  const char *Label; // UTF-8
};

struct TConversionGroupControls {
  QGroupBox *TConversionPage::*Box;
  QLineEdit *TConversionPage::*Edit;
  TEditUpDown *TConversionPage::*UpDown;
  void (TConversionPage::*Change)();
  void (TConversionPage::*MouseDown)(Qt::MouseButton);
  const char *BoxName, *Caption, *EditName, *UpDownName;
  int UnitCount;
  TConversionUnitControls Units[8];
};

// The six groups in the order Temperature, Volume, Distance, Weight, Velocity, Area.
const TConversionGroupControls &ConversionGroupControls(int group);
