#pragma once

#include <QString>
#include <Qt>

#include <array>

class TForm1;
struct TConversionGroupControls;

// The Convert page: its controls and its handlers. The window owns one
// (TForm1::Conversion()) and makes its controls on the page's first visit. The
// page keeps its calculator windows and reaches the precision, the rates' date
// and the web links through Form. Only the sources that use the page include this
// header.
class TConversionPage {
public:
  explicit TConversionPage(TForm1 &form);
  TConversionPage(const TConversionPage &) = delete;
  TConversionPage &operator=(const TConversionPage &) = delete;

  // Makes the page's controls on the window's page (ConversionPageBuild.cpp): six
  // quantities, each with an input edit and its up-down, a radio button, an output
  // edit and a unit label per unit, and the precision shared by all outputs.
  void BuildConversionPage();

  // The page's handlers (ConversionPage.cpp), each as its control runs it.
  void TemperatureEditChange();
  void VolumeEditChange();
  void DistanceEditChange();
  void WeightEditChange();
  void VelocityEditChange();
  void AreaEditChange();
  void CentigradeRadioButtonClick() { TemperatureEditChange(); }
  void FahrenheitRadioButtonClick() { TemperatureEditChange(); }
  void KelvinRadioButtonClick() { TemperatureEditChange(); }
  void PintsRadioButtonClick() { VolumeEditChange(); }
  void GallonsRadioButtonClick() { VolumeEditChange(); }
  void LitresRadioButtonClick() { VolumeEditChange(); }
  void MilesRadioButtonClick() { DistanceEditChange(); }
  void KilometresRadioButtonClick() { DistanceEditChange(); }
  void InchesRadioButtonClick() { DistanceEditChange(); }
  void FeetRadioButtonClick() { DistanceEditChange(); }
  void YardsRadioButtonClick() { DistanceEditChange(); }
  void MillimetresRadioButtonClick() { DistanceEditChange(); }
  void MetresRadioButtonClick() { DistanceEditChange(); }
  void CentimetresRadioButtonClick() { DistanceEditChange(); }
  void OuncesRadioButtonClick() { WeightEditChange(); }
  void GramsRadioButtonClick() { WeightEditChange(); }
  void PoundsRadioButtonClick() { WeightEditChange(); }
  void KilogramsRadioButtonClick() { WeightEditChange(); }
  void TonsradioButtonClick() { WeightEditChange(); }
  void MphRadioButtonClick() { VelocityEditChange(); }
  void KmhRadioButtonClick() { VelocityEditChange(); }
  void FpsRadioButtonClick() { VelocityEditChange(); }
  void MpsRadioButtonClick() { VelocityEditChange(); }
  void KnotsRadioButtonClick() { VelocityEditChange(); }
  void SqMilesRadioButtonClick() { AreaEditChange(); }
  void SqKmRadioButtonClick() { AreaEditChange(); }
  void SqFtRadioButtonClick() { AreaEditChange(); }
  void SqMetresRadioButtonClick() { AreaEditChange(); }
  void SqInchesRadioButtonClick() { AreaEditChange(); }
  void SqYdsRadioButtonClick() { AreaEditChange(); }
  void AcresRadioButtonClick() { AreaEditChange(); }
  void HectaresradioButtonClick() { AreaEditChange(); }
  // The right button on a group's arrows sets its input to "0".
  void UpDown1MouseDown(Qt::MouseButton button);
  void UpDown3MouseDown(Qt::MouseButton button);
  void UpDown2MouseDown(Qt::MouseButton button);
  void UpDown6MouseDown(Qt::MouseButton button);
  void UpDown9MouseDown(Qt::MouseButton button);
  void UpDown8MouseDown(Qt::MouseButton button);
  void PrecisionEditChange();
  // Any button on the precision arrows recomputes the six groups.
  void UpDown11MouseDown(Qt::MouseButton button);
  // The calculator windows (ConvertWindows.cpp), made on first use: "Currency
  // Converter" opens the unit conversion window, "Loan Calculator" and "Mortgage
  // Calculator" the financial calculator in their set-ups.
  void BitBtn4Click();
  void BitBtn2Click();
  void BitBtn5Click();
  // The windows those buttons made, or nullptr before their first use.
  class TConvertForm1 *ConversionWindow() const {
    return ConvertForm1;
  }
  class TFc_Form1 *FinancialCalculator() const {
    return Fc_Form1;
  }
  // A new download's date into the unit conversion window's rates line, once that
  // window exists.
  void ShowRatesDate(const QString &date);

  // --- The page's print button and link buttons (WebLinkHandlers.cpp) ---
  void ToolButton30Click(); // prints a picture of the window
  void ToolButton31Click(); // the home country's market page
  void BitBtn39Click();
  void BitBtn36Click();
  void BitBtn6Click();
  void BitBtn38Click();
  void BitBtn37Click();
  void BitBtn3Click();
  void BitBtn35Click();
  // "Calculator": the menus' calculator (ToolLaunchers.cpp).
  void ToolButton32Click();

private:
  // The groups' controls by member, for the builder and the handlers.
  friend const TConversionGroupControls &ConversionGroupControls(int group);
  static const TConversionGroupControls kGroups[6];
  // Recomputes one group from its input, its chosen unit and the precision.
  void RecomputeConversionGroup(int group);
  void ConnectConversionPage();

