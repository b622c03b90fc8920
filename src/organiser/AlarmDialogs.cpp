/*
 * Routes captioned message boxes to the dialog installed through SetCaptionedDialogs. While none
 * is installed, a fallback writes the application title, the text and the button captions to
 * stderr and answers Cancel. The helpers map buttons to modal results and fill in captions, and
 * both the fallback and the real box use them.
 */
#include "organiser/AlarmDialogs.h"

#include "organiser/AlarmClock.h"

#include <cstdio>

namespace {
class TStderrCaptionedDialogs : public TCaptionedDialogs {
public:
  int Show(const TCaptionedMessage &message) override {
    std::fprintf(stderr, "%s: %s [%s]\n", ApplicationTitle().toLocal8Bit().constData(),
                 message.Text.toLocal8Bit().constData(),
                 ButtonCaptions(message).join(QLatin1String(" | ")).toLocal8Bit().constData());
    return ModalResult::Cancel;
  }
};

TStderrCaptionedDialogs gStderr;
// Null until a dialog is installed; the pointer is not owned here.
TCaptionedDialogs *gCurrent = nullptr;
} // namespace

TCaptionedDialogs &CurrentCaptionedDialogs() {
  return gCurrent ? *gCurrent : gStderr;
}

void SetCaptionedDialogs(TCaptionedDialogs *dialogs) {
  gCurrent = dialogs;
}

int ModalResultOf(TDialogButton button) {
  switch (button) {
  case TDialogButton::Yes:
    return ModalResult::Yes;
  case TDialogButton::No:
    return ModalResult::No;
  case TDialogButton::Ok:
    return ModalResult::Ok;
  case TDialogButton::Cancel:
    return ModalResult::Cancel;
  case TDialogButton::Abort:
    return ModalResult::Abort;
  case TDialogButton::Retry:
    return ModalResult::Retry;
  case TDialogButton::Ignore:
    return ModalResult::Ignore;
  }
  return ModalResult::None;
}

QStringList ButtonCaptions(const TCaptionedMessage &message) {
  // Indexed by the enum's value, so this order must match TDialogButton's.
  static const char *const standard[] = {"Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore"};
  QStringList captions;
  // Example: buttons Abort, Retry, Ignore with captions Cancel and Snooze 5 give Cancel, Snooze 5,
  // Ignore.
  for (int i = 0; i < message.Buttons.size(); ++i)
    captions << (i < message.Captions.size()
                     ? message.Captions[i]
                     : QString::fromLatin1(standard[int(message.Buttons[i])]));
  return captions;
}

int MessageDialogWithCaptions(const QString &text, TMsgKind kind,
                              const QList<TDialogButton> &buttons, const QStringList &captions) {
  const TOpenBox open;
  return CurrentCaptionedDialogs().Show({text, kind, buttons, captions});
}
