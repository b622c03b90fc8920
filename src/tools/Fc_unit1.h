#pragma once

// The financial calculator window: thirteen investment, loan and annuity
// questions from four typed values (modes 1 to 13), and the capital-and-interest
// mortgage schedule (mode 14) with its report file and print-out. Made once,
// hidden on close.

#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class TAlignEdit;

class TFc_Form1 : public QWidget {
public:
  // programFolder: where MORTGAGE.TXT is written.
  TFc_Form1(QWidget *owner, const QString &programFolder);

  QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr,
         *Panel5 = nullptr, *Panel6 = nullptr, *Panel7 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
         *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label10 = nullptr,
         *Label11 = nullptr, *Label12 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
         *Label16 = nullptr, *Label17 = nullptr;
  QLabel *Image1 = nullptr;
  QLabel *Panel2Status = nullptr; // the status text of Panel2
  QPushButton *CalcBtn = nullptr, *RptBtn = nullptr, *CancelBtn = nullptr, *HelpBtn1 = nullptr,
              *ExitBtn = nullptr, *ClearBtn2 = nullptr, *PrintBtn = nullptr;
  QPlainTextEdit *Fc_Memo1 = nullptr;
  // The mode menu: Investment, Loan and Annuity, one item per mode (the Loan
  // menu's last item opens the mortgage schedule).
  QMenuBar *ModeMenuBar = nullptr;
  QMenu *InvestmentMenu = nullptr, *LoanMenu = nullptr, *AnnuityMenu = nullptr;
  TAlignEdit *InputEdit1 = nullptr, *InputEdit2 = nullptr, *InputEdit3 = nullptr,
             *InputEdit4 = nullptr, *ResultEdit = nullptr;
  TAlignEdit *PrincipalEdit = nullptr, *RateEdit = nullptr, *TermEdit = nullptr,
             *RepaymentsPerMonthEdit = nullptr;

  int CalcMode = 0;
  bool ClearMortgageInputs = false;

  // The entry operations of the modes.
  void FinalValue1Click() { EnterMode(1); }
  void InitialPrincipal1Click() { EnterMode(2); }
  void InterestRate1Click() { EnterMode(3); }
  void Investmentterm1Click() { EnterMode(4); }
  void Payment1Click() { EnterMode(5); }
  void Principal1Click() { EnterMode(6); }
  void LoanTerm1Click() { EnterMode(7); }
  void FinalValue2Click() { EnterMode(8); }
  void RegularDeposit1Click() { EnterMode(9); }
  void AnnuityTerm1Click() { EnterMode(10); }
  void Principal2Click() { EnterMode(11); }
  void WithdrawalAmount1Click() { EnterMode(12); }
  void NumberofWithdrawals1Click() { EnterMode(13); }
  void Mortgage1Click();

  void CalcBtnClick();
  void RptBtnClick();
  void CancelBtnClick();
  void CancelBtnMouseDown();
  void ExitBtnClick() { close(); }
  void HelpBtn1Click();
  // True when the key was Enter (and used).
  bool EditKeyDown(int key);
  void FormCreate();
  void FormActivate();
  void FormShow() {}
  void PrintSetup1Click();
  void Contents1Click();
  void Exit1Click() { close(); }
  void About1Click() {}
  void ProcessMortgage();
  void PrintBtnClick();
  void Print1Click() { PrintBtnClick(); }
  void ClearBtn2Click();

  // The two set-ups of the Convert page's openers.
  void SetUpForLoan();
  void SetUpForMortgage();

  // What the print-out sends to the printer as a text device, line by line
  // ("\n" a line feed, "\r" a carriage return, "\f" a form feed).
  QStringList PrinterText() const;
  QString MortgageFile() const;

protected:
  bool event(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void SetFrame(Qt::WindowFlags frame);
  void EnterMode(int mode);
  void ChooseMode(int mode);
  void BuildModeMenu();
  void ShowStatusLine();
  void ClearModeInputs();
  void ShowModeInputs();
  void ResetCalculator();
  void EnableEdits();
  void DisableEdits();
  void SetEditsVisible(bool visible);
  void Relayout();
  QList<TAlignEdit *> ModeEdits() const;
  QList<TAlignEdit *> MortgageEdits() const;
  TAlignEdit *MakeEdit(QWidget *parent, int left, int top, int width, int tabOrder);

  QString Folder;
};
