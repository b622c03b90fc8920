/*
 * Routes help requests to whichever viewer was last set with SetHelpViewer, or to a built-in
 * stderr writer when none is set, and builds the help folder and topic file paths that it passes
 * on.
 */
#include "platform/HelpViewer.h"

#include "platform/PathResolver.h"

#include <cstdio>

namespace {

class TStderrHelp : public THelpViewer {
public:
  void ShowTopic(const QString &helpFolder, const QString &topic) override {
    std::fprintf(stderr, "help topic %s in %s\n", qPrintable(topic), qPrintable(helpFolder));
  }
};

TStderrHelp gFallback;
THelpViewer *gCurrent = nullptr;

} // namespace

THelpViewer &CurrentHelpViewer() {
  return gCurrent ? *gCurrent : gFallback;
}
void SetHelpViewer(THelpViewer *viewer) {
  gCurrent = viewer;
}

QString HelpFolder(const QString &programFolder) {
  QString folder = ResolvePath(programFolder + QStringLiteral("Help"));
  // The trailing separator lets HelpTopicFile just concatenate: a folder "p/Help" becomes
  // "p/Help/", so topic "T" gives "p/Help/T.html".
  if (!folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  return folder;
}

QString HelpTopicFile(const QString &helpFolder, const QString &topic) {
  return helpFolder + topic + QStringLiteral(".html");
}

void ShowHelpTopic(const QString &programFolder, const QString &topic) {
  CurrentHelpViewer().ShowTopic(HelpFolder(programFolder), topic);
}
