/*
 * Maps a file's extension to the object source class that reads it, and opens such a file as a new
 * layer of a globe. The table starts with the .LYR reader and takes more through
 * RegisterLayerFileReader. AddLayerFromFile looks the reader up, makes it through
 * CreateObjectSource, attaches it to a fresh layer and activates it, and removes the layer again
 * if any step throws.
 */
#include "globe/control/LayerFiles.h"

#include "globe/control/GlobeControl.h"
#include "globe/objects/Layers.h"

#include <QFileInfo>

#include <cstdio>
#include <map>

namespace {
// Built on its first call, so a registration made during static set-up elsewhere finds the table
// ready.
std::map<QString, QString> &ReaderTable() {
  static std::map<QString, QString> table{
      {QStringLiteral(".LYR"), QStringLiteral("TGlobeLYRReader")}};
  return table;
}
} // namespace

void RegisterLayerFileReader(const QString &extension, const QString &sourceClass) {
  ReaderTable()[extension.toUpper()] = sourceClass;
}

QString LayerFileReaderClass(const QString &fileName) {
  // Backslashes become slashes so that QFileInfo finds the suffix of a Windows-style name. Keys
  // are upper-cased with a leading dot, so "a.lyr" finds ".LYR".
  const QString name = QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString suffix = QFileInfo(name).suffix();
  if (suffix.isEmpty())
    return QString();
  const auto it = ReaderTable().find(QLatin1Char('.') + suffix.toUpper());
  return it == ReaderTable().end() ? QString() : it->second;
}

int AddLayerFromFile(TCustomGlobe4 *globe, const QString &fileName) {
  if (!globe)
    return -1;
  const QString resolved = globe->ResolveFileName(fileName);
  if (resolved.isEmpty() || !QFileInfo(resolved).isFile())
    return -1;
  auto *layer = new TGlobeLayer(globe);
  try {
    const QString reader = LayerFileReaderClass(fileName);
    if (!reader.isEmpty()) {
      auto *source = static_cast<TGlobeFileReader *>(CreateObjectSource(reader, globe).release());
      layer->SetSource(source);
      source->SetFileName(fileName);
    }
    layer->Source()->SetActive(true);
  } catch (const std::exception &e) {
    std::fprintf(stderr, "Map layer %s not loaded: %s\n", qPrintable(fileName), e.what());
    globe->Layers().DeleteLayer(layer);
    if (globe->OnDamagedFile)
      globe->OnDamagedFile(globe, fileName, QString::fromUtf8(e.what()));
    return -1;
  }
  return layer->Index();
}
