#include "support/ScriptedDialogs.h"

TScriptedDialogs::TScriptedDialogs() : Previous(&CurrentDialogs()) { SetDialogs(this); }

TScriptedDialogs::~TScriptedDialogs() { SetDialogs(Previous); }

TMsgResult TScriptedDialogs::Show(const TMessage &message) {
  Shown.push_back(message);
  if (Answers.empty()) {
    ++Unanswered;
    return CautiousAnswer(message.Buttons);
  }
  const TMsgResult r = Answers.front();
  Answers.pop_front();
  return r;
}
