// The classes a file or the environment can name, registered once.
#include "globe/canvas/GlobeAttributes.h"
#include "globe/objects/Layers.h"
#include "globe/projections/ProjectionModels.h"
#include "globe/readers/LYRReader.h"
#include "globe/readers/MIFReader.h"
#include "globe/readers/SHPReader.h"

#include <mutex>

// Fills the registry with every family's classes. call_once runs the body a single time even when
// several threads look a class up at once; the other callers wait until it has finished.
void RegisterGlobeClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterObjectClasses();
    RegisterAttributeClasses();
    RegisterProjectionClasses();
    RegisterPresenterClasses();
    RegisterLayerClasses();
    RegisterSourceClasses();
    RegisterReaderClasses();
    RegisterShapefileClasses();
    RegisterMapInfoClasses();
  });
}
