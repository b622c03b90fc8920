#include "support/FuzzCorpus.h"

// Every rates file the fuzzer kept, replayed on each build.
TEST(FuzzCorpus, EuroRatesInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/euro_rates"));
}
