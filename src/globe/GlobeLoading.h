#pragma once

#include <QString>

class TGlobe4;

// Opens a map file as a new layer of the globe and returns the layer's index in
// the globe's layer store, or -1 when the file cannot be found (nothing is added).
// The name may be Windows-style; it is looked for as given and then in the
// executable's folder. The name is kept as given.
int AddLayerFromFile(TGlobe4 *globe, const QString &fileName);
