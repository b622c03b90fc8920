#include "support/FuzzCorpus.h"

// Every font substitutions file the fuzzer kept, replayed on each build.
TEST(FuzzCorpus, FontSubstitutionsInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/font_substitutions"));
}
