/*
 * Answers the program's dialogs in tests from queues the test fills. Each kind of dialog has its
 * own queue of answers and its own record of what was asked; an empty queue gives cancel, or for
 * message boxes the cautious answer for their buttons, and adds one to Unanswered. Answers are
 * taken first in, first out.
 */
#include "support/ScriptedDialogs.h"

TScriptedDialogs::TScriptedDialogs() : Previous(&CurrentDialogs()) {
  SetDialogs(this);
}

TScriptedDialogs::~TScriptedDialogs() {
  SetDialogs(Previous);
}

TMsgResult TScriptedDialogs::Show(const TMessage &message) {
  Shown.push_back(message);
  if (WhileOpen) {
    // The callback is moved out and cleared before it runs, so it runs once even if it opens
    // another box; answers it queues are taken by this box.
    const std::function<void()> during = std::move(WhileOpen);
    WhileOpen = nullptr;
    during();
  }
  if (Answers.empty()) {
    ++Unanswered;
    return CautiousAnswer(message.Buttons);
  }
  const TMsgResult r = Answers.front();
  Answers.pop_front();
  return r;
}

bool TScriptedDialogs::InputQuery(const QString &caption, const QString &prompt, QString &value) {
  Asked.push_back(caption + QLatin1Char('|') + prompt);
  if (InputAnswers.empty()) {
    ++Unanswered;
    return false;
  }
  const auto [ok, text] = InputAnswers.front();
  InputAnswers.pop_front();
  // On cancel the caller's value is left as it was.
  if (ok)
    value = text;
  return ok;
}

bool TScriptedDialogs::SelectFolder(const QString &caption, QString &folder) {
  FoldersAsked.push_back(caption);
  if (FolderAnswers.empty()) {
    ++Unanswered;
    return false;
  }
  const auto [ok, chosen] = FolderAnswers.front();
  FolderAnswers.pop_front();
  if (ok)
    folder = chosen;
  return ok;
}

bool TScriptedDialogs::SaveFileName(const QString &caption, const QString &, QString &file) {
  SavesAsked.push_back(caption);
  if (SaveAnswers.empty()) {
    ++Unanswered;
    return false;
  }
  const auto [ok, chosen] = SaveAnswers.front();
  SaveAnswers.pop_front();
  if (ok)
    file = chosen;
  return ok;
}

bool TScriptedDialogs::ChooseColour(QColor &colour) {
  // The starting colour is recorded before an answer can replace it.
  ColoursAsked.push_back(colour);
  if (ColourAnswers.empty()) {
    ++Unanswered;
    return false;
  }
  const auto [ok, chosen] = ColourAnswers.front();
  ColourAnswers.pop_front();
  if (ok)
    colour = chosen;
  return ok;
}

bool TScriptedDialogs::OpenFileName(const QString &caption, const QString &folder,
                                    const QString &filter, QString &file) {
  OpensAsked.push_back(caption + QLatin1Char('|') + folder + QLatin1Char('|') + filter);
  if (OpenAnswers.empty()) {
    ++Unanswered;
    return false;
  }
  const auto [ok, chosen] = OpenAnswers.front();
  OpenAnswers.pop_front();
  if (ok)
    file = chosen;
  return ok;
}
