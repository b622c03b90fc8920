#pragma once

// The unit conversion window: a value in one unit of a conversion family converted
// into every unit of that family, the currencies first. A clicked result can be
// taken into the calculator edit, and either text copied.

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class TEditUpDown;
class TVtCalcEdit;

class TConvertForm1 : public QWidget {
public:
  explicit TConvertForm1(QWidget *owner = nullptr);

  QTabBar *ConvFamilies = nullptr;
  QLabel *Label1 = nullptr;
  QListWidget *ConvTypes = nullptr;
  QLineEdit *ConvValue = nullptr;
  TEditUpDown *ConvValueIncDec = nullptr;
  QListWidget *ConvResults = nullptr;
  QLineEdit *MaskEdit1 = nullptr;
  TVtCalcEdit *VtCalcEdit1 = nullptr;
  QPushButton *BitBtn2 = nullptr, *BitBtn1 = nullptr;

  void FormCreate() {}
  void FormShow();
  void ConvFamiliesChange();
  void ConvTypesClick();
  void ConvValueChange();
  void ConvResultsClick();
  void ConvValueIncDecMouseDown(Qt::MouseButton button);
  void BitBtn2Click();
  void BitBtn1Click();

  // A result line: the value with four decimals in at least three characters, a
  // blank and the unit's description.
  static QString ResultLine(double value, const QString &description);

protected:
  void showEvent(QShowEvent *event) override;

private:
  // The list box keeps itself sorted: each text goes where case-insensitive order
  // puts it, carrying its identifier.
  static void AddSorted(QListWidget *list, const QString &text, int id);
};

// Puts the text on the clipboard as plain text, without a line end.
void CopyTextToClipboard(const QString &text);
