#pragma once

#include "platform/Dialogs.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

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
  // Input boxes take their answers from a queue of their own: a text for OK, or
  // AnswerInputCancel. With the queue empty they are cancelled and counted in
  // Unanswered. Each box asked is recorded as "<caption>|<prompt>".
  void AnswerInput(const QString &text) { InputAnswers.push_back({true, text}); }
  void AnswerInputCancel() { InputAnswers.push_back({false, QString()}); }
  bool InputQuery(const QString &caption, const QString &prompt, QString &value) override;
  QStringList Asked;
  // Folder dialogs likewise: a folder for OK, or AnswerFolderCancel; each caption
  // asked is recorded in FoldersAsked.
  void AnswerFolder(const QString &folder) { FolderAnswers.push_back({true, folder}); }
  void AnswerFolderCancel() { FolderAnswers.push_back({false, QString()}); }
  bool SelectFolder(const QString &caption, QString &folder) override;
  QStringList FoldersAsked;
  // Save-file dialogs likewise: a path for Save, or AnswerSaveCancel; each caption
  // asked is recorded in SavesAsked.
  void AnswerSave(const QString &file) { SaveAnswers.push_back({true, file}); }
  void AnswerSaveCancel() { SaveAnswers.push_back({false, QString()}); }
  bool SaveFileName(const QString &caption, const QString &filter, QString &file) override;
  QStringList SavesAsked;

  // Colour dialogs likewise: a colour for OK, or AnswerColourCancel; each one
  // asked is counted in ColoursAsked with the colour it started at.
  void AnswerColour(const QColor &colour) { ColourAnswers.push_back({true, colour}); }
  void AnswerColourCancel() { ColourAnswers.push_back({false, QColor()}); }
  bool ChooseColour(QColor &colour) override;
  QList<QColor> ColoursAsked;
  // Open-file dialogs likewise: a path for Open, or AnswerOpenCancel; each one
  // asked is recorded as "<caption>|<folder>|<filter>" in OpensAsked.
  void AnswerOpen(const QString &file) { OpenAnswers.push_back({true, file}); }
  void AnswerOpenCancel() { OpenAnswers.push_back({false, QString()}); }
  bool OpenFileName(const QString &caption, const QString &folder, const QString &filter,
                    QString &file) override;
  QStringList OpensAsked;

  QList<TMessage> Shown;
  int Unanswered = 0;
  // Runs inside the message box that opens next, as the events and ticks of the
  // box's message loop would; it is used once.
  std::function<void()> WhileOpen;

private:
  std::deque<TMsgResult> Answers;
  std::deque<std::pair<bool, QString>> InputAnswers;
  std::deque<std::pair<bool, QString>> FolderAnswers;
  std::deque<std::pair<bool, QString>> SaveAnswers;
  std::deque<std::pair<bool, QColor>> ColourAnswers;
  std::deque<std::pair<bool, QString>> OpenAnswers;
  TDialogs *Previous;
};
