#pragma once

#include "platform/Dialogs.h"

#include <QList>

#include <deque>

// Answers message boxes from a queue and records every message shown. With the
// queue empty it gives the cautious answer (see CautiousAnswer) and counts it in
// Unanswered, so a test can tell an unexpected box from an expected one.
// Installs itself for its lifetime and restores the previous seam afterwards.
class TScriptedDialogs : public TDialogs {
public:
  TScriptedDialogs();
  ~TScriptedDialogs() override;
  TScriptedDialogs(const TScriptedDialogs &) = delete;
  TScriptedDialogs &operator=(const TScriptedDialogs &) = delete;

  void Answer(TMsgResult result) { Answers.push_back(result); }
  TMsgResult Show(const TMessage &message) override;

  QList<TMessage> Shown;
  int Unanswered = 0;

private:
  std::deque<TMsgResult> Answers;
  TDialogs *Previous;
};
