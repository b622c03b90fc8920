#pragma once

// The small four-function calculator that drops down under a numeric edit: key
// buttons on a panel over the arithmetic of TCalcEngine, and the pop-up window
// that holds it. The calculator never takes the focus; the edit passes its keys.

#include "ui/components/CalcEngine.h"
#include "ui/components/ToolEdit.h"
#include "ui/components/VtCtrls.h"

#include <QFrame>
#include <QVector>

enum class TCalcPanelLayout { clPopup, clDialog };

// One key with its kind (1..28: digits 0-9, sign, decimal, / * - +, square root,
// percent, reciprocal, =, back, clear, MP MS MR MC, OK, cancel).
class TCalcButton : public TVtSpeedButton {
public:
  TCalcButton(QWidget *parent, int kind);
  int Kind() const { return FKind; }
  int Tag() const { return FKind >= 1 && FKind <= 22 ? FKind - 1 : -1; }
  // The caption colour of a kind.
  static QColor KeyColour(int kind);

protected:
  void changeEvent(QEvent *event) override;

private:
  int FKind;
  bool FFontChanging = false;
};

class TCalculatorPanel : public QFrame {
public:
  TCalculatorPanel(QWidget *owner, TCalcPanelLayout layout);

  TCalcEngine &Engine() { return FEngine; }
  QString DisplayText() const { return FEngine.DisplayText(); }
  int Precision() const { return FEngine.Precision(); }
  void SetPrecision(int digits) { FEngine.SetPrecision(digits); }
  bool BeepOnError() const { return FEngine.BeepOnError; }
  void SetBeepOnError(bool value) { FEngine.BeepOnError = value; }

  void ProcessCalcKey(QChar c) { FEngine.ProcessCalcKey(c); }
  void ShowNumber(double value) { FEngine.ShowNumber(value); }
  long double DisplayedNumber() const { return FEngine.DisplayedNumber(); }
  void ClearCalculator() { FEngine.ClearCalculator(); }
  void CopyDisplay() { FEngine.CopyDisplay(); }
  void PasteNumber() { FEngine.PasteNumber(); }
  // The key of a character, or none.
  TCalcButton *ButtonForKey(QChar c) const;
  // A typed character: its key shown pressed and clicked, else straight on.
  void HandleCalcKeyPress(QChar c);
  void CalcButtonClicked(TCalcButton *button);
  TCalcButton *Key(int kind) const;
  // The keys made for the layout, in kind order.
  const QVector<TCalcButton *> &Keys() const { return FKeys; }

  std::function<void()> OnResultReady;
  std::function<void()> OnDisplayTextChanged;
  std::function<void()> OnOk, OnCancel;
  QLabel *MemoryLabel() const { return FMemoryLabel; }

protected:
  virtual void DisplayTextChanged() {
    if (OnDisplayTextChanged)
      OnDisplayTextChanged();
  }

private:
  void CreateCalcKey(int kind);
  void UpdateMemoryLabel();
  TCalcEngine FEngine;
  TCalcPanelLayout FLayout;
  QVector<TCalcButton *> FKeys;
  QFrame *FMemoryPanel = nullptr;
  QLabel *FMemoryLabel = nullptr;
};

// The panel as the pop-up holds it: never focused, still clickable.
class TLocCalculator : public TCalculatorPanel {
public:
  explicit TLocCalculator(QWidget *owner);
};

// The system's message font, bold: the calculator's.
QFont CalculatorFont();

class TPopupCalculator : public ToolEdit::TPopupWindow {
public:
  explicit TPopupCalculator(QWidget *owner);
  TLocCalculator *Calculator() const { return FCalcPanel; }

  QVariant GetValue() override;
  void SetValue(const QVariant &value) override;
  QString PopupText() const override { return FCalcPanel->DisplayText(); }
  void PopupKeyPress(QChar c) override { FCalcPanel->HandleCalcKeyPress(c); }
  // Takes a finished result and asks to close; an error keeps the pop-up open.
  void AcceptCalculatorResult();

private:
  TLocCalculator *FCalcPanel;
};

// A pop-up calculator for the edit, scaled by the screen's dots per inch / 96.
TPopupCalculator *CreateCalculatorPopup(QWidget *edit, Qt::LayoutDirection direction);
// Precision (at least 2) and beep option of a pop-up calculator; nothing for any
// other pop-up.
void ApplyCalculatorOptions(ToolEdit::TPopupWindow *popup, int precision, bool beep);

// The program's default beep, through a seam that tests replace (nullptr: the
// system's beep).
void ComponentBeep();
void SetComponentBeep(std::function<void()> beep);
