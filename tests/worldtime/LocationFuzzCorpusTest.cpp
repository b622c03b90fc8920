#include "support/FuzzCorpus.h"

// Every place-file input the fuzzer kept, replayed on each build.
TEST(LocationFuzzCorpus, PlaceFileInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/location_files"));
}