  TForm1 &Form;
  class QGroupBox *TemperatureGroupBox = nullptr, *VolumeGroupBox = nullptr,
                  *DistanceGroupBox = nullptr, *WeightGroupBox = nullptr,
                  *VelocityGroupBox = nullptr, *AreaGroupBox = nullptr;
  class QLineEdit *TemperatureEdit = nullptr, *VolumeEdit = nullptr, *DistanceEdit = nullptr,
                  *WeightEdit = nullptr, *VelocityEdit = nullptr, *AreaEdit = nullptr,
                  *PrecisionEdit = nullptr;
  class TEditUpDown *UpDown1 = nullptr, *UpDown2 = nullptr, *UpDown3 = nullptr, *UpDown6 = nullptr,
                    *UpDown8 = nullptr, *UpDown9 = nullptr, *UpDown11 = nullptr;
  class QLabel *PrecisionLabel = nullptr;
  class QRadioButton *CentigradeRadioButton = nullptr, *FahrenheitRadioButton = nullptr,
                     *KelvinRadioButton = nullptr;
  class QRadioButton *PintsRadioButton = nullptr, *LitresRadioButton = nullptr,
                     *GallonsRadioButton = nullptr;
  class QRadioButton *MilesRadioButton = nullptr, *KilometresRadioButton = nullptr,
                     *InchesRadioButton = nullptr, *FeetRadioButton = nullptr,
                     *YardsRadioButton = nullptr, *MillimetresRadioButton = nullptr,
                     *MetresRadioButton = nullptr, *CentimetresRadioButton = nullptr;
  class QRadioButton *OuncesRadioButton = nullptr, *GramsRadioButton = nullptr,
                     *PoundsRadioButton = nullptr, *KilogramsRadioButton = nullptr,
                     *TonsradioButton = nullptr, *StonesRadioButton = nullptr;
  class QRadioButton *MphRadioButton = nullptr, *KmhRadioButton = nullptr,
                     *FpsRadioButton = nullptr, *MpsRadioButton = nullptr,
                     *KnotsRadioButton = nullptr, *MachRadioButton = nullptr;
  class QRadioButton *SqMilesRadioButton = nullptr, *SqKmRadioButton = nullptr,
                     *SqFtRadioButton = nullptr, *SqMetresRadioButton = nullptr,
                     *SqInchesRadioButton = nullptr, *SqYdsRadioButton = nullptr,
                     *AcresRadioButton = nullptr, *HectaresradioButton = nullptr;
  class QLineEdit *CenEdit1 = nullptr, *FahEdit1 = nullptr, *KelEdit1 = nullptr;
  class QLineEdit *PintsEdit1 = nullptr, *LitresEdit1 = nullptr, *GallonsEdit1 = nullptr;
  class QLineEdit *MilesEdit1 = nullptr, *KmEdit1 = nullptr, *InEdit1 = nullptr, *FtEdit1 = nullptr,
                  *YdEdit1 = nullptr, *MmEdit1 = nullptr, *MEdit1 = nullptr, *CmEdit1 = nullptr;
  class QLineEdit *OuncesEdit1 = nullptr, *GramsEdit1 = nullptr, *PoundsEdit1 = nullptr,
                  *KgEdit1 = nullptr, *TonsEdit1 = nullptr, *StonesEdit1 = nullptr;
  class QLineEdit *MphEdit1 = nullptr, *KmhEdit1 = nullptr, *FtsEdit1 = nullptr,
                  *MtsEdit1 = nullptr, *KnsEdit1 = nullptr, *MachEdit1 = nullptr;
  class QLineEdit *SqMilesEdit1 = nullptr, *SqKmEdit1 = nullptr, *SqFtEdit1 = nullptr,
                  *SqMtEdit1 = nullptr, *SqInEdit1 = nullptr, *SqYdEdit1 = nullptr,
                  *AcresEdit1 = nullptr, *HectaresEdit1 = nullptr;
  // The unit label beside each output edit, by group and unit.
  std::array<std::array<class QLabel *, 8>, 6> ConversionUnitLabels{};
  // The web-link and calculator buttons of the boxes; their commands belong to the
  // features they open.
  class QToolButton *ToolButton30 = nullptr, *ToolButton31 = nullptr, *ToolButton32 = nullptr;
  class QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                    *BitBtn6 = nullptr;
  class QToolButton *BitBtn35 = nullptr, *BitBtn36 = nullptr, *BitBtn37 = nullptr,
                    *BitBtn38 = nullptr, *BitBtn39 = nullptr;

  class TConvertForm1 *ConvertForm1 = nullptr;
  class TFc_Form1 *Fc_Form1 = nullptr;
};
