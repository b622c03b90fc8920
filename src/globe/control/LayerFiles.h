#pragma once

#include <QString>

class TCustomGlobe4;

// Which object source reads a map file, by its extension (".LYR" and any a
// reader registers). An extension without a reader gives an empty name.
void RegisterLayerFileReader(const QString &extension, const QString &sourceClass);
QString LayerFileReaderClass(const QString &fileName);

// Opens a map file as a new layer of the globe and returns the layer's index,
// or -1 when the file cannot be found (nothing is added). A file that exists but
// does not read is dropped again with a warning naming it on standard error, and
// also gives -1. The name may be Windows-style; the reader keeps it as given.
int AddLayerFromFile(TCustomGlobe4 *globe, const QString &fileName);
