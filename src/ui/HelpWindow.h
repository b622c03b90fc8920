#pragma once

#include "platform/HelpViewer.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

// The program's help window: one topic at a time from the help folder, with Back,
// Forward and Contents, and a search in the topic shown. Links between topics
// stay in the window; web addresses open in the browser.
class THelpWindow : public QWidget {
public:
  explicit THelpWindow(QWidget *parent = nullptr);

  // Shows the topic's file, or a page that says the topic is missing.
  void ShowTopic(const QString &helpFolder, const QString &topic);
  // The topic on show ("" for none) and its folder.
  QString CurrentTopic() const;
  // Finds the next place of the search text in the topic, from the top again
  // after the last; false, with a note in the window, when there is none.
  bool FindText(const QString &text, bool backwards = false);

  QTextBrowser *Browser = nullptr;
  QToolButton *BackButton = nullptr, *ForwardButton = nullptr, *ContentsButton = nullptr;
  QLineEdit *SearchEdit = nullptr;
  QToolButton *FindButton = nullptr;
  QLabel *SearchNote = nullptr;

private:
  void OpenLink(const QUrl &link);
  void GoBack();
  void ShowFile(const QUrl &file);
  void ShowMissing(const QString &topic, const QString &file);
  QString Folder;
  QString Missing; // the topic id of the missing-topic page on show
};

// The real help viewer: one help window, made on first need, kept above its owner
// (the main window) and brought to the front for every topic.
class THelpWindowViewer : public THelpViewer {
public:
  void ShowTopic(const QString &helpFolder, const QString &topic) override;
  // The window the help window stays with; it is made again for a new owner.
  void SetOwner(QWidget *owner);
  THelpWindow *Window() const { return HelpWindow; }

private:
  QPointer<QWidget> Owner;
  QPointer<THelpWindow> HelpWindow;
};

// The viewer that start-up installs as the seam.
THelpWindowViewer &ProgramHelpWindow();
