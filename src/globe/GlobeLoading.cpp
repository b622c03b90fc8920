// The globe's start-up loading: the environment reset of the Sundial globe and
// the opening of map files as layers.
#include "globe/GlobeLoading.h"

#include "app/PagesF.h"
#include "globe/Globe4.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>

namespace {
// A globe file as given, else in the executable's folder; empty when neither exists.
QString FindGlobeFile(const QString &fileName) {
  if (fileName.isEmpty())
    return QString();
  const QString asGiven = ResolvePath(fileName);
  if (QFileInfo(asGiven).isFile())
    return asGiven;
  const QString beside = ResolvePath(ExecutableFolder() + QFileInfo(asGiven).fileName());
  if (QFileInfo(beside).isFile())
    return beside;
  return QString();
}
} // namespace

int AddLayerFromFile(TGlobe4 *globe, const QString &fileName) {
  if (!globe || FindGlobeFile(fileName).isEmpty())
    return -1;
  return globe->AddLayer({fileName, false});
}

void TForm1::NewGlobeClick() {
  Globe41->Clear();
}

void TForm1::LoadGlobeEnvironment(const QString &fileName) {
  NewGlobeClick();
  // A document that cannot be read leaves the globe with its own settings and no
  // environment file.
  if (!FindGlobeFile(fileName).isEmpty())
    Globe41->EnvironmentFile = fileName;
}
