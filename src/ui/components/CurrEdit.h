#pragma once

// The numeric edit: a combo edit holding an extended number, typed directly
// (filtered so that the text stays a number with at most DecimalPlaces decimals)
// or worked out on the pop-up calculator. Idle it paints the display form
// (thousand separators, DisplayFormat); while edited, the plain edit form.

#include "ui/components/NumEditText.h"
#include "ui/components/ToolEdit.h"

#include <optional>

class TCustomNumEdit : public TCustomComboEdit {
public:
  explicit TCustomNumEdit(QWidget *parent = nullptr);

  // Parses the text first; a text that is not a number makes the value MinValue.
  long double Value();
  void SetValue(long double value);
  QString Text() const { return text(); }
  // Normalised, parsed and clamped into the value; false (nothing changed, the
  // reason in error) for a text that is not a number.
  bool SetText(const QString &text, QString *error = nullptr);
  long double MinValue() const { return FMinValue; }
  void SetMinValue(long double value);
  long double MaxValue() const { return FMaxValue; }
  void SetMaxValue(long double value);
  int DecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(int places);
  QString DisplayFormat() const { return FDisplayFormat; }
  void SetDisplayFormat(const QString &format);
  bool ZeroEmpty() const { return FZeroEmpty; }
  void SetZeroEmpty(bool value);
  bool BeepOnError() const { return FBeepOnError; }
  void SetBeepOnError(bool value);
  Qt::Alignment Alignment() const { return FAlignment; }
  void SetAlignment(Qt::Alignment alignment);
  bool CheckOnExit = false;
  bool FormatOnEditing() const { return FFormatOnEditing; }
  void SetFormatOnEditing(bool value);
  bool Editing() const { return FEditing; }

  void RefreshEditText();
  virtual QString StandardDisplayFormat() const { return QStringLiteral(",0.##"); }
  virtual bool AcceptsKey(QChar c);
  // The display form of the stored value.
  virtual QString FormattedText() const;
  virtual void SyncCalculatorOptions();
  void ReformatWhileEditing();
  void RevertEditText();
  // Normalises, parses and silently clamps the text into the value; false when the
  // text is not a number.
  bool ParseEditText();
  // The picture of the button: a pocket calculator and its greyed form, 28 x 12
  // with magenta as the transparent colour, made once for every numeric edit.
  static QImage CalculatorGlyph();
  // Paints the idle text (or the calculator's display) as the edit shows it.
  void PaintInactiveText(class QPainter &painter);
  // Where PaintInactiveText puts the text's left edge, in widget coordinates.
  int InactiveTextLeft(const QString &text) const;

protected:
  QImage DefaultButtonGlyph() const override { return CalculatorGlyph(); }
  void TakePopupValue(const QVariant &value) override;
  void PushValueToPopup(const QVariant &value) override;
  void Changed() override;
  bool KeyPress(QChar &c) override;
  void Paste() override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  // The edit's own grouping while FormatOnEditing is on; otherwise only a
  // well-formed one, as the program writes it.
  TGroupRule GroupRule() const {
    return FFormatOnEditing ? TGroupRule::Own : TGroupRule::WellFormed;
  }
  void SetEditing(bool editing);
  bool ExitEdit(QString &error);

  Qt::Alignment FAlignment = Qt::AlignRight;
  bool FEditing = false;
  long double FValue = 0;
  long double FMinValue = 0;
  long double FMaxValue = 0;
  int FDecimalPlaces = 2;
  bool FBeepOnError = true;
  bool FZeroEmpty = true;
  bool FFormatOnEditing = false;
  bool FFormatting = false;
  QString FDisplayFormat;
};

// The numeric edit with its pop-up calculator.
class TVtCustomCalcEdit : public TCustomNumEdit {
public:
  explicit TVtCustomCalcEdit(QWidget *parent = nullptr);
  ~TVtCustomCalcEdit() override;
};

class TVtCalcEdit : public TVtCustomCalcEdit {
public:
  using TVtCustomCalcEdit::TVtCustomCalcEdit;
};
