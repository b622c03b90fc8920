#pragma once

// The Convert page's groups as the page builder and the handlers both see them:
// each group's controls by member, with names, captions and unit labels.
#include "app/PagesF.h"

class QRadioButton;
class QLineEdit;
class QGroupBox;
class TEditUpDown;

struct TConversionUnitControls {
  QRadioButton *TForm1::*Radio;
  QLineEdit *TForm1::*Output;
  void (TForm1::*Click)();
  const char *RadioName, *Caption, *OutputName;
  const char *Label; // UTF-8
};

struct TConversionGroupControls {
  QGroupBox *TForm1::*Box;
  QLineEdit *TForm1::*Edit;
  TEditUpDown *TForm1::*UpDown;
  void (TForm1::*Change)();
  void (TForm1::*MouseDown)(Qt::MouseButton);
  const char *BoxName, *Caption, *EditName, *UpDownName;
  int UnitCount;
  TConversionUnitControls Units[8];
};

// The six groups in the order Temperature, Volume, Distance, Weight, Velocity, Area.
const TConversionGroupControls &ConversionGroupControls(int group);
