#pragma once

// The event dialog: a new stored event or an edit of one, with its name, its date as
// a fixed day or a weekday rule, the weekend rule, the category with its picture and
// a perpetual or one-off year. It is not modal and stays above the main window; its
// save validates, stores, sorts, writes the current scheme and reads it back.

#include "organiser/EventEditor.h"

#include <QDialog>
#include <QSpinBox>

class TForm1;
class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The dialog's up-down: arrows only, beside the year edit it writes.
class TUpDown : public QSpinBox {
public:
  explicit TUpDown(QWidget *parent);
};

class TForm2 : public QDialog {
public:
  explicit TForm2(TForm1 &main);

  // The controls set for a new event in `year`: no name, no date, perpetual.
  void OpenNewEvent(int year);
  // The controls set from the stored event `number` (1..count) of the scheme file
  // `scheme`, which a save writes back to.
  void OpenEvent(int number, const TEventEntry &entry, const QString &scheme);
  // The keyboard in the name box, once the dialog is shown.
  void FocusEventName();

  // The choices as they stand.
  TEventDialogInput Input() const;

  void FormCreate();
  void SaveButtonClick();
  void CancelButtonClick();
  void CalendarButtonClick();
  void OneOffButtonClick();
  void PerpetualButtonClick();
  void UpDown1Click();
  void EventWeekDayChange();
  void EventDayChange();
  // The weekend choices open for the weekday shown.
  void EnableWeekendChoices();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  TForm1 &Main;

  QLineEdit *Event = nullptr;
  QComboBox *EventDay = nullptr, *EventWeekDay = nullptr, *EventMonth = nullptr;
  std::array<QRadioButton *, 5> EventPlusMinusButtons{}; // EventPlusMinus0Button .. 4
  QComboBox *CategoryComboBox = nullptr;
  QRadioButton *PerpetualButton = nullptr, *OneOffButton = nullptr;
  QLineEdit *MaskEdit1 = nullptr;
  TUpDown *UpDown1 = nullptr;
  QCalendarWidget *MonthCalendar1 = nullptr;
  QPushButton *CalendarButton = nullptr, *CancelButton = nullptr, *SaveButton = nullptr;

  // The stored event an edit writes back to, fixed when the dialog was opened for
  // it: number (1..count) and the entry as it stood then. 0 for a new event.
  int TargetEvent = 0;
  TEventEntry TargetEntry;
  QString TargetScheme; // the scheme file it belongs to
};

// Windows' theme service does not exist here: always false.
bool ThemesActive();
