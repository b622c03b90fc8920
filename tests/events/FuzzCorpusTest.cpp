#include "support/FuzzCorpus.h"

// Every events scheme the fuzzer kept, replayed on each build.
TEST(FuzzCorpus, EventSchemeInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/event_scheme"));
}
