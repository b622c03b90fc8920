// The main window's side of the atomic-clock window: opening it from the menu or
// the Options page, the "Synchronize PC Clock" option, and the synchronisation
// the scheduled online tasks hand it.
#include "app/GuardedSlot.h"
#include "app/HelpPage.h"
#include "app/Logs.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "platform/Clock.h"
#include "platform/NetworkWait.h"
#include "ui/ShowInFront.h"
#include "worldtime/AtomicForm.h"
#include "worldtime/AtomicLog.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

void TForm1::ConnectAtomicClock() {
  Options().ConnectSynchCheckBox();
  Options().BuildAtomicClockButton();
  if (PopupMenu1) {
    AtomicClock1 = new QAction(QStringLiteral("Atomic Clock ..."), PopupMenu1);
    AtomicClock1->setObjectName(QStringLiteral("AtomicClock1"));
    // With the tools, above the separator before About and Exit.
    const QList<QAction *> items = PopupMenu1->actions();
    const qsizetype about = Close1 ? items.indexOf(Close1) : -1;
    if (about >= 1)
      PopupMenu1->insertAction(items.at(about - 1), AtomicClock1);
    else
      PopupMenu1->addAction(AtomicClock1);
    ConnectGuarded(AtomicClock1, &QAction::triggered, this, [this] { AtomicClock1Click(); });
  }
}

void TForm1::CreateAtomicForm() {
  if (!AtomicFormPending && AtomicForm)
    return;
  if (AtomicFormArguments.isEmpty())
    AtomicFormArguments = QCoreApplication::arguments();
  AtomicForm = new TAtomicForm(
      this, ProgramFolder, AtomicFormArguments, [this](const QString &synchronised) {
        Help().ShowClockSyncLine(QStringLiteral("PC Clock ") + synchronised);
      });
  AtomicFormPending = false;
}

void TForm1::AtomicClock1Click() {
  CreateAtomicForm();
  ShowInFront(AtomicForm, this);
}

void TOptionsPage::BuildAtomicClockButton() {
  AtomicClockButton = new QPushButton(QStringLiteral("Atomic Clock"), Form.PreferencesTabSheet);
  AtomicClockButton->setObjectName(QStringLiteral("AtomicClockButton"));
  AtomicClockButton->setGeometry(332, 344, 110, 24); // under "AutoRun"
  AtomicClockButton->setToolTip(QStringLiteral("Atomic Clock"));
  TForm1 *form = &Form;
  ConnectGuarded(AtomicClockButton, &QPushButton::clicked, form,
                 [form] { form->AtomicClock1Click(); });
}

void TOptionsPage::ConnectSynchCheckBox() {
  if (SynchCheckBox)
    ConnectGuarded(SynchCheckBox, &QCheckBox::clicked, &Form, [this] { SynchCheckBoxClick(); });
}

void TOptionsPage::SynchCheckBoxClick() {
  Form.ClockSyncEnabled = SynchCheckBox->isChecked();
}

void TForm1::SynchroniseThroughAtomicForm() {
  // A window of its own, made for this run from the stored settings, never shown
  // and closed at the end (which writes them back): the user's own window is
  // never closed or used by it, whatever it shows or waits for. The run starts
  // only when no other download or time query waits.
  QString why;
  bool set = false;
  if (NetworkWaitRunning()) {
    why = QStringLiteral("A download or another time query was still running.");
  } else {
    TAtomicForm scheduled(nullptr, ProgramFolder, QStringList(), [this](const QString &line) {
      Help().ShowClockSyncLine(QStringLiteral("PC Clock ") + line);
      if (AtomicForm)
        AtomicForm->Label1->setText(line);
    });
    set = scheduled.SetTimeUnasked(why);
    scheduled.FormClose();
  }
  if (set) {
    Help().ShowClockSyncLine(QStringLiteral("PC Clock Synchronized: ") +
                             ReadLastSyncStamp(ProgramFolder));
    return;
  }
  // A refused setting is no synchronisation: the clock's line, the status line
  // and the error log say why.
  const QString text = QStringLiteral("PC Clock not set: ") + why;
  Help().ShowClockSyncLine(text);
  Help().ReplaceStatusLine(QStringLiteral(">> ") + text + QStringLiteral(" <<"));
  AppendLogLine(ErrorLogPath(ProgramFolder),
                LogDateTimeText(CurrentClock().Now()) + QLatin1Char(' ') + text);
}
