#pragma once

// The globe's start-up loading: AddLayerFromFile lives in the globe library.
#include "globe/control/LayerFiles.h"
