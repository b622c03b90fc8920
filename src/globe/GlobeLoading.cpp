// The globe's start-up loading: the environment reset of the Sundial globe.
#include "globe/GlobeLoading.h"

#include "app/PagesF.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"

#include <QFileInfo>

#include <cstdio>

void TForm1::NewGlobeClick() {
  Sundial().ClearGlobe();
}

void TForm1::LoadGlobeEnvironment(const QString &fileName) {
  NewGlobeClick();
  // "tglobe.env" is looked for in the program folder; a document that does not
  // load leaves the globe with its own settings and no environment file, and a
  // damaged one stops only its own loading.
  const QString path =
      QFileInfo(fileName).isAbsolute() ? fileName : Sundial().GlobeFolder() + fileName;
  try {
    Sundial().LoadGlobeEnvironment(path);
  } catch (const std::exception &e) {
    std::fprintf(stderr, "Globe environment %s not loaded: %s\n", qPrintable(path), e.what());
    ReportDamagedGlobeFile(path, QString::fromUtf8(e.what()));
  }
}
