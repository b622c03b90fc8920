#pragma once

// The message dialog with captions of the program's own choosing on standard
// buttons, which the alarms use for "Cancel", "Snooze 5" and "Snooze 10". It goes
// through a seam like the other message boxes: the start-up installs the real
// dialog (AlarmDialogWindow.h), tests answer from a script, and with neither the
// message goes to stderr and the box counts as closed by its title bar.

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

// The standard buttons, in the order a dialog shows them.
enum class TDialogButton { Yes, No, Ok, Cancel, Abort, Retry, Ignore };

struct TCaptionedMessage {
  QString Text;
  TMsgKind Kind = TMsgKind::Information;
  QList<TDialogButton> Buttons; // the button set
  // The first button takes the first caption, and so on until the captions run
  // out; buttons beyond them keep their standard captions.
  QStringList Captions;
};

class TCaptionedDialogs {
public:
  virtual ~TCaptionedDialogs() = default;
  // Shows the dialog modally and returns the modal result of the button pressed
  // (ModalResult in AlarmClock.h), ModalResult::Cancel when it was closed without
  // a button.
  virtual int Show(const TCaptionedMessage &message) = 0;
};

// The seam in use, and the one to use from now on (nullptr: the stderr fallback).
// The caller keeps ownership.
TCaptionedDialogs &CurrentCaptionedDialogs();
void SetCaptionedDialogs(TCaptionedDialogs *dialogs);

// The modal result of a standard button.
int ModalResultOf(TDialogButton button);
// The captions of a dialog's buttons: the given captions on the first buttons, the
// standard captions ("Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore") on
// the rest.
QStringList ButtonCaptions(const TCaptionedMessage &message);

// Shows a dialog of that kind with the button set and captions through the seam
// and returns its modal result.
int MessageDialogWithCaptions(const QString &text, TMsgKind kind,
                              const QList<TDialogButton> &buttons, const QStringList &captions);
