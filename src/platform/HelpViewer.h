#pragma once

#include <QString>

// The program's help is a folder of HTML topics, one file per topic id, shown in a
// help window of its own. Opening a topic goes through this seam, so that tests
// record the topic instead of opening a window. The window library installs the
// help window at start-up; until then, and in programs without windows, a topic
// request is written to stderr.
class THelpViewer {
public:
  virtual ~THelpViewer() = default;
  // Shows the topic (its id, such as "HDK3B9ACA1D") from the help folder (ending
  // in a separator). A missing topic is said so in the viewer itself.
  virtual void ShowTopic(const QString &helpFolder, const QString &topic) = 0;
};

// The seam in use, and the one to use from now on (nullptr: the stderr fallback).
// The caller keeps ownership.
THelpViewer &CurrentHelpViewer();
void SetHelpViewer(THelpViewer *viewer);

// The help folder of a program folder: "<program folder>Help/", matched ignoring
// case as every program-folder path is.
QString HelpFolder(const QString &programFolder);
// A topic's file in a help folder: the topic id followed by ".html".
QString HelpTopicFile(const QString &helpFolder, const QString &topic);

// Opens a topic of the program's help through the current seam.
void ShowHelpTopic(const QString &programFolder, const QString &topic);
